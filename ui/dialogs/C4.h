#pragma once

#include "ui/dialogs/BuiltOnFirstShowing.h"

namespace Ui {
class TFormC4;
}

// Asks for the tank capacitance C4, in pF. Only its OK button closes it.
class TFormC4 : public BuiltOnFirstShowing<Ui::TFormC4> {
    Q_OBJECT

public:
    explicit TFormC4(QWidget *parent = nullptr);
    ~TFormC4() override;

    // Shows the dialog modally, then returns the field's text, never empty.
    QString GetValue();
    void ClearFields();

private:
    void closeEvent(QCloseEvent *event) override;

    void SetUp() override;

    void FormC4ButtonOKClick();
    void EditC4KeyDown(int key);
    void EditC4KeyPress(char32_t &key);
};

extern TFormC4 *FormC4;
