// The preview keeps the page but its dial between paints: what it shows must still be the page
// as the file paints it, after the dial's options change, after the analysis changes and after
// the widget is resized.
#include "tests/print/PageFiles.h"

#include "calc/parts/PartsAnalysis.h"
#include "print/DialPage.h"
#include "ui/parts/DialPagePreview.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// The page painted whole, as the preview paints it: on the grey desk, scaled into
// the widget's page rectangle, at the widget's pixel ratio.
QImage PaintedWhole(const DialPagePreview &preview, const calc::PartsAnalysis &analysis,
                    const calc::DialOptions &options)
{
    const double ratio = preview.devicePixelRatioF();
    QPixmap page(preview.size() * ratio);
    page.setDevicePixelRatio(ratio);
    QPainter painter(&page);
    painter.fillRect(preview.rect(), QColor(0x80, 0x80, 0x80));
    const QRectF rect = preview.PageRect();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(rect.topLeft());
    painter.scale(rect.width() / 210, rect.height() / 297);
    print::PaintDialPage(painter, analysis, options);
    painter.end();
    return page.toImage();
}

TEST(DialPagePreviewTest, ShowsThePageAsItIsPaintedAfterEveryChange)
{
    DialPagePreview preview;
    preview.resize(320, 450);
    const calc::PartsAnalysis example = WorkedExample();
    // Another band and series: another title, parts list and schematic.
    const calc::PartsAnalysis other = calc::AnalyseParts({{3500, 3800, 10, 365, 20, 100}, calc::Series::E6, 20});

    calc::DialOptions options;
    calc::DialOptions smaller = options;
    smaller.size = 60;
    calc::DialOptions linear = options;
    linear.shape = calc::DialShape::Linear;
    const struct {
        const char *what;
        const calc::PartsAnalysis &analysis;
        calc::DialOptions options;
        QSize size;
    } steps[] = {
        {"first shown", example, options, QSize(320, 450)},  {"a smaller dial", example, smaller, QSize(320, 450)},
        {"a linear dial", example, linear, QSize(320, 450)}, {"another design", other, linear, QSize(320, 450)},
        {"resized", other, linear, QSize(410, 380)},         {"the first again", example, options, QSize(410, 380)},
    };
    for (const auto &step : steps) {
        preview.resize(step.size);
        preview.ShowPage(step.analysis, step.options);
        const QImage shown = preview.grab().toImage();
        // Twice: the second paint is the one drawn from what the first kept.
        EXPECT_EQ(preview.grab().toImage(), shown) << step.what;
        EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
                  PaintedWhole(preview, step.analysis, step.options).convertToFormat(QImage::Format_RGB32))
            << step.what;
    }
}

} // namespace
