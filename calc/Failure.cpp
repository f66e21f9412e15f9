#include "calc/Failure.h"

namespace calc {

std::string WithFinalPeriod(std::string message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}

} // namespace calc
