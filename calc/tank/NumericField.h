#pragma once

#include <string>

namespace calc {

// Whether a typed character may reach a numeric field: the ten digits, "," and ".".
bool IsNumericKey(char32_t character);

// Converts a field text (UTF-8) to a number, with `separator` as the one decimal mark it
// accepts (the other punctuation mark ends the number). Throws Failure with
// "'<text>' is not a valid floating point value" when the text is no number,
// and with "Floating point overflow" when the number is beyond the double range.
double TextToValue(const std::string &text, char separator);

} // namespace calc
