#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace calc {

// The program's one failure type. Its message is the text the user sees,
// without the final period: the error box adds that. The message keeps its
// length, so a text with a NUL in it is carried whole (what() stops at the NUL).
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string &message) : std::runtime_error(message), text(message) {}
    explicit Failure(const char *message) : Failure(std::string(message)) {}

    const std::string &Message() const noexcept { return text; }

private:
    std::string text;
};

namespace message {
inline constexpr const char *DivisionByZero = "Floating point division by zero";
inline constexpr const char *Overflow = "Floating point overflow";
inline constexpr const char *InvalidOperation = "Invalid floating point operation";
inline constexpr const char *SqrtDomain = "sqrt: DOMAIN error";
} // namespace message

// Whether a "." is added: the message ends in a character that sorts after "." (in UTF-8
// every byte of a non-ASCII character does), as every box and the command line show it.
bool NeedsFinalPeriod(std::string_view message);
std::string WithFinalPeriod(std::string message);

} // namespace calc
