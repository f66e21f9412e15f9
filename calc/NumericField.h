#pragma once

#include <string>

namespace calc {

// Whether a typed character may reach a numeric field: the ten digits, "," and ".".
bool IsNumericKey(char32_t character);

// A field is empty exactly when its text has no characters at all.
bool IsEmptyText(const std::string &text);

// The decimal separator the conversion accepts; "." until the application sets it.
void SetDecimalSeparator(char separator);
char DecimalSeparator();

// Converts a field text (UTF-8) to a number. Throws Failure with
// "'<text>' is not a valid floating point value" when the text is no number,
// and with "Floating point overflow" when the number is beyond the double range.
double TextToValue(const std::string &text);

} // namespace calc
