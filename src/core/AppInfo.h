#pragma once

#include <QString>

// The application's identity: its names and version, set once in main() and read at run time.
namespace basGlobal {

// The application title: the main window's caption, every message box's caption and the
// settings section's name.
QString AppTitle();

// The organisation folder that holds the program's data and settings folders.
inline constexpr const char* kOrganizationFolder = "Orvanex";

} // namespace basGlobal
