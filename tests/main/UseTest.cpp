// The main window driven as a person drives it: keys on the focused control, answers to each modal window.
#include "tests/support/MainWindowFixture.h"

#include "ui/dialogs/C4.h"
#include "ui/dialogs/Capa.h"
#include "ui/dialogs/Freq.h"
#include "ui/dialogs/L1.h"
#include "ui/main/Main.h"
#include "app/Reporting.h"
#include "ui/WindowRegistry.h"

#include "app/Session.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

const char *const ValueLabels[] = {"LabelFreqMin", "LabelFreqMax", "LabelCVarMin",
                                   "LabelCVarMax", "Main_LabelL1", "LabelC4"};
const char *const ResultLabels[] = {"MainLabelC1", "MainLabelC2"};

const QString C4TooLarge = QStringLiteral("Слишком большая величина С4");
const QString DivisionByZero = QStringLiteral("Floating point division by zero.");

// The conversion's separator as under Russian regional settings, for one test.
class CommaSeparator {
public:
    CommaSeparator() { TakeDecimalSeparatorFrom(QLocale(QLocale::Russian, QLocale::Russia)); }
    ~CommaSeparator() { TakeDecimalSeparatorFrom(QLocale::system()); }
    CommaSeparator(const CommaSeparator &) = delete;
    CommaSeparator &operator=(const CommaSeparator &) = delete;
};

QLineEdit *Field(QWidget *dialog, const char *name)
{
    auto *field = dialog->findChild<QLineEdit *>(name);
    EXPECT_NE(field, nullptr) << "no field " << name;
    return field;
}

} // namespace

TEST_F(MainWindowTest, TypicalUseByKeysAlone)
{
    struct Step {
        QWidget *dialog;
        QStringList values;
        std::vector<const char *> labels;
        const char *focusAfter;
    };
    const Step steps[] = {
        {FormFreq, {"500", "600"}, {"LabelFreqMin", "LabelFreqMax"}, "ButtonCVar"},
        {CVar, {"10", "365"}, {"LabelCVarMin", "LabelCVarMax"}, "MainButtonL"},
        {FormL1, {"200"}, {"Main_LabelL1"}, "MainButtonC4"},
        {FormC4, {"100"}, {"LabelC4"}, "MainButtonRun"},
    };
    QPushButton *run = Button("MainButtonRun");

    EXPECT_EQ(Focused(), Button("ButtonFreq"));
    for (const Step &step : steps) {
        SCOPED_TRACE(step.dialog->windowTitle().toStdString());
        EXPECT_FALSE(run->isEnabled());
        PressFocused({FillIn(step.dialog, step.values)});
        for (std::size_t i = 0; i < step.labels.size(); ++i)
            EXPECT_EQ(Label(step.labels[i])->text(), step.values[static_cast<int>(i)]);
        EXPECT_EQ(Focused(), Button(step.focusAfter));
    }
    EXPECT_TRUE(run->isEnabled());

    PressFocused();
    EXPECT_EQ(Label("MainLabelC1")->text(), "982");
    EXPECT_EQ(Label("MainLabelC2")->text(), "328");
    EXPECT_FALSE(run->isEnabled());
}

TEST_F(MainWindowTest, ValueAndResultLabelsSizeToTheirTextKeepingTheirRightEdge)
{
    constexpr int Slack = 8; // margins and the italic overhang
    struct Anchored {
        const char *name;
        int right;
    };
    const Anchored labels[] = {
        {"LabelFreqMin", 385}, {"LabelFreqMax", 545}, {"LabelCVarMin", 385}, {"LabelCVarMax", 545},
        {"Main_LabelL1", 385}, {"LabelC4", 385},      {"MainLabelC1", 241},  {"MainLabelC2", 241},
    };
    EnterInputs(TypicalInputs);
    PressFocused();
    for (const Anchored &anchored : labels) {
        SCOPED_TRACE(anchored.name);
        QLabel *label = Label(anchored.name);
        ASSERT_FALSE(label->text().isEmpty());
        const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
        EXPECT_EQ(label->x() + label->width(), anchored.right);
        EXPECT_GE(label->width(), textWidth);
        EXPECT_LE(label->width(), textWidth + Slack);
        EXPECT_EQ(label->height(), 24);
    }
}

TEST_F(MainWindowTest, EnterAndSpacePressTheFocusedButton)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        Button("ButtonFreq")->setFocus();
        WhenModalsShown({FillIn(FormFreq, {"500", "600"})});
        Key(key);
        EXPECT_EQ(Label("LabelFreqMax")->text(), "600");
        EXPECT_EQ(Focused(), Button("ButtonCVar"));
    }
}

TEST_F(MainWindowTest, NegativeC1IsShownThenWarnedAbout)
{
    QStringList inputs = TypicalInputs;
    inputs[5] = "520";
    EnterInputs(inputs);

    BoxSeen warning;
    QString c1, c2;
    bool runEnabledMeanwhile = false;
    PressFocused({Acknowledge(&warning, [&] {
        c1 = Label("MainLabelC1")->text();
        c2 = Label("MainLabelC2")->text();
        runEnabledMeanwhile = Button("MainButtonRun")->isEnabled();
    })});

    EXPECT_EQ(c1, "-12");
    EXPECT_EQ(c2, "4");
    EXPECT_TRUE(runEnabledMeanwhile);
    EXPECT_EQ(warning.text, C4TooLarge);
    EXPECT_EQ(warning.title, ApplicationTitle());
    EXPECT_EQ(warning.icon, QMessageBox::NoIcon);
    EXPECT_EQ(warning.buttons, QStringList{"OK"});
    EXPECT_FALSE(Button("MainButtonRun")->isEnabled());
}

TEST_F(MainWindowTest, RunWithOnlyC4FailsAndStaysAvailable)
{
    for (const char *next : {"ButtonClose", "ButtonCVar", "MainButtonL", "MainButtonC4"}) {
        Key(Qt::Key_Tab);
        ASSERT_EQ(Focused(), Button(next));
    }
    PressFocused({FillIn(FormC4, {"100"})});
    BoxSeen error;
    PressFocused({Acknowledge(&error)});

    EXPECT_EQ(error.text, DivisionByZero);
    EXPECT_EQ(error.icon, QMessageBox::Critical);
    EXPECT_EQ(error.title, ApplicationTitle());
    EXPECT_TRUE(Button("MainButtonRun")->isEnabled());
    EXPECT_EQ(Focused(), Button("MainButtonRun"));
    for (const char *name : ResultLabels)
        EXPECT_EQ(Label(name)->text(), "");
}

TEST_F(MainWindowTest, UpsideDownBandShowsTheDomainErrorThenTheInvalidOperation)
{
    QStringList inputs = TypicalInputs;
    inputs[0] = "600";
    inputs[1] = "500";
    EnterInputs(inputs);

    BoxSeen domain, invalid;
    PressFocused({Acknowledge(&domain), Acknowledge(&invalid)});

    EXPECT_EQ(domain.text, "sqrt: DOMAIN error");
    EXPECT_EQ(domain.title, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    EXPECT_EQ(domain.icon, QMessageBox::Critical);
    EXPECT_EQ(invalid.text, "Invalid floating point operation.");
    EXPECT_EQ(invalid.title, ApplicationTitle());
    EXPECT_TRUE(Button("MainButtonRun")->isEnabled());
    for (const char *name : ResultLabels)
        EXPECT_EQ(Label(name)->text(), "");
}

// The store keeps the units of entry: a second calculation on the same inputs agrees with the first.
TEST_F(MainWindowTest, ConfirmingC4AgainGivesTheSameResults)
{
    EnterInputs(TypicalInputs);
    PressFocused();
    ASSERT_EQ(Label("MainLabelC1")->text(), "982");
    ASSERT_EQ(Label("MainLabelC2")->text(), "328");

    // No control keeps the focus after Run; Backtab enters the tab order at "Очистить".
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(Focused(), Button("MainButtonC4"));
    PressFocused({[](QWidget *modal) { Press(modal, Qt::Key_Return); }});
    ASSERT_EQ(Focused(), Button("MainButtonRun"));
    PressFocused();

    EXPECT_EQ(Label("MainLabelC1")->text(), "982");
    EXPECT_EQ(Label("MainLabelC2")->text(), "328");
    EXPECT_FALSE(Button("MainButtonRun")->isEnabled());
}

TEST_F(MainWindowTest, AfterRunAStrayKeyDoesNothingAndTabLeadsBack)
{
    EnterInputs(TypicalInputs);
    PressFocused();
    ASSERT_EQ(Label("MainLabelC1")->text(), "982");
    EXPECT_EQ(Focused(), Form_Main) << "a control kept the focus";

    // A bounced Space or Enter must not reach "Очистить".
    Key(Qt::Key_Space);
    Key(Qt::Key_Return);
    EXPECT_EQ(Label("MainLabelC1")->text(), "982");
    EXPECT_EQ(Label("MainLabelC2")->text(), "328");
    for (const char *name : ValueLabels)
        EXPECT_NE(Label(name)->text(), "") << name;

    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), Button("ButtonFreq"));
}

TEST_F(MainWindowTest, ClearEmptiesValuesResultsAndFieldsButNothingElse)
{
    // The band dialog first refuses its empty fields, which turns its warning on.
    PressFocused({FillIn(FormFreq, {"", ""}), FillIn(FormFreq, {"500", "600"})});
    PressFocused({FillIn(CVar, {"10", "365"})});
    PressFocused({FillIn(FormL1, {"200"})});
    PressFocused({FillIn(FormC4, {"100"})});
    PressFocused();
    ASSERT_EQ(Label("MainLabelC1")->text(), "982");

    // From no focus after Run, through "Очистить" to the C4 button.
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    PressFocused({[](QWidget *modal) { Press(modal, Qt::Key_Return); }});
    ASSERT_TRUE(Button("MainButtonRun")->isEnabled());
    Key(Qt::Key_Tab);
    ASSERT_EQ(Focused(), Button("MainButtonClear"));
    PressFocused();

    for (const char *name : ValueLabels)
        EXPECT_EQ(Label(name)->text(), "") << name;
    for (const char *name : ResultLabels)
        EXPECT_EQ(Label(name)->text(), "") << name;
    const std::pair<QWidget *, const char *> fields[] = {
        {FormFreq, "Edit_FreqMin"}, {FormFreq, "Edit_FreqMax"}, {CVar, "CVar_EditCMin"},
        {CVar, "CVar_EditCMax"},    {FormL1, "L1_Edit"},        {FormC4, "EditC4"},
    };
    for (const auto &[dialog, name] : fields)
        EXPECT_EQ(Field(dialog, name)->text(), "") << name;
    EXPECT_TRUE(Button("MainButtonRun")->isEnabled());
    EXPECT_EQ(Focused(), Button("MainButtonClear"));
    const auto *bandWarning = FormFreq->findChild<QLabel *>("FreqLabelAlarm");
    const auto *capacitorWarning = CVar->findChild<QLabel *>("CVarLabelAlarm");
    ASSERT_TRUE(bandWarning && capacitorWarning);
    EXPECT_FALSE(bandWarning->isHidden());
    EXPECT_TRUE(capacitorWarning->isHidden());

    // Every input is 0 again.
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    BoxSeen error;
    PressFocused({Acknowledge(&error)});
    EXPECT_EQ(error.text, DivisionByZero);
    EXPECT_TRUE(Button("MainButtonRun")->isEnabled());
}

TEST_F(MainWindowTest, RangeDialogClosedByItsCloseBoxWithEmptyFields)
{
    PressFocused({FillIn(FormFreq, {"500", "600"})});
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(Focused(), Button("ButtonFreq"));

    const auto emptyBothFields = [](QWidget *modal) {
        for (int field = 0; field < 2; ++field) {
            Press(modal, Qt::Key_Tab, Qt::ShiftModifier);
            Press(modal, Qt::Key_Delete);
        }
    };
    BoxSeen error;
    QString lowerMeanwhile = "unset", upperMeanwhile = "unset";
    PressFocused({[&](QWidget *modal) {
                      emptyBothFields(modal);
                      CloseByTitleBar(FormFreq)(modal);
                  },
                  Acknowledge(&error, [&] {
                      lowerMeanwhile = Label("LabelFreqMin")->text();
                      upperMeanwhile = Label("LabelFreqMax")->text();
                  })});

    EXPECT_EQ(lowerMeanwhile, "");
    EXPECT_EQ(upperMeanwhile, "");
    EXPECT_EQ(error.text, "'' is not a valid floating point value.");
    EXPECT_EQ(Focused(), Button("ButtonFreq"));
}

TEST_F(MainWindowTest, FailedConversionKeepsWhatCameBeforeIt)
{
    BoxSeen bandError;
    PressFocused({FillIn(FormFreq, {"500", "1,2"}), Acknowledge(&bandError)});
    EXPECT_EQ(bandError.text, "'1,2' is not a valid floating point value.");
    EXPECT_EQ(Label("LabelFreqMin")->text(), "500");
    EXPECT_EQ(Label("LabelFreqMax")->text(), "1,2");
    EXPECT_EQ(Focused(), Button("ButtonFreq"));

    Button("MainButtonC4")->setFocus();
    BoxSeen c4Error;
    PressFocused({FillIn(FormC4, {"1,2"}), Acknowledge(&c4Error)});
    EXPECT_EQ(c4Error.text, "'1,2' is not a valid floating point value.");
    EXPECT_EQ(Label("LabelC4")->text(), "1,2");
    EXPECT_FALSE(Button("MainButtonRun")->isEnabled());
    EXPECT_EQ(Focused(), Button("MainButtonC4"));
}

TEST_F(MainWindowTest, ValuesShowAsTyped)
{
    const CommaSeparator russian;
    const QStringList typed{"500,0", "600,00", "10", "365", "200,0", "100,"};
    EnterInputs(typed);
    for (int i = 0; i < typed.size(); ++i)
        EXPECT_EQ(Label(ValueLabels[i])->text(), typed[i]);
    PressFocused();
    EXPECT_EQ(Label("MainLabelC1")->text(), "982");
    EXPECT_EQ(Label("MainLabelC2")->text(), "328");
}

TEST_F(MainWindowTest, PastedMarkupShowsLiterally)
{
    const QString markup = QStringLiteral("<b>x</b>");
    Button("MainButtonL")->setFocus();
    BoxSeen error;
    PressFocused({[&](QWidget *modal) {
                      QApplication::clipboard()->setText(markup);
                      Press(modal, Qt::Key_Insert, Qt::ShiftModifier);
                      Press(modal, Qt::Key_Return);
                      Press(modal, Qt::Key_Return);
                  },
                  Acknowledge(&error)});

    QLabel *label = Label("Main_LabelL1");
    EXPECT_EQ(label->text(), markup);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(error.text, "'<b>x</b>' is not a valid floating point value.");
    EXPECT_TRUE(error.plainText);
    EXPECT_EQ(Focused(), Button("MainButtonL"));
}

// The program's event loop ends, with 0, once the main window closes: the dialogs are hidden.
TEST_F(MainWindowTest, ClosingTheMainWindowEndsTheEventLoop)
{
    constexpr int TimedOut = 3;
    struct Way {
        const char *name;
        std::function<void()> close;
    };
    const Way ways[] = {
        {"Закрыть",
         [] {
             Key(Qt::Key_Tab);
             EXPECT_EQ(Focused(), Button("ButtonClose"));
             Key(Qt::Key_Space);
         }},
        {"the title-bar close box", [] { CloseByWindowManager(Form_Main); }},
    };
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        ShowMainWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form_Main));
        Button("ButtonFreq")->setFocus();
        QTimer giveUp;
        giveUp.setSingleShot(true);
        giveUp.callOnTimeout([] { QCoreApplication::exit(TimedOut); });
        giveUp.start(5000);
        QTimer::singleShot(0, way.close);
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_FALSE(Form_Main->isVisible());
    }
}
