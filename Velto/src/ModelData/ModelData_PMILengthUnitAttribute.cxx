/*
 * Connects the length-unit attribute handle to the implementation object that stores the unit. A
 * handle is built around a new implementation or an existing one, and the accessors reach the
 * stored unit through one helper that rejects null handles. In the other direction, the
 * implementation wraps itself in a handle of its own kind, to return it as a base object or to
 * pass it to a visitor.
 */
#include <ModelData_PMILengthUnitAttribute.hxx>

#include <ModelData_PMILengthUnitAttributeImpl.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_PMISemanticAttributeVisitor.hxx>
#include <ModelData_TypeIds.hxx>

#include <Standard_NullObject.hxx>

namespace velto {

namespace internal {

int ModelData_PMILengthUnitAttributeImpl::GetTypeId()
{
    return ModelData_TypeIds::PMILengthUnitAttribute;
}

int ModelData_PMILengthUnitAttributeImpl::TypeId() const
{
    return GetTypeId();
}

// The typed handle is converted to the base type on return, but the object behind it still reports
// this kind through TypeId().
ModelData_BaseObject ModelData_PMILengthUnitAttributeImpl::Construct()
{
    ModelData_PMILengthUnitAttribute aHandle (this);
    return aHandle;
}

// The static type of the handle picks the visitor's overload, so this body must be repeated in
// each concrete kind.
void ModelData_PMILengthUnitAttributeImpl::Accept (ModelData_PMISemanticAttributeVisitor& theVisitor)
{
    const ModelData_PMILengthUnitAttribute aHandle (this);
    theVisitor (aHandle);
}

} // namespace internal

namespace {

internal::ModelData_PMILengthUnitAttributeImpl* PMILengthUnitAttribute_Impl (const ModelData_PMILengthUnitAttribute& theAttribute)
{
    if (theAttribute.IsNull()) {
        throw Standard_NullObject ("ModelData_PMILengthUnitAttribute: null object");
    }
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_PMILengthUnitAttributeImpl> (theAttribute);
}

} // namespace

ModelData_PMILengthUnitAttribute::ModelData_PMILengthUnitAttribute()
    : ModelData_PMISemanticAttribute (new internal::ModelData_PMILengthUnitAttributeImpl())
{}

ModelData_PMILengthUnitAttribute::ModelData_PMILengthUnitAttribute (Base_LengthUnit theUnit)
    : ModelData_PMISemanticAttribute (new internal::ModelData_PMILengthUnitAttributeImpl())
{
    // The base constructor has already stored the new object, so the helper's null check passes
    // here.
    internal::ModelData_PMILengthUnitAttributeImpl* anImpl = PMILengthUnitAttribute_Impl (*this);
    anImpl->myUnit = theUnit;
}

ModelData_PMILengthUnitAttribute::ModelData_PMILengthUnitAttribute (internal::ModelData_PMILengthUnitAttributeImpl* theImpl)
    : ModelData_PMISemanticAttribute (theImpl)
{}

Base_LengthUnit ModelData_PMILengthUnitAttribute::Unit() const
{
    return PMILengthUnitAttribute_Impl (*this)->myUnit;
}

// Writes into the implementation, so another handle on the same object sees the new unit too.
void ModelData_PMILengthUnitAttribute::SetUnit (Base_LengthUnit theUnit)
{
    PMILengthUnitAttribute_Impl (*this)->myUnit = theUnit;
}

int ModelData_PMILengthUnitAttribute::GetTypeId()
{
    return internal::ModelData_TypeIds::PMILengthUnitAttribute;
}

} // namespace velto
