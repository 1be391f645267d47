#ifndef _AlgoMesh_MeshBuildHelper_HeaderFile
#define _AlgoMesh_MeshBuildHelper_HeaderFile

#include <AlgoMesh_Polygon.hxx>
#include <AlgoMesh_QuadTree.hxx>
#include <Base_Macro.hxx>

#include <NCollection_StdAllocator.hxx>

#include <boost/container/deque.hpp>

#include <list>
#include <utility>

namespace velto {
namespace internal {

//! Turns a general face's quad tree and boundary polygon into the
//! constraints of its Delaunay band: the outlines of the inner cells and
//! the short segments that tie the boundary to the grid.
class VELTO_EXPORT AlgoMesh_MeshBuildHelper
{
public:
    typedef const AlgoMesh_Polygon::PointType*                                  PolygonPoint;
    typedef boost::container::deque<size_t, NCollection_StdAllocator<size_t>>   GridBoundary;
    typedef std::list<GridBoundary>                                             GridBoundaries;
    typedef boost::container::deque<std::pair<PolygonPoint, PolygonPoint>>      FixedEdgeColType;
    typedef boost::container::deque<std::pair<PolygonPoint, size_t>>            MixedEdgeColType;
    typedef boost::container::deque<std::pair<size_t, size_t>>                  QuadTreeEdgeColType;

    static void BuildConstraints (const AlgoMesh_QuadTree& theTree, const AlgoMesh_Polygon& thePolygon,
                                  const AlgoMesh_Polygon::EdgesDataType& theEdgesData, GridBoundaries& theBoundaries,
                                  FixedEdgeColType& theFixed, MixedEdgeColType& theMixed, QuadTreeEdgeColType& theGridEdges);

    //! Cuts every chain where it comes back to one of its points: the loops
    //! become chains of their own, followed by the remainder.
    static void SplitBoundaries (GridBoundaries& theBoundaries);
};

} // namespace internal
} // namespace velto

#endif
