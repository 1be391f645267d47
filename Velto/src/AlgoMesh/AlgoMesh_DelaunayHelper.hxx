#ifndef _AlgoMesh_DelaunayHelper_HeaderFile
#define _AlgoMesh_DelaunayHelper_HeaderFile

#include <AlgoMesh_TriangulationData.hxx>

#include <gp_Pnt.hxx>

#include <boost/container/small_vector.hpp>

#include <array>
#include <vector>

namespace velto {
namespace internal {

//! The geometric side of the planar triangulation: point location by
//! walking, classification against a triangle, the empty-circle test and
//! the flip repair. Only Free edges are flipped; a point is put on a
//! constraint edge only when it lies on it to within 1e-18.
class VELTO_EXPORT AlgoMesh_DelaunayHelper
{
public:
    enum LocationStatus : int32_t
    {
        Undefined = 0, //!< not located
        Inside    = 1, //!< strictly inside
        OnEdge    = 2, //!< on the side in the slot
        OnVertex  = 3, //!< on the vertex in the slot
        Outside   = 4  //!< outside
    };

    typedef boost::container::small_vector<uint32_t, 32, Base_Allocator<uint32_t>> TriangleRing;

    static void ClassifyPointInTriangle (const AlgoMesh_TriangulationData& theData, const ModelData_Point2d& thePoint,
                                         uint32_t theTriangle, LocationStatus& theStatus, size_t& theSlot);

    //! Walks from theStart; falls back to a scan when the walk ends outside.
    //! TrianglesCount() + 1 and Outside when no live triangle holds the point.
    static uint32_t FindTargetTriangle (const AlgoMesh_TriangulationData& theData, const ModelData_Point2d& thePoint,
                                        uint32_t theStart, LocationStatus& theStatus, size_t& theSlot);
    static uint32_t FindTargetTriangle (const AlgoMesh_TriangulationData& theData, const ModelData_Point2d& thePoint);

    //! Appends the ring of triangles around an interior vertex.
    static void FindTriangles (const AlgoMesh_TriangulationData& theData, uint32_t thePoint, uint32_t theStart,
                               TriangleRing& theOut);

    //! True when p1-p2 is locally Delaunay between the apexes p3 and p4.
    static bool CheckDelaunay (const ModelData_Point2d& theP1, const ModelData_Point2d& theP2, const ModelData_Point2d& theP3,
                               const ModelData_Point2d& theP4);
    //! The diagonal test in 3D.
    static bool CheckDelaunay (const std::array<gp_Pnt, 4>& thePoints);

    //! The quadrilateral around an edge: the triangles on its positive (T0)
    //! and negative (T1) side, the edge's slot in each, its ends P1 to P2 and
    //! the apexes P3 (of T0) and P4 (of T1).
    struct Quad
    {
        uint32_t T0 = 0, T1 = 0;
        size_t   S0 = 0, S1 = 0;
        uint32_t P1 = 0, P2 = 0, P3 = 0, P4 = 0;
    };
    //! False when the edge lacks a triangle on one side.
    static bool EdgeQuad (const AlgoMesh_TriangulationData& theData, int32_t theEdge, Quad& theQuad);

    //! True when the diagonal p3-p4 of the quadrilateral p1, p4, p2, p3 (the
    //! apexes p3 and p4 on either side of p1-p2, counter-clockwise) runs
    //! strictly inside it, beyond the rounding of the test: flipping p1-p2
    //! then gives two counter-clockwise triangles.
    static bool IsConvexQuad (const ModelData_Point2d& theP1, const ModelData_Point2d& theP2, const ModelData_Point2d& theP3,
                              const ModelData_Point2d& theP4);

    //! Flips the edge when it is flippable and not locally Delaunay.
    static bool FixDelaunay (AlgoMesh_TriangulationData& theData, int32_t theEdge);
    //! Repairs outwards from the given sides (those opposite a new point).
    static void FixDelaunay (AlgoMesh_TriangulationData& theData, const std::array<uint32_t, 4>& theTriangles,
                             const std::array<uint64_t, 4>& theSlots);
    //! Repairs from every side of the triangles of the range.
    static void FixDelaunayForTriangles (AlgoMesh_TriangulationData& theData, std::vector<uint32_t>::const_iterator theFirst,
                                         std::vector<uint32_t>::const_iterator theLast);
    static void FixDelaunayForTriangles (AlgoMesh_TriangulationData& theData, const uint32_t* theFirst, const uint32_t* theLast);

private:
    static void RunFlipQueue (AlgoMesh_TriangulationData& theData, boost::container::small_vector<int32_t, 128, Base_Allocator<int32_t>>& theSeeds);
};

} // namespace internal
} // namespace velto

#endif
