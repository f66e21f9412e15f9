#include "Guard.h"

#include "Reporting.h"

#include <exception>

void RunGuarded(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &failure) {
        ReportError(failure);
    }
}
