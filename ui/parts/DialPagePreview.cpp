#include "ui/parts/DialPagePreview.h"

#include "calc/parts/PartsAnalysis.h"
#include "print/DialPage.h"
#include "print/PageLayout.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

constexpr QColor Desk{0x80, 0x80, 0x80};

} // namespace

DialPagePreview::DialPagePreview(QWidget *parent) : QWidget(parent) {}

void DialPagePreview::ShowPage(const calc::PartsAnalysis &analysis, const calc::DialOptions &shownOptions)
{
    print::DialContent shown = print::DialContentOf(analysis, shownOptions);
    if (!print::SameSheet(shown, content))
        sheet = QPixmap();
    content = std::move(shown);
    options = shownOptions;
    update();
}

QRectF DialPagePreview::PageRect() const
{
    const double scale = std::min(width() / print::page::Width, height() / print::page::Height);
    const QSizeF size(print::page::Width * scale, print::page::Height * scale);
    return QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

void DialPagePreview::OnPage(QPainter &painter) const
{
    const QRectF page = PageRect();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(page.topLeft());
    painter.scale(page.width() / print::page::Width, page.height() / print::page::Height);
}

const QPixmap &DialPagePreview::Sheet()
{
    const double ratio = devicePixelRatioF();
    if (!sheet.isNull() && sheet.size() == size() * ratio && sheet.devicePixelRatio() == ratio)
        return sheet;
    sheet = QPixmap(size() * ratio);
    sheet.setDevicePixelRatio(ratio);
    QPainter painter(&sheet);
    painter.fillRect(rect(), Desk);
    OnPage(painter);
    print::PaintPageSheet(painter, content);
    return sheet;
}

void DialPagePreview::paintEvent(QPaintEvent *)
{
    if (size().isEmpty())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, Sheet());
    OnPage(painter);
    print::PaintPageDial(painter, content, options);
}
