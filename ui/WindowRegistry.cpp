#include "ui/WindowRegistry.h"

#include "ui/dialogs/C4.h"
#include "ui/dialogs/Capa.h"
#include "ui/dialogs/Freq.h"
#include "ui/dialogs/L1.h"
#include "ui/main/Main.h"

TForm_Main *Form_Main = nullptr;
TFormFreq *FormFreq = nullptr;
TCVar *CVar = nullptr;
TFormL1 *FormL1 = nullptr;
TFormC4 *FormC4 = nullptr;

void CreateWindows()
{
    Form_Main = new TForm_Main;
    FormFreq = new TFormFreq;
    CVar = new TCVar;
    FormL1 = new TFormL1;
    FormC4 = new TFormC4;
}

void ShowMainWindow() { Form_Main->show(); }

void DestroyWindows()
{
    delete FormC4;
    delete FormL1;
    delete CVar;
    delete FormFreq;
    delete Form_Main;
    Form_Main = nullptr;
    FormFreq = nullptr;
    CVar = nullptr;
    FormL1 = nullptr;
    FormC4 = nullptr;
}
