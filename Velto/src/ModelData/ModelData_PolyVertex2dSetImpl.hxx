/*
 * Stores planar points in the order they are added, one at a time or as a block, for derived sets
 * to build on.
 */
#ifndef _ModelData_PolyVertex2dSetImpl_HeaderFile
#define _ModelData_PolyVertex2dSetImpl_HeaderFile

#include <Base_Allocator.hxx>
#include <ModelData_Point2d.hxx>
#include <ModelData_PolyShape2dImpl.hxx>

#include <vector>

namespace velto {
namespace internal {

//! Planar points in a plain vector.
class VELTO_EXPORT ModelData_PolyVertex2dSetImpl : public ModelData_PolyShape2dImpl
{
public:
    typedef std::vector<ModelData_Point2d, Base_Allocator<ModelData_Point2d>> PointVector;

    const PointVector& Coordinates() const { return myPoints; }

    void AddCoordinate (const ModelData_Point2d& thePoint) { myPoints.push_back (thePoint); }

    // Appends theCount points read from thePoints. The source must not lie inside myPoints,
    // because reserve may move the storage and leave the pointer dangling.
    void AddCoordinates (const ModelData_Point2d* thePoints, size_t theCount)
    {
        myPoints.reserve (myPoints.size() + theCount);
        myPoints.insert (myPoints.end(), thePoints, thePoints + theCount);
    }

protected:
    PointVector myPoints;
};

} // namespace internal
} // namespace velto

#endif
