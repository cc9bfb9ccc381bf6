#pragma once

#include "MainWindowState.h"

#include <QString>

class IniFile;

// The main window's state in the settings file: one reader and one writer, used by the
// window's LoadSettings and SaveSettings and by the list commands, so all of them read the
// same keys with the same defaults and repairs.
namespace basSavedState {

// Reads every value the settings file keeps into state; the other fields are left as they
// are. Missing keys give their defaults (defaultPrinter for the two printers); text that
// does not convert gives the key's default. Repairs: a page number that names no page shows
// the first page, a face other than 0 and 1 is face up, a feed method outside 0 to 11 is
// the first of the face, and one of the other face moves to the face's first method, as
// the face buttons do.
void ReadPrintState(MainWindowState& state, const QString& defaultPrinter);
// The same from a settings file already read.
void ReadPrintState(const IniFile& ini, MainWindowState& state, const QString& defaultPrinter);

// Writes the values ReadPrintState reads, in the order a new file keeps them.
void WritePrintState(const MainWindowState& state);
// The same into a settings file's contents, to be saved by basINI::EditINI.
void WritePrintState(IniFile& ini, const MainWindowState& state);

} // namespace basSavedState
