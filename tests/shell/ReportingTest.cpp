#include "tests/support/ModalDriver.h"
#include "app/Reporting.h"
#include "app/Session.h"

#include <QLocale>
#include <QMessageBox>

#include <gtest/gtest.h>

TEST(FinalPeriod, IsAddedAfterCharactersThatSortAfterIt)
{
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"Floating point overflow", "Floating point overflow."},
        {"Already ends.", "Already ends."},
        {"Ends in !", "Ends in !"},         // "!" sorts before "."
        {"(in brackets)", "(in brackets)"}, // so does ")"
        {"Code 7", "Code 7."},
        {"Слишком большая величина С4", "Слишком большая величина С4."},
        {"'' is not a valid floating point value", "'' is not a valid floating point value."},
    };
    for (const auto &[message, shown] : cases)
        EXPECT_EQ(WithFinalPeriod(message), shown) << message.toStdString();
}

TEST(ApplicationTitle, IsTheFileNameUpToItsFirstPointWithTheRestLowerCased)
{
    const std::pair<QString, QString> cases[] = {
        {"TUNER.EXE", "Tuner"}, {"tuner", "tuner"}, {"my.app.exe", "my"},   {"My.App.exe", "My"},
        {".hidden", ""},        {"", ""},           {"ТЮНЕР.EXE", "Тюнер"}, {"Shell_Tests", "Shell_tests"},
    };
    for (const auto &[fileName, title] : cases)
        EXPECT_EQ(TitleFromFileName(fileName), title) << fileName.toStdString();
}

TEST(InformationMessage, ShowsTheTextUnchangedWithoutIconAndOneOk)
{
    BoxSeen seen;
    WhenModalShown([&seen](QWidget *modal) { seen = AcceptMessageBox(modal); });
    ShowInformation(QStringLiteral("Слишком большая величина С4"));

    EXPECT_EQ(seen.text, "Слишком большая величина С4");
    EXPECT_EQ(seen.title, "Shell_tests"); // the test binary is Shell_Tests
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QStringList{"OK"});
    EXPECT_TRUE(seen.plainText);
}

TEST(DecimalSeparator, ComesFromTheLocale)
{
    EXPECT_EQ(DecimalSeparatorOf(QLocale(QLocale::Russian, QLocale::Russia)), ',');
    EXPECT_EQ(DecimalSeparatorOf(QLocale(QLocale::German, QLocale::Germany)), ',');
    EXPECT_EQ(DecimalSeparatorOf(QLocale(QLocale::English, QLocale::UnitedStates)), '.');
    EXPECT_EQ(DecimalSeparatorOf(QLocale::c()), '.');
}

TEST(DecimalSeparator, IsAPointWhereTheLocaleHasNoneTheFieldsCanTake)
{
    const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
    ASSERT_EQ(arabic.decimalPoint(), QString(QChar(0x066B))); // the Arabic decimal separator
    EXPECT_EQ(DecimalSeparatorOf(arabic), '.');
}
