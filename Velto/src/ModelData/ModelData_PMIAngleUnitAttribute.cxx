#include <ModelData_PMIAngleUnitAttribute.hxx>

#include <ModelData_PMIAngleUnitAttributeImpl.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_PMISemanticAttributeVisitor.hxx>
#include <ModelData_TypeIds.hxx>

#include <Standard_NullObject.hxx>

namespace velto {

namespace internal {

int ModelData_PMIAngleUnitAttributeImpl::GetTypeId()
{
    return ModelData_TypeIds::PMIAngleUnitAttribute;
}

int ModelData_PMIAngleUnitAttributeImpl::TypeId() const
{
    return GetTypeId();
}

ModelData_BaseObject ModelData_PMIAngleUnitAttributeImpl::Construct()
{
    ModelData_PMIAngleUnitAttribute aHandle (this);
    return aHandle;
}

void ModelData_PMIAngleUnitAttributeImpl::Accept (ModelData_PMISemanticAttributeVisitor& theVisitor)
{
    const ModelData_PMIAngleUnitAttribute aHandle (this);
    theVisitor (aHandle);
}

} // namespace internal

namespace {

internal::ModelData_PMIAngleUnitAttributeImpl* PMIAngleUnitAttribute_Impl (const ModelData_PMIAngleUnitAttribute& theAttribute)
{
    if (theAttribute.IsNull()) {
        throw Standard_NullObject ("ModelData_PMIAngleUnitAttribute: null object");
    }
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_PMIAngleUnitAttributeImpl> (theAttribute);
}

} // namespace

ModelData_PMIAngleUnitAttribute::ModelData_PMIAngleUnitAttribute()
    : ModelData_PMISemanticAttribute (new internal::ModelData_PMIAngleUnitAttributeImpl())
{}

ModelData_PMIAngleUnitAttribute::ModelData_PMIAngleUnitAttribute (Base_AngleUnit theUnit)
    : ModelData_PMISemanticAttribute (new internal::ModelData_PMIAngleUnitAttributeImpl())
{
    internal::ModelData_PMIAngleUnitAttributeImpl* anImpl = PMIAngleUnitAttribute_Impl (*this);
    anImpl->myUnit = theUnit;
}

ModelData_PMIAngleUnitAttribute::ModelData_PMIAngleUnitAttribute (internal::ModelData_PMIAngleUnitAttributeImpl* theImpl)
    : ModelData_PMISemanticAttribute (theImpl)
{}

Base_AngleUnit ModelData_PMIAngleUnitAttribute::Unit() const
{
    return PMIAngleUnitAttribute_Impl (*this)->myUnit;
}

void ModelData_PMIAngleUnitAttribute::SetUnit (Base_AngleUnit theUnit)
{
    PMIAngleUnitAttribute_Impl (*this)->myUnit = theUnit;
}

int ModelData_PMIAngleUnitAttribute::GetTypeId()
{
    return internal::ModelData_TypeIds::PMIAngleUnitAttribute;
}

} // namespace velto
