// The program reports the version the build was configured with, as tuner-calc does.
#include "Version.h"

#include <QApplication>

#include <gtest/gtest.h>

TEST(ApplicationVersion, IsTheProjectsVersion)
{
    EXPECT_EQ(QApplication::applicationVersion().toStdString(), TunerVersion);
}
