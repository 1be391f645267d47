/*
 * Implements the dimension component as a handle over an implementation that holds one nominal
 * value. Construction from a number or from nothing allocates the implementation, and later reads
 * and writes go through a helper that rejects a null handle. For visiting, the implementation
 * builds a dimension handle around itself and passes it to the visitor.
 */
#include <ModelData_PMIDimensionComponent.hxx>

#include <ModelData_PMIDimensionComponentImpl.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_PMISemanticElementComponentVisitor.hxx>
#include <ModelData_TypeIds.hxx>

#include <Standard_NullObject.hxx>

namespace velto {

namespace internal {

int ModelData_PMIDimensionComponentImpl::GetTypeId()
{
    return ModelData_TypeIds::PMIDimensionComponent;
}

int ModelData_PMIDimensionComponentImpl::TypeId() const
{
    return GetTypeId();
}

ModelData_BaseObject ModelData_PMIDimensionComponentImpl::Construct()
{
    // Wraps this very object rather than a copy, so changes made through a dimension handle to it
    // land in the same nominal value.
    ModelData_PMIDimensionComponent aHandle (this);
    return aHandle;
}

void ModelData_PMIDimensionComponentImpl::Accept (ModelData_PMISemanticElementComponentVisitor& theVisitor)
{
    const ModelData_PMIDimensionComponent aHandle (this);
    theVisitor (aHandle);
}

} // namespace internal

namespace {

// Shared by the getter and the setter, so a null handle ends in Standard_NullObject in both, and
// ImplOf is reached with an object present.
internal::ModelData_PMIDimensionComponentImpl* PMIDimensionComponent_Impl (const ModelData_PMIDimensionComponent& theComponent)
{
    if (theComponent.IsNull()) {
        throw Standard_NullObject ("ModelData_PMIDimensionComponent: null object");
    }
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_PMIDimensionComponentImpl> (theComponent);
}

} // namespace

ModelData_PMIDimensionComponent::ModelData_PMIDimensionComponent()
    : ModelData_PMISemanticElementComponent (new internal::ModelData_PMIDimensionComponentImpl())
{}

ModelData_PMIDimensionComponent::ModelData_PMIDimensionComponent (double theNominalValue)
    : ModelData_PMISemanticElementComponent (new internal::ModelData_PMIDimensionComponentImpl())
{
    PMIDimensionComponent_Impl (*this)->myNominalValue = theNominalValue;
}

// Adopts an existing implementation and allocates none; Construct() and Accept() depend on this.
ModelData_PMIDimensionComponent::ModelData_PMIDimensionComponent (internal::ModelData_PMIDimensionComponentImpl* theImpl)
    : ModelData_PMISemanticElementComponent (theImpl)
{}

double ModelData_PMIDimensionComponent::NominalValue() const
{
    return PMIDimensionComponent_Impl (*this)->myNominalValue;
}

void ModelData_PMIDimensionComponent::SetNominalValue (double theNominalValue)
{
    PMIDimensionComponent_Impl (*this)->myNominalValue = theNominalValue;
}

int ModelData_PMIDimensionComponent::GetTypeId()
{
    return internal::ModelData_TypeIds::PMIDimensionComponent;
}

} // namespace velto
