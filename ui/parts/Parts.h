#pragma once

#include "calc/parts/PartsAnalysis.h"
#include "ui/parts/PartsModule.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class TFormParts;
}
class TFormDialPrint;

// Parts a builder can buy for a calculation: the nearest pair of a standard series, the band
// it gives and how far the parts' tolerance moves it, the coils that would work, and the
// dial of both pairs. A window of its own beside the main window, never kept above it:
// made on first use, hidden when closed.
class TFormParts : public QWidget, public PartsWindowInterface {
    Q_OBJECT

public:
    explicit TFormParts(QWidget *parent = nullptr);
    ~TFormParts() override;

    void ShowAnalysis(const calc::TuningInputs &inputs) override;
    void Follow(const calc::TuningInputs &inputs) override;
    void ShowNoCalculation() override;
    bool IsOpen() const override { return isVisible(); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void PartsComboSeriesChange(int index);
    void PartsSpinToleranceChange(double tolerance);
    void PartsComboPlatesChange(int index);
    void PartsButtonPrintClick();
    void PartsButtonCopyClick();
    void PartsButtonCloseClick();
    void PartsFeatureChange();
    // Tab from the choices through each part's fields, then to the buttons: the designed order
    // moves a part's box without its fields.
    void TabThroughTheParts();

    calc::Series ChosenSeries() const;
    // The analysis with the plates shown; a measured capacitor's ends stand for the entered
    // ones, as on the command line. None where the law cannot take the entered capacitor:
    // the window says why instead.
    void Analyse(const calc::TuningInputs &inputs);
    void ShowInputs();
    void ShowIdeal();
    void ShowStandard();
    void ShowCover();
    void ShowTrim();
    void ShowAllowedL1();
    void ShowDial();
    void ShowCoil();
    void ShowAlignment();
    void ShowDrift();
    void ShowEmpty(const QString &reason);
    void FitScreen();
    // The parts below the designed rows, each asked only where it is checked.
    std::vector<QWidget *> FeatureParts() const;

    std::unique_ptr<Ui::TFormParts> ui;
    // The design shown and its analysis; none before the first and after the calculation is cleared.
    std::optional<calc::Design> design;
    std::optional<calc::PartsAnalysis> analysis;
    // The inputs of the calculation followed, kept while a law cannot take them.
    std::optional<calc::TuningInputs> followed;
    // The inputs the analysis shown was made for: shown again for them, the window has nothing to redo.
    std::optional<calc::TuningInputs> analysedFor;
    // The measured capacitor read last, and the plates shown: the list goes back there when a
    // choice fails.
    std::optional<calc::PlateCurve> measured;
    int shownPlates = 0;
    QAction *copy = nullptr;
    TFormDialPrint *dialPrint = nullptr; // made on first use, keeps its settings
    bool sized = false;                  // once: after that the window keeps the size the user gives it
};
