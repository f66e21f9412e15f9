#pragma once

#include "tests/support/ModalDriver.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

// Failure messages show texts as texts.
inline void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }

// What a person does with one modal window: it runs once that window shows.
using ModalStep = std::function<void(QWidget *modal)>;

// The modal windows the next key opens, answered one after another in the order they appear;
// a window that was open below the one a step answered is never taken for the next.
void WhenModalsShown(std::vector<ModalStep> steps);

// Types each value into the dialog followed by Enter; a last Enter presses its OK button.
ModalStep FillIn(QWidget *dialog, QStringList values);

// Each value typed over its field's text, in the dialog's fields in order, whatever has the
// focus when it shows again; Enter moves on from the last field to OK, another presses it.
ModalStep Retype(QWidget *dialog, QStringList values);

// Records a message box, runs `whileShown` while it is still on screen, then presses its button.
ModalStep Acknowledge(BoxSeen *seen, std::function<void()> whileShown = {});

// The title-bar close box.
ModalStep CloseByTitleBar(QWidget *dialog);

class ModalActivity;

// The program as a person starts it: all five windows, the main one shown and active.
class MainWindowTest : public testing::Test {
protected:
    MainWindowTest();
    ~MainWindowTest() override;

    void SetUp() override;
    void TearDown() override;

    static QLabel *Label(const char *name);
    static QPushButton *Button(const char *name);
    static QWidget *Focused();

    // A key on the main window, to whatever control has the focus there.
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // Space on the focused button, with a person's answers to the modal windows it opens.
    static void PressFocused(std::vector<ModalStep> steps = {});

    // Band, variable capacitor, L1 and C4 from the start, along the path the focus takes.
    static void EnterInputs(const QStringList &inputs);

    static const QStringList TypicalInputs;

    // For a test that answers every modal window itself, for as long as it likes.
    void WatchForUnansweredModals(bool on);

private:
    // An unexpected modal window would block the test for good: close it and fail instead.
    // Unanswered is a modal window seen at two ticks with no key, click or showing between.
    QTimer watchdog;
    std::unique_ptr<ModalActivity> activity;
    QPointer<QWidget> modalSeen;
    long activitySeen = 0;
};
