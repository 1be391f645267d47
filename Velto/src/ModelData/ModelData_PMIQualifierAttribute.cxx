/*
 * Keeps a qualifier text in an implementation object behind a public attribute handle. Reading and
 * writing share one helper that throws on a null handle, so neither creates an attribute
 * implicitly. For visitors and generic construction the implementation wraps itself in a handle of
 * the matching type.
 */
#include <ModelData_PMIQualifierAttribute.hxx>

#include <ModelData_PMIQualifierAttributeImpl.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_PMISemanticAttributeVisitor.hxx>
#include <ModelData_TypeIds.hxx>

#include <Standard_NullObject.hxx>

namespace velto {

namespace internal {

int ModelData_PMIQualifierAttributeImpl::GetTypeId()
{
    return ModelData_TypeIds::PMIQualifierAttribute;
}

int ModelData_PMIQualifierAttributeImpl::TypeId() const
{
    return GetTypeId();
}

// The result is a base handle to this same object, so its kind can still be found through
// TypeId().
ModelData_BaseObject ModelData_PMIQualifierAttributeImpl::Construct()
{
    ModelData_PMIQualifierAttribute aHandle (this);
    return aHandle;
}

// Passing the typed handle, not the base one, is what picks the visitor's overload for qualifiers.
void ModelData_PMIQualifierAttributeImpl::Accept (ModelData_PMISemanticAttributeVisitor& theVisitor)
{
    const ModelData_PMIQualifierAttribute aHandle (this);
    theVisitor (aHandle);
}

} // namespace internal

namespace {

// The null test comes first because the callers dereference the result at once.
internal::ModelData_PMIQualifierAttributeImpl* PMIQualifierAttribute_Impl (const ModelData_PMIQualifierAttribute& theAttribute)
{
    if (theAttribute.IsNull()) {
        throw Standard_NullObject ("ModelData_PMIQualifierAttribute: null object");
    }
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_PMIQualifierAttributeImpl> (theAttribute);
}

} // namespace

ModelData_PMIQualifierAttribute::ModelData_PMIQualifierAttribute()
    : ModelData_PMISemanticAttribute (new internal::ModelData_PMIQualifierAttributeImpl())
{}

// The implementation is in place before the body runs, so the helper's null test passes.
ModelData_PMIQualifierAttribute::ModelData_PMIQualifierAttribute (const Base_UTF16String& theQualifier)
    : ModelData_PMISemanticAttribute (new internal::ModelData_PMIQualifierAttributeImpl())
{
    internal::ModelData_PMIQualifierAttributeImpl* anImpl = PMIQualifierAttribute_Impl (*this);
    anImpl->myQualifier = theQualifier;
}

ModelData_PMIQualifierAttribute::ModelData_PMIQualifierAttribute (internal::ModelData_PMIQualifierAttributeImpl* theImpl)
    : ModelData_PMISemanticAttribute (theImpl)
{}

// The reference points into the implementation: it shows later SetQualifier() changes and must not
// be used after the implementation is gone.
const Base_UTF16String& ModelData_PMIQualifierAttribute::Qualifier() const
{
    return PMIQualifierAttribute_Impl (*this)->myQualifier;
}

void ModelData_PMIQualifierAttribute::SetQualifier (const Base_UTF16String& theQualifier)
{
    PMIQualifierAttribute_Impl (*this)->myQualifier = theQualifier;
}

// Returns the same constant as the implementation's GetTypeId(); the two must stay equal.
int ModelData_PMIQualifierAttribute::GetTypeId()
{
    return internal::ModelData_TypeIds::PMIQualifierAttribute;
}

} // namespace velto
