#ifndef _JTCodec_CompressedCurveData_HeaderFile
#define _JTCodec_CompressedCurveData_HeaderFile

#include <JTBase_MemoryBuffer.hxx>

#include <Base_Macro.hxx>

#include <cstdint>
#include <vector>

#include <JTCodec_CompressedControlPointWeightsData.hxx>
#include <JTCodec_CompressedEntityListForNonTrivialKnotVector.hxx>

namespace velto {
namespace internal {

class JTBase_EntityParser;

//! NURBS curves: per curve a degree, a control point count and dimension,
//! then all control points, weights and non-trivial knots.
class VELTO_EXPORT JTCodec_CompressedCurveData
{
public:
    void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, int theDimension);

public:
    JTCodec_CompressedEntityListForNonTrivialKnotVector KnotEntities;
    std::vector<int32_t>                                 Fields[5]; // kept, degree, control points, dimension, kept
    JTCodec_CompressedControlPointWeightsData            Weights;
    std::vector<double>                                  ControlPoints;
    std::vector<double>                                  Knots;
};

} // namespace internal
} // namespace velto

#endif
