// OK refuses to close while a field is empty, and says so in red.
#include "tests/dialogs/DialogCases.h"
#include "tests/support/ModalDriver.h"

namespace {
class EmptyField : public DialogTest {};
class RangeEmptyField : public DialogTest {};
} // namespace

TEST_P(EmptyField, OkWarnsAndStaysOpenUntilEveryFieldIsFilled)
{
    const QStringList values = SomeValues();
    const QStringList texts = Show([&] {
        EXPECT_TRUE(Alarm()->isHidden());
        Click(Ok());
        EXPECT_TRUE(Dialog()->isVisible());
        EXPECT_TRUE(Alarm()->isVisible());
        EXPECT_EQ(Focused(), Field(0));
        EnterAll(values);
    });
    EXPECT_EQ(texts, values);

    // Nothing hides the warning again, not even a confirmation.
    Show([&] {
        EXPECT_TRUE(Alarm()->isVisible());
        Press(Dialog(), Qt::Key_Return);
    });
    EXPECT_FALSE(Alarm()->isHidden());
}

TEST_P(EmptyField, ClearingEmptiesTheFieldsAndNothingElse)
{
    const QStringList values = SomeValues();
    Show([&] {
        Click(Ok());
        EnterAll(values);
    });
    GetParam().clearFields();
    for (int i = 0; i < values.size(); ++i)
        EXPECT_TRUE(Field(i)->text().isEmpty());
    EXPECT_FALSE(Alarm()->isHidden());

    const QStringList texts = Show([&] {
        EXPECT_EQ(Focused(), Ok());
        Press(Dialog(), Qt::Key_Return);
        EXPECT_TRUE(Dialog()->isVisible());
        EXPECT_EQ(Focused(), Field(0));
        EnterAll(values);
    });
    EXPECT_EQ(texts, values);
}

// "Очистить" may come before a dialog has ever shown; its first showing is then as ever.
TEST_P(EmptyField, ClearingBeforeTheFirstShowingLeavesItAsDesigned)
{
    GetParam().clearFields();
    const QStringList values = SomeValues();
    const QStringList texts = Show([&] {
        for (int i = 0; i < values.size(); ++i)
            EXPECT_TRUE(Field(i)->text().isEmpty());
        EXPECT_TRUE(Alarm()->isHidden());
        EXPECT_EQ(Focused(), Field(0));
        EnterAll(values);
    });
    EXPECT_EQ(texts, values);
    GetParam().clearFields();
    for (int i = 0; i < values.size(); ++i)
        EXPECT_TRUE(Field(i)->text().isEmpty());
}

TEST_P(RangeEmptyField, OkPutsTheFocusInTheEmptyFieldTestingTheLowerFirst)
{
    QStringList texts = Show([&] {
        Type(Dialog(), "600");
        Click(Ok());
        EXPECT_TRUE(Alarm()->isVisible());
        EXPECT_EQ(Focused(), Field(1));
        EnterAll({"500"});
    });
    EXPECT_EQ(texts, (QStringList{"600", "500"}));

    texts = Show([&] {
        Click(Field(0));
        Press(Dialog(), Qt::Key_Home);
        Press(Dialog(), Qt::Key_End, Qt::ShiftModifier);
        Press(Dialog(), Qt::Key_Delete);
        Click(Ok());
        EXPECT_TRUE(Dialog()->isVisible());
        EXPECT_EQ(Focused(), Field(0));
        Type(Dialog(), "1");
        Click(Ok());
    });
    EXPECT_EQ(texts, (QStringList{"1", "500"}));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EmptyField, testing::ValuesIn(EveryDialog), NameOf);
INSTANTIATE_TEST_SUITE_P(Dialogs, RangeEmptyField, testing::ValuesIn(RangeDialogs), NameOf);
