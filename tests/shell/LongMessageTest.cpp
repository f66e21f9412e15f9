// The error box with messages of any length and content: it fits its screen with OK visible,
// shows a long message's beginning and end, copies the whole of it, loses nothing at a NUL,
// keeps its sentence left to right whatever the quoted text holds, and wraps and shows
// decomposed text as readably as precomposed.
#include "app/Guard.h"
#include "app/Reporting.h"
#include "app/ShownText.h"
#include "calc/Failure.h"
#include "calc/tank/NumericField.h"
#include "tests/support/ModalDriver.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

std::string Repeated(const std::string &piece, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

struct BoxOnScreen {
    QString shown; // as a person reads it
    QString held;  // as the box holds it, with what it adds for layout
    QString copied;
    QFont font;
    int textHeight = 0;
    QRect frame;
    QRect available;
    QRect ok; // in screen coordinates
    QSize client;
    int characterWidth = 0; // on average
    int lineSpacing = 0;
};

// Throws from a guarded handler, as a failing button would, and looks at the box that comes up.
BoxOnScreen ReportedBox(const std::exception &failure)
{
    BoxOnScreen seen;
    WhenModalShown([&seen](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_NE(box, nullptr);
        seen.held = box->text();
        seen.shown = AsRead(seen.held);
        if (const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
            seen.font = label->font();
            seen.textHeight = label->height();
        }
        seen.frame = box->frameGeometry();
        seen.available = box->screen()->availableGeometry();
        seen.client = box->size();
        seen.characterWidth = box->fontMetrics().averageCharWidth();
        seen.lineSpacing = box->fontMetrics().lineSpacing();
        QAbstractButton *ok = box->buttons().value(0);
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(ok->isVisible());
        seen.ok = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
        QApplication::clipboard()->clear();
        Press(box, Qt::Key_C, Qt::ControlModifier);
        seen.copied = QApplication::clipboard()->text();
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    RunGuarded([&failure] {
        if (const auto *calcFailure = dynamic_cast<const calc::Failure *>(&failure))
            throw *calcFailure;
        throw std::runtime_error(failure.what());
    });
    return seen;
}

// The failure the conversion raises for a text, as confirming it in a field does.
calc::Failure ConversionFailureOf(const QString &text)
{
    try {
        calc::TextToValue(text.toStdString(), '.');
    } catch (const calc::Failure &failure) {
        return failure;
    }
    ADD_FAILURE() << "converted: " << text.toStdString();
    return calc::Failure("");
}

QString WholeMessageOf(const calc::Failure &failure) { return QString::fromStdString(failure.Message()) + u'.'; }

// Where the cursor stands before each character of a text, and after the last, when it is laid
// out on one line as the box's label lays out plain text: the paragraph's direction taken
// from the text itself.
std::vector<qreal> CursorXs(const QString &text, const QFont &font)
{
    QTextDocument document;
    document.setDefaultFont(font);
    document.setPlainText(text);
    document.setTextWidth(1e6);
    document.documentLayout()->documentSize();
    const QTextLine line = document.firstBlock().layout()->lineAt(0);
    std::vector<qreal> xs;
    for (int position = 0; position <= text.size(); ++position)
        xs.push_back(line.cursorToX(position));
    return xs;
}

// The longest run of combining marks on one character.
qsizetype MostMarksTogether(const QString &text)
{
    qsizetype most = 0;
    qsizetype run = 0;
    for (const char32_t c : text.toUcs4()) {
        run = QChar::isMark(c) ? run + 1 : 0;
        most = std::max(most, run);
    }
    return most;
}

// The conversion's failure for a text. Appended piece by piece: GCC 12 at -O3 takes "'" + text
// for an overlapping copy and warns (a false -Wrestrict).
std::string NotAValue(const std::string &text)
{
    std::string message(1, '\'');
    message.append(text).append("' is not a valid floating point value");
    return message;
}

} // namespace

TEST(ErrorBox, FitsTheScreenWithOkVisibleAndCopiesTheWholeMessage)
{
    const std::string cases[] = {
        "Floating point overflow",
        NotAValue(Repeated("12345 abcde ", 5000)),     // 60 kB of wrappable words
        NotAValue(Repeated("0123456789", 100000)),     // a million characters, not one space
        NotAValue(Repeated("Ёмкость контура ", 4000)), // Cyrillic, two bytes a character in UTF-8
        NotAValue(Repeated("😀", 20000)),               // beyond the BMP: surrogate pairs
    };
    for (const std::string &message : cases) {
        SCOPED_TRACE(message.substr(0, 40));
        const QString whole = QString::fromStdString(message) + u'.';
        const BoxOnScreen box = ReportedBox(calc::Failure(message));

        EXPECT_TRUE(box.available.contains(box.frame)) << "box " << box.frame.width() << " × " << box.frame.height()
                                                       << " at " << box.frame.x() << ", " << box.frame.y();
        EXPECT_TRUE(box.available.contains(box.ok));
        EXPECT_TRUE(box.copied == whole) << box.copied.size() << " characters copied of " << whole.size();
        // A line cut off at the box's edge would leave the text more room than the box has.
        // Characters, not UTF-16 units: a character beyond the BMP takes two.
        const auto characters = box.shown.toUcs4().size();
        const double textArea = double(characters) * box.characterWidth * box.lineSpacing;
        EXPECT_LE(textArea, 2.0 * box.client.width() * box.client.height())
            << characters << " characters in " << box.client.width() << " × " << box.client.height() << " px";

        const qsizetype ellipsis = box.shown.indexOf(u'…');
        if (box.shown == whole)
            continue;
        ASSERT_GT(ellipsis, 0) << "a shortened message shows where it is cut";
        EXPECT_TRUE(whole.startsWith(box.shown.left(ellipsis)));
        EXPECT_TRUE(whole.endsWith(box.shown.mid(ellipsis + 1)));
        EXPECT_GT(ellipsis, 100) << "the beginning fills more than a line";
        EXPECT_FALSE(box.shown.contains(QChar(QChar::ReplacementCharacter))) << "no character cut in half";
    }
}

TEST(ErrorBox, ShowsTheWholeMessageOfAFailureWithNuls)
{
    const std::pair<std::string, QString> cases[] = {
        {"'12\0' is not a valid floating point value"s, "'12␀' is not a valid floating point value."},
        {"'\0\0' is not a valid floating point value"s, "'␀␀' is not a valid floating point value."},
        {"ends in a NUL\0"s, "ends in a NUL␀"}, // a NUL sorts before ".": no period
    };
    for (const auto &[message, shown] : cases) {
        const BoxOnScreen box = ReportedBox(calc::Failure(message));
        EXPECT_EQ(box.shown, shown);
        EXPECT_EQ(box.copied, shown);
    }
}

TEST(ErrorBox, ShowsWhatOtherExceptionsSay)
{
    const BoxOnScreen box = ReportedBox(std::runtime_error("Something else went wrong"));
    EXPECT_EQ(box.shown, "Something else went wrong.");
}

TEST(FinalPeriod, AgreesWithTheCalculationsRule)
{
    const std::string cases[] = {
        "", "x", ".", "-", "/", "\0"s, "ends in a NUL\0"s, "Ё", "😀", "\xC3", "\xFF", "a\xE2\x82", "С4", "value",
    };
    for (const std::string &message : cases) {
        const QString fromCalc = QString::fromUtf8(calc::WithFinalPeriod(message).data(),
                                                   static_cast<qsizetype>(calc::WithFinalPeriod(message).size()));
        const QString here = WithFinalPeriod(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
        EXPECT_EQ(here, fromCalc) << message;
    }
}

TEST(ElideMiddle, KeepsBeginningAndEndWithoutCuttingACharacter)
{
    struct Case {
        QString text;
        qsizetype kept;
        QString shown;
    };
    const Case cases[] = {
        {"abcdef", 6, "abcdef"}, {"abcdef", 10, "abcdef"}, {"abcdef", 4, "ab…ef"}, {"abcdef", 3, "ab…f"},
        {"abcdef", 0, "…"},      {"a😀b😀c", 3, "a…c"}, // the pairs would be cut in half at 2 and after 5
        {"😀😀😀😀", 4, "😀…😀"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ElideMiddle(c.text, c.kept), c.shown) << c.text.toStdString() << " kept " << c.kept;
}

TEST(ErrorBox, KeepsItsSentenceLeftToRightWhateverTheQuotedTextHolds)
{
    const QString texts[] = {
        QStringLiteral("12\u202Eabc"),                    // a right-to-left override, never ended
        QStringLiteral("12\u202Babc"),                    // a right-to-left embedding, never ended
        QStringLiteral("\u2067abc"),                      // a right-to-left isolate, never closed
        QStringLiteral("\u05E9\u05DC\u05D5\u05DD"),       // Hebrew
        QStringLiteral("\u0645\u0631\u062D\u0628\u0627"), // Arabic
        QStringLiteral("\u200F12"),                       // a right-to-left mark first
        QStringLiteral("abc"),
    };
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toStdString());
        const calc::Failure failure = ConversionFailureOf(text);
        const BoxOnScreen box = ReportedBox(failure);
        EXPECT_EQ(box.copied, WholeMessageOf(failure));
        EXPECT_EQ(box.shown, WholeMessageOf(failure));

        const std::vector<qreal> x = CursorXs(box.held, box.font);
        const qsizetype closingQuote = box.held.lastIndexOf(u'\'');
        ASSERT_GT(closingQuote, 0);
        for (qsizetype at = closingQuote; at < box.held.size(); ++at)
            EXPECT_LT(x[at], x[at + 1]) << "the sentence after the text runs right to left at " << at;
        EXPECT_EQ(x[box.held.indexOf(u'\'')], *std::min_element(x.begin(), x.end()))
            << "the opening quote is not first";
        EXPECT_EQ(x.back(), *std::max_element(x.begin(), x.end())) << "the final period is not last";
    }
}

TEST(ErrorBox, WrapsDecomposedTextAsPrecomposedAndShowsAFewMarksOnEachCharacter)
{
    struct Case {
        const char *what;
        QString text;
        bool wraps;
    };
    const Case cases[] = {
        {"precomposed", QStringLiteral("\u00E9").repeated(300), true},
        {"decomposed", QStringLiteral("e\u0301").repeated(300), true},
        {"48 marks on each letter", (u'a' + QStringLiteral("\u0301\u0316\u0308").repeated(16)).repeated(60), true},
        {"marks alone, on the opening quote", QStringLiteral("\u0301").repeated(500), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const calc::Failure failure = ConversionFailureOf(c.text);
        const QString whole = WholeMessageOf(failure);
        const BoxOnScreen box = ReportedBox(failure);
        EXPECT_EQ(box.copied, whole);
        EXPECT_TRUE(box.available.contains(box.frame));
        if (c.wraps) {
            EXPECT_GE(box.textHeight, 2 * box.lineSpacing) << "on one line";
        }
        EXPECT_LE(MostMarksTogether(box.held), MostMarksShown);
        EXPECT_EQ(box.held.count(u'a'), whole.count(u'a')) << "a letter lost";
        if (MostMarksTogether(whole) <= MostMarksShown) {
            EXPECT_EQ(box.shown, whole);
        }
    }
}
