#include "Guard.h"
#include "Session.h"
#include "Windows.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    RunGuarded([&] {
        SetUpApplication(application);
        CreateWindows();
        ShowMainWindow();
        QApplication::exec();
    });
    DestroyWindows();
    return 0;
}
