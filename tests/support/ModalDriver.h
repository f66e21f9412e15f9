#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLineEdit;

#include <functional>
#include <string>

// A person's hand while a modal loop runs: once a modal window (a dialog or a
// message box) is showing and active, `action` runs on it. Schedule it before
// the call that blocks. Gives up after timeoutMs and records a test failure.
void WhenModalShown(std::function<void(QWidget *modal)> action, int timeoutMs = 5000);
// The same for a modal window other than these: those that were open below the one an earlier
// step answered, which are on top again once it closes, before the window it leads to shows.
void WhenModalShownOver(std::function<void(QWidget *modal)> action, QList<QPointer<QWidget>> passedOver,
                        int timeoutMs = 5000);
// The modal windows open below this one.
QList<QPointer<QWidget>> ModalsBelow(const QWidget *modal);

// Keys as a person types them, through the window system, to whatever has the focus.
// A character beyond ASCII comes as the key a national layout has for it (ы on a Russian one).
void Type(QWidget *window, const QString &text);
void Press(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A key with the text the window system gives it, where that differs between systems.
void PressWithText(QWidget *window, Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Enter in a file dialog's name field until the dialog takes the name. The field's completer
// fills its list as the folder is read, in a thread of its own, and may open it at any moment:
// an open list takes an Enter for itself, as a person sees it do, and Escape closes it first.
// A test failure where the dialog never takes the name.
void EnterFileName(QWidget *dialog, QLineEdit *field);

// What the window system sends when a person uses the title bar's close box or Alt+F4.
void CloseByWindowManager(QWidget *window);

// A box's text as a person reads it: without the invisible break opportunities, direction
// mark and isolate that the box adds.
QString AsRead(QString shown);

// The text, title, icon and buttons of a showing message box, then presses its only button.
struct BoxSeen {
    QString title;
    QString text;  // as read
    QString shown; // as the box holds it
    int icon = -1;
    bool plainText = false;
    QStringList buttons;
};
BoxSeen AcceptMessageBox(QWidget *modal);
