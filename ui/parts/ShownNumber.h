#pragma once

#include <QString>

// Numbers as this program's windows show them: the locale's decimal separator, no grouping.
QString ShownNumber(double value, int decimals);
// With as many digits as the value needs, up to twelve.
QString ShownNumber(double value);
// Rounded to this many significant digits, never in exponent form; an infinity as ∞.
QString ShownDigits(double value, int significant);
// An inductance in µH, as the parts window shows it: five significant digits.
QString ShownInductance(double uH);
// A range as the windows write it: "lower … upper".
QString ShownRange(const QString &lower, const QString &upper);
