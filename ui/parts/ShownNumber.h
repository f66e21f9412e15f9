#pragma once

#include <QString>

// Numbers as the parts window shows them: the rounding of the report it copies, with the
// program's decimal separator. Kept in this one place so that the window and what it copies
// never disagree.

// An entered value: the shortest text that reads back as the same number.
QString ShownEntered(double value);
// kHz to 10 Hz, pF to 0.01 pF, µH to 0.001 µH; beyond 10⁷ in exponent form, so no number is
// longer than eleven characters. An infinity is ∞, no value (NaN) a dash.
QString ShownFrequency(double kHz);
QString ShownCapacitance(double pF);
QString ShownInductance(double uH);
// How many times one value goes into another, to two decimals.
QString ShownRatio(double times);
// A round mark of the dial: its twelve significant digits, enough for any step it is a multiple of.
QString ShownMark(double kHz);
// A range as the window and the report write it: "lower … upper".
QString ShownRange(const QString &lower, const QString &upper);
