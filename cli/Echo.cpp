#include "cli/Echo.h"

#include <optional>

namespace cli {
namespace {

constexpr std::string_view Ellipsis = "…";

// The code point at the start of the text and its length in bytes; none for a byte that starts
// no well-formed UTF-8 sequence (an overlong form, a surrogate or beyond U+10FFFF included).
struct Decoded {
    char32_t code = 0;
    std::size_t length = 1;
};

std::optional<Decoded> DecodeAt(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return Decoded{lead, 1};
    std::size_t length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, least = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() < length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return std::nullopt;
        code = code << 6 | (byte(i) & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    return Decoded{code, length};
}

bool Unsafe(char32_t code)
{
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x061C || code == 0x200E || code == 0x200F
           || (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

} // namespace

std::string Printable(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        const std::optional<Decoded> decoded = DecodeAt(text);
        const std::size_t length = decoded ? decoded->length : 1;
        if (decoded && !Unsafe(decoded->code))
            shown.append(text.substr(0, length));
        else
            shown += '?';
        text.remove_prefix(length);
    }
    return shown;
}

std::string Echo(std::string_view value)
{
    // Only the part that can be shown is read: a value of megabytes costs no more than its start.
    std::string shown;
    std::size_t characters = 0;
    while (!value.empty()) {
        if (characters == EchoLimit)
            return shown.append(Ellipsis);
        const std::optional<Decoded> decoded = DecodeAt(value);
        const std::size_t length = decoded ? decoded->length : 1;
        shown += Printable(value.substr(0, length));
        value.remove_prefix(length);
        ++characters;
    }
    return shown;
}

std::string Shown(std::string message, std::span<const std::string_view> typed)
{
    for (const std::string_view value : typed) {
        if (value.size() <= EchoLimit)
            continue; // fewer bytes than the limit's characters: never cut
        for (std::size_t at = message.find(value); at != std::string::npos; at = message.find(value, at)) {
            const std::string echo = Echo(value);
            message.replace(at, value.size(), echo);
            at += echo.size();
        }
    }
    return Printable(message);
}

} // namespace cli
