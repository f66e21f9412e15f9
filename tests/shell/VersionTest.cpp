#include <QApplication>

#include <gtest/gtest.h>

TEST(ApplicationVersion, IsTheReleaseNumber)
{
    EXPECT_EQ(QApplication::applicationVersion().toStdString(), "1.0.0.0");
}
