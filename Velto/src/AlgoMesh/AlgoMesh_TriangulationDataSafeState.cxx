/*
 * Holds pending changes to a triangulation in overlays, leaving the stored tables untouched until
 * ApplyChanges. Reads look in the overlay first and then in the tables; asking for a modifiable
 * edge or triangle copies it into the overlay. New records are numbered on from the stored counts,
 * so they can be referred to before they are written. Refresh drops whatever is pending and takes
 * the counts afresh.
 */
#include <AlgoMesh_TriangulationDataSafeState.hxx>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace velto {
namespace internal {

// The counts are a snapshot: if the tables grow by another route, numbers handed out here would
// clash with theirs until Refresh is called.
AlgoMesh_TriangulationDataSafeState::AlgoMesh_TriangulationDataSafeState (AlgoMesh_TriangulationData& theData)
    : AlgoMesh_TriangulationDataState (theData),
      myPointsCount (static_cast<int32_t> (StoredPoints (theData))),
      myEdgesCount (static_cast<int32_t> (StoredEdges (theData))),
      myTrianglesCount (static_cast<int32_t> (StoredTriangles (theData)))
{
}

// The sign carries only direction, so 7 and -7 reach the same record. The first call copies the
// stored edge even if the caller merely reads it, and the reference ends when the overlay is
// cleared.
AlgoMesh_Edge& AlgoMesh_TriangulationDataSafeState::Edge (int32_t theEdge)
{
    const int32_t aKey   = std::abs (theEdge);
    auto          aFound = myEdgeOverlay.find (aKey);
    if (aFound == myEdgeOverlay.end()) {
        aFound = myEdgeOverlay.emplace (aKey, GetEdge (aKey, static_cast<const AlgoMesh_TriangulationData&> (myData))).first;
    }
    return aFound->second;
}

// Makes no copy. A reference obtained before the edge was first opened for change refers to the
// stored record and does not show later edits.
const AlgoMesh_Edge& AlgoMesh_TriangulationDataSafeState::Edge (int32_t theEdge) const
{
    const int32_t aKey   = std::abs (theEdge);
    const auto    aFound = myEdgeOverlay.find (aKey);
    return aFound != myEdgeOverlay.end() ? aFound->second : GetEdge (aKey, static_cast<const AlgoMesh_TriangulationData&> (myData));
}

uint32_t AlgoMesh_TriangulationDataSafeState::AddEdge (const AlgoMesh_Edge& theEdge)
{
    // Numbers start at 1, so the raised count is itself the new number: with 12 stored edges the
    // first addition is 13.
    ++myEdgesCount;
    myEdgeOverlay.emplace (myEdgesCount, theEdge);
    return static_cast<uint32_t> (myEdgesCount);
}

// Works as for edges, but the number is unsigned and used as it is.
AlgoMesh_Triangle& AlgoMesh_TriangulationDataSafeState::Triangle (uint32_t theTriangle)
{
    auto aFound = myTriangleOverlay.find (theTriangle);
    if (aFound == myTriangleOverlay.end()) {
        aFound = myTriangleOverlay
                     .emplace (theTriangle, GetTriangle (theTriangle, static_cast<const AlgoMesh_TriangulationData&> (myData)))
                     .first;
    }
    return aFound->second;
}

const AlgoMesh_Triangle& AlgoMesh_TriangulationDataSafeState::Triangle (uint32_t theTriangle) const
{
    const auto aFound = myTriangleOverlay.find (theTriangle);
    return aFound != myTriangleOverlay.end() ? aFound->second
                                             : GetTriangle (theTriangle, static_cast<const AlgoMesh_TriangulationData&> (myData));
}

uint32_t AlgoMesh_TriangulationDataSafeState::AddTriangle (const AlgoMesh_Triangle& theTri)
{
    ++myTrianglesCount;
    myTriangleOverlay.emplace (static_cast<uint32_t> (myTrianglesCount), theTri);
    return static_cast<uint32_t> (myTrianglesCount);
}

const ModelData_Point2d& AlgoMesh_TriangulationDataSafeState::Point (uint32_t thePoint) const
{
    const auto aFound = myPointOverlay.find (thePoint);
    return aFound != myPointOverlay.end() ? aFound->second : GetPoint (thePoint, myData);
}

uint32_t AlgoMesh_TriangulationDataSafeState::AddPoint (const ModelData_Point2d& thePoint)
{
    ++myPointsCount;
    myPointOverlay.emplace (static_cast<uint32_t> (myPointsCount), thePoint);
    return static_cast<uint32_t> (myPointsCount);
}

// Called by itself this abandons all pending work, and numbers returned by earlier Add calls no
// longer refer to anything.
void AlgoMesh_TriangulationDataSafeState::Refresh()
{
    myEdgeOverlay.clear();
    myTriangleOverlay.clear();
    myPointOverlay.clear();
    myPointsCount    = static_cast<int32_t> (StoredPoints (myData));
    myEdgesCount     = static_cast<int32_t> (StoredEdges (myData));
    myTrianglesCount = static_cast<int32_t> (StoredTriangles (myData));
}

namespace {
// Writes an overlay back: records of the tables in place, new ones appended
// in index order, each at its own index.
template <typename Map, typename Stored, typename Append>
void AlgoMesh_TriangulationDataSafeState_Apply (Map& theOverlay, size_t theStoredSize, Stored theStored, Append theAppend)
{
    // With 12 stored records and keys 14, 5 and 13, record 5 is overwritten, then 13 and 14 are
    // appended. The new keys must follow the stored size without a gap, which the counters ensure
    // by rising one at a time.
    std::vector<std::pair<typename Map::key_type, typename Map::mapped_type>> anAdded;
    for (const auto& anEntry : theOverlay) {
        if (static_cast<size_t> (anEntry.first) <= theStoredSize) {
            theStored (anEntry.first) = anEntry.second;
        } else {
            anAdded.emplace_back (anEntry.first, anEntry.second);
        }
    }
    // Appending assigns numbers by position, so adding 14 before 13 would swap the two records and
    // break every reference to them.
    std::sort (anAdded.begin(), anAdded.end(), [] (const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& anEntry : anAdded) {
        theAppend (anEntry.second);
    }
}
} // namespace

void AlgoMesh_TriangulationDataSafeState::ApplyChanges()
{
    // The lambda's explicit reference return type matters: returning by value would assign to a
    // temporary and the change would be lost.
    AlgoMesh_TriangulationDataSafeState_Apply (
        myEdgeOverlay, StoredEdges (myData), [&] (int32_t k) -> AlgoMesh_Edge& { return GetEdge (k, myData); },
        [&] (const AlgoMesh_Edge& e) { BaseAddEdge (e, myData); });
    AlgoMesh_TriangulationDataSafeState_Apply (
        myTriangleOverlay, StoredTriangles (myData), [&] (uint32_t k) -> AlgoMesh_Triangle& { return GetTriangle (k, myData); },
        [&] (const AlgoMesh_Triangle& t) { BaseAddTriangle (t, myData); });
    // Points have no modifiable accessor here, so each entry is appended with no check for a
    // stored one; sorting again keeps the numbers already handed out.
    std::vector<std::pair<uint32_t, ModelData_Point2d>> aPoints (myPointOverlay.begin(), myPointOverlay.end());
    std::sort (aPoints.begin(), aPoints.end(), [] (const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& anEntry : aPoints) {
        BaseAddPoint (anEntry.second, myData);
    }
    // Empties the overlays, so that a second call does not append the same points again, and moves
    // the counts up to the enlarged tables.
    Refresh();
}

} // namespace internal
} // namespace velto
