#include "app/ShownText.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr QChar Ellipsis = u'…';
constexpr QChar ZeroWidthSpace = u'\u200B';
constexpr QChar LeftToRightMark = u'\u200E';
constexpr QChar FirstStrongIsolate = u'\u2068';
constexpr QChar PopDirectionalIsolate = u'\u2069';
constexpr qsizetype LongestUnbrokenRun = 32;

// What ElideMiddle keeps: [0, headEnd) and [tailBegin, size), or all where nothing is cut.
struct Cut {
    qsizetype headEnd;
    qsizetype tailBegin;
};

// A cut between the halves of a surrogate pair would leave half a character on each side.
qsizetype AvoidSplitPair(const QString &text, qsizetype at)
{
    return at > 0 && at < text.size() && text[at].isLowSurrogate() ? at - 1 : at;
}

Cut MiddleCut(const QString &text, qsizetype kept)
{
    if (text.size() <= kept)
        return {text.size(), text.size()};
    return {AvoidSplitPair(text, (kept + 1) / 2), AvoidSplitPair(text, text.size() - kept / 2)};
}

QString Elided(const QString &text, Cut cut)
{
    if (cut.headEnd == text.size())
        return text;
    return text.left(cut.headEnd) + Ellipsis + text.mid(cut.tailBegin);
}

// The isolate's ends put into the elided text. An end that falls into the cut-out middle
// goes beside the ellipsis, on the side that keeps the ellipsis inside the isolate.
QString Isolated(const QString &text, Cut cut, TextSpan user)
{
    QString elided = Elided(text, cut);
    const bool cutOut = cut.headEnd < text.size();
    auto place = [&](qsizetype at, bool isEnd) {
        if (!cutOut || at <= cut.headEnd)
            return at;
        if (at >= cut.tailBegin)
            return cut.headEnd + 1 + (at - cut.tailBegin);
        return isEnd ? cut.headEnd + 1 : cut.headEnd;
    };
    elided.insert(place(user.end, true), PopDirectionalIsolate);
    elided.insert(place(user.begin, false), FirstStrongIsolate);
    return elided;
}

bool IsMark(const QString &text, qsizetype at)
{
    const char32_t c = at + 1 < text.size() && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate()
                           ? QChar::surrogateToUcs4(text[at], text[at + 1])
                           : text[at].unicode();
    return QChar::isMark(c);
}

// Qt wraps a box's text only between words, and clips a longer word at the box's edge: a
// long run without a space gets an invisible break opportunity, between grapheme clusters.
QString ClustersCappedAndBreakable(const QString &text)
{
    QString shown;
    shown.reserve(text.size() + text.size() / LongestUnbrokenRun + 2);
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    qsizetype run = 0;
    for (qsizetype begin = 0, end = clusters.toNextBoundary(); end > begin;
         begin = end, end = clusters.toNextBoundary()) {
        run = text[begin].isSpace() ? 0 : run + 1;
        if (run > LongestUnbrokenRun) {
            shown += ZeroWidthSpace;
            run = 1;
        }
        qsizetype marks = 0;
        for (qsizetype at = begin; at < end; ++at) {
            const bool pairStart = at + 1 < end && text[at].isHighSurrogate();
            const bool mark = IsMark(text, at);
            if (!mark || ++marks <= MostMarksShown)
                shown += pairStart ? text.mid(at, 2) : text.mid(at, 1);
            at += pairStart ? 1 : 0;
        }
    }
    return shown;
}

} // namespace

std::optional<TextSpan> QuotedText(const QString &message)
{
    const qsizetype first = message.indexOf(u'\'');
    const qsizetype last = message.lastIndexOf(u'\'');
    if (first < 0 || last == first)
        return std::nullopt;
    return TextSpan{first + 1, last};
}

QString ElideMiddle(const QString &text, qsizetype kept) { return Elided(text, MiddleCut(text, kept)); }

QString ShownText(const QString &message, std::optional<TextSpan> userText, qsizetype kept)
{
    const Cut cut = MiddleCut(message, kept);
    if (!userText)
        return ClustersCappedAndBreakable(Elided(message, cut));
    return LeftToRightMark + ClustersCappedAndBreakable(Isolated(message, cut, *userText));
}
