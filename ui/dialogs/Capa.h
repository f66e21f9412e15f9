#pragma once

#include "ui/dialogs/TextRange.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TCVar;
}

// Asks for the capacitance range of the variable capacitor, minimum and maximum in pF.
class TCVar : public QDialog {
    Q_OBJECT

public:
    explicit TCVar(QWidget *parent = nullptr);
    ~TCVar() override;

    // The texts of the last showing; GetRange fills it.
    static TextRange cap;

    // Shows the dialog modally, then returns cap with the fields' texts, however the dialog closed.
    TextRange &GetRange();
    void ClearFields();

    // The controls are made on the first showing.
    void setVisible(bool visible) override;

private:
    Ui::TCVar &Controls();
    void SetUp();

    void CVar_ButtonOKClick();
    void CVar_EditCMinKeyDown(int key);
    void CVar_EditCMaxKeyDown(int key);
    void CVar_EditCMinKeyPress(char32_t &key);

    std::unique_ptr<Ui::TCVar> ui;
};

extern TCVar *CVar;
