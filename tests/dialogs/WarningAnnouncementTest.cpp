// Each dialog's warning reaches a screen reader as an alert. Needs a live assistive-technology
// bus (run through with-assistive-bus): without one Qt sends no accessibility events at all.
#include "tests/dialogs/DialogCases.h"
#include "tests/support/ModalDriver.h"

#include <QAccessible>
#include <QTest>

namespace {

constexpr int BusWaitMs = 5000;

struct Alert {
    QObject *object;
    QString name;
    bool visible;
    QWidget *focus;
};

std::vector<Alert> &Alerts()
{
    static std::vector<Alert> alerts;
    return alerts;
}

// What the screen reader receives, with what the person sees at that moment.
void Record(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::Alert)
        return;
    QAccessibleInterface *accessible = event->accessibleInterface();
    auto *widget = qobject_cast<QWidget *>(event->object());
    Alerts().push_back({event->object(), accessible ? accessible->text(QAccessible::Name) : QString(),
                        widget && widget->isVisible(), Focused()});
}

class WarningAnnouncement : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        ASSERT_TRUE(QTest::qWaitFor(QAccessible::isActive, BusWaitMs))
            << "accessibility is off: run through tests/x11/with-assistive-bus";
        Alerts().clear();
        QAccessible::installUpdateHandler(Record);
    }

    void TearDown() override
    {
        QAccessible::installUpdateHandler(nullptr);
        DialogTest::TearDown();
    }

    // The alert for the dialog's warning, read as the screen reader reads it, after the focus moved.
    void ExpectAnnounced(std::size_t count, QWidget *focus) const
    {
        ASSERT_EQ(Alerts().size(), count);
        const Alert &alert = Alerts().back();
        EXPECT_EQ(alert.object, Alarm());
        EXPECT_EQ(alert.name, Alarm()->text());
        EXPECT_TRUE(alert.visible) << "announced once on screen";
        EXPECT_EQ(alert.focus, focus) << "announced after the focus moved, so no focus speech cuts it short";
    }
};

class RangeWarningAnnouncement : public WarningAnnouncement {};

} // namespace

TEST_P(WarningAnnouncement, OnEveryRefusalAndNeverOnConfirming)
{
    Show([&] {
        Click(Ok());
        ExpectAnnounced(1, Field(0));
        Click(Ok());
        ExpectAnnounced(2, Field(0));
        EnterAll(SomeValues());
    });
    EXPECT_EQ(Alerts().size(), 2u) << "nothing on confirming";

    // The warning stays on screen in later showings, and a refusal there is announced again.
    GetParam().clearFields();
    Show([&] {
        Click(Ok());
        ExpectAnnounced(3, Field(0));
        EnterAll(SomeValues());
    });
}

TEST_P(RangeWarningAnnouncement, WithTheFocusInTheEmptyUpperField)
{
    Show([&] {
        Type(Dialog(), "3500");
        Click(Ok());
        ExpectAnnounced(1, Field(1));
        Type(Dialog(), "3800");
        Press(Dialog(), Qt::Key_Return);
        Press(Dialog(), Qt::Key_Return);
    });
}

INSTANTIATE_TEST_SUITE_P(Dialogs, WarningAnnouncement, testing::ValuesIn(EveryDialog), NameOf);
INSTANTIATE_TEST_SUITE_P(Dialogs, RangeWarningAnnouncement, testing::ValuesIn(RangeDialogs), NameOf);
