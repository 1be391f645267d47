/*
 * Implements the displacement attribute: a public handle in front of an implementation storing one
 * double. The value constructor, getter and setter share a helper that checks for null and then
 * fetches the typed implementation. Visiting runs the other way, from the implementation to a
 * temporary handle that is given to the visitor.
 */
#include <ModelData_PMIDisplacementAttribute.hxx>

#include <ModelData_PMIDisplacementAttributeImpl.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_PMISemanticAttributeVisitor.hxx>
#include <ModelData_TypeIds.hxx>

#include <Standard_NullObject.hxx>

namespace velto {

namespace internal {

int ModelData_PMIDisplacementAttributeImpl::GetTypeId()
{
    // The public class's GetTypeId() returns the same constant, so the id is the same whether
    // asked of the handle class or of the implementation.
    return ModelData_TypeIds::PMIDisplacementAttribute;
}

int ModelData_PMIDisplacementAttributeImpl::TypeId() const
{
    return GetTypeId();
}

ModelData_BaseObject ModelData_PMIDisplacementAttributeImpl::Construct()
{
    ModelData_PMIDisplacementAttribute aHandle (this);
    return aHandle;
}

void ModelData_PMIDisplacementAttributeImpl::Accept (ModelData_PMISemanticAttributeVisitor& theVisitor)
{
    const ModelData_PMIDisplacementAttribute aHandle (this);
    // Overload resolution sees a displacement handle here and calls the visitor's operation for
    // that type.
    theVisitor (aHandle);
}

} // namespace internal

namespace {

internal::ModelData_PMIDisplacementAttributeImpl* PMIDisplacementAttribute_Impl (const ModelData_PMIDisplacementAttribute& theAttribute)
{
    if (theAttribute.IsNull()) {
        throw Standard_NullObject ("ModelData_PMIDisplacementAttribute: null object");
    }
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_PMIDisplacementAttributeImpl> (theAttribute);
}

} // namespace

ModelData_PMIDisplacementAttribute::ModelData_PMIDisplacementAttribute()
    : ModelData_PMISemanticAttribute (new internal::ModelData_PMIDisplacementAttributeImpl())
{}

ModelData_PMIDisplacementAttribute::ModelData_PMIDisplacementAttribute (double theDisplacement)
    : ModelData_PMISemanticAttribute (new internal::ModelData_PMIDisplacementAttributeImpl())
{
    // The null check passes here, as the base was just given a new implementation.
    internal::ModelData_PMIDisplacementAttributeImpl* anImpl = PMIDisplacementAttribute_Impl (*this);
    anImpl->myDisplacement = theDisplacement;
}

ModelData_PMIDisplacementAttribute::ModelData_PMIDisplacementAttribute (internal::ModelData_PMIDisplacementAttributeImpl* theImpl)
    : ModelData_PMISemanticAttribute (theImpl)
{}

double ModelData_PMIDisplacementAttribute::Displacement() const
{
    return PMIDisplacementAttribute_Impl (*this)->myDisplacement;
}

// Stores the number as given; negative values and NaN are not filtered.
void ModelData_PMIDisplacementAttribute::SetDisplacement (double theDisplacement)
{
    PMIDisplacementAttribute_Impl (*this)->myDisplacement = theDisplacement;
}

int ModelData_PMIDisplacementAttribute::GetTypeId()
{
    return internal::ModelData_TypeIds::PMIDisplacementAttribute;
}

} // namespace velto
