// Typed characters pass the numeric key filter; keys that type nothing work as in any field.
#include "tests/dialogs/DialogCases.h"
#include "tests/support/ModalDriver.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {
class KeyFilter : public DialogTest {};
} // namespace

TEST_P(KeyFilter, LetsOnlyDigitsCommaAndPointThrough)
{
    const int fields = GetParam().fields.size();
    const QStringList texts = Show([&] {
        for (int i = 0; i < fields; ++i) {
            Click(Field(i));
            Type(Dialog(), "12,5");
            EXPECT_EQ(Field(i)->text(), "12,5");
            Type(Dialog(), "-+ ыaZ");
            Press(Dialog(), Qt::Key_Backspace);
            EXPECT_EQ(Field(i)->text(), "12,5");
            PressWithText(Dialog(), Qt::Key_unknown, "ы.0"); // one key, several characters: some pass
            EXPECT_EQ(Field(i)->text(), "12,5.0");
        }
        Click(Ok());
    });
    EXPECT_EQ(texts, QStringList(fields, "12,5.0"));
}

TEST_P(KeyFilter, DiscardsClipboardShortcutsButNotKeysThatTypeNothing)
{
    const int fields = GetParam().fields.size();
    const QString pasted = " -5e3 ";
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QStringList texts = Show([&] {
        for (int i = 0; i < fields; ++i) {
            clipboard->setText(pasted);
            Click(Field(i));
            Type(Dialog(), "123");
            Press(Dialog(), Qt::Key_Home);
            Press(Dialog(), Qt::Key_End, Qt::ShiftModifier);
            EXPECT_EQ(Field(i)->selectedText(), "123");

            // They come as their letter, or as the control character that X11 gives them.
            for (const Qt::Key key : {Qt::Key_V, Qt::Key_C, Qt::Key_X, Qt::Key_Z}) {
                Press(Dialog(), key, Qt::ControlModifier);
                PressWithText(Dialog(), key, QString(QChar(key - Qt::Key_A + 1)), Qt::ControlModifier);
            }
            EXPECT_EQ(Field(i)->text(), "123");
            EXPECT_EQ(clipboard->text(), pasted);

            Press(Dialog(), Qt::Key_Home);
            Press(Dialog(), Qt::Key_Delete);
            EXPECT_EQ(Field(i)->text(), "23");
            PressWithText(Dialog(), Qt::Key_Delete, QString(QChar(0x7F))); // Delete on X11
            EXPECT_EQ(Field(i)->text(), "3");

            Press(Dialog(), Qt::Key_End);
            Press(Dialog(), Qt::Key_Insert, Qt::ShiftModifier);
            EXPECT_EQ(Field(i)->text(), "3" + pasted);

            Press(Dialog(), Qt::Key_Tab);
            EXPECT_NE(Focused(), Field(i));
        }
        Click(Ok());
    });
    EXPECT_EQ(texts, QStringList(fields, "3" + pasted));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, KeyFilter, testing::ValuesIn(EveryDialog), NameOf);
