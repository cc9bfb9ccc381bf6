#pragma once

#include "PlacedWindow.h"

class IniFile;

namespace basINI {

// Applies the saved state and, for a normal window, the saved top-left corner (a corner off
// the screen's left or top, or past its width or height, goes to 0 on that axis). A saved
// value that is not a number, or a state other than 0, 1 and 2, counts as that key's
// default (0), so a damaged file never stops the window from opening.
void RestoreWindowPosition(PlacedWindow& window);
// The same from a settings file already read; the one above reads the settings file once.
void RestoreWindowPosition(const IniFile& ini, PlacedWindow& window);

// Writes the state and, only for a normal window whose position is known, its left and then
// top edge; a minimized or maximized window, or one on a system that does not tell windows
// where they are, leaves the position of an earlier run in the file.
void SaveWindowPosition(const PlacedWindow& window);
// The same into a settings file's contents, to be saved by EditINI.
void SaveWindowPosition(IniFile& ini, const PlacedWindow& window);

} // namespace basINI
