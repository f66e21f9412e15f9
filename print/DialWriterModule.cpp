#include "calc/Failure.h"
#include "print/DialPage.h"
#include "print/DialWriterEntry.h"

#include <exception>

// The only symbol the module shows.
extern "C" __attribute__((visibility("default"))) bool tuner_write_dial_page(const calc::PartsAnalysis &analysis,
                                                                             const calc::DialOptions &options,
                                                                             const std::string &path,
                                                                             std::string &failure) noexcept
{
    static_assert(std::is_same_v<decltype(tuner_write_dial_page), print::DialWriterEntry>);
    try {
        print::WriteDialPage(analysis, options, path);
        return true;
    } catch (const calc::Failure &written) {
        failure = written.Message();
    } catch (const std::exception &fault) {
        failure = fault.what();
    }
    return false;
}
