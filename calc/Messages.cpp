#include "calc/Messages.h"

namespace calc {

std::string C2NegativeMessage(std::string_view allowedMin, std::string_view allowedMax)
{
    std::string text = "Емкость C2 получилась отрицательной: индуктивность L1 слишком велика. Допустимая L1 — от ";
    text.append(allowedMin).append(" до ").append(allowedMax).append(" мкГн.");
    return text;
}

} // namespace calc
