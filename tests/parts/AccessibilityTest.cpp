// What a screen reader and a keyboard user find in the parts window.
#include "tests/parts/PartsFixture.h"

#include "ui/parts/Parts.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QLabel>

namespace {

struct Named {
    const char *control;
    const char *name;
};

// clang-format off
const Named Controls[] = {
    {"PartsSpinTolerance",     "Допуск деталей, %"},
    {"PartsButtonCopy",        "Копировать"},
    {"PartsButtonClose",       "Закрыть"},
    {"PartsDial",              "Шкала настройки"},
};
const Named ValueLabels[] = {
    {"PartsLabelBand",         "Диапазон перестройки, кГц"},
    {"PartsLabelBandWidth",    "Ширина диапазона, кГц"},
    {"PartsLabelCVar",         "Емкость переменного конденсатора, пФ"},
    {"PartsLabelL1",           "Индуктивность L1, мкГн"},
    {"PartsLabelC4",           "Емкость C4, пФ"},
    {"PartsLabelIdealC1",      "Расчетная емкость C1, пФ"},
    {"PartsLabelIdealC2",      "Расчетная емкость C2, пФ"},
    {"PartsLabelStandardC1",   "Стандартная емкость C1, пФ"},
    {"PartsLabelStandardC2",   "Стандартная емкость C2, пФ"},
    {"PartsLabelStandardBand", "Диапазон со стандартными C1 и C2, кГц"},
    {"PartsLabelSpreadMin",    "Нижняя граница диапазона с допуском деталей, кГц"},
    {"PartsLabelSpreadMax",    "Верхняя граница диапазона с допуском деталей, кГц"},
    {"PartsLabelAllowedL1",    "Допустимая индуктивность L1, мкГн"},
    {"PartsLabelL1Place",      "Место введенной L1 в допустимом интервале"},
    {"PartsLabelCover",        "Пара, перекрывающая диапазон"},
    {"PartsLabelCoverBand",    "Диапазон пары с запасом, кГц"},
    {"PartsLabelCoverMargin",  "Запас пары по нижней и верхней границам"},
    {"PartsLabelTrimC2",       "Емкость C2 для подстройки, пФ"},
    {"PartsLabelTrimL1",       "Индуктивность L1 для подстройки, мкГн"},
    {"PartsLabelTrimmer",      "Из чего набрать C2"},
};
// clang-format on

QString Read(QWidget *control, QAccessible::Text text)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(text) : QStringLiteral("(not accessible)");
}

class PartsAccessibility : public PartsWindowTest {
protected:
    void SetUp() override
    {
        PartsWindowTest::SetUp();
        Calculate(TypicalInputs);
        ASSERT_NE(OpenPartsByKeys(), nullptr);
    }
};

} // namespace

TEST_F(PartsAccessibility, EveryControlSaysWhatItIsInRussian)
{
    for (const Named &entry : Controls) {
        SCOPED_TRACE(entry.control);
        EXPECT_EQ(Read(Control(entry.control), QAccessible::Name), QString::fromUtf8(entry.name));
    }
    // Nothing that takes the focus is left without a name.
    for (QWidget *control : Parts()->findChildren<QWidget *>())
        if (control->focusPolicy() != Qt::NoFocus && control->isVisibleTo(Parts()) && !control->focusProxy()
            && !qobject_cast<QAbstractSpinBox *>(control->parentWidget())) {
            EXPECT_FALSE(Read(control, QAccessible::Name).isEmpty()) << control->objectName().toStdString();
        }
}

// Screen readers on Linux read a list by the label it is labelled by, then its value.
TEST_F(PartsAccessibility, ListsLabelledByTheirCaptions)
{
    const Named lists[] = {{"PartsComboSeries", "Ряд номиналов:"}, {"PartsComboPlates", "Пластины:"}};
    const char *const values[] = {"E12", "прямоемкостный"};
    for (std::size_t i = 0; i < std::size(lists); ++i) {
        SCOPED_TRACE(lists[i].control);
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(Control(lists[i].control));
        ASSERT_NE(list, nullptr);
        const auto labels = list->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels.front().first->text(QAccessible::Name), QString::fromUtf8(lists[i].name));
        EXPECT_EQ(list->text(QAccessible::Value), QString::fromUtf8(values[i]));
    }
}

TEST_F(PartsAccessibility, ValueLabelsNameTheirQuantityAndTellTheirText)
{
    for (const Named &entry : ValueLabels) {
        SCOPED_TRACE(entry.control);
        auto *label = qobject_cast<QLabel *>(Control(entry.control));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(Read(label, QAccessible::Name), QString::fromUtf8(entry.name));
        EXPECT_FALSE(label->text().isEmpty());
        EXPECT_EQ(Read(label, QAccessible::Description), label->text());
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
    const QString dial = Read(Control("PartsDial"), QAccessible::Description);
    EXPECT_TRUE(dial.contains("500.00 … 600.00")) << dial.toStdString();
    EXPECT_TRUE(dial.contains("Шкала с подстроенными C1, C2 и L1: 500.00 … 600.00")) << dial.toStdString();
}

TEST_F(PartsAccessibility, TabGoesRoundTheControlsInOrder)
{
    // The coil's part unchecked: its box alone takes the focus.
    const char *const order[] = {"PartsComboSeries", "PartsSpinTolerance", "PartsComboPlates",
                                 "PartsCoil",        "DriftGroup",         "PartsAlignment",
                                 "PartsButtonPrint", "PartsButtonCopy",    "PartsButtonClose"};
    Control(order[0])->setFocus();
    for (std::size_t i = 1; i <= std::size(order); ++i) {
        Press(Parts(), Qt::Key_Tab);
        QWidget *expected = Control(order[i % std::size(order)]);
        QWidget *focused = Parts()->focusWidget();
        EXPECT_TRUE(focused == expected || expected->isAncestorOf(focused)) << order[i % std::size(order)];
    }
}
