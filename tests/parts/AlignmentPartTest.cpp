// The part for alignment from measurements on its own: points typed into its table by keys
// with either decimal mark, added and removed by its buttons, read back as the calculation's
// points; a cell that is no number named by its row; results and failures shown as plain text.
#include "app/Session.h"
#include "ui/parts/AlignmentPart.h"

#include "calc/align/Alignment.h"
#include "calc/parts/TrimPlan.h"
#include "calc/report/AlignmentWording.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

class AlignmentPartTest : public testing::Test {
protected:
    void SetUp() override
    {
        part = std::make_unique<AlignmentPart>();
        part->resize(600, 500);
        part->show();
        part->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(part.get()));
        table = part->findChild<QTableWidget *>(QStringLiteral("AlignmentTablePoints"));
        add = part->findChild<QPushButton *>(QStringLiteral("AlignmentButtonAdd"));
        remove = part->findChild<QPushButton *>(QStringLiteral("AlignmentButtonRemove"));
        result = part->findChild<QLabel *>(QStringLiteral("AlignmentLabelResult"));
        ASSERT_TRUE(table && add && remove && result);
        changed = std::make_unique<QSignalSpy>(part.get(), &AlignmentPart::Changed);
    }

    // As a person checks the box: Space on the focused title.
    void Check()
    {
        part->setFocus();
        QTest::keyClick(part.get(), Qt::Key_Space);
    }

    // Into the cell being edited, then Return to commit it.
    void TypeIntoEditor(const QString &text)
    {
        QWidget *editor = QApplication::focusWidget();
        ASSERT_TRUE(editor && editor != table) << "no cell is being edited";
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits after the editor has seen the key, then closes it.
        EXPECT_TRUE(QTest::qWaitFor([this] { return table->indexWidget(table->currentIndex()) == nullptr; }));
    }

    // A point as a person enters it: the button opens the rotation cell, the arrow key moves
    // to the frequency's, F2 opens it.
    void AddPoint(const QString &rotation, const QString &kHz)
    {
        QTest::mouseClick(add, Qt::LeftButton);
        TypeIntoEditor(rotation);
        QTest::keyClick(table, Qt::Key_Right);
        QTest::keyClick(table, Qt::Key_F2);
        TypeIntoEditor(kHz);
    }

    // A cell's text replaced as a person does: F2, select all, type (or delete), Return.
    void Retype(int row, int column, const QString &text)
    {
        table->setFocus();
        table->setCurrentCell(row, column);
        QTest::keyClick(table, Qt::Key_F2);
        QWidget *editor = QApplication::focusWidget();
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Delete);
        TypeIntoEditor(text);
    }

    std::unique_ptr<AlignmentPart> part;
    QTableWidget *table = nullptr;
    QPushButton *add = nullptr;
    QPushButton *remove = nullptr;
    QLabel *result = nullptr;
    std::unique_ptr<QSignalSpy> changed;
};

// (rotation, kHz) pairs, to compare the points as a whole.
using Pairs = std::vector<std::pair<double, double>>;
Pairs PairsOf(const std::optional<std::vector<calc::MeasuredPoint>> &points)
{
    Pairs pairs;
    if (points)
        for (const calc::MeasuredPoint &point : *points)
            pairs.emplace_back(point.rotation, point.kHz);
    return pairs;
}

} // namespace

TEST_F(AlignmentPartTest, UncheckedAsksNothing)
{
    EXPECT_EQ(part->title(), QStringLiteral("Настройка по измерениям"));
    EXPECT_TRUE(part->isCheckable());
    EXPECT_FALSE(part->isChecked());
    EXPECT_FALSE(part->Inputs());
    Check();
    EXPECT_TRUE(part->isChecked());
    EXPECT_EQ(changed->count(), 1);
    ASSERT_TRUE(part->Inputs());
    EXPECT_TRUE(part->Inputs()->empty());
}

TEST_F(AlignmentPartTest, PointsTypedWithEitherDecimalMark)
{
    Check();
    changed->clear();
    AddPoint(QStringLiteral("0"), QStringLiteral("3478,2"));
    AddPoint(QStringLiteral("50.5"), QStringLiteral("3612.25"));
    AddPoint(QStringLiteral(" 100 "), QStringLiteral("3800,0"));
    // Each added row and each edited cell.
    EXPECT_EQ(changed->count(), 9);
    EXPECT_EQ(PairsOf(part->Inputs()), (Pairs{{0, 3478.2}, {50.5, 3612.25}, {100, 3800}}));

    // A row added and left empty at the end is not yet a point.
    QTest::mouseClick(add, Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_EQ(table->rowCount(), 4);
    EXPECT_EQ(part->Inputs()->size(), 3u);
}

TEST_F(AlignmentPartTest, RemovedAndEditedPoints)
{
    Check();
    AddPoint(QStringLiteral("0"), QStringLiteral("500"));
    AddPoint(QStringLiteral("50"), QStringLiteral("550"));
    AddPoint(QStringLiteral("100"), QStringLiteral("600"));
    changed->clear();

    // The middle row, reached by keys, removed by the button.
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Up);
    ASSERT_EQ(table->currentRow(), 1);
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(changed->count(), 1);
    EXPECT_EQ(PairsOf(part->Inputs()), (Pairs{{0, 500}, {100, 600}}));

    Retype(1, 1, QStringLiteral("601,5"));
    EXPECT_EQ(changed->count(), 2);
    EXPECT_EQ(PairsOf(part->Inputs()), (Pairs{{0, 500}, {100, 601.5}}));
}

TEST_F(AlignmentPartTest, CellThatIsNoNumberNamedByItsRow)
{
    Check();
    const struct {
        const char *name;
        QString rotation, kHz, message;
    } cases[] = {
        {"frequency", "100", "6OO", "Точка 2: частота не читается как число: «6OO»"},
        {"rotation", "1oo", "600", "Точка 2: поворот не читается как число: «1oo»"},
        {"half a row", "100", "", "Точка 2: частота не читается как число: «»"},
        {"markup", "<b>100</b>", "600", "Точка 2: поворот не читается как число: «<b>100</b>»"},
        {"two marks", "100", "6,00.5", "Точка 2: частота не читается как число: «6,00.5»"},
    };
    AddPoint(QStringLiteral("0"), QStringLiteral("500"));
    AddPoint(QString(), QString());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Retype(1, 0, c.rotation);
        Retype(1, 1, c.kHz);
        EXPECT_FALSE(part->Inputs());
        EXPECT_EQ(result->text(), c.message);
        EXPECT_EQ(result->textFormat(), Qt::PlainText);
    }
}

TEST_F(AlignmentPartTest, ShowsTheAlignmentOrTheFailure)
{
    const calc::TuningInputs in{500, 600, 10, 365, 200, 100};
    const calc::TrimPlan plan = *calc::PlanTrim(in, 1000, calc::Series::E12, 10);
    const calc::PlateCurve curve = calc::CurveOf(calc::PlateLaw::Slc, in.CMin, in.CMax);
    const calc::AlignmentDesign design{{in.FreqMin, in.FreqMax}, 1000, plan.C2, in.C4, plan.L1, curve, plan};
    const calc::MeasuredTank built{plan.L1 * 1.03, 1000, plan.C2 + 6, in.C4 + 4, curve};

    Check();
    for (const double rotation : {0.0, 50.0, 100.0})
        AddPoint(QString::number(rotation), QString::number(calc::MeasuredFrequency(built, rotation / 100), 'g', 17));
    const auto points = part->Inputs();
    ASSERT_TRUE(points);
    const calc::Alignment alignment = calc::AlignTank(*points, design);
    part->Show(alignment);

    QStringList lines;
    for (const std::string &line : calc::AlignmentLines(alignment, ProgramDecimalSeparator()))
        lines << QString::fromStdString(line);
    EXPECT_EQ(result->text(), lines.join(QLatin1Char('\n')));
    EXPECT_TRUE(result->text().contains(QStringLiteral("Сердечником L1 (при 0 %): установите ")));
    EXPECT_EQ(result->textFormat(), Qt::PlainText);

    const QString failure = QStringLiteral("Точка 2: <i>частота</i> должна быть положительным числом");
    part->Show(failure);
    EXPECT_EQ(result->text(), failure);
}
