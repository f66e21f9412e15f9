#pragma once

#include <QString>

#include <optional>

// Where in a message the user's own text stands: [begin, end) in UTF-16 units.
struct TextSpan {
    qsizetype begin = 0;
    qsizetype end = 0;
};

// A failure's message quotes what the user typed or pasted between apostrophes, and the
// program's own words hold none: the text between the first and the last one, if any.
std::optional<TextSpan> QuotedText(const QString &message);

// A text longer than `kept` characters as its beginning and its end with "…" between, so
// that a long one still makes a box of bounded size.
QString ElideMiddle(const QString &text, qsizetype kept);

// The most combining marks shown on one character: more stack into lines of their own.
inline constexpr qsizetype MostMarksShown = 4;

// What a box shows of a message, at most `kept` of its characters (see ElideMiddle). Where
// it quotes the user's text, the sentence reads left to right and that text is isolated
// from it, so that no direction or override in it reaches the program's words. Each character keeps
// MostMarksShown of its combining marks, and a long run without a space may break between
// any two characters, never inside one.
QString ShownText(const QString &message, std::optional<TextSpan> userText, qsizetype kept);
