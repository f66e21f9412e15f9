#include "app/FittingMessageBox.h"

#include "app/Placement.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>

#include <algorithm>

namespace {

// A box is laid out in time proportional to its text, so at most this much of a long text is
// shown: some thirty lines of a box at its widest.
constexpr qsizetype MostCharactersShown = 4000;

} // namespace

FittingMessageBox::FittingMessageBox(Icon icon, const QString &title, const QString &text, QWidget *parent,
                                     std::optional<TextSpan> userText)
    : QMessageBox(icon, title, QString(), NoButton, parent), whole(text), userText(userText)
{
    // Texts may come from what the user typed or pasted: never let them render as markup.
    setTextFormat(Qt::PlainText);
}

// QMessageBox sizes itself to its text when it is shown, and is placed on its screen after
// that; so the text is fitted here, before the base class places the box. On a small screen
// Qt makes the box as wide as the screen, frame not counted: then it is narrowed afterwards.
void FittingMessageBox::showEvent(QShowEvent *event)
{
    if (event->spontaneous()) {
        QMessageBox::showEvent(event);
        return;
    }
    frame = FrameOf(windowHandle());
    qsizetype tooMany = std::min(whole.size(), MostCharactersShown);
    ShowElided(tooMany);
    if (!FitsScreen()) {
        qsizetype fitting = 0;
        while (tooMany - fitting > 1) {
            const qsizetype tried = fitting + (tooMany - fitting) / 2;
            ShowElided(tried);
            (FitsScreen() ? fitting : tooMany) = tried;
        }
        ShowElided(fitting);
    }
    QMessageBox::showEvent(event);
    if (width() > WidestFitting())
        setFixedSize(WidestFitting(), layout()->totalHeightForWidth(WidestFitting()));
    // Qt places a dialog counting only the top of its frame: the whole frame is kept on screen.
    KeepInsideScreen(this, frame);
}

int FittingMessageBox::WidestFitting() const
{
    return screen()->availableGeometry().width() - frame.left() - frame.right();
}

// The box as Qt has just sized it for its text, narrowed where that is too wide.
bool FittingMessageBox::FitsScreen() const
{
    const int height = width() > WidestFitting() ? layout()->totalHeightForWidth(WidestFitting()) : this->height();
    return height + frame.top() + frame.bottom() <= screen()->availableGeometry().height();
}

void FittingMessageBox::ShowElided(qsizetype kept) { setText(ShownText(whole, userText, kept)); }

// Ctrl+C copies the whole text, however much of it the box shows.
void FittingMessageBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(whole);
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}
