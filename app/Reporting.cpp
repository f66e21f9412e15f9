#include "app/Reporting.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

QString ExecutableFileName() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }

// Texts may come from what the user typed or pasted: never let them render as markup.
void ShowBox(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

} // namespace

QString TitleFromFileName(const QString &fileName)
{
    const QString name = fileName.left(fileName.indexOf(u'.'));
    return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle() { return TitleFromFileName(ExecutableFileName()); }

QString WithFinalPeriod(const QString &message)
{
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void ReportError(const std::exception &failure)
{
    ShowBox(QMessageBox::Critical, ApplicationTitle(), WithFinalPeriod(QString::fromUtf8(failure.what())));
}

void ShowInformation(const QString &text) { ShowBox(QMessageBox::NoIcon, ApplicationTitle(), text); }

void ShowMathError(const std::string &text)
{
    ShowBox(QMessageBox::Critical, ExecutableFileName(), QString::fromStdString(text));
}
