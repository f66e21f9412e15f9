// Runs GoogleTest inside a QApplication set up as the program sets itself up.
#include "app/Session.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    SetUpApplication(application);
    return RUN_ALL_TESTS();
}
