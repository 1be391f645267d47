/*
 * Gives typed access to a 3D polyline set stored in a generic outline handle. SetLineSet() creates
 * the implementation when the handle is null, and otherwise replaces the set in the existing one.
 */
#include <ModelData_PMIPolyOutline.hxx>

#include <ModelData_PMIPolyOutlineImpl.hxx>
#include <ModelData_PMIOutlineVisitor.hxx>

namespace velto {

namespace internal {

void ModelData_PMIPolyOutlineImpl::Accept (ModelData_PMIOutlineVisitor& theVisitor)
{
    const ModelData_PMIPolyOutline aHandle (this);
    theVisitor (aHandle);
}

} // namespace internal

ModelData_PMIPolyOutline::ModelData_PMIPolyOutline (const ModelData_PolyLineSet& theLineSet)
{
    SetLineSet (theLineSet);
}

ModelData_PMIPolyOutline::ModelData_PMIPolyOutline (const internal::ModelData_PMIPolyOutlineImpl* theImpl)
    : ModelData_PMIOutline (theImpl)
{}

void ModelData_PMIPolyOutline::SetLineSet (const ModelData_PolyLineSet& theLineSet)
{
    // Returning before the creation step keeps a null outline null when there is nothing to store.
    if (theLineSet.IsNull()) {
        return;
    }
    if (IsNull()) {
        SetImpl (new internal::ModelData_PMIPolyOutlineImpl());
    }
    // Relies on a non-null handle holding this kind of outline, since static_cast does not check
    // it.
    static_cast<internal::ModelData_PMIPolyOutlineImpl*> (Impl())->myLineSet = theLineSet;
}

ModelData_PolyLineSet ModelData_PMIPolyOutline::LineSet() const
{
    return IsNull() ? ModelData_PolyLineSet() : static_cast<const internal::ModelData_PMIPolyOutlineImpl*> (Impl())->myLineSet;
}

// A null outline and an outline of another kind both make the dynamic_cast yield null, hence
// false.
bool ModelData_PMIPolyOutline::CompareType (const ModelData_PMIOutline& theOutline)
{
    return dynamic_cast<const internal::ModelData_PMIPolyOutlineImpl*> (theOutline.Impl()) != nullptr;
}

} // namespace velto
