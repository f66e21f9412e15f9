#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// One of the four input dialogs, as the main window uses it.
struct DialogCase {
    std::string name;
    QDialog *(*dialog)();
    QStringList (*run)(); // GetRange or GetValue: the texts, lower bound first
    void (*clearFields)();
    QStringList fields; // lower bound first
    QString ok;
    QString alarm;
    bool closeBox; // a close request closes it
};

extern const std::vector<DialogCase> EveryDialog;
extern const std::vector<DialogCase> RangeDialogs;
// The dialogs by their closeBox.
extern const std::vector<DialogCase> DialogsWithCloseBox;
extern const std::vector<DialogCase> DialogsWithoutCloseBox;

std::string NameOf(const testing::TestParamInfo<DialogCase> &info);
void PrintTo(const DialogCase &dialog, std::ostream *out);

// The five windows exist for the test, as they do for a run of the program.
class DialogTest : public testing::TestWithParam<DialogCase> {
protected:
    void SetUp() override;
    void TearDown() override;

    QDialog *Dialog() const;
    QLineEdit *Field(int index) const;
    QPushButton *Ok() const;
    QLabel *Alarm() const;

    // Opens the dialog as the main window does and lets `steps` act as a person while it
    // shows. A dialog the steps leave open is a failure, and is shut so the test goes on.
    QStringList Show(const std::function<void()> &steps);

    // Types each value into the focused field followed by Enter, then Enter once more on OK.
    void EnterAll(const QStringList &values) const;

    // Values for every field of the dialog: a lower bound above the upper one is fine here.
    QStringList SomeValues() const;
};

QWidget *Focused();
void Click(QWidget *control);
