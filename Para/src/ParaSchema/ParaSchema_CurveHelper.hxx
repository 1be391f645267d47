#ifndef _ParaSchema_CurveHelper_HeaderFile
#define _ParaSchema_CurveHelper_HeaderFile

#include <ParaBase_Entity.hxx>

namespace velto {
namespace internal {

class Curve;

//! Questions about XT curve nodes that need several nodes.
class VELTO_EXPORT ParaSchema_CurveHelper
{
public:
    //! Whether the curve is an edge's curve, directly or through trimmed
    //! curves that share it; on true theEdge holds that EDGE.
    static bool IsEdgeOwner (const Curve& theCurve, ParaBase_EntityRef& theEdge);

    static bool IsEdgeOwner (const Curve& theCurve);

    //! How many trimmed curves IsEdgeOwner passes at most: a damaged file's
    //! owners may lead round in a cycle.
    static constexpr int THE_MAX_STEPS = 64;
};

} // namespace internal
} // namespace velto

#endif
