#pragma once

#include "calc/align/Alignment.h"

#include <QGroupBox>

#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class AlignmentPart;
}

// Frequencies measured on the built tank, typed into a table of points (rotation %, kHz, with
// either decimal mark), and what the alignment makes of them. Unchecked, nothing is asked. It
// computes nothing: its owner aligns the points and hands it the result to show.
class AlignmentPart : public QGroupBox {
    Q_OBJECT

public:
    explicit AlignmentPart(QWidget *parent = nullptr);
    ~AlignmentPart() override;

    // The points in the table's order, empty rows at its end left out; none where the part is
    // unchecked, or where a cell does not read as a number: that failure is then shown here.
    std::optional<std::vector<calc::MeasuredPoint>> Inputs();

    void Show(const calc::Alignment &alignment);
    void Show(const QString &failure);

signals:
    // On every edit of a point, on a point added or removed, and on checking or unchecking.
    void Changed();

private:
    void AlignmentButtonAddClick();
    void AlignmentButtonRemoveClick();
    void ShowText(const QString &text);

    std::unique_ptr<Ui::AlignmentPart> ui;
};
