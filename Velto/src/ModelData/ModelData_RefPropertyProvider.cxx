/*
 * Stores a bare pointer: a counted handle inside a provider placed in the element's own table
 * would form a cycle and keep both alive.
 */
#include <ModelData_RefPropertyProvider.hxx>

#include <ModelData_SceneGraphElementImpl.hxx>

namespace velto {

ModelData_RefPropertyProvider::ModelData_RefPropertyProvider (const ModelData_SceneGraphElement& theElement)
    : myElement (theElement.Impl())
{
}

ModelData_SceneGraphElement ModelData_RefPropertyProvider::Ref() const
{
    return ModelData_SceneGraphElement (myElement);
}

void ModelData_RefPropertyProvider::SetRef (const ModelData_SceneGraphElement& theElement)
{
    myElement = theElement.Impl();
}

} // namespace velto
