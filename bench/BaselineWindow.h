#pragma once

#include <QApplication>
#include <QWidget>

// A window of the main window's size and place, with what the baseline adds to it, shown
// until it closes. Under the benchmark there is no window manager, so the client size is the
// outer size.
template <class Dress>
int ShowBaselineWindow(int argc, char *argv[], Dress dress)
{
    QApplication application(argc, argv);
    QWidget window;
    window.move(QPoint{96, 94});
    window.resize(QSize{637, 379});
    dress(window);
    window.show();
    return QApplication::exec();
}
