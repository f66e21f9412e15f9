// The coil's part in the parts window, driven by keys and clicks: it follows every edit at once,
// shows the design the analysis made for the window's tank, keeps a refusal to itself, and the
// copied report carries the coil's section.
#include "tests/parts/PartsFixture.h"

#include "ui/parts/CoilPart.h"
#include "ui/parts/Parts.h"

#include "app/Session.h"
#include "calc/Failure.h"
#include "calc/coil/CoilMessages.h"
#include "calc/report/CoilWording.h"
#include "calc/report/PartsReport.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class CoilInParts : public PartsWindowTest {
protected:
    void SetUp() override
    {
        PartsWindowTest::SetUp();
        Calculate(TypicalInputs);
        parts = OpenPartsByKeys();
        ASSERT_NE(parts, nullptr);
        coil = qobject_cast<CoilPart *>(Control("PartsCoil"));
        ASSERT_NE(coil, nullptr);
    }

    void Type(const char *field, const QString &text)
    {
        auto *box = qobject_cast<QDoubleSpinBox *>(Control(field));
        ASSERT_NE(box, nullptr);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    }

    // The air coil on a 20 mm former, 0.8 mm wire at the pitch typed.
    void AirCoil(const QString &pitch)
    {
        coil->setFocus();
        QTest::keyClick(coil, Qt::Key_Space);
        ASSERT_TRUE(coil->isChecked());
        auto *closeWound = qobject_cast<QCheckBox *>(Control("CoilCheckCloseWound"));
        ASSERT_NE(closeWound, nullptr);
        if (closeWound->isChecked())
            QTest::mouseClick(closeWound, Qt::LeftButton, {}, closeWound->rect().center());
        Type("CoilFieldFormer", QStringLiteral("20"));
        Type("CoilFieldWire", QStringLiteral("0.8"));
        Type("CoilFieldInsulation", QStringLiteral("0.03"));
        Type("CoilFieldPitch", pitch);
    }

    // What the library makes of the window's design with this coil.
    calc::PartsAnalysis Expected() const
    {
        calc::Design design(InputsOf(TypicalInputs), calc::Series::E12);
        design.coil = calc::CoilAsked{coil->Inputs(), coil->FormerExpansionPpm()};
        return calc::AnalyseParts(design);
    }

    QString Results() { return qobject_cast<QLabel *>(Control("CoilLabelResults"))->text(); }

    QString Copied()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::mouseClick(qobject_cast<QPushButton *>(Control("PartsButtonCopy")), Qt::LeftButton);
        return QGuiApplication::clipboard()->text();
    }

    TFormParts *parts = nullptr;
    CoilPart *coil = nullptr;
};

TEST_F(CoilInParts, WoundForTheTrimPlanAndCopiedWithTheReport)
{
    EXPECT_EQ(Results(), QString()) << "unchecked, nothing designed";
    EXPECT_FALSE(Copied().contains(QString::fromUtf8(calc::CoilSectionTitle)));

    AirCoil(QStringLiteral("1"));
    const calc::PartsAnalysis expected = Expected();
    ASSERT_TRUE(expected.coil && expected.coil->design && expected.trim);
    const calc::CoilDesign &design = *expected.coil->design;
    EXPECT_EQ(design.target.source, calc::CoilTargetSource::Trim);
    EXPECT_EQ(design.target.L, expected.trim->L1);
    QStringList lines;
    for (const std::string &line : calc::CoilLines(coil->Inputs(), design, ProgramDecimalSeparator()))
        lines << QString::fromStdString(line);
    EXPECT_EQ(Results(), lines.join(QLatin1Char('\n')));
    EXPECT_TRUE(Results().contains(QStringLiteral("по плану подстройки")));

    // Checked, Tab goes from its box into its fields.
    coil->setFocus();
    Press(parts, Qt::Key_Tab);
    EXPECT_TRUE(coil->isAncestorOf(parts->focusWidget()));

    const QString copied = Copied();
    EXPECT_EQ(copied, QString::fromStdString(calc::PartsReportText(expected, ProgramDecimalSeparator())));
    EXPECT_TRUE(copied.contains(QStringLiteral("\n\n") + QString::fromUtf8(calc::CoilSectionTitle) + "\n"));
}

TEST_F(CoilInParts, ARefusalStaysInThePart)
{
    AirCoil(QStringLiteral("0.5")); // below the wire's 0.86 mm
    const QString refusal = QString::fromStdString(calc::WithFinalPeriod(calc::CoilPitchBelowWireMessage));
    EXPECT_EQ(Results(), refusal);
    EXPECT_FALSE(Text("PartsLabelStandardC1").isEmpty()) << "the rest of the window as usual";
    const QString copied = Copied();
    EXPECT_TRUE(copied.endsWith(QString::fromUtf8(calc::CoilSectionTitle) + "\n" + refusal + "\n"))
        << copied.toStdString();

    // Unchecked, the coil is asked no more.
    coil->setFocus();
    QTest::keyClick(coil, Qt::Key_Space);
    EXPECT_EQ(Results(), QString());
    EXPECT_FALSE(Copied().contains(QString::fromUtf8(calc::CoilSectionTitle)));
}

} // namespace
