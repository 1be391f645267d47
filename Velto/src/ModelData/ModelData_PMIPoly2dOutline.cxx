/*
 * Gives typed access to a 2D polyline set stored in a generic outline handle. The implementation
 * is created by the first non-null set and reused by later calls to SetLineSet().
 */
#include <ModelData_PMIPoly2dOutline.hxx>

#include <ModelData_PMIPoly2dOutlineImpl.hxx>
#include <ModelData_PMIOutlineVisitor.hxx>

namespace velto {

namespace internal {

void ModelData_PMIPoly2dOutlineImpl::Accept (ModelData_PMIOutlineVisitor& theVisitor)
{
    const ModelData_PMIPoly2dOutline aHandle (this);
    theVisitor (aHandle);
}

} // namespace internal

ModelData_PMIPoly2dOutline::ModelData_PMIPoly2dOutline (const ModelData_PolyLine2dSet& theLineSet)
{
    SetLineSet (theLineSet);
}

ModelData_PMIPoly2dOutline::ModelData_PMIPoly2dOutline (const internal::ModelData_PMIPoly2dOutlineImpl* theImpl)
    : ModelData_PMIOutline (theImpl)
{}

void ModelData_PMIPoly2dOutline::SetLineSet (const ModelData_PolyLine2dSet& theLineSet)
{
    // Tested before the creation below, so a null set does not turn a null outline into an empty
    // one.
    if (theLineSet.IsNull()) {
        return;
    }
    if (IsNull()) {
        SetImpl (new internal::ModelData_PMIPoly2dOutlineImpl());
    }
    // The cast is unchecked: a non-null handle must already hold this kind of outline.
    static_cast<internal::ModelData_PMIPoly2dOutlineImpl*> (Impl())->myLineSet = theLineSet;
}

ModelData_PolyLine2dSet ModelData_PMIPoly2dOutline::LineSet() const
{
    return IsNull() ? ModelData_PolyLine2dSet() : static_cast<const internal::ModelData_PMIPoly2dOutlineImpl*> (Impl())->myLineSet;
}

// dynamic_cast gives null for a null pointer as well as for another kind, so no separate null test
// is needed.
bool ModelData_PMIPoly2dOutline::CompareType (const ModelData_PMIOutline& theOutline)
{
    return dynamic_cast<const internal::ModelData_PMIPoly2dOutlineImpl*> (theOutline.Impl()) != nullptr;
}

} // namespace velto
