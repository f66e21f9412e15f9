#pragma once

#include "ui_L1.h"

#include <QDialog>

// Asks for the inductance of the tank coil L1, in µH.
class TFormL1 : public QDialog {
    Q_OBJECT

public:
    explicit TFormL1(QWidget *parent = nullptr);

    // Shows the dialog modally, then returns the field's text, however the dialog closed.
    QString GetValue();
    void ClearFields();

private:
    void L1_ButtonOKClick();
    void L1_EditKeyDown(int key);
    void L1_EditKeyPress(char32_t &key);

    Ui::TFormL1 ui;
};

extern TFormL1 *FormL1;
