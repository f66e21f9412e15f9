// tuner-calc hands the page to whatever writes it: the options as given, the analysis it reports,
// the path; and a page that cannot be written leaves no report behind.
#include "calc/Failure.h"
#include "cli/Tool.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

const std::vector<std::string_view> Example{"--band", "500",  "600", "--cvar", "10",
                                            "365",    "--l1", "200", "--c4",   "100"};

struct Written {
    calc::DialOptions options;
    double C1 = 0;
    std::string path;
};

struct Outcome {
    int status = 0;
    std::string out, err;
};

Outcome Tool(std::vector<std::string_view> arguments, const cli::DialWriter &writer)
{
    std::ostringstream out, err;
    const int status = cli::RunTool(arguments, out, err, writer);
    return {status, out.str(), err.str()};
}

std::vector<std::string_view> With(std::initializer_list<std::string_view> more)
{
    std::vector<std::string_view> arguments = Example;
    arguments.insert(arguments.end(), more);
    return arguments;
}

TEST(DialWriter, GetsTheOptionsTheAnalysisAndThePath)
{
    struct Case {
        std::vector<std::string_view> arguments;
        calc::DialShape shape;
        std::optional<double> size;
        double angle;
        calc::DialDirection direction;
    };
    const Case cases[] = {
        {With({"--dial-file", "dial.pdf"}), calc::DialShape::Round, std::nullopt, 180, calc::DialDirection::Clockwise},
        {With({"--dial-file=dial.pdf", "--dial-size", "60,5", "--dial-angle", "270", "--dial-direction", "ccw"}),
         calc::DialShape::Round, 60.5, 270, calc::DialDirection::CounterClockwise},
        {With({"--dial-shape", "linear", "--dial-size=200", "--dial-file", "dial.pdf"}), calc::DialShape::Linear, 200,
         180, calc::DialDirection::Clockwise},
    };
    for (const Case &c : cases) {
        std::vector<Written> written;
        const Outcome run = Tool(c.arguments, [&written](const calc::PartsAnalysis &analysis,
                                                         const calc::DialOptions &options, const std::string &path) {
            written.push_back({options, analysis.ideal.C1, path});
        });
        EXPECT_EQ(run.status, cli::Success) << run.err;
        EXPECT_FALSE(run.out.empty());
        ASSERT_EQ(written.size(), 1u);
        EXPECT_EQ(written[0].options.shape, c.shape);
        EXPECT_EQ(written[0].options.size, c.size);
        EXPECT_EQ(written[0].options.angle, c.angle);
        EXPECT_EQ(written[0].options.direction, c.direction);
        EXPECT_NEAR(written[0].C1, 982.76, 0.01);
        EXPECT_EQ(written[0].path, "dial.pdf");
    }
}

TEST(DialWriter, NotCalledWithoutAFileNorForAFailedDesign)
{
    int calls = 0;
    const cli::DialWriter counting = [&calls](const calc::PartsAnalysis &, const calc::DialOptions &,
                                              const std::string &) { ++calls; };
    EXPECT_EQ(Tool(Example, counting).status, cli::Success);
    std::vector<std::string_view> noCoil = With({"--dial-file", "dial.svg"});
    noCoil[7] = "0";
    EXPECT_EQ(Tool(noCoil, counting).status, cli::Failed);
    EXPECT_EQ(Tool(With({"--dial-file", "dial.png"}), counting).status, cli::WrongUsage);
    EXPECT_EQ(calls, 0);
}

TEST(DialWriter, APageNotWrittenIsAFailure)
{
    const std::string fault = "Не удалось записать шкалу в файл «/x/dial.pdf»: нет доступа";
    const Outcome refused =
        Tool(With({"--dial-file", "/x/dial.pdf"}), [&fault](const calc::PartsAnalysis &, const calc::DialOptions &,
                                                            const std::string &) { throw calc::Failure(fault); });
    EXPECT_EQ(refused.status, cli::Failed);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "tuner-calc: " + calc::WithFinalPeriod(fault) + "\n");

    const Outcome without = Tool(With({"--dial-file", "dial.pdf"}), {});
    EXPECT_EQ(without.status, cli::Failed);
    EXPECT_EQ(without.out, "");
    EXPECT_EQ(without.err.rfind("tuner-calc: ", 0), 0u) << without.err;
}

} // namespace
