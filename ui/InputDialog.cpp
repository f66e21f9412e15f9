#include "ui/InputDialog.h"

#include "app/Appearance.h"
#include "app/FreedMemory.h"
#include "calc/NumericField.h"
#include "ui/FieldKeys.h"
#include "ui/Warning.h"

#include <QDialog>
#include <QLineEdit>

void SetUpInputDialog(QDialog *dialog, QPoint position, QSize outerSize, QPushButton *ok)
{
    ApplyDesign(dialog);
    PlaceWindow(dialog, position, outerSize);
    KeepDialogKeys(dialog, ok);
}

bool NoFieldEmpty(QLabel *warning, std::initializer_list<QLineEdit *> fields)
{
    for (QLineEdit *field : fields) {
        if (calc::IsEmptyText(field->text().toStdString())) {
            WarnOfEmptyField(warning, field);
            return false;
        }
    }
    return true;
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
