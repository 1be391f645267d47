/*
 * Rebinds a handle's implementation pointer, either to a given object or to the one another handle
 * holds, which both then share.
 */
#include <ModelData_ImplTool.hxx>

#include <ModelData_BaseObjectImpl.hxx>

namespace velto {
namespace internal {

void ModelData_ImplTool::SetImpl (ModelData_BaseObjectImpl* theImpl, ModelData_BaseObject& theObject)
{
    theObject.myImpl.Reset (theImpl);
}

void ModelData_ImplTool::ShareImpl (const ModelData_BaseObject& theSource, ModelData_BaseObject& theTarget)
{
    theTarget.myImpl = theSource.myImpl;
}

} // namespace internal
} // namespace velto
