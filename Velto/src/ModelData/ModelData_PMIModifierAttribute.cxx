/*
 * Connects the modifier handle to the implementation object that stores the modifier text. The
 * handle's accessors find the implementation through a helper that throws on null, while the
 * implementation's overrides wrap it in a modifier handle for generic callers and visitors. The
 * variant that carries a value derives from both classes and reuses the text stored here.
 */
#include <ModelData_PMIModifierAttribute.hxx>

#include <ModelData_PMIModifierAttributeImpl.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_PMISemanticAttributeVisitor.hxx>
#include <ModelData_TypeIds.hxx>

#include <Standard_NullObject.hxx>

namespace velto {

namespace internal {

int ModelData_PMIModifierAttributeImpl::GetTypeId()
{
    return ModelData_TypeIds::PMIModifierAttribute;
}

int ModelData_PMIModifierAttributeImpl::TypeId() const
{
    return GetTypeId();
}

// A derived implementation has to override this, or it would come back wrapped as a plain
// modifier.
ModelData_BaseObject ModelData_PMIModifierAttributeImpl::Construct()
{
    ModelData_PMIModifierAttribute aHandle (this);
    return aHandle;
}

void ModelData_PMIModifierAttributeImpl::Accept (ModelData_PMISemanticAttributeVisitor& theVisitor)
{
    const ModelData_PMIModifierAttribute aHandle (this);
    theVisitor (aHandle);
}

} // namespace internal

namespace {

// Used by the accessors and by the text constructor, so the null rule is kept in one place.
internal::ModelData_PMIModifierAttributeImpl* PMIModifierAttribute_Impl (const ModelData_PMIModifierAttribute& theAttribute)
{
    if (theAttribute.IsNull()) {
        throw Standard_NullObject ("ModelData_PMIModifierAttribute: null object");
    }
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_PMIModifierAttributeImpl> (theAttribute);
}

} // namespace

ModelData_PMIModifierAttribute::ModelData_PMIModifierAttribute()
    : ModelData_PMISemanticAttribute (new internal::ModelData_PMIModifierAttributeImpl())
{}

ModelData_PMIModifierAttribute::ModelData_PMIModifierAttribute (const Base_UTF16String& theModifier)
    : ModelData_PMISemanticAttribute (new internal::ModelData_PMIModifierAttributeImpl())
{
    internal::ModelData_PMIModifierAttributeImpl* anImpl = PMIModifierAttribute_Impl (*this);
    anImpl->myModifier = theModifier;
}

// Also the entry point for derived handles, which pass their own implementation up through this
// constructor.
ModelData_PMIModifierAttribute::ModelData_PMIModifierAttribute (internal::ModelData_PMIModifierAttributeImpl* theImpl)
    : ModelData_PMISemanticAttribute (theImpl)
{}

// Returns a reference into the implementation, so it must not be kept longer than that object, and
// SetModifier() changes what it shows.
const Base_UTF16String& ModelData_PMIModifierAttribute::Modifier() const
{
    return PMIModifierAttribute_Impl (*this)->myModifier;
}

void ModelData_PMIModifierAttribute::SetModifier (const Base_UTF16String& theModifier)
{
    PMIModifierAttribute_Impl (*this)->myModifier = theModifier;
}

int ModelData_PMIModifierAttribute::GetTypeId()
{
    return internal::ModelData_TypeIds::PMIModifierAttribute;
}

} // namespace velto
