// The printed dial as a builder gets it: the PDF measured after rendering, its text read back
// with its positions, the SVG's size, and the files refused.
#include "tests/print/PageFiles.h"

#include "calc/dial/DialMarks.h"
#include "calc/Failure.h"
#include "print/DialContent.h"
#include "print/DialPage.h"

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double MillimetresPerInch = 25.4;
constexpr double Degrees = 180 / std::numbers::pi;

QString Written(const QTemporaryDir &directory, const calc::PartsAnalysis &analysis, const calc::DialOptions &options,
                const QString &name)
{
    const QString path = directory.filePath(name);
    print::WriteDialPage(analysis, options, path.toStdString());
    return path;
}

// The labels of the dial: the words that are one of the pair's labelled frequencies.
struct Label {
    double kHz = 0;
    double x = 0, y = 0; // mm, the centre of its box
};

// Those of the marks table of the page of these options.
std::vector<double> LabelledFrequencies(const calc::PartsAnalysis &analysis, const calc::DialOptions &options)
{
    std::vector<double> frequencies;
    for (const calc::DialMark &mark : calc::PrintedMarksOf(analysis, options))
        if (mark.labelled)
            frequencies.push_back(mark.kHz);
    return frequencies;
}

std::vector<Label> LabelsOn(const QString &pdf, const std::vector<double> &frequencies)
{
    std::vector<Label> labels;
    for (const PageWord &word : WordsOf(pdf))
        for (const double f : frequencies)
            if (word.text == QString::number(f, 'g', 12))
                labels.push_back({f, word.CentreX(), word.CentreY()});
    return labels;
}

// The tank the page's parts list builds: the standard C1, C2 and L1 as the trim plan sets them,
// solved by hand.
struct TrimmedTank {
    explicit TrimmedTank(const calc::PartsAnalysis &analysis) : coil(analysis.inputs), trim(*analysis.trim)
    {
        coil.L1 = trim.L1;
    }
    double RotationAt(double kHz) const { return RotationFor(coil, trim.C1, trim.C2, kHz); }

    calc::TuningInputs coil;
    calc::TrimPlan trim;
};

// The circle nearest to the points (least squares on x² + y² + Dx + Ey + F = 0).
struct Circle {
    double x = 0, y = 0, radius = 0;
};

Circle FittedCircle(const std::vector<Label> &points)
{
    // Normal equations of the 3 × 3 system, solved by Cramer's rule.
    double a[3][3] = {}, b[3] = {};
    for (const Label &p : points) {
        const double row[3] = {p.x, p.y, 1};
        const double rhs = -(p.x * p.x + p.y * p.y);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                a[i][j] += row[i] * row[j];
            b[i] += row[i] * rhs;
        }
    }
    const auto det = [](const double m[3][3]) {
        return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
               + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    };
    double solution[3];
    for (int k = 0; k < 3; ++k) {
        double m[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                m[i][j] = j == k ? b[i] : a[i][j];
        solution[k] = det(m) / det(a);
    }
    Circle circle{-solution[0] / 2, -solution[1] / 2, 0};
    circle.radius = std::sqrt(circle.x * circle.x + circle.y * circle.y - solution[2]);
    return circle;
}

struct RoundCase {
    const char *name;
    double angle;
    std::optional<double> size;
    calc::DialDirection direction;
};

void PrintTo(const RoundCase &c, std::ostream *out) { *out << c.name; }

class RoundLabels : public testing::TestWithParam<RoundCase> {};

// Each label on one circle about the vertical through the page's middle, at its mark's angle:
// from the 0 % end, half the travel left of twelve o'clock, along the direction.
TEST_P(RoundLabels, OnOneCircleAtTheMarksAngles)
{
    const RoundCase c = GetParam();
    const calc::PartsAnalysis analysis = WorkedExample();
    const calc::DialOptions options{calc::DialShape::Round, c.size, c.angle, c.direction};
    QTemporaryDir directory;
    const std::vector<double> frequencies = LabelledFrequencies(analysis, options);
    const std::vector<Label> labels =
        LabelsOn(Written(directory, analysis, options, QStringLiteral("dial.pdf")), frequencies);
    ASSERT_EQ(labels.size(), frequencies.size()) << "every labelled mark has its label, once";
    ASSERT_GE(labels.size(), 3u);

    const Circle circle = FittedCircle(labels);
    EXPECT_NEAR(circle.x, 105, 0.5) << "the arc is symmetric about the page's vertical";
    ASSERT_TRUE(analysis.trim);
    const TrimmedTank tank(analysis);
    const bool clockwise = c.direction == calc::DialDirection::Clockwise;
    for (const Label &label : labels) {
        const double dx = label.x - circle.x, dy = label.y - circle.y;
        EXPECT_NEAR(std::hypot(dx, dy), circle.radius, 0.3) << label.kHz << " kHz";
        const double bearing = std::atan2(dx, -dy) * Degrees; // clockwise from twelve o'clock
        const double rotation = tank.RotationAt(label.kHz);
        const double expected = clockwise ? -c.angle / 2 + rotation * c.angle : c.angle / 2 - rotation * c.angle;
        EXPECT_NEAR(bearing, expected, 1) << label.kHz << " kHz";
    }
    EXPECT_LT(circle.radius, calc::DialSize(options) / 2) << "the labels lie inside the scale's outer circle";
}

INSTANTIATE_TEST_SUITE_P(
    Page, RoundLabels,
    testing::Values(RoundCase{"HalfTurnClockwise", 180, std::nullopt, calc::DialDirection::Clockwise},
                    RoundCase{"ThreeQuartersCounterClockwise", 270, 120, calc::DialDirection::CounterClockwise},
                    RoundCase{"SmallQuarterClockwise", 90, 60, calc::DialDirection::Clockwise}),
    [](const testing::TestParamInfo<RoundCase> &info) { return info.param.name; });

// The slide-rule's labels on one line, spaced as their marks' rotations times its length.
TEST(LinearLabels, OnOneLineAtTheMarksDistances)
{
    for (const std::optional<double> size : {std::optional<double>(), std::optional<double>(180.0)}) {
        const calc::PartsAnalysis analysis = WorkedExample();
        const calc::DialOptions options{calc::DialShape::Linear, size};
        QTemporaryDir directory;
        const std::vector<double> frequencies = LabelledFrequencies(analysis, options);
        const std::vector<Label> labels =
            LabelsOn(Written(directory, analysis, options, QStringLiteral("dial.pdf")), frequencies);
        ASSERT_EQ(labels.size(), frequencies.size());
        const double length = size.value_or(150);
        ASSERT_TRUE(analysis.trim);
        const TrimmedTank tank(analysis);
        const double first = tank.RotationAt(labels.front().kHz);
        for (const Label &label : labels) {
            EXPECT_NEAR(label.y, labels.front().y, 0.2) << label.kHz << " kHz";
            const double rotation = tank.RotationAt(label.kHz);
            EXPECT_NEAR(label.x - labels.front().x, (rotation - first) * length, 0.5)
                << label.kHz << " kHz, " << length << " mm";
        }
        // Centred on the page: the ends of the scale half its length either side of the middle.
        EXPECT_NEAR(labels.front().x, 105 - length / 2 + first * length, 0.5);
    }
}

// The ruler rendered at 300 dpi: its base line 100 mm long, a tick every millimetre.
TEST(Ruler, MeasuresOneHundredMillimetres)
{
    QTemporaryDir directory;
    const QString pdf = Written(directory, WorkedExample(), {}, QStringLiteral("dial.pdf"));
    const QImage page = Rendered(pdf, RulerDpi);
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(page.width() * MillimetresPerInch / RulerDpi, 210, 0.5);
    EXPECT_NEAR(page.height() * MillimetresPerInch / RulerDpi, 297, 0.5);
    const RulerSeen ruler = MeasuredRuler(pdf);
    EXPECT_NEAR(ruler.length, 100, 0.5);
    ASSERT_EQ(ruler.ticks.size(), 101u);
    EXPECT_NEAR(ruler.ticks.back() - ruler.ticks.front(), 100, 0.5);
    for (std::size_t i = 1; i < ruler.ticks.size(); ++i)
        EXPECT_NEAR(ruler.ticks[i] - ruler.ticks[i - 1], 1, 0.15) << "tick " << i;
}

// The band's width among the parts, as the report says it.
TEST(PdfFile, BandWidthInThePartsList)
{
    struct Case {
        calc::TuningInputs inputs;
        QStringList words;
    };
    const Case cases[] = {
        {{500, 600, 10, 365, 200, 100}, {"Ширина", "диапазона:", "100", "кГц"}},
        {{3500, 3812.5, 12, 365, 10, 100}, {"Ширина", "диапазона:", "312,5", "кГц"}},
    };
    for (const Case &c : cases) {
        QTemporaryDir directory;
        const QString pdf =
            Written(directory, calc::AnalyseParts({c.inputs, calc::Series::E12, 10}), {}, QStringLiteral("dial.pdf"));
        QStringList words;
        for (const PageWord &word : WordsOf(pdf))
            words << word.text;
        const qsizetype at = words.indexOf(QStringLiteral("Ширина"));
        ASSERT_GE(at, 0) << words.join(u' ').toStdString();
        EXPECT_EQ(words.mid(at, c.words.size()), c.words) << words.join(u' ').toStdString();
    }
}

// With the drift worked out, each capacitor once with its class, and the one that takes the
// compensation as its two parts: C4 here (22 pF N750 beside 78 pF of its own class), C2 where
// there is no C4 (the compensating part, the fixed one and the trimmer of the trim plan done again).
TEST(PdfFile, EachCapacitorWithItsClass)
{
    for (const double C4 : {100.0, 0.0}) {
        SCOPED_TRACE(C4);
        calc::Design design({500, 600, 10, 365, 200, C4}, calc::Series::E12, 10);
        design.drift = calc::DriftDesign{};
        const calc::PartsAnalysis analysis = calc::AnalyseParts(design);
        ASSERT_TRUE(analysis.drift && analysis.drift->analysis);
        const calc::Compensation &compensation = analysis.drift->analysis->compensation;
        const bool inC4 = C4 > 0;
        ASSERT_EQ(compensation.recommended, inC4 ? calc::CompensationPlace::C4 : calc::CompensationPlace::C2);

        const print::DialContent content = print::DialContentOf(analysis);
        const auto line = [&](const char *name) {
            const QStringList found = content.parts.filter(QString::fromUtf8(name));
            EXPECT_EQ(found.size(), 1) << name;
            return found.value(0);
        };
        EXPECT_TRUE(line("C1: ").endsWith(QStringLiteral(" ±10 %, NP0, 0 ppm/K (принято)")))
            << line("C1: ").toStdString();
        EXPECT_TRUE(line("C3: ").endsWith(QStringLiteral(", 50,00 ppm/K (принято)"))) << line("C3: ").toStdString();
        QString compensated;
        if (inC4) {
            compensated = line("C4: ");
            EXPECT_EQ(compensated, QStringLiteral("C4: 22 пФ N750 и 78,00 пФ NP0 (принято)"));
            EXPECT_TRUE(line("C2: ").endsWith(QStringLiteral(", NP0, 0 ppm/K (принято)")))
                << line("C2: ").toStdString();
        } else {
            compensated = line("C2: ");
            const calc::CompensationFit &fit = compensation.C2.fit.value();
            ASSERT_TRUE(fit.rest.fixed && fit.rest.trimmer);
            EXPECT_TRUE(compensated.startsWith(QStringLiteral("C2: %1 пФ N750 и %2 пФ NP0 (принято), подстроечный ")
                                                   .arg(fit.CcStandard)
                                                   .arg(*fit.rest.fixed)))
                << compensated.toStdString();
        }

        QTemporaryDir directory;
        QStringList words;
        for (const PageWord &word : WordsOf(Written(directory, analysis, {}, QStringLiteral("dial.pdf"))))
            words << word.text;
        const QStringList expected = compensated.split(u' ').mid(0, 8);
        const qsizetype at = words.indexOf(expected.front());
        ASSERT_GE(at, 0) << words.join(u' ').toStdString();
        EXPECT_EQ(words.mid(at, expected.size()), expected) << words.join(u' ').toStdString();
    }
}

// What the page says of the tank its dial is for: the trimmer in the parts list only for the
// trimmed tank, a line under the dial for each band edge the dial does not reach, and a note
// where trimming was asked for and there is no plan.
TEST(PdfFile, ThePartsAndTheLinesUnderTheDial)
{
    struct Case {
        const char *name;
        calc::TuningInputs inputs;
        calc::DialFor dialFor;
        bool trimmer;
        QStringList lines; // under the dial
    };
    const Case cases[] = {
        {"worked example, trimmed", {500, 600, 10, 365, 200, 100}, calc::DialFor::Trimmed, true, {}},
        {"worked example, as bought",
         {500, 600, 10, 365, 200, 100},
         calc::DialFor::Standard,
         false,
         {"верхний край 600 кГц не достигается: шкала кончается на 598,37 кГц"}},
        // 1000 and 330 pF with 20 µH sweep 7106.11 … 7198.77 kHz: the whole band lies below.
        {"40 m, as bought",
         {7000, 7100, 5, 25, 20, 10},
         calc::DialFor::Standard,
         false,
         {"нижний край 7000 кГц не достигается: шкала начинается с 7106,1 кГц",
          "верхний край 7100 кГц не достигается: шкала начинается с 7106,1 кГц"}},
        {"40 m, trimmed", {7000, 7100, 5, 25, 20, 10}, calc::DialFor::Trimmed, true, {}},
        // 68 and 3.3 pF sweep 1811.149 … 1999.82 kHz, and no C2 ≥ 0 trims the band for 68 pF.
        {"160 m, no trim plan",
         {1800, 2000, 10, 365, 30, 200},
         calc::DialFor::Trimmed,
         false,
         {"Подстройки нет: шкала для стандартных C1 и C2 без нее",
          "нижний край 1800 кГц не достигается: шкала начинается с 1811,1 кГц",
          "верхний край 2000 кГц не достигается: шкала кончается на 1999,8 кГц"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        calc::Design design(c.inputs, calc::Series::E12, 10);
        design.dialFor = c.dialFor;
        const calc::PartsAnalysis analysis = calc::AnalyseParts(design);
        QTemporaryDir directory;
        QStringList words;
        for (const PageWord &word : WordsOf(Written(directory, analysis, {}, QStringLiteral("dial.pdf"))))
            words << word.text;
        const QString page = words.join(u' ');
        EXPECT_EQ(page.contains(QStringLiteral("подстроечный")), c.trimmer) << page.toStdString();
        for (const QString &line : c.lines)
            EXPECT_TRUE(page.contains(line)) << line.toStdString() << "\n" << page.toStdString();
        const print::DialContent content = print::DialContentOf(analysis);
        EXPECT_EQ(content.notes, c.lines);
        EXPECT_EQ(content.lowBeyond, page.contains(QStringLiteral("шкала начинается"))) << "an arrow off 0 %";
        EXPECT_EQ(content.highBeyond, page.contains(QStringLiteral("шкала кончается"))) << "an arrow off 100 %";
    }
}

// The coil, where one is asked for, in place of L1's value: its winding, or the value as before
// where the coil is refused. 100·√(198.46/40) = 222.7 turns on a T-50-6 for the trim plan's L1.
TEST(PdfFile, TheCoilsWindingInThePartsList)
{
    calc::Design design({500, 600, 10, 365, 200, 100}, calc::Series::E12, 10);
    const QStringList without = print::DialContentOf(calc::AnalyseParts(design)).parts;
    const qsizetype l1 = without.indexOf(QRegularExpression(QStringLiteral("L1: .*")));
    ASSERT_GE(l1, 0) << without.join(u'\n').toStdString();

    calc::CoilAsked toroid;
    toroid.inputs.kind = calc::CoilKind::Toroid;
    toroid.inputs.core = calc::FindToroidCore("T50-6");
    toroid.inputs.wire = 0.5;
    design.coil = toroid;
    const calc::PartsAnalysis analysis = calc::AnalyseParts(design);
    QStringList expected = without;
    expected[l1] = QStringLiteral("L1: 223 витка провода 0,5 мм на кольце T-50-6");
    EXPECT_EQ(print::DialContentOf(analysis).parts, expected);
    QTemporaryDir directory;
    QStringList words;
    for (const PageWord &word : WordsOf(Written(directory, analysis, {}, QStringLiteral("dial.pdf"))))
        words << word.text;
    EXPECT_TRUE(words.join(u' ').contains(expected[l1])) << words.join(u' ').toStdString();

    calc::CoilAsked overlapping;
    overlapping.inputs.former = 20;
    overlapping.inputs.wire = 0.8;
    overlapping.inputs.pitch = 0.5;
    design.coil = overlapping;
    EXPECT_EQ(print::DialContentOf(calc::AnalyseParts(design)).parts, without) << "refused: L1 as before";
}

// One A4 page, every font embedded, Cyrillic kept as text.
TEST(PdfFile, OneA4PageWithEmbeddedFonts)
{
    QTemporaryDir directory;
    const QString pdf = Written(directory, WorkedExample(), {}, QStringLiteral("dial.pdf"));
    const QString info = QString::fromUtf8(RunTool(QStringLiteral("pdfinfo"), {pdf}));
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:           1"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();

    const QStringList fonts =
        QString::fromUtf8(RunTool(QStringLiteral("pdffonts"), {pdf})).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GT(fonts.size(), 2) << "a heading, a rule, and at least one font";
    for (const QString &line : fonts.mid(2)) {
        EXPECT_TRUE(line.startsWith(QStringLiteral("LiberationSans"))) << line.toStdString();
        const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
        ASSERT_GE(columns.size(), 5);
        // name, type (two words for CID TrueType), encoding, then emb.
        EXPECT_TRUE(columns.contains(QStringLiteral("yes"))) << line.toStdString();
        EXPECT_EQ(columns.at(columns.size() - 5), QStringLiteral("yes")) << "embedded: " << line.toStdString();
    }
    const QString text = QString::fromUtf8(RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
    EXPECT_TRUE(text.contains(QStringLiteral("100 мм — проверьте масштаб печати"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("C3"))) << text.toStdString();
}

TEST(SvgFile, A4RootAndEditableText)
{
    QTemporaryDir directory;
    QFile file(Written(directory, WorkedExample(), {}, QStringLiteral("dial.svg")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name(), QStringLiteral("svg"));
    EXPECT_EQ(xml.attributes().value(QStringLiteral("width")), QStringLiteral("210mm"));
    EXPECT_EQ(xml.attributes().value(QStringLiteral("height")), QStringLiteral("297mm"));
    QStringList texts;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QStringLiteral("text"))
            texts << xml.readElementText().trimmed();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    for (const double f : LabelledFrequencies(WorkedExample(), {}))
        EXPECT_TRUE(texts.contains(QString::number(f, 'g', 12))) << f << " kHz as text";
    EXPECT_TRUE(texts.contains(QStringLiteral("100 мм — проверьте масштаб печати")));
}

// A file that cannot be written is refused with the reason and leaves nothing behind,
// not even the temporary file beside it.
TEST(Refusal, NothingLeftBehind)
{
    QTemporaryDir directory;
    QFile plain(directory.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    ASSERT_TRUE(QDir(directory.path()).mkdir(QStringLiteral("folder.pdf")));
    const calc::DialOptions tooLarge{calc::DialShape::Linear, 400.0};
    struct Case {
        const char *what;
        QString name;
        calc::DialOptions options;
    };
    const Case cases[] = {
        {"under a plain file", QStringLiteral("plain/dial.pdf"), {}},
        {"in a missing folder", QStringLiteral("missing/dial.svg"), {}},
        {"onto a folder", QStringLiteral("folder.pdf"), {}},
        {"of another kind", QStringLiteral("dial.png"), {}},
        {"without an ending", QStringLiteral("dial"), {}},
        {"larger than the page", QStringLiteral("large.pdf"), tooLarge},
    };
    const QStringList before = QDir(directory.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const Case &c : cases) {
        const QString path = directory.filePath(c.name);
        try {
            print::WriteDialPage(WorkedExample(), c.options, path.toStdString());
            ADD_FAILURE() << c.what << ": written";
        } catch (const calc::Failure &failure) {
            EXPECT_FALSE(failure.Message().empty()) << c.what;
        }
        EXPECT_EQ(QDir(directory.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before)
            << c.what;
        EXPECT_TRUE(QDir(directory.filePath(QStringLiteral("folder.pdf"))).isEmpty()) << c.what;
    }
}

// What the reason names: the file, and why.
TEST(Refusal, SaysWhichFileAndWhy)
{
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("missing/dial.pdf"));
    try {
        print::WriteDialPage(WorkedExample(), {}, path.toStdString());
        FAIL() << "written";
    } catch (const calc::Failure &failure) {
        const QString message = QString::fromStdString(failure.Message());
        EXPECT_TRUE(message.contains(QStringLiteral("«") + path + QStringLiteral("»"))) << failure.Message();
        EXPECT_GT(message.length(), path.length() + 30) << failure.Message();
    }
}

// A file already there is replaced whole by the new page.
TEST(PdfFile, ReplacesAnOldFile)
{
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("dial.pdf"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(1 << 20, 'x'));
    old.close();
    print::WriteDialPage(WorkedExample(), {}, path.toStdString());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    EXPECT_FALSE(file.readAll().contains("xxxxxxxx"));
}

} // namespace
