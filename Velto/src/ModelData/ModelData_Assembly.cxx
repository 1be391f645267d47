/*
 * Implements the assembly handle, which forwards its work to a ModelData_AssemblyImpl holding the
 * instance list. Reading a null handle gives an empty result, while adding goes through
 * CreatedImpl, which first gives a null handle a new implementation. The AddInstance overloads
 * that take an element wrap it in a new instance unless it already is one.
 */
#include <ModelData_Assembly.hxx>

#include <ModelData_AssemblyImpl.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_TypeIds.hxx>

namespace velto {

ModelData_Assembly::ModelData_Assembly (ModelData_BaseObject::initialized)
    : ModelData_SceneGraphElement (new internal::ModelData_AssemblyImpl())
{
}

ModelData_Assembly::ModelData_Assembly (const Base_UTF16String& theName)
    : ModelData_SceneGraphElement (new internal::ModelData_AssemblyImpl())
{
    SetName (theName);
}

ModelData_Assembly::ModelData_Assembly (internal::ModelData_AssemblyImpl* theImpl)
    : ModelData_SceneGraphElement (theImpl)
{
}

internal::ModelData_AssemblyImpl* ModelData_Assembly::Impl() const
{
    return static_cast<internal::ModelData_AssemblyImpl*> (ModelData_BaseObject::Impl());
}

internal::ModelData_AssemblyImpl* ModelData_Assembly::CreatedImpl()
{
    // The new implementation is installed in this handle only; other handles that were null stay
    // null.
    if (IsNull()) {
        internal::ModelData_ImplTool::SetImpl (new internal::ModelData_AssemblyImpl(), *this);
    }
    return Impl();
}

size_t ModelData_Assembly::NumberOfInstances() const
{
    return IsNull() ? 0 : Impl()->Instances().size();
}

void ModelData_Assembly::AddInstance (const ModelData_Instance& theInstance)
{
    // The test comes before CreatedImpl, so adding a null instance to a null assembly leaves the
    // handle null.
    if (!theInstance.IsNull()) {
        CreatedImpl()->AddInstance (theInstance);
    }
}

const ModelData_Instance& ModelData_Assembly::AddInstance (const ModelData_SceneGraphElement& theElement,
                                                           const Base_UTF16String& theName)
{
    // The null test must precede TypeId, and the type id must match before the cast to an instance
    // handle.
    if (!theElement.IsNull() && theElement.TypeId() == ModelData_Instance::GetTypeId()) {
        return CreatedImpl()->AddInstance (static_cast<const ModelData_Instance&> (theElement));
    }
    // A null element also arrives here, so it still adds an entry, unlike a null instance passed
    // to the overload above. The returned reference points into the instance list and may dangle
    // after the next addition.
    return CreatedImpl()->AddInstance (ModelData_Instance (theElement, theName));
}

const ModelData_Instance& ModelData_Assembly::AddInstance (const ModelData_SceneGraphElement& theElement,
                                                           const ModelData_Transformation& theTransformation,
                                                           const Base_UTF16String& theName)
{
    if (!theElement.IsNull() && theElement.TypeId() == ModelData_Instance::GetTypeId()) {
        return CreatedImpl()->AddInstance (static_cast<const ModelData_Instance&> (theElement));
    }
    // The transformation is used only on this path; an element that is already an instance keeps
    // its own.
    return CreatedImpl()->AddInstance (ModelData_Instance (theElement, theTransformation, theName));
}

int ModelData_Assembly::GetTypeId()
{
    return internal::ModelData_TypeIds::Assembly;
}

} // namespace velto
