#ifndef _AlgoMesh_TriangulationDataHelper_HeaderFile
#define _AlgoMesh_TriangulationDataHelper_HeaderFile

#include <AlgoMesh_MapTypes.hxx>
#include <AlgoMesh_Polygon.hxx>
#include <AlgoMesh_TriangulationData.hxx>
#include <Base_Macro.hxx>
#include <ModelData_IndexedTriangleSet.hxx>

#include <NCollection_StdAllocator.hxx>
#include <TopAbs_Orientation.hxx>
#include <TopLoc_Location.hxx>
#include <gp_Pnt.hxx>

#include <boost/container/deque.hpp>

#include <functional>

#include <unordered_map>
#include <vector>

class Adaptor3d_Surface;
class Geom_Surface;

namespace velto {
namespace internal {

//! Inserting the general-face mesher's input into the planar triangulation:
//! points with Delaunay repair, constraint edges, grid boundaries and wires;
//! the validity checks; and the final triangle set.
class VELTO_EXPORT AlgoMesh_TriangulationDataHelper
{
public:
    typedef boost::container::deque<size_t, NCollection_StdAllocator<size_t>> GridBoundary;
    typedef boost::container::deque<int, NCollection_StdAllocator<int>>       OutsideEdges;
    typedef std::unordered_map<AlgoMesh_QuadTree::Index, AlgoMesh_SplitResult>                 GridSplitMap;
    typedef std::unordered_map<const AlgoMesh_Polygon::PointType*, AlgoMesh_SplitResult>       PolygonSplitMap;

    //! theStart receives the triangle found, the hint for the next point.
    static void AddPointToTriangulation (const ModelData_Point2d& thePoint, uint32_t& theStart, AlgoMesh_TriangulationData& theData,
                                         AlgoMesh_SplitResult& theOut, bool theRepair);

    static uint32_t FindStartTriangle (const ModelData_Point2d&, AlgoMesh_TriangulationData&, uint32_t theHint) { return theHint; }

    //! The constraint edge between theTo and theFrom's point, signed from
    //! theTo to it; 0 when it cannot be made.
    static int32_t AddFixedEdgeToTriangulation (const AlgoMesh_SplitResult& theFrom, uint32_t theTo, AlgoMesh_Constraint theKind,
                                                AlgoMesh_TriangulationData& theData);

    //! The edge from theFrom's point to theTo, forced through the Free edges
    //! it crosses; 0 when it cannot be.
    static int32_t AddFixedEdgeWithRemoval (AlgoMesh_TriangulationData& theData, const AlgoMesh_SplitResult& theFrom, uint32_t theTo,
                                            AlgoMesh_Constraint theKind);

    static void AddBoundaryToTriangulation (const GridBoundary& theBoundary, AlgoMesh_Constraint theKind, OutsideEdges& theOutside,
                                            AlgoMesh_TriangulationData& theData, AlgoMesh_QuadTree& theTree, GridSplitMap& theSplits);

    static void AddWireToTriangulation (const AlgoMesh_Polygon::EdgesDataType& theWires, OutsideEdges& theOutside,
                                        AlgoMesh_TriangulationData& theData, PolygonSplitMap& theSplits, EdgeMapType& theEdgeNodes);

    static bool IsEdgeFlippable (AlgoMesh_Constraint theKind) { return theKind == AlgoMesh_Constraint::Free; }
    static bool IsEdgeFlippable (const AlgoMesh_TriangulationData& theData, int32_t theEdge);

    static bool CheckTriangleValidity (const AlgoMesh_TriangulationData& theData, uint32_t theTriangle);
    static bool CheckValidity (const AlgoMesh_TriangulationData& theData);

    //! Told the place in the face's own frame of every triangulation point
    //! from 4 on (by point id) that the triangle set gives its node: on the
    //! edges' curves and vertices along the boundary, on the surface elsewhere.
    typedef std::function<void (AlgoMesh_TriangulationData&, const std::vector<gp_Pnt>&)> PlacedHook;

    //! The live triangles and the quad tree's inner triangles as one set on
    //! the face, in the face's own frame; boundary nodes sit on the edges.
    //! theOnPlaced, where given, is called once the nodes are placed, with the
    //! place of every point by id; it may flip edges of theData (neither
    //! moving nor adding points), and the set has the triangles it leaves.
    static ModelData_IndexedTriangleSet BuildTriangleSet (AlgoMesh_TriangulationData& theData, const Geom_Surface& theSurface,
                                                          const Adaptor3d_Surface&                theAdaptor,
                                                          const AlgoMesh_Polygon::EdgesDataType& theWires,
                                                          const TopLoc_Location& theLocation, TopAbs_Orientation theOrientation,
                                                          const PlacedHook& theOnPlaced = PlacedHook());
};

} // namespace internal
} // namespace velto

#endif
