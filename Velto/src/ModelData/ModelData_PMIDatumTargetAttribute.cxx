/*
 * Implements a datum target handle whose index and description live in a separate implementation
 * object. Accessors reach that object through one helper, which throws on a null handle before
 * anything is dereferenced. In the other direction, the implementation wraps itself in a handle of
 * its own kind for Construct() and for visitors, so callers see public types.
 */
#include <ModelData_PMIDatumTargetAttribute.hxx>

#include <ModelData_PMIDatumTargetAttributeImpl.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_PMISemanticAttributeVisitor.hxx>
#include <ModelData_TypeIds.hxx>

#include <Standard_NullObject.hxx>

namespace velto {

namespace internal {

int ModelData_PMIDatumTargetAttributeImpl::GetTypeId()
{
    return ModelData_TypeIds::PMIDatumTargetAttribute;
}

int ModelData_PMIDatumTargetAttributeImpl::TypeId() const
{
    return GetTypeId();
}

ModelData_BaseObject ModelData_PMIDatumTargetAttributeImpl::Construct()
{
    // The public class adds no fields to its base, so returning it as ModelData_BaseObject loses
    // no data; TypeId() still tells the kind.
    ModelData_PMIDatumTargetAttribute aHandle (this);
    return aHandle;
}

void ModelData_PMIDatumTargetAttributeImpl::Accept (ModelData_PMISemanticAttributeVisitor& theVisitor)
{
    // The handle's static type picks the visitor's overload, which is why this cannot be done once
    // in the base class.
    const ModelData_PMIDatumTargetAttribute aHandle (this);
    theVisitor (aHandle);
}

} // namespace internal

namespace {

internal::ModelData_PMIDatumTargetAttributeImpl* PMIDatumTargetAttribute_Impl (const ModelData_PMIDatumTargetAttribute& theAttribute)
{
    if (theAttribute.IsNull()) {
        throw Standard_NullObject ("ModelData_PMIDatumTargetAttribute: null object");
    }
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_PMIDatumTargetAttributeImpl> (theAttribute);
}

} // namespace

ModelData_PMIDatumTargetAttribute::ModelData_PMIDatumTargetAttribute()
    : ModelData_PMISemanticAttribute (new internal::ModelData_PMIDatumTargetAttributeImpl())
{}

ModelData_PMIDatumTargetAttribute::ModelData_PMIDatumTargetAttribute (uint64_t theIndex, const Base_UTF16String& theDescription)
    : ModelData_PMISemanticAttribute (new internal::ModelData_PMIDatumTargetAttributeImpl())
{
    internal::ModelData_PMIDatumTargetAttributeImpl* anImpl = PMIDatumTargetAttribute_Impl (*this);
    // Replaces the default index 1 set by the implementation's constructor.
    anImpl->myIndex = theIndex;
    anImpl->myDescription = theDescription;
}

ModelData_PMIDatumTargetAttribute::ModelData_PMIDatumTargetAttribute (internal::ModelData_PMIDatumTargetAttributeImpl* theImpl)
    : ModelData_PMISemanticAttribute (theImpl)
{}

uint64_t ModelData_PMIDatumTargetAttribute::Index() const
{
    return PMIDatumTargetAttribute_Impl (*this)->myIndex;
}

void ModelData_PMIDatumTargetAttribute::SetIndex (uint64_t theIndex)
{
    PMIDatumTargetAttribute_Impl (*this)->myIndex = theIndex;
}

// The result refers to the stored string itself, so a later SetDescription() shows through it;
// copy it to keep the old text.
const Base_UTF16String& ModelData_PMIDatumTargetAttribute::Description() const
{
    return PMIDatumTargetAttribute_Impl (*this)->myDescription;
}

void ModelData_PMIDatumTargetAttribute::SetDescription (const Base_UTF16String& theDescription)
{
    PMIDatumTargetAttribute_Impl (*this)->myDescription = theDescription;
}

int ModelData_PMIDatumTargetAttribute::GetTypeId()
{
    return internal::ModelData_TypeIds::PMIDatumTargetAttribute;
}

} // namespace velto
