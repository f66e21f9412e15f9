#pragma once

#include <array>
#include <optional>
#include <string>

namespace calc {

// The main window's six inputs, in the order of the path laid out for the user.
enum class PathInput { FreqMin, FreqMax, CMin, CMax, L1, C4 };

// The inputs whose last confirmation did not convert. Each keeps its value from before, which
// its label no longer shows, so nothing is calculated while one stands rejected: the first
// along the path says why, as its confirmation did.
class RejectedInputs {
public:
    // A confirmation whose conversion failed, with the failure's message. Where a range's lower
    // bound fails, its upper one is never converted: both stand rejected with that failure.
    void Reject(PathInput input, std::string failure);
    // A confirmation that converted: the input is rejected no more.
    void Accept(PathInput input);
    // "Очистить": every input is empty again, none rejected.
    void Clear();

    // The first input along the path that stands rejected, if any.
    std::optional<PathInput> First() const;
    // Throws Failure with the message of the first rejected input along the path; returns
    // where none is rejected.
    void ThrowFirst() const;

private:
    std::array<std::optional<std::string>, 6> failures;
};

} // namespace calc
