#include <ModelData_FileModelPolyProvider.hxx>

#include <ModelData_PolyVertexSetImpl.hxx>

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
        static_cast<ModelData_PolyVertexSetImpl*> (mySet.Impl())->ShapeNode()->SetGeometry (aNode);
    }
    theRep.Add (mySet);
}

} // namespace internal
} // namespace velto
