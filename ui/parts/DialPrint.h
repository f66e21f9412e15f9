#pragma once

#include "calc/design/Design.h"
#include "calc/dial/DialGeometry.h"
#include "calc/parts/PartsAnalysis.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TFormDialPrint;
}

// The dial as a page to print at 1:1 and glue behind the knob: its shape, size, travel and
// direction, the tank it is for (trimmed, untrimmed or as measured), a preview of the page, and saving it as PDF
// or SVG or printing it. Beside the parts window and not modal, so the parts stay in view and
// in use; the page follows the parts window's design while open; keeps its settings between
// showings.
class TFormDialPrint : public QDialog {
    Q_OBJECT

public:
    explicit TFormDialPrint(QWidget *parent = nullptr);
    ~TFormDialPrint() override;

    // Shows the page for the parts window's design, with the options chosen here, the window
    // brought to the front.
    void ShowFor(const calc::Design &design);
    // The page for a changed design while the window is open, left where it is.
    void Follow(const calc::Design &design);

private:
    void DialPrintComboShapeChange(int index);
    void DialPrintOptionChange();
    void DialPrintButtonSaveClick();
    void DialPrintButtonPrintClick();
    void DialPrintButtonCloseClick();

    calc::DialOptions ChosenOptions() const;
    calc::DialFor ChosenTank() const;
    void OfferMeasured();
    // The design with this window's choices, analysed.
    void Analyse();
    void ShowDial();
    void FitSizeToPage();

    std::unique_ptr<Ui::TFormDialPrint> ui;
    calc::Design design;
    calc::PartsAnalysis analysis;
    QString saveDirectory; // where the last page went; the documents folder at first
};
