#include "ui/parts/DriftPart.h"

#include "app/Session.h"
#include "calc/TypedNumber.h"
#include "calc/drift/TempcoText.h"
#include "calc/report/DriftWording.h"
#include "calc/report/PartsReport.h"

#include "ui_DriftPart.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

constexpr int NumberEntry = -1; // the chooser's entry for a coefficient typed as a number
constexpr const char *NumberEntryName = "число";
constexpr const char *TempcoUnread = "Коэффициент %1 не прочитан: нужен класс или число ppm/K от −5000 до 5000";
constexpr const char *MeasuredUnread =
    "Измеренный уход не прочитан: нужны уход в Гц/K и частота в кГц, больше нуля, или оба поля пустыми";

QString Text(const char *utf8) { return QString::fromUtf8(utf8); }

void FillClasses(QComboBox &chooser)
{
    for (const calc::TempClass tempClass : calc::AllTempClasses())
        chooser.addItem(Text(calc::TempClassName(tempClass)), static_cast<int>(tempClass));
}

// A number typed with "." or "," before the fraction, "−" as "-"; none for anything else.
std::optional<double> NumberOf(const QLineEdit &field)
{
    return calc::TypedNumber(field.text().trimmed().toStdString());
}

} // namespace

std::optional<calc::DriftDesign> AskedDrift(const DriftInputs &inputs)
{
    if (!inputs.unread.isEmpty())
        return std::nullopt;
    return calc::DriftDesign{inputs.tempcos, inputs.compensating, inputs.measured};
}

DriftPart::DriftPart(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::DriftPart>())
{
    ui->setupUi(this);
    parts = {PartControls{ui->DriftComboL1, ui->DriftFieldL1}, PartControls{ui->DriftComboC1, ui->DriftFieldC1},
             PartControls{ui->DriftComboC2, ui->DriftFieldC2}, PartControls{ui->DriftComboC3, ui->DriftFieldC3},
             PartControls{ui->DriftComboC4, ui->DriftFieldC4}};
    for (const calc::TankPart part : calc::AllTankParts()) {
        PartControls &controls = parts[static_cast<std::size_t>(part)];
        FillClasses(*controls.chooser);
        controls.chooser->addItem(Text(NumberEntryName), NumberEntry);
        ShowDefault(part);
        connect(controls.chooser, &QComboBox::activated, this, [this, part] { Chosen(part); });
        connect(controls.field, &QLineEdit::textEdited, this, [this, part] { Typed(part); });
    }
    FillClasses(*ui->DriftComboCompensating);
    ui->DriftComboCompensating->setCurrentIndex(
        ui->DriftComboCompensating->findData(static_cast<int>(calc::DefaultCompensatingClass)));

    connect(ui->DriftGroup, &QGroupBox::toggled, this, &DriftPart::Changed);
    connect(ui->DriftComboCompensating, &QComboBox::activated, this, &DriftPart::Changed);
    connect(ui->DriftFieldMeasuredHz, &QLineEdit::textEdited, this, &DriftPart::Changed);
    connect(ui->DriftFieldMeasuredKHz, &QLineEdit::textEdited, this, &DriftPart::Changed);
}

DriftPart::~DriftPart() = default;

std::optional<DriftInputs> DriftPart::Inputs() const
{
    if (!ui->DriftGroup->isChecked())
        return std::nullopt;
    DriftInputs inputs;
    for (const calc::TankPart part : calc::AllTankParts()) {
        const std::optional<calc::Tempco> tempco = Read(part);
        if (tempco)
            inputs.tempcos[part] = *tempco;
        else if (inputs.unread.isEmpty())
            inputs.unread = Text(TempcoUnread).arg(Text(calc::TankPartName(part)));
    }
    inputs.compensating = static_cast<calc::TempClass>(ui->DriftComboCompensating->currentData().toInt());
    const auto measured = ReadMeasured();
    if (measured)
        inputs.measured = *measured;
    else if (inputs.unread.isEmpty())
        inputs.unread = Text(MeasuredUnread);
    return inputs;
}

void DriftPart::SetCoilTempco(std::optional<double> ppm)
{
    coilPpm = ppm.value_or(calc::NoCoilTempco);
    if (!parts[static_cast<std::size_t>(calc::TankPart::L1)].edited)
        ShowDefault(calc::TankPart::L1);
}

void DriftPart::Show(const calc::DriftAnalysis &analysis)
{
    QStringList lines;
    for (const std::string &line : calc::DriftSectionLines(analysis, ProgramDecimalSeparator()))
        lines << QString::fromStdString(line);
    ui->DriftLabelResult->setText(lines.join(QChar(u'\n')));
}

void DriftPart::Show(const QString &failure) { ui->DriftLabelResult->setText(failure); }

void DriftPart::Show(const calc::DriftOutcome &outcome)
{
    if (outcome.analysis)
        Show(*outcome.analysis);
    else
        Show(QString::fromStdString(calc::DriftRefusalText(outcome, ProgramDecimalSeparator())));
}

void DriftPart::ShowDefault(calc::TankPart part)
{
    const PartControls &controls = parts[static_cast<std::size_t>(part)];
    const calc::Tempco tempco = calc::DefaultTempcos(coilPpm)[part];
    const int entry = tempco.tempClass ? static_cast<int>(*tempco.tempClass) : NumberEntry;
    controls.chooser->setCurrentIndex(controls.chooser->findData(entry));
    const calc::Quantity quantity = tempco.tempClass ? calc::Quantity::Entered : calc::Quantity::Factor;
    controls.field->setText(QString::fromStdString(calc::NumberText(tempco.ppm, quantity, ProgramDecimalSeparator())));
}

void DriftPart::Chosen(calc::TankPart part)
{
    PartControls &controls = parts[static_cast<std::size_t>(part)];
    controls.edited = true;
    const int entry = controls.chooser->currentData().toInt();
    if (entry != NumberEntry) {
        const double ppm = calc::TempClassPpm(static_cast<calc::TempClass>(entry));
        controls.field->setText(
            QString::fromStdString(calc::NumberText(ppm, calc::Quantity::Entered, ProgramDecimalSeparator())));
    }
    emit Changed();
}

void DriftPart::Typed(calc::TankPart part)
{
    PartControls &controls = parts[static_cast<std::size_t>(part)];
    controls.edited = true;
    controls.chooser->setCurrentIndex(controls.chooser->findData(NumberEntry));
    emit Changed();
}

std::optional<calc::Tempco> DriftPart::Read(calc::TankPart part) const
{
    const PartControls &controls = parts[static_cast<std::size_t>(part)];
    if (!controls.edited)
        return calc::DefaultTempcos(coilPpm)[part];
    const int entry = controls.chooser->currentData().toInt();
    if (entry != NumberEntry)
        return calc::TempcoOf(static_cast<calc::TempClass>(entry));
    return calc::TempcoFromText(controls.field->text().trimmed().toStdString());
}

std::optional<std::optional<calc::DriftMeasurement>> DriftPart::ReadMeasured() const
{
    const QLineEdit &hz = *ui->DriftFieldMeasuredHz, &kHz = *ui->DriftFieldMeasuredKHz;
    if (hz.text().trimmed().isEmpty() && kHz.text().trimmed().isEmpty())
        return std::optional<calc::DriftMeasurement>();
    const std::optional<double> HzPerK = NumberOf(hz), frequency = NumberOf(kHz);
    if (!HzPerK || !frequency || !(*frequency > 0))
        return std::nullopt;
    return std::optional<calc::DriftMeasurement>(calc::DriftMeasurement{*HzPerK, *frequency});
}
