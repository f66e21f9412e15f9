// The coil's part on its own, driven by keys and clicks: what it returns as the coil's
// inputs, that every edit is announced, and what it shows of a design or a refusal.
#include "ui/parts/CoilPart.h"

#include "app/Session.h"
#include "calc/Failure.h"
#include "calc/coil/CoilTempco.h"
#include "calc/report/CoilWording.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class CoilPartTest : public testing::Test {
protected:
    CoilPartTest() { part.show(); }

    template <class Widget>
    Widget *Child(const char *name)
    {
        Widget *child = part.findChild<Widget *>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // Replaces the field's text as a person does: all of it selected, then typed over.
    void Type(const char *field, const QString &text)
    {
        QDoubleSpinBox *box = Child<QDoubleSpinBox>(field);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    }

    void Down(const char *combo, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(Child<QComboBox>(combo), Qt::Key_Down);
    }

    void Click(const char *check)
    {
        QCheckBox *box = Child<QCheckBox>(check);
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    }

    QString Results() { return Child<QLabel>("CoilLabelResults")->text(); }

    static QString Lines(const calc::CoilInputs &inputs, const calc::CoilDesign &design)
    {
        QStringList lines;
        for (const std::string &line : calc::CoilLines(inputs, design, ProgramDecimalSeparator()))
            lines.append(QString::fromStdString(line));
        return lines.join(QLatin1Char('\n'));
    }

    CoilPart part;
    QSignalSpy changed{&part, &CoilPart::Changed};
};

TEST_F(CoilPartTest, AskedOnlyOnceChecked)
{
    EXPECT_EQ(part.title(), QString::fromUtf8(calc::CoilSectionTitle));
    EXPECT_TRUE(part.isCheckable());
    EXPECT_FALSE(part.isChecked());
    part.setFocus();
    QTest::keyClick(&part, Qt::Key_Space);
    EXPECT_TRUE(part.isChecked());
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(CoilPartTest, AirCoreInputsTypedWithEitherSeparator)
{
    part.setChecked(true);
    changed.clear();
    Type("CoilFieldFormer", QStringLiteral("12,5"));
    Type("CoilFieldWire", QStringLiteral("0.45"));
    Type("CoilFieldInsulation", QStringLiteral("0"));
    Type("CoilFieldPitch", QStringLiteral("1,2"));
    EXPECT_GE(changed.count(), 4);

    calc::CoilInputs inputs = part.Inputs();
    EXPECT_EQ(inputs.kind, calc::CoilKind::Air);
    EXPECT_DOUBLE_EQ(inputs.former, 12.5);
    ASSERT_TRUE(inputs.wire);
    EXPECT_DOUBLE_EQ(*inputs.wire, 0.45);
    EXPECT_DOUBLE_EQ(inputs.insulation, 0);
    ASSERT_TRUE(inputs.pitch);
    EXPECT_DOUBLE_EQ(*inputs.pitch, 1.2);

    changed.clear();
    Click("CoilCheckCloseWound");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(part.Inputs().pitch);
    EXPECT_FALSE(Child<QDoubleSpinBox>("CoilFieldPitch")->isEnabled());
}

TEST_F(CoilPartTest, FormerMaterialGivesItsExpansion)
{
    part.setChecked(true);
    const std::span<const calc::CoilFormer> formers = calc::CoilFormers();
    EXPECT_DOUBLE_EQ(part.FormerExpansionPpm(), formers[0].expansionPpm);
    for (std::size_t i = 1; i < formers.size(); ++i) {
        changed.clear();
        Down("CoilComboFormerMaterial");
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(Child<QComboBox>("CoilComboFormerMaterial")->currentText(), QString::fromUtf8(formers[i].name));
        EXPECT_DOUBLE_EQ(part.FormerExpansionPpm(), formers[i].expansionPpm);
    }
}

TEST_F(CoilPartTest, ToroidOffersOnlyTheMixesItsSizeIsMadeIn)
{
    part.setChecked(true);
    changed.clear();
    Down("CoilComboKind");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(part.Inputs().kind, calc::CoilKind::Toroid);

    const std::span<const calc::ToroidSize> sizes = calc::ToroidSizes();
    QComboBox *mixes = Child<QComboBox>("CoilComboMix");
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        SCOPED_TRACE(sizes[i].name);
        if (i > 0)
            Down("CoilComboCore");
        QStringList made;
        for (std::size_t m = 0; m < calc::ToroidMixes().size(); ++m)
            if (sizes[i].AL[m] > 0)
                made.append(QString::number(calc::ToroidMixes()[m]));
        QStringList offered;
        for (int m = 0; m < mixes->count(); ++m)
            offered.append(mixes->itemText(m));
        EXPECT_EQ(offered, made);
        for (int m = 0; m < mixes->count(); ++m) {
            QTest::keyClick(mixes, m == 0 ? Qt::Key_Home : Qt::Key_Down);
            const calc::CoilInputs inputs = part.Inputs();
            ASSERT_TRUE(inputs.core);
            EXPECT_EQ(inputs.core->size, &sizes[i]);
            EXPECT_EQ(QString::number(inputs.core->mix), made[m]);
        }
    }
}

TEST_F(CoilPartTest, ToroidWireOnlyWhenChecked)
{
    part.setChecked(true);
    Down("CoilComboKind");
    Type("CoilFieldWire", QStringLiteral("0,5"));
    ASSERT_TRUE(part.Inputs().wire);
    EXPECT_DOUBLE_EQ(*part.Inputs().wire, 0.5);

    changed.clear();
    Click("CoilCheckWire");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(part.Inputs().wire);
    EXPECT_FALSE(Child<QDoubleSpinBox>("CoilFieldWire")->isEnabled());
}

TEST_F(CoilPartTest, ShowsTheDesignsLines)
{
    part.setChecked(true);
    for (const bool toroid : {false, true}) {
        if (toroid)
            Down("CoilComboKind");
        const calc::CoilInputs inputs = part.Inputs();
        const calc::CoilDesign design = calc::DesignCoil(inputs, {5, calc::CoilTargetSource::Entered, std::nullopt});
        part.Show(design);
        EXPECT_EQ(Results(), Lines(inputs, design));
        EXPECT_TRUE(Results().contains(QStringLiteral("Число витков: ")));
    }
}

TEST_F(CoilPartTest, ShowsARefusalAsPlainText)
{
    part.setChecked(true);
    Type("CoilFieldPitch", QStringLiteral("0,5")); // below the 0.86 mm of the wire and its enamel
    QString refusal;
    try {
        calc::DesignCoil(part.Inputs(), {5, calc::CoilTargetSource::Entered, std::nullopt});
    } catch (const calc::Failure &failure) {
        refusal = QString::fromStdString(failure.Message());
    }
    ASSERT_FALSE(refusal.isEmpty());
    part.Show(refusal);
    EXPECT_EQ(Results(), refusal);

    const QString markup = QStringLiteral("<b>T-50-6</b>: ") + refusal;
    part.Show(markup);
    QLabel *label = Child<QLabel>("CoilLabelResults");
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), markup);
}

} // namespace
