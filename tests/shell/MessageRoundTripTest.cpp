// Messages travel from calc as UTF-8 and are shown as QString: random texts, a fixed seed, many
// cases. Both forms of the final-period rule agree, and no message loses a byte on the way.
#include "calc/Failure.h"
#include "calc/tank/NumericField.h"
#include "app/Reporting.h"

#include <QString>

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

constexpr int Cases = 20000;
constexpr int MaxLength = 24;

std::string Utf8(char32_t c)
{
    std::string bytes;
    if (c < 0x80) {
        bytes += static_cast<char>(c);
    } else if (c < 0x800) {
        bytes += static_cast<char>(0xC0 | (c >> 6));
        bytes += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        bytes += static_cast<char>(0xE0 | (c >> 12));
        bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (c >> 18));
        bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (c & 0x3F));
    }
    return bytes;
}

// Any character but a surrogate, most often the ASCII ones around "." and the Cyrillic letters.
class RandomText {
public:
    char32_t Character()
    {
        switch (Pick(0, 4)) {
        case 0:
            return static_cast<char32_t>(Pick(0, 0x7F));
        case 1:
            return static_cast<char32_t>(Pick(',', '/'));
        case 2:
            return static_cast<char32_t>(Pick(0x400, 0x4FF));
        case 3: {
            const char32_t c = static_cast<char32_t>(Pick(0x80, 0xFFFF - 0x800));
            return c < 0xD800 ? c : c + 0x800;
        }
        default:
            return static_cast<char32_t>(Pick(0x10000, 0x10FFFF));
        }
    }

    std::u32string Characters()
    {
        std::u32string text(static_cast<std::size_t>(Pick(0, MaxLength)), U'\0');
        for (char32_t &c : text)
            c = Character();
        return text;
    }

    std::string Bytes()
    {
        std::string bytes(static_cast<std::size_t>(Pick(0, MaxLength)), '\0');
        for (char &b : bytes)
            b = static_cast<char>(Pick(0, 255));
        return bytes;
    }

private:
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); }

    std::mt19937 random{20261224};
};

std::string Utf8(const std::u32string &text)
{
    std::string bytes;
    for (const char32_t c : text)
        bytes += Utf8(c);
    return bytes;
}

QString FromUtf8(const std::string &bytes)
{
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string Escaped(const std::string &bytes)
{
    std::string escaped;
    for (const unsigned char b : bytes)
        escaped += "\\x" + std::string(1, "0123456789abcdef"[b >> 4]) + "0123456789abcdef"[b & 15];
    return escaped;
}

} // namespace

TEST(MessageRoundTrip, BothFinalPeriodRulesAgreeOnAnyText)
{
    RandomText random;
    for (int i = 0; i < Cases; ++i) {
        const std::string message = Utf8(random.Characters());
        ASSERT_EQ(FromUtf8(calc::WithFinalPeriod(message)), WithFinalPeriod(FromUtf8(message))) << Escaped(message);
    }
}

// What the user typed or pasted comes back in the message whole, NULs and all.
TEST(MessageRoundTrip, AFieldTextReturnsWholeInItsConversionMessage)
{
    RandomText random;
    int failed = 0;
    for (int i = 0; i < Cases; ++i) {
        const std::u32string characters = random.Characters();
        const QString text = QString::fromUcs4(characters.data(), static_cast<qsizetype>(characters.size()));
        try {
            calc::TextToValue(text.toStdString(), '.');
        } catch (const calc::Failure &failure) {
            ++failed;
            ASSERT_EQ(QString::fromStdString(failure.Message()),
                      u'\'' + text + QStringLiteral("' is not a valid floating point value"))
                << Escaped(Utf8(characters));
        }
    }
    EXPECT_GT(failed, Cases / 2); // random texts are seldom numbers
}

TEST(MessageRoundTrip, AFailureCarriesAnyBytesWhole)
{
    RandomText random;
    for (int i = 0; i < Cases; ++i) {
        const std::string bytes = random.Bytes();
        try {
            throw calc::Failure(bytes);
        } catch (const calc::Failure &failure) {
            ASSERT_EQ(failure.Message(), bytes) << Escaped(bytes);
        }
        try {
            calc::TextToValue(bytes, '.');
        } catch (const calc::Failure &failure) {
            ASSERT_EQ(failure.Message(), "'" + bytes + "' is not a valid floating point value") << Escaped(bytes);
        }
    }
}
