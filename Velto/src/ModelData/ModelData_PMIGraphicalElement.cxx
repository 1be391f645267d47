/*
 * Implements the drawn element of a PMI item: a handle over a component list and a link to one
 * annotation plane. Adding a component or setting a plane creates the implementation on a null
 * handle, whereas queries treat null as empty and Accept() throws. The plane link is kept on both
 * sides: the element holds a plain pointer and the plane lists the element, so SetPlane() updates
 * the two together.
 */
#include <ModelData_PMIGraphicalElement.hxx>

#include <ModelData_ImplTool.hxx>
#include <ModelData_PMIGraphicalElementImpl.hxx>
#include <ModelData_PMIPlane.hxx>
#include <ModelData_PMIPlaneImpl.hxx>
#include <ModelData_TypeIds.hxx>

#include <Standard_NullObject.hxx>

namespace velto {

namespace internal {

int ModelData_PMIGraphicalElementImpl::GetTypeId()
{
    return ModelData_TypeIds::PMIGraphicalElement;
}

int ModelData_PMIGraphicalElementImpl::TypeId() const
{
    return GetTypeId();
}

ModelData_BaseObject ModelData_PMIGraphicalElementImpl::Construct()
{
    ModelData_PMIGraphicalElement aHandle (this);
    return aHandle;
}

} // namespace internal

namespace {

// Does no null check itself; callers test IsNull() or go through PMIGraphicalElement_Writable
// first.
internal::ModelData_PMIGraphicalElementImpl* PMIGraphicalElement_Impl (const ModelData_PMIGraphicalElement& theElement)
{
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_PMIGraphicalElementImpl> (theElement);
}

internal::ModelData_PMIGraphicalElementImpl* PMIGraphicalElement_Writable (ModelData_PMIGraphicalElement& theElement)
{
    // A fresh implementation is attached to the handle passed in, which is why the parameter is
    // not const.
    if (theElement.IsNull()) {
        internal::ModelData_ImplTool::SetImpl (new internal::ModelData_PMIGraphicalElementImpl(), theElement);
    }
    return PMIGraphicalElement_Impl (theElement);
}

} // namespace

// For a null element both pointers stay null and compare equal, so HasNext() is false at once.
// Otherwise they bound the vector's storage, which a push_back may reallocate.
ModelData_PMIGraphicalElement::ComponentIterator::ComponentIterator (const ModelData_PMIGraphicalElement& theElement)
    : myCurrent (nullptr), myEnd (nullptr)
{
    if (!theElement.IsNull()) {
        const internal::ModelData_PMIGraphicalElementImpl::ComponentVector& aComponents =
            PMIGraphicalElement_Impl (theElement)->myComponents;
        myCurrent = aComponents.data();
        myEnd     = aComponents.data() + aComponents.size();
    }
}

ModelData_PMIGraphicalElement::ModelData_PMIGraphicalElement (ModelData_BaseObject::initialized)
    : ModelData_BaseObject (new internal::ModelData_PMIGraphicalElementImpl())
{}

ModelData_PMIGraphicalElement::ModelData_PMIGraphicalElement (internal::ModelData_PMIGraphicalElementImpl* theImpl)
    : ModelData_BaseObject (theImpl)
{}

void ModelData_PMIGraphicalElement::AddComponent (const ModelData_PMIGraphicalElementComponent& theComponent)
{
    if (!theComponent.IsNull()) {
        PMIGraphicalElement_Writable (*this)->myComponents.push_back (theComponent);
    }
}

size_t ModelData_PMIGraphicalElement::NumberOfComponents() const
{
    return IsNull() ? 0 : PMIGraphicalElement_Impl (*this)->myComponents.size();
}

bool ModelData_PMIGraphicalElement::IsEmpty() const
{
    return NumberOfComponents() == 0;
}

void ModelData_PMIGraphicalElement::Accept (ModelData_PMIGraphicalElementComponentVisitor& theVisitor) const
{
    if (IsNull()) {
        throw Standard_NullObject ("ModelData_PMIGraphicalElement: null object");
    }
    const internal::ModelData_PMIGraphicalElementImpl::ComponentVector& aComponents =
        PMIGraphicalElement_Impl (*this)->myComponents;
    // The size is read again on each pass and the list is indexed, so components appended by the
    // visitor are visited too and a reallocation does not invalidate the loop.
    for (size_t i = 0; i < aComponents.size(); ++i) {
        // A copy: the visitor may add components meanwhile.
        const ModelData_PMIGraphicalElementComponent aComponent = aComponents[i];
        aComponent.Accept (theVisitor);
    }
}

void ModelData_PMIGraphicalElement::SetPlane (const ModelData_PMIPlane& thePlane)
{
    // Checked first so that a null plane does not create an implementation on a null handle.
    if (thePlane.IsNull()) {
        return;
    }
    internal::ModelData_PMIGraphicalElementImpl* anImpl = PMIGraphicalElement_Writable (*this);
    internal::ModelData_PMIPlaneImpl* aNewPlane = internal::ModelData_ImplTool::ImplOf<internal::ModelData_PMIPlaneImpl> (thePlane);
    // Setting the same plane again skips the remove and add below.
    if (anImpl->myPlane == aNewPlane) {
        return;
    }
    // Keep a reference while moving: the former plane may hold the only one.
    const ModelData_PMIGraphicalElement aSelf = *this;
    // Moving from plane A to plane B removes the element from A's list, repoints myPlane, then
    // adds the element to B's list; an element without a plane skips the removal.
    if (anImpl->myPlane) {
        anImpl->myPlane->RemoveGraphicalElement (aSelf);
    }
    anImpl->myPlane = aNewPlane;
    aNewPlane->AddGraphicalElement (aSelf);
}

ModelData_PMIPlane ModelData_PMIGraphicalElement::Plane() const
{
    if (IsNull()) {
        return ModelData_PMIPlane();
    }
    return ModelData_PMIPlane (PMIGraphicalElement_Impl (*this)->myPlane);
}

int ModelData_PMIGraphicalElement::GetTypeId()
{
    return internal::ModelData_TypeIds::PMIGraphicalElement;
}

} // namespace velto
