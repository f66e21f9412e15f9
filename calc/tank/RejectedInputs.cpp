#include "calc/tank/RejectedInputs.h"

#include "calc/Failure.h"

#include <cstddef>
#include <utility>

namespace calc {

namespace {

std::size_t IndexOf(PathInput input) { return static_cast<std::size_t>(input); }

} // namespace

void RejectedInputs::Reject(PathInput input, std::string failure) { failures[IndexOf(input)] = std::move(failure); }

void RejectedInputs::Accept(PathInput input) { failures[IndexOf(input)].reset(); }

void RejectedInputs::Clear() { failures = {}; }

std::optional<PathInput> RejectedInputs::First() const
{
    for (std::size_t i = 0; i < failures.size(); ++i)
        if (failures[i])
            return static_cast<PathInput>(i);
    return std::nullopt;
}

void RejectedInputs::ThrowFirst() const
{
    if (const std::optional<PathInput> first = First())
        throw Failure(*failures[IndexOf(*first)]);
}

} // namespace calc
