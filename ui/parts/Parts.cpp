#include "ui/parts/Parts.h"

#include "ui_Parts.h"

#include "app/Appearance.h"
#include "app/Guard.h"
#include "calc/DialMarks.h"
#include "ui/parts/DialScale.h"
#include "ui/parts/ShownNumber.h"

#include "calc/PartsReport.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>
#include <QSignalBlocker>
#include <QStringList>

#include <cmath>

namespace {

constexpr calc::Series AllSeries[] = {calc::Series::E6, calc::Series::E12, calc::Series::E24};
constexpr int DefaultSeries = 1; // E12
constexpr const char *Absent = "—";
constexpr const char *OutsideInterval = "L1 вне допустимого интервала";
// In two lines here, in one in the report.
constexpr const char *L1Room = "L1 можно уменьшить в %1 раза\nили увеличить в %2 раза";
constexpr const char *L1RoomUnbounded = "L1 можно уменьшить в %1 раза\nили увеличить сколько угодно";
constexpr const char *Unreached = "%1 %2 кГц не достигается: %3";
constexpr const char *LowerEdge = "нижний край";
constexpr const char *UpperEdge = "верхний край";
constexpr const char *ScaleBegins = "шкала начинается с %1 кГц";
constexpr const char *ScaleEnds = "шкала кончается на %1 кГц";
constexpr const char *IdealScale = "Шкала с расчетными C1 и C2";
constexpr const char *StandardScale = "Шкала со стандартными C1 и C2";

QString Text(const char *text) { return QString::fromUtf8(text); }

// Value labels say what they show by their accessible name, and read their text as the description.
void Show(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setAccessibleDescription(text);
}

QString Kilohertz(const calc::Interval &interval)
{
    return ShownRange(ShownFrequency(interval.Min), ShownFrequency(interval.Max));
}

// A scale's ends and the entered edges it never reaches, each said in a line.
DialScaleEnds EndsOf(const DialScaleMarks &scale, const calc::Band &ends, const calc::TuningInputs &inputs,
                     QStringList &beyond)
{
    DialScaleEnds shown{ends.FreqMin, ends.FreqMax};
    const auto edge = [&](const std::optional<double> &rotation, double kHz, const char *name) {
        if (rotation)
            return;
        const bool below = kHz < ends.FreqMin;
        if (!below && kHz <= ends.FreqMax)
            return;
        (below ? shown.lowBeyond : shown.highBeyond) = true;
        beyond << Text(Unreached).arg(Text(name), ShownEntered(kHz),
                                      below ? Text(ScaleBegins).arg(ShownFrequency(ends.FreqMin))
                                            : Text(ScaleEnds).arg(ShownFrequency(ends.FreqMax)));
    };
    edge(scale.lowerEdge, inputs.FreqMin, LowerEdge);
    edge(scale.upperEdge, inputs.FreqMax, UpperEdge);
    return shown;
}

} // namespace

TFormParts::TFormParts(QWidget *parent) : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::TFormParts>())
{
    ui->setupUi(this);
    ApplyDesign(this);
    // Closing the main window ends the program, this one open or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    for (const calc::Series series : AllSeries)
        ui->PartsComboSeries->addItem(QString::fromUtf8(calc::SeriesName(series)));
    ui->PartsComboSeries->setCurrentIndex(DefaultSeries);
    ui->PartsSpinTolerance->setValue(calc::CustomaryTolerance(ChosenSeries()));

    // Ctrl+C copies the report wherever the focus is, except in the tolerance field, which
    // keeps the key for its own text.
    copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    addAction(copy);

    connect(ui->PartsComboSeries, &QComboBox::currentIndexChanged, this,
            Guarded(this, &TFormParts::PartsComboSeriesChange));
    connect(ui->PartsSpinTolerance, &QDoubleSpinBox::valueChanged, this,
            Guarded(this, &TFormParts::PartsSpinToleranceChange));
    connect(ui->PartsComboPlates, &QComboBox::currentIndexChanged, this,
            Guarded(this, &TFormParts::PartsComboPlatesChange));
    connect(ui->PartsButtonCopy, &QPushButton::clicked, this, Guarded(this, &TFormParts::PartsButtonCopyClick));
    connect(copy, &QAction::triggered, this, Guarded(this, &TFormParts::PartsButtonCopyClick));
    connect(ui->PartsButtonClose, &QPushButton::clicked, this, Guarded(this, &TFormParts::PartsButtonCloseClick));
    ShowNoCalculation();
}

TFormParts::~TFormParts() = default;

void TFormParts::ShowAnalysis(const calc::TuningInputs &inputs)
{
    Analyse(inputs);
    FitScreen();
    show();
    raise();
    activateWindow();
}

void TFormParts::Follow(const calc::TuningInputs &inputs) { Analyse(inputs); }

void TFormParts::ShowNoCalculation()
{
    analysis.reset();
    ui->PartsPages->setCurrentWidget(ui->PartsPageEmpty);
    ui->PartsButtonCopy->setEnabled(false);
    copy->setEnabled(false);
}

// A window, not a dialog: Escape would otherwise reach nobody.
void TFormParts::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

void TFormParts::showEvent(QShowEvent *event)
{
    FitScreen();
    QWidget::showEvent(event);
}

// All of the window at its least where the screen has room for it; on a smaller screen the
// window is no larger than the screen, its buttons below the part that scrolls. The first
// showing gives the dial its preferred room.
void TFormParts::FitScreen()
{
    ui->PartsPageAnalysis->layout()->activate();
    ui->PartsPageEmpty->layout()->activate();
    const QSize buttons = ui->PartsButtons->sizeHint();
    const auto whole = [&](QSize content) {
        return QSize(std::max(content.width(), buttons.width()), content.height() + buttons.height());
    };
    QSize least = whole(ui->PartsPages->minimumSizeHint());
    QSize preferred = whole(ui->PartsPages->sizeHint()).expandedTo(least);
    if (const QScreen *shown = screen()) {
        const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        const QSize room = shown->availableSize().shrunkBy(frame);
        least = least.boundedTo(room);
        preferred = preferred.boundedTo(room);
    }
    setMinimumSize(least);
    if (!sized) {
        resize(preferred);
        sized = true;
    }
}

// A series comes in its customary tolerance; the field can change it afterwards.
void TFormParts::PartsComboSeriesChange(int)
{
    const QSignalBlocker once(ui->PartsSpinTolerance);
    ui->PartsSpinTolerance->setValue(calc::CustomaryTolerance(ChosenSeries()));
    if (analysis)
        Analyse(analysis->inputs);
}

void TFormParts::PartsSpinToleranceChange(double)
{
    if (analysis)
        Analyse(analysis->inputs);
}

void TFormParts::PartsComboPlatesChange(int)
{
    if (analysis)
        Analyse(analysis->inputs);
}

void TFormParts::PartsButtonCopyClick()
{
    if (analysis)
        QGuiApplication::clipboard()->setText(QString::fromStdString(calc::PartsReportText(*analysis)));
}

void TFormParts::PartsButtonCloseClick() { close(); }

calc::Series TFormParts::ChosenSeries() const { return AllSeries[ui->PartsComboSeries->currentIndex()]; }

// The whole analysis first, then the labels: a failure leaves the window as it was.
void TFormParts::Analyse(const calc::TuningInputs &inputs)
{
    analysis = calc::AnalyseParts(inputs, ChosenSeries(), ui->PartsSpinTolerance->value());
    ShowInputs();
    ShowIdeal();
    ShowStandard();
    ShowAllowedL1();
    ShowDial();
    ui->PartsPages->setCurrentWidget(ui->PartsPageAnalysis);
    ui->PartsButtonCopy->setEnabled(true);
    copy->setEnabled(true);
}

void TFormParts::ShowInputs()
{
    const calc::TuningInputs &inputs = analysis->inputs;
    Show(ui->PartsLabelBand, ShownRange(ShownEntered(inputs.FreqMin), ShownEntered(inputs.FreqMax)));
    Show(ui->PartsLabelCVar, ShownRange(ShownEntered(inputs.CMin), ShownEntered(inputs.CMax)));
    Show(ui->PartsLabelL1, ShownEntered(inputs.L1));
    Show(ui->PartsLabelC4, ShownEntered(inputs.C4));
}

// Whole picofarads, as the main window shows them.
void TFormParts::ShowIdeal()
{
    Show(ui->PartsLabelIdealC1, QString::number(analysis->ideal.C1Shown));
    Show(ui->PartsLabelIdealC2, QString::number(analysis->ideal.C2Shown));
    ui->PartsLabelAlarm->setVisible(analysis->ideal.C4TooLarge);
}

void TFormParts::ShowStandard()
{
    const QString absent = Text(Absent);
    if (!analysis->standard || !analysis->spread) {
        for (QLabel *label : {ui->PartsLabelStandardC1, ui->PartsLabelStandardC2, ui->PartsLabelStandardBand,
                              ui->PartsLabelSpreadMin, ui->PartsLabelSpreadMax})
            Show(label, absent);
        return;
    }
    const calc::StandardPair &pair = *analysis->standard;
    Show(ui->PartsLabelStandardC1, ShownEntered(pair.C1));
    Show(ui->PartsLabelStandardC2, ShownEntered(pair.C2));
    Show(ui->PartsLabelStandardBand, ShownRange(ShownFrequency(pair.band.FreqMin), ShownFrequency(pair.band.FreqMax)));
    Show(ui->PartsLabelSpreadMin, Kilohertz(analysis->spread->FreqMin));
    Show(ui->PartsLabelSpreadMax, Kilohertz(analysis->spread->FreqMax));
}

void TFormParts::ShowAllowedL1()
{
    if (!analysis->allowedL1) {
        Show(ui->PartsLabelAllowedL1, Text(Absent));
        Show(ui->PartsLabelL1Place, Text(Absent));
        return;
    }
    const calc::Interval &allowed = *analysis->allowedL1;
    Show(ui->PartsLabelAllowedL1, ShownRange(ShownInductance(allowed.Min), ShownInductance(allowed.Max)));
    const double L1 = analysis->inputs.L1;
    if (L1 <= allowed.Min || L1 > allowed.Max)
        Show(ui->PartsLabelL1Place, Text(OutsideInterval));
    else if (std::isinf(allowed.Max))
        Show(ui->PartsLabelL1Place, Text(L1RoomUnbounded).arg(ShownRatio(L1 / allowed.Min)));
    else
        Show(ui->PartsLabelL1Place, Text(L1Room).arg(ShownRatio(L1 / allowed.Min), ShownRatio(allowed.Max / L1)));
}

// A screen reader learns the span of each scale drawn; an edge of the entered band that a
// scale does not reach is said in words under the dial.
void TFormParts::ShowDial()
{
    const calc::TuningInputs &inputs = analysis->inputs;
    const DialFace face = DialFaceOf(*analysis);
    QStringList scales;
    QStringList beyond;
    std::optional<DialScaleEnds> idealEnds;
    std::optional<DialScaleEnds> standardEnds;
    if (face.ideal) {
        idealEnds = EndsOf(*face.ideal, {inputs.FreqMin, inputs.FreqMax}, inputs, beyond);
        scales << Text(IdealScale) + QStringLiteral(": ") + ShownRange(ShownEntered(inputs.FreqMin), ShownEntered(inputs.FreqMax))
                      + QStringLiteral(" кГц");
    }
    if (face.standard) {
        const calc::Band &band = analysis->standard->band;
        standardEnds = EndsOf(*face.standard, band, inputs, beyond);
        scales << Text(StandardScale) + QStringLiteral(": ") + ShownRange(ShownFrequency(band.FreqMin), ShownFrequency(band.FreqMax))
                      + QStringLiteral(" кГц");
    }
    ui->PartsDial->setAccessibleDescription(scales.isEmpty() ? Text(Absent) : scales.join(QStringLiteral("; ")));
    ui->PartsDial->ShowFace(face, idealEnds, standardEnds);
    Show(ui->PartsLabelEdges, beyond.join(QLatin1Char('\n')));
    ui->PartsLabelEdges->setVisible(!beyond.isEmpty());
}
