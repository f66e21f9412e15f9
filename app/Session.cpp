#include "app/Session.h"

#include "app/Appearance.h"
#include "app/ApplicationIcon.h"

#include "Version.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmapCache>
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
// The file is read when Qt first asks for one of its texts, which start-up never does, so the
// first window does not wait for it.
class QtTextsInRussian : public QTranslator {
public:
    using QTranslator::QTranslator;

    // Asked on installing: empty until read, so installing announces no change of language,
    // which would make Qt ask for its layout direction at once (Russian reads left to right,
    // as Qt assumes without a translation).
    bool isEmpty() const override { return !tried || texts.isEmpty(); }

    // The windows' own texts, of classes named T…, are none of Qt's and need no file.
    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override
    {
        if (context && context[0] == 'T')
            return {};
        return Loaded().translate(context, sourceText, disambiguation, n);
    }

private:
    const QTranslator &Loaded() const
    {
        if (!tried) {
            tried = true;
            (void)texts.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        }
        return texts;
    }

    mutable QTranslator texts;
    mutable bool tried = false;
};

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
    // The style would keep a pixmap of every button face it draws, for the whole run; the
    // windows' few buttons are drawn again instead, at a cost no one sees.
    QPixmapCache::setCacheLimit(0);
    QApplication::installTranslator(new QtTextsInRussian(&application));

    TakeDecimalSeparatorFromSystem();
    application.installEventFilter(new LocaleWatcher(&application));
}
