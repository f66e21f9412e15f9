#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// What tuner-calc may write to a terminal of a text it did not make: never a control that moves
// the cursor, rewrites the title or reverses the sentence around it, and never a flood.
namespace cli {

// Longest echo of a typed value, in characters; a longer one ends in "…".
inline constexpr std::size_t EchoLimit = 200;

// The text with every C0 and C1 control, DEL, invalid UTF-8 byte and bidi formatting
// character (U+061C, U+200E, U+200F, U+202A–U+202E, U+2066–U+2069) as "?".
std::string Printable(std::string_view text);

// A typed value as a message shows it: printable, and at most EchoLimit characters and "…".
std::string Echo(std::string_view value);

// A message that may carry typed values whole: each of them cut as Echo cuts it, then the
// whole message made printable.
std::string Shown(std::string message, std::span<const std::string_view> typed);

} // namespace cli
