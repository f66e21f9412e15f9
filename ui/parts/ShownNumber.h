#pragma once

#include <QString>

#include <initializer_list>

// Numbers as the parts window shows them: the report's own writing (calc::NumberText) with
// the program's decimal separator, so that the window and what it copies never disagree.
// Beyond 10⁷ in exponent form, so no number is longer than eleven characters, except an
// entered value, which is shown as typed. An infinity is ∞, no value (NaN) a dash.
QString ShownEntered(double value);
QString ShownFrequency(double kHz);
QString ShownCapacitance(double pF);
QString ShownInductance(double uH);
QString ShownRatio(double times);
// A round mark of the dial.
QString ShownMark(double kHz);
// A range as the window and the report write it: "lower … upper".
QString ShownRange(const QString &lower, const QString &upper);
// One of the outputs' sentences (calc/report/Wording.h) with the window's texts for %1, %2 ….
QString ShownSentence(const char *pattern, std::initializer_list<QString> texts);
