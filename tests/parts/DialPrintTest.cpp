// The print window reached from the parts window: its settings by keys, its page saved through
// the file dialog as the library writes it, and a file it cannot write reported.
#include "tests/parts/PartsFixture.h"
#include "tests/print/PageFiles.h"

#include "calc/Failure.h"
#include "calc/align/MeasuredTank.h"
#include "print/DialPage.h"
#include "ui/parts/DialPrint.h"
#include "ui/parts/Parts.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The PDF's text with its positions, less the moment it was made.
QString PlacedText(const QString &pdf)
{
    QString html =
        QString::fromUtf8(RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    return html.remove(QRegularExpression(QStringLiteral("<meta name=\"CreationDate\"[^>]*>")));
}

QString PdfTitle(const QString &pdf)
{
    const QString info = QString::fromUtf8(RunTool(QStringLiteral("pdfinfo"), {pdf}));
    const QRegularExpressionMatch title =
        QRegularExpression(QStringLiteral("^Title: +(.*)$"), QRegularExpression::MultilineOption).match(info);
    return title.hasMatch() ? title.captured(1).trimmed() : QString();
}

template <class Control>
Control *In(QWidget *window, const char *name)
{
    auto *control = window->findChild<Control *>(QLatin1StringView(name));
    EXPECT_NE(control, nullptr) << "no " << name;
    return control;
}

// An item of a combo box by keys, as a person picks it with the focus there.
void Pick(QComboBox *combo, int index)
{
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
}

void TypeOver(QDoubleSpinBox *spin, const QString &text)
{
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, text);
}

// The file dialog answered with a name typed over the one it suggests, and the kind chosen from its list.
ModalStep SaveAs(const QString &path, int kind)
{
    return [path, kind](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        ASSERT_NE(dialog, nullptr) << "instead: " << modal->metaObject()->className();
        Pick(In<QComboBox>(dialog, "fileTypeCombo"), kind);
        QLineEdit *field = In<QLineEdit>(dialog, "fileNameEdit");
        EXPECT_FALSE(field->text().isEmpty()) << "a name suggested";
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, path);
        EnterFileName(dialog, field);
    };
}

class DialPrintWindowTest : public PartsWindowTest {
protected:
    void SetUp() override
    {
        PartsWindowTest::SetUp();
        // The steps below answer the print window and the file dialog themselves.
        WatchForUnansweredModals(false);
        ASSERT_TRUE(directory.isValid());
        Calculate(TypicalInputs);
        parts = OpenPartsByKeys();
        ASSERT_NE(parts, nullptr);
    }
    // Opens the print window from its button, runs `use` on it, then closes it by its button.
    void InPrintWindow(const std::function<void(TFormDialPrint *)> &use)
    {
        QTest::mouseClick(In<QPushButton>(parts, "PartsButtonPrint"), Qt::LeftButton);
        auto *window = parts->findChild<TFormDialPrint *>();
        ASSERT_NE(window, nullptr) << "the print window never showed";
        ASSERT_TRUE(window->isVisible()) << "the print window never showed";
        use(window);
        QTest::mouseClick(In<QPushButton>(window, "DialPrintButtonClose"), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
    }

    QTemporaryDir directory;
    TFormParts *parts = nullptr;
};

TEST_F(DialPrintWindowTest, SavesThePageTheLibraryWrites)
{
    struct Case {
        const char *what;
        int shape, direction;
        const char *angle;
        const char *typed;
        int kind; // 0 PDF, 1 SVG in the file dialog's list
        const char *saved;
        calc::DialOptions options;
    };
    const Case cases[] = {
        {"round by default, SVG by the list", 0, 0, "180", "dial", 1, "dial.svg", {}},
        {"three quarters counter-clockwise",
         0,
         1,
         "270",
         "ccw.svg",
         1,
         "ccw.svg",
         {calc::DialShape::Round, std::nullopt, 270, calc::DialDirection::CounterClockwise}},
        {"slide-rule, PDF by the typed ending",
         1,
         0,
         "180",
         "rule.pdf",
         1,
         "rule.pdf",
         {calc::DialShape::Linear, std::nullopt}},
        {"round again, PDF by the list", 0, 0, "180", "round", 0, "round.pdf", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        InPrintWindow([&](TFormDialPrint *window) {
            Pick(In<QComboBox>(window, "DialPrintComboShape"), c.shape);
            if (c.shape == 0) {
                TypeOver(In<QDoubleSpinBox>(window, "DialPrintSpinAngle"), QString::fromUtf8(c.angle));
                Pick(In<QComboBox>(window, "DialPrintComboDirection"), c.direction);
            } else {
                EXPECT_FALSE(In<QDoubleSpinBox>(window, "DialPrintSpinAngle")->isEnabled());
                EXPECT_FALSE(In<QComboBox>(window, "DialPrintComboDirection")->isEnabled());
            }
            WhenModalShown(SaveAs(directory.filePath(QString::fromUtf8(c.typed)), c.kind));
            QTest::mouseClick(In<QPushButton>(window, "DialPrintButtonSave"), Qt::LeftButton);
        });
        const QString saved = directory.filePath(QString::fromUtf8(c.saved));
        ASSERT_TRUE(QFile::exists(saved)) << "entries: " << QDir(directory.path()).entryList().join(u' ').toStdString();
        const QString expected = directory.filePath(QStringLiteral("expected-") + QString::fromUtf8(c.saved));
        print::WriteDialPage(WorkedExample(), c.options, expected.toStdString());
        if (expected.endsWith(QStringLiteral(".svg"))) {
            EXPECT_TRUE(Contents(saved) == Contents(expected)) << "the same SVG, byte for byte";
        } else {
            EXPECT_EQ(PlacedText(saved), PlacedText(expected));
            EXPECT_EQ(Rendered(saved, 50), Rendered(expected, 50));
        }
        QFile::remove(expected);
    }
}

// «без подстройки»: the page for the standard pair as bought, with no trimmer in its parts list;
// «после подстройки» chosen again, the page for the trimmed tank.
TEST_F(DialPrintWindowTest, UntrimmedOnRequest)
{
    for (const bool untrimmed : {true, false}) {
        SCOPED_TRACE(untrimmed ? "untrimmed" : "trimmed");
        const QString name = untrimmed ? QStringLiteral("untrimmed.svg") : QStringLiteral("trimmed.svg");
        InPrintWindow([&](TFormDialPrint *window) {
            auto *chooser = In<QComboBox>(window, "DialPrintComboFor");
            Pick(chooser, untrimmed ? 1 : 0);
            EXPECT_EQ(chooser->currentText(),
                      untrimmed ? QStringLiteral("без подстройки") : QStringLiteral("после подстройки"));
            WhenModalShown(SaveAs(directory.filePath(name), 1));
            QTest::mouseClick(In<QPushButton>(window, "DialPrintButtonSave"), Qt::LeftButton);
        });
        calc::Design design(InputsOf(TypicalInputs), calc::Series::E12, 10);
        design.dialFor = untrimmed ? calc::DialFor::Standard : calc::DialFor::Trimmed;
        const QString expected = directory.filePath(QStringLiteral("expected-") + name);
        print::WriteDialPage(calc::AnalyseParts(design), {}, expected.toStdString());
        const QByteArray saved = Contents(directory.filePath(name));
        EXPECT_TRUE(saved == Contents(expected)) << "the same SVG, byte for byte";
        EXPECT_EQ(saved.contains("подстроечный"), !untrimmed);
    }
}

// «по измерениям» only for a design with measured points: chosen, the page is drawn for the
// tank they show and lists them.
TEST_F(DialPrintWindowTest, MeasuredTankOnRequest)
{
    const auto entry = [](TFormDialPrint *window) {
        auto *model = qobject_cast<QStandardItemModel *>(In<QComboBox>(window, "DialPrintComboFor")->model());
        return model->item(2);
    };
    InPrintWindow([&](TFormDialPrint *window) {
        EXPECT_EQ(entry(window)->text(), QStringLiteral("по измерениям"));
        EXPECT_FALSE(entry(window)->isEnabled()) << "no points measured";
    });

    calc::Design design(InputsOf(TypicalInputs), calc::Series::E12, 10);
    const calc::PartsAnalysis plain = calc::AnalyseParts(design);
    ASSERT_TRUE(plain.trim);
    const calc::MeasuredTank built{plain.trim->L1 * 0.97, plain.trim->C1, plain.trim->C2 + 4, plain.inputs.C4,
                                   plain.capacitor};
    design.measured.emplace();
    for (const double rotation : {0.0, 50.0, 100.0})
        design.measured->push_back({rotation, calc::MeasuredFrequency(built, rotation / 100)});
    TypeMeasured(*design.measured);

    InPrintWindow([&](TFormDialPrint *window) {
        ASSERT_TRUE(entry(window)->isEnabled());
        auto *chooser = In<QComboBox>(window, "DialPrintComboFor");
        Pick(chooser, 2);
        EXPECT_EQ(chooser->currentText(), QStringLiteral("по измерениям"));
        WhenModalShown(SaveAs(directory.filePath(QStringLiteral("measured.svg")), 1));
        QTest::mouseClick(In<QPushButton>(window, "DialPrintButtonSave"), Qt::LeftButton);
    });
    design.dialFor = calc::DialFor::Measured;
    const QString expected = directory.filePath(QStringLiteral("expected-measured.svg"));
    print::WriteDialPage(calc::AnalyseParts(design), {}, expected.toStdString());
    const QByteArray saved = Contents(directory.filePath(QStringLiteral("measured.svg")));
    EXPECT_TRUE(saved == Contents(expected)) << "the same SVG, byte for byte";
    EXPECT_TRUE(saved.contains("По 3 измеренным точкам"));
    EXPECT_TRUE(saved.contains("Измеренные точки:"));

    // The points unchecked: the entry is off again and the page is for the trimmed tank.
    QWidget *part = Control("PartsAlignment");
    part->setFocus();
    QTest::keyClick(part, Qt::Key_Space);
    InPrintWindow([&](TFormDialPrint *window) {
        EXPECT_FALSE(entry(window)->isEnabled());
        EXPECT_EQ(In<QComboBox>(window, "DialPrintComboFor")->currentText(), QStringLiteral("после подстройки"));
    });
}

// A name the page cannot be written under: the error box says why, and nothing is left.
TEST_F(DialPrintWindowTest, FileItCannotWriteIsReported)
{
    const QString missing = directory.filePath(QStringLiteral("missing/dial.pdf"));
    ASSERT_TRUE(QFile::link(missing, directory.filePath(QStringLiteral("link.pdf"))));
    const QStringList before = QDir(directory.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    BoxSeen box;
    InPrintWindow([&](TFormDialPrint *window) {
        WhenModalsShown({SaveAs(directory.filePath(QStringLiteral("link.pdf")), 0), Acknowledge(&box)});
        QTest::mouseClick(In<QPushButton>(window, "DialPrintButtonSave"), Qt::LeftButton);
    });
    EXPECT_TRUE(box.text.contains(QStringLiteral("link.pdf")) || box.text.contains(missing)) << box.text.toStdString();
    EXPECT_TRUE(box.plainText);
    EXPECT_EQ(QDir(directory.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
}

// A disk that stops taking the page part-way (here a limit on the size of a file): the box
// names the cause, and neither the page nor its temporary file is left.
TEST_F(DialPrintWindowTest, PageCutShortIsReportedAndLeavesNothing)
{
    const QStringList before = QDir(directory.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    rlimit unlimited{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &unlimited), 0);
    const auto ignored = std::signal(SIGXFSZ, SIG_IGN);
    BoxSeen box;
    InPrintWindow([&](TFormDialPrint *window) {
        // Lifted again once the box shows: the write has failed by then.
        WhenModalsShown({SaveAs(directory.filePath(QStringLiteral("cut.pdf")), 0),
                         Acknowledge(&box, [&] { ::setrlimit(RLIMIT_FSIZE, &unlimited); })});
        const rlimit small{16384, unlimited.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &small);
        QTest::mouseClick(In<QPushButton>(window, "DialPrintButtonSave"), Qt::LeftButton);
        ::setrlimit(RLIMIT_FSIZE, &unlimited);
    });
    std::signal(SIGXFSZ, ignored);
    EXPECT_TRUE(box.text.contains(QStringLiteral("«") + directory.filePath(QStringLiteral("cut.pdf"))
                                  + QStringLiteral("»: файл больше допустимого размера")))
        << box.text.toStdString();
    EXPECT_EQ(QDir(directory.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
}

// The preview redraws as each setting changes, and the size keeps to what the page holds at 1:1.
TEST_F(DialPrintWindowTest, PreviewFollowsTheSettings)
{
    InPrintWindow([&](TFormDialPrint *window) {
        QWidget *preview = In<QWidget>(window, "DialPrintPreview");
        auto *size = In<QDoubleSpinBox>(window, "DialPrintSpinSize");
        const auto shown = [preview] {
            QApplication::processEvents();
            return preview->grab().toImage();
        };
        QImage before = shown();
        const struct {
            const char *what;
            std::function<void()> change;
        } changes[] = {
            {"the travel", [&] { TypeOver(In<QDoubleSpinBox>(window, "DialPrintSpinAngle"), QStringLiteral("360")); }},
            {"the size", [&] { TypeOver(size, QStringLiteral("60")); }},
            {"the direction", [&] { Pick(In<QComboBox>(window, "DialPrintComboDirection"), 1); }},
            {"the shape", [&] { Pick(In<QComboBox>(window, "DialPrintComboShape"), 1); }},
        };
        for (const auto &change : changes) {
            change.change();
            const QImage after = shown();
            EXPECT_NE(after, before) << change.what;
            before = after;
        }
        Pick(In<QComboBox>(window, "DialPrintComboShape"), 0);
        const calc::DialOptions full{calc::DialShape::Round, std::nullopt, 360, calc::DialDirection::CounterClockwise};
        EXPECT_EQ(size->maximum(), print::LargestDialOnPage(full));
        EXPECT_LT(size->maximum(), calc::LargestDialSize);
        TypeOver(size, QStringLiteral("400"));
        EXPECT_LE(size->value(), print::LargestDialOnPage(full)) << "no larger than the page holds";
        // Nor smaller than leaves the logging scale room inside the labels: at the least it
        // takes the page is written; a millimetre less, where the sizes go that low, is refused.
        calc::DialOptions least = full;
        least.size = size->minimum();
        const std::string page = directory.filePath(QStringLiteral("least.pdf")).toStdString();
        EXPECT_NO_THROW(print::WriteDialPage(WorkedExample(), least, page));
        if (size->minimum() - 1 >= calc::SmallestDialSize) {
            least.size = size->minimum() - 1;
            EXPECT_THROW(print::WriteDialPage(WorkedExample(), least, page), calc::Failure);
        }
    });
}

// Printed through the print dialog (to its PDF file here, the one printer every system has):
// the same page at 100 %, its ruler 100 mm long.
TEST_F(DialPrintWindowTest, PrintsAtOneHundredPercent)
{
    const QString printed = directory.filePath(QStringLiteral("printed.pdf"));
    InPrintWindow([&](TFormDialPrint *window) {
        WhenModalShown([printed](QWidget *modal) {
            EXPECT_NE(qobject_cast<QPrintDialog *>(modal), nullptr) << "instead: " << modal->metaObject()->className();
            QLineEdit *field = In<QLineEdit>(modal, "filename");
            ASSERT_NE(field, nullptr);
            ASSERT_TRUE(field->isVisible()) << "no printing to a file here";
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, printed);
            QTest::keyClick(field, Qt::Key_Return);
        });
        QTest::mouseClick(In<QPushButton>(window, "DialPrintButtonPrint"), Qt::LeftButton);
    });
    ASSERT_TRUE(QFile::exists(printed));
    // The print job is named by the page's title, as a print queue shows it.
    EXPECT_EQ(PdfTitle(printed), QStringLiteral("Шкала ГПД 500…600 кГц"));
    const RulerSeen ruler = MeasuredRuler(printed);
    EXPECT_NEAR(ruler.length, 100, 0.5);
    ASSERT_FALSE(ruler.ticks.empty());
    EXPECT_NEAR(ruler.ticks.back() - ruler.ticks.front(), 100, 0.5);

    const QString written = directory.filePath(QStringLiteral("written.pdf"));
    print::WriteDialPage(WorkedExample(), {}, written.toStdString());
    const std::vector<PageWord> expected = WordsOf(written);
    const std::vector<PageWord> seen = WordsOf(printed);
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].text, expected[i].text);
        EXPECT_NEAR(seen[i].left, expected[i].left, 0.1) << expected[i].text.toStdString();
        EXPECT_NEAR(seen[i].top, expected[i].top, 0.1) << expected[i].text.toStdString();
    }
}

} // namespace
