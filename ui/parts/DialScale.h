#pragma once

#include "calc/dial/DialLabels.h"
#include "calc/dial/DialMarks.h"

#include <QWidget>

#include <optional>
#include <vector>

class QPainter;

// Whether an edge of the entered band lies beyond a scale's end: an arrow at that end points
// off the scale.
struct DialScaleEnds {
    bool lowBeyond = false;  // beyond 0 %
    bool highBeyond = false; // beyond 100 %
};

// The dial as a receiver's front panel shows it: the ideal pair's frequency scale above
// the numbered rotation ruler, the standard pair's below, round kHz marks, both ends of each
// scale labelled, the entered band's edges in red. Painted at the device pixel ratio, every
// mark on the device grid.
class DialScale : public QWidget {
    Q_OBJECT

public:
    explicit DialScale(QWidget *parent = nullptr);

    void ShowFace(calc::DialFace face, std::optional<DialScaleEnds> idealEnds,
                  std::optional<DialScaleEnds> standardEnds);

    // The column, in widget pixels, of a rotation from 0 to 1.
    double XOf(double rotation) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    enum class Side { Above, Below };
    struct Label {
        double x = 0; // where it points
        QString text;
    };
    void PaintRuler(QPainter &painter) const;
    void PaintScale(QPainter &painter, const calc::DialScaleMarks &scale, const DialScaleEnds &ends, Side side,
                    const QColor &colour) const;
    void PaintLabels(QPainter &painter, const std::vector<Label> &ends, const std::vector<Label> &marks,
                     Side side) const;
    std::vector<calc::LabelBox> EndBoxes(const QPainter &painter, const std::vector<Label> &ends) const;
    calc::LabelRoom LabelRoom(const QPainter &painter, std::vector<calc::LabelBox> taken) const;
    void PaintEdge(QPainter &painter, double rotation, Side side) const;
    void PaintBeyond(QPainter &painter, bool atLow, Side side) const;
    double RulerLine() const;

    calc::DialFace face;
    std::optional<DialScaleEnds> idealEnds;
    std::optional<DialScaleEnds> standardEnds;
};
