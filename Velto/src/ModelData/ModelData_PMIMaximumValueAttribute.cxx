/*
 * Connects the maximum-value handle to the implementation object that stores the number. Reading
 * and writing both pass through one helper that refuses a null handle and then fetches the typed
 * implementation. For generic code the path is reversed: the implementation makes a handle to
 * itself and returns it or hands it to a visitor.
 */
#include <ModelData_PMIMaximumValueAttribute.hxx>

#include <ModelData_PMIMaximumValueAttributeImpl.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_PMISemanticAttributeVisitor.hxx>
#include <ModelData_TypeIds.hxx>

#include <Standard_NullObject.hxx>

namespace velto {

namespace internal {

int ModelData_PMIMaximumValueAttributeImpl::GetTypeId()
{
    return ModelData_TypeIds::PMIMaximumValueAttribute;
}

// Virtual counterpart of the static GetTypeId(): it gives the concrete kind when only a base
// pointer is at hand.
int ModelData_PMIMaximumValueAttributeImpl::TypeId() const
{
    return GetTypeId();
}

ModelData_BaseObject ModelData_PMIMaximumValueAttributeImpl::Construct()
{
    ModelData_PMIMaximumValueAttribute aHandle (this);
    return aHandle;
}

// The visitor receives a handle on this same object, not a copy of the value.
void ModelData_PMIMaximumValueAttributeImpl::Accept (ModelData_PMISemanticAttributeVisitor& theVisitor)
{
    const ModelData_PMIMaximumValueAttribute aHandle (this);
    theVisitor (aHandle);
}

} // namespace internal

namespace {

internal::ModelData_PMIMaximumValueAttributeImpl* PMIMaximumValueAttribute_Impl (const ModelData_PMIMaximumValueAttribute& theAttribute)
{
    if (theAttribute.IsNull()) {
        throw Standard_NullObject ("ModelData_PMIMaximumValueAttribute: null object");
    }
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_PMIMaximumValueAttributeImpl> (theAttribute);
}

} // namespace

ModelData_PMIMaximumValueAttribute::ModelData_PMIMaximumValueAttribute()
    : ModelData_PMISemanticAttribute (new internal::ModelData_PMIMaximumValueAttributeImpl())
{}

// The implementation starts at 0.0 and is then overwritten; the number is not checked, so a
// negative value or a NaN is kept as given.
ModelData_PMIMaximumValueAttribute::ModelData_PMIMaximumValueAttribute (double theMaxValue)
    : ModelData_PMISemanticAttribute (new internal::ModelData_PMIMaximumValueAttributeImpl())
{
    internal::ModelData_PMIMaximumValueAttributeImpl* anImpl = PMIMaximumValueAttribute_Impl (*this);
    anImpl->myMaxValue = theMaxValue;
}

// Adopts an existing implementation, which is what Construct() and Accept() use to wrap
// themselves.
ModelData_PMIMaximumValueAttribute::ModelData_PMIMaximumValueAttribute (internal::ModelData_PMIMaximumValueAttributeImpl* theImpl)
    : ModelData_PMISemanticAttribute (theImpl)
{}

double ModelData_PMIMaximumValueAttribute::MaxValue() const
{
    return PMIMaximumValueAttribute_Impl (*this)->myMaxValue;
}

void ModelData_PMIMaximumValueAttribute::SetMaxValue (double theMaxValue)
{
    PMIMaximumValueAttribute_Impl (*this)->myMaxValue = theMaxValue;
}

// Returns the same constant as the implementation's GetTypeId(); the two must stay equal for type
// comparisons to agree.
int ModelData_PMIMaximumValueAttribute::GetTypeId()
{
    return internal::ModelData_TypeIds::PMIMaximumValueAttribute;
}

} // namespace velto
