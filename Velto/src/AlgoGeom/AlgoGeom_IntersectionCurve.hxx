#ifndef _AlgoGeom_IntersectionCurve_HeaderFile
#define _AlgoGeom_IntersectionCurve_HeaderFile

#include <AlgoGeom_ProceduralCurve.hxx>

namespace velto {
namespace internal {

//! The procedural intersection curve of two surfaces. Declared here so that
//! the visitors and splitters can recognise it; its definition, evaluation
//! and approximation come with the procedural geometry.
class VELTO_EXPORT AlgoGeom_IntersectionCurve : public AlgoGeom_ProceduralCurve
{
public:
    DEFINE_STANDARD_RTTIEXT (AlgoGeom_IntersectionCurve, AlgoGeom_ProceduralCurve)
};

} // namespace internal
} // namespace velto

#endif
