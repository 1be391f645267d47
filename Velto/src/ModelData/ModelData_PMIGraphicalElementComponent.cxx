/*
 * Wraps a graphical component implementation and forwards visiting to it after a null check.
 */
#include <ModelData_PMIGraphicalElementComponent.hxx>

#include <ModelData_PMIGraphicalElementComponentImpl.hxx>

#include <Standard_NullObject.hxx>

namespace velto {

ModelData_PMIGraphicalElementComponent::ModelData_PMIGraphicalElementComponent (
    const internal::ModelData_PMIGraphicalElementComponentImpl* theImpl)
    : Base_PublicObject (theImpl)
{}

void ModelData_PMIGraphicalElementComponent::Accept (ModelData_PMIGraphicalElementComponentVisitor& theVisitor) const
{
    if (IsNull()) {
        throw Standard_NullObject ("ModelData_PMIGraphicalElementComponent: null component");
    }
    // The downcast holds because the constructor above takes this implementation type; the virtual
    // Accept then picks the concrete kind.
    static_cast<internal::ModelData_PMIGraphicalElementComponentImpl*> (Impl())->Accept (theVisitor);
}

} // namespace velto
