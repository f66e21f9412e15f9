#include "ui/parts/ShownNumber.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

constexpr int MostDigits = 12;
constexpr int InductanceDigits = 5;

QLocale Ungrouped()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

QString ShownNumber(double value, int decimals) { return Ungrouped().toString(value, 'f', decimals); }

QString ShownNumber(double value) { return Ungrouped().toString(value, 'g', MostDigits); }

QString ShownDigits(double value, int significant)
{
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("∞") : QStringLiteral("−∞");
    const int magnitude = value == 0 || !std::isfinite(value) ? 0 : static_cast<int>(std::floor(std::log10(std::abs(value))));
    return ShownNumber(value, std::max(0, significant - 1 - magnitude));
}

QString ShownInductance(double uH) { return ShownDigits(uH, InductanceDigits); }

QString ShownRange(const QString &lower, const QString &upper) { return lower + QStringLiteral(" … ") + upper; }
