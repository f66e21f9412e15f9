#include "app/Guard.h"

#include "app/Reporting.h"

#include <cstdio>
#include <exception>

namespace {

// Reporting itself failed, or something that is no std::exception escaped: say it on
// stderr, which cannot throw, and let the program go on.
void ReportLastResort(const char *what) noexcept { std::fprintf(stderr, "tuner: %s\n", what); }

} // namespace

void RunGuarded(const std::function<void()> &handler) noexcept
{
    try {
        try {
            handler();
        } catch (const std::exception &failure) {
            ReportError(failure);
        }
    } catch (const std::exception &failure) {
        ReportLastResort(failure.what());
    } catch (...) {
        ReportLastResort("unexpected failure");
    }
}
