#pragma once

#include "tests/support/MainWindowFixture.h"

#include "calc/parts/PartsAnalysis.h"

#include <QMenu>

#include <vector>

class TFormParts;

// A design as typed into the main window, named for the failure messages.
struct Design {
    const char *name;
    QStringList inputs;
};

// The main window with its context menu and the parts window, reached by keys and clicks.
class PartsWindowTest : public MainWindowTest {
protected:
    enum class MenuWay { RightButtonOnEmptyArea, RightButtonOnLabel, RightButtonOnButton, MenuKey, ShiftF10 };
    static constexpr MenuWay AllWays[] = {MenuWay::RightButtonOnEmptyArea, MenuWay::RightButtonOnLabel,
                                          MenuWay::RightButtonOnButton, MenuWay::MenuKey, MenuWay::ShiftF10};
    static const char *Describe(MenuWay way);

    void TearDown() override;

    // The inputs from the first button on and Run, acknowledging the message when one comes
    // (a negative C1 or C2).
    static void Calculate(const QStringList &inputs);
    // The context menu as the way opens it; null when none showed.
    static QMenu *OpenMenu(MenuWay way);
    static QAction *PartsItem(QMenu *menu);
    // The context menu by Shift+F10, its item by Enter, and the window that opens.
    static TFormParts *OpenPartsByKeys();
    // The parts window, once the main window has made it; null before.
    static TFormParts *Parts();

    static QString Text(const char *label);
    static QWidget *Control(const char *name);

    // Points typed into the parts window's alignment part as a person enters them, the part
    // checked first where it is not: its button adds a row, then the two cells by keys.
    static void TypeMeasured(const std::vector<calc::MeasuredPoint> &points);

    // The inputs as the main window stores them from these texts.
    static calc::TuningInputs InputsOf(const QStringList &inputs);
};
