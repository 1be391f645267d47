/*
 * Implements the 3D curve outline as a handle whose curve list lives in a separate implementation
 * object. A default handle has no such object; the first Append of a non-null curve creates it.
 * Emptiness is derived from the count, so the null case is handled in one place.
 */
#include <ModelData_PMICurveOutline.hxx>

#include <ModelData_PMICurveOutlineImpl.hxx>
#include <ModelData_PMIOutlineVisitor.hxx>

namespace velto {

namespace internal {

void ModelData_PMICurveOutlineImpl::Accept (ModelData_PMIOutlineVisitor& theVisitor)
{
    // The handle has the concrete type, so the visitor call is resolved for a curve outline and
    // not for the base outline.
    const ModelData_PMICurveOutline aHandle (this);
    theVisitor (aHandle);
}

} // namespace internal

ModelData_PMICurveOutline::ModelData_PMICurveOutline (const internal::ModelData_PMICurveOutlineImpl* theImpl)
    : ModelData_PMIOutline (theImpl)
{}

void ModelData_PMICurveOutline::Append (const ModelData_Curve& theCurve)
{
    if (theCurve.IsNull()) {
        return;
    }
    if (IsNull()) {
        SetImpl (new internal::ModelData_PMICurveOutlineImpl());
    }
    static_cast<internal::ModelData_PMICurveOutlineImpl*> (Impl())->myCurves.push_back (theCurve);
}

bool ModelData_PMICurveOutline::IsEmpty() const
{
    return NumberOfCurves() == 0;
}

size_t ModelData_PMICurveOutline::NumberOfCurves() const
{
    return IsNull() ? 0 : static_cast<const internal::ModelData_PMICurveOutlineImpl*> (Impl())->myCurves.size();
}

const ModelData_Curve& ModelData_PMICurveOutline::Curve (size_t theIndex) const
{
    return static_cast<const internal::ModelData_PMICurveOutlineImpl*> (Impl())->myCurves[theIndex];
}

bool ModelData_PMICurveOutline::CompareType (const ModelData_PMIOutline& theOutline)
{
    // A dynamic_cast of a null pointer gives null, so a null outline returns false without a test
    // of its own.
    return dynamic_cast<const internal::ModelData_PMICurveOutlineImpl*> (theOutline.Impl()) != nullptr;
}

} // namespace velto
