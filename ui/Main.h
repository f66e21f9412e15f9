#pragma once

#include "ui_Main.h"

#include <QWidget>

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

private:
    void ButtonFreqClick();
    void ButtonCVarClick();
    void MainButtonLClick();
    void MainButtonC4Click();
    void MainButtonRunClick();
    void MainButtonClearClick();
    void ButtonCloseClick();

    Ui::TForm_Main ui;
    TTuningValues TuningValues;
};

extern TForm_Main *Form_Main;
