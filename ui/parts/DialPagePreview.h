#pragma once

#include "calc/dial/DialGeometry.h"
#include "calc/parts/PartsAnalysis.h"
#include "print/DialContent.h"

#include <QPixmap>
#include <QWidget>

class QPainter;

// The printed page, whole and scaled down to the widget, drawn by the same painting as the file.
class DialPagePreview : public QWidget {
    Q_OBJECT

public:
    explicit DialPagePreview(QWidget *parent = nullptr);

    void ShowPage(const calc::PartsAnalysis &analysis, const calc::DialOptions &options);
    // Where the page lies in the widget, in widget pixels.
    QRectF PageRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The painter in the page's millimetres.
    void OnPage(QPainter &painter) const;
    // The desk and the page but its dial, at the widget's size and pixel ratio: laying out its
    // text is most of a paint, and a change of the dial's options leaves it as it is.
    const QPixmap &Sheet();

    print::DialContent content;
    calc::DialOptions options;
    QPixmap sheet; // null until painted for the content, the size and the ratio
};
