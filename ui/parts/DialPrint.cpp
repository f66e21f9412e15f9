#include "ui/parts/DialPrint.h"
#include "ui_DialPrint.h"

#include "app/Appearance.h"
#include "app/Guard.h"
#include "app/Placement.h"
#include "calc/Failure.h"
#include "print/DialPage.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStandardPaths>

#include <cmath>

namespace {

constexpr Qt::WindowFlags TitleBarButtons = Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
constexpr calc::DialShape Shapes[] = {calc::DialShape::Round, calc::DialShape::Linear};
constexpr calc::DialDirection Directions[] = {calc::DialDirection::Clockwise, calc::DialDirection::CounterClockwise};
// The chooser's entries in the order of the .ui.
constexpr calc::DialFor Tanks[] = {calc::DialFor::Trimmed, calc::DialFor::Standard, calc::DialFor::Measured};
constexpr int MeasuredEntry = 2;
constexpr double MillimetresPerInch = 25.4;
constexpr const char *SuggestedName = "шкала"; // the chosen kind gives the ending

struct FileKind {
    const char *filter;
    const char *suffix;
};
constexpr FileKind Kinds[] = {{"PDF (*.pdf)", ".pdf"}, {"SVG (*.svg)", ".svg"}};

// The name as typed, with the chosen kind's ending where it has neither.
QString WithEnding(const QString &path, const QString &filter)
{
    for (const FileKind &kind : Kinds)
        if (path.endsWith(QLatin1StringView(kind.suffix), Qt::CaseInsensitive))
            return path;
    for (const FileKind &kind : Kinds)
        if (filter == QLatin1StringView(kind.filter))
            return path + QLatin1StringView(kind.suffix);
    return path + QLatin1StringView(Kinds[0].suffix);
}

} // namespace

TFormDialPrint::TFormDialPrint(QWidget *parent)
    : QDialog(parent, TitleBarButtons), ui(std::make_unique<Ui::TFormDialPrint>())
{
    ui->setupUi(this);
    ApplyDesign(this);
    PlaceBesideOnFirstShowing(this);
    ui->DialPrintSpinSize->setValue(calc::DefaultRoundSize);
    ui->DialPrintSpinAngle->setRange(calc::SmallestDialAngle, calc::LargestDialAngle);
    ui->DialPrintSpinAngle->setValue(calc::DialOptions{}.angle);
    FitSizeToPage();

    connect(ui->DialPrintComboShape, &QComboBox::currentIndexChanged, this,
            Guarded(this, &TFormDialPrint::DialPrintComboShapeChange));
    for (QDoubleSpinBox *spin : {ui->DialPrintSpinSize, ui->DialPrintSpinAngle})
        connect(spin, &QDoubleSpinBox::valueChanged, this, Guarded(this, &TFormDialPrint::DialPrintOptionChange));
    connect(ui->DialPrintComboDirection, &QComboBox::currentIndexChanged, this,
            Guarded(this, &TFormDialPrint::DialPrintOptionChange));
    connect(ui->DialPrintComboFor, &QComboBox::currentIndexChanged, this,
            Guarded(this, &TFormDialPrint::DialPrintOptionChange));
    connect(ui->DialPrintButtonSave, &QPushButton::clicked, this,
            Guarded(this, &TFormDialPrint::DialPrintButtonSaveClick));
    connect(ui->DialPrintButtonPrint, &QPushButton::clicked, this,
            Guarded(this, &TFormDialPrint::DialPrintButtonPrintClick));
    connect(ui->DialPrintButtonClose, &QPushButton::clicked, this,
            Guarded(this, &TFormDialPrint::DialPrintButtonCloseClick));
}

TFormDialPrint::~TFormDialPrint() = default;

void TFormDialPrint::ShowFor(const calc::Design &shown)
{
    // Unless it has been asked already, the window manager works out the frame meanwhile.
    if (!isVisible())
        AskFrameAhead(this);
    design = shown;
    OfferMeasured();
    Analyse();
    show();
    raise();
    activateWindow();
}

void TFormDialPrint::Follow(const calc::Design &shown)
{
    if (!isVisible())
        return;
    design = shown;
    OfferMeasured();
    Analyse();
}

// The parts window analysed the same design a moment ago: nothing here fails that did not there.
void TFormDialPrint::Analyse()
{
    design.dial = ChosenOptions();
    design.dialFor = ChosenTank();
    analysis = calc::AnalyseParts(design);
    ShowDial();
}

// The dial's options change its marks alone: the tank stays analysed.
void TFormDialPrint::ShowDial()
{
    // The labels of this tank may need a larger dial than the one shown.
    FitSizeToPage();
    design.dial = ChosenOptions();
    if (design.dial != analysis.dialOptions)
        calc::RedrawDial(analysis, design.dial);
    ui->DialPrintPreview->ShowPage(analysis, analysis.dialOptions);
}

calc::DialFor TFormDialPrint::ChosenTank() const { return Tanks[std::max(0, ui->DialPrintComboFor->currentIndex())]; }

// The measured tank only for a design with measured points; a design that lost them has its
// dial for the trimmed tank again.
void TFormDialPrint::OfferMeasured()
{
    const bool measured = design.measured.has_value();
    auto *entries = qobject_cast<QStandardItemModel *>(ui->DialPrintComboFor->model());
    entries->item(MeasuredEntry)->setEnabled(measured);
    if (!measured && ChosenTank() == calc::DialFor::Measured) {
        const QSignalBlocker once(ui->DialPrintComboFor);
        ui->DialPrintComboFor->setCurrentIndex(0);
    }
}

// Each shape starts at its own customary size; the travel and direction are the round dial's.
void TFormDialPrint::DialPrintComboShapeChange(int)
{
    const bool round = ChosenOptions().shape == calc::DialShape::Round;
    {
        const QSignalBlocker once(ui->DialPrintSpinSize);
        ui->DialPrintSpinSize->setMaximum(calc::LargestDialSize);
        ui->DialPrintSpinSize->setValue(round ? calc::DefaultRoundSize : calc::DefaultLinearSize);
    }
    ui->DialPrintSpinAngle->setEnabled(round);
    ui->DialPrintComboDirection->setEnabled(round);
    DialPrintOptionChange();
}

void TFormDialPrint::DialPrintOptionChange()
{
    if (ChosenTank() != design.dialFor)
        Analyse();
    else
        ShowDial();
}

void TFormDialPrint::DialPrintButtonSaveClick()
{
    QStringList filters;
    for (const FileKind &kind : Kinds)
        filters << QLatin1StringView(kind.filter);
    QString filter = filters.front();
    if (saveDirectory.isEmpty())
        saveDirectory = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString suggested = QDir(saveDirectory).filePath(QString::fromUtf8(SuggestedName));
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить шкалу"), suggested,
                                                      filters.join(QStringLiteral(";;")), &filter);
    if (path.isEmpty())
        return;
    saveDirectory = QFileInfo(path).absolutePath();
    print::WriteDialPage(analysis, analysis.dialOptions, QFile::encodeName(WithEnding(path, filter)).toStdString());
}

// At 100 % from the paper's corner: a page fitted to the printable area would no longer be 1:1.
void TFormDialPrint::DialPrintButtonPrintClick()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    // The job's name in the print queue, and the title of a PDF printed to a file.
    printer.setDocName(print::DialPageTitle(analysis));
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QPainter painter;
    if (!painter.begin(&printer))
        throw calc::Failure("Не удалось начать печать");
    const double scale = printer.resolution() / MillimetresPerInch;
    painter.scale(scale, scale);
    print::PaintDialPage(painter, analysis, analysis.dialOptions);
    if (!painter.end())
        throw calc::Failure("Не удалось напечатать шкалу");
}

void TFormDialPrint::DialPrintButtonCloseClick() { close(); }

calc::DialOptions TFormDialPrint::ChosenOptions() const
{
    calc::DialOptions options;
    options.shape = Shapes[std::max(0, ui->DialPrintComboShape->currentIndex())];
    options.size = ui->DialPrintSpinSize->value();
    options.angle = ui->DialPrintSpinAngle->value();
    options.direction = Directions[std::max(0, ui->DialPrintComboDirection->currentIndex())];
    return options;
}

// No larger than the page holds at 1:1, which for a round dial depends on its travel, and no
// smaller than leaves the logging scale room inside the labels.
void TFormDialPrint::FitSizeToPage()
{
    const QSignalBlocker once(ui->DialPrintSpinSize);
    calc::DialOptions options = ChosenOptions();
    ui->DialPrintSpinSize->setMaximum(print::LargestDialOnPage(options));
    options.size = calc::SmallestDialSize;
    // The field takes whole millimetres.
    ui->DialPrintSpinSize->setMinimum(std::ceil(print::SmallestDialFor(analysis, options)));
}
