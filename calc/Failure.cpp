#include "calc/Failure.h"

namespace calc {

bool NeedsFinalPeriod(std::string_view message)
{
    return !message.empty() && static_cast<unsigned char>(message.back()) > '.';
}

std::string WithFinalPeriod(std::string message)
{
    if (NeedsFinalPeriod(message))
        message += '.';
    return message;
}

} // namespace calc
