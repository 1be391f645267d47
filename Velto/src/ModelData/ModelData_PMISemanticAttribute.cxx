/*
 * Routes a visitor through the handle into the implementation's virtual Accept, which picks the
 * operation for the attribute's own kind.
 */
#include <ModelData_PMISemanticAttribute.hxx>

#include <ModelData_ImplTool.hxx>
#include <ModelData_PMISemanticAttributeImpl.hxx>

#include <Standard_NullObject.hxx>

namespace velto {

ModelData_PMISemanticAttribute::ModelData_PMISemanticAttribute (internal::ModelData_PMISemanticAttributeImpl* theImpl)
    : ModelData_BaseObject (theImpl)
{}

void ModelData_PMISemanticAttribute::Accept (ModelData_PMISemanticAttributeVisitor& theVisitor) const
{
    // Checked first because the virtual call below needs an object to find the kind.
    if (IsNull()) {
        throw Standard_NullObject ("ModelData_PMISemanticAttribute: null object");
    }
    internal::ModelData_ImplTool::ImplOf<internal::ModelData_PMISemanticAttributeImpl> (*this)->Accept (theVisitor);
}

} // namespace velto
