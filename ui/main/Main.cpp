#include "ui/main/Main.h"
#include "ui_Main.h"

#include "app/Appearance.h"
#include "app/Placement.h"
#include "ui/dialogs/C4.h"
#include "ui/dialogs/Capa.h"
#include "ui/dialogs/Freq.h"
#include "app/Guard.h"
#include "ui/dialogs/L1.h"
#include "ui/main/PartsWindowLoading.h"
#include "ui/parts/ShownNumber.h"
#include "app/Reporting.h"
#include "app/Session.h"
#include "ui/main/RightAnchoredLabel.h"

#include "calc/Failure.h"
#include "calc/Messages.h"
#include "calc/tank/NumericField.h"
#include "calc/parts/PartsAnalysis.h"
#include "calc/tank/TuningSolver.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include <exception>
#include <string>

namespace {

constexpr QPoint Position{96, 94};
constexpr QSize OuterSize{637, 379};
constexpr Qt::WindowFlags TitleBar = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                     | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                     | Qt::WindowCloseButtonHint;
constexpr const char *PartsMenuItem = "Подбор деталей…";

// A C2 below zero is no part one can fit: the message says which coils would give one.
QString C2NegativeMessage(const calc::TuningInputs &inputs)
{
    const std::optional<calc::Interval> allowed = calc::AllowedL1(inputs);
    if (!allowed)
        return QString::fromUtf8(calc::C2NegativeNoL1Message);
    return QString::fromStdString(calc::C2NegativeMessage(ShownInductance(allowed->Min).toStdString(),
                                                          ShownInductance(allowed->Max).toStdString()));
}

// An input's label, its place in the store and its place along the path.
struct Input {
    QLabel *label;
    double &value;
    calc::PathInput input;
};

// A failure's text as the error box says it; ours keep a NUL that what() would stop at.
std::string FailureText(const std::exception &failure)
{
    const auto *ours = dynamic_cast<const calc::Failure *>(&failure);
    return ours ? ours->Message() : failure.what();
}

// Converts a confirmed text into the store. A text that does not convert leaves the value as it
// was and the input rejected; its failure goes on to the error box.
void Confirm(const Input &input, const QString &text, calc::RejectedInputs &rejections)
{
    try {
        input.value = calc::TextToValue(text.toStdString(), ProgramDecimalSeparator());
    } catch (const std::exception &failure) {
        rejections.Reject(input.input, FailureText(failure));
        throw;
    }
    rejections.Accept(input.input);
}

// The upper value is converted only after the lower one.
void ConfirmRange(const TextRange &range, const Input &min, const Input &max, calc::RejectedInputs &rejections)
{
    SetRightAnchoredText(min.label, range.Min);
    SetRightAnchoredText(max.label, range.Max);
    try {
        Confirm(min, range.Min, rejections);
    } catch (const std::exception &failure) {
        rejections.Reject(max.input, FailureText(failure));
        throw;
    }
    Confirm(max, range.Max, rejections);
}

} // namespace

TForm_Main::TForm_Main(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TForm_Main>())
{
    setWindowFlags(TitleBar);
    AskFrameAhead(this);
    ui->setupUi(this);
    ApplyDesign(this);
    PlaceWindow(this, Position, OuterSize);

    connect(ui->ButtonFreq, &QPushButton::clicked, this, Guarded(this, &TForm_Main::ButtonFreqClick));
    connect(ui->ButtonClose, &QPushButton::clicked, this, Guarded(this, &TForm_Main::ButtonCloseClick));
    connect(ui->ButtonCVar, &QPushButton::clicked, this, Guarded(this, &TForm_Main::ButtonCVarClick));
    connect(ui->MainButtonL, &QPushButton::clicked, this, Guarded(this, &TForm_Main::MainButtonLClick));
    connect(ui->MainButtonC4, &QPushButton::clicked, this, Guarded(this, &TForm_Main::MainButtonC4Click));
    connect(ui->MainButtonRun, &QPushButton::clicked, this, Guarded(this, &TForm_Main::MainButtonRunClick));
    connect(ui->MainButtonClear, &QPushButton::clicked, this, Guarded(this, &TForm_Main::MainButtonClearClick));

    ui->ButtonFreq->setFocus();
}

TForm_Main::~TForm_Main() = default;

void TForm_Main::ButtonFreqClick()
{
    ConfirmRange(FormFreq->GetRange(), {ui->LabelFreqMin, TuningValues.FreqMin, calc::PathInput::FreqMin},
                 {ui->LabelFreqMax, TuningValues.FreqMax, calc::PathInput::FreqMax}, Rejections);
    ui->ButtonCVar->setFocus();
}

void TForm_Main::ButtonCVarClick()
{
    ConfirmRange(CVar->GetRange(), {ui->LabelCVarMin, TuningValues.CMin, calc::PathInput::CMin},
                 {ui->LabelCVarMax, TuningValues.CMax, calc::PathInput::CMax}, Rejections);
    ui->MainButtonL->setFocus();
}

void TForm_Main::MainButtonLClick()
{
    const QString text = FormL1->GetValue();
    SetRightAnchoredText(ui->Main_LabelL1, text);
    Confirm({ui->Main_LabelL1, TuningValues.L1, calc::PathInput::L1}, text, Rejections);
    ui->MainButtonC4->setFocus();
}

void TForm_Main::MainButtonC4Click()
{
    const QString text = FormC4->GetValue();
    SetRightAnchoredText(ui->LabelC4, text);
    Confirm({ui->LabelC4, TuningValues.C4, calc::PathInput::C4}, text, Rejections);
    ui->MainButtonRun->setEnabled(true);
    ui->MainButtonRun->setFocus();
}

// The solver converts to SI on its own copies: the store keeps the units of entry,
// so a later calculation on the same inputs gives the same results. Nothing is calculated
// from a value other than those the labels show: while an input stands rejected, the first
// along the path says why once more, and ends the handler.
void TForm_Main::MainButtonRunClick()
{
    Rejections.ThrowFirst();
    const calc::TuningResult result = calc::SolveTuningUnit(Inputs(), ShowMathError);
    TuningValues.C1 = result.C1;
    TuningValues.C2 = result.C2;
    SetRightAnchoredText(ui->MainLabelC1, QString::number(result.C1Shown));
    SetRightAnchoredText(ui->MainLabelC2, QString::number(result.C2Shown));
    KeepCompletedCalculation(result);
    // A negative C1 is said first and alone: the C2 that goes with it means nothing.
    if (result.C4TooLarge)
        ShowInformation(QString::fromUtf8(calc::C4TooLargeMessage));
    else if (result.C2 < 0)
        ShowInformation(C2NegativeMessage(Inputs()));
    TuningValues.C1 = 0;
    TuningValues.C2 = 0;
    // Qt would pass the focus of a disabled button on to "Очистить", where a bounced Space
    // would wipe every input. The window itself takes the focus instead, so no control has
    // it, not even once the window is activated again; Tab or Backtab lead back into the
    // tab order.
    setFocus(Qt::OtherFocusReason);
    ui->MainButtonRun->setEnabled(false);
}

// Leaves Run's enabled state, the dialogs' warnings and the focus as they are.
void TForm_Main::MainButtonClearClick()
{
    for (QLabel *label : {ui->LabelFreqMin, ui->LabelFreqMax, ui->LabelCVarMin, ui->LabelCVarMax, ui->Main_LabelL1,
                          ui->LabelC4, ui->MainLabelC1, ui->MainLabelC2})
        SetRightAnchoredText(label, QString());
    TuningValues = TTuningValues{};
    Rejections.Clear();
    PartsInputs.reset();
    if (FormParts)
        FormParts->ShowNoCalculation();
    FormFreq->ClearFields();
    CVar->ClearFields();
    FormL1->ClearFields();
    FormC4->ClearFields();
}

// The dialogs are hidden, so this is the last visible window: the program ends.
void TForm_Main::ButtonCloseClick() { close(); }

calc::TuningInputs TForm_Main::Inputs() const
{
    return {TuningValues.FreqMin, TuningValues.FreqMax, TuningValues.CMin,
            TuningValues.CMax,    TuningValues.L1,      TuningValues.C4};
}

// Parts can be bought for C1 > 0 and C2 ≥ 0 only; an open parts window follows every
// completed calculation all the same, and says why it has no parts for one. Its analysis
// fails only where the solver does, and the solver has just succeeded.
void TForm_Main::KeepCompletedCalculation(const calc::TuningResult &result)
{
    const calc::TuningInputs inputs = Inputs();
    PartsInputs.reset();
    if (result.C1 > 0 && result.C2 >= 0)
        PartsInputs = inputs;
    if (FormParts && FormParts->IsOpen())
        FormParts->Follow(inputs);
}

// The right button anywhere on the client area: the labels and buttons leave the request to the window.
void TForm_Main::contextMenuEvent(QContextMenuEvent *event)
{
    const bool byKeyboard = event->reason() == QContextMenuEvent::Keyboard;
    ShowContextMenu(byKeyboard ? QPoint() : event->globalPos(), byKeyboard);
}

// Qt turns the Menu key into a context-menu request on some platforms only, and Shift+F10 on none.
void TForm_Main::keyPressEvent(QKeyEvent *event)
{
    const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if (menuKey || shiftF10)
        ShowContextMenu(QPoint(), true);
    else
        QWidget::keyPressEvent(event);
}

// From the keyboard the menu opens at the focused control with its item selected, so Enter takes it.
void TForm_Main::ShowContextMenu(QPoint globalPosition, bool byKeyboard)
{
    if (!MainPopupMenu) {
        MainPopupMenu = new QMenu(this);
        MainPopupMenu->setFont(font());
        QAction *parts = MainPopupMenu->addAction(QString::fromUtf8(PartsMenuItem));
        connect(parts, &QAction::triggered, this, Guarded(this, &TForm_Main::MainMenuPartsClick));
    }
    QAction *parts = MainPopupMenu->actions().constFirst();
    parts->setEnabled(PartsInputs.has_value());
    if (byKeyboard) {
        QWidget *focused = focusWidget() ? focusWidget() : this;
        globalPosition = focused->mapToGlobal(focused->rect().center());
    }
    MainPopupMenu->popup(globalPosition);
    if (byKeyboard && parts->isEnabled())
        MainPopupMenu->setActiveAction(parts);
}

// The item is enabled only while there are inputs to analyse; they are not analysed while
// the labels show a rejected text in place of one of them.
void TForm_Main::MainMenuPartsClick()
{
    Rejections.ThrowFirst();
    if (!FormParts)
        FormParts = NewPartsWindow();
    FormParts->ShowAnalysis(*PartsInputs);
}
