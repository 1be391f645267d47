#include <ModelData_BodyListImpl.hxx>

#include <ModelData_ShapeFactory.hxx>

#include <BRep_Builder.hxx>
#include <TopoDS_Iterator.hxx>

namespace velto {
namespace internal {

ModelData_BodyListImpl::ModelData_BodyListImpl (const TopoDS_Compound& theCompound)
    : ModelData_ShapeImpl (theCompound)
{
    if (theCompound.IsNull()) {
        return;
    }
    for (TopoDS_Iterator anIt (theCompound, true, true); anIt.More(); anIt.Next()) {
        const ModelData_Shape aRoot = ModelData_ShapeFactory::CreateRoot (anIt.Value());
        if (aRoot.Type() == ModelData_ST_Body) {
            myBodies.push_back (ModelData_Body::Cast (aRoot));
        }
    }
}

ModelData_BodyListImpl::~ModelData_BodyListImpl() {}

void ModelData_BodyListImpl::Append (const ModelData_Body& theBody)
{
    BRep_Builder aBuilder;
    if (myShape.IsNull()) {
        TopoDS_Compound aCompound;
        aBuilder.MakeCompound (aCompound);
        myShape = aCompound;
    }
    aBuilder.Add (myShape, static_cast<const TopoDS_Shape&> (theBody));
    myBodies.push_back (theBody);
}

} // namespace internal
} // namespace velto
