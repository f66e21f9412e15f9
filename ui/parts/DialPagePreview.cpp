#include "ui/parts/DialPagePreview.h"

#include "print/DialPage.h"
#include "print/PageLayout.h"

#include <QPainter>

#include <algorithm>

namespace {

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
    const double scale = std::min(width() / print::page::Width, height() / print::page::Height);
    const QSizeF size(print::page::Width * scale, print::page::Height * scale);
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
    painter.scale(page.width() / print::page::Width, page.height() / print::page::Height);
    print::PaintDialPage(painter, analysis, options);
}
