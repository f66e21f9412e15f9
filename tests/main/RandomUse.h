#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

// What a stretch of random use sent, and the message boxes it answered, by kind.
struct RandomUseReport {
    int keys = 0;
    int clicks = 0;
    int closeRequests = 0;
    std::map<std::string, int> boxes;
    std::chrono::milliseconds duration{}; // processor time
    bool outOfTime = false;
};

// A person with no plan at the keyboard and mouse of the running program: random keys and
// clicks on the controls of whichever window is active (the modal one, else the main window),
// now and then a close request to a dialog; every message box is answered with its button
// and must be one of the program's known messages. Runs until `keys` keys have gone out or
// `bound` of processor time has passed, or a rule breaks (a test failure), then closes whatever window is
// still open as a person would (OK on a filled field, or the close box) and returns.
RandomUseReport UseAtRandom(std::uint32_t seed, int keys, std::chrono::milliseconds bound);
