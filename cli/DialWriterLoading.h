#pragma once

#include "cli/Tool.h"

#include <string>

namespace cli {

// The page writer kept in its module, the file at modulePath (relative to the folder the
// running executable lies in, or absolute): loaded, with Qt, only when a page is asked for. A
// module that cannot be loaded fails the page with the reason, in calc::Failure.
DialWriter LoadedDialWriter(const std::string &modulePath);

} // namespace cli
