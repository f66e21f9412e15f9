#pragma once

#include "ui/dialogs/BuiltOnFirstShowing.h"

namespace Ui {
class TFormL1;
}

// Asks for the inductance of the tank coil L1, in µH.
class TFormL1 : public BuiltOnFirstShowing<Ui::TFormL1> {
    Q_OBJECT

public:
    explicit TFormL1(QWidget *parent = nullptr);
    ~TFormL1() override;

    // Shows the dialog modally, then returns the field's text, however the dialog closed.
    QString GetValue();
    void ClearFields();

private:
    void SetUp() override;

    void L1_ButtonOKClick();
    void L1_EditKeyDown(int key);
    void L1_EditKeyPress(char32_t &key);
};

extern TFormL1 *FormL1;
