/*
 * Answers questions about an intersection curve by following its references to limits, edge,
 * surfaces and blend. The tests build on each other: CanBeShifted starts from IsClosed, while
 * IsValidBlendStructure and BlendedEdge take the position of the bound from BlendIndex. References
 * are narrowed with dynamic_cast, so an empty one or a node of another type ends in false or null.
 */
#include <ParaSchema_INTERSECTIONHelper.hxx>

#include <ParaSchema_BLENDED_EDGE.hxx>
#include <ParaSchema_BLEND_BOUND.hxx>
#include <ParaSchema_CurveHelper.hxx>
#include <ParaSchema_EDGE.hxx>
#include <ParaSchema_EDGEHelper.hxx>
#include <ParaSchema_INTERSECTION.hxx>
#include <ParaSchema_LIMIT.hxx>
#include <ParaSchema_SurfaceHelper.hxx>

namespace velto {
namespace internal {

namespace {

bool ParaSchema_INTERSECTIONHelper_IsClosedLimit (const ParaBase_EntityRef& theLimit)
{
    const LIMIT* aLimit = dynamic_cast<const LIMIT*> (theLimit.get());
    return aLimit && aLimit->type == 'H';
}

} // namespace

bool ParaSchema_INTERSECTIONHelper::IsClosed (const INTERSECTION& theCurve)
{
    return ParaSchema_INTERSECTIONHelper_IsClosedLimit (theCurve.start)
        && ParaSchema_INTERSECTIONHelper_IsClosedLimit (theCurve.end);
}

bool ParaSchema_INTERSECTIONHelper::CanBeShifted (const INTERSECTION& theCurve)
{
    if (!IsClosed (theCurve)) {
        return false;
    }
    ParaBase_EntityRef anEdge;
    if (!ParaSchema_CurveHelper::IsEdgeOwner (theCurve, anEdge)) {
        return false;
    }
    const EDGE* anEdgeNode = dynamic_cast<const EDGE*> (anEdge.get());
    // Being closed and owned by an edge is not enough: with one null vertex the count is 1 and the
    // curve must keep its origin.
    return anEdgeNode && ParaSchema_EDGEHelper::NumberOfNullVertices (*anEdgeNode) == 2;
}

bool ParaSchema_INTERSECTIONHelper::HasBlendBound (const INTERSECTION& theCurve)
{
    int aCount = 0;
    for (const ParaBase_EntityRef& aSurface : theCurve.surface) {
        if (aSurface.HasEntity() && aSurface->IsKind (STANDARD_TYPE (BLEND_BOUND))) {
            ++aCount;
        }
    }
    return aCount == 1;
}

// The result 0 also covers the case that neither surface is a bound, so callers still check the
// type of the surface they fetch with it. With bounds in both places the result is 1, although
// HasBlendBound then counts 2 and returns false.
int ParaSchema_INTERSECTIONHelper::BlendIndex (const INTERSECTION& theCurve)
{
    return theCurve.surface[1].HasEntity() && theCurve.surface[1]->IsKind (STANDARD_TYPE (BLEND_BOUND)) ? 1 : 0;
}

bool ParaSchema_INTERSECTIONHelper::IsValidBlendStructure (const INTERSECTION& theCurve)
{
    const int          anIndex = BlendIndex (theCurve);
    const BLEND_BOUND* aBound  = dynamic_cast<const BLEND_BOUND*> (theCurve.surface[anIndex].get());
    if (!aBound) {
        return false;
    }
    const BLENDED_EDGE* aBlend = dynamic_cast<const BLENDED_EDGE*> (aBound->blend.get());
    if (!aBlend) {
        return false;
    }
    // Negative boundaries fail as the unsigned 16-bit numbers they are.
    const unsigned short aSide = static_cast<unsigned short> (aBound->boundary);
    if (aSide > 1) {
        return false;
    }
    // Boundary 0 picks surface[1] of the blend and boundary 1 picks surface[0]; the check above
    // keeps the index within these two. Likewise, a bound at index 1 of the curve leaves
    // surface[0] as the one to compare.
    const Surface* aSupport = dynamic_cast<const Surface*> (aBlend->surface[1 - aSide].get());
    const Surface* anOther  = dynamic_cast<const Surface*> (theCurve.surface[1 - anIndex].get());
    return aSupport && anOther && ParaSchema_SurfaceHelper::IsSame (*anOther, *aSupport);
}

const ParaBase_Entity* ParaSchema_INTERSECTIONHelper::BlendedEdge (const INTERSECTION& theCurve)
{
    const BLEND_BOUND* aBound = dynamic_cast<const BLEND_BOUND*> (theCurve.surface[BlendIndex (theCurve)].get());
    return aBound ? aBound->blend.get() : nullptr;
}

} // namespace internal
} // namespace velto
