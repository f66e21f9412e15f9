#include "ui/Main.h"

#include "app/Appearance.h"
#include "ui/C4.h"
#include "ui/Capa.h"
#include "ui/Freq.h"
#include "app/Guard.h"
#include "ui/L1.h"
#include "app/Reporting.h"
#include "ui/RightAnchoredLabel.h"

#include "calc/NumericField.h"
#include "calc/TuningSolver.h"

namespace {

constexpr QPoint Position{96, 94};
constexpr QSize OuterSize{637, 379};
constexpr Qt::WindowFlags TitleBar = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                     | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                     | Qt::WindowCloseButtonHint;
constexpr const char *C4TooLargeMessage = "Слишком большая величина С4";

double ValueOf(const QString &text) { return calc::TextToValue(text.toStdString()); }

} // namespace

TForm_Main::TForm_Main(QWidget *parent) : QWidget(parent)
{
    ui.setupUi(this);
    setWindowFlags(TitleBar);
    ApplyDesign(this);
    PlaceWindow(this, Position, OuterSize);

    connect(ui.ButtonFreq, &QPushButton::clicked, this, Guarded(this, &TForm_Main::ButtonFreqClick));
    connect(ui.ButtonClose, &QPushButton::clicked, this, Guarded(this, &TForm_Main::ButtonCloseClick));
    connect(ui.ButtonCVar, &QPushButton::clicked, this, Guarded(this, &TForm_Main::ButtonCVarClick));
    connect(ui.MainButtonL, &QPushButton::clicked, this, Guarded(this, &TForm_Main::MainButtonLClick));
    connect(ui.MainButtonC4, &QPushButton::clicked, this, Guarded(this, &TForm_Main::MainButtonC4Click));
    connect(ui.MainButtonRun, &QPushButton::clicked, this, Guarded(this, &TForm_Main::MainButtonRunClick));
    connect(ui.MainButtonClear, &QPushButton::clicked, this, Guarded(this, &TForm_Main::MainButtonClearClick));

    ui.ButtonFreq->setFocus();
}

void TForm_Main::ButtonFreqClick()
{
    const TextRange &range = FormFreq->GetRange();
    SetRightAnchoredText(ui.LabelFreqMin, range.Min);
    SetRightAnchoredText(ui.LabelFreqMax, range.Max);
    TuningValues.FreqMin = ValueOf(range.Min);
    TuningValues.FreqMax = ValueOf(range.Max);
    ui.ButtonCVar->setFocus();
}

void TForm_Main::ButtonCVarClick()
{
    const TextRange &range = CVar->GetRange();
    SetRightAnchoredText(ui.LabelCVarMin, range.Min);
    SetRightAnchoredText(ui.LabelCVarMax, range.Max);
    TuningValues.CMin = ValueOf(range.Min);
    TuningValues.CMax = ValueOf(range.Max);
    ui.MainButtonL->setFocus();
}

void TForm_Main::MainButtonLClick()
{
    const QString text = FormL1->GetValue();
    SetRightAnchoredText(ui.Main_LabelL1, text);
    TuningValues.L1 = ValueOf(text);
    ui.MainButtonC4->setFocus();
}

void TForm_Main::MainButtonC4Click()
{
    const QString text = FormC4->GetValue();
    SetRightAnchoredText(ui.LabelC4, text);
    TuningValues.C4 = ValueOf(text);
    ui.MainButtonRun->setEnabled(true);
    ui.MainButtonRun->setFocus();
}

// The solver converts to SI on its own copies: the store keeps the units of entry,
// so a later calculation on the same inputs gives the same results.
void TForm_Main::MainButtonRunClick()
{
    const calc::TuningResult result = calc::SolveTuningUnit(TuningValues.FreqMin, TuningValues.FreqMax,
                                                            TuningValues.CMin, TuningValues.CMax,
                                                            TuningValues.L1, TuningValues.C4);
    TuningValues.C1 = result.C1;
    TuningValues.C2 = result.C2;
    SetRightAnchoredText(ui.MainLabelC1, QString::number(result.C1Shown));
    SetRightAnchoredText(ui.MainLabelC2, QString::number(result.C2Shown));
    if (result.C4TooLarge)
        ShowInformation(QString::fromUtf8(C4TooLargeMessage));
    TuningValues.C1 = 0;
    TuningValues.C2 = 0;
    // Qt would pass the focus of a disabled button on to "Очистить", where a bounced Space
    // would wipe every input. The window itself takes the focus instead, so no control has
    // it, not even once the window is activated again; Tab or Backtab lead back into the
    // tab order.
    setFocus(Qt::OtherFocusReason);
    ui.MainButtonRun->setEnabled(false);
}

// Leaves Run's enabled state, the dialogs' warnings and the focus as they are.
void TForm_Main::MainButtonClearClick()
{
    for (QLabel *label : {ui.LabelFreqMin, ui.LabelFreqMax, ui.LabelCVarMin, ui.LabelCVarMax, ui.Main_LabelL1,
                          ui.LabelC4, ui.MainLabelC1, ui.MainLabelC2})
        SetRightAnchoredText(label, QString());
    TuningValues = TTuningValues{};
    FormFreq->ClearFields();
    CVar->ClearFields();
    FormL1->ClearFields();
    FormC4->ClearFields();
}

// The dialogs are hidden, so this is the last visible window: the program ends.
void TForm_Main::ButtonCloseClick() { close(); }
