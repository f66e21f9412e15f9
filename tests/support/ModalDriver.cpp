#include "tests/support/ModalDriver.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QCloseEvent>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

void WhenModalShown(std::function<void(QWidget *modal)> action, int timeoutMs)
{
    WhenModalShownOver(std::move(action), {}, timeoutMs);
}

QList<QPointer<QWidget>> ModalsBelow(const QWidget *modal)
{
    QList<QPointer<QWidget>> below;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window != modal && window->isVisible() && window->isModal())
            below << window;
    return below;
}

void WhenModalShownOver(std::function<void(QWidget *modal)> action, QList<QPointer<QWidget>> passedOver, int timeoutMs)
{
    constexpr int stepMs = 5;
    // The timer ends itself; the application deletes one still waiting when a test gives up.
    auto *timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action, passedOver, timeoutMs, waited = 0]() mutable {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && !passedOver.contains(modal) && modal->isVisible() && modal->windowHandle()
            && modal->windowHandle()->isExposed()) {
            timer->stop();
            timer->deleteLater();
            QTimer::singleShot(0, [action, modal] { action(modal); });
            return;
        }
        waited += stepMs;
        if (waited > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no modal window appeared within " << timeoutMs << " ms";
        }
    });
    timer->start(stepMs);
}

void Type(QWidget *window, const QString &text)
{
    QWindow *handle = window->window()->windowHandle();
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(handle, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, handle, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
}

void Press(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window->window()->windowHandle(), key, modifiers);
}

void PressWithText(QWidget *window, Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers)
{
    QTest::sendKeyEvent(QTest::Click, window->window()->windowHandle(), key, text, modifiers);
}

void CloseByWindowManager(QWidget *window)
{
    QCloseEvent request;
    QCoreApplication::sendEvent(window->window()->windowHandle(), &request);
}

QString AsRead(QString shown)
{
    for (const QChar invisible : {u'\u200B', u'\u200E', u'\u2068', u'\u2069'})
        shown.remove(invisible);
    return shown;
}

BoxSeen AcceptMessageBox(QWidget *modal)
{
    BoxSeen seen;
    auto *box = qobject_cast<QMessageBox *>(modal);
    if (!box) {
        ADD_FAILURE() << "the modal window is no message box: " << modal->metaObject()->className();
        return seen;
    }
    seen.title = box->windowTitle();
    seen.shown = box->text();
    seen.text = AsRead(seen.shown);
    seen.icon = box->icon();
    seen.plainText = box->textFormat() == Qt::PlainText;
    const auto buttons = box->buttons();
    for (const QAbstractButton *button : buttons)
        seen.buttons << button->text();
    EXPECT_EQ(buttons.size(), 1);
    if (!buttons.isEmpty())
        QTest::mouseClick(buttons.front(), Qt::LeftButton);
    return seen;
}

void EnterFileName(QWidget *dialog, QLineEdit *field)
{
    constexpr int Attempts = 10;
    constexpr int TakenWithinMs = 1000;
    bool taken = false;
    for (int attempt = 0; attempt < Attempts && !taken; ++attempt) {
        if (QWidget *list = field->completer() ? field->completer()->popup() : nullptr; list && list->isVisible())
            QTest::keyClick(list, Qt::Key_Escape);
        QTest::keyClick(field, Qt::Key_Return);
        taken = QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, TakenWithinMs);
    }
    EXPECT_TRUE(taken) << "the file dialog took no file name";
}
