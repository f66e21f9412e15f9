#pragma once

#include "ui_C4.h"

#include <QDialog>

// Asks for the tank capacitance C4, in pF. Only its OK button closes it.
class TFormC4 : public QDialog {
    Q_OBJECT

public:
    explicit TFormC4(QWidget *parent = nullptr);

    // Shows the dialog modally, then returns the field's text, never empty.
    QString GetValue();
    void ClearFields();

private:
    void closeEvent(QCloseEvent *event) override;

    void FormC4ButtonOKClick();
    void EditC4KeyDown(int key);
    void EditC4KeyPress(char32_t &key);

    Ui::TFormC4 ui;
};

extern TFormC4 *FormC4;
