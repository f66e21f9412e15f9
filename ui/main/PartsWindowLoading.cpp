#include "ui/main/PartsWindowLoading.h"

#include "calc/Failure.h"
#include "files/FileReason.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace {

PartsModule *LinkedModule()
{
    for (QObject *instance : QPluginLoader::staticInstances())
        if (auto *module = qobject_cast<PartsModule *>(instance))
            return module;
    return nullptr;
}

// Why a module file gave no parts window, in the user's words; the loader's own text, in
// English and about libraries, only where a function of the program is missing.
std::string WhyNotLoaded(const QString &path, const QPluginLoader &loader)
{
    const QFileInfo file(path);
    if (!file.exists())
        return files::NoSuchFile;
    if (!file.isFile())
        return files::NotARegularFile;
    if (file.size() == 0)
        return "файл пуст";
    if (!loader.isLoaded()) {
        const QString undefined = QStringLiteral("undefined symbol: ");
        const QString error = loader.errorString();
        const qsizetype at = error.indexOf(undefined);
        if (at >= 0)
            return "модуль не от этой сборки программы: в ней нет функции "
                   + error.mid(at + undefined.size()).section(QLatin1Char(','), 0, 0).trimmed().toStdString();
        return "файл поврежден или не модуль Qt для этой системы";
    }
    return "файл не модуль окна подбора деталей";
}

// Where the build put it and where it is installed alike, the module lies at the same path
// from the program's own folder.
PartsModule *ModuleFile()
{
    static const QString path =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" TUNER_PARTS_MODULE));
    static QPluginLoader *loader = nullptr;
    if (!loader) {
        loader = new QPluginLoader(path, QCoreApplication::instance());
        // Every function the module takes from the program is looked up now, so one the
        // program does not lend is said in the box instead of ending the program on first use.
        loader->setLoadHints(loader->loadHints() | QLibrary::ResolveAllSymbolsHint);
    }
    if (auto *module = qobject_cast<PartsModule *>(loader->instance()))
        return module;
    throw calc::Failure("Окно подбора деталей не открывается: не загружается его модуль " + path.toStdString() + " ("
                        + WhyNotLoaded(path, *loader) + ")");
}

} // namespace

std::unique_ptr<PartsWindowInterface> NewPartsWindow()
{
    PartsModule *module = LinkedModule();
    return (module ? module : ModuleFile())->NewWindow();
}
