#pragma once

#include "ui/dialogs/BuiltOnFirstShowing.h"
#include "ui/dialogs/TextRange.h"

namespace Ui {
class TCVar;
}

// Asks for the capacitance range of the variable capacitor, minimum and maximum in pF.
class TCVar : public BuiltOnFirstShowing<Ui::TCVar> {
    Q_OBJECT

public:
    explicit TCVar(QWidget *parent = nullptr);
    ~TCVar() override;

    // The texts of the last showing; GetRange fills it.
    static TextRange cap;

    // Shows the dialog modally, then returns cap with the fields' texts, however the dialog closed.
    TextRange &GetRange();
    void ClearFields();

private:
    void SetUp() override;

    void CVar_ButtonOKClick();
    void CVar_EditCMinKeyDown(int key);
    void CVar_EditCMaxKeyDown(int key);
    void CVar_EditCMinKeyPress(char32_t &key);
};

extern TCVar *CVar;
