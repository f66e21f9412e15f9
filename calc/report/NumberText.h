#pragma once

#include <string>

namespace calc {

// The kinds of number the report and the parts window write, each rounded its one way.
enum class Quantity {
    Frequency,   // kHz, 2 decimals
    Capacitance, // pF, 2 decimals
    Inductance,  // µH, 3 decimals
    Factor,      // a ratio, 2 decimals
    Rotation,    // percent of the travel, 1 decimal, never in exponent form
    Mark,        // kHz of a dial mark: a round number, at most 9 significant digits
    Entered,     // as typed: the shortest text that reads back as the same double
    Length,      // mm of a winding or a wire, 1 decimal
    FineLength,  // mm of a pitch or a mean diameter, 2 decimals
    Turns,       // a real number of turns, 2 decimals
    Percent,     // a share in percent, 1 decimal
    Coefficient, // a dimensionless coefficient such as Nagaoka's, 4 decimals
};

// The one way a number reaches a person here: fixed decimals where they keep two significant
// digits and the text short, else exponent form; "—" for NaN (no resonance), "∞" for infinity,
// 0 never negative. `separator` is the decimal mark ("," or ".").
std::string NumberText(double value, Quantity quantity, char separator);

// The numbers of one text, all with the same decimal mark; each family's wording adds its units.
class NumberWriter {
public:
    explicit NumberWriter(char separator) : separator(separator) {}

    std::string operator()(double value, Quantity quantity) const { return NumberText(value, quantity, separator); }
    // "low … high".
    std::string Range(double low, double high, Quantity quantity) const
    {
        return (*this)(low, quantity) + " … " + (*this)(high, quantity);
    }

    const char separator;
};

} // namespace calc
