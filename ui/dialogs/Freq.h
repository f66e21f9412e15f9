#pragma once

#include "ui/dialogs/TextRange.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TFormFreq;
}

// Asks for the tuning band, lower and upper edge in kHz.
class TFormFreq : public QDialog {
    Q_OBJECT

public:
    explicit TFormFreq(QWidget *parent = nullptr);
    ~TFormFreq() override;

    // The texts of the last showing; GetRange fills it.
    static TextRange fr;

    // Shows the dialog modally, then returns fr with the fields' texts, however the dialog closed.
    TextRange &GetRange();
    void ClearFields();

    // The controls are made on the first showing.
    void setVisible(bool visible) override;

private:
    Ui::TFormFreq &Controls();
    void SetUp();

    void Button_OKClick();
    void Edit_FreqMinKeyDown(int key);
    void Edit_FreqMaxKeyDown(int key);
    void Edit_FreqMinKeyPress(char32_t &key);

    std::unique_ptr<Ui::TFormFreq> ui;
};

extern TFormFreq *FormFreq;
