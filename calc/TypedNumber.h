#pragma once

#include <optional>
#include <string_view>

namespace calc {

// A number as a person types it into the parts window's own fields: either decimal mark, "−" or
// "-" (or "+") before it, no exponent, no thousands separator, finite. None for anything else.
std::optional<double> TypedNumber(std::string_view text);

} // namespace calc
