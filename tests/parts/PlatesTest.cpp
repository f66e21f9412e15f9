// The variable capacitor's plates chosen in the parts window by keys: a law, or a measured
// capacitor read from a file through the file dialog; the dial and the copied report follow.
#include "tests/parts/PartsFixture.h"

#include "app/Session.h"
#include "ui/parts/DialScale.h"
#include "ui/parts/Parts.h"

#include "calc/tank/CapacitorTable.h"
#include "calc/Messages.h"
#include "calc/report/PartsReport.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <set>
#include <sys/stat.h>

namespace {

constexpr QRgb Green = qRgb(0, 0x80, 0);
const char *const Measured = "# rotation %, pF\n0 365\n25\t200\n50 90,5\n75 40\n100 10\n";

class Plates : public PartsWindowTest {
protected:
    void SetUp() override
    {
        PartsWindowTest::SetUp();
        // The steps below answer the file dialog and the error box themselves.
        WatchForUnansweredModals(false);
        ASSERT_TRUE(directory.isValid());
    }

    void Open(const QStringList &inputs)
    {
        Calculate(inputs);
        parts = OpenPartsByKeys();
        ASSERT_NE(parts, nullptr);
        List()->setFocus();
    }

    static QComboBox *List() { return qobject_cast<QComboBox *>(Control("PartsComboPlates")); }

    // The next item of the list by the Down key, as a person picks it with the focus there.
    void Next()
    {
        List()->setFocus();
        Press(parts, Qt::Key_Down);
    }

    QString Copied()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::mouseClick(qobject_cast<QPushButton *>(Control("PartsButtonCopy")), Qt::LeftButton);
        return QGuiApplication::clipboard()->text();
    }

    static QString Report(const calc::PartsAnalysis &analysis)
    {
        return QString::fromStdString(calc::PartsReportText(analysis, ProgramDecimalSeparator()));
    }

    QString Write(const char *name, const char *text)
    {
        const QString path = directory.filePath(QString::fromUtf8(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }

    // The file dialog answered with a path typed into its name field, or by Escape.
    static ModalStep Choose(const QString &path)
    {
        return [path](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            ASSERT_NE(dialog, nullptr) << "instead: " << modal->metaObject()->className();
            EXPECT_EQ(dialog->windowTitle(), "Измеренный конденсатор");
            // Qt's own captions in Russian too.
            static const QRegularExpression english(QStringLiteral("[A-Za-z]{2,}"));
            for (QWidget *control : dialog->findChildren<QWidget *>()) {
                if (!control->isVisible())
                    continue;
                if (auto *label = qobject_cast<QLabel *>(control)) {
                    EXPECT_FALSE(label->text().contains(english)) << label->text().toStdString();
                }
                if (auto *button = qobject_cast<QPushButton *>(control)) {
                    EXPECT_FALSE(button->text().contains(english)) << button->text().toStdString();
                }
            }
            if (path.isEmpty()) {
                QTest::keyClick(dialog, Qt::Key_Escape);
                return;
            }
            auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(field, nullptr);
            QTest::keyClicks(field, path);
            EnterFileName(dialog, field);
        };
    }

    // The green scale's mark columns, where the standard pair's ticks meet its baseline.
    std::set<int> StandardMarks()
    {
        auto *dial = qobject_cast<DialScale *>(Control("PartsDial"));
        const QImage image = dial->grab().toImage();
        int baseline = -1, most = 0;
        for (int y = image.height() / 2; y < image.height(); ++y) {
            int count = 0;
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) == Green;
            if (count > most)
                most = count, baseline = y;
        }
        std::set<int> columns;
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, baseline + 1) == Green)
                columns.insert(x);
        return columns;
    }

    // Where the window must draw the marks of this analysis: its marks' rotations and both ends.
    static std::set<int> MarksOf(const calc::PartsAnalysis &analysis)
    {
        auto *dial = qobject_cast<DialScale *>(Control("PartsDial"));
        std::set<int> columns{static_cast<int>(std::floor(dial->XOf(0))), static_cast<int>(std::floor(dial->XOf(1)))};
        const calc::DialFace &face = analysis.face;
        for (const calc::DialMark &mark : face.standard ? face.standard->marks : std::vector<calc::DialMark>{})
            columns.insert(static_cast<int>(std::floor(dial->XOf(mark.rotation))));
        return columns;
    }

    QTemporaryDir directory;
    TFormParts *parts = nullptr;
    const calc::TuningInputs inputs = InputsOf(TypicalInputs);
};

} // namespace

// Each law in the list's order: the report names it and the marks move where it puts them.
TEST_F(Plates, EveryLawDrawsItsDialAndCopiesItsReport)
{
    Open(TypicalInputs);
    ASSERT_EQ(List()->count(), static_cast<int>(calc::AllPlateLaws().size()) + 1);
    std::set<int> straight;
    for (std::size_t i = 0; i < calc::AllPlateLaws().size(); ++i) {
        const calc::PlateLaw law = calc::AllPlateLaws()[i];
        SCOPED_TRACE(calc::PlateLawKey(law));
        if (i > 0)
            Next();
        EXPECT_EQ(List()->currentText(), QString::fromUtf8(calc::PlateLawName(law)));
        const calc::PartsAnalysis expected =
            calc::AnalyseParts({inputs, calc::Series::E12, 10, calc::CurveOf(law, 10, 365)});
        EXPECT_EQ(Copied(), Report(expected));
        const std::set<int> marks = StandardMarks();
        EXPECT_EQ(marks, MarksOf(expected));
        if (i == 0)
            straight = marks;
        else
            EXPECT_NE(marks, straight) << "the law moves the marks";
    }
}

// Without a minimum capacitance the straight-line-frequency law has no dial: the window says
// why and copies nothing, until a law that can take the capacitor is chosen again.
TEST_F(Plates, LawThatCannotTakeTheCapacitorSaysWhy)
{
    Open({"500", "600", "0", "365", "200", "100"});
    Next(); // прямоволновый
    Next(); // прямочастотный
    EXPECT_TRUE(Control("PartsLabelEmpty")->isVisible());
    EXPECT_EQ(Text("PartsLabelEmpty"), QString::fromUtf8(calc::PlateLawNeedsPositiveCMin));
    EXPECT_EQ(Copied(), "before");
    List()->setFocus();
    Press(parts, Qt::Key_Up);
    EXPECT_FALSE(Control("PartsLabelEmpty")->isVisible());
    EXPECT_EQ(Text("PartsLabelCVar"), "0 … 365");
}

// A measured capacitor's table: its ends are the capacitor's, the dial follows its curve.
TEST_F(Plates, MeasuredCapacitorReadFromItsFile)
{
    Open(TypicalInputs);
    const QString path = Write("capacitor.txt", Measured);
    for (int i = 0; i < 3; ++i)
        Next(); // to логарифмический, the last law
    WhenModalShown(Choose(path));
    Next();
    EXPECT_EQ(List()->currentText(), "по измерениям…");
    const calc::PlateCurve curve = calc::ParseCapacitorTable(Measured);
    calc::TuningInputs measured = inputs;
    measured.CMin = curve.CMin;
    measured.CMax = curve.CMax;
    const calc::PartsAnalysis expected = calc::AnalyseParts({measured, calc::Series::E12, 10, curve});
    EXPECT_EQ(Copied(), Report(expected));
    EXPECT_TRUE(Copied().contains(QStringLiteral("по измерениям")));
    EXPECT_EQ(StandardMarks(), MarksOf(expected));
}

// A file with a fault is refused with its name, line and reason, one far too large for a table
// with its name, a pipe as not a file, and a dialog left by Escape reads nothing: each way the
// plates stay as they were.
TEST_F(Plates, BadOrNoFileLeavesThePlatesAsTheyWere)
{
    Open(TypicalInputs);
    for (int i = 0; i < 3; ++i)
        Next(); // to логарифмический, the last law
    const QString before = Copied();
    const QString bad = Write("rising.txt", "0 365\n50 100\n75 120\n100 10\n");
    BoxSeen box;
    WhenModalsShown({Choose(bad), Acknowledge(&box)});
    Next();
    EXPECT_TRUE(box.text.contains(QStringLiteral("«rising.txt»: строка 3"))) << box.text.toStdString();
    EXPECT_TRUE(box.plainText);
    EXPECT_EQ(List()->currentIndex(), 3);
    EXPECT_EQ(Copied(), before);

    BoxSeen tooLarge;
    const QString large = Write("large.txt", QByteArray(2 << 20, '#').constData());
    WhenModalsShown({Choose(large), Acknowledge(&tooLarge)});
    Next();
    EXPECT_TRUE(tooLarge.text.contains(QStringLiteral("«large.txt»"))) << tooLarge.text.toStdString();
    EXPECT_EQ(List()->currentIndex(), 3);
    EXPECT_EQ(Copied(), before);

    // A named pipe would block the whole program until something wrote into it.
    BoxSeen pipe;
    const QString fifo = directory.filePath(QStringLiteral("pipe.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    WhenModalsShown({Choose(fifo), Acknowledge(&pipe)});
    Next();
    EXPECT_TRUE(pipe.text.contains(QStringLiteral("«pipe.txt»: это не обычный файл"))) << pipe.text.toStdString();
    EXPECT_EQ(List()->currentIndex(), 3);
    EXPECT_EQ(Copied(), before);

    WhenModalShown(Choose(QString()));
    Next();
    EXPECT_EQ(List()->currentIndex(), 3);
    EXPECT_EQ(Copied(), before);
}

// A table that reads but whose capacitor cannot tune the band (its ends far too small for a coil
// of 0.1 H; the window follows that design from the main window, which has no parts for it):
// the failure is shown once, the list, the numbers and the report go back to the law before it,
// and a later change of the tolerance calculates that law again without a box.
TEST_F(Plates, TableThatCannotBeCalculatedLeavesThePlatesAsTheyWere)
{
    Open(TypicalInputs);
    Calculate({"500", "600", "10", "365", "100000", "1"});
    for (int i = 0; i < 3; ++i)
        Next(); // to логарифмический, the last law
    const QString before = Copied();
    const QString band = Text("PartsLabelBand");
    const QString path = Write("close-ends.txt", "0 0,003\n50 0,002\n100 0,001\n");
    BoxSeen root, failure;
    WhenModalsShown({Choose(path), Acknowledge(&root), Acknowledge(&failure)});
    Next();
    EXPECT_EQ(root.text, "sqrt: DOMAIN error");
    EXPECT_EQ(failure.text, "Invalid floating point operation.");
    EXPECT_EQ(List()->currentIndex(), 3);
    EXPECT_EQ(List()->currentText(), QString::fromUtf8(calc::PlateLawName(calc::PlateLaw::Log)));
    EXPECT_EQ(Text("PartsLabelCVar"), "10 … 365");
    EXPECT_EQ(Copied(), before);

    // Any box now would be the failure again.
    QStringList boxes;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&boxes] {
        if (QWidget *modal = QApplication::activeModalWidget())
            boxes << AcceptMessageBox(modal).text;
    });
    watch.start(50);
    auto *tolerance = qobject_cast<QDoubleSpinBox *>(Control("PartsSpinTolerance"));
    tolerance->setFocus();
    Press(parts, Qt::Key_Up);
    watch.stop();
    EXPECT_EQ(boxes, QStringList());
    EXPECT_EQ(Text("PartsLabelBand"), band);
    EXPECT_EQ(List()->currentIndex(), 3);
    EXPECT_EQ(Copied(), before) << "this design has no parts, whatever their tolerance";
}
