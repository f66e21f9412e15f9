#pragma once

#include "ui/parts/PartsModule.h"

#include <memory>

// A new parts window from its module: the one linked into the program, or else the module file
// installed with it, loaded once and kept for the run. Where the file cannot be loaded, a
// calc::Failure says why.
std::unique_ptr<PartsWindowInterface> NewPartsWindow();
