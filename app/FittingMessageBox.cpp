#include "app/FittingMessageBox.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {

// Room left for the frame when no window of the program has been framed yet.
constexpr QMargins UnknownFrame{8, 32, 8, 8};

// A box is laid out in time proportional to its text, so at most this much of a long text is
// shown: some thirty lines of a box at its widest.
constexpr qsizetype MostCharactersShown = 4000;

// Until the window system has framed the box its frame is unknown: the frame of a window
// of the program already shown stands in for it (its owner's first), as the window system
// frames them alike.
QMargins ExpectedFrame(const QWidget *box)
{
    QWidgetList candidates = QApplication::topLevelWidgets();
    if (box->parentWidget())
        candidates.prepend(box->parentWidget()->window());
    for (const QWidget *window : candidates)
        if (window != box && window->isVisible() && window->windowHandle())
            return window->windowHandle()->frameMargins();
    return UnknownFrame;
}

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
    KeepOnScreen();
}

// Qt places a dialog counting only the top of its frame: the whole frame is kept on screen.
void FittingMessageBox::KeepOnScreen()
{
    const QRect available = screen()->availableGeometry();
    const QSize outer = size().grownBy(ExpectedFrame(this));
    move(std::clamp(x(), available.left(), std::max(available.left(), available.left() + available.width() - outer.width())),
         std::clamp(y(), available.top(), std::max(available.top(), available.top() + available.height() - outer.height())));
}

int FittingMessageBox::WidestFitting() const
{
    const QMargins frame = ExpectedFrame(this);
    return screen()->availableGeometry().width() - frame.left() - frame.right();
}

// The box as Qt has just sized it for its text, narrowed where that is too wide. A window
// manager may take the place Qt asks for the client as the frame's and push the box down by
// the frame's top (openbox does): room for that is left as well.
bool FittingMessageBox::FitsScreen() const
{
    const int height = width() > WidestFitting() ? layout()->totalHeightForWidth(WidestFitting()) : this->height();
    const QMargins frame = ExpectedFrame(this);
    return height + 2 * frame.top() + frame.bottom() <= screen()->availableGeometry().height();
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
