#pragma once

#include <optional>

// Where the marks of a printed dial go: a round scale over the capacitor's travel, or a
// straight slide-rule. Millimetres and degrees; rotations from 0 (C3 = CMax) to 1 (C3 = CMin).
namespace calc {

enum class DialShape { Round, Linear };
enum class DialDirection { Clockwise, CounterClockwise };

inline constexpr double DefaultRoundSize = 100;  // mm, the scale's outer diameter
inline constexpr double DefaultLinearSize = 150; // mm, the slide-rule's length
inline constexpr double SmallestDialSize = 20;
inline constexpr double LargestDialSize = 500;
inline constexpr double SmallestDialAngle = 10; // degrees of travel
inline constexpr double LargestDialAngle = 360;

struct DialOptions {
    DialShape shape = DialShape::Round;
    std::optional<double> size; // mm: round diameter (default 100), linear length (default 150); 20..500
    double angle = 180;         // degrees of travel, 10..360, round only
    DialDirection direction = DialDirection::Clockwise;

    bool operator==(const DialOptions &) const = default;
};

// The size asked for, or the shape's default.
double DialSize(const DialOptions &options);
// Degrees from the 0 % end, along the direction the frequency rises.
double MarkAngle(const DialOptions &options, double rotation);

} // namespace calc
