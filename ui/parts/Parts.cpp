#include "ui/parts/Parts.h"

#include "ui_Parts.h"

#include "app/Appearance.h"
#include "app/Guard.h"
#include "app/Placement.h"
#include "app/Reporting.h"
#include "app/Session.h"
#include "ui/parts/AlignmentPart.h"
#include "ui/parts/CoilPart.h"
#include "ui/parts/DialPrint.h"
#include "ui/parts/DialScale.h"
#include "ui/parts/DriftPart.h"
#include "ui/parts/ShownNumber.h"

#include "calc/tank/CapacitorTable.h"
#include "calc/Failure.h"
#include "calc/Messages.h"
#include "calc/report/AlignmentWording.h"
#include "calc/drift/PartsDrift.h"
#include "calc/report/PartsReport.h"
#include "calc/report/Wording.h"
#include "files/TableFile.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QSignalBlocker>
#include <QStringList>
#include <QWindow>

#include <cmath>
#include <string>

namespace {

namespace words = calc::words;

constexpr const char *Absent = "—";
constexpr const char *NoCalculation = "Нет расчета";
// Longer warnings are broken between words, as the report breaks them; a trim line or the
// covering pair's margin this long (numbers in exponent form) after its first comma.
constexpr int WarningLine = 90;
constexpr int TrimLine = 56;
constexpr int MarginLine = 40;
constexpr const char *MeasuredItem = "по измерениям…";
constexpr const char *MeasuredTitle = "Измеренный конденсатор";
constexpr const char *MeasuredFiles = "Таблицы конденсатора (*.txt *.dat *.tsv *.csv);;Все файлы (*)";
constexpr const char *Unreadable = "Не удалось прочитать файл «%1»: %2";
constexpr const char *TableFault = "Таблица конденсатора «%1»: %2";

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

QString Band(const calc::Band &band) { return ShownRange(ShownFrequency(band.FreqMin), ShownFrequency(band.FreqMax)); }

QString PairText(const calc::StandardPair &pair)
{
    return ShownSentence(
        words::Pair, {ShownEntered(pair.C1),
                      pair.C2 == 0 ? Text(words::NoC2) : ShownSentence(words::Picofarads, {ShownEntered(pair.C2)})});
}

QString BrokenIfLonger(QString line, int width)
{
    const qsizetype comma = line.indexOf(QStringLiteral(", "));
    if (line.size() > width && comma >= 0)
        line.replace(comma + 1, 1, QLatin1Char('\n'));
    return line;
}

// Where the chosen law cannot take the capacitor entered, the reason; else none.
std::optional<QString> LawRefusal(calc::PlateLaw law, const calc::TuningInputs &inputs)
{
    if (const char *refusal = calc::PlateLawRefusal(law, inputs.CMin, inputs.CMax))
        return Text(refusal);
    return std::nullopt;
}

// A scale's ends and the entered edges it never reaches, each said in a line.
DialScaleEnds EndsOf(const calc::DialScaleMarks &scale, const calc::TuningInputs &inputs, QStringList &beyond)
{
    DialScaleEnds shown;
    for (const calc::MissedEdge &edge : calc::MissedEdges(scale, inputs)) {
        (edge.beyondHigh ? shown.highBeyond : shown.lowBeyond) = true;
        beyond << QString::fromStdString(calc::words::MissedEdgeText(
            edge, [](double kHz) { return ShownEntered(kHz).toStdString(); },
            [](double kHz) { return ShownFrequency(kHz).toStdString(); }));
    }
    return shown;
}

// The file's text as a measured capacitor; a file that cannot be read, or a table with a fault
// (its line and the reason), throws with the file's name.
calc::PlateCurve ReadMeasured(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    std::string text;
    try {
        text = files::ReadTableFile(QFile::encodeName(path).toStdString());
    } catch (const calc::Failure &failure) {
        throw calc::Failure(Text(Unreadable).arg(name, QString::fromStdString(failure.Message())).toStdString());
    }
    try {
        return calc::ParseCapacitorTable(text);
    } catch (const calc::Failure &failure) {
        throw calc::Failure(Text(TableFault).arg(name, QString::fromStdString(failure.Message())).toStdString());
    }
}

} // namespace

TFormParts::TFormParts(QWidget *parent) : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::TFormParts>())
{
    ui->setupUi(this);
    ApplyDesign(this);
    PlaceBesideOnFirstShowing(this);
    // Closing the main window ends the program, this one open or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    for (const calc::Series series : calc::AllSeries())
        ui->PartsComboSeries->addItem(QString::fromUtf8(calc::SeriesName(series)));
    ui->PartsComboSeries->setCurrentIndex(static_cast<int>(calc::DefaultSeries));
    ui->PartsSpinTolerance->setValue(calc::CustomaryTolerance(ChosenSeries()));
    for (const calc::PlateLaw law : calc::AllPlateLaws())
        ui->PartsComboPlates->addItem(QString::fromUtf8(calc::PlateLawName(law)));
    ui->PartsComboPlates->addItem(Text(MeasuredItem));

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
    // Activated, not changed: choosing the measured capacitor again reads another file.
    connect(ui->PartsComboPlates, &QComboBox::activated, this, Guarded(this, &TFormParts::PartsComboPlatesChange));
    connect(ui->PartsButtonPrint, &QPushButton::clicked, this, Guarded(this, &TFormParts::PartsButtonPrintClick));
    connect(ui->PartsButtonCopy, &QPushButton::clicked, this, Guarded(this, &TFormParts::PartsButtonCopyClick));
    connect(copy, &QAction::triggered, this, Guarded(this, &TFormParts::PartsButtonCopyClick));
    connect(ui->PartsButtonClose, &QPushButton::clicked, this, Guarded(this, &TFormParts::PartsButtonCloseClick));
    connect(ui->PartsCoil, &CoilPart::Changed, this, Guarded(this, &TFormParts::PartsFeatureChange));
    connect(ui->PartsAlignment, &AlignmentPart::Changed, this, Guarded(this, &TFormParts::PartsFeatureChange));
    connect(ui->PartsDrift, &DriftPart::Changed, this, Guarded(this, &TFormParts::PartsFeatureChange));
    TabThroughTheParts();
    ShowNoCalculation();
}

TFormParts::~TFormParts() = default;

void TFormParts::ShowAnalysis(const calc::TuningInputs &inputs)
{
    // Unless it has been asked already, the window manager works out the frame while the
    // analysis is made and shown.
    if (!isVisible())
        AskFrameAhead(this);
    if (inputs != analysedFor)
        Analyse(inputs);
    FitScreen();
    show();
    raise();
    activateWindow();
}

void TFormParts::Follow(const calc::TuningInputs &inputs) { Analyse(inputs); }

void TFormParts::ShowNoCalculation()
{
    followed.reset();
    ShowEmpty(Text(NoCalculation));
}

void TFormParts::ShowEmpty(const QString &reason)
{
    design.reset();
    analysis.reset();
    analysedFor.reset();
    Show(ui->PartsLabelEmpty, reason);
    ui->PartsPages->setCurrentWidget(ui->PartsPageEmpty);
    ui->PartsButtonPrint->setEnabled(false);
    ui->PartsButtonCopy->setEnabled(false);
    copy->setEnabled(false);
    // Nothing left to print: the page of a design no longer shown would mislead.
    if (dialPrint)
        dialPrint->close();
}

// A window, not a dialog: Escape would otherwise reach nobody.
void TFormParts::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

// Closed, the window is hidden and keeps its native window, which Qt would otherwise destroy:
// the window manager then frames the next showing while the window is hidden.
void TFormParts::closeEvent(QCloseEvent *event)
{
    event->ignore();
    hide();
}

void TFormParts::showEvent(QShowEvent *event)
{
    FitScreen();
    QWidget::showEvent(event);
}

// The print window's page is this window's design: it goes when this window does.
void TFormParts::hideEvent(QHideEvent *event)
{
    if (dialPrint && !event->spontaneous())
        dialPrint->close();
    QWidget::hideEvent(event);
}

std::vector<QWidget *> TFormParts::FeatureParts() const { return {ui->PartsCoil, ui->PartsDrift, ui->PartsAlignment}; }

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
    // The parts below the designed rows (the coil, the drift, the alignment) are reached by scrolling: the
    // window's sizes leave them out, and the first showing gives the scroll bar room beside the
    // rows (the least size stays the designed one).
    const int spacing = ui->PartsAnalysisLayout->spacing();
    QSize belowLeast, belowShown;
    for (QWidget *part : FeatureParts()) {
        // As the layout counts it: a part of a fixed height keeps it at the least size too.
        const QLayoutItem *item = ui->PartsAnalysisLayout->itemAt(ui->PartsAnalysisLayout->indexOf(part));
        belowLeast += QSize(0, item->minimumSize().height() + spacing);
        belowShown += QSize(0, item->sizeHint().height() + spacing);
    }
    const int bar = ui->PartsScroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ui->PartsScroll);
    QSize least = whole(ui->PartsPages->minimumSizeHint() - belowLeast);
    QSize shown = sized ? size() : whole(ui->PartsPages->sizeHint() - belowShown + QSize(bar, 0)).expandedTo(least);
    if (const QScreen *screenShown = screen()) {
        const QMargins frame = ShowingFrameOf(this);
        const QSize room = screenShown->availableSize().shrunkBy(frame);
        least = least.boundedTo(room);
        shown = shown.boundedTo(room);
    }
    setMinimumSize(least);
    resize(shown.expandedTo(least));
    sized = true;
}

// A series comes in its customary tolerance; the field can change it afterwards.
void TFormParts::PartsComboSeriesChange(int)
{
    const QSignalBlocker once(ui->PartsSpinTolerance);
    ui->PartsSpinTolerance->setValue(calc::CustomaryTolerance(ChosenSeries()));
    if (followed)
        Analyse(*followed);
}

void TFormParts::PartsSpinToleranceChange(double)
{
    if (followed)
        Analyse(*followed);
}

// The list shows the plates in use until the new choice has worked: a file not read, or
// not chosen, leaves everything as it was; so does a table read whose analysis fails, whose
// failure is shown once.
void TFormParts::PartsComboPlatesChange(int index)
{
    ui->PartsComboPlates->setCurrentIndex(shownPlates);
    const int previousPlates = shownPlates;
    std::optional<calc::PlateCurve> previousMeasured = measured;
    if (index == ui->PartsComboPlates->count() - 1) {
        const QString path = QFileDialog::getOpenFileName(this, Text(MeasuredTitle), QString(), Text(MeasuredFiles),
                                                          nullptr, QFileDialog::DontUseNativeDialog);
        if (path.isEmpty())
            return;
        measured = ReadMeasured(path);
    }
    shownPlates = index;
    ui->PartsComboPlates->setCurrentIndex(index);
    if (!followed)
        return;
    try {
        Analyse(*followed);
    } catch (const calc::Failure &) {
        shownPlates = previousPlates;
        measured = std::move(previousMeasured);
        ui->PartsComboPlates->setCurrentIndex(shownPlates);
        try {
            Analyse(*followed);
        } catch (const calc::Failure &) {
            ShowEmpty(Text(NoCalculation));
        }
        throw;
    }
}

void TFormParts::PartsButtonPrintClick()
{
    if (!design)
        return;
    if (!dialPrint)
        dialPrint = new TFormDialPrint(this);
    dialPrint->ShowFor(*design);
}

void TFormParts::PartsButtonCopyClick()
{
    if (analysis)
        QGuiApplication::clipboard()->setText(
            QString::fromStdString(calc::PartsReportText(*analysis, ProgramDecimalSeparator())));
}

void TFormParts::PartsButtonCloseClick() { close(); }

// The designed tab order moves a part's box without its fields: each part's fields follow the
// one before, and the buttons the last.
void TFormParts::TabThroughTheParts()
{
    QWidget *last = ui->PartsComboPlates;
    for (QWidget *part : FeatureParts()) {
        setTabOrder(last, part);
        last = part;
        for (QWidget *next = part->nextInFocusChain(); next != part; next = next->nextInFocusChain())
            if (part->isAncestorOf(next))
                last = next;
    }
    setTabOrder(last, ui->PartsButtonPrint);
    setTabOrder(ui->PartsButtonPrint, ui->PartsButtonCopy);
    setTabOrder(ui->PartsButtonCopy, ui->PartsButtonClose);
}

void TFormParts::PartsFeatureChange()
{
    if (followed)
        Analyse(*followed);
}

calc::Series TFormParts::ChosenSeries() const { return calc::AllSeries()[ui->PartsComboSeries->currentIndex()]; }

// The whole analysis first, then the labels: a failure leaves the window as it was.
void TFormParts::Analyse(const calc::TuningInputs &inputs)
{
    followed = inputs;
    analysedFor.reset();
    calc::TuningInputs analysed = inputs;
    std::optional<calc::PlateCurve> capacitor;
    if (shownPlates < static_cast<int>(calc::AllPlateLaws().size())) {
        const calc::PlateLaw law = calc::AllPlateLaws()[shownPlates];
        if (const std::optional<QString> refusal = LawRefusal(law, inputs)) {
            ShowEmpty(*refusal);
            return;
        }
        capacitor = calc::CurveOf(law, inputs.CMin, inputs.CMax);
    } else {
        capacitor = measured;
        analysed.CMin = measured->CMin;
        analysed.CMax = measured->CMax;
    }
    calc::Design asked(analysed, ChosenSeries(), ui->PartsSpinTolerance->value(), capacitor);
    if (ui->PartsCoil->isChecked())
        asked.coil = calc::CoilAsked{ui->PartsCoil->Inputs(), ui->PartsCoil->FormerExpansionPpm()};
    asked.measured = ui->PartsAlignment->Inputs();
    const std::optional<DriftInputs> drift = ui->PartsDrift->Inputs();
    if (drift)
        asked.drift = AskedDrift(*drift);
    analysis = calc::AnalyseParts(asked, ShowMathError);
    design = asked;
    ShowInputs();
    ShowIdeal();
    ShowStandard();
    ShowCover();
    ShowTrim();
    ShowAllowedL1();
    ShowDial();
    ShowCoil();
    ShowAlignment();
    ShowDrift();
    ui->PartsPages->setCurrentWidget(ui->PartsPageAnalysis);
    ui->PartsButtonPrint->setEnabled(true);
    ui->PartsButtonCopy->setEnabled(true);
    copy->setEnabled(true);
    if (dialPrint)
        dialPrint->Follow(*design);
    analysedFor = inputs;
    // A warning or a line under the dial may need more room than the window has.
    if (isVisible())
        FitScreen();
}

void TFormParts::ShowInputs()
{
    const calc::TuningInputs &inputs = analysis->inputs;
    Show(ui->PartsLabelBand, ShownRange(ShownEntered(inputs.FreqMin), ShownEntered(inputs.FreqMax)));
    Show(ui->PartsLabelBandWidth, ShownFrequency(analysis->bandWidth));
    Show(ui->PartsLabelCVar, ShownRange(ShownEntered(inputs.CMin), ShownEntered(inputs.CMax)));
    Show(ui->PartsLabelL1, ShownEntered(inputs.L1));
    Show(ui->PartsLabelC4, ShownEntered(inputs.C4));
}

// Whole picofarads, as the main window shows them.
void TFormParts::ShowIdeal()
{
    Show(ui->PartsLabelIdealC1, QString::number(analysis->ideal.C1Shown));
    Show(ui->PartsLabelIdealC2, QString::number(analysis->ideal.C2Shown));
    const QString warning = QString::fromStdString(calc::DesignWarning(*analysis, ProgramDecimalSeparator()));
    Show(ui->PartsLabelAlarm, QString::fromStdString(calc::words::Wrapped(warning.toStdString(), WarningLine)));
    ui->PartsLabelAlarm->setVisible(!warning.isEmpty());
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
    Show(ui->PartsLabelStandardBand, Band(pair.band));
    Show(ui->PartsLabelSpreadMin, Kilohertz(analysis->spread->FreqMin));
    Show(ui->PartsLabelSpreadMax, Kilohertz(analysis->spread->FreqMax));
}

// By how much the covering pair's band reaches past each entered edge.
void TFormParts::ShowCover()
{
    if (!analysis->cover) {
        Show(ui->PartsLabelCover, Text(words::NoCover));
        Show(ui->PartsLabelCoverBand, Text(Absent));
        Show(ui->PartsLabelCoverMargin, Text(Absent));
        return;
    }
    const calc::StandardPair &cover = *analysis->cover;
    const calc::TuningInputs &inputs = analysis->inputs;
    Show(ui->PartsLabelCover, PairText(cover));
    Show(ui->PartsLabelCoverBand, Band(cover.band));
    Show(ui->PartsLabelCoverMargin,
         BrokenIfLonger(ShownSentence(words::Overshoot, {ShownFrequency(inputs.FreqMin - cover.band.FreqMin),
                                                         ShownFrequency(cover.band.FreqMax - inputs.FreqMax)}),
                        MarginLine));
}

void TFormParts::ShowTrim()
{
    if (!analysis->trim) {
        Show(ui->PartsLabelTrim, Text(words::NoTrim));
        for (QLabel *label : {ui->PartsLabelTrimC2, ui->PartsLabelTrimL1, ui->PartsLabelTrimmer})
            label->hide();
        return;
    }
    const calc::TrimPlan &trim = *analysis->trim;
    const auto spread = [](const std::optional<calc::Interval> &range, QString (*shown)(double), const char *unit) {
        return range ? ShownSentence(words::TrimSpread, {ShownRange(shown(range->Min), shown(range->Max)), Text(unit)})
                     : Text(words::TrimSpreadNone);
    };
    Show(ui->PartsLabelTrim, ShownSentence(words::TrimCaption, {ShownEntered(trim.C1), ShownEntered(trim.tolerance)}));
    Show(ui->PartsLabelTrimC2,
         BrokenIfLonger(ShownSentence(words::TrimC2,
                                      {ShownCapacitance(trim.C2), spread(trim.C2Range, ShownCapacitance, words::Pf)}),
                        TrimLine));
    Show(ui->PartsLabelTrimL1,
         BrokenIfLonger(ShownSentence(words::TrimL1, {ShownInductance(trim.L1),
                                                      spread(trim.L1Range, ShownInductance, words::MicroHenries)}),
                        TrimLine));
    ui->PartsLabelTrimC2->show();
    ui->PartsLabelTrimL1->show();
    ui->PartsLabelTrimmer->setVisible(trim.C2Fixed && trim.trimmer);
    if (trim.C2Fixed && trim.trimmer)
        Show(ui->PartsLabelTrimmer,
             ShownSentence(words::Trimmer,
                           {*trim.C2Fixed == 0 ? Text(words::NoFixed)
                                               : ShownSentence(words::Fixed, {ShownEntered(*trim.C2Fixed)}),
                            ShownRange(ShownCapacitance(trim.trimmer->Min), ShownCapacitance(trim.trimmer->Max))}));
}

// In two lines here, in one in the report.
void TFormParts::ShowAllowedL1()
{
    if (!analysis->allowedL1) {
        Show(ui->PartsLabelAllowedL1, Text(Absent));
        Show(ui->PartsLabelL1Place, Text(Absent));
        return;
    }
    const calc::Interval &allowed = *analysis->allowedL1;
    Show(ui->PartsLabelAllowedL1, ShownRange(ShownInductance(allowed.Min), ShownInductance(allowed.Max)));
    const std::string place =
        calc::words::L1PlaceText(*analysis, [](double times) { return ShownRatio(times).toStdString(); });
    Show(ui->PartsLabelL1Place,
         QString::fromStdString(place).replace(QStringLiteral(" или "), QStringLiteral("\nили ")));
}

// The coil's refusal stays in its part; the rest of the window shows the design as usual.
void TFormParts::ShowCoil()
{
    const std::optional<calc::CoilOutcome> &coil = analysis->coil;
    if (!coil)
        ui->PartsCoil->Show(QString());
    else if (coil->design)
        ui->PartsCoil->Show(*coil->design);
    else
        ui->PartsCoil->Show(QString::fromStdString(calc::WithFinalPeriod(coil->refusal)));
}

// A screen reader learns the span of each scale drawn; an edge of the entered band that a
// scale does not reach is said in words under the dial.
void TFormParts::ShowDial()
{
    const calc::DialFace &face = analysis->face;
    QStringList scales;
    QStringList beyond;
    std::optional<DialScaleEnds> idealEnds;
    std::optional<DialScaleEnds> standardEnds;
    if (face.ideal) {
        idealEnds = EndsOf(*face.ideal, analysis->inputs, beyond);
        scales << Text(words::IdealScale) + QStringLiteral(": ") + Band(face.ideal->band) + QStringLiteral(" кГц");
    }
    if (face.standard) {
        standardEnds = EndsOf(*face.standard, analysis->inputs, beyond);
        const calc::DialTank &tank = *analysis->dialTank;
        const bool trimmed = tank.kind == calc::DialTank::Kind::Trimmed;
        const char *name = tank.measured ? calc::MeasuredDialName
                           : trimmed     ? words::TrimmedScale
                                         : words::StandardScale;
        scales << Text(name) + QStringLiteral(": ") + Band(face.standard->band) + QStringLiteral(" кГц");
    }
    ui->PartsDial->setAccessibleDescription(scales.isEmpty() ? Text(Absent) : scales.join(QStringLiteral("; ")));
    ui->PartsDial->ShowFace(face, idealEnds, standardEnds);
    Show(ui->PartsLabelEdges, beyond.join(QLatin1Char('\n')));
    ui->PartsLabelEdges->setVisible(!beyond.isEmpty());
}

// Where the table's cells do not read, the part already says so; unchecked, it shows nothing.
void TFormParts::ShowAlignment()
{
    const std::optional<calc::AlignmentOutcome> &alignment = analysis->alignment;
    if (!alignment) {
        if (!ui->PartsAlignment->isChecked())
            ui->PartsAlignment->Show(QString());
        return;
    }
    if (alignment->result)
        ui->PartsAlignment->Show(*alignment->result);
    else
        ui->PartsAlignment->Show(QString::fromStdString(alignment->refusal));
}

// The part's fields show the designed coil's coefficient as L1's default; a field that does not
// read is said in the part, the rest of the analysis shown without the drift.
void TFormParts::ShowDrift()
{
    ui->PartsDrift->SetCoilTempco(calc::DesignedCoilTempco(*analysis));
    const std::optional<DriftInputs> inputs = ui->PartsDrift->Inputs();
    if (inputs && !inputs->unread.isEmpty())
        ui->PartsDrift->Show(inputs->unread);
    else if (analysis->drift)
        ui->PartsDrift->Show(*analysis->drift);
    else if (!inputs)
        ui->PartsDrift->Show(QString()); // unchecked: no result of a design no longer shown
}
