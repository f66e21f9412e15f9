#pragma once

#include "calc/coil/CoilDesign.h"

#include <string>
#include <vector>

// The coil's results as every output writes them: the report's section, the parts window's
// part and the page's parts list. `separator` is the decimal mark ("," or ".").
namespace calc {

inline constexpr const char *CoilSectionTitle = "Катушка L1";

// "18 витков", "21 виток", "22 витка".
std::string TurnsText(int turns);

// The section's lines, without its title: what is wound and for which L1, the turns, the
// winding and the wire, the comparisons, then the design's warnings. `inputs` are those the
// design was made from.
std::vector<std::string> CoilLines(const CoilInputs &inputs, const CoilDesign &design, char separator);

// «L1: 18 витков провода 0,8 мм на каркасе 20 мм, шаг 0,96 мм, длина намотки 17,2 мм»,
// «L1: 35 витков провода 0,5 мм на кольце T-50-6».
std::string CoilPartsListLine(const CoilInputs &inputs, const CoilDesign &design, char separator);

} // namespace calc
