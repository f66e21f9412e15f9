#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <string>

// A person's hand while a modal loop runs: once a modal window (a dialog or a
// message box) is showing and active, `action` runs on it. Schedule it before
// the call that blocks. Gives up after timeoutMs and records a test failure.
void WhenModalShown(std::function<void(QWidget *modal)> action, int timeoutMs = 5000);

// Keys as a person types them, through the window system, to whatever has the focus.
void Type(QWidget *window, const QString &text);
void Press(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The text, title and icon of a showing message box, then presses its only button.
struct BoxSeen {
    QString title;
    QString text;
    int icon = -1;
    bool plainText = false;
};
BoxSeen AcceptMessageBox(QWidget *modal);
