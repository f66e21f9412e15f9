#include "ui/parts/CoilPart.h"

#include "app/Session.h"
#include "calc/coil/CoilTempco.h"
#include "calc/report/CoilWording.h"

#include "ui_CoilPart.h"

#include <QStringList>

namespace {

constexpr int AirPage = 0;

QString Joined(const std::vector<std::string> &lines)
{
    QStringList joined;
    for (const std::string &line : lines)
        joined.append(QString::fromStdString(line));
    return joined.join(QLatin1Char('\n'));
}

} // namespace

CoilPart::CoilPart(QWidget *parent) : QGroupBox(parent), ui(std::make_unique<Ui::CoilPart>())
{
    ui->setupUi(this);
    setTitle(QString::fromUtf8(calc::CoilSectionTitle));
    for (const calc::CoilFormer &former : calc::CoilFormers())
        ui->CoilComboFormerMaterial->addItem(QString::fromUtf8(former.name));
    for (const calc::ToroidSize &size : calc::ToroidSizes())
        ui->CoilComboCore->addItem(QString::fromUtf8(size.name));
    CoreChange();
    Enable();

    open = layout()->contentsMargins();
    Collapse(false);
    connect(this, &QGroupBox::toggled, this, &CoilPart::Collapse);
    connect(this, &QGroupBox::toggled, this, &CoilPart::Changed);
    connect(ui->CoilComboKind, &QComboBox::currentIndexChanged, this, &CoilPart::KindChange);
    connect(ui->CoilComboCore, &QComboBox::currentIndexChanged, this, &CoilPart::CoreChange);
    connect(ui->CoilComboCore, &QComboBox::currentIndexChanged, this, &CoilPart::Changed);
    connect(ui->CoilComboMix, &QComboBox::currentIndexChanged, this, &CoilPart::Changed);
    connect(ui->CoilComboFormerMaterial, &QComboBox::currentIndexChanged, this, &CoilPart::Changed);
    for (ToleranceField *field : {ui->CoilFieldFormer, ui->CoilFieldPitch, ui->CoilFieldWire, ui->CoilFieldInsulation})
        connect(field, &QDoubleSpinBox::valueChanged, this, &CoilPart::Changed);
    for (QCheckBox *check : {ui->CoilCheckCloseWound, ui->CoilCheckWire}) {
        connect(check, &QCheckBox::toggled, this, &CoilPart::Enable);
        connect(check, &QCheckBox::toggled, this, &CoilPart::Changed);
    }
}

CoilPart::~CoilPart() = default;

calc::CoilInputs CoilPart::Inputs() const
{
    calc::CoilInputs inputs;
    const bool air = ui->CoilComboKind->currentIndex() == AirPage;
    inputs.kind = air ? calc::CoilKind::Air : calc::CoilKind::Toroid;
    inputs.insulation = ui->CoilFieldInsulation->value();
    if (air || ui->CoilCheckWire->isChecked())
        inputs.wire = ui->CoilFieldWire->value();
    if (air) {
        inputs.former = ui->CoilFieldFormer->value();
        if (!ui->CoilCheckCloseWound->isChecked())
            inputs.pitch = ui->CoilFieldPitch->value();
    } else {
        inputs.core = calc::FindToroidCore(
            (ui->CoilComboCore->currentText() + QLatin1Char('-') + ui->CoilComboMix->currentText()).toStdString());
    }
    return inputs;
}

double CoilPart::FormerExpansionPpm() const
{
    return calc::CoilFormers()[static_cast<std::size_t>(ui->CoilComboFormerMaterial->currentIndex())].expansionPpm;
}

void CoilPart::Show(const calc::CoilDesign &design)
{
    ui->CoilLabelResults->setText(Joined(calc::CoilLines(Inputs(), design, ProgramDecimalSeparator())));
}

void CoilPart::Show(const QString &failure) { ui->CoilLabelResults->setText(failure); }

void CoilPart::KindChange(int index)
{
    ui->CoilPages->setCurrentIndex(index);
    Enable();
    emit Changed();
}

// Only the mixes the chosen size is made in; the chosen mix kept where the size has it.
void CoilPart::CoreChange()
{
    const calc::ToroidSize &size = calc::ToroidSizes()[static_cast<std::size_t>(ui->CoilComboCore->currentIndex())];
    const QString chosen = ui->CoilComboMix->currentText();
    const QSignalBlocker blocker(ui->CoilComboMix);
    ui->CoilComboMix->clear();
    const std::span<const int> mixes = calc::ToroidMixes();
    for (std::size_t i = 0; i < mixes.size(); ++i)
        if (size.AL[i] > 0)
            ui->CoilComboMix->addItem(QString::number(mixes[i]));
    const int kept = ui->CoilComboMix->findText(chosen);
    ui->CoilComboMix->setCurrentIndex(kept >= 0 ? kept : 0);
}

// Unchecked, the part is its title alone: the window it sits in keeps its designed size.
void CoilPart::Collapse(bool checked)
{
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        child->setVisible(checked);
    layout()->setContentsMargins(checked ? open : QMargins());
}

void CoilPart::Enable()
{
    const bool air = ui->CoilComboKind->currentIndex() == AirPage;
    ui->CoilFieldPitch->setEnabled(!ui->CoilCheckCloseWound->isChecked());
    const bool wire = air || ui->CoilCheckWire->isChecked();
    for (QWidget *widget :
         {static_cast<QWidget *>(ui->CoilLabelWire), static_cast<QWidget *>(ui->CoilFieldWire),
          static_cast<QWidget *>(ui->CoilLabelInsulation), static_cast<QWidget *>(ui->CoilFieldInsulation)})
        widget->setEnabled(wire);
}
