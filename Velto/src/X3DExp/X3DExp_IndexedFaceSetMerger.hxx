#ifndef _X3DExp_IndexedFaceSetMerger_HeaderFile
#define _X3DExp_IndexedFaceSetMerger_HeaderFile

#include <X3DGeometry3D_IndexedFaceSet.hxx>
#include <X3DGrouping_X3DGroupingNode.hxx>

#include <boost/intrusive_ptr.hpp>

#include <list>

namespace velto {
namespace internal {

//! Welds face sets into one, sharing equal coordinates, normals, colours and
//! texture coordinates and dropping triangles that collapse when their
//! corners are welded. With boundaryOnly only the vertices on boundary loops
//! are welded, so separately meshed faces are stitched along their borders
//! without touching their insides.
class VELTO_EXPORT X3DExp_IndexedFaceSetMerger
{
public:
    typedef std::list<opencascade::handle<X3DGeometry3D_IndexedFaceSet>> FaceSetList;

    //! A new face set with all of them welded; null when they cannot be
    //! merged (an empty list, indices outside their arrays, solid or
    //! clockwise face sets, per-face normals, or face sets that differ in
    //! having normals).
    static opencascade::handle<X3DGeometry3D_IndexedFaceSet> Merge (const FaceSetList& theFaceSets, bool theBoundaryOnly);

    //! Merges the face sets of the node's shapes, one merged shape per
    //! appearance node; children that are not shapes with face sets are kept.
    //! False (and the node unchanged) when the pointer is null or a merge fails.
    static bool Merge (const boost::intrusive_ptr<X3DGrouping_X3DGroupingNode>& theNode, bool theBoundaryOnly);

    //! Merges one face set with itself, in place.
    static bool Merge (const boost::intrusive_ptr<X3DGeometry3D_IndexedFaceSet>& theFaceSet, bool theBoundaryOnly);
};

} // namespace internal
} // namespace velto

#endif
