#ifndef _AlgoMesh_TriangulationData_HeaderFile
#define _AlgoMesh_TriangulationData_HeaderFile

#include <AlgoMesh_FaceBudget.hxx>
#include <AlgoMesh_QuadTree.hxx>
#include <Base_Allocator.hxx>
#include <Base_Macro.hxx>
#include <ModelData_Point2d.hxx>

#include <NCollection_IncAllocator.hxx>
#include <NCollection_StdAllocator.hxx>

#include <boost/container/deque.hpp>
#include <boost/container/small_vector.hpp>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace velto {
namespace internal {

class AlgoMesh_TriangulationDataState;

//! The kind of an edge, and the live or deleted mark of a triangle.
enum class AlgoMesh_Constraint : int32_t
{
    None         = 0, //!< a live triangle
    Deleted      = 1, //!< a removed edge or triangle
    Free         = 2, //!< an ordinary edge: flipped, split and crossed at will
    Loop         = 3, //!< an edge of a face wire
    GridBoundary = 4, //!< an edge of a quad tree grid boundary
    ExtraFixed   = 5  //!< an edge tying the boundary to the grid
};

//! A triangle of the parameter-plane triangulation: points counter-clockwise,
//! slot k the side from point k to point k + 1 with its signed edge and the
//! neighbour across it.
struct AlgoMesh_Triangle
{
    std::array<uint32_t, 3> Points;
    std::array<int32_t, 3>  Edges;
    std::array<uint32_t, 3> Triangles;
    AlgoMesh_Constraint     Constraint;

    static constexpr size_t NotFound = ~size_t (0);

    size_t PointSlot (uint32_t thePoint) const
    {
        return Points[0] == thePoint ? 0 : Points[1] == thePoint ? 1 : Points[2] == thePoint ? 2 : NotFound;
    }
    size_t EdgeSlot (int32_t theEdge) const
    {
        return Edges[0] == theEdge ? 0 : Edges[1] == theEdge ? 1 : Edges[2] == theEdge ? 2 : NotFound;
    }
    size_t TriangleSlot (uint32_t theTriangle) const
    {
        return Triangles[0] == theTriangle ? 0 : Triangles[1] == theTriangle ? 1 : Triangles[2] == theTriangle ? 2 : NotFound;
    }
    bool IsDeleted() const { return Constraint == AlgoMesh_Constraint::Deleted; }
};

//! An edge: its stored direction (first to second point), the triangle that
//! uses it positively (slot 0) and negatively (slot 1), and its kind.
struct AlgoMesh_Edge
{
    std::array<uint32_t, 2> Points;
    std::array<uint32_t, 2> Triangles;
    AlgoMesh_Constraint     Constraint;

    //! 0 for the slot-0 triangle, 1 otherwise (also when absent).
    size_t TriangleSlot (uint32_t theTriangle) const { return Triangles[0] == theTriangle ? 0 : 1; }
    size_t OppositeTriangleSlot (uint32_t theTriangle) const { return 1 - TriangleSlot (theTriangle); }
    bool   IsSame (uint32_t theA, uint32_t theB) const
    {
        return (Points[0] == theA && Points[1] == theB) || (Points[0] == theB && Points[1] == theA);
    }
    bool IsDeleted() const { return Constraint == AlgoMesh_Constraint::Deleted; }
};

class AlgoMesh_TriangulationData;

//! What an insertion made: the point (inserted, or the vertex it hit) and
//! the new triangles and spokes; Refresh collects the fan around the point.
class VELTO_EXPORT AlgoMesh_SplitResult
{
public:
    typedef boost::container::small_vector<uint32_t, 8, Base_Allocator<uint32_t>> TriangleFan;
    typedef boost::container::small_vector<int32_t, 8, Base_Allocator<int32_t>>   EdgeFan;

    explicit AlgoMesh_SplitResult (const AlgoMesh_TriangulationData& theData);
    AlgoMesh_SplitResult (const AlgoMesh_SplitResult&) = default;
    AlgoMesh_SplitResult& operator= (const AlgoMesh_SplitResult& theOther);

    void Clear();
    //! Fills the fans in walking order around Point.
    void   Refresh() const;
    bool   IsEmpty() const { return Point == 0; }
    size_t tsize() const { return static_cast<size_t> (Count); }
    size_t esize() const { return 2 * static_cast<size_t> (Count); }
    size_t tcapacity() const { return 4; }

    const AlgoMesh_TriangulationData& Data() const { return *myData; }

private:
    const AlgoMesh_TriangulationData* myData;

public:
    mutable TriangleFan     FanTriangles;
    mutable EdgeFan         FanEdges;
    uint32_t                Point;
    std::array<uint32_t, 4> NewTriangles;
    std::array<int32_t, 8>  NewEdges;
    std::array<uint64_t, 4> OuterSlots;
    uint64_t                Count;
};

//! The planar triangulation in which one face's constrained Delaunay
//! triangulation is built, in its (u, v) plane: three append-only tables of
//! points, edges and triangles with 1-based indices (0 is none), full
//! adjacency, and the topological operations insertion and repair are made
//! of. Every access goes through the current state: directly to the tables
//! (unsafe), or to copy-on-write overlays that can be applied or dropped
//! (safe), so that a step that fails can be rolled back.
class VELTO_EXPORT AlgoMesh_TriangulationData
{
public:
    typedef boost::container::deque<ModelData_Point2d, NCollection_StdAllocator<ModelData_Point2d>> PointTable;
    typedef boost::container::deque<AlgoMesh_Edge, NCollection_StdAllocator<AlgoMesh_Edge>>         EdgeTable;
    typedef boost::container::deque<AlgoMesh_Triangle, NCollection_StdAllocator<AlgoMesh_Triangle>> TriangleTable;

    AlgoMesh_TriangulationData();
    ~AlgoMesh_TriangulationData();

    AlgoMesh_TriangulationData (const AlgoMesh_TriangulationData&) = delete;
    AlgoMesh_TriangulationData& operator= (const AlgoMesh_TriangulationData&) = delete;

    AlgoMesh_QuadTree&       QuadTree() { return myQuadTree; }
    const AlgoMesh_QuadTree& QuadTree() const { return myQuadTree; }

    // Accessors, through the current state.
    // The unsafe state works on the tables themselves: its accesses are
    // inlined here rather than dispatched to the state object.
    uint32_t AddPoint (const ModelData_Point2d& thePoint)
    {
        if (myIsSafe) {
            return SafeAddPoint (thePoint);
        }
        myPoints.push_back (thePoint);
        return static_cast<uint32_t> (myPoints.size());
    }
    uint32_t AddEdge (const AlgoMesh_Edge& theEdge)
    {
        if (myIsSafe) {
            return SafeAddEdge (theEdge);
        }
        myEdges.push_back (theEdge);
        return static_cast<uint32_t> (myEdges.size());
    }
    uint32_t AddTriangle (const AlgoMesh_Triangle& theTriangle)
    {
        if (myIsSafe) {
            return SafeAddTriangle (theTriangle);
        }
        myTriangles.push_back (theTriangle);
        return static_cast<uint32_t> (myTriangles.size());
    }
    const ModelData_Point2d& Point (uint32_t thePoint) const { return myIsSafe ? SafePoint (thePoint) : myPoints[thePoint - 1]; }
    AlgoMesh_Edge& Edge (int32_t theEdge) { return myIsSafe ? SafeEdge (theEdge) : myEdges[std::abs (theEdge) - 1]; }
    const AlgoMesh_Edge&     Edge (int32_t theEdge) const { return const_cast<AlgoMesh_TriangulationData*> (this)->Edge (theEdge); }
    AlgoMesh_Triangle& Triangle (uint32_t theTriangle) { return myIsSafe ? SafeTriangle (theTriangle) : myTriangles[theTriangle - 1]; }
    const AlgoMesh_Triangle& Triangle (uint32_t theTriangle) const
    {
        return const_cast<AlgoMesh_TriangulationData*> (this)->Triangle (theTriangle);
    }
    AlgoMesh_Edge&       Edge (const AlgoMesh_Triangle& theTriangle, size_t theSlot) { return Edge (theTriangle.Edges[theSlot]); }
    const AlgoMesh_Edge& Edge (const AlgoMesh_Triangle& theTriangle, size_t theSlot) const { return Edge (theTriangle.Edges[theSlot]); }
    AlgoMesh_Edge&       Edge (uint32_t theTriangle, size_t theSlot) { return Edge (Triangle (theTriangle).Edges[theSlot]); }
    const AlgoMesh_Edge& Edge (uint32_t theTriangle, size_t theSlot) const { return Edge (Triangle (theTriangle).Edges[theSlot]); }
    size_t EdgesCount() const { return myIsSafe ? SafeEdgesCount() : myEdges.size(); }
    size_t TrianglesCount() const { return myIsSafe ? SafeTrianglesCount() : myTriangles.size(); }
    size_t PointsCount() const { return myIsSafe ? SafePointsCount() : myPoints.size(); }

    size_t EdgeTriangleSlot (int32_t theEdge, uint32_t theTriangle) const { return Edge (theEdge).TriangleSlot (theTriangle); }
    size_t EdgeOppositeTriangleSlot (int32_t theEdge, uint32_t theTriangle) const
    {
        return Edge (theEdge).OppositeTriangleSlot (theTriangle);
    }
    //! The neighbour across side theSlot of theTriangle; theSlotOut receives
    //! the slot of the shared side in it.
    uint32_t AdjacentTriangleWithSlot (uint32_t theTriangle, size_t theSlot, size_t& theSlotOut) const;

    // Rewiring.
    size_t ReconnectEdge (int32_t theEdge, uint32_t theFrom, uint32_t theTo);
    void   ReconnectTriangle (uint32_t theTriangle, uint32_t theFrom, uint32_t theTo);
    void   UpdateConnection (AlgoMesh_Triangle& theTriangle, uint32_t theFrom, size_t theSlot, uint32_t theTo);
    void   UpdateConnection (uint32_t theTriangle, size_t theSlot, uint32_t theTo);

    // Topological operations; the caller has located the point.
    void SplitTriangleByInternalPoint (uint32_t theTriangle, const ModelData_Point2d& thePoint, AlgoMesh_SplitResult& theOut);
    void SplitEdge (uint32_t theTriangle, size_t theSlot, const ModelData_Point2d& thePoint, AlgoMesh_SplitResult& theOut);
    void FlipEdge (uint32_t theA, uint32_t theB, size_t theSlotInA, size_t theSlotInB);
    //! Flips made so far, undone ones included: the work of the Delaunay
    //! repair, for measuring it.
    uint64_t FlipsCount() const { return myFlipsCount; }
    void RemoveTriangle (uint32_t theTriangle);
    void RemoveEdge (int32_t theEdge);

    // States.
    void SetSafeState();
    void FlushState();
    void SetUnsafeState (bool theApply);
    bool IsSafe() const { return myIsSafe; }

    //! Runs theWork so that a failure undoes what it changed since its last
    //! commit: a thrown text (or a fixed one for anything else) is logged as a
    //! warning, and nothing is rethrown. True when the work succeeded.
    template <typename Work>
    bool Try (Work&& theWork)
    {
        SetSafeState();
        bool anOk = true;
        try {
            theWork();
        } catch (const AlgoMesh_FaceBudget::Spent&) {
            // No failure of the work: the face is given up.
            SetUnsafeState (false);
            throw;
        } catch (const std::string& theText) {
            anOk = false;
            LogFailure (theText);
        } catch (...) {
            anOk = false;
            LogFailure ("AlgoMesh_TriangulationData::Try. Work has been failed.");
        }
        SetUnsafeState (anOk);
        return anOk;
    }

    //! The stored edges (not the pending ones of a safe state) as straight
    //! edges in the z = 0 plane, in a kernel BRep file; a file that cannot
    //! be written is logged as an error.
    void SaveCurrentState (const char* thePath) const;

private:
    friend class AlgoMesh_TriangulationDataState;
    friend class AlgoMesh_TriangulationDataSafeState;

    static void LogFailure (const std::string& theText);

    uint32_t                 SafeAddPoint (const ModelData_Point2d& thePoint);
    uint32_t                 SafeAddEdge (const AlgoMesh_Edge& theEdge);
    uint32_t                 SafeAddTriangle (const AlgoMesh_Triangle& theTriangle);
    const ModelData_Point2d& SafePoint (uint32_t thePoint) const;
    AlgoMesh_Edge&           SafeEdge (int32_t theEdge);
    AlgoMesh_Triangle&       SafeTriangle (uint32_t theTriangle);
    size_t                   SafeEdgesCount() const;
    size_t                   SafeTrianglesCount() const;
    size_t                   SafePointsCount() const;

    AlgoMesh_QuadTree                                myQuadTree;
    std::unique_ptr<AlgoMesh_TriangulationDataState> myState;
    bool                                             myIsSafe;
    opencascade::handle<NCollection_IncAllocator>    myPointAllocator;
    opencascade::handle<NCollection_IncAllocator>    myEdgeAllocator;
    opencascade::handle<NCollection_IncAllocator>    myTriangleAllocator;
    PointTable                                       myPoints;
    EdgeTable                                        myEdges;
    TriangleTable                                    myTriangles;
    uint64_t                                         myFlipsCount = 0;
};

} // namespace internal
} // namespace velto

#endif
