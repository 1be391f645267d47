#ifndef _AlgoMesh_RCMesher_HeaderFile
#define _AlgoMesh_RCMesher_HeaderFile

#include <AlgoMesh_MapTypes.hxx>
#include <Base_Macro.hxx>
#include <ModelData_IndexedTriangleSet.hxx>

#include <TopoDS_Face.hxx>
#include <TopoDS_TShape.hxx>

#include <boost/intrusive_ptr.hpp>

#include <array>
#include <utility>

namespace velto {
class ModelData_Box2d;
namespace internal {

class AlgoMesh_MesherParameters;

//! Meshes a face whose domain is a whole rectangle on a quad tree alone; its
//! boundary nodes are the tree's points on the sides of the domain.
class VELTO_EXPORT AlgoMesh_RCMesher
{
public:
    //! Bottom, top, left, right: the edge record and the parameters of the
    //! nodes along that side.
    typedef std::array<std::pair<boost::intrusive_ptr<TopoDS_TShape>, AlgoMesh_ParameterList>, 4> SideArray;

    static ModelData_IndexedTriangleSet Triangulate (const TopoDS_Face& theFace, SideArray& theSides, EdgeMapType& theEdgeNodes,
                                                     const ModelData_Box2d& theBox, const AlgoMesh_MesherParameters& theParameters);
};

} // namespace internal
} // namespace velto

#endif
