// The main window against its design table: every control, then the window itself.
#include "tests/support/MainWindowFixture.h"

#include "ui/main/Main.h"

#include <QApplication>

namespace {

enum class Kind { Label, Button, Image };
enum class Face { Bold11, BoldItalic19, None };

constexpr QColor Default;
constexpr QColor Navy(0x00, 0x00, 0x80);
constexpr QColor Purple(0x80, 0x00, 0x80);
constexpr QColor Blue(0x00, 0x00, 0xFF);
constexpr QColor Green(0x00, 0x80, 0x00);
constexpr QColor Black(0x00, 0x00, 0x00);

constexpr Qt::Alignment TopLeft = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment Centred = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment RightBottom = Qt::AlignRight | Qt::AlignBottom;
constexpr Qt::Alignment RightTop = Qt::AlignRight | Qt::AlignTop;

struct Control {
    const char *name;
    Kind kind;
    QRect geometry;
    const char *text;
    const char *hint;
    Face face;
    QColor colour;
    Qt::Alignment alignment;
};

// clang-format off
const Control Design[] = {
    {"LabelFreq2",   Kind::Label, {400, 120, 48, 13},  "кГц, до ", "", Face::Bold11, Default, TopLeft},
    {"LabelFreq3",   Kind::Label, {560, 120, 26, 13},  "кГц.",     "", Face::Bold11, Default, TopLeft},
    {"LabelFreq1",   Kind::Label, {272, 120, 14, 13},  "от",       "", Face::Bold11, Default, TopLeft},
    {"LabelCVar1",   Kind::Label, {272, 152, 14, 13},  "от",       "", Face::Bold11, Default, TopLeft},
    {"LabelCVar2",   Kind::Label, {400, 152, 39, 13},  "пф, до",   "", Face::Bold11, Default, TopLeft},
    {"LabelCVar3",   Kind::Label, {560, 152, 21, 13},  "пф.",      "", Face::Bold11, Default, TopLeft},
    {"MainImage1",   Kind::Image, {0, -8, 129, 105},   "",         "", Face::None, Default, TopLeft},
    {"Main_Label1",  Kind::Label, {176, 0, 433, 24},   "ПРОГРАММА РАСЧЕТА УЗЛА НАСТРОЙКИ", "", Face::BoldItalic19, Navy, Centred},
    {"Main_Label2",  Kind::Label, {232, 24, 335, 24},  "ГПД трансивера или приемника ", "", Face::BoldItalic19, Navy, Centred},
    {"Main_Label5",  Kind::Label, {208, 48, 392, 24},  "для перекрытия заданного диапазона", "", Face::BoldItalic19, Navy, TopLeft},
    {"Main_Label3",  Kind::Label, {176, 72, 403, 13},  "При известных индуктивности и емкости колебательного контура ", "", Face::Bold11, Purple, TopLeft},
    {"Main_Label4",  Kind::Label, {232, 88, 265, 13},  "и под имеющийся переменный конденсатор", "", Face::Bold11, Purple, TopLeft},
    {"Main_LabelL1", Kind::Label, {367, 176, 18, 24},  "",         "", Face::BoldItalic19, Blue, RightBottom},
    {"LabelL1",      Kind::Label, {400, 184, 35, 13},  "мкГн.",    "", Face::Bold11, Default, TopLeft},
    {"LabelFreqMin", Kind::Label, {367, 112, 18, 24},  "",         "", Face::BoldItalic19, Blue, RightBottom},
    {"LabelFreqMax", Kind::Label, {527, 112, 18, 24},  "",         "", Face::BoldItalic19, Blue, RightBottom},
    {"LabelCVarMin", Kind::Label, {367, 144, 18, 24},  "",         "", Face::BoldItalic19, Blue, RightBottom},
    {"LabelCVarMax", Kind::Label, {527, 144, 18, 24},  "",         "", Face::BoldItalic19, Blue, RightTop},
    {"LabelC4",      Kind::Label, {367, 208, 18, 24},  "",         "", Face::BoldItalic19, Blue, RightTop},
    {"Label_C4_1",   Kind::Label, {400, 216, 21, 13},  "пф.",      "", Face::Bold11, Default, TopLeft},
    {"MainLabelC11", Kind::Label, {8, 296, 166, 13},   "Емкость конденсатора C1: ", "", Face::Bold11, Default, TopLeft},
    {"MainLabelC1",  Kind::Label, {184, 288, 57, 24},  "",         "", Face::BoldItalic19, Green, RightTop},
    {"MainLabelC12", Kind::Label, {248, 296, 21, 13},  "пф.",      "", Face::Bold11, Default, TopLeft},
    {"MainLabelC21", Kind::Label, {8, 328, 166, 13},   "Емкость конденсатора C2: ", "", Face::Bold11, Default, TopLeft},
    {"MainLabelC2",  Kind::Label, {184, 320, 57, 24},  "",         "", Face::BoldItalic19, Green, RightTop},
    {"MainLabelC22", Kind::Label, {248, 328, 21, 13},  "пф.",      "", Face::Bold11, Default, TopLeft},
    {"ButtonFreq",   Kind::Button, {0, 112, 257, 25},  "Диапазон перестройки контура", "Открыть форму ввода значений частоты перестройки контура", Face::Bold11, Default, {}},
    {"ButtonClose",  Kind::Button, {544, 312, 75, 25}, "Закрыть",  "Закрыть программу", Face::Bold11, Default, {}},
    {"ButtonCVar",   Kind::Button, {0, 144, 257, 25},  "Емкость переменного конденсатора", "Открыть форму ввода значений емкости переменного конденсатора", Face::Bold11, Default, {}},
    {"MainButtonL",  Kind::Button, {0, 176, 257, 25},  "Индуктивность катушки L1", "Открыть форму ввода индуктивности катушки контура", Face::Bold11, Default, {}},
    {"MainButtonC4", Kind::Button, {0, 208, 257, 25},  "Емкость контурного конденсатора С4", "ОТкрыть форму ввода емкости конденсатора контура", Face::Bold11, Black, {}},
    {"MainButtonRun", Kind::Button, {8, 256, 129, 25}, "Расчитать", "Произвести расчет", Face::Bold11, Default, {}},
    {"MainButtonClear", Kind::Button, {160, 256, 121, 25}, "Очистить", "Удалить все введенные значения/повторить расчет", Face::Bold11, Default, {}},
};
// clang-format on

const char *const TabOrder[] = {"ButtonFreq",   "ButtonClose",   "ButtonCVar",     "MainButtonL",
                                "MainButtonC4", "MainButtonRun", "MainButtonClear"};

const char *const ValueAndResultLabels[] = {"LabelFreqMin", "LabelFreqMax", "LabelCVarMin", "LabelCVarMax",
                                            "Main_LabelL1", "LabelC4",      "MainLabelC1",  "MainLabelC2"};

} // namespace

TEST_F(MainWindowTest, ControlsAsDesigned)
{
    const QList<QWidget *> children = Form_Main->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(children.size(), static_cast<qsizetype>(std::size(Design)));
    for (std::size_t i = 0; i < std::size(Design); ++i) {
        const Control &design = Design[i];
        SCOPED_TRACE(design.name);
        QWidget *control = children[static_cast<qsizetype>(i)];
        EXPECT_EQ(control->objectName(), design.name) << "creation order";
        EXPECT_EQ(control->geometry(), design.geometry);
        EXPECT_EQ(control->toolTip(), QString::fromUtf8(design.hint));

        if (design.face != Face::None) {
            const QFont font = control->font();
            EXPECT_EQ(font.families().value(0), "Liberation Sans"); // the stand-in for "MS Sans Serif"
            EXPECT_TRUE(font.bold());
            EXPECT_EQ(font.italic(), design.face == Face::BoldItalic19);
            EXPECT_EQ(font.pixelSize(), design.face == Face::BoldItalic19 ? 19 : 11);
        }

        if (design.kind == Kind::Button) {
            auto *button = qobject_cast<QPushButton *>(control);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->text(), QString::fromUtf8(design.text));
            EXPECT_TRUE(button->autoDefault()) << "Enter presses a focused button";
            if (design.colour.isValid()) {
                EXPECT_EQ(button->palette().color(QPalette::ButtonText), design.colour);
            }
            continue;
        }
        auto *label = qobject_cast<QLabel *>(control);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf8(design.text));
        EXPECT_EQ(label->alignment(), design.alignment);
        const QColor expected =
            design.colour.isValid() ? design.colour : Form_Main->palette().color(QPalette::WindowText);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), expected);
    }
    for (const char *name : ValueAndResultLabels)
        EXPECT_EQ(Label(name)->textFormat(), Qt::PlainText) << name;
}

TEST_F(MainWindowTest, WindowAsDesigned)
{
    EXPECT_EQ(Form_Main->windowTitle(), "Расчет узла настройки");
    EXPECT_EQ(Form_Main->objectName(), "Form_Main");
    EXPECT_EQ(Form_Main->frameGeometry(), QRect(96, 94, 637, 379));

    const Qt::WindowFlags flags = Form_Main->windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_NE(Form_Main->minimumSize(), Form_Main->maximumSize()) << "the border is resizable";

    const QFont font = Form_Main->font();
    EXPECT_EQ(font.families().value(0), "Liberation Sans"); // the stand-in for "MS Sans Serif"
    EXPECT_EQ(font.pixelSize(), 11);
    EXPECT_FALSE(font.bold());
    EXPECT_FALSE(font.italic());

    EXPECT_FALSE(Button("MainButtonRun")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), Button("ButtonFreq"));

    // The image box starts above the client area by design; everything else lies inside it.
    for (QWidget *control : Form_Main->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        QRect area = control->geometry();
        if (control->objectName() == "MainImage1")
            area.setTop(0);
        EXPECT_TRUE(Form_Main->rect().contains(area)) << control->objectName().toStdString();
    }
}

TEST_F(MainWindowTest, TabFollowsTheDesignedOrder)
{
    QWidget *control = Button(TabOrder[0]);
    for (const char *name : TabOrder) {
        EXPECT_EQ(control, Button(name));
        do
            control = control->nextInFocusChain();
        while (control->focusPolicy() == Qt::NoFocus);
    }
    EXPECT_EQ(control, Button(TabOrder[0])) << "the chain closes";

    // Run is disabled at start, so Tab passes over it.
    const char *const stops[] = {"ButtonClose",  "ButtonCVar",      "MainButtonL",
                                 "MainButtonC4", "MainButtonClear", "ButtonFreq"};
    for (const char *name : stops) {
        Key(Qt::Key_Tab);
        EXPECT_EQ(Focused(), Button(name));
    }
}
