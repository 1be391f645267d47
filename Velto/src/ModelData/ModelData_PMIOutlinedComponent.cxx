/*
 * Implements a drawing component that holds one outline, creating its implementation only when a
 * non-null outline is first set.
 */
#include <ModelData_PMIOutlinedComponent.hxx>

#include <ModelData_PMIGraphicalElementComponentVisitor.hxx>
#include <ModelData_PMIOutlinedComponentImpl.hxx>

namespace velto {

namespace internal {

void ModelData_PMIOutlinedComponentImpl::Accept (ModelData_PMIGraphicalElementComponentVisitor& theVisitor)
{
    const ModelData_PMIOutlinedComponent aHandle (this);
    theVisitor (aHandle);
}

} // namespace internal

// Given a null outline, SetOutline() returns at once and no implementation is created.
ModelData_PMIOutlinedComponent::ModelData_PMIOutlinedComponent (const ModelData_PMIOutline& theOutline)
{
    SetOutline (theOutline);
}

ModelData_PMIOutlinedComponent::ModelData_PMIOutlinedComponent (
    const internal::ModelData_PMIOutlinedComponentImpl* theImpl)
    : ModelData_PMIGraphicalElementComponent (theImpl)
{}

void ModelData_PMIOutlinedComponent::SetOutline (const ModelData_PMIOutline& theOutline)
{
    // A null outline is ignored, so this call cannot clear an outline set earlier.
    if (theOutline.IsNull()) {
        return;
    }
    // An existing implementation is reused, so other handles on it see the new outline as well.
    if (IsNull()) {
        SetImpl (new internal::ModelData_PMIOutlinedComponentImpl());
    }
    static_cast<internal::ModelData_PMIOutlinedComponentImpl*> (Impl())->myOutline = theOutline;
}

ModelData_PMIOutline ModelData_PMIOutlinedComponent::Outline() const
{
    return IsNull() ? ModelData_PMIOutline()
                    : static_cast<const internal::ModelData_PMIOutlinedComponentImpl*> (Impl())->myOutline;
}

// Tests the implementation's real type, not the handle's; a null implementation pointer gives
// false.
bool ModelData_PMIOutlinedComponent::CompareType (const ModelData_PMIGraphicalElementComponent& theComponent)
{
    return dynamic_cast<const internal::ModelData_PMIOutlinedComponentImpl*> (theComponent.Impl()) != nullptr;
}

} // namespace velto
