/*
 * Implements the 2D curve outline as a thin handle over a separate object that holds the curve
 * list. Append creates that object on first need, and the count reads a missing object as zero
 * curves. When the object is visited, it wraps itself in a handle again and passes that to the
 * visitor.
 */
#include <ModelData_PMICurve2dOutline.hxx>

#include <ModelData_PMICurve2dOutlineImpl.hxx>
#include <ModelData_PMIOutlineVisitor.hxx>

namespace velto {

namespace internal {

void ModelData_PMICurve2dOutlineImpl::Accept (ModelData_PMIOutlineVisitor& theVisitor)
{
    const ModelData_PMICurve2dOutline aHandle (this);
    theVisitor (aHandle);
}

} // namespace internal

ModelData_PMICurve2dOutline::ModelData_PMICurve2dOutline (const internal::ModelData_PMICurve2dOutlineImpl* theImpl)
    : ModelData_PMIOutline (theImpl)
{}

void ModelData_PMICurve2dOutline::Append (const ModelData_Curve2d& theCurve)
{
    // Tested before the object is created, so appending a null curve to a null outline leaves it
    // null.
    if (theCurve.IsNull()) {
        return;
    }
    if (IsNull()) {
        SetImpl (new internal::ModelData_PMICurve2dOutlineImpl());
    }
    static_cast<internal::ModelData_PMICurve2dOutlineImpl*> (Impl())->myCurves.push_back (theCurve);
}

bool ModelData_PMICurve2dOutline::IsEmpty() const
{
    return NumberOfCurves() == 0;
}

size_t ModelData_PMICurve2dOutline::NumberOfCurves() const
{
    return IsNull() ? 0 : static_cast<const internal::ModelData_PMICurve2dOutlineImpl*> (Impl())->myCurves.size();
}

const ModelData_Curve2d& ModelData_PMICurve2dOutline::Curve (size_t theIndex) const
{
    // The reference points into the vector, so it is valid only until an Append makes the vector
    // reallocate.
    return static_cast<const internal::ModelData_PMICurve2dOutlineImpl*> (Impl())->myCurves[theIndex];
}

bool ModelData_PMICurve2dOutline::CompareType (const ModelData_PMIOutline& theOutline)
{
    return dynamic_cast<const internal::ModelData_PMICurve2dOutlineImpl*> (theOutline.Impl()) != nullptr;
}

} // namespace velto
