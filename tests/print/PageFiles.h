#pragma once

#include "calc/dial/DialGeometry.h"
#include "calc/parts/PartsAnalysis.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

// The printed page as the poppler tools and a reader of the files see it.

// The design every page test draws: 500–600 kHz, 10–365 pF, L1 200 µH, C4 100 pF, E12 ±10 %.
calc::PartsAnalysis WorkedExample();

// Runs a program to its end and returns what it wrote on stdout; a test failure when it
// cannot start or exits non-zero.
QByteArray RunTool(const QString &program, const QStringList &arguments);

// A word of the PDF's text with its box, in millimetres from the page's top left corner.
struct PageWord {
    QString text;
    double left = 0, top = 0, right = 0, bottom = 0;
    double CentreX() const { return (left + right) / 2; }
    double CentreY() const { return (top + bottom) / 2; }
};
std::vector<PageWord> WordsOf(const QString &pdf);

// The first page rendered at a resolution, in greys.
QImage Rendered(const QString &pdf, int dpi);

// The calibration ruler as rendered at RulerDpi: the longest straight line of ink on the page
// beyond 60 mm (nothing else there is that long) and the ticks under it, in millimetres.
inline constexpr int RulerDpi = 300;
struct RulerSeen {
    double length = 0;
    std::vector<double> ticks; // their middles, from the left edge of the page
};
RulerSeen MeasuredRuler(const QString &pdf);

// The rotation, 0 … 1, at which a straight-line-capacitance capacitor tunes this pair to f kHz,
// solved from the tank by hand.
double RotationFor(const calc::TuningInputs &inputs, double C1, double C2, double f);
