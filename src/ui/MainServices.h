#pragma once

#include "core/DataPaths.h"

#include <functional>

namespace basFontDialog {
class FontChooser;
}
class PrintConfirmation;
class PrinterCollection;
class Shell;
class SoundPlayer;
class UserPrompts;

// What the main window is given by main(): where the data lives and the services that reach
// people and devices. Tests give fakes.
struct MainServices {
    DataPaths paths;
    UserPrompts& prompts;
    Shell& shell;
    PrinterCollection& printers;
    SoundPlayer& sound;
    // The font chooser behind the Font buttons; null means the real one.
    basFontDialog::FontChooser* fontChooser = nullptr;
    // Names the next print job after what it prints ("Envelope", "Labels"); may be empty.
    std::function<void(const QString&)> nameNextJob;
    // Asks before printing with a picture of the page; null asks with prompts alone.
    PrintConfirmation* confirmation = nullptr;
};
