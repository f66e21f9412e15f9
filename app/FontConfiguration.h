#pragma once

#include <thread>

// The system's font configuration is read once, at the first text Qt lays out: in the first
// window's first paint, where reading it takes longer than the rest of the painting. Started
// before the application object exists, it is read on a thread of its own meanwhile, while
// Qt connects to the window system and the windows are made. Where Qt reads no such
// configuration (no fontconfig), nothing is read.
class FontConfigurationReading {
public:
    FontConfigurationReading();
    FontConfigurationReading(const FontConfigurationReading &) = delete;
    FontConfigurationReading &operator=(const FontConfigurationReading &) = delete;
    ~FontConfigurationReading() { Finish(); }

    // Waits until it is read, so that Qt finds it there rather than reading it a second time.
    void Finish();

private:
    std::thread reading;
};
