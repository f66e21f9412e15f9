#pragma once

#include "calc/tank/RejectedInputs.h"
#include "calc/tank/TuningSolver.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class QMenu;
class PartsWindowInterface;

namespace Ui {
class TForm_Main;
}

// The six inputs in their units of entry (kHz, pF, µH), and the last results in pF.
struct TTuningValues {
    double FreqMin = 0;
    double FreqMax = 0;
    double CMin = 0;
    double CMax = 0;
    double L1 = 0;
    double C4 = 0;
    double C1 = 0;
    double C2 = 0;
};

// The main window: schematic, the four input buttons with their values, Run, Clear, Close.
class TForm_Main : public QWidget {
    Q_OBJECT

public:
    explicit TForm_Main(QWidget *parent = nullptr);
    ~TForm_Main() override;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ButtonFreqClick();
    void ButtonCVarClick();
    void MainButtonLClick();
    void MainButtonC4Click();
    void MainButtonRunClick();
    void MainButtonClearClick();
    void ButtonCloseClick();
    void MainMenuPartsClick();

    calc::TuningInputs Inputs() const;
    void KeepCompletedCalculation(const calc::TuningResult &result);
    void ShowContextMenu(QPoint globalPosition, bool byKeyboard);

    // The design's generated class stays with this unit: the rest of the program sees the window only.
    std::unique_ptr<Ui::TForm_Main> ui;
    TTuningValues TuningValues;
    calc::RejectedInputs Rejections;
    // The inputs of the last completed calculation, while its C1 and C2 are parts one can buy.
    std::optional<calc::TuningInputs> PartsInputs;
    // Made on first use. The parts window is a window of its own, not one over this one,
    // so either can be brought to the front.
    QMenu *MainPopupMenu = nullptr;
    std::unique_ptr<PartsWindowInterface> FormParts;
};

extern TForm_Main *Form_Main;
