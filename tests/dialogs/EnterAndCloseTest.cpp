// Enter walks through the dialog; only the OK button, or a close box, ends it. Escape does nothing.
#include "tests/dialogs/DialogCases.h"
#include "tests/support/ModalDriver.h"

namespace {

class EnterKey : public DialogTest {};
class CloseBox : public DialogTest {};
class NoCloseBox : public DialogTest {};

constexpr Qt::KeyboardModifiers Modifiers[] = {
    Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier, Qt::ControlModifier | Qt::ShiftModifier,
};

// Return, the keypad's Enter (which always comes with the keypad flag), and Return
// as some window systems deliver it, carrying no text.
struct EnterKeyOf {
    Qt::Key key;
    Qt::KeyboardModifiers extra;
    const char *text;
};
constexpr EnterKeyOf EnterKeys[] = {
    {Qt::Key_Return, Qt::NoModifier, "\r"},
    {Qt::Key_Enter, Qt::KeypadModifier, "\r"},
    {Qt::Key_Return, Qt::NoModifier, ""},
};

} // namespace

TEST_P(EnterKey, MovesTheFocusOnWithAnyModifiersAndNeverConfirmsFromAField)
{
    const int fields = GetParam().fields.size();
    const QStringList values = SomeValues();
    const QStringList texts = Show([&] {
        for (const Qt::KeyboardModifiers modifiers : Modifiers) {
            for (const auto [key, extra, text] : EnterKeys) {
                Click(Field(0));
                for (int i = 0; i < fields; ++i) {
                    PressWithText(Dialog(), key, text, modifiers | extra);
                    EXPECT_EQ(Focused(), i + 1 < fields ? static_cast<QWidget *>(Field(i + 1)) : Ok())
                        << "field " << i << ", key " << key << ", modifiers " << modifiers.toInt();
                }
                EXPECT_TRUE(Dialog()->isVisible());
            }
        }
        // The OK handler never ran, and Enter typed nothing.
        EXPECT_TRUE(Alarm()->isHidden());
        for (int i = 0; i < fields; ++i)
            EXPECT_TRUE(Field(i)->text().isEmpty());

        Click(Field(0));
        EnterAll(values);
    });
    EXPECT_EQ(texts, values);
}

TEST_P(EnterKey, OnTheButtonPressesItOnlyWithoutModifiersAsSpaceDoes)
{
    const QStringList values = SomeValues();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } confirming[] = {
        {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Space, Qt::NoModifier}};

    // Not a structured binding: clang 14 lets no lambda capture one.
    for (const auto &confirm : confirming) {
        const QStringList texts = Show([&] {
            if (Focused() != Ok()) { // the first showing; later ones come back to OK
                for (const QString &value : values) {
                    Type(Dialog(), value);
                    Press(Dialog(), Qt::Key_Return);
                }
            }
            ASSERT_EQ(Focused(), Ok());
            for (const Qt::KeyboardModifiers modifiers : Modifiers) {
                if (modifiers == Qt::NoModifier)
                    continue;
                for (const auto [key, extra, text] : EnterKeys)
                    PressWithText(Dialog(), key, text, modifiers | extra);
            }
            EXPECT_TRUE(Dialog()->isVisible());
            Press(Dialog(), confirm.key, confirm.modifiers);
        });
        EXPECT_EQ(texts, values) << "confirmed with key " << confirm.key;
    }
}

TEST_P(EnterKey, EscapeDoesNothing)
{
    const QStringList values = SomeValues();
    const QStringList texts = Show([&] {
        for (const QString &value : values) {
            Type(Dialog(), value);
            Press(Dialog(), Qt::Key_Escape);
            EXPECT_TRUE(Dialog()->isVisible());
            Press(Dialog(), Qt::Key_Return);
        }
        ASSERT_EQ(Focused(), Ok());
        Press(Dialog(), Qt::Key_Escape);
        EXPECT_TRUE(Dialog()->isVisible());
        EXPECT_TRUE(Alarm()->isHidden());
        Press(Dialog(), Qt::Key_Return);
    });
    EXPECT_EQ(texts, values);
}

TEST_P(CloseBox, ClosesWithoutTheEmptyTestAndReturnsWhatTheFieldsHold)
{
    QStringList texts = Show([&] { CloseByWindowManager(Dialog()); });
    QStringList expected(GetParam().fields.size(), QString());
    EXPECT_EQ(texts, expected);
    EXPECT_TRUE(Alarm()->isHidden());

    texts = Show([&] {
        Type(Dialog(), "5");
        CloseByWindowManager(Dialog());
    });
    expected.front() = "5";
    EXPECT_EQ(texts, expected);
}

TEST_P(NoCloseBox, RefusesEveryCloseRequest)
{
    const QStringList texts = Show([&] {
        CloseByWindowManager(Dialog());
        EXPECT_TRUE(Dialog()->isVisible());
        EXPECT_FALSE(Dialog()->close());
        EXPECT_TRUE(Dialog()->isVisible());
        EXPECT_TRUE(Alarm()->isHidden());
        EnterAll({"47"});
    });
    EXPECT_EQ(texts, QStringList{"47"});
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EnterKey, testing::ValuesIn(EveryDialog), NameOf);
INSTANTIATE_TEST_SUITE_P(Dialogs, CloseBox, testing::ValuesIn(DialogsWithCloseBox), NameOf);
INSTANTIATE_TEST_SUITE_P(Dialogs, NoCloseBox, testing::ValuesIn(DialogsWithoutCloseBox), NameOf);
