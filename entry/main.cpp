#include "app/DisplayCheck.h"
#include "app/FontConfiguration.h"
#include "app/Guard.h"
#include "app/Heap.h"
#include "app/Session.h"
#include "ui/WindowRegistry.h"

#include <QApplication>

#include <cstdio>
#include <memory>

int main(int, char *argv[])
{
    KeepOneHeap();
    FontConfigurationReading fonts;

    // Without a platform that can start, Qt would abort with a core dump and a hint that
    // does not apply, or wait for ever on a server that never answers; the user gets one
    // line saying what is missing instead.
    const PlatformChoice choice = ChoosePlatform();
    if (!choice.refusal.isEmpty()) {
        std::fprintf(stderr, "%s\n", choice.refusal.toLocal8Bit().constData());
        return 1;
    }

    // The program takes no options: Qt sees only its name and the platform chosen, so none
    // of Qt's own command-line options (-style, -reverse, -qwindowtitle, …) can act.
    char fallbackName[] = "tuner";
    char platformOption[] = "-platform";
    QByteArray platform = choice.platform;
    char *qtArgv[] = {argv[0] ? argv[0] : fallbackName, platformOption, platform.data(), nullptr};
    int qtArgc = platform.isEmpty() ? 1 : 3;
    if (platform.isEmpty())
        qtArgv[1] = nullptr;
    auto watch = std::make_unique<PlatformStartWatch>(choice.whyNoneStarts);
    QApplication application(qtArgc, qtArgv);
    if (QGuiApplication::screens().isEmpty())
        PlatformStartWatch::Fail();
    watch.reset();

    // Every handler runs guarded, so no exception crosses the event loop; only the
    // set-up before it needs a guard of its own.
    bool started = false;
    RunGuarded([&] {
        SetUpApplication(application);
        CreateWindows();
        ShowMainWindow();
        started = true;
    });
    fonts.Finish();
    const int status = started ? QApplication::exec() : 1;
    DestroyWindows();
    return status;
}
