/*
 * Performs the element access and the appends on the stored edge, triangle and point tables for
 * the derived states, turning ids that count from 1 into indices that count from 0.
 */
#include <AlgoMesh_TriangulationDataState.hxx>

#include <cstdlib>

namespace velto {
namespace internal {

AlgoMesh_TriangulationDataState::~AlgoMesh_TriangulationDataState() {}

AlgoMesh_Edge& AlgoMesh_TriangulationDataState::GetEdge (int32_t theEdge, AlgoMesh_TriangulationData& theData)
{
    // The sign of an edge id is dropped, so 5 and -5 both reach myEdges[4]. Id 0 names no edge and
    // must not be passed.
    return theData.myEdges[std::abs (theEdge) - 1];
}

const AlgoMesh_Edge& AlgoMesh_TriangulationDataState::GetEdge (int32_t theEdge, const AlgoMesh_TriangulationData& theData)
{
    return theData.myEdges[std::abs (theEdge) - 1];
}

AlgoMesh_Triangle& AlgoMesh_TriangulationDataState::GetTriangle (uint32_t theTriangle, AlgoMesh_TriangulationData& theData)
{
    // Triangle ids carry no sign and run from 1 to the size of the table; 0 would wrap round to
    // index 4294967295.
    return theData.myTriangles[theTriangle - 1];
}

const AlgoMesh_Triangle& AlgoMesh_TriangulationDataState::GetTriangle (uint32_t                          theTriangle,
                                                                       const AlgoMesh_TriangulationData& theData)
{
    return theData.myTriangles[theTriangle - 1];
}

const ModelData_Point2d& AlgoMesh_TriangulationDataState::GetPoint (uint32_t thePoint, const AlgoMesh_TriangulationData& theData)
{
    return theData.myPoints[thePoint - 1];
}

uint32_t AlgoMesh_TriangulationDataState::BaseAddEdge (const AlgoMesh_Edge& theEdge, AlgoMesh_TriangulationData& theData)
{
    theData.myEdges.push_back (theEdge);
    // The size after the append is the id of the new record: a fifth edge gets id 5, which GetEdge
    // reads at index 4.
    return static_cast<uint32_t> (theData.myEdges.size());
}

uint32_t AlgoMesh_TriangulationDataState::BaseAddTriangle (const AlgoMesh_Triangle& theTri, AlgoMesh_TriangulationData& theData)
{
    theData.myTriangles.push_back (theTri);
    return static_cast<uint32_t> (theData.myTriangles.size());
}

uint32_t AlgoMesh_TriangulationDataState::BaseAddPoint (const ModelData_Point2d& thePoint, AlgoMesh_TriangulationData& theData)
{
    theData.myPoints.push_back (thePoint);
    return static_cast<uint32_t> (theData.myPoints.size());
}

} // namespace internal
} // namespace velto
