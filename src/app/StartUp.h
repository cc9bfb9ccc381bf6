#pragma once

#include <memory>

class frmMain;

namespace basGlobal {

// Computes the data paths and shows the main window; returns the window, or null when
// start-up failed (the failure has been shown to the user).
std::unique_ptr<frmMain> StartUp();

} // namespace basGlobal
