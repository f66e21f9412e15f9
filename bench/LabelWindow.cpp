// The first-paint baseline: a window of the main window's size and place showing one label in
// the windows' design font, and nothing else.
#include "app/Appearance.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

namespace {

constexpr QPoint Position{96, 94};
constexpr QSize OuterSize{637, 379};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFont(DesignFont(WindowFontPixels));
    window.move(Position);
    window.resize(OuterSize);
    QLabel label(QString::fromUtf8("Расчет узла настройки"), &window);
    label.move(8, 8);
    window.show();
    return QApplication::exec();
}
