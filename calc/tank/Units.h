#pragma once

// The units every formula here is written in: kHz, pF, µH.
namespace calc {

// 1 / (K · L · f²) in pF for L in µH and f in kHz.
inline constexpr long double PicoMicro = 1e12L;

} // namespace calc
