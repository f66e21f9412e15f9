#pragma once

#include "calc/coil/CoilDesign.h"

#include <QGroupBox>

#include <memory>

namespace Ui {
class CoilPart;
}

// The coil L1 a builder winds: on an air-core former or on an iron-powder toroid. Checked
// where a coil is asked for. It holds the winding's inputs and shows what was designed from
// them; the design itself is the caller's.
class CoilPart : public QGroupBox {
    Q_OBJECT

public:
    explicit CoilPart(QWidget *parent = nullptr);
    ~CoilPart() override;

    calc::CoilInputs Inputs() const;
    // The chosen former's expansion, ppm/K, for the air coil's own temperature coefficient.
    double FormerExpansionPpm() const;

    // The design made from Inputs(), or why none could be made.
    void Show(const calc::CoilDesign &design);
    void Show(const QString &failure);

signals:
    // Any input edited, the kind changed, or the part checked or unchecked.
    void Changed();

private:
    void KindChange(int index);
    void CoreChange();
    void Enable();
    void Collapse(bool checked);

    std::unique_ptr<Ui::CoilPart> ui;
    QMargins open; // the layout's, while checked
};
