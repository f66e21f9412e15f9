// The fields' context menu speaks Russian like the rest of the program and names none of
// the shortcuts the fields discard; its actions still work.
#include "tests/dialogs/DialogCases.h"
#include "tests/support/ModalDriver.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWindow>

#include <algorithm>

namespace {

constexpr int MenuWaitMs = 2000;

// Qt's English texts of a field's menu, in its order.
constexpr const char *MenuSources[] = {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"};

bool IsLatinLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

QMenu *ShownMenu() { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }

// A right click in the middle of the field, through the window system.
QMenu *OpenMenu(QLineEdit *field)
{
    QWindow *window = field->window()->windowHandle();
    QTest::mouseClick(window, Qt::RightButton, {}, field->mapTo(field->window(), field->rect().center()));
    return QTest::qWaitFor([] { return ShownMenu() != nullptr; }, MenuWaitMs) ? ShownMenu() : nullptr;
}

QStringList TextsOf(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

QAction *ActionNamed(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

class ContextMenu : public DialogTest {};

} // namespace

TEST(QtTexts, AreInRussian)
{
    for (const char *source : MenuSources) {
        const QString text = QCoreApplication::translate("QLineEdit", source);
        EXPECT_NE(text, QString::fromLatin1(source));
        EXPECT_FALSE(std::any_of(text.begin(), text.end(), IsLatinLetter)) << text.toStdString();
    }
}

TEST_P(ContextMenu, IsRussianWithoutShortcutsAndWorks)
{
    QStringList expected;
    for (const char *source : MenuSources)
        expected << QCoreApplication::translate("QLineEdit", source);

    const int fields = GetParam().fields.size();
    Show([&] {
        for (int i = 0; i < fields; ++i) {
            SCOPED_TRACE(GetParam().fields[i].toStdString());
            Click(Field(i));
            Type(Dialog(), "12");
            QMenu *menu = OpenMenu(Field(i));
            ASSERT_NE(menu, nullptr) << "no menu within " << MenuWaitMs << " ms";
            const QStringList texts = TextsOf(menu);
            EXPECT_EQ(texts.join(u'|').toStdString(), expected.join(u'|').toStdString());
            for (const QString &text : texts) {
                EXPECT_FALSE(text.contains(u'\t')) << text.toStdString();
                EXPECT_FALSE(std::any_of(text.begin(), text.end(), IsLatinLetter)) << text.toStdString();
            }

            QAction *selectAll = ActionNamed(menu, expected.back());
            ASSERT_NE(selectAll, nullptr);
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(selectAll).center());
            EXPECT_TRUE(QTest::qWaitFor([] { return ShownMenu() == nullptr; }, MenuWaitMs));
            EXPECT_EQ(Field(i)->selectedText(), "12");
            Press(Dialog(), Qt::Key_Tab);
        }
        Click(Ok());
    });
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ContextMenu, testing::ValuesIn(EveryDialog), NameOf);
