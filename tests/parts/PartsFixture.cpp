#include "tests/parts/PartsFixture.h"

#include "app/Session.h"
#include "ui/dialogs/C4.h"
#include "ui/dialogs/Capa.h"
#include "ui/dialogs/Freq.h"
#include "ui/dialogs/L1.h"
#include "ui/main/Main.h"
#include "ui/parts/Parts.h"

#include "calc/tank/NumericField.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

// Through the window system, as a person's click comes: Qt makes the context-menu request there.
void RightClick(QWidget *control, QPoint position)
{
    QTest::mouseClick(Form_Main->windowHandle(), Qt::RightButton, Qt::NoModifier, control->mapTo(Form_Main, position));
}

} // namespace

const char *PartsWindowTest::Describe(MenuWay way)
{
    switch (way) {
    case MenuWay::RightButtonOnEmptyArea:
        return "right button on the empty client area";
    case MenuWay::RightButtonOnLabel:
        return "right button on a label";
    case MenuWay::RightButtonOnButton:
        return "right button on a button";
    case MenuWay::MenuKey:
        return "Menu key";
    case MenuWay::ShiftF10:
        return "Shift+F10";
    }
    return "";
}

void PartsWindowTest::TearDown()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    MainWindowTest::TearDown();
}

void PartsWindowTest::Calculate(const QStringList &inputs)
{
    Button("ButtonFreq")->setFocus();
    PressFocused({Retype(FormFreq, {inputs[0], inputs[1]})});
    PressFocused({Retype(CVar, {inputs[2], inputs[3]})});
    PressFocused({Retype(FormL1, {inputs[4]})});
    PressFocused({Retype(FormC4, {inputs[5]})});
    const calc::TuningResult result = calc::SolveTuningUnit(InputsOf(inputs));
    BoxSeen warning;
    if (result.C4TooLarge || result.C2 < 0)
        PressFocused({Acknowledge(&warning)});
    else
        PressFocused();
}

QMenu *PartsWindowTest::OpenMenu(MenuWay way)
{
    switch (way) {
    case MenuWay::RightButtonOnEmptyArea:
        RightClick(Form_Main, QPoint(450, 260));
        break;
    case MenuWay::RightButtonOnLabel:
        RightClick(Label("Main_Label3"), QPoint(20, 5));
        break;
    case MenuWay::RightButtonOnButton:
        RightClick(Button("ButtonCVar"), QPoint(30, 10));
        break;
    case MenuWay::MenuKey:
        Key(Qt::Key_Menu);
        break;
    case MenuWay::ShiftF10:
        Key(Qt::Key_F10, Qt::ShiftModifier);
        break;
    }
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (menu && !QTest::qWaitForWindowExposed(menu))
        ADD_FAILURE() << "the menu never showed";
    return menu;
}

QAction *PartsWindowTest::PartsItem(QMenu *menu)
{
    const QList<QAction *> items = menu->actions();
    EXPECT_EQ(items.size(), 1);
    return items.value(0);
}

TFormParts *PartsWindowTest::OpenPartsByKeys()
{
    QMenu *menu = OpenMenu(MenuWay::ShiftF10);
    if (!menu) {
        ADD_FAILURE() << "no menu at Shift+F10";
        return nullptr;
    }
    QTest::keyClick(menu, Qt::Key_Return);
    TFormParts *parts = Parts();
    if (parts && !QTest::qWaitForWindowExposed(parts))
        ADD_FAILURE() << "the parts window never showed";
    return parts;
}

TFormParts *PartsWindowTest::Parts()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *parts = qobject_cast<TFormParts *>(window))
            return parts;
    return nullptr;
}

QWidget *PartsWindowTest::Control(const char *name)
{
    TFormParts *parts = Parts();
    QWidget *control = parts ? parts->findChild<QWidget *>(name) : nullptr;
    EXPECT_NE(control, nullptr) << "no control " << name;
    return control;
}

QString PartsWindowTest::Text(const char *label)
{
    auto *shown = qobject_cast<QLabel *>(Control(label));
    return shown ? shown->text() : QStringLiteral("(no label)");
}

calc::TuningInputs PartsWindowTest::InputsOf(const QStringList &inputs)
{
    const auto value = [&](int i) { return calc::TextToValue(inputs[i].toStdString(), ProgramDecimalSeparator()); };
    return {value(0), value(1), value(2), value(3), value(4), value(5)};
}

namespace {

// Into the cell being edited, then Return to commit it; the delegate closes the editor after.
void TypeIntoCell(QTableWidget *table, const QString &text)
{
    QWidget *editor = table->window()->focusWidget();
    ASSERT_TRUE(editor && editor != table && table->isAncestorOf(editor)) << "no cell is being edited";
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([table] { return table->indexWidget(table->currentIndex()) == nullptr; }));
}

} // namespace

void PartsWindowTest::TypeMeasured(const std::vector<calc::MeasuredPoint> &points)
{
    auto *part = qobject_cast<QGroupBox *>(Control("PartsAlignment"));
    ASSERT_NE(part, nullptr);
    if (!part->isChecked()) {
        part->setFocus();
        QTest::keyClick(part, Qt::Key_Space);
        ASSERT_TRUE(part->isChecked());
    }
    auto *table = part->findChild<QTableWidget *>(QStringLiteral("AlignmentTablePoints"));
    auto *add = part->findChild<QPushButton *>(QStringLiteral("AlignmentButtonAdd"));
    ASSERT_TRUE(table && add);
    for (const calc::MeasuredPoint &point : points) {
        QTest::mouseClick(add, Qt::LeftButton);
        TypeIntoCell(table, QString::number(point.rotation, 'g', 17));
        QTest::keyClick(table, Qt::Key_Right);
        QTest::keyClick(table, Qt::Key_F2);
        TypeIntoCell(table, QString::number(point.kHz, 'g', 17));
    }
}
