#ifndef _AlgoMesh_TriangulationDataSafeState_HeaderFile
#define _AlgoMesh_TriangulationDataSafeState_HeaderFile

#include <AlgoMesh_TriangulationDataState.hxx>
#include <VeltoHash.hxx>

#include <NCollection_StdAllocator.hxx>

#include <unordered_map>

namespace velto {
namespace internal {

//! A copy-on-write overlay over the stored tables: records written or added
//! live beside them until ApplyChanges commits them; destroying the state
//! drops them (the rollback). Overlay nodes never move, so references stay
//! valid until the overlay is cleared.
class VELTO_EXPORT AlgoMesh_TriangulationDataSafeState : public AlgoMesh_TriangulationDataState
{
public:
    explicit AlgoMesh_TriangulationDataSafeState (AlgoMesh_TriangulationData& theData);

    AlgoMesh_Edge&           Edge (int32_t theEdge) override;
    const AlgoMesh_Edge&     Edge (int32_t theEdge) const override;
    uint32_t                 AddEdge (const AlgoMesh_Edge& theEdge) override;
    AlgoMesh_Triangle&       Triangle (uint32_t theTriangle) override;
    const AlgoMesh_Triangle& Triangle (uint32_t theTriangle) const override;
    uint32_t                 AddTriangle (const AlgoMesh_Triangle& theTri) override;
    const ModelData_Point2d& Point (uint32_t thePoint) const override;
    uint32_t                 AddPoint (const ModelData_Point2d& thePoint) override;
    size_t                   EdgesCount() const override { return static_cast<size_t> (myEdgesCount); }
    size_t                   TrianglesCount() const override { return static_cast<size_t> (myTrianglesCount); }
    size_t                   PointsCount() const override { return static_cast<size_t> (myPointsCount); }

    //! Clears the overlays and re-reads the counts.
    void Refresh();
    //! Writes the overlays into the tables; the state stays safe and empty.
    void ApplyChanges();

private:
    template <typename K, typename T>
    using Overlay = std::unordered_map<K, T, VeltoHash<K>, VeltoEqual<K>, NCollection_StdAllocator<std::pair<const K, T>>>;

    int32_t                                 myPointsCount;
    int32_t                                 myEdgesCount;
    int32_t                                 myTrianglesCount;
    Overlay<int32_t, AlgoMesh_Edge>         myEdgeOverlay;
    Overlay<uint32_t, AlgoMesh_Triangle>    myTriangleOverlay;
    Overlay<uint32_t, ModelData_Point2d>    myPointOverlay;
};

} // namespace internal
} // namespace velto

#endif
