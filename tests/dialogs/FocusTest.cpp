// The focus starts in the first field and comes back, on every later showing, to where it was left.
#include "tests/dialogs/DialogCases.h"
#include "tests/support/ModalDriver.h"

namespace {
class Focus : public DialogTest {};
class FocusAfterCloseBox : public DialogTest {};
} // namespace

TEST_P(Focus, StartsInTheFirstFieldAndIsOnOkAfterAConfirmation)
{
    const QStringList values = SomeValues();
    QStringList texts = Show([&] {
        EXPECT_EQ(Focused(), Field(0));
        for (int i = 0; i < values.size(); ++i) {
            Click(Field(i));
            Type(Dialog(), values[i]);
        }
        Click(Ok());
    });
    EXPECT_EQ(texts, values);

    // Enter straight away presses OK again on the texts the dialog still holds.
    texts = Show([&] {
        EXPECT_EQ(Focused(), Ok());
        Press(Dialog(), Qt::Key_Return);
    });
    EXPECT_EQ(texts, values);
}

TEST_P(FocusAfterCloseBox, ComesBackToTheControlThatHadIt)
{
    QWidget *second = nullptr;
    Show([&] {
        second = GetParam().fields.size() == 2 ? static_cast<QWidget *>(Field(1)) : Ok();
        Press(Dialog(), Qt::Key_Tab);
        EXPECT_EQ(Focused(), second);
        CloseByWindowManager(Dialog());
    });
    Show([&] {
        EXPECT_EQ(Focused(), second);
        CloseByWindowManager(Dialog());
    });
}

INSTANTIATE_TEST_SUITE_P(Dialogs, Focus, testing::ValuesIn(EveryDialog), NameOf);
INSTANTIATE_TEST_SUITE_P(Dialogs, FocusAfterCloseBox, testing::ValuesIn(DialogsWithCloseBox), NameOf);
