/*
 * Implements the datum component handle, whose label is stored in a separate implementation
 * object. Both the default and the label constructor create that object at once. Label and
 * SetLabel reach it through one helper that throws on a null handle, so a setter here does not
 * create the object on demand.
 */
#include <ModelData_PMIDatumComponent.hxx>

#include <ModelData_PMIDatumComponentImpl.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_PMISemanticElementComponentVisitor.hxx>
#include <ModelData_TypeIds.hxx>

#include <Standard_NullObject.hxx>

namespace velto {

namespace internal {

int ModelData_PMIDatumComponentImpl::GetTypeId()
{
    return ModelData_TypeIds::PMIDatumComponent;
}

int ModelData_PMIDatumComponentImpl::TypeId() const
{
    // The virtual form forwards to the static one, so the id of an object and the id of its class
    // cannot drift apart.
    return GetTypeId();
}

ModelData_BaseObject ModelData_PMIDatumComponentImpl::Construct()
{
    ModelData_PMIDatumComponent aHandle (this);
    return aHandle;
}

void ModelData_PMIDatumComponentImpl::Accept (ModelData_PMISemanticElementComponentVisitor& theVisitor)
{
    // Built with the concrete type so that the visitor receives a datum component and not a base
    // component handle.
    const ModelData_PMIDatumComponent aHandle (this);
    theVisitor (aHandle);
}

} // namespace internal

namespace {

internal::ModelData_PMIDatumComponentImpl* PMIDatumComponent_Impl (const ModelData_PMIDatumComponent& theComponent)
{
    // A handle can still be null here, for example when it was constructed from a null
    // implementation pointer.
    if (theComponent.IsNull()) {
        throw Standard_NullObject ("ModelData_PMIDatumComponent: null object");
    }
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_PMIDatumComponentImpl> (theComponent);
}

} // namespace

ModelData_PMIDatumComponent::ModelData_PMIDatumComponent()
    : ModelData_PMISemanticElementComponent (new internal::ModelData_PMIDatumComponentImpl())
{}

ModelData_PMIDatumComponent::ModelData_PMIDatumComponent (const Base_UTF16String& theLabel)
    : ModelData_PMISemanticElementComponent (new internal::ModelData_PMIDatumComponentImpl())
{
    PMIDatumComponent_Impl (*this)->myLabel = theLabel;
}

ModelData_PMIDatumComponent::ModelData_PMIDatumComponent (internal::ModelData_PMIDatumComponentImpl* theImpl)
    : ModelData_PMISemanticElementComponent (theImpl)
{}

const Base_UTF16String& ModelData_PMIDatumComponent::Label() const
{
    // Refers to the string inside the object, so a later SetLabel changes what the caller sees
    // through it.
    return PMIDatumComponent_Impl (*this)->myLabel;
}

void ModelData_PMIDatumComponent::SetLabel (const Base_UTF16String& theLabel)
{
    PMIDatumComponent_Impl (*this)->myLabel = theLabel;
}

int ModelData_PMIDatumComponent::GetTypeId()
{
    return internal::ModelData_TypeIds::PMIDatumComponent;
}

} // namespace velto
