#pragma once

#include "calc/DialMarks.h"

#include <QWidget>

class QPainter;

// The dial as a receiver's front panel shows it: the ideal pair's frequency scale above
// the rotation ruler, the standard pair's below, round kHz marks, the entered band's edges
// in red. Painted at the device pixel ratio, every mark on the device grid.
class DialScale : public QWidget {
    Q_OBJECT

public:
    explicit DialScale(QWidget *parent = nullptr);

    void ShowFace(calc::DialFace face);

    // The column, in widget pixels, of a rotation from 0 to 1.
    double XOf(double rotation) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    enum class Side { Above, Below };
    void PaintRuler(QPainter &painter) const;
    void PaintScale(QPainter &painter, const calc::DialScaleMarks &scale, Side side, const QColor &colour) const;
    void PaintEdge(QPainter &painter, double rotation, Side side) const;

    calc::DialFace face;
};
