#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TFormC4;
}

// Asks for the tank capacitance C4, in pF. Only its OK button closes it.
class TFormC4 : public QDialog {
    Q_OBJECT

public:
    explicit TFormC4(QWidget *parent = nullptr);
    ~TFormC4() override;

    // Shows the dialog modally, then returns the field's text, never empty.
    QString GetValue();
    void ClearFields();

    // The controls are made on the first showing.
    void setVisible(bool visible) override;

private:
    void closeEvent(QCloseEvent *event) override;

    Ui::TFormC4 &Controls();
    void SetUp();

    void FormC4ButtonOKClick();
    void EditC4KeyDown(int key);
    void EditC4KeyPress(char32_t &key);

    std::unique_ptr<Ui::TFormC4> ui;
};

extern TFormC4 *FormC4;
