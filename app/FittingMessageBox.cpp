#include "app/FittingMessageBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {

constexpr QChar Ellipsis = u'…';

// A box is laid out in time proportional to its text, so at most this much of a long text is
// tried; more than this fills no screen.
constexpr qsizetype MostCharactersShown = 4000;

// A cut between the halves of a surrogate pair would leave half a character on each side.
qsizetype AvoidSplitPair(const QString &text, qsizetype at)
{
    return at > 0 && at < text.size() && text[at].isLowSurrogate() ? at - 1 : at;
}

// Until the window system has framed the box its frame is unknown: the frame of the window
// it belongs to stands in for it, as the window system frames both alike.
QMargins ExpectedFrame(const QWidget *box)
{
    const QWidget *owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
    if (owner && owner->windowHandle())
        return owner->windowHandle()->frameMargins();
    return {};
}

} // namespace

QString ElideMiddle(const QString &text, qsizetype kept)
{
    if (text.size() <= kept)
        return text;
    const qsizetype headEnd = AvoidSplitPair(text, (kept + 1) / 2);
    const qsizetype tailBegin = AvoidSplitPair(text, text.size() - kept / 2);
    return text.left(headEnd) + Ellipsis + text.mid(tailBegin);
}

FittingMessageBox::FittingMessageBox(Icon icon, const QString &title, const QString &text, QWidget *parent)
    : QMessageBox(icon, title, QString(), NoButton, parent), whole(text)
{
    // Texts may come from what the user typed or pasted: never let them render as markup.
    setTextFormat(Qt::PlainText);
}

// QMessageBox sizes itself to its text when it is shown, and is placed on its screen after
// that; so the text is fitted here, before the base class places the box. Its width Qt bounds
// by the screen's itself; a longer text only makes it taller.
void FittingMessageBox::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        qsizetype tooMany = std::min(whole.size(), MostCharactersShown);
        ShowElided(tooMany);
        if (!FitsHeight()) {
            qsizetype fitting = 0;
            while (tooMany - fitting > 1) {
                const qsizetype tried = fitting + (tooMany - fitting) / 2;
                ShowElided(tried);
                (FitsHeight() ? fitting : tooMany) = tried;
            }
            ShowElided(fitting);
        }
    }
    QMessageBox::showEvent(event);
}

bool FittingMessageBox::FitsHeight() const
{
    const QScreen *shownOn = screen();
    return !shownOn || size().grownBy(ExpectedFrame(this)).height() <= shownOn->availableSize().height();
}

void FittingMessageBox::ShowElided(qsizetype kept) { setText(ElideMiddle(whole, kept)); }

// The base class copies title, text and buttons; the text it copies is the whole one.
void FittingMessageBox::keyPressEvent(QKeyEvent *event)
{
    const QString shown = text();
    QMessageBox::keyPressEvent(event);
    if (event->matches(QKeySequence::Copy) && shown != whole) {
        QClipboard *clipboard = QGuiApplication::clipboard();
        QString copied = clipboard->text();
        const qsizetype at = copied.indexOf(shown);
        if (at >= 0)
            clipboard->setText(copied.replace(at, shown.size(), whole));
    }
}
