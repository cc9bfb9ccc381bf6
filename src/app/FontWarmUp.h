#pragma once

#include <thread>

// Reads the system's font configuration on a thread of its own while the program connects to
// the display: the window's first text needs it, and reading it (a few milliseconds of XML
// and caches) would otherwise hold the window up. Qt's own font set-up finds it done.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    std::thread thread_;
};
