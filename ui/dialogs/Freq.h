#pragma once

#include "ui/dialogs/BuiltOnFirstShowing.h"
#include "ui/dialogs/TextRange.h"

namespace Ui {
class TFormFreq;
}

// Asks for the tuning band, lower and upper edge in kHz.
class TFormFreq : public BuiltOnFirstShowing<Ui::TFormFreq> {
    Q_OBJECT

public:
    explicit TFormFreq(QWidget *parent = nullptr);
    ~TFormFreq() override;

    // The texts of the last showing; GetRange fills it.
    static TextRange fr;

    // Shows the dialog modally, then returns fr with the fields' texts, however the dialog closed.
    TextRange &GetRange();
    void ClearFields();

private:
    void SetUp() override;

    void Button_OKClick();
    void Edit_FreqMinKeyDown(int key);
    void Edit_FreqMaxKeyDown(int key);
    void Edit_FreqMinKeyPress(char32_t &key);
};

extern TFormFreq *FormFreq;
