#include <QApplication>

#include <gtest/gtest.h>

TEST(ApplicationVersion, IsTheReleaseNumber)
{
    EXPECT_EQ(QApplication::applicationVersion(), "1.0.0.0");
}
