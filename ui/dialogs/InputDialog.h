#pragma once

#include "app/Guard.h"
#include "ui/dialogs/FieldKeys.h"
#include "ui/dialogs/TextRange.h"

#include <QPoint>
#include <QSize>
#include <QPushButton>

#include <initializer_list>

class QDialog;
class QLabel;
class QLineEdit;
class QWidget;

// Where an input dialog first stands: its frame's top left on screen and its outer size.
struct DesignedPlace {
    QPoint position;
    QSize outerSize;
};

// A title bar with the caption, the system menu and the close box, and no other button.
inline constexpr Qt::WindowFlags CaptionWithSystemMenu =
    Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// A field of a dialog and the dialog's key-down handler for it.
template <class Dialog>
struct FieldKeyDown {
    QLineEdit *field;
    void (Dialog::*keyDown)(int virtualKey);
};

// What the four input dialogs share: their look and place, and the dialog keys (Escape
// does nothing; OK takes Enter only without modifiers).
void SetUpInputDialog(QDialog *dialog, DesignedPlace place, QPushButton *ok);

// The above, then OK's click and the fields' keys wired to the dialog's handlers, all
// through the guard; one character handler serves every field of a dialog.
template <class Dialog>
void SetUpInputDialog(Dialog *dialog, DesignedPlace place, QPushButton *ok, void (Dialog::*okClick)(),
                      void (Dialog::*keyPress)(char32_t &), std::initializer_list<FieldKeyDown<Dialog>> fields)
{
    SetUpInputDialog(dialog, place, ok);
    QObject::connect(ok, &QPushButton::clicked, dialog, Guarded(dialog, okClick));
    for (const FieldKeyDown<Dialog> &entry : fields)
        RouteFieldKeys(entry.field, dialog, entry.keyDown, keyPress);
}

// Shows the dialog modally, then reads its fields' texts, however it closed. Each showing is an
// editing of its own: Undo goes back within it, and the history of earlier ones is let go.
TextRange ShowForRange(QDialog *dialog, QLineEdit *min, QLineEdit *max);
QString ShowForValue(QDialog *dialog, QLineEdit *field);

// The OK handler's work: closes the dialog, unless it warns of the first empty field in order.
void AcceptUnlessEmpty(QDialog *dialog, QLabel *warning, std::initializer_list<QLineEdit *> fields);

// A key-down handler's one job: Enter works as Tab does, on to the next control.
void MoveOnAtEnter(int virtualKey, QWidget *next);

// A character handler's one job: a character no numeric field takes becomes 0.
void FilterNumericKey(char32_t &character);

// Clear empties every field of the dialogs.
void ClearFieldTexts(std::initializer_list<QLineEdit *> fields);
