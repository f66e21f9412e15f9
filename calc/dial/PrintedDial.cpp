#include "calc/dial/PrintedDial.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <cstddef>
#include <numbers>
#include <string_view>

namespace calc {
namespace {

// Liberation Sans' advances are 0.556 em for a digit and 0.278 for the comma; its line 1.149 em.
constexpr double DigitWidth = 0.6;
constexpr double CommaWidth = 0.35;
constexpr double LineHeight = 1.2;
// The longest double with six decimals: 309 digits before the point.
constexpr std::size_t FixedDoubleChars = 309 + 1 + 6;

PrintedFeatures FeaturesAt(double scale)
{
    PrintedFeatures f;
    f.tickLong = std::clamp(6 * scale, 2.5, 7.0);
    f.tickShort = f.tickLong / 2;
    f.gap = std::clamp(1.0 * scale, 0.6, 1.5);
    f.labelEm = std::clamp(3.6 * scale, 1.8, 4.2);
    f.logLabelEm = f.labelEm * 0.75;
    return f;
}

} // namespace

PrintedFeatures PrintedFeaturesOf(const DialOptions &options)
{
    return FeaturesAt(options.shape == DialShape::Round ? DialSize(options) / 100 : 1);
}

LabelSize PrintedLabelSize(double kHz, double em)
{
    // Not the C library's printf: the window runs under the user's locale, whose decimal mark
    // may be a comma, and the labels' room must not depend on it.
    char text[FixedDoubleChars];
    const std::to_chars_result written =
        std::to_chars(text, text + sizeof text, std::fabs(kHz), std::chars_format::fixed, 6);
    std::string_view shown(text, static_cast<std::size_t>(written.ptr - text));
    while (shown.back() == '0')
        shown.remove_suffix(1);
    if (shown.back() == '.')
        shown.remove_suffix(1);
    double width = kHz < 0 ? DigitWidth : 0;
    for (const char c : shown)
        width += c == '.' ? CommaWidth : DigitWidth;
    return {width * em, LineHeight * em};
}

Direction RoundOutward(const DialOptions &options, double rotation)
{
    const bool clockwise = options.direction == DialDirection::Clockwise;
    const double from = clockwise ? -options.angle / 2 : options.angle / 2;
    const double bearing = from + (clockwise ? 1 : -1) * rotation * options.angle;
    const double theta = bearing * std::numbers::pi / 180;
    return {std::sin(theta), -std::cos(theta)};
}

LabelRoom PrintedLabelRoom(const DialOptions &options)
{
    const PrintedFeatures f = PrintedFeaturesOf(options);
    LabelRoom room;
    room.clearance = f.gap / 2;
    if (options.shape == DialShape::Linear) {
        const double length = DialSize(options);
        room.place = [f, length](const DialMark &mark) {
            const LabelSize size = PrintedLabelSize(mark.kHz, f.labelEm);
            const double x = mark.rotation * length;
            return LabelBox{x - size.width / 2, -size.height / 2, x + size.width / 2, size.height / 2};
        };
        return room;
    }
    const double inside = DialSize(options) / 2 - f.tickLong - f.gap;
    room.place = [f, inside, options](const DialMark &mark) {
        const LabelSize size = PrintedLabelSize(mark.kHz, f.labelEm);
        const Direction out = RoundOutward(options, mark.rotation);
        // Half the box's diagonal: as far as it reaches any way, so labels of one width lie on
        // one circle whatever their angle.
        const double reach = std::hypot(size.width, size.height) / 2;
        const double x = out.x * (inside - reach), y = out.y * (inside - reach);
        return LabelBox{x - size.width / 2, y - size.height / 2, x + size.width / 2, y + size.height / 2};
    };
    return room;
}

} // namespace calc
