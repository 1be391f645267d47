/*
 * Implements the datum reference attribute handle, which keeps a precedence and a target label in
 * a separate implementation object. Both value constructors create that object, and the accessors
 * read or write it through one helper that rejects a null handle with an exception. The target is
 * recorded by label alone, so nothing here looks up the datum or checks that it exists.
 */
#include <ModelData_PMIDatumRefAttribute.hxx>

#include <ModelData_PMIDatumRefAttributeImpl.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_PMISemanticAttributeVisitor.hxx>
#include <ModelData_TypeIds.hxx>

#include <Standard_NullObject.hxx>

namespace velto {

namespace internal {

int ModelData_PMIDatumRefAttributeImpl::GetTypeId()
{
    return ModelData_TypeIds::PMIDatumRefAttribute;
}

int ModelData_PMIDatumRefAttributeImpl::TypeId() const
{
    return GetTypeId();
}

ModelData_BaseObject ModelData_PMIDatumRefAttributeImpl::Construct()
{
    // A new handle over this same object; returning it as the base type leaves the object, and so
    // its virtual TypeId, unchanged.
    ModelData_PMIDatumRefAttribute aHandle (this);
    return aHandle;
}

void ModelData_PMIDatumRefAttributeImpl::Accept (ModelData_PMISemanticAttributeVisitor& theVisitor)
{
    const ModelData_PMIDatumRefAttribute aHandle (this);
    theVisitor (aHandle);
}

} // namespace internal

namespace {

// Shared by getters and setters, so a null handle fails the same way in both: Standard_NullObject
// is thrown before any field is touched.
internal::ModelData_PMIDatumRefAttributeImpl* PMIDatumRefAttribute_Impl (const ModelData_PMIDatumRefAttribute& theAttribute)
{
    if (theAttribute.IsNull()) {
        throw Standard_NullObject ("ModelData_PMIDatumRefAttribute: null object");
    }
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_PMIDatumRefAttributeImpl> (theAttribute);
}

} // namespace

ModelData_PMIDatumRefAttribute::ModelData_PMIDatumRefAttribute()
    : ModelData_PMISemanticAttribute (new internal::ModelData_PMIDatumRefAttributeImpl())
{}

ModelData_PMIDatumRefAttribute::ModelData_PMIDatumRefAttribute (uint64_t thePrecedence, const Base_UTF16String& theTargetLabel)
    : ModelData_PMISemanticAttribute (new internal::ModelData_PMIDatumRefAttributeImpl())
{
    // The base constructor has already attached the new object, so the helper's null test passes
    // and the default precedence of 1 is then overwritten.
    internal::ModelData_PMIDatumRefAttributeImpl* anImpl = PMIDatumRefAttribute_Impl (*this);
    anImpl->myPrecedence = thePrecedence;
    anImpl->myTargetLabel = theTargetLabel;
}

ModelData_PMIDatumRefAttribute::ModelData_PMIDatumRefAttribute (internal::ModelData_PMIDatumRefAttributeImpl* theImpl)
    : ModelData_PMISemanticAttribute (theImpl)
{}

uint64_t ModelData_PMIDatumRefAttribute::Precedence() const
{
    return PMIDatumRefAttribute_Impl (*this)->myPrecedence;
}

void ModelData_PMIDatumRefAttribute::SetPrecedence (uint64_t thePrecedence)
{
    // Stored as given: zero and values already used by other references are accepted.
    PMIDatumRefAttribute_Impl (*this)->myPrecedence = thePrecedence;
}

const Base_UTF16String& ModelData_PMIDatumRefAttribute::TargetLabel() const
{
    return PMIDatumRefAttribute_Impl (*this)->myTargetLabel;
}

void ModelData_PMIDatumRefAttribute::SetTargetLabel (const Base_UTF16String& theTargetLabel)
{
    PMIDatumRefAttribute_Impl (*this)->myTargetLabel = theTargetLabel;
}

int ModelData_PMIDatumRefAttribute::GetTypeId()
{
    return internal::ModelData_TypeIds::PMIDatumRefAttribute;
}

} // namespace velto
