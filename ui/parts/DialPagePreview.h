#pragma once

#include "calc/dial/DialGeometry.h"
#include "calc/parts/PartsAnalysis.h"

#include <QWidget>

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
    calc::PartsAnalysis analysis;
    calc::DialOptions options;
};
