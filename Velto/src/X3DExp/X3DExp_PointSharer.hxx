#ifndef _X3DExp_PointSharer_HeaderFile
#define _X3DExp_PointSharer_HeaderFile

#include <X3DGeometry3D_IndexedFaceSet.hxx>

#include <vector>

namespace velto {
namespace internal {

//! Makes the corners of a face set that lie at one point share one
//! coordinate, as users of mesh formats expect (a triangle soup, which STL
//! gives, becomes a mesh whose triangles meet). Points are told apart by the
//! bits of their coordinates (+0 and -0 alike), so no two points merge that
//! differ at all. Every corner keeps its normal, colour and texture
//! coordinate: one given per coordinate gets an index list of its own.
class VELTO_EXPORT X3DExp_PointSharer
{
public:
    //! A new face set with shared coordinates, reading the other's normal,
    //! colour and texture coordinate nodes; null where no two coordinates
    //! are one point, or where the face set's indices leave its arrays.
    static opencascade::handle<X3DGeometry3D_IndexedFaceSet> Share (const X3DGeometry3D_IndexedFaceSet& theFaceSet);

    //! The points of the face set's coordinates: theShared[i] is the point
    //! of coordinate i, points numbered in the order of their first
    //! coordinates; returns how many points there are.
    static int Points (const X3DGeometry3D_IndexedFaceSet& theFaceSet, std::vector<int>& theShared);
};

} // namespace internal
} // namespace velto

#endif
