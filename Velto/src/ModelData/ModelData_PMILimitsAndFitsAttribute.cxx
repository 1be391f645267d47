/*
 * Connects the limits-and-fits handle to the implementation object that stores its two texts.
 * Constructors either create an implementation or adopt a given one, and the getters and setters
 * go through a single helper that throws on a null handle. The implementation can also rebuild a
 * typed handle from itself, which is how generic code and visitors get back to the concrete kind.
 */
#include <ModelData_PMILimitsAndFitsAttribute.hxx>

#include <ModelData_PMILimitsAndFitsAttributeImpl.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_PMISemanticAttributeVisitor.hxx>
#include <ModelData_TypeIds.hxx>

#include <Standard_NullObject.hxx>

namespace velto {

namespace internal {

int ModelData_PMILimitsAndFitsAttributeImpl::GetTypeId()
{
    return ModelData_TypeIds::PMILimitsAndFitsAttribute;
}

int ModelData_PMILimitsAndFitsAttributeImpl::TypeId() const
{
    return GetTypeId();
}

// Lets code that holds just the implementation get a handle without knowing the concrete class.
ModelData_BaseObject ModelData_PMILimitsAndFitsAttributeImpl::Construct()
{
    ModelData_PMILimitsAndFitsAttribute aHandle (this);
    return aHandle;
}

void ModelData_PMILimitsAndFitsAttributeImpl::Accept (ModelData_PMISemanticAttributeVisitor& theVisitor)
{
    const ModelData_PMILimitsAndFitsAttribute aHandle (this);
    theVisitor (aHandle);
}

} // namespace internal

namespace {

// The null test comes first so that callers can dereference the result directly; a null handle
// ends in Standard_NullObject instead.
internal::ModelData_PMILimitsAndFitsAttributeImpl* PMILimitsAndFitsAttribute_Impl (const ModelData_PMILimitsAndFitsAttribute& theAttribute)
{
    if (theAttribute.IsNull()) {
        throw Standard_NullObject ("ModelData_PMILimitsAndFitsAttribute: null object");
    }
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_PMILimitsAndFitsAttributeImpl> (theAttribute);
}

} // namespace

ModelData_PMILimitsAndFitsAttribute::ModelData_PMILimitsAndFitsAttribute()
    : ModelData_PMISemanticAttribute (new internal::ModelData_PMILimitsAndFitsAttributeImpl())
{}

// Both texts are stored as given, with no check that the type and the value fit together.
ModelData_PMILimitsAndFitsAttribute::ModelData_PMILimitsAndFitsAttribute (const Base_UTF16String& theType, const Base_UTF16String& theValue)
    : ModelData_PMISemanticAttribute (new internal::ModelData_PMILimitsAndFitsAttributeImpl())
{
    internal::ModelData_PMILimitsAndFitsAttributeImpl* anImpl = PMILimitsAndFitsAttribute_Impl (*this);
    anImpl->myType = theType;
    anImpl->myValue = theValue;
}

ModelData_PMILimitsAndFitsAttribute::ModelData_PMILimitsAndFitsAttribute (internal::ModelData_PMILimitsAndFitsAttributeImpl* theImpl)
    : ModelData_PMISemanticAttribute (theImpl)
{}

// The reference points into the implementation: it is valid only while that object lives, and a
// later SetType() changes the text it shows.
const Base_UTF16String& ModelData_PMILimitsAndFitsAttribute::Type() const
{
    return PMILimitsAndFitsAttribute_Impl (*this)->myType;
}

void ModelData_PMILimitsAndFitsAttribute::SetType (const Base_UTF16String& theType)
{
    PMILimitsAndFitsAttribute_Impl (*this)->myType = theType;
}

// As with Type(), copy the result if it must outlive the attribute or a later SetValue().
const Base_UTF16String& ModelData_PMILimitsAndFitsAttribute::Value() const
{
    return PMILimitsAndFitsAttribute_Impl (*this)->myValue;
}

void ModelData_PMILimitsAndFitsAttribute::SetValue (const Base_UTF16String& theValue)
{
    PMILimitsAndFitsAttribute_Impl (*this)->myValue = theValue;
}

int ModelData_PMILimitsAndFitsAttribute::GetTypeId()
{
    return internal::ModelData_TypeIds::PMILimitsAndFitsAttribute;
}

} // namespace velto
