// The alignment part in the parts window, driven by keys and clicks: the points typed show the
// alignment the analysis makes of them, the copied report holds its section, and a bad point
// is refused in the part while the rest of the window stands.
#include "tests/parts/PartsFixture.h"

#include "app/Session.h"
#include "ui/parts/Parts.h"

#include "calc/align/MeasuredTank.h"
#include "calc/parts/PartsAnalysis.h"
#include "calc/report/AlignmentWording.h"
#include "calc/report/PartsReport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QTest>

#include <vector>

namespace {

class PartsAlignment : public PartsWindowTest {
protected:
    void SetUp() override
    {
        PartsWindowTest::SetUp();
        Calculate(TypicalInputs);
        ASSERT_NE(OpenPartsByKeys(), nullptr);
        design = calc::Design(InputsOf(TypicalInputs), calc::Series::E12, 10);
        const calc::PartsAnalysis plain = calc::AnalyseParts(design);
        ASSERT_TRUE(plain.trim);
        // Built with its coil 4 % up and strays across C2 and C4.
        const calc::MeasuredTank built{plain.trim->L1 * 1.04, plain.trim->C1, plain.trim->C2 + 6, plain.inputs.C4 + 3,
                                       plain.capacitor};
        for (const double rotation : {0.0, 40.0, 100.0})
            points.push_back({rotation, calc::MeasuredFrequency(built, rotation / 100)});
    }

    calc::PartsAnalysis Expected() const
    {
        calc::Design measured = design;
        measured.measured = points;
        return calc::AnalyseParts(measured);
    }

    static QString Result() { return qobject_cast<QLabel *>(Control("AlignmentLabelResult"))->text(); }

    calc::Design design;
    std::vector<calc::MeasuredPoint> points;
};

} // namespace

TEST_F(PartsAlignment, ShowsTheAlignmentAndCopiesItsSection)
{
    TypeMeasured(points);
    const calc::PartsAnalysis expected = Expected();
    ASSERT_TRUE(expected.alignment && expected.alignment->result);
    QStringList lines;
    for (const std::string &line : calc::AlignmentLines(*expected.alignment->result, ProgramDecimalSeparator()))
        lines << QString::fromStdString(line);
    EXPECT_EQ(Result(), lines.join(QLatin1Char('\n')));

    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    QTest::mouseClick(qobject_cast<QPushButton *>(Control("PartsButtonCopy")), Qt::LeftButton);
    const QString copied = clipboard->text();
    EXPECT_EQ(copied, QString::fromStdString(calc::PartsReportText(expected, ProgramDecimalSeparator())));
    EXPECT_TRUE(copied.contains(QStringLiteral("\nНастройка по измерениям\n")));

    // Unchecked, nothing is asked: the report is the plain one again, and the part keeps no
    // result of a design it no longer follows.
    auto *part = Control("PartsAlignment");
    part->setFocus();
    QTest::keyClick(part, Qt::Key_Space);
    QTest::mouseClick(qobject_cast<QPushButton *>(Control("PartsButtonCopy")), Qt::LeftButton);
    EXPECT_EQ(clipboard->text(),
              QString::fromStdString(calc::PartsReportText(calc::AnalyseParts(design), ProgramDecimalSeparator())));
    EXPECT_EQ(Result(), QString());
}

// Frequencies falling where they should rise: the part names the point, the rest is shown as usual.
TEST_F(PartsAlignment, ABadPointIsRefusedInThePart)
{
    const QString idealC1 = qobject_cast<QLabel *>(Control("PartsLabelIdealC1"))->text();
    std::swap(points[1].kHz, points[2].kHz);
    TypeMeasured(points);
    const calc::PartsAnalysis expected = Expected();
    ASSERT_TRUE(expected.alignment);
    ASSERT_FALSE(expected.alignment->result);
    EXPECT_EQ(Result(), QString::fromStdString(expected.alignment->refusal));
    EXPECT_TRUE(Result().startsWith(QStringLiteral("Точка 3: "))) << Result().toStdString();
    EXPECT_EQ(qobject_cast<QLabel *>(Control("PartsLabelIdealC1"))->text(), idealC1);
    EXPECT_TRUE(Control("PartsPageAnalysis")->isVisible());
    EXPECT_TRUE(Control("PartsButtonCopy")->isEnabled());
}
