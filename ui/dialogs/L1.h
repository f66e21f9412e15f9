#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TFormL1;
}

// Asks for the inductance of the tank coil L1, in µH.
class TFormL1 : public QDialog {
    Q_OBJECT

public:
    explicit TFormL1(QWidget *parent = nullptr);
    ~TFormL1() override;

    // Shows the dialog modally, then returns the field's text, however the dialog closed.
    QString GetValue();
    void ClearFields();

    // The controls are made on the first showing.
    void setVisible(bool visible) override;

private:
    Ui::TFormL1 &Controls();
    void SetUp();

    void L1_ButtonOKClick();
    void L1_EditKeyDown(int key);
    void L1_EditKeyPress(char32_t &key);

    std::unique_ptr<Ui::TFormL1> ui;
};

extern TFormL1 *FormL1;
