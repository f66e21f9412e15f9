// The parts window says what the report it copies says, in the same words and numbers, and in
// Russian only; the worked example's trim plan as figured by hand.
#include "tests/parts/PartsFixture.h"

#include "ui/main/Main.h"
#include "ui/parts/Parts.h"

#include "calc/drift/TempClass.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {

const Design Designs[] = {
    {"worked example", {"500", "600", "10", "365", "200", "100"}},
    {"80 m band", {"3500", "3800", "12", "495", "10", "100"}},
    {"no C2 at the nominal C1", {"3500", "3800", "8", "150", "3", "100"}},
    {"C1 < 0", {"500", "600", "10", "365", "200", "520"}},
};

// Labels whose whole text, line breaks read as spaces, is a line of the report.
const char *const WholeLines[] = {"PartsLabelL1Place", "PartsLabelTrimC2", "PartsLabelTrimL1",
                                  "PartsLabelTrimmer", "PartsLabelTrim",   "PartsLabelAlarm"};
// Words of ours that are no English: the parts' and series' names, the formats the print
// window writes, and the capacitors' temperature classes with their unit.
const QStringList Names = [] {
    QStringList names{"C1", "C2", "C3", "C4", "L1", "E6", "E12", "E24", "PDF", "SVG", "ppm"};
    for (const calc::TempClass tempClass : calc::AllTempClasses())
        names << QString::fromUtf8(calc::TempClassName(tempClass));
    return names;
}();

QString Copied(TFormParts *parts)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::mouseClick(parts->findChild<QPushButton *>(QStringLiteral("PartsButtonCopy")), Qt::LeftButton);
    return QGuiApplication::clipboard()->text();
}

QString OneLine(QString text) { return text.replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified(); }

// Every text a person can see or hear in the window.
QStringList TextsOf(QWidget *window)
{
    QStringList texts{window->windowTitle()};
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->isVisibleTo(window))
            continue;
        texts << control->toolTip() << control->accessibleName() << control->accessibleDescription();
        if (auto *label = qobject_cast<QLabel *>(control))
            texts << label->text();
        if (auto *button = qobject_cast<QPushButton *>(control))
            texts << button->text();
        if (auto *list = qobject_cast<QComboBox *>(control))
            for (int i = 0; i < list->count(); ++i)
                texts << list->itemText(i);
    }
    return texts;
}

void ExpectRussian(QWidget *window)
{
    static const QRegularExpression latin(QStringLiteral("[A-Za-z][A-Za-z0-9]+"));
    for (const QString &text : TextsOf(window))
        for (auto words = latin.globalMatch(text); words.hasNext();) {
            const QString word = words.next().captured();
            EXPECT_TRUE(Names.contains(word)) << word.toStdString() << " in " << text.toStdString();
        }
}

class Vocabulary : public PartsWindowTest {};

} // namespace

TEST_F(Vocabulary, WindowSaysWhatTheReportSays)
{
    static const QRegularExpression number(QStringLiteral("−?-?[0-9]+(?:[.,][0-9]+)?(?:e[+-][0-9]+)?"));
    Calculate(Designs[0].inputs);
    TFormParts *parts = OpenPartsByKeys();
    ASSERT_NE(parts, nullptr);
    // The window follows each calculation after the first, a C1 < 0 as well.
    for (const Design &design : Designs) {
        SCOPED_TRACE(design.name);
        Form_Main->activateWindow();
        Calculate(design.inputs);
        const QString report = Copied(parts);
        ASSERT_NE(report, "before");
        QStringList lines;
        for (const QString &line : report.split(QLatin1Char('\n')))
            lines << line.simplified();
        for (const char *name : WholeLines) {
            auto *label = qobject_cast<QLabel *>(Control(name));
            if (label && label->isVisible()) {
                EXPECT_TRUE(lines.contains(OneLine(label->text()))) << name << ": " << label->text().toStdString();
            }
        }
        // Every number the window shows, the report shows written the same.
        for (QLabel *label : parts->findChildren<QLabel *>()) {
            if (!label->isVisible() || label->accessibleName().isEmpty())
                continue;
            for (auto found = number.globalMatch(label->text()); found.hasNext();) {
                const QString shown = found.next().captured();
                EXPECT_TRUE(report.contains(shown))
                    << label->objectName().toStdString() << " shows " << shown.toStdString();
            }
        }
        ExpectRussian(parts);
    }
}

// The worked example's plan: C1 1000 pF as bought, ±10 %; C2 and L1 for it and over its range,
// and C2 made of a fixed 270 pF and a trimmer.
TEST_F(Vocabulary, WorkedExampleTrimPlan)
{
    Calculate(TypicalInputs);
    ASSERT_NE(OpenPartsByKeys(), nullptr);
    EXPECT_EQ(Text("PartsLabelTrim"), "Подстройка для C1 1000 пФ ±10 %:");
    EXPECT_EQ(Text("PartsLabelTrimC2"), "C2 331.45 пФ, с допуском C1 313.91 … 347.25 пФ");
    EXPECT_EQ(Text("PartsLabelTrimL1"), "L1 198.462 мкГн, с допуском C1 190.339 … 208.057 мкГн");
    EXPECT_EQ(Text("PartsLabelTrimmer"), "C2: постоянный 270 пФ и подстроечный 16.91 … 104.25 пФ");
}

TEST_F(Vocabulary, NoEnglishWithNothingToShow)
{
    Calculate(TypicalInputs);
    TFormParts *parts = OpenPartsByKeys();
    ASSERT_NE(parts, nullptr);
    Form_Main->activateWindow();
    Button("MainButtonClear")->setFocus();
    PressFocused();
    ASSERT_TRUE(Control("PartsLabelEmpty")->isVisible());
    ExpectRussian(parts);
}
