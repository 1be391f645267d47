/*
 * Forwards a visit from an outline handle to its implementation, whose virtual Accept() selects
 * the outline kind.
 */
#include <ModelData_PMIOutline.hxx>

#include <ModelData_PMIOutlineImpl.hxx>

#include <Standard_NullObject.hxx>

namespace velto {

ModelData_PMIOutline::ModelData_PMIOutline (const internal::ModelData_PMIOutlineImpl* theImpl)
    : Base_PublicObject (theImpl)
{}

// The cast is unchecked and relies on the stored object being an outline implementation; Accept()
// tests for null before using the result.
internal::ModelData_PMIOutlineImpl* ModelData_PMIOutline::OutlineImpl() const
{
    return static_cast<internal::ModelData_PMIOutlineImpl*> (Impl());
}

void ModelData_PMIOutline::Accept (ModelData_PMIOutlineVisitor& theVisitor) const
{
    if (IsNull()) {
        throw Standard_NullObject ("ModelData_PMIOutline: null outline");
    }
    OutlineImpl()->Accept (theVisitor);
}

} // namespace velto
