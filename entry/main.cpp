#include "app/DisplayCheck.h"
#include "app/Guard.h"
#include "app/Session.h"
#include "ui/WindowRegistry.h"

#include <QApplication>

#include <cstdio>

int main(int, char *argv[])
{
    // Without a platform that can start, Qt would abort with a core dump and a hint that
    // does not apply; the user gets one line saying what is missing instead.
    if (const QString missing = WhyNoPlatformCanStart(); !missing.isEmpty()) {
        std::fprintf(stderr, "%s\n", missing.toLocal8Bit().constData());
        return 1;
    }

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
