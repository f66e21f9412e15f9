// Under a real window manager every window's frame leaves its controls their room: the
// outer size stays as designed where the client area it leaves holds every control with
// 5 px to spare on the right and at the bottom, and grows by what is missing otherwise,
// its frame's top-left at the designed place. On the first showing and on the second. On
// Wayland, where Qt draws the frame round the client area, the client keeps the designed size.
#include "app/Placement.h"
#include "tests/dialogs/DialogCases.h"
#include "tests/support/MainWindowFixture.h"
#include "ui/WindowRegistry.h"
#include "ui/main/Main.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include <map>
#include <string>

namespace {

constexpr int Spare = 5;

// Measured under Debian's metacity, whose frame is a 37 px title bar and nothing else.
const QMargins TitleBarOnly{0, 37, 0, 0};
const std::map<std::string, QSize> OuterUnderTitleBarOnly{
    {"Form_Main", {637, 386}}, {"FormFreq", {544, 139}}, {"CVar", {552, 131}},
    {"FormL1", {391, 131}},    {"FormC4", {420, 139}},
};

// Once the window manager has framed the window and shown it, Qt knows the frame.
QMargins FrameSeen(QWidget *window)
{
    const bool framed = QTest::qWaitFor(
        [&] {
            return window->windowHandle() && window->windowHandle()->isExposed()
                   && !window->windowHandle()->frameMargins().isNull();
        },
        20000);
    EXPECT_TRUE(framed) << "not framed and shown";
    return window->windowHandle()->frameMargins();
}

void ExpectRoomForControls(QWidget *window, const std::string &name, bool placeChecked = true)
{
    SCOPED_TRACE(name);
    const QMargins frame = FrameSeen(window);
    const std::optional<QRect> designed = DesignedFrame(window);
    ASSERT_TRUE(designed);
    QSize reach;
    for (const QWidget *control : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow())
            continue;
        const QRect place = control->geometry();
        EXPECT_LE(place.right() + Spare, window->rect().right()) << control->objectName().toStdString();
        EXPECT_LE(place.bottom() + Spare, window->rect().bottom()) << control->objectName().toStdString();
        reach = reach.expandedTo({place.right() + 1, place.bottom() + 1});
    }
    if (QGuiApplication::platformName().startsWith(u"wayland")) {
        // Qt's own title bar goes round the client area, which keeps the designed size.
        EXPECT_EQ(window->size(), designed->size());
        return;
    }
    const QSize designedClient = designed->size().shrunkBy(frame);
    const QSize outer = window->frameGeometry().size();
    EXPECT_EQ(outer.width(), designedClient.width() >= reach.width() + Spare
                                 ? designed->width()
                                 : reach.width() + Spare + frame.left() + frame.right());
    EXPECT_EQ(outer.height(), designedClient.height() >= reach.height() + Spare
                                  ? designed->height()
                                  : reach.height() + Spare + frame.top() + frame.bottom());
    // Qt learns where the window manager put the frame some events after the exposure.
    if (placeChecked) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->frameGeometry().topLeft() == designed->topLeft(); }, 5000))
            << "frame at " << window->frameGeometry().x() << ", " << window->frameGeometry().y();
    }
    if (frame == TitleBarOnly) {
        EXPECT_EQ(outer, OuterUnderTitleBarOnly.at(name));
    }
    std::printf("%s: frame %d %d %d %d, outer %dx%d\n", name.c_str(), frame.left(), frame.top(), frame.right(),
                frame.bottom(), outer.width(), outer.height());
}

class MainWindowFramed : public MainWindowTest {};
class DialogFramed : public DialogTest {};

} // namespace

TEST_F(MainWindowFramed, HoldsItsControlsOnEveryShowing)
{
    // Under metacity Qt's own idea of where the main window is sometimes stays a title bar
    // off, though the window is where it belongs (xwininfo says so); its place is left to
    // the end-to-end tests, which ask the X server.
    ExpectRoomForControls(Form_Main, "Form_Main", false);
    Form_Main->hide();
    ASSERT_TRUE(QTest::qWaitFor([] { return !Form_Main->windowHandle()->isExposed(); }, 20000));
    Form_Main->show();
    ExpectRoomForControls(Form_Main, "Form_Main", false);
}

TEST_P(DialogFramed, HoldsItsControlsOnEveryShowing)
{
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        Show([&] {
            ExpectRoomForControls(Dialog(), GetParam().name);
            // Filled and confirmed by the mouse: a window manager may have taken the keyboard meanwhile.
            const QStringList values = SomeValues();
            for (int i = 0; i < values.size(); ++i)
                Field(i)->setText(values[i]);
            Click(Ok());
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogFramed, testing::ValuesIn(EveryDialog), NameOf);
