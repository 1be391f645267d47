/*
 * Keeps a lower and an upper bound in an implementation object that the public handle reads and
 * writes. The accessors go through one helper that rejects null handles, so a setter never creates
 * an attribute on demand. In the other direction, the implementation wraps itself in a typed
 * handle for visitors and for generic construction.
 */
#include <ModelData_PMIPlusMinusBoundsAttribute.hxx>

#include <ModelData_PMIPlusMinusBoundsAttributeImpl.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_PMISemanticAttributeVisitor.hxx>
#include <ModelData_TypeIds.hxx>

#include <Standard_NullObject.hxx>

namespace velto {

namespace internal {

int ModelData_PMIPlusMinusBoundsAttributeImpl::GetTypeId()
{
    return ModelData_TypeIds::PMIPlusMinusBoundsAttribute;
}

int ModelData_PMIPlusMinusBoundsAttributeImpl::TypeId() const
{
    return GetTypeId();
}

// Returning converts the typed handle to the base handle; the implementation behind it is still
// this object, so TypeId() still reports the real kind.
ModelData_BaseObject ModelData_PMIPlusMinusBoundsAttributeImpl::Construct()
{
    ModelData_PMIPlusMinusBoundsAttribute aHandle (this);
    return aHandle;
}

// The typed handle selects the visitor's overload for this attribute kind. It wraps this object,
// not a copy.
void ModelData_PMIPlusMinusBoundsAttributeImpl::Accept (ModelData_PMISemanticAttributeVisitor& theVisitor)
{
    const ModelData_PMIPlusMinusBoundsAttribute aHandle (this);
    theVisitor (aHandle);
}

} // namespace internal

namespace {

// Throws Standard_NullObject for a null handle, before its implementation is dereferenced by an
// accessor.
internal::ModelData_PMIPlusMinusBoundsAttributeImpl* PMIPlusMinusBoundsAttribute_Impl (const ModelData_PMIPlusMinusBoundsAttribute& theAttribute)
{
    if (theAttribute.IsNull()) {
        throw Standard_NullObject ("ModelData_PMIPlusMinusBoundsAttribute: null object");
    }
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_PMIPlusMinusBoundsAttributeImpl> (theAttribute);
}

} // namespace

ModelData_PMIPlusMinusBoundsAttribute::ModelData_PMIPlusMinusBoundsAttribute()
    : ModelData_PMISemanticAttribute (new internal::ModelData_PMIPlusMinusBoundsAttributeImpl())
{}

// The base class already holds the new implementation when the body runs, so the helper does not
// throw here. The values are stored as given, without comparing them: (-0.1, 0.2) gives
// LowerBound() -0.1 and UpperBound() 0.2.
ModelData_PMIPlusMinusBoundsAttribute::ModelData_PMIPlusMinusBoundsAttribute (double theLowerBound, double theUpperBound)
    : ModelData_PMISemanticAttribute (new internal::ModelData_PMIPlusMinusBoundsAttributeImpl())
{
    internal::ModelData_PMIPlusMinusBoundsAttributeImpl* anImpl = PMIPlusMinusBoundsAttribute_Impl (*this);
    anImpl->myLowerBound = theLowerBound;
    anImpl->myUpperBound = theUpperBound;
}

ModelData_PMIPlusMinusBoundsAttribute::ModelData_PMIPlusMinusBoundsAttribute (internal::ModelData_PMIPlusMinusBoundsAttributeImpl* theImpl)
    : ModelData_PMISemanticAttribute (theImpl)
{}

double ModelData_PMIPlusMinusBoundsAttribute::UpperBound() const
{
    return PMIPlusMinusBoundsAttribute_Impl (*this)->myUpperBound;
}

void ModelData_PMIPlusMinusBoundsAttribute::SetUpperBound (double theUpperBound)
{
    PMIPlusMinusBoundsAttribute_Impl (*this)->myUpperBound = theUpperBound;
}

double ModelData_PMIPlusMinusBoundsAttribute::LowerBound() const
{
    return PMIPlusMinusBoundsAttribute_Impl (*this)->myLowerBound;
}

void ModelData_PMIPlusMinusBoundsAttribute::SetLowerBound (double theLowerBound)
{
    PMIPlusMinusBoundsAttribute_Impl (*this)->myLowerBound = theLowerBound;
}

// Has to match the implementation's GetTypeId(), which returns the same constant.
int ModelData_PMIPlusMinusBoundsAttribute::GetTypeId()
{
    return internal::ModelData_TypeIds::PMIPlusMinusBoundsAttribute;
}

} // namespace velto
