#pragma once

#include "calc/align/Alignment.h"

#include <optional>
#include <string>

namespace calc {

// The alignment of measured points, or why it was refused: a bad measurement stops the
// alignment alone, the rest of the analysis stands.
struct AlignmentOutcome {
    std::optional<Alignment> result;
    std::string refusal; // the alignment's own sentence, where there is no result
};

} // namespace calc
