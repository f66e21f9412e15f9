#pragma once

#include "calc/Interval.h"
#include "calc/coil/ToroidCores.h"

#include <optional>
#include <string>
#include <vector>

// The coil L1 as a builder winds it: on an air-core former in one layer, or on an iron-powder
// toroid. Lengths in mm, inductances in µH.
namespace calc {

enum class CoilKind { Air, Toroid };

inline constexpr double EnamelInsulationMm = 0.03;
inline constexpr double CoilLeadMm = 30; // each of the two leads, counted in the wire's length

struct CoilInputs {
    CoilKind kind = CoilKind::Air;
    double former = 0;                      // air: the former's diameter F
    std::optional<double> wire;             // bare diameter d; on a toroid only for the fit and the length
    double insulation = EnamelInsulationMm; // thickness t; 0 for bare wire
    std::optional<double> pitch;            // air; none: close-wound, p = d + 2t
    std::optional<ToroidCore> core;         // toroid
};

// Which L1 the coil is wound for.
enum class CoilTargetSource { Trim, Entered };

struct CoilTarget {
    double L = 0;
    CoilTargetSource source = CoilTargetSource::Entered;
    std::optional<Interval> range; // the trim plan's L1 range: what the winding may miss by
};

struct AirWinding {
    double wire = 0;          // d, bare
    double meanDiameter = 0;  // D = F + d + 2t
    double outerWire = 0;     // d + 2t
    double pitch = 0;         // as entered, or d + 2t close-wound
    double pitchForWhole = 0; // that makes turnsWhole give the target exactly
    double length = 0;        // turnsWhole · pitchForWhole: the coil to wind
    double DOverLen = 0;      // of the coil to wind, as are the rest
    double nagaoka = 0;
    double roundWirePct = 0;    // the round wire's correction, percent of the coil's L (not the sheet's)
    double wheeler = 0;         // µH, Wheeler's 1928 value
    bool wheelerCoarse = false; // D/ℓ > 2.5: Wheeler errs by more than 1 %
};

struct ToroidWinding {
    ToroidCore core;
    std::optional<bool> fits;                 // in one layer; none without a wire
    std::optional<Interval> toleranceSpread;  // L1Whole · (1 ± 5 %), the AL's tolerance
    std::optional<bool> toleranceWithinRange; // that spread inside the target's range; none without one
};

struct CoilDesign {
    CoilKind kind = CoilKind::Air;
    std::string name; // "air" or the core's name, "T-50-6"
    CoilTarget target;
    double turns = 0; // the real N giving the target (air: at the entered pitch)
    int turnsWhole = 0;
    double L1Whole = 0;                 // turnsWhole at the entered pitch, or on the core
    std::optional<double> wireLengthMm; // with the leads, 2 · CoilLeadMm; a toroid's an estimate
    std::optional<AirWinding> air;
    std::optional<ToroidWinding> toroid;
    std::vector<std::string> warnings;
};

// Throws Failure with the coil's refusals (CoilMessages.h): a former, wire or target that is no
// positive finite number, a negative insulation, a pitch below the wire's outer diameter, fewer
// than one turn, a toroid without its core (UnknownToroidCoreMessage), and, at a turn or two, no
// whole number of turns that gives the target at a pitch the wire allows; message::Overflow
// where the lengths or the target lie so near the double range's ends that a figure is lost.
CoilDesign DesignCoil(const CoilInputs &inputs, const CoilTarget &target);

} // namespace calc
