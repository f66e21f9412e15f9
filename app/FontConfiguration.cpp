#include "app/FontConfiguration.h"

#if TUNER_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

// fontconfig keeps the configuration it reads for the whole process, and is safe to call from
// any thread: Qt's own first call then finds it read.
FontConfigurationReading::FontConfigurationReading()
{
#if TUNER_FONTCONFIG
    reading = std::thread([] { FcInit(); });
#endif
}

void FontConfigurationReading::Finish()
{
    if (reading.joinable())
        reading.join();
}
