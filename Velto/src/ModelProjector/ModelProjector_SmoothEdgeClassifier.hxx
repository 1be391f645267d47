#ifndef _ModelProjector_SmoothEdgeClassifier_HeaderFile
#define _ModelProjector_SmoothEdgeClassifier_HeaderFile

#include <AlgoTopo_EdgeFaceIncidenceMap.hxx>
#include <Base_Allocator.hxx>
#include <VeltoHash.hxx>

#include <TopoDS_Edge.hxx>

#include <unordered_set>

namespace velto {
namespace internal {

//! The edges between two faces that meet tangentially.
class VELTO_EXPORT ModelProjector_SmoothEdgeClassifier
{
public:
    //! Adds the smooth edges of the shape.
    void Perform (const AlgoTopo_EdgeFaceIncidenceMap& theMap, const TopoDS_Shape& theShape);

    bool IsSmooth (const TopoDS_Edge& theEdge) const { return myEdges.count (theEdge) > 0; }

    size_t NumOfEdges() const { return myEdges.size(); }

private:
    std::unordered_set<TopoDS_Edge, VeltoHash<TopoDS_Edge>, VeltoEqual<TopoDS_Edge>, Base_Allocator<TopoDS_Edge>> myEdges;
};

//! Hands a classifier to the collection's smooth-edge query.
struct ModelProjector_SmoothEdgeDetectionVisitor
{
    explicit ModelProjector_SmoothEdgeDetectionVisitor (const ModelProjector_SmoothEdgeClassifier& theClassifier)
        : myClassifier (theClassifier)
    {
    }

    const ModelProjector_SmoothEdgeClassifier& myClassifier;
};

} // namespace internal
} // namespace velto

#endif
