// On a screen too small for the designed places, every window is moved just far enough to
// lie inside the available area, top-left corner first where it is larger than the screen;
// along an axis where it fits at its designed place it stays there, and its size is kept.
#include "app/Placement.h"
#include "tests/dialogs/DialogCases.h"
#include "tests/support/MainWindowFixture.h"
#include "ui/main/Main.h"
#include "ui/WindowRegistry.h"

#include <QScreen>

#include <string>

namespace {

// Along one axis: where the window starts, given its designed start and the available span.
void ExpectPlaced(const char *axis, int shown, int designed, int length, int first, int last)
{
    SCOPED_TRACE(axis);
    if (length > last - first + 1)
        EXPECT_EQ(shown, first) << "larger than the screen: its start in view";
    else if (designed + length - 1 > last)
        EXPECT_EQ(shown + length - 1, last) << "moved just far enough back";
    else if (designed < first)
        EXPECT_EQ(shown, first) << "moved just far enough on";
    else
        EXPECT_EQ(shown, designed) << "fits where designed";
}

void ExpectFitted(const QWidget *window, const std::string &name)
{
    SCOPED_TRACE(name);
    // The designed rectangles themselves are pinned by the design tests.
    const std::optional<QRect> place = DesignedFrame(window);
    ASSERT_TRUE(place);
    const QRect designed = *place;
    const QRect available = window->screen()->availableGeometry();
    const QRect shown = window->frameGeometry();
    ASSERT_LT(available.width(), 1024) << "needs a small screen";
    EXPECT_EQ(shown.size(), designed.size());
    ExpectPlaced("left", shown.left(), designed.left(), designed.width(), available.left(), available.right());
    ExpectPlaced("top", shown.top(), designed.top(), designed.height(), available.top(), available.bottom());
}

class MainWindowOnSmallScreen : public MainWindowTest {};
class DialogOnSmallScreen : public DialogTest {};

} // namespace

TEST_F(MainWindowOnSmallScreen, LiesInsideTheAvailableArea) { ExpectFitted(Form_Main, "Form_Main"); }

TEST_P(DialogOnSmallScreen, LiesInsideTheAvailableAreaOnEveryShowing)
{
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        Show([&] {
            ExpectFitted(Dialog(), GetParam().name);
            EnterAll(SomeValues());
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogOnSmallScreen, testing::ValuesIn(EveryDialog), NameOf);
