// The layout is in pixels measured for the design face: whatever the user's font preferences,
// the windows get Liberation Sans, at every size and style the design uses.
#include "app/Appearance.h"

#include <QFontInfo>

#include <gtest/gtest.h>

TEST(DesignFont, IsLiberationSansAtEverySizeAndStyle)
{
    struct Style {
        int pixels;
        bool bold;
        bool italic;
    };
    constexpr Style styles[] = {{11, false, false}, {11, true, false}, {19, true, true}};
    for (const Style &style : styles) {
        QFont font = DesignFont(style.pixels);
        font.setBold(style.bold);
        font.setItalic(style.italic);
        const QFontInfo resolved(font);
        EXPECT_EQ(resolved.family().toStdString(), "Liberation Sans")
            << style.pixels << " px, bold " << style.bold << ", italic " << style.italic;
        EXPECT_EQ(resolved.pixelSize(), style.pixels);
    }
}
