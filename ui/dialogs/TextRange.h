#pragma once

#include <QString>

// The two texts a range dialog returns, exactly as they stood in its fields.
struct TextRange {
    QString Min;
    QString Max;
};
