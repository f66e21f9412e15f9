#include "tests/support/MainWindowFixture.h"

#include "ui/dialogs/C4.h"
#include "ui/dialogs/Capa.h"
#include "ui/dialogs/Freq.h"
#include "ui/dialogs/L1.h"
#include "ui/main/Main.h"
#include "ui/WindowRegistry.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

namespace {

constexpr int WatchdogMs = 2000;

std::string Describe(QWidget *modal)
{
    if (auto *box = qobject_cast<QMessageBox *>(modal))
        return "message box \"" + box->text().toStdString() + "\"";
    return "window \"" + modal->windowTitle().toStdString() + "\"";
}

} // namespace

// Counts every showing of a modal window and every key and click, as they happen. A test
// answers a dialog and opens it again without the event loop running in between, where a look
// at the screen sees no change; and QTest runs the event loop after each key it sends, while
// the dialog that key answers may have taken seconds over it (a huge paste).
class ModalActivity : public QObject {
public:
    ModalActivity() { QCoreApplication::instance()->installEventFilter(this); }

    long Count() const { return count; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            ++count;
            break;
        case QEvent::Show:
            if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()
                && static_cast<QWidget *>(watched)->isModal())
                ++count;
            break;
        default:
            break;
        }
        return false;
    }

private:
    long count = 0;
};

namespace {

void WhenModalsShownOver(std::vector<ModalStep> steps, QList<QPointer<QWidget>> passedOver)
{
    if (steps.empty())
        return;
    WhenModalShownOver(
        [steps](QWidget *modal) mutable {
            const ModalStep step = steps.front();
            steps.erase(steps.begin());
            const QList<QPointer<QWidget>> below = ModalsBelow(modal);
            step(modal);
            WhenModalsShownOver(std::move(steps), below);
        },
        std::move(passedOver));
}

} // namespace

void WhenModalsShown(std::vector<ModalStep> steps) { WhenModalsShownOver(std::move(steps), {}); }

ModalStep FillIn(QWidget *dialog, QStringList values)
{
    return [dialog, values](QWidget *modal) {
        EXPECT_EQ(modal, dialog) << "instead: " << Describe(modal);
        for (const QString &value : values) {
            Type(modal, value);
            Press(modal, Qt::Key_Return);
        }
        Press(modal, Qt::Key_Return);
    };
}

ModalStep Retype(QWidget *dialog, QStringList values)
{
    return [dialog, values](QWidget *modal) {
        EXPECT_EQ(modal, dialog) << "instead: " << Describe(modal);
        const QList<QLineEdit *> fields = modal->findChildren<QLineEdit *>();
        ASSERT_EQ(fields.size(), values.size());
        for (qsizetype i = 0; i < fields.size(); ++i) {
            // A shown-again dialog has the focus where it was left: a click puts it in the field.
            QTest::mouseClick(fields[i], Qt::LeftButton);
            Press(modal, Qt::Key_Home);
            Press(modal, Qt::Key_End, Qt::ShiftModifier);
            Type(modal, values[i]);
        }
        Press(modal, Qt::Key_Return);
        Press(modal, Qt::Key_Return);
    };
}

ModalStep Acknowledge(BoxSeen *seen, std::function<void()> whileShown)
{
    return [seen, whileShown](QWidget *modal) {
        if (whileShown)
            whileShown();
        *seen = AcceptMessageBox(modal);
    };
}

ModalStep CloseByTitleBar(QWidget *dialog)
{
    return [dialog](QWidget *modal) {
        EXPECT_EQ(modal, dialog) << "instead: " << Describe(modal);
        CloseByWindowManager(modal);
    };
}

const QStringList MainWindowTest::TypicalInputs{"500", "600", "10", "365", "200", "100"};

MainWindowTest::MainWindowTest() = default;
MainWindowTest::~MainWindowTest() = default;

void MainWindowTest::SetUp()
{
    CreateWindows();
    ShowMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form_Main));
    activity = std::make_unique<ModalActivity>();
    watchdog.callOnTimeout([this] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal == modalSeen && activity->Count() == activitySeen) {
            ADD_FAILURE() << "nobody answered the " << Describe(modal);
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
        }
        modalSeen = modal;
        activitySeen = activity->Count();
    });
    WatchForUnansweredModals(true);
}

void MainWindowTest::WatchForUnansweredModals(bool on)
{
    modalSeen = nullptr;
    if (on)
        watchdog.start(WatchdogMs);
    else
        watchdog.stop();
}

void MainWindowTest::TearDown()
{
    watchdog.stop();
    activity.reset();
    DestroyWindows();
}

QLabel *MainWindowTest::Label(const char *name)
{
    auto *label = Form_Main->findChild<QLabel *>(name);
    EXPECT_NE(label, nullptr) << "no label " << name;
    return label;
}

QPushButton *MainWindowTest::Button(const char *name)
{
    auto *button = Form_Main->findChild<QPushButton *>(name);
    EXPECT_NE(button, nullptr) << "no button " << name;
    return button;
}

QWidget *MainWindowTest::Focused() { return Form_Main->focusWidget(); }

void MainWindowTest::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) { Press(Form_Main, key, modifiers); }

void MainWindowTest::PressFocused(std::vector<ModalStep> steps)
{
    WhenModalsShown(std::move(steps));
    Key(Qt::Key_Space);
}

void MainWindowTest::EnterInputs(const QStringList &inputs)
{
    PressFocused({FillIn(FormFreq, {inputs[0], inputs[1]})});
    PressFocused({FillIn(CVar, {inputs[2], inputs[3]})});
    PressFocused({FillIn(FormL1, {inputs[4]})});
    PressFocused({FillIn(FormC4, {inputs[5]})});
}
