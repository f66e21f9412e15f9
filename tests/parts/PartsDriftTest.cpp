// The drift's part in the parts window, used by keys: what it shows and what Копировать copies.
#include "tests/parts/PartsFixture.h"

#include "ui/parts/Parts.h"

#include "app/Session.h"
#include "calc/drift/DriftMessages.h"
#include "calc/report/DriftWording.h"
#include "calc/report/PartsReport.h"

#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QStringList Example{"500", "600", "10", "365", "200", "100"};

class PartsDrift : public PartsWindowTest {
protected:
    static QString Copied()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::mouseClick(qobject_cast<QPushButton *>(Control("PartsButtonCopy")), Qt::LeftButton);
        return QGuiApplication::clipboard()->text();
    }
    static QString Shown() { return Text("DriftLabelResult"); }
    static QString Report(const calc::PartsAnalysis &analysis)
    {
        return QString::fromStdString(calc::PartsReportText(analysis, ProgramDecimalSeparator()));
    }
    // The analysis the window must show for the example with this drift asked.
    static calc::PartsAnalysis Expected(const std::optional<calc::DriftDesign> &drift)
    {
        calc::Design design(InputsOf(Example), calc::Series::E12);
        design.drift = drift;
        return calc::AnalyseParts(design);
    }
    static void Type(const char *name, const QString &text)
    {
        auto *field = qobject_cast<QLineEdit *>(Control(name));
        ASSERT_NE(field, nullptr);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }
};

} // namespace

TEST_F(PartsDrift, ThePartShowsTheDriftAndTheCopyCarriesIt)
{
    Calculate(Example);
    TFormParts *parts = OpenPartsByKeys();
    ASSERT_NE(parts, nullptr);
    const int leastWidth = parts->minimumWidth();
    EXPECT_EQ(Copied(), Report(Expected(std::nullopt))) << "not asked while unchecked";

    auto *group = qobject_cast<QGroupBox *>(Control("DriftGroup"));
    ASSERT_NE(group, nullptr);
    QTest::keyClick(group, Qt::Key_Space);
    ASSERT_TRUE(group->isChecked());
    calc::PartsAnalysis expected = Expected(calc::DriftDesign{});
    ASSERT_TRUE(expected.drift && expected.drift->analysis);
    QStringList lines;
    for (const std::string &line : calc::DriftSectionLines(*expected.drift->analysis, ProgramDecimalSeparator()))
        lines << QString::fromStdString(line);
    EXPECT_EQ(Shown(), lines.join(u'\n'));
    EXPECT_EQ(Copied(), Report(expected));
    EXPECT_TRUE(Copied().contains(QStringLiteral("\nТемпературный уход\n")));

    // The compensating class chosen by keys: N1500 follows N750.
    auto *compensating = qobject_cast<QComboBox *>(Control("DriftComboCompensating"));
    ASSERT_NE(compensating, nullptr);
    compensating->setFocus();
    QTest::keyClick(compensating, Qt::Key_Down);
    calc::DriftDesign N1500;
    N1500.compensating = calc::TempClass::N1500;
    expected = Expected(N1500);
    EXPECT_TRUE(Shown().contains(QStringLiteral("Компенсация классом N1500:"))) << Shown().toStdString();
    EXPECT_EQ(Copied(), Report(expected));

    // A measurement the tank cannot have made: refused in the part, the rest as before.
    Type("DriftFieldMeasuredHz", QStringLiteral("-40"));
    Type("DriftFieldMeasuredKHz", QStringLiteral("3650"));
    N1500.measured = calc::DriftMeasurement{-40, 3650};
    expected = Expected(N1500);
    ASSERT_TRUE(expected.drift && !expected.drift->analysis);
    const QString refusal = QString::fromStdString(calc::DriftRefusalText(*expected.drift, ProgramDecimalSeparator()));
    EXPECT_TRUE(refusal.startsWith(QStringLiteral("Уход измерен на частоте 3650 кГц"))) << refusal.toStdString();
    EXPECT_EQ(Shown(), refusal);
    EXPECT_EQ(Copied(), Report(expected));
    EXPECT_EQ(Text("PartsLabelIdealC1"), QString::number(expected.ideal.C1Shown));

    // A coefficient that does not read: said in the part, no drift in the copy.
    Type("DriftFieldC1", QStringLiteral("abc"));
    EXPECT_TRUE(Shown().startsWith(QStringLiteral("Коэффициент C1 не прочитан"))) << Shown().toStdString();
    EXPECT_EQ(Copied(), Report(Expected(std::nullopt)));

    EXPECT_EQ(parts->minimumWidth(), leastWidth) << "the part's lines wrap within the window";

    // Unchecked, the part keeps no result of a design it no longer follows.
    Type("DriftFieldC1", QStringLiteral("0"));
    ASSERT_FALSE(Shown().isEmpty());
    group->setFocus();
    QTest::keyClick(group, Qt::Key_Space);
    ASSERT_FALSE(group->isChecked());
    EXPECT_EQ(Shown(), QString());
}
