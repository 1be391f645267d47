/*
 * Implements the geometric tolerance component, a handle whose magnitude is kept in a separately
 * allocated implementation. The default constructor leaves the magnitude at 0.0, while the one
 * taking a number overwrites it straight after allocation. Reads and writes pass a null check
 * first; Construct() and Accept() start from the implementation and produce a handle to it.
 */
#include <ModelData_PMIGeometricToleranceComponent.hxx>

#include <ModelData_PMIGeometricToleranceComponentImpl.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_PMISemanticElementComponentVisitor.hxx>
#include <ModelData_TypeIds.hxx>

#include <Standard_NullObject.hxx>

namespace velto {

namespace internal {

int ModelData_PMIGeometricToleranceComponentImpl::GetTypeId()
{
    return ModelData_TypeIds::PMIGeometricToleranceComponent;
}

// Virtual counterpart of the static GetTypeId(), letting code that holds a base pointer learn the
// concrete kind.
int ModelData_PMIGeometricToleranceComponentImpl::TypeId() const
{
    return GetTypeId();
}

ModelData_BaseObject ModelData_PMIGeometricToleranceComponentImpl::Construct()
{
    ModelData_PMIGeometricToleranceComponent aHandle (this);
    return aHandle;
}

void ModelData_PMIGeometricToleranceComponentImpl::Accept (ModelData_PMISemanticElementComponentVisitor& theVisitor)
{
    // The local handle keeps the concrete type visible to the compiler, so the visitor's overload
    // for geometric tolerances is chosen.
    const ModelData_PMIGeometricToleranceComponent aHandle (this);
    theVisitor (aHandle);
}

} // namespace internal

namespace {

internal::ModelData_PMIGeometricToleranceComponentImpl* PMIGeometricToleranceComponent_Impl (const ModelData_PMIGeometricToleranceComponent& theComponent)
{
    // The test comes before ImplOf so that a null handle gives an exception naming the class
    // instead of a null pointer in the callers.
    if (theComponent.IsNull()) {
        throw Standard_NullObject ("ModelData_PMIGeometricToleranceComponent: null object");
    }
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_PMIGeometricToleranceComponentImpl> (theComponent);
}

} // namespace

ModelData_PMIGeometricToleranceComponent::ModelData_PMIGeometricToleranceComponent()
    : ModelData_PMISemanticElementComponent (new internal::ModelData_PMIGeometricToleranceComponentImpl())
{}

ModelData_PMIGeometricToleranceComponent::ModelData_PMIGeometricToleranceComponent (double theMagnitude)
    : ModelData_PMISemanticElementComponent (new internal::ModelData_PMIGeometricToleranceComponentImpl())
{
    PMIGeometricToleranceComponent_Impl (*this)->myMagnitude = theMagnitude;
}

ModelData_PMIGeometricToleranceComponent::ModelData_PMIGeometricToleranceComponent (internal::ModelData_PMIGeometricToleranceComponentImpl* theImpl)
    : ModelData_PMISemanticElementComponent (theImpl)
{}

double ModelData_PMIGeometricToleranceComponent::Magnitude() const
{
    return PMIGeometricToleranceComponent_Impl (*this)->myMagnitude;
}

// Writes into the implementation the handle refers to; the handle itself goes on pointing to the
// same object.
void ModelData_PMIGeometricToleranceComponent::SetMagnitude (double theMagnitude)
{
    PMIGeometricToleranceComponent_Impl (*this)->myMagnitude = theMagnitude;
}

int ModelData_PMIGeometricToleranceComponent::GetTypeId()
{
    return internal::ModelData_TypeIds::PMIGeometricToleranceComponent;
}

} // namespace velto
