/*
 * Implements the semantic element as an object that holds an ordered vector of component handles,
 * plus the handle class in front of it. The handle's methods deal with null themselves and then
 * forward to the implementation, which does the storing and visiting. Iterators instead take
 * positions inside the vector, so they depend on it staying unchanged, while Accept tolerates
 * changes made by the visitor.
 */
#include <ModelData_PMISemanticElement.hxx>

#include <ModelData_ImplTool.hxx>
#include <ModelData_PMISemanticElementImpl.hxx>
#include <ModelData_PMIIteratorTool.hxx>
#include <ModelData_TypeIds.hxx>

namespace velto {

namespace internal {

int ModelData_PMISemanticElementImpl::GetTypeId()
{
    return ModelData_TypeIds::PMISemanticElement;
}

int ModelData_PMISemanticElementImpl::TypeId() const
{
    return GetTypeId();
}

ModelData_BaseObject ModelData_PMISemanticElementImpl::Construct()
{
    ModelData_PMISemanticElement aHandle (this);
    return aHandle;
}

void ModelData_PMISemanticElementImpl::AddComponent (const ModelData_PMISemanticElementComponent& theComponent)
{
    myComponents.push_back (theComponent);
}

void ModelData_PMISemanticElementImpl::Accept (ModelData_PMISemanticElementComponentVisitor& theVisitor) const
{
    const size_t aCount = myComponents.size();
    // The count is fixed at the start, so components appended by the visitor are not visited: with
    // 3 at the start and 2 added, the loop still ends after index 2. The second test rereads the
    // size and stops the loop in time if the vector has shrunk.
    for (size_t i = 0; i < aCount && i < myComponents.size(); ++i) {
        // A copy of the handle: the visitor may add components meanwhile.
        const ModelData_PMISemanticElementComponent aComponent = myComponents[i];
        aComponent.Accept (theVisitor);
    }
}

} // namespace internal

namespace {

internal::ModelData_PMISemanticElementImpl* PMISemanticElement_Impl (const ModelData_PMISemanticElement& theElement)
{
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_PMISemanticElementImpl> (theElement);
}


} // namespace

ModelData_PMISemanticElement::ComponentIterator::ComponentIterator (const ModelData_PMISemanticElement& theElement)
{
    // For a null element myImpl is left as constructed, since there is no vector to take positions
    // from.
    if (!theElement.IsNull()) {
        internal::ModelData_PMIIteratorTool::Start (myImpl, PMISemanticElement_Impl (theElement)->Components());
    }
}

bool ModelData_PMISemanticElement::ComponentIterator::HasNext() const
{
    return internal::ModelData_PMIIteratorTool::HasNext (myImpl);
}

ModelData_PMISemanticElementComponent& ModelData_PMISemanticElement::ComponentIterator::Next()
{
    return internal::ModelData_PMIIteratorTool::Next<ModelData_PMISemanticElementComponent> (myImpl);
}

const ModelData_PMISemanticElementComponent& ModelData_PMISemanticElement::ComponentIterator::Next() const
{
    return internal::ModelData_PMIIteratorTool::Next<ModelData_PMISemanticElementComponent> (myImpl);
}

ModelData_PMISemanticElement::ModelData_PMISemanticElement (ModelData_BaseObject::initialized)
    : ModelData_BaseObject (new internal::ModelData_PMISemanticElementImpl())
{}

ModelData_PMISemanticElement::ModelData_PMISemanticElement (internal::ModelData_PMISemanticElementImpl* theImpl)
    : ModelData_BaseObject (theImpl)
{}

bool ModelData_PMISemanticElement::IsEmpty() const
{
    return NumberOfComponents() == 0;
}

uint64_t ModelData_PMISemanticElement::NumberOfComponents() const
{
    // The null test comes first because the helper does not check the handle before reaching for
    // its implementation.
    return IsNull() ? 0 : PMISemanticElement_Impl (*this)->Components().size();
}

void ModelData_PMISemanticElement::AddComponent (const ModelData_PMISemanticElementComponent& theComponent)
{
    // Returning before the creation step below leaves a null handle null when there is nothing to
    // add.
    if (theComponent.IsNull()) {
        return;
    }
    if (IsNull()) {
        internal::ModelData_ImplTool::SetImpl (new internal::ModelData_PMISemanticElementImpl(), *this);
    }
    PMISemanticElement_Impl (*this)->AddComponent (theComponent);
}

void ModelData_PMISemanticElement::Accept (ModelData_PMISemanticElementComponentVisitor& theVisitor) const
{
    if (!IsNull()) {
        PMISemanticElement_Impl (*this)->Accept (theVisitor);
    }
}

int ModelData_PMISemanticElement::GetTypeId()
{
    return internal::ModelData_TypeIds::PMISemanticElement;
}

} // namespace velto
