/*
 * Gathers runs of points into one point set that is created up front.
 */
#include <X3DRendering_PointSetBuilder.hxx>

namespace velto {
namespace internal {

X3DRendering_PointSetBuilder::X3DRendering_PointSetBuilder (size_t thePointCount)
: myPointSet (new X3DRendering_PointSet())
{
    // Set here because reserving zero points creates no array; an empty set still has a non-null
    // Coord.
    myPointSet->SetCoord (new X3DBase_MFVec3d());
    myPointSet->ReserveCoordinates (thePointCount);
}

void X3DRendering_PointSetBuilder::Add (const ModelData_Point* thePoints, size_t theCount)
{
    myPointSet->AddCoordinates (thePoints, theCount);
}

} // namespace internal
} // namespace velto
