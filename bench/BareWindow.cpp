// The start-up baseline: one empty window of the main window's size and place, nothing
// else. Under the benchmark there is no window manager, so the client size is the outer size.
#include <QApplication>
#include <QWidget>

namespace {

constexpr QPoint Position{96, 94};
constexpr QSize OuterSize{637, 379};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.move(Position);
    window.resize(OuterSize);
    window.show();
    return QApplication::exec();
}
