#ifndef _AlgoMesh_MapTypes_HeaderFile
#define _AlgoMesh_MapTypes_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_IntrusiveTransient.hxx>
#include <Base_ShapeHash.hxx>
#include <VeltoHash.hxx>

#include <TopoDS_Shape.hxx>
#include <TopoDS_TShape.hxx>

#include <boost/container/deque.hpp>
#include <boost/intrusive_ptr.hpp>

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

//! The ascending curve parameters of the nodes of one edge.
typedef boost::container::deque<double, Base_Allocator<double>> AlgoMesh_ParameterList;

//! The body's edge-parameter map: an edge's shape record to its
//! discretisation. Keyed by the record alone, so every occurrence and both
//! orientations of an edge, in every face, share one list and neighbouring
//! faces meet node for node. Elements never move, so pointers to the lists
//! stay valid while the map is read.
typedef std::unordered_map<boost::intrusive_ptr<TopoDS_TShape>,
                           AlgoMesh_ParameterList,
                           VeltoHash<boost::intrusive_ptr<TopoDS_TShape>>,
                           VeltoEqual<boost::intrusive_ptr<TopoDS_TShape>>,
                           Base_Allocator<std::pair<const boost::intrusive_ptr<TopoDS_TShape>, AlgoMesh_ParameterList>>>
    DiscrEdgeMapType;

//! Per face: an oriented edge to the 1-based node numbers of its parameters
//! in the face's triangle set. The two orientations of a seam are two keys.
typedef std::unordered_map<TopoDS_Shape, std::vector<size_t>, OrientedShapeMapHash, OrientedShapeMapEqual> EdgeMapType;

//! The map key of an edge: its shape record.
inline boost::intrusive_ptr<TopoDS_TShape> AlgoMesh_EdgeKey (const TopoDS_Shape& theEdge)
{
    return boost::intrusive_ptr<TopoDS_TShape> (theEdge.TShape().get());
}

} // namespace internal
} // namespace velto

#endif
