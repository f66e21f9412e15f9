// Every label of the marks table on the written page, read back with poppler: each labelled
// frequency there once as text, no two label boxes overlapping, none meeting a log label, and
// no ink of a tick, arc or the logging scale crossing a label's box, for the builders'
// designs, every law, both shapes, from the smallest size the page takes to the largest.
#include "tests/calc/BuilderDesigns.h"
#include "tests/print/PageFiles.h"

#include "calc/Failure.h"
#include "print/DialPage.h"
#include "print/PageText.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int Dpi = 400;
constexpr double PixelsPerMillimetre = Dpi / 25.4;
constexpr double Ring = 0.15;  // mm around a label's box, beyond its glyphs' ink
constexpr int Ink = 160;       // darker greys are ink
constexpr double DialTop = 25; // mm: the title's lines are above

struct Case {
    const char *name;
    std::size_t design;
    calc::DialShape shape;
};
void PrintTo(const Case &c, std::ostream *out) { *out << c.name; }

// The page's text as the dial's words: below the title, above the caption that starts "Для".
std::vector<PageWord> DialWords(const QString &pdf)
{
    const std::vector<PageWord> words = WordsOf(pdf);
    double caption = 297;
    for (const PageWord &word : words)
        if (word.text == QStringLiteral("Для") && word.top > DialTop)
            caption = std::min(caption, word.top);
    std::vector<PageWord> dial;
    for (const PageWord &word : words)
        if (word.top > DialTop && word.bottom < caption)
            dial.push_back(word);
    return dial;
}

// The page's number as it writes it: a decimal comma, no trailing zeros.
QString PageNumber(double kHz) { return QString::number(kHz, 'g', 12).replace(u'.', u','); }

bool Overlap(const PageWord &a, const PageWord &b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Whether any ink lies on the ring just outside a box; the image starts at `top` mm.
bool InkAround(const QImage &image, double top, const PageWord &word)
{
    const auto px = [](double mm) { return static_cast<int>(std::lround(mm * PixelsPerMillimetre)); };
    const int left = px(word.left - Ring), right = px(word.right + Ring);
    const int upper = px(word.top - Ring - top), lower = px(word.bottom + Ring - top);
    const auto inked = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < Ink;
    };
    for (int x = left; x <= right; ++x)
        if (inked(x, upper) || inked(x, lower))
            return true;
    for (int y = upper; y <= lower; ++y)
        if (inked(left, y) || inked(right, y))
            return true;
    return false;
}

QImage RenderedBand(const QString &pdf, double top, double height)
{
    QTemporaryDir directory;
    const QString stem = directory.filePath(QStringLiteral("dial"));
    const auto px = [](double mm) { return QString::number(std::lround(mm * PixelsPerMillimetre)); };
    RunTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-gray"), QStringLiteral("-singlefile"),
             QStringLiteral("-png"), QStringLiteral("-x"), QStringLiteral("0"), QStringLiteral("-y"), px(top),
             QStringLiteral("-W"), px(210), QStringLiteral("-H"), px(height), pdf, stem});
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

class PageLabels : public testing::TestWithParam<Case> {};

TEST_P(PageLabels, EveryLabelOnThePageClearOfTheRest)
{
    const Case c = GetParam();
    const BuilderDesign &design = BuilderDesigns[c.design];
    QTemporaryDir directory;
    for (const calc::PlateLaw law : BuilderLaws) {
        const calc::PlateCurve curve = calc::CurveOf(law, design.inputs.CMin, design.inputs.CMax);
        calc::DialOptions options;
        options.shape = c.shape;
        const double largest = print::LargestDialOnPage(options);
        for (const double asked : {20.0, 50.0, 100.0, largest}) {
            options.size = asked;
            SCOPED_TRACE(testing::Message() << calc::PlateLawKey(law) << ", " << asked << " mm");
            calc::Design request(design.inputs, calc::Series::E12, std::nullopt, curve);
            request.dial = options;
            // A size too small for the logging scale is refused, naming the least that holds it.
            const double smallest = print::SmallestDialFor(calc::AnalyseParts(request), options);
            const QString pdf = directory.filePath(QStringLiteral("dial.pdf"));
            if (smallest > asked) {
                EXPECT_EQ(c.shape, calc::DialShape::Round);
                try {
                    print::WriteDialPage(calc::AnalyseParts(request), options, pdf.toStdString());
                    ADD_FAILURE() << "written below " << smallest << " mm";
                } catch (const calc::Failure &failure) {
                    EXPECT_NE(failure.Message().find("не меньше " + print::Number(smallest).toStdString() + " мм"),
                              std::string::npos)
                        << failure.Message();
                }
                options.size = request.dial.size = smallest;
            }
            const calc::PartsAnalysis analysis = calc::AnalyseParts(request);
            print::WriteDialPage(analysis, options, pdf.toStdString());

            const std::vector<PageWord> words = DialWords(pdf);
            std::vector<PageWord> labels, logLabels;
            for (const PageWord &word : words) {
                bool ok = false;
                const int number = word.text.toInt(&ok);
                if (ok && number >= 0 && number <= 100 && number % 10 == 0)
                    logLabels.push_back(word);
            }
            std::size_t labelled = 0;
            for (const calc::DialMark &mark : analysis.marks) {
                if (!mark.labelled)
                    continue;
                ++labelled;
                std::size_t found = 0;
                for (const PageWord &word : words)
                    if (word.text == PageNumber(mark.kHz)) {
                        ++found;
                        labels.push_back(word);
                    }
                EXPECT_EQ(found, 1u) << mark.kHz << " kHz labelled in the table";
            }
            ASSERT_EQ(labels.size(), labelled);
            ASSERT_GE(labelled, 1u);
            // A small round dial keeps the logging scale's ticks and lets its numbers go.
            if (*options.size >= 50) {
                EXPECT_FALSE(logLabels.empty()) << "the logging scale has its numbers";
            }

            double top = 297, bottom = 0;
            for (const PageWord &word : words) {
                top = std::min(top, word.top);
                bottom = std::max(bottom, word.bottom);
            }
            const QImage image = RenderedBand(pdf, top - 1, bottom - top + 2);
            ASSERT_FALSE(image.isNull());
            for (std::size_t i = 0; i < labels.size(); ++i) {
                SCOPED_TRACE(labels[i].text.toStdString());
                for (std::size_t j = i + 1; j < labels.size(); ++j)
                    EXPECT_FALSE(Overlap(labels[i], labels[j])) << "and " << labels[j].text.toStdString();
                for (const PageWord &log : logLabels)
                    EXPECT_FALSE(Overlap(labels[i], log)) << "and the logging scale's " << log.text.toStdString();
                EXPECT_FALSE(InkAround(image, top - 1, labels[i])) << "ink runs into the label";
            }
        }
    }
}

// A full turn brings 100 round onto 0: that one number is left out, the rest of the logging
// scale keeps its numbers, clear of each other.
TEST(PageLogScale, AFullTurnKeepsItsNumbers)
{
    QTemporaryDir directory;
    for (const double angle : {270.0, 355.0, 360.0}) {
        SCOPED_TRACE(testing::Message() << angle << "°");
        calc::Design request(BuilderDesigns[0].inputs);
        request.dial.shape = calc::DialShape::Round;
        request.dial.angle = angle;
        request.dial.size = 100;
        const QString pdf = directory.filePath(QStringLiteral("dial.pdf"));
        print::WriteDialPage(calc::AnalyseParts(request), request.dial, pdf.toStdString());
        std::vector<PageWord> logLabels;
        for (const PageWord &word : DialWords(pdf))
            for (const char *number : {"0", "10", "20", "50", "80", "90"})
                if (word.text == QString::fromUtf8(number))
                    logLabels.push_back(word);
        EXPECT_GE(logLabels.size(), 4u) << "the logging scale has its numbers";
        for (std::size_t i = 0; i < logLabels.size(); ++i)
            for (std::size_t j = i + 1; j < logLabels.size(); ++j)
                EXPECT_FALSE(Overlap(logLabels[i], logLabels[j]))
                    << logLabels[i].text.toStdString() << " and " << logLabels[j].text.toStdString();
    }
}

std::vector<Case> Cases()
{
    static const char *const names[] = {"Mw500", "M80", "M60", "M160", "M40"};
    static std::vector<std::string> texts;
    std::vector<Case> cases;
    texts.reserve(2 * std::size(BuilderDesigns));
    for (std::size_t i = 0; i < std::size(BuilderDesigns); ++i)
        for (const calc::DialShape shape : {calc::DialShape::Round, calc::DialShape::Linear}) {
            texts.push_back(std::string(names[i]) + (shape == calc::DialShape::Round ? "Round" : "Linear"));
            cases.push_back({texts.back().c_str(), i, shape});
        }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Designs, PageLabels, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

} // namespace
