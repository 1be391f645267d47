/*
 * Wraps the given element in an instance with an empty name and adds that instance to an assembly
 * of its own, all during construction.
 */
#include <ModelData_CompositeElementTarget.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelData_CompositeElementTarget, ModelData_ElementTarget)

ModelData_CompositeElementTarget::ModelData_CompositeElementTarget (const ModelData_SceneGraphElement& theElement)
    : ModelData_ElementTarget (theElement),
      myInstance (theElement, Base_UTF16String()),
      myAssembly (ModelData_BaseObject::initialized())
{
    myAssembly.AddInstance (myInstance);
}

} // namespace internal
} // namespace velto
