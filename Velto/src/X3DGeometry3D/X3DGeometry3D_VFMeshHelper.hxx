#ifndef _X3DGeometry3D_VFMeshHelper_HeaderFile
#define _X3DGeometry3D_VFMeshHelper_HeaderFile

#include <X3DGeometry3D_VFMesh.hxx>

#include <list>
#include <set>
#include <unordered_map>
#include <utility>

namespace velto {
namespace internal {

//! Analyses and repairs over a vertex-face mesh: manifold fan checks,
//! repeated corners, boundary loops, the faces around them and the closing
//! of every loop with a new face. Bad topology is never an error: checks
//! answer false and loops that cannot close are reported through a flag.
class VELTO_EXPORT X3DGeometry3D_VFMeshHelper
{
public:
    typedef std::pair<int, int>                                       HalfEdge;  //!< (face, slot)
    typedef std::list<int, NCollection_StdAllocator<int>>             Loop;
    typedef std::list<Loop, NCollection_StdAllocator<Loop>>           Loops;
    typedef std::list<int, NCollection_StdAllocator<int>>             FaceList;
    typedef std::list<HalfEdge, NCollection_StdAllocator<HalfEdge>>   HalfEdgeList;
    //! Hash of a directed vertex pair.
    struct EdgeHash
    {
        size_t operator() (const std::pair<int, int>& theEdge) const
        {
            const uint64_t aKey = (static_cast<uint64_t> (static_cast<uint32_t> (theEdge.first)) << 32)
                                | static_cast<uint32_t> (theEdge.second);
            return static_cast<size_t> (aKey * 0x9E3779B97F4A7C15ULL >> 16);
        }
    };

    typedef std::unordered_map<std::pair<int, int>, HalfEdgeList, EdgeHash, std::equal_to<std::pair<int, int>>,
                               NCollection_StdAllocator<std::pair<const std::pair<int, int>, HalfEdgeList>>>
                                                                      HalfEdgeMap;
    typedef std::set<HalfEdge, std::less<HalfEdge>, NCollection_StdAllocator<HalfEdge>> HalfEdgeSet;

    //! The directed edge that starts at the corner.
    static std::pair<int, int> Segment (const X3DGeometry3D_VFMesh& theMesh, const HalfEdge& theHalfEdge);

    //! True when the vertex's entries form one chain of edge-connected,
    //! consistently oriented faces; with theClosed, a full umbrella.
    static bool CheckVertex (const X3DGeometry3D_VFMesh& theMesh, int theVertex, bool theClosed);

    //! CheckVertex for every vertex; false at the first failure.
    static bool CheckValidity (const X3DGeometry3D_VFMesh& theMesh, bool theClosed);

    //! True when no face holds one vertex in two corners.
    static bool CheckFaces (const X3DGeometry3D_VFMesh& theMesh);

    //! Boundary loops (closed loops repeat their first vertex at the end);
    //! false, with no loops, for a mesh without boundary.
    static bool FindBoundary (const X3DGeometry3D_VFMesh& theMesh, Loops& theLoops, bool theUnused = false);

    //! Chains open half-edges into loops (the map is not used).
    static void SortBoundary (const X3DGeometry3D_VFMesh& theMesh, const HalfEdgeMap& theMap,
                              HalfEdgeSet& theOpen, Loops& theLoops);

    //! Appends the faces touching the loops' vertices (each once), then sorts
    //! the whole list.
    static void FindFaces (const X3DGeometry3D_VFMesh& theMesh, const Loops& theLoops, FaceList& theFaces);

    //! Caps every boundary loop with a new face; theOk becomes false when
    //! some loop does not close (it is capped all the same). True when faces
    //! were added.
    static bool Close (X3DGeometry3D_VFMesh& theMesh, bool& theOk);
};

} // namespace internal
} // namespace velto

#endif
