/*
 * Defines the interface through which triangulation records are read, changed and added, so that
 * callers need not know whether a change reaches the stored tables at once or is held back. The
 * public virtual methods are the part a derived state decides. The protected static helpers work
 * on the stored tables alone, and a state combines them with whatever it keeps itself. Ids count
 * from 1 throughout, and the id returned by an add is the one to pass to the matching getter.
 */
#ifndef _AlgoMesh_TriangulationDataState_HeaderFile
#define _AlgoMesh_TriangulationDataState_HeaderFile

#include <AlgoMesh_TriangulationData.hxx>

namespace velto {
namespace internal {

//! How a triangulation data reads and writes its records: the interface of
//! both states and the operations on the stored tables that they share.
class VELTO_EXPORT AlgoMesh_TriangulationDataState
{
public:
    // Only the reference is kept, so the data must outlive the state.
    explicit AlgoMesh_TriangulationDataState (AlgoMesh_TriangulationData& theData) : myData (theData) {}
    virtual ~AlgoMesh_TriangulationDataState();

    AlgoMesh_TriangulationDataState (const AlgoMesh_TriangulationDataState&) = delete;
    AlgoMesh_TriangulationDataState& operator= (const AlgoMesh_TriangulationDataState&) = delete;

    // The mutable overload hands out a record for writing, so a state may have to prepare a
    // private copy before it returns. Use the const overload for plain reading.
    virtual AlgoMesh_Edge&           Edge (int32_t theEdge)                         = 0;
    virtual const AlgoMesh_Edge&     Edge (int32_t theEdge) const                   = 0;
    virtual uint32_t                 AddEdge (const AlgoMesh_Edge& theEdge)         = 0;
    virtual AlgoMesh_Triangle&       Triangle (uint32_t theTriangle)                = 0;
    virtual const AlgoMesh_Triangle& Triangle (uint32_t theTriangle) const          = 0;
    virtual uint32_t                 AddTriangle (const AlgoMesh_Triangle& theTri)  = 0;
    // Points have no mutable overload: through this interface they can be read and added, but not
    // changed in place.
    virtual const ModelData_Point2d& Point (uint32_t thePoint) const                = 0;
    virtual uint32_t                 AddPoint (const ModelData_Point2d& thePoint)   = 0;
    virtual size_t                   EdgesCount() const                             = 0;
    virtual size_t                   TrianglesCount() const                         = 0;
    virtual size_t                   PointsCount() const                            = 0;

protected:
    // The data is passed in rather than taken from myData, so that its constness selects the
    // overload.
    static AlgoMesh_Edge&           GetEdge (int32_t theEdge, AlgoMesh_TriangulationData& theData);
    static const AlgoMesh_Edge&     GetEdge (int32_t theEdge, const AlgoMesh_TriangulationData& theData);
    static AlgoMesh_Triangle&       GetTriangle (uint32_t theTriangle, AlgoMesh_TriangulationData& theData);
    static const AlgoMesh_Triangle& GetTriangle (uint32_t theTriangle, const AlgoMesh_TriangulationData& theData);
    static const ModelData_Point2d& GetPoint (uint32_t thePoint, const AlgoMesh_TriangulationData& theData);
    static uint32_t                 BaseAddEdge (const AlgoMesh_Edge& theEdge, AlgoMesh_TriangulationData& theData);
    static uint32_t                 BaseAddTriangle (const AlgoMesh_Triangle& theTri, AlgoMesh_TriangulationData& theData);
    static uint32_t                 BaseAddPoint (const ModelData_Point2d& thePoint, AlgoMesh_TriangulationData& theData);
    // Counts the stored records only; anything a state holds outside the tables has to be added by
    // that state.
    static size_t StoredEdges (const AlgoMesh_TriangulationData& theData) { return theData.myEdges.size(); }
    static size_t StoredTriangles (const AlgoMesh_TriangulationData& theData) { return theData.myTriangles.size(); }
    static size_t StoredPoints (const AlgoMesh_TriangulationData& theData) { return theData.myPoints.size(); }

    AlgoMesh_TriangulationData& myData;
};

} // namespace internal
} // namespace velto

#endif
