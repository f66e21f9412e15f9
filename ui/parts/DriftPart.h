#pragma once

#include "calc/drift/DriftAnalysis.h"
#include "calc/drift/DriftDesign.h"
#include "calc/drift/DriftOutcome.h"
#include "calc/drift/MeasuredDrift.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QComboBox;
class QLineEdit;

namespace Ui {
class DriftPart;
}

// What the part asks of the drift's calculation.
struct DriftInputs {
    calc::Tempcos tempcos;
    calc::TempClass compensating = calc::DefaultCompensatingClass;
    std::optional<calc::DriftMeasurement> measured;
    QString unread; // the sentence for a field that does not read; empty where all do
};

// What the design asks of the drift; none where a field does not read.
std::optional<calc::DriftDesign> AskedDrift(const DriftInputs &inputs);

// The parts window's «Температурный уход»: each part's coefficient as a class or a number, the
// compensating class and a measured drift, and what follows from them. Unchecked, nothing is asked.
class DriftPart : public QWidget {
    Q_OBJECT

public:
    explicit DriftPart(QWidget *parent = nullptr);
    ~DriftPart() override;

    // None while unchecked. A part left as it came is assumed, the coil's as last set.
    std::optional<DriftInputs> Inputs() const;
    // The designed coil's own coefficient, or none where no coil is designed.
    void SetCoilTempco(std::optional<double> ppm);

    void Show(const calc::DriftAnalysis &analysis);
    void Show(const QString &failure);
    // The analysis' drift, or why it was refused.
    void Show(const calc::DriftOutcome &outcome);

signals:
    void Changed();

private:
    struct PartControls {
        QComboBox *chooser = nullptr;
        QLineEdit *field = nullptr;
        bool edited = false; // by the person: no longer the assumed default
    };

    void ShowDefault(calc::TankPart part);
    void Chosen(calc::TankPart part);
    void Typed(calc::TankPart part);
    // None where the part's field does not read.
    std::optional<calc::Tempco> Read(calc::TankPart part) const;
    // None where the fields do not read; an empty measurement where both are empty.
    std::optional<std::optional<calc::DriftMeasurement>> ReadMeasured() const;

    std::unique_ptr<Ui::DriftPart> ui;
    std::array<PartControls, 5> parts; // in the order of calc::TankPart
    double coilPpm = calc::NoCoilTempco;
};
