#pragma once

#include <stdexcept>
#include <string>

namespace calc {

// The program's one failure type. Its message is the text the user sees,
// without the final period: the error box adds that.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace message {
inline constexpr const char *DivisionByZero = "Floating point division by zero";
inline constexpr const char *Overflow = "Floating point overflow";
inline constexpr const char *InvalidOperation = "Invalid floating point operation";
inline constexpr const char *SqrtDomain = "sqrt: DOMAIN error";
}

} // namespace calc
