/*
 * Extends the modifier attribute with a number. The text stays in the base implementation and is
 * reached through the inherited accessors, while the number lives in the derived implementation
 * and is reached through a helper of its own. The type id, handle creation and visiting are all
 * redefined, so generic code sees this kind and not a plain modifier.
 */
#include <ModelData_PMIModifierWithValueAttribute.hxx>

#include <ModelData_PMIModifierWithValueAttributeImpl.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_PMISemanticAttributeVisitor.hxx>
#include <ModelData_TypeIds.hxx>

#include <Standard_NullObject.hxx>

namespace velto {

namespace internal {

int ModelData_PMIModifierWithValueAttributeImpl::GetTypeId()
{
    return ModelData_TypeIds::PMIModifierWithValueAttribute;
}

int ModelData_PMIModifierWithValueAttributeImpl::TypeId() const
{
    return GetTypeId();
}

// Replaces the base version so that the handle is built as the value-carrying kind before it is
// converted to the base object.
ModelData_BaseObject ModelData_PMIModifierWithValueAttributeImpl::Construct()
{
    ModelData_PMIModifierWithValueAttribute aHandle (this);
    return aHandle;
}

// Without this override the inherited body would run and the visitor would get the plain modifier
// overload, losing sight of the value.
void ModelData_PMIModifierWithValueAttributeImpl::Accept (ModelData_PMISemanticAttributeVisitor& theVisitor)
{
    const ModelData_PMIModifierWithValueAttribute aHandle (this);
    theVisitor (aHandle);
}

} // namespace internal

namespace {

// Asks for the derived implementation type, since the base helper's result gives no access to
// myValue.
internal::ModelData_PMIModifierWithValueAttributeImpl* PMIModifierWithValueAttribute_Impl (const ModelData_PMIModifierWithValueAttribute& theAttribute)
{
    if (theAttribute.IsNull()) {
        throw Standard_NullObject ("ModelData_PMIModifierWithValueAttribute: null object");
    }
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_PMIModifierWithValueAttributeImpl> (theAttribute);
}

} // namespace

ModelData_PMIModifierWithValueAttribute::ModelData_PMIModifierWithValueAttribute()
    : ModelData_PMIModifierAttribute (new internal::ModelData_PMIModifierWithValueAttributeImpl())
{}

// The derived implementation is created here and passed up, so the base constructor does not
// allocate a plain one.
ModelData_PMIModifierWithValueAttribute::ModelData_PMIModifierWithValueAttribute (const Base_UTF16String& theModifier, double theValue)
    : ModelData_PMIModifierAttribute (new internal::ModelData_PMIModifierWithValueAttributeImpl())
{
    internal::ModelData_PMIModifierWithValueAttributeImpl* anImpl = PMIModifierWithValueAttribute_Impl (*this);
    // This field is inherited from the modifier implementation, so Modifier() returns this text.
    anImpl->myModifier = theModifier;
    anImpl->myValue = theValue;
}

ModelData_PMIModifierWithValueAttribute::ModelData_PMIModifierWithValueAttribute (internal::ModelData_PMIModifierWithValueAttributeImpl* theImpl)
    : ModelData_PMIModifierAttribute (theImpl)
{}

double ModelData_PMIModifierWithValueAttribute::Value() const
{
    return PMIModifierWithValueAttribute_Impl (*this)->myValue;
}

void ModelData_PMIModifierWithValueAttribute::SetValue (double theValue)
{
    PMIModifierWithValueAttribute_Impl (*this)->myValue = theValue;
}

// Hides the base class's static function of the same name; the result depends on the class it is
// called through.
int ModelData_PMIModifierWithValueAttribute::GetTypeId()
{
    return internal::ModelData_TypeIds::PMIModifierWithValueAttribute;
}

} // namespace velto
