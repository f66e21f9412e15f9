#include "ui/parts/Parts.h"
#include "ui/parts/PartsModule.h"

#include <QObject>

// The module's entry, as Qt's plugin loader finds it.
class PartsPlugin : public QObject, public PartsModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PartsModuleIid)
    Q_INTERFACES(PartsModule)

public:
    std::unique_ptr<PartsWindowInterface> NewWindow() override { return std::make_unique<TFormParts>(); }
};

#include "PartsPlugin.moc"
