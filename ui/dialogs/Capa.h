#pragma once

#include "ui/dialogs/TextRange.h"
#include "ui_Capa.h"

#include <QDialog>

// Asks for the capacitance range of the variable capacitor, minimum and maximum in pF.
class TCVar : public QDialog {
    Q_OBJECT

public:
    explicit TCVar(QWidget *parent = nullptr);

    // The texts of the last showing; GetRange fills it.
    static TextRange cap;

    // Shows the dialog modally, then returns cap with the fields' texts, however the dialog closed.
    TextRange &GetRange();
    void ClearFields();

private:
    void CVar_ButtonOKClick();
    void CVar_EditCMinKeyDown(int key);
    void CVar_EditCMaxKeyDown(int key);
    void CVar_EditCMinKeyPress(char32_t &key);

    Ui::TCVar ui;
};

extern TCVar *CVar;
