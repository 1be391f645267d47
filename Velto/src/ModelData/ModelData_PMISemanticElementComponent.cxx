/*
 * Implements the attribute list shared by the component kinds, and the handle methods that read,
 * extend and visit it. One visit walks the attributes and hands each to an attribute visitor; the
 * other goes to the implementation's pure virtual Accept, which reports the component's own kind.
 * The helper that fetches the implementation throws on null, so methods that accept a null handle
 * test for it first.
 */
#include <ModelData_PMISemanticElementComponent.hxx>

#include <ModelData_ImplTool.hxx>
#include <ModelData_PMISemanticElementComponentImpl.hxx>
#include <ModelData_PMIIteratorTool.hxx>

#include <Standard_NullObject.hxx>

namespace velto {

namespace internal {

void ModelData_PMISemanticElementComponentImpl::Accept (ModelData_PMISemanticAttributeVisitor& theVisitor)
{
    const size_t anEnd = myAttributes.size();
    // The first limit keeps attributes added during the visit out of it, the second prevents
    // reading past the end if some were removed. Starting with 2 attributes and dropping to 1
    // during the first visit, the loop stops at i = 1.
    for (size_t i = 0; i < anEnd && i < myAttributes.size(); ++i) {
        // A copy of the handle: the visitor may add attributes meanwhile.
        const ModelData_PMISemanticAttribute anAttribute = myAttributes[i];
        anAttribute.Accept (theVisitor);
    }
}

} // namespace internal

namespace {

internal::ModelData_PMISemanticElementComponentImpl* PMIComponent_Impl (
    const ModelData_PMISemanticElementComponent& theComponent)
{
    if (theComponent.IsNull()) {
        throw Standard_NullObject ("ModelData_PMISemanticElementComponent: null object");
    }
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_PMISemanticElementComponentImpl> (theComponent);
}


} // namespace

ModelData_PMISemanticElementComponent::AttributeIterator::AttributeIterator (
    const ModelData_PMISemanticElementComponent& theComponent)
{
    if (!theComponent.IsNull()) {
        internal::ModelData_PMIIteratorTool::Start (myImpl, PMIComponent_Impl (theComponent)->Attributes());
    }
}

bool ModelData_PMISemanticElementComponent::AttributeIterator::HasNext() const
{
    return internal::ModelData_PMIIteratorTool::HasNext (myImpl);
}

ModelData_PMISemanticAttribute& ModelData_PMISemanticElementComponent::AttributeIterator::Next()
{
    return internal::ModelData_PMIIteratorTool::Next<ModelData_PMISemanticAttribute> (myImpl);
}

const ModelData_PMISemanticAttribute& ModelData_PMISemanticElementComponent::AttributeIterator::Next() const
{
    return internal::ModelData_PMIIteratorTool::Next<ModelData_PMISemanticAttribute> (myImpl);
}

ModelData_PMISemanticElementComponent::ModelData_PMISemanticElementComponent (
    internal::ModelData_PMISemanticElementComponentImpl* theImpl)
    : ModelData_BaseObject (theImpl)
{}

bool ModelData_PMISemanticElementComponent::HasAttributes() const
{
    return NumberOfAttributes() > 0;
}

uint64_t ModelData_PMISemanticElementComponent::NumberOfAttributes() const
{
    return IsNull() ? 0 : PMIComponent_Impl (*this)->Attributes().size();
}

void ModelData_PMISemanticElementComponent::AddAttribute (const ModelData_PMISemanticAttribute& theAttribute)
{
    // Fetched before the argument is tested, so a null component throws even when the attribute is
    // null too. No component can be created here instead, because the implementation class is
    // abstract.
    internal::ModelData_PMISemanticElementComponentImpl* anImpl = PMIComponent_Impl (*this);
    if (!theAttribute.IsNull()) {
        anImpl->Attributes().push_back (theAttribute);
    }
}

void ModelData_PMISemanticElementComponent::Accept (ModelData_PMISemanticAttributeVisitor& theVisitor) const
{
    if (!IsNull()) {
        PMIComponent_Impl (*this)->Accept (theVisitor);
    }
}

void ModelData_PMISemanticElementComponent::Accept (ModelData_PMISemanticElementComponentVisitor& theVisitor) const
{
    // No null test here: without an object there is no kind to report, so the helper's exception
    // reaches the caller.
    PMIComponent_Impl (*this)->Accept (theVisitor);
}

} // namespace velto
