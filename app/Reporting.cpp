#include "app/Reporting.h"

#include "app/FittingMessageBox.h"
#include "calc/Failure.h"

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>

namespace {

QString ExecutableFileName() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }

void ShowBox(QMessageBox::Icon icon, const QString &title, const QString &text,
             std::optional<TextSpan> userText = std::nullopt)
{
    FittingMessageBox box(icon, title, text, QApplication::activeWindow(), userText);
    box.setWindowModality(Qt::ApplicationModal);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

// A calc::Failure keeps its message whole; of any other exception there is only what().
QString MessageOf(const std::exception &failure)
{
    if (const auto *calcFailure = dynamic_cast<const calc::Failure *>(&failure)) {
        const std::string &message = calcFailure->Message();
        return QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    }
    return QString::fromUtf8(failure.what());
}

// A NUL ends a text wherever it goes on as a C string: it is shown as the symbol for NUL.
QString WithVisibleNul(QString text) { return text.replace(QChar(0), QChar(0x2400)); }

} // namespace

QString TitleFromFileName(const QString &fileName)
{
    const QString name = fileName.left(fileName.indexOf(u'.'));
    return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle() { return TitleFromFileName(ExecutableFileName()); }

// The rule is calc's, which looks at the last character alone, as UTF-8.
QString WithFinalPeriod(const QString &message)
{
    const qsizetype lastLength = message.size() > 1 && message.back().isLowSurrogate() ? 2 : 1;
    if (calc::NeedsFinalPeriod(message.right(lastLength).toStdString()))
        return message + u'.';
    return message;
}

// The period is decided on the message as it is, before a NUL is made visible. A failure
// quotes the text it could not take as the user gave it: the box keeps it apart from its sentence.
void ReportError(const std::exception &failure)
{
    const QString message = MessageOf(failure);
    ShowBox(QMessageBox::Critical, ApplicationTitle(), WithVisibleNul(WithFinalPeriod(message)), QuotedText(message));
}

void ShowInformation(const QString &text) { ShowBox(QMessageBox::NoIcon, ApplicationTitle(), text); }

void ShowMathError(const std::string &text)
{
    ShowBox(QMessageBox::Critical, ExecutableFileName(), QString::fromStdString(text));
}
