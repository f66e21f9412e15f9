#include "app/DisplayCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QSet>
#include <QStringList>

#if TUNER_X11
#include <xcb/xcb.h>
#endif

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

// The platform Qt starts on this build when nothing names another; on Linux it is X11.
constexpr const char *DefaultPlatform = "xcb";
constexpr const char *DefaultWaylandDisplay = "wayland-0";

// The keys of the platform plugins Qt can find, where it looks for them.
QSet<QString> InstalledPlatforms()
{
    QStringList directories = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts);
    for (const QString &path : QCoreApplication::libraryPaths())
        directories << path + QStringLiteral("/platforms");
    QSet<QString> keys;
    for (const QString &directory : directories) {
        const QDir dir(directory);
        for (const QString &file : dir.entryList(QDir::Files)) {
            const QPluginLoader plugin(dir.filePath(file));
            for (const auto key : plugin.metaData().value(u"MetaData").toObject().value(u"Keys").toArray())
                keys << key.toString().toLower();
        }
    }
    return keys;
}

// The X server named by DISPLAY takes a connection, as Qt's X11 platform would make it.
bool XServerAnswers()
{
#if TUNER_X11
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
#else
    return true;
#endif
}

// The Wayland compositor's socket takes a connection.
bool WaylandCompositorAnswers()
{
    QString name = qEnvironmentVariable("WAYLAND_DISPLAY", QString::fromLatin1(DefaultWaylandDisplay));
    if (!QDir::isAbsolutePath(name))
        name = qEnvironmentVariable("XDG_RUNTIME_DIR") + u'/' + name;
    const QByteArray path = QFile::encodeName(name);
    sockaddr_un address{};
    if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool answers =
        socketFd >= 0 && ::connect(socketFd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    if (socketFd >= 0)
        close(socketFd);
    return answers;
}

// The platforms Qt tries in turn: QT_QPA_PLATFORM's list, or else Wayland where a session
// announces it, X11 where DISPLAY is set, and the build's default.
QStringList PlatformsQtTries()
{
    const QString named = qEnvironmentVariable("QT_QPA_PLATFORM");
    QStringList platforms;
    if (!named.isEmpty()) {
        for (const QString &entry : named.split(u';', Qt::SkipEmptyParts))
            platforms << entry.section(u':', 0, 0).toLower();
        return platforms;
    }
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qEnvironmentVariable("XDG_SESSION_TYPE") == u"wayland")
        platforms << QStringLiteral("wayland");
    platforms << QString::fromLatin1(DefaultPlatform);
    return platforms;
}

// Why this platform cannot start; empty when it can (offscreen and minimal need no display),
// or when only trying would tell.
QString WhyCannotStart(const QString &platform, const QSet<QString> &installed)
{
    if (!installed.contains(platform))
        return QStringLiteral("модуль платформы Qt «%1» не установлен; запустите без QT_QPA_PLATFORM / "
                              "the Qt platform plugin \"%1\" is not installed; run without QT_QPA_PLATFORM")
            .arg(platform);
    if (platform == u"xcb") {
        const QString display = qEnvironmentVariable("DISPLAY");
        if (display.isEmpty())
            return QStringLiteral("нет дисплея: DISPLAY не задан; запустите в графическом сеансе / "
                                  "no display: DISPLAY is not set; run it in a graphical session");
        if (!XServerAnswers())
            return QStringLiteral("X-сервер дисплея %1 не отвечает; запустите в работающем графическом сеансе / "
                                  "the X server of display %1 does not answer; run it in a running graphical session")
                .arg(display);
    }
    if (platform.startsWith(u"wayland") && !WaylandCompositorAnswers())
        return QStringLiteral("композитор Wayland не отвечает; запустите в графическом сеансе / "
                              "the Wayland compositor does not answer; run it in a graphical session");
    return {};
}

} // namespace

// When none can start, the reason of the last one tried is given: with QT_QPA_PLATFORM unset
// that is X11, however the session announced Wayland.
QString WhyNoPlatformCanStart()
{
    const QSet<QString> installed = InstalledPlatforms();
    QString why;
    for (const QString &platform : PlatformsQtTries()) {
        why = WhyCannotStart(platform, installed);
        if (why.isEmpty())
            return {};
    }
    // An empty list Qt judges itself.
    return why.isEmpty() ? why : QStringLiteral("tuner: ") + why;
}
