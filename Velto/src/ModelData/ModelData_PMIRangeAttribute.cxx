/*
 * Keeps a lower and an upper limit in an implementation object behind a public attribute handle.
 * The accessors reach it through one helper that throws on a null handle. Visitors and generic
 * construction get a handle that the implementation builds around itself.
 */
#include <ModelData_PMIRangeAttribute.hxx>

#include <ModelData_PMIRangeAttributeImpl.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_PMISemanticAttributeVisitor.hxx>
#include <ModelData_TypeIds.hxx>

#include <Standard_NullObject.hxx>

namespace velto {

namespace internal {

int ModelData_PMIRangeAttributeImpl::GetTypeId()
{
    return ModelData_TypeIds::PMIRangeAttribute;
}

int ModelData_PMIRangeAttributeImpl::TypeId() const
{
    return GetTypeId();
}

// The typed handle becomes a base handle on return, but still refers to this object and its
// TypeId().
ModelData_BaseObject ModelData_PMIRangeAttributeImpl::Construct()
{
    ModelData_PMIRangeAttribute aHandle (this);
    return aHandle;
}

// The static type of the handle decides which visitor overload runs, so it must be the concrete
// attribute class.
void ModelData_PMIRangeAttributeImpl::Accept (ModelData_PMISemanticAttributeVisitor& theVisitor)
{
    const ModelData_PMIRangeAttribute aHandle (this);
    theVisitor (aHandle);
}

} // namespace internal

namespace {

// Setters need an existing attribute: a null handle raises Standard_NullObject instead of getting
// a new implementation.
internal::ModelData_PMIRangeAttributeImpl* PMIRangeAttribute_Impl (const ModelData_PMIRangeAttribute& theAttribute)
{
    if (theAttribute.IsNull()) {
        throw Standard_NullObject ("ModelData_PMIRangeAttribute: null object");
    }
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_PMIRangeAttributeImpl> (theAttribute);
}

} // namespace

ModelData_PMIRangeAttribute::ModelData_PMIRangeAttribute()
    : ModelData_PMISemanticAttribute (new internal::ModelData_PMIRangeAttributeImpl())
{}

// Fills the implementation just created by the base initializer. The limits are not compared or
// swapped: (9.5, 10.5) gives LowerLimit() 9.5 and UpperLimit() 10.5.
ModelData_PMIRangeAttribute::ModelData_PMIRangeAttribute (double theLowerLimit, double theUpperLimit)
    : ModelData_PMISemanticAttribute (new internal::ModelData_PMIRangeAttributeImpl())
{
    internal::ModelData_PMIRangeAttributeImpl* anImpl = PMIRangeAttribute_Impl (*this);
    anImpl->myLowerLimit = theLowerLimit;
    anImpl->myUpperLimit = theUpperLimit;
}

ModelData_PMIRangeAttribute::ModelData_PMIRangeAttribute (internal::ModelData_PMIRangeAttributeImpl* theImpl)
    : ModelData_PMISemanticAttribute (theImpl)
{}

double ModelData_PMIRangeAttribute::UpperLimit() const
{
    return PMIRangeAttribute_Impl (*this)->myUpperLimit;
}

void ModelData_PMIRangeAttribute::SetUpperLimit (double theUpperLimit)
{
    PMIRangeAttribute_Impl (*this)->myUpperLimit = theUpperLimit;
}

double ModelData_PMIRangeAttribute::LowerLimit() const
{
    return PMIRangeAttribute_Impl (*this)->myLowerLimit;
}

void ModelData_PMIRangeAttribute::SetLowerLimit (double theLowerLimit)
{
    PMIRangeAttribute_Impl (*this)->myLowerLimit = theLowerLimit;
}

// Must stay the same constant that the implementation's GetTypeId() returns.
int ModelData_PMIRangeAttribute::GetTypeId()
{
    return internal::ModelData_TypeIds::PMIRangeAttribute;
}

} // namespace velto
