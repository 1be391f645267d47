#include <ModelData_PMICompositeOutline.hxx>

#include <ModelData_PMICompositeOutlineImpl.hxx>
#include <ModelData_PMIOutlineVisitor.hxx>

namespace velto {

namespace internal {

void ModelData_PMICompositeOutlineImpl::Accept (ModelData_PMIOutlineVisitor& theVisitor)
{
    const ModelData_PMICompositeOutline aHandle (this);
    if (theVisitor.VisitEnter (aHandle)) {
        for (size_t i = 0; i < myOutlines.size(); ++i) {
            // A copy: the visitor may append to this composite meanwhile.
            const ModelData_PMIOutline aChild = myOutlines[i];
            aChild.Accept (theVisitor);
        }
    }
    theVisitor.VisitLeave (aHandle);
}

} // namespace internal

ModelData_PMICompositeOutline::ModelData_PMICompositeOutline (const internal::ModelData_PMICompositeOutlineImpl* theImpl)
    : ModelData_PMIOutline (theImpl)
{}

void ModelData_PMICompositeOutline::Append (const ModelData_PMIOutline& theOutline)
{
    if (theOutline.IsNull()) {
        return;
    }
    if (IsNull()) {
        SetImpl (new internal::ModelData_PMICompositeOutlineImpl());
    }
    static_cast<internal::ModelData_PMICompositeOutlineImpl*> (Impl())->myOutlines.push_back (theOutline);
}

bool ModelData_PMICompositeOutline::IsEmpty() const
{
    return NumberOfOutlines() == 0;
}

size_t ModelData_PMICompositeOutline::NumberOfOutlines() const
{
    return IsNull() ? 0 : static_cast<const internal::ModelData_PMICompositeOutlineImpl*> (Impl())->myOutlines.size();
}

const ModelData_PMIOutline& ModelData_PMICompositeOutline::Outline (size_t theIndex) const
{
    return static_cast<const internal::ModelData_PMICompositeOutlineImpl*> (Impl())->myOutlines[theIndex];
}

bool ModelData_PMICompositeOutline::CompareType (const ModelData_PMIOutline& theOutline)
{
    return dynamic_cast<const internal::ModelData_PMICompositeOutlineImpl*> (theOutline.Impl()) != nullptr;
}

} // namespace velto
