// Stands in for the main window until the real one lands: opens the four dialogs.
#include "Main.h"

#include "C4.h"
#include "Capa.h"
#include "Freq.h"
#include "Guard.h"
#include "L1.h"

TForm_Main::TForm_Main(QWidget *parent) : QWidget(parent)
{
    ui.setupUi(this);
    connect(ui.ButtonFreq, &QPushButton::clicked, Guarded(this, &TForm_Main::ButtonFreqClick));
    connect(ui.ButtonCVar, &QPushButton::clicked, Guarded(this, &TForm_Main::ButtonCVarClick));
    connect(ui.MainButtonL, &QPushButton::clicked, Guarded(this, &TForm_Main::MainButtonLClick));
    connect(ui.MainButtonC4, &QPushButton::clicked, Guarded(this, &TForm_Main::MainButtonC4Click));
}

void TForm_Main::ButtonFreqClick() { FormFreq->GetRange(); }

void TForm_Main::ButtonCVarClick() { CVar->GetRange(); }

void TForm_Main::MainButtonLClick() { FormL1->GetValue(); }

void TForm_Main::MainButtonC4Click() { FormC4->GetValue(); }
