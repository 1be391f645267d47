#include <ModelData_FileModelPolyProvider.hxx>

#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyPointSet.hxx>
#include <ModelData_PolyVertexSetImpl.hxx>

#include <Base_Logger.hxx>

#include <X3DGeometry3D_IndexedFaceSet.hxx>
#include <X3DRendering_LineSet.hxx>
#include <X3DRendering_PointSet.hxx>
#include <X3DRendering_X3DGeometryNode.hxx>
#include <X3DShape_Shape.hxx>

namespace velto {
namespace internal {

void ModelData_FileModelPolyProvider::Feed (ModelData_PolyRepresentation& theRep) const
{
    if (mySet.IsNull()) {
        return;
    }
    if (myFactory) {
        const opencascade::handle<X3DRendering_X3DGeometryNode> aNode = myFactory->Create();
        if (aNode.IsNull()) {
            return;
        }
        // The file names the set's kind apart from its geometry: a set
        // over geometry of another kind would be read as what it is not
        // (triangles as a polyline set of no polylines), a loss.
        const int   anId    = mySet.TypeId();
        const char* aKind   = anId == ModelData_IndexedTriangleSet::GetTypeId() ? "triangle"
                              : anId == ModelData_PolyLineSet::GetTypeId()      ? "polyline"
                                                                                 : "point";
        const bool  isKinds = anId == ModelData_IndexedTriangleSet::GetTypeId() ? aNode->IsKind (STANDARD_TYPE (X3DGeometry3D_IndexedFaceSet))
                              : anId == ModelData_PolyLineSet::GetTypeId()      ? aNode->IsKind (STANDARD_TYPE (X3DRendering_LineSet))
                              : anId == ModelData_PolyPointSet::GetTypeId()     ? aNode->IsKind (STANDARD_TYPE (X3DRendering_PointSet))
                                                                                 : false;
        if (!isKinds) {
            VELTO_LOG_ERROR ("The native file is damaged: a " << aKind << " vertex set holds geometry of another kind; it is left out");
            return;
        }
        static_cast<ModelData_PolyVertexSetImpl*> (mySet.Impl())->ShapeNode()->SetGeometry (aNode);
    }
    theRep.Add (mySet);
}

} // namespace internal
} // namespace velto
