// How far each designed window's controls reach, taken from its design, and the outer size
// a window takes under a frame: as designed while the client area holds the controls with
// 5 px to spare, grown by the missing pixels where it does not.
#include "app/Placement.h"
#include "ui/WindowRegistry.h"
#include "ui/dialogs/C4.h"
#include "ui/dialogs/Capa.h"
#include "ui/dialogs/Freq.h"
#include "ui/dialogs/L1.h"
#include "ui/main/Main.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Reach {
    const char *name;
    std::function<QWidget *()> window;
    QSize extent; // right, bottom of the furthest control in the design's tables
};

class Placement : public testing::Test {
protected:
    void SetUp() override { CreateWindows(); }
    void TearDown() override { DestroyWindows(); }
};

} // namespace

TEST_F(Placement, ControlsReachWhereTheirDesignPutsThem)
{
    const Reach windows[] = {
        {"Form_Main", [] { return static_cast<QWidget *>(Form_Main); }, {619, 344}},
        {"FormFreq", [] { return static_cast<QWidget *>(FormFreq); }, {516, 97}},
        {"CVar", [] { return static_cast<QWidget *>(CVar); }, {509, 89}},
        {"FormL1", [] { return static_cast<QWidget *>(FormL1); }, {333, 89}},
        {"FormC4", [] { return static_cast<QWidget *>(FormC4); }, {368, 97}},
    };
    for (const Reach &reach : windows)
        EXPECT_EQ(ControlsExtent(reach.window()), reach.extent) << reach.name;
}

TEST(OuterSize, GrowsOnlyWhereTheFrameLeavesTheControlsTooLittle)
{
    struct Case {
        const char *frame;
        QSize designed, extent;
        QMargins margins;
        QSize outer;
    };
    const Case cases[] = {
        {"none", {637, 379}, {619, 344}, {}, {637, 379}},
        {"openbox's", {637, 379}, {619, 344}, {1, 20, 1, 5}, {637, 379}},
        {"a tall title bar", {637, 379}, {619, 344}, {0, 37, 0, 0}, {637, 386}},
        {"a tall title bar", {544, 129}, {516, 97}, {0, 37, 0, 0}, {544, 139}},
        {"exactly enough", {637, 379}, {619, 344}, {0, 30, 0, 0}, {637, 379}},
        {"a pixel short", {637, 379}, {619, 344}, {0, 31, 0, 0}, {637, 380}},
        {"wide sides", {637, 379}, {619, 344}, {10, 20, 10, 5}, {644, 379}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(OuterSizeUnder(c.designed, c.margins, c.extent), c.outer) << c.frame << " frame";
}

TEST(FitInside, MovesOnlyAsFarAsItTakes)
{
    const QRect screen(0, 0, 640, 480);
    EXPECT_EQ(FitInside({96, 94, 637, 379}, screen), QPoint(3, 94));
    EXPECT_EQ(FitInside({100, 100, 200, 100}, screen), QPoint(100, 100));
    EXPECT_EQ(FitInside({-20, 400, 200, 100}, screen), QPoint(0, 380));
    EXPECT_EQ(FitInside({100, 100, 700, 500}, screen), QPoint(0, 0)) << "larger: the top-left in view";
}
