#include "ui/parts/Parts.h"

#include "app/Appearance.h"
#include "app/Guard.h"
#include "app/Reporting.h"
#include "calc/DialMarks.h"
#include "ui/parts/ShownNumber.h"

#include "calc/PartsReport.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QSignalBlocker>
#include <QStringList>

#include <cmath>

namespace {

constexpr Qt::WindowFlags TitleBarButtons = Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
constexpr int Digits = 5;         // of frequencies
constexpr const char *Absent = "—";
constexpr const char *BelowInterval = "ниже нижней границы";
constexpr const char *AboveInterval = "выше верхней границы";
constexpr const char *PlaceInInterval = "%1 % интервала от нижней границы";
constexpr const char *InUnboundedInterval = "в интервале";

// Value labels say what they show by their accessible name, and read their text as the description.
void Show(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setAccessibleDescription(text);
}

QString Kilohertz(double frequency) { return ShownDigits(frequency, Digits); }

QString RangeOf(const calc::Interval &interval)
{
    return ShownRange(ShownDigits(interval.Min, Digits), ShownDigits(interval.Max, Digits));
}

} // namespace

TFormParts::TFormParts(QWidget *parent) : QDialog(parent, TitleBarButtons)
{
    ui.setupUi(this);
    ApplyDesign(this);
    setFixedSize(size());
    // Closing the main window ends the program, this one open or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    for (const calc::Series series : calc::AllSeries())
        ui.PartsComboSeries->addItem(QString::fromUtf8(calc::SeriesName(series)));
    ui.PartsComboSeries->setCurrentIndex(static_cast<int>(calc::DefaultSeries));
    ui.PartsSpinTolerance->setValue(calc::CustomaryTolerance(ChosenSeries()));

    // Ctrl+C copies the report wherever the focus is, except in the tolerance field, which
    // keeps the key for its own text.
    auto *copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    addAction(copy);

    connect(ui.PartsComboSeries, &QComboBox::currentIndexChanged, this,
            Guarded(this, &TFormParts::PartsComboSeriesChange));
    connect(ui.PartsSpinTolerance, &QDoubleSpinBox::valueChanged, this,
            Guarded(this, &TFormParts::PartsSpinToleranceChange));
    connect(ui.PartsButtonCopy, &QPushButton::clicked, this, Guarded(this, &TFormParts::PartsButtonCopyClick));
    connect(copy, &QAction::triggered, this, Guarded(this, &TFormParts::PartsButtonCopyClick));
    connect(ui.PartsButtonClose, &QPushButton::clicked, this, Guarded(this, &TFormParts::PartsButtonCloseClick));
}

void TFormParts::ShowAnalysis(const calc::TuningInputs &inputs)
{
    Analyse(inputs);
    show();
    raise();
    activateWindow();
}

void TFormParts::Follow(const calc::TuningInputs &inputs) { Analyse(inputs); }

// A series comes in its customary tolerance; the field can change it afterwards.
void TFormParts::PartsComboSeriesChange(int)
{
    const QSignalBlocker once(ui.PartsSpinTolerance);
    ui.PartsSpinTolerance->setValue(calc::CustomaryTolerance(ChosenSeries()));
    Analyse(analysis.inputs);
}

void TFormParts::PartsSpinToleranceChange(double) { Analyse(analysis.inputs); }

void TFormParts::PartsButtonCopyClick()
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(calc::PartsReportText(analysis)));
}

void TFormParts::PartsButtonCloseClick() { close(); }

calc::Series TFormParts::ChosenSeries() const { return calc::AllSeries()[ui.PartsComboSeries->currentIndex()]; }

// The whole analysis first, then the labels: a failure leaves the window as it was.
void TFormParts::Analyse(const calc::TuningInputs &inputs)
{
    analysis = calc::AnalyseParts(inputs, {ChosenSeries(), ui.PartsSpinTolerance->value()}, ShowMathError);
    ShowInputs();
    ShowIdeal();
    ShowStandard();
    ShowAllowedL1();
    ShowDial();
}

void TFormParts::ShowInputs()
{
    const calc::TuningInputs &inputs = analysis.inputs;
    Show(ui.PartsLabelBand, ShownRange(ShownNumber(inputs.FreqMin), ShownNumber(inputs.FreqMax)));
    Show(ui.PartsLabelCVar, ShownRange(ShownNumber(inputs.CMin), ShownNumber(inputs.CMax)));
    Show(ui.PartsLabelL1, ShownNumber(inputs.L1));
    Show(ui.PartsLabelC4, ShownNumber(inputs.C4));
}

// Whole picofarads, as the main window shows them.
void TFormParts::ShowIdeal()
{
    Show(ui.PartsLabelIdealC1, QString::number(analysis.ideal.C1Shown));
    Show(ui.PartsLabelIdealC2, QString::number(analysis.ideal.C2Shown));
    ui.PartsLabelAlarm->setVisible(analysis.ideal.C4TooLarge);
}

void TFormParts::ShowStandard()
{
    const QString absent = QString::fromUtf8(Absent);
    if (!analysis.standard || !analysis.spread) {
        for (QLabel *label : {ui.PartsLabelStandardC1, ui.PartsLabelStandardC2, ui.PartsLabelStandardBand,
                              ui.PartsLabelSpreadMin, ui.PartsLabelSpreadMax})
            Show(label, absent);
        return;
    }
    const calc::StandardPair &pair = *analysis.standard;
    Show(ui.PartsLabelStandardC1, ShownNumber(pair.C1));
    Show(ui.PartsLabelStandardC2, ShownNumber(pair.C2));
    Show(ui.PartsLabelStandardBand, ShownRange(Kilohertz(pair.band.FreqMin), Kilohertz(pair.band.FreqMax)));
    Show(ui.PartsLabelSpreadMin, RangeOf(analysis.spread->FreqMin));
    Show(ui.PartsLabelSpreadMax, RangeOf(analysis.spread->FreqMax));
}

// Where the entered coil sits, as a share of the interval from its lower end.
void TFormParts::ShowAllowedL1()
{
    if (!analysis.allowedL1) {
        Show(ui.PartsLabelAllowedL1, QString::fromUtf8(Absent));
        Show(ui.PartsLabelL1Place, QString::fromUtf8(Absent));
        return;
    }
    const calc::Interval &allowed = *analysis.allowedL1;
    Show(ui.PartsLabelAllowedL1, ShownRange(ShownInductance(allowed.Min), ShownInductance(allowed.Max)));
    const double L1 = analysis.inputs.L1;
    if (L1 < allowed.Min)
        Show(ui.PartsLabelL1Place, QString::fromUtf8(BelowInterval));
    else if (L1 > allowed.Max)
        Show(ui.PartsLabelL1Place, QString::fromUtf8(AboveInterval));
    else if (std::isinf(allowed.Max))
        Show(ui.PartsLabelL1Place, QString::fromUtf8(InUnboundedInterval));
    else {
        const double width = allowed.Max - allowed.Min;
        const double share = width > 0 ? (L1 - allowed.Min) / width : 0;
        Show(ui.PartsLabelL1Place, QString::fromUtf8(PlaceInInterval).arg(ShownNumber(100 * share, 0)));
    }
}

// A screen reader learns the span of each scale drawn.
void TFormParts::ShowDial()
{
    const calc::DialFace face = calc::DialFaceOf(analysis);
    QStringList scales;
    if (face.ideal)
        scales << ui.PartsLabelIdealScale->text() + QStringLiteral(": ")
                      + ShownRange(ShownNumber(analysis.inputs.FreqMin), ShownNumber(analysis.inputs.FreqMax))
                      + QStringLiteral(" кГц");
    if (face.standard)
        scales << ui.PartsLabelStandardScale->text() + QStringLiteral(": ")
                      + ShownRange(Kilohertz(analysis.standard->band.FreqMin), Kilohertz(analysis.standard->band.FreqMax))
                      + QStringLiteral(" кГц");
    ui.PartsDial->setAccessibleDescription(scales.isEmpty() ? QString::fromUtf8(Absent) : scales.join(QStringLiteral("; ")));
    ui.PartsDial->ShowFace(face);
}
