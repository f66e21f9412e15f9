#pragma once

// The five windows live from start-up to exit, in globals named after their classes.
class TForm_Main;
class TFormFreq;
class TCVar;
class TFormL1;
class TFormC4;

extern TForm_Main *Form_Main;
extern TFormFreq *FormFreq;
extern TCVar *CVar;
extern TFormL1 *FormL1;
extern TFormC4 *FormC4;

// Creates the windows in their fixed order: main window first, then the four dialogs, hidden.
void CreateWindows();
void ShowMainWindow();
void DestroyWindows();
