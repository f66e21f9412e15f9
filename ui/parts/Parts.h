#pragma once

#include "ui_Parts.h"

#include "calc/PartsAnalysis.h"

#include <QDialog>

class TFormDialPrint;

// Parts a builder can buy for a calculation: the nearest pair of a standard series, the band
// it gives and how far the parts' tolerance moves it, the coils that would work, and the
// dial of both pairs. Modeless, a window of its own; made on first use, hidden when closed.
class TFormParts : public QDialog {
    Q_OBJECT

public:
    explicit TFormParts(QWidget *parent = nullptr);

    // Analyses a calculation's inputs with the series and tolerance chosen, and shows it
    // in the window, brought to the front.
    void ShowAnalysis(const calc::TuningInputs &inputs);
    // The same while the window is open, left where it is: the user works in the main window.
    void Follow(const calc::TuningInputs &inputs);

private:
    void PartsComboSeriesChange(int index);
    void PartsSpinToleranceChange(double tolerance);
    void PartsButtonPrintClick();
    void PartsButtonCopyClick();
    void PartsButtonCloseClick();

    calc::Series ChosenSeries() const;
    void Analyse(const calc::TuningInputs &inputs);
    void ShowInputs();
    void ShowIdeal();
    void ShowStandard();
    void ShowAllowedL1();
    void ShowDial();

    Ui::TFormParts ui;
    calc::PartsAnalysis analysis;
    TFormDialPrint *dialPrint = nullptr; // made on first use, keeps its settings
};
