#pragma once

#include <QIcon>

// A small instrument panel with two pointer meters, 32 × 32, 16 colours.
QIcon ApplicationIcon();
