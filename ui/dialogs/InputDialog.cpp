#include "ui/dialogs/InputDialog.h"

#include "app/Appearance.h"
#include "app/Placement.h"
#include "app/Heap.h"
#include "calc/tank/NumericField.h"
#include "ui/dialogs/Warning.h"

#include <QDialog>
#include <QLineEdit>

void SetUpInputDialog(QDialog *dialog, DesignedPlace place, QPushButton *ok)
{
    ApplyDesign(dialog);
    PlaceWindow(dialog, place.position, place.outerSize);
    KeepDialogKeys(dialog, ok);
}

namespace {

// A field's undo history grows with every key for as long as the field lives: a thousand
// calculations typed in would hold every one of their keys. setText() starts a new history;
// the caret and the selection stay where they were.
void StartNewHistory(QLineEdit *field)
{
    const int cursor = field->cursorPosition();
    const int selectionStart = field->selectionStart();
    const int selectionLength = field->selectionLength();
    field->setText(field->text());
    if (selectionStart >= 0 && selectionStart + selectionLength == cursor)
        field->setSelection(selectionStart, selectionLength);
    else if (selectionStart >= 0)
        field->setSelection(selectionStart + selectionLength, -selectionLength);
    else
        field->setCursorPosition(cursor);
}

} // namespace

TextRange ShowForRange(QDialog *dialog, QLineEdit *min, QLineEdit *max)
{
    StartNewHistory(min);
    StartNewHistory(max);
    dialog->exec();
    return {min->text(), max->text()};
}

QString ShowForValue(QDialog *dialog, QLineEdit *field)
{
    StartNewHistory(field);
    dialog->exec();
    return field->text();
}

void AcceptUnlessEmpty(QDialog *dialog, QLabel *warning, std::initializer_list<QLineEdit *> fields)
{
    for (QLineEdit *field : fields) {
        if (field->text().isEmpty()) {
            WarnOfEmptyField(warning, field);
            return;
        }
    }
    dialog->accept();
}

void MoveOnAtEnter(int virtualKey, QWidget *next)
{
    if (virtualKey == VirtualKeyReturn)
        next->setFocus(Qt::TabFocusReason);
}

void FilterNumericKey(char32_t &character)
{
    if (!calc::IsNumericKey(character))
        character = 0;
}

void ClearFieldTexts(std::initializer_list<QLineEdit *> fields)
{
    // clear() would keep the text in the undo history: a huge paste would stay in memory,
    // and Undo in the context menu would bring it back. setText() starts a new history.
    for (QLineEdit *field : fields)
        field->setText(QString());
    ReturnFreedMemory();
}
