#include "ui/main/PartsWindowLoading.h"

#include "calc/Failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace {

PartsModule *LinkedModule()
{
    for (QObject *instance : QPluginLoader::staticInstances())
        if (auto *module = qobject_cast<PartsModule *>(instance))
            return module;
    return nullptr;
}

// Where the build put it and where it is installed alike, the module lies at the same path
// from the program's own folder.
PartsModule *ModuleFile()
{
    static const QString path =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" TUNER_PARTS_MODULE));
    static QPluginLoader *loader = nullptr;
    if (!loader)
        loader = new QPluginLoader(path, QCoreApplication::instance());
    if (auto *module = qobject_cast<PartsModule *>(loader->instance()))
        return module;
    throw calc::Failure("Окно подбора деталей не открывается: не загружается его модуль " + path.toStdString() + " ("
                        + loader->errorString().toStdString() + ")");
}

} // namespace

std::unique_ptr<PartsWindowInterface> NewPartsWindow()
{
    PartsModule *module = LinkedModule();
    return (module ? module : ModuleFile())->NewWindow();
}
