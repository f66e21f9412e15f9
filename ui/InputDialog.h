#pragma once

#include "app/Guard.h"

#include <QPoint>
#include <QSize>
#include <QPushButton>

#include <initializer_list>

class QDialog;
class QLabel;
class QLineEdit;
class QWidget;

// What the four input dialogs share: their look and place, OK through the guard, and the
// dialog keys (Escape does nothing; OK takes Enter only without modifiers).
void SetUpInputDialog(QDialog *dialog, QPoint position, QSize outerSize, QPushButton *ok);

template <class Dialog>
void SetUpInputDialog(Dialog *dialog, QPoint position, QSize outerSize, QPushButton *ok, void (Dialog::*okClick)())
{
    SetUpInputDialog(dialog, position, outerSize, ok);
    QObject::connect(ok, &QPushButton::clicked, dialog, Guarded(dialog, okClick));
}

// The OK handler's test: false, after warning of the first empty field in order.
bool NoFieldEmpty(QLabel *warning, std::initializer_list<QLineEdit *> fields);

// A key-down handler's one job: Enter works as Tab does, on to the next control.
void MoveOnAtEnter(int virtualKey, QWidget *next);

// A character handler's one job: a character no numeric field takes becomes 0.
void FilterNumericKey(char32_t &character);

// Clear empties every field of the dialogs.
void ClearFieldTexts(std::initializer_list<QLineEdit *> fields);
