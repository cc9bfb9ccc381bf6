#pragma once

#include "batch/ListCommand.h"
#include "batch/ListRequest.h"

// Runs a list command with the real services: the data folder, the settings file, the CUPS
// printers and the built-in PDF printer, --pdf writing through the page printer. Needs a
// QGuiApplication (fonts).
CommandResult RunListCommand(const ListRequest& request);
