#pragma once

// Everything a caller of the settings file needs, in one include.
#include "BarcodeSettings.h"
#include "FontSpec.h"
#include "FontSpecSettings.h"
#include "PlacedWindow.h"
#include "PrinterAdjustment.h"
#include "SettingsFile.h"
#include "ValueForms.h"
#include "WindowPlacement.h"
