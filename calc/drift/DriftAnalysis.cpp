#include "calc/drift/DriftAnalysis.h"

namespace calc {

std::optional<DriftAnalysis> AnalyseDrift(const DriftRequest &request)
{
    if (!DescribesCircuit(request.tank))
        return std::nullopt;
    DriftAnalysis analysis;
    analysis.tempcos = request.tempcos;
    analysis.drift = DriftOf(request.tank, request.band, request.tempcos);
    analysis.compensation = CompensationOf(request.tank, analysis.drift, request.tempcos, request.compensating,
                                           request.series, request.trim);
    return analysis;
}

} // namespace calc
