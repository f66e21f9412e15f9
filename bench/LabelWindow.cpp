// The first-paint baseline: a window of the main window's size and place showing one label in
// the windows' design font, and nothing else.
#include "app/Appearance.h"
#include "bench/BaselineWindow.h"

#include <QLabel>

int main(int argc, char *argv[])
{
    return ShowBaselineWindow(argc, argv, [](QWidget &window) {
        window.setFont(DesignFont(WindowFontPixels));
        (new QLabel(QString::fromUtf8("Расчет узла настройки"), &window))->move(8, 8);
    });
}
