#include "app/Session.h"

#include "app/Appearance.h"
#include "app/ApplicationIcon.h"

#include "Version.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cfenv>

namespace {

char programSeparator = '.';

void TakeDecimalSeparatorFromSystem() { TakeDecimalSeparatorFrom(QLocale::system()); }

// Qt announces a change of the user's regional settings with LocaleChange.
class LocaleWatcher : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::LocaleChange)
            TakeDecimalSeparatorFromSystem();
        return false;
    }
};

// Qt's own texts, such as the fields' context menu, in Russian like the rest of the
// program, whatever the user's locale; where the translation is not installed they stay English.
void LoadQtTextsInRussian(QApplication &application)
{
    auto *translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

char ProgramDecimalSeparator() { return programSeparator; }

void TakeDecimalSeparatorFrom(const QLocale &locale) { programSeparator = DecimalSeparatorOf(locale); }

char DecimalSeparatorOf(const QLocale &locale)
{
    const QString point = locale.decimalPoint();
    if (point.size() == 1 && point.front().unicode() < 128)
        return static_cast<char>(point.front().unicode());
    return '.';
}

void SetUpApplication(QApplication &application)
{
    // The solver judges each step's faults itself; all it needs from the
    // floating-point environment is rounding to nearest, with no traps.
    std::fesetround(FE_TONEAREST);

    QApplication::setApplicationVersion(QString::fromLatin1(TunerVersion));
    QApplication::setWindowIcon(ApplicationIcon());
    QApplication::setStyle(CreateApplicationStyle());
    LoadQtTextsInRussian(application);

    TakeDecimalSeparatorFromSystem();
    application.installEventFilter(new LocaleWatcher(&application));
}
