#ifndef _AlgoTopo_EdgeFaceIncidenceMap_HeaderFile
#define _AlgoTopo_EdgeFaceIncidenceMap_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_Macro.hxx>
#include <VeltoHash.hxx>

#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>

#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

typedef std::vector<TopoDS_Face, Base_Allocator<TopoDS_Face>> AlgoTopo_FaceVector;

typedef std::unordered_map<TopoDS_Edge, AlgoTopo_FaceVector, VeltoHash<TopoDS_Edge>, VeltoEqual<TopoDS_Edge>,
                           Base_Allocator<std::pair<const TopoDS_Edge, AlgoTopo_FaceVector>>>
  AlgoTopo_EdgeFaceTable;

//! For every edge of a shape, the faces that hold it, in the order they were
//! entered, each as it was met (orientation and location composed): one entry
//! per occurrence, so a seam lists its face twice. Edges are keys by
//! underlying shape and location, orientation ignored. Faces can be added and
//! removed as a shape is cut. The map is the table itself: callers read an
//! edge's faces with find (or operator[], which adds an empty list).
class VELTO_EXPORT AlgoTopo_EdgeFaceIncidenceMap : public AlgoTopo_EdgeFaceTable
{
public:
    //! Every face occurrence of the shape, in explorer order.
    explicit AlgoTopo_EdgeFaceIncidenceMap (const TopoDS_Shape& theShape);

    //! Appends the face, as given, to the list of each of its edges.
    void AddFace (const TopoDS_Face& theFace);

    //! Removes from the lists of the face's edges every entry equal to the
    //! face (same underlying shape, location and orientation).
    void RemoveFace (const TopoDS_Face& theFace);

    //! The first face listed for the edge that is not theFace (same
    //! underlying shape and location, orientation ignored), as stored; a null
    //! face for a free edge, a seam of a single face or an unknown edge.
    TopoDS_Face FindSecondIncidentFace (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace) const;
};

} // namespace internal
} // namespace velto

#endif
