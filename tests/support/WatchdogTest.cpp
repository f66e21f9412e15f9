// The main-window tests' watchdog: a modal window nobody answers fails the test and is closed,
// so that the test goes on instead of waiting for good.
#include "tests/support/MainWindowFixture.h"

#include "app/Reporting.h"

#include <QApplication>

#include <gtest/gtest-spi.h>

TEST_F(MainWindowTest, AMessageBoxNobodyAnswersFailsTheTestAndIsClosed)
{
    EXPECT_NONFATAL_FAILURE(ShowInformation(QStringLiteral("Никто не ответит")),
                            "nobody answered the message box \"Никто не ответит\"");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
