// The drift part on its own, used as a person uses it: keys into its fields and choosers.
#include "ui/parts/DriftPart.h"

#include "app/Session.h"
#include "calc/parts/PartsAnalysis.h"
#include "calc/report/DriftWording.h"

#include "tests/calc/TrimmedExample.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using calc::TankPart;

// The program's decimal separator for one test, as under regional settings that use it.
class Separator {
public:
    explicit Separator(char separator)
    {
        TakeDecimalSeparatorFrom(separator == ',' ? QLocale(QLocale::Russian, QLocale::Russia) : QLocale::c());
    }
    ~Separator() { TakeDecimalSeparatorFrom(QLocale::system()); }
    Separator(const Separator &) = delete;
    Separator &operator=(const Separator &) = delete;
};

class DriftPartTest : public testing::Test {
protected:
    DriftPartTest() : changed(&part, &DriftPart::Changed) { part.show(); }

    template <class Widget>
    Widget *Control(const char *name)
    {
        Widget *widget = part.findChild<Widget *>(QString::fromUtf8(name));
        EXPECT_TRUE(widget) << name;
        return widget;
    }
    QLineEdit *Field(const char *name) { return Control<QLineEdit>(name); }
    QComboBox *Chooser(const char *name) { return Control<QComboBox>(name); }
    QLabel *Result() { return Control<QLabel>("DriftLabelResult"); }

    void Check()
    {
        QTest::keyClick(Control<QGroupBox>("DriftGroup"), Qt::Key_Space);
        ASSERT_TRUE(Control<QGroupBox>("DriftGroup")->isChecked());
    }
    // Replaces the field's text as typed; a character beyond ASCII ("−") as a keyboard layout gives it.
    void Type(const char *name, const QString &text)
    {
        QLineEdit *field = Field(name);
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        for (const QChar character : text)
            if (character.unicode() < 0x80)
                QTest::keyClick(field, character.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
    DriftInputs Asked()
    {
        const std::optional<DriftInputs> inputs = part.Inputs();
        EXPECT_TRUE(inputs);
        return inputs.value_or(DriftInputs{});
    }

    DriftPart part;
    QSignalSpy changed;
};

TEST_F(DriftPartTest, UncheckedAsksNothingCheckedAsksTheDefaults)
{
    EXPECT_FALSE(part.Inputs());
    QTest::keyClicks(Field("DriftFieldC1"), QStringLiteral("100"));
    EXPECT_FALSE(part.Inputs()) << "the fields take no keys while the part is not asked";
    EXPECT_EQ(changed.count(), 0);

    Check();
    EXPECT_EQ(changed.count(), 1);
    const DriftInputs inputs = Asked();
    const calc::Tempcos defaults = calc::DefaultTempcos();
    for (const TankPart part : calc::AllTankParts()) {
        EXPECT_EQ(inputs.tempcos[part].ppm, defaults[part].ppm) << calc::TankPartName(part);
        EXPECT_EQ(inputs.tempcos[part].tempClass, defaults[part].tempClass) << calc::TankPartName(part);
        EXPECT_EQ(inputs.tempcos[part].origin, calc::TempcoOrigin::Assumed) << calc::TankPartName(part);
    }
    EXPECT_EQ(inputs.compensating, calc::TempClass::N750);
    EXPECT_FALSE(inputs.measured);
    EXPECT_TRUE(inputs.unread.isEmpty());
    EXPECT_EQ(Chooser("DriftComboC1")->currentText(), "NP0");
    EXPECT_EQ(Chooser("DriftComboCompensating")->currentText(), "N750");
}

TEST_F(DriftPartTest, CoefficientsTypedOrChosen)
{
    Check();
    const struct {
        const char *field;
        const char *typed;
        TankPart part;
        double ppm;
    } typed[] = {
        {"DriftFieldC1", "-33,5", TankPart::C1, -33.5},
        {"DriftFieldC2", "12.25", TankPart::C2, 12.25},
        {"DriftFieldC3", "−150", TankPart::C3, -150},
    };
    for (const auto &c : typed) {
        const int before = changed.count();
        Type(c.field, QString::fromUtf8(c.typed));
        EXPECT_GT(changed.count(), before) << c.field;
        const calc::Tempco tempco = Asked().tempcos[c.part];
        EXPECT_EQ(tempco.ppm, c.ppm) << c.typed;
        EXPECT_FALSE(tempco.tempClass) << c.typed;
        EXPECT_EQ(tempco.origin, calc::TempcoOrigin::Given) << c.typed;
    }
    EXPECT_EQ(Chooser("DriftComboC1")->currentText(), "число");

    // The class below NP0 in the chooser is P100; its coefficient shows in the field.
    QComboBox *C4 = Chooser("DriftComboC4");
    C4->setFocus();
    const int before = changed.count();
    QTest::keyClick(C4, Qt::Key_Down);
    EXPECT_EQ(changed.count(), before + 1);
    const calc::Tempco tempco = Asked().tempcos[TankPart::C4];
    EXPECT_EQ(tempco.tempClass, calc::TempClass::P100);
    EXPECT_EQ(tempco.ppm, 100);
    EXPECT_EQ(tempco.origin, calc::TempcoOrigin::Given);
    EXPECT_EQ(Field("DriftFieldC4")->text(), "100");
    EXPECT_EQ(Asked().tempcos[TankPart::L1].origin, calc::TempcoOrigin::Assumed) << "untouched, still assumed";

    QComboBox *compensating = Chooser("DriftComboCompensating");
    compensating->setFocus();
    QTest::keyClick(compensating, Qt::Key_Down);
    EXPECT_EQ(Asked().compensating, calc::TempClass::N1500);
}

TEST_F(DriftPartTest, FieldsThatDoNotReadAreSaid)
{
    Check();
    Type("DriftFieldL1", QStringLiteral("abc"));
    EXPECT_TRUE(Asked().unread.contains(QStringLiteral("L1"))) << Asked().unread.toStdString();
    Type("DriftFieldL1", QStringLiteral("9000"));
    EXPECT_FALSE(Asked().unread.isEmpty()) << "beyond any coefficient";
    Type("DriftFieldL1", QStringLiteral("45"));
    EXPECT_TRUE(Asked().unread.isEmpty());

    Type("DriftFieldMeasuredHz", QStringLiteral("-40,5"));
    EXPECT_FALSE(Asked().unread.isEmpty()) << "a drift without its frequency";
    const int before = changed.count();
    Type("DriftFieldMeasuredKHz", QStringLiteral("550.25"));
    EXPECT_GT(changed.count(), before);
    const DriftInputs inputs = Asked();
    EXPECT_TRUE(inputs.unread.isEmpty());
    ASSERT_TRUE(inputs.measured);
    EXPECT_EQ(inputs.measured->HzPerK, -40.5);
    EXPECT_EQ(inputs.measured->kHz, 550.25);

    Type("DriftFieldMeasuredKHz", QStringLiteral("0"));
    EXPECT_FALSE(Asked().unread.isEmpty()) << "no frequency of 0 kHz";
    Type("DriftFieldMeasuredKHz", QString());
    Type("DriftFieldMeasuredHz", QString());
    EXPECT_TRUE(Asked().unread.isEmpty());
    EXPECT_FALSE(Asked().measured) << "both empty: no measurement";
}

TEST_F(DriftPartTest, CoilCoefficientIsTheAssumedOneUntilTyped)
{
    const Separator comma(',');
    Check();
    part.SetCoilTempco(6.5);
    EXPECT_EQ(Asked().tempcos[TankPart::L1].ppm, 6.5);
    EXPECT_EQ(Asked().tempcos[TankPart::L1].origin, calc::TempcoOrigin::Assumed);
    EXPECT_EQ(Field("DriftFieldL1")->text(), "6,50");
    part.SetCoilTempco(std::nullopt);
    EXPECT_EQ(Asked().tempcos[TankPart::L1].ppm, calc::NoCoilTempco);

    Type("DriftFieldL1", QStringLiteral("72,5"));
    part.SetCoilTempco(95);
    EXPECT_EQ(Asked().tempcos[TankPart::L1].ppm, 72.5) << "the typed coefficient stays";
    EXPECT_EQ(Field("DriftFieldL1")->text(), "72,5");
}

TEST_F(DriftPartTest, ShowsTheWordingOrTheFailureAsPlainText)
{
    const std::optional<calc::DriftAnalysis> analysis = calc::AnalyseDrift(TrimmedExample());
    ASSERT_TRUE(analysis);

    for (const char separator : {',', '.'}) {
        const Separator program(separator);
        part.Show(*analysis);
        const QStringList shown = Result()->text().split(QChar(u'\n'));
        const std::vector<std::string> lines = calc::DriftSectionLines(*analysis, separator);
        ASSERT_EQ(static_cast<std::size_t>(shown.size()), lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(shown[static_cast<qsizetype>(i)].toStdString(), lines[i]);
    }
    EXPECT_EQ(Result()->textFormat(), Qt::PlainText);

    const QString failure = QStringLiteral("<b>Уход измерен</b> на частоте 480 кГц");
    part.Show(failure);
    EXPECT_EQ(Result()->text(), failure);
    EXPECT_EQ(Result()->textFormat(), Qt::PlainText);
}

} // namespace
