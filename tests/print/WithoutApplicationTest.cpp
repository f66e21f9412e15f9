// The page written where no application object exists, as the command-line tool writes it,
// with no display: the page makes its own, offscreen.
#include "tests/print/PageFiles.h"

#include "print/DialPage.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(WithoutApplication, WritesBothKinds)
{
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("QT_QPA_PLATFORM");
    QTemporaryDir directory;
    for (const char *name : {"dial.pdf", "dial.svg"}) {
        const QString path = directory.filePath(QString::fromUtf8(name));
        print::WriteDialPage(WorkedExample(), {}, path.toStdString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        EXPECT_GT(file.size(), 1000) << name;
    }
    const QString text = QString::fromUtf8(
        RunTool(QStringLiteral("pdftotext"), {directory.filePath(QStringLiteral("dial.pdf")), QStringLiteral("-")}));
    EXPECT_TRUE(text.contains(QStringLiteral("проверьте масштаб печати"))) << text.toStdString();
}
