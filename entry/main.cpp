#include "app/Guard.h"
#include "app/Session.h"
#include "ui/WindowRegistry.h"

#include <QApplication>

int main(int, char *argv[])
{
    // The program takes no options: Qt sees only its name, so none of Qt's own
    // command-line options (-style, -reverse, -qwindowtitle, …) can act.
    int qtArgc = 1;
    char fallbackName[] = "tuner";
    char *qtArgv[] = {argv[0] ? argv[0] : fallbackName, nullptr};
    QApplication application(qtArgc, qtArgv);

    // Every handler runs guarded, so no exception crosses the event loop; only the
    // set-up before it needs a guard of its own.
    bool started = false;
    RunGuarded([&] {
        SetUpApplication(application);
        CreateWindows();
        ShowMainWindow();
        started = true;
    });
    if (started)
        QApplication::exec();
    DestroyWindows();
    return 0;
}
