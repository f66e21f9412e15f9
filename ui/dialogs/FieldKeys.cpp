#include "ui/dialogs/FieldKeys.h"

#include "app/Guard.h"

#include <QContextMenuEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

bool IsEnter(const QKeyEvent &key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

int VirtualKeyOf(const QKeyEvent &key) { return IsEnter(key) ? VirtualKeyReturn : VirtualKeyNone; }

// Some platforms attach DEL to the Delete key; in these fields it types nothing, it only deletes.
QString TypedText(const QKeyEvent &key) { return key.key() == Qt::Key_Delete ? QString() : key.text(); }

class FieldKeyRouter : public QObject {
public:
    FieldKeyRouter(QLineEdit *field, KeyDownHandler keyDown, KeyPressHandler keyPress)
        : QObject(field), field(field), keyDown(std::move(keyDown)), keyPress(std::move(keyPress))
    {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ContextMenu) {
            ShowContextMenu(static_cast<QContextMenuEvent *>(event)->globalPos());
            return true;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto &key = *static_cast<QKeyEvent *>(event);
        if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)
            return false;
        bool consumed = true; // a failing handler ends the key here
        RunGuarded([&] { consumed = Route(key); });
        return consumed;
    }

private:
    // Qt's own menu, less the shortcuts it names after a tab: this router turns them into
    // characters the handlers discard, so none of them works in the field.
    void ShowContextMenu(QPoint where)
    {
        QMenu *menu = field->createStandardContextMenu();
        for (QAction *action : menu->actions())
            action->setText(action->text().section(u'\t', 0, 0));
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(where);
    }

    // Whether the key has been dealt with and must not reach the field.
    bool Route(const QKeyEvent &key)
    {
        const int virtualKey = VirtualKeyOf(key);
        keyDown(virtualKey);
        const QString typed = TypedText(key);
        QString kept;
        for (char32_t character : typed.toUcs4()) {
            keyPress(character);
            if (character != 0)
                kept += QString::fromUcs4(&character, 1);
        }
        if (virtualKey == VirtualKeyReturn)
            return true;
        if (kept == typed)
            return false;
        if (!kept.isEmpty())
            field->insert(kept);
        return true;
    }

    QLineEdit *field;
    KeyDownHandler keyDown;
    KeyPressHandler keyPress;
};

class DialogKeyKeeper : public QObject {
public:
    DialogKeyKeeper(QDialog *dialog, QPushButton *ok) : QObject(dialog), ok(ok) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto &key = *static_cast<QKeyEvent *>(event);
        if (key.key() == Qt::Key_Escape)
            return true;
        return watched == ok && IsEnter(key) && (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier;
    }

private:
    QPushButton *ok;
};

} // namespace

void RouteFieldKeys(QLineEdit *field, KeyDownHandler keyDown, KeyPressHandler keyPress)
{
    // Typed characters must come as key events, where the filter sees them, not as input-method commits.
    field->setAttribute(Qt::WA_InputMethodEnabled, false);
    field->installEventFilter(new FieldKeyRouter(field, std::move(keyDown), std::move(keyPress)));
}

void KeepDialogKeys(QDialog *dialog, QPushButton *ok)
{
    auto *keeper = new DialogKeyKeeper(dialog, ok);
    dialog->installEventFilter(keeper);
    ok->installEventFilter(keeper);
}
