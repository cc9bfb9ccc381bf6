#pragma once

#include <QFont>

// Fonts on the printed page. Faces are found through fontconfig, which gives the common
// Windows faces their metric twins (Arial is drawn as Liberation Sans); faces it has no
// rule for get one here.
namespace PrinterFonts {

// Adds the substitutions once per process; safe to call again.
void InstallSubstitutions();
// The font a printer starts with: Arial, 10 points.
QFont DefaultFont();

} // namespace PrinterFonts
