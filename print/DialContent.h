#pragma once

#include "calc/parts/PartsAnalysis.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What the page says about an analysis, worked out before anything is painted.
namespace print {

struct SchematicValues {
    QString C1, C2, C3, C4, L1;
};

struct DialContent {
    std::vector<calc::DialMark> marks; // the analysis' own; empty where the parts give no dial
    std::optional<double> lowerEdge;   // rotation of the entered band's edges, where the dial reaches them
    std::optional<double> upperEdge;
    bool lowBeyond = false;  // the band reaches below the dial's start: an arrow there
    bool highBeyond = false; // above its end
    QString title;
    QString subtitle;  // the capacitor and its plate law, the series and tolerance
    QString caption;   // which parts the scale is for
    QStringList parts; // one line a part
    QStringList notes; // under the dial: the edges it does not reach, a trim that cannot be made
    SchematicValues values;
};

DialContent DialContentOf(const calc::PartsAnalysis &analysis);
// The same for a dial of these options: its marks labelled as that dial has room for them.
DialContent DialContentOf(const calc::PartsAnalysis &analysis, const calc::DialOptions &options);

} // namespace print
