#pragma once

#include "ui/dialogs/TextRange.h"
#include "ui_Freq.h"

#include <QDialog>

// Asks for the tuning band, lower and upper edge in kHz.
class TFormFreq : public QDialog {
    Q_OBJECT

public:
    explicit TFormFreq(QWidget *parent = nullptr);

    // The texts of the last showing; GetRange fills it.
    static TextRange fr;

    // Shows the dialog modally, then returns fr with the fields' texts, however the dialog closed.
    TextRange &GetRange();
    void ClearFields();

private:
    void Button_OKClick();
    void Edit_FreqMinKeyDown(int key);
    void Edit_FreqMaxKeyDown(int key);
    void Edit_FreqMinKeyPress(char32_t &key);

    Ui::TFormFreq ui;
};

extern TFormFreq *FormFreq;
