#pragma once

#include <QIcon>
#include <QImage>

inline constexpr int ApplicationIconPixels = 32;

// A small instrument panel with two pointer meters, 32 × 32, 16 colours.
// At a larger size each of its pixels is a square block, so the drawing stays the same.
QImage ApplicationIconImage(int size = ApplicationIconPixels);

// The drawing at 32 × 32 and at 64 × 64 for title bars at twice the pixels.
QIcon ApplicationIcon();
