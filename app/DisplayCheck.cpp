#include "app/DisplayCheck.h"

#include "app/XServer.h"

#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// A server that takes the connection answers within milliseconds; the whole start-up is
// said within twice this.
constexpr std::chrono::milliseconds XServerBound{2500};
constexpr qsizetype LongestServerReason = 200;

QString Line(const QString &text) { return QStringLiteral("tuner: ") + text; }

// Whether Qt would try X11: wherever nothing names a platform, or the names include it.
bool XWouldBeTried(const QString &named)
{
    if (named.isEmpty())
        return true;
    for (const QString &entry : named.split(u';'))
        if (entry.section(u':', 0, 0).trimmed().compare(u"xcb", Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The server's words, as one line of printable text.
QString Printable(const std::string &reason)
{
    QString text = QString::fromLocal8Bit(reason.data(), static_cast<qsizetype>(reason.size()));
    for (QChar &c : text)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            c = u'?';
    return text.size() > LongestServerReason ? text.left(LongestServerReason) + u'…' : text;
}

QString NoDisplay()
{
    return Line(QStringLiteral("нет дисплея: DISPLAY не задан; запустите в графическом сеансе / "
                               "no display: DISPLAY is not set; run it in a graphical session"));
}

QString NoServer(const QString &display)
{
    return Line(QStringLiteral("на дисплее %1 нет X-сервера; запустите в работающем графическом сеансе / "
                               "no X server on display %1; run it in a running graphical session")
                    .arg(display));
}

QString Silent(const QString &display)
{
    return Line(QStringLiteral("X-сервер %1 не отвечает; запустите в работающем графическом сеансе / "
                               "the X server %1 does not answer; run it in a running graphical session")
                    .arg(display));
}

QString Refused(const QString &display, const std::string &reason)
{
    return Line(
        QStringLiteral("X-сервер %1 отказал в подключении (авторизация); запустите с верным XAUTHORITY / "
                       "the X server %1 refused the connection (authorization): %2; run it with the right XAUTHORITY")
            .arg(display, Printable(reason)));
}

QString NamedCannotStart(const QString &named)
{
    return Line(QStringLiteral("платформа QT_QPA_PLATFORM=\"%1\" не запускается; запустите без QT_QPA_PLATFORM / "
                               "the platform QT_QPA_PLATFORM=\"%1\" cannot start; run without QT_QPA_PLATFORM")
                    .arg(Printable(named.toStdString())));
}

QString NoneStarts()
{
    return Line(QStringLiteral("ни одна платформа Qt не запускается; запустите в графическом сеансе / "
                               "no Qt platform can start; run it in a graphical session"));
}

struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

QtMessageHandler qtHandler = nullptr;
QByteArray failureLine;
std::vector<HeldMessage> held;

void WatchStart(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg)
        PlatformStartWatch::Fail();
    held.push_back({type, context.file, context.function, context.category, context.line, text});
}

} // namespace

PlatformChoice ChoosePlatform()
{
    const QString named = qEnvironmentVariable("QT_QPA_PLATFORM");
    const QString display = qEnvironmentVariable("DISPLAY");
    PlatformChoice choice;
    if (XWouldBeTried(named)) {
        if (display.isEmpty()) {
            choice.whyNoneStarts = NoDisplay();
        } else {
            const XServerProbe probe = ProbeXServer(XServerBound);
            switch (probe.answer) {
            case XServerAnswer::Answers:
                if (named.isEmpty())
                    choice.platform = "xcb";
                break;
            case XServerAnswer::NoServer:
                choice.whyNoneStarts = NoServer(display);
                break;
            case XServerAnswer::Refused:
                choice.refusal = Refused(display, probe.serverReason);
                break;
            case XServerAnswer::Silent:
                choice.refusal = Silent(display);
                break;
            case XServerAnswer::NotAsked:
                break;
            }
        }
    }
    if (choice.whyNoneStarts.isEmpty())
        choice.whyNoneStarts = named.isEmpty() ? NoneStarts() : NamedCannotStart(named);
    return choice;
}

PlatformStartWatch::PlatformStartWatch(const QString &line)
{
    failureLine = line.toLocal8Bit();
    qtHandler = qInstallMessageHandler(WatchStart);
}

void PlatformStartWatch::Fail()
{
    std::fprintf(stderr, "%s\n", failureLine.constData());
    std::fflush(stderr);
    std::_Exit(1);
}

PlatformStartWatch::~PlatformStartWatch()
{
    qInstallMessageHandler(qtHandler);
    for (const HeldMessage &message : held) {
        const QMessageLogContext context(message.file.constData(), message.line, message.function.constData(),
                                         message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    held.clear();
}
