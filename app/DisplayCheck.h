#pragma once

#include <QByteArray>
#include <QString>

// How the program meets the window system, decided before the application object exists.
struct PlatformChoice {
    QString refusal;       // the one line of a start that cannot work; empty to go on
    QByteArray platform;   // the platform Qt is asked for; empty for Qt's own choice
    QString whyNoneStarts; // the one line for a Qt that can start none of the platforms it tries
};

// Qt's own choice stands, and a platform the user named: only where nothing is named and an
// X server answers is X11 asked for, as the windows' places and sizes need it. Every question
// asked of a server is bounded in time.
PlatformChoice ChoosePlatform();

// While it lives, Qt's fatal message (no platform could start) becomes `line` on stderr
// and exit status 1, instead of an abort; Qt's other messages meanwhile are held back and
// passed on when it ends, as only a start that fails must be said in one line.
class PlatformStartWatch {
public:
    explicit PlatformStartWatch(const QString &line);
    PlatformStartWatch(const PlatformStartWatch &) = delete;
    PlatformStartWatch &operator=(const PlatformStartWatch &) = delete;
    ~PlatformStartWatch();

    // A platform that started with no screen to show a window on (linuxfb without a frame
    // buffer) fails as well: Qt would abort at the first window.
    [[noreturn]] static void Fail();
};
