#include "calc/dial/DialGeometry.h"

namespace calc {

double DialSize(const DialOptions &options)
{
    if (options.size)
        return *options.size;
    return options.shape == DialShape::Round ? DefaultRoundSize : DefaultLinearSize;
}

double MarkAngle(const DialOptions &options, double rotation) { return rotation * options.angle; }

} // namespace calc
