/*
 * Gives instances their handle side: the data sits in an implementation object, and the methods
 * here forward to it after dealing with a null handle. Setters that have something to store create
 * the implementation first, while the getters answer with an empty value or, where a reference
 * must be returned, throw.
 */
#include <ModelData_Instance.hxx>

#include <ModelData_ImplTool.hxx>
#include <ModelData_InstanceImpl.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_TypeIds.hxx>

#include <Standard_NullObject.hxx>

namespace velto {

ModelData_Instance::ModelData_Instance (ModelData_BaseObject::initialized)
    : ModelData_SceneGraphElement (new internal::ModelData_InstanceImpl())
{
}

ModelData_Instance::ModelData_Instance (const Base_UTF16String& theName)
    : ModelData_SceneGraphElement (new internal::ModelData_InstanceImpl())
{
    SetName (theName);
}

// The delegated constructor creates the implementation, so a null element still leaves a valid,
// named instance without reference.
ModelData_Instance::ModelData_Instance (const ModelData_SceneGraphElement& theElement,
                                        const Base_UTF16String& theName)
    : ModelData_Instance (theName)
{
    if (!theElement.IsNull()) {
        SetReference (theElement);
    }
}

ModelData_Instance::ModelData_Instance (const ModelData_SceneGraphElement& theElement,
                                        const ModelData_Transformation& theTransformation,
                                        const Base_UTF16String& theName)
    : ModelData_Instance (theElement, theName)
{
    SetTransformation (theTransformation);
}

ModelData_Instance::ModelData_Instance (internal::ModelData_InstanceImpl* theImpl)
    : ModelData_SceneGraphElement (theImpl)
{
}

// The cast is unchecked and relies on the handle holding an instance implementation, the one kind
// that the constructors and CreatedImpl put in.
internal::ModelData_InstanceImpl* ModelData_Instance::Impl() const
{
    return static_cast<internal::ModelData_InstanceImpl*> (ModelData_BaseObject::Impl());
}

internal::ModelData_InstanceImpl* ModelData_Instance::CreatedImpl()
{
    if (IsNull()) {
        internal::ModelData_ImplTool::SetImpl (new internal::ModelData_InstanceImpl(), *this);
    }
    return Impl();
}

ModelData_SceneGraphElement ModelData_Instance::Reference() const
{
    return IsNull() ? ModelData_SceneGraphElement() : Impl()->Reference();
}

void ModelData_Instance::SetReference (const ModelData_SceneGraphElement& theElement)
{
    // Clearing a null handle leaves it null instead of creating an empty instance.
    if (theElement.IsNull()) {
        if (!IsNull()) {
            Impl()->SetReference (theElement);
        }
        return;
    }
    // Given an instance B that places part P, P is stored and B's transformation is not taken
    // over. If B has no reference, a null element is stored, which clears the present one.
    if (theElement.TypeId() == GetTypeId()) {
        // One level only: the reference of an instance set this way is never
        // an instance itself.
        CreatedImpl()->SetReference (static_cast<const ModelData_Instance&> (theElement).Reference());
        return;
    }
    CreatedImpl()->SetReference (theElement);
}

void ModelData_Instance::SetTransformation (const ModelData_Transformation& theTransformation)
{
    CreatedImpl()->SetTransformation (theTransformation);
}

bool ModelData_Instance::HasTransformation() const
{
    return !IsNull() && Impl()->HasTransformation();
}

const ModelData_Transformation& ModelData_Instance::Transformation() const
{
    // The result is a reference, so there is no empty value to return for a null handle.
    if (IsNull()) {
        throw Standard_NullObject ("ModelData_Instance::Transformation: null instance");
    }
    return Impl()->Transformation();
}

int ModelData_Instance::GetTypeId()
{
    return internal::ModelData_TypeIds::Instance;
}

} // namespace velto
