#include "ui/parts/DialPagePreview.h"

#include "print/DialPage.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr double PageWidth = 210; // mm, A4 portrait
constexpr double PageHeight = 297;
constexpr QColor Desk{0x80, 0x80, 0x80};

} // namespace

DialPagePreview::DialPagePreview(QWidget *parent) : QWidget(parent) {}

void DialPagePreview::ShowPage(const calc::PartsAnalysis &shown, const calc::DialOptions &shownOptions)
{
    analysis = shown;
    options = shownOptions;
    update();
}

QRectF DialPagePreview::PageRect() const
{
    const double scale = std::min(width() / PageWidth, height() / PageHeight);
    const QSizeF size(PageWidth * scale, PageHeight * scale);
    return QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

void DialPagePreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Desk);
    const QRectF page = PageRect();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(page.topLeft());
    painter.scale(page.width() / PageWidth, page.height() / PageHeight);
    print::PaintDialPage(painter, analysis, options);
}
