/*
 * Forwards each read, write and append straight to the shared helpers on the stored tables, with
 * no copy kept in between. A change is therefore visible in the data at once, and destroying the
 * state undoes nothing.
 */
#ifndef _AlgoMesh_TriangulationDataUnsafeState_HeaderFile
#define _AlgoMesh_TriangulationDataUnsafeState_HeaderFile

#include <AlgoMesh_TriangulationDataState.hxx>

namespace velto {
namespace internal {

//! Reads and writes the stored tables directly: the state for bulk work.
class VELTO_EXPORT AlgoMesh_TriangulationDataUnsafeState : public AlgoMesh_TriangulationDataState
{
public:
    explicit AlgoMesh_TriangulationDataUnsafeState (AlgoMesh_TriangulationData& theData)
        : AlgoMesh_TriangulationDataState (theData) {}

    AlgoMesh_Edge&           Edge (int32_t theEdge) override { return GetEdge (theEdge, myData); }
    // myData is a reference, so it stays mutable even inside a const method; the cast is what
    // selects the const overload of GetEdge.
    const AlgoMesh_Edge&     Edge (int32_t theEdge) const override { return GetEdge (theEdge, static_cast<const AlgoMesh_TriangulationData&> (myData)); }
    uint32_t                 AddEdge (const AlgoMesh_Edge& theEdge) override { return BaseAddEdge (theEdge, myData); }
    AlgoMesh_Triangle&       Triangle (uint32_t theTriangle) override { return GetTriangle (theTriangle, myData); }
    const AlgoMesh_Triangle& Triangle (uint32_t theTriangle) const override
    {
        return GetTriangle (theTriangle, static_cast<const AlgoMesh_TriangulationData&> (myData));
    }
    uint32_t AddTriangle (const AlgoMesh_Triangle& theTri) override { return BaseAddTriangle (theTri, myData); }
    // No cast is needed here, as GetPoint exists only for const data.
    const ModelData_Point2d& Point (uint32_t thePoint) const override { return GetPoint (thePoint, myData); }
    uint32_t AddPoint (const ModelData_Point2d& thePoint) override { return BaseAddPoint (thePoint, myData); }
    // The counts are read from the tables at each call, so they also follow records added to the
    // data by other means.
    size_t   EdgesCount() const override { return StoredEdges (myData); }
    size_t   TrianglesCount() const override { return StoredTriangles (myData); }
    size_t   PointsCount() const override { return StoredPoints (myData); }
};

} // namespace internal
} // namespace velto

#endif
