/*
 * Answers the copy, continuity and interval queries of a 3D extended curve by asking the basis and
 * then adjusting for the junctions. NbIntervals and Intervals branch on the same conditions, so an
 * array with one slot more than the count fits exactly.
 */
#include <AlgoGeom_ExtendedCurve.hxx>

#include <algorithm>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (AlgoGeom_ExtendedCurve, AlgoGeom_ExtendedCurve::base_curve)

bool AlgoGeom_ExtendedCurve::IsInsideBasisDomain (double theU) const
{
    return myIsPeriodic || (theU >= myFirst - THE_PARAM_TOL && theU <= myLast + THE_PARAM_TOL);
}

opencascade::handle<Geom_Geometry> AlgoGeom_ExtendedCurve::Copy() const
{
    const opencascade::handle<Geom_Geometry> aBasis = myBasis->Copy();
    return new AlgoGeom_ExtendedCurve (boost::intrusive_ptr<Geom_Curve> (static_cast<Geom_Curve*> (aBasis.get())), myFactor);
}

GeomAbs_Shape AlgoGeom_ExtendedCurve::Continuity() const
{
    // Taking the minimum works because the enumeration runs C0, G1, C1, G2, C2, C3, CN.
    return std::min (myBasis->Continuity(), GeomAbs_C1);
}

int AlgoGeom_ExtendedCurve::NbIntervals (GeomAbs_Shape theContinuity) const
{
    if (theContinuity == GeomAbs_C0) {
        return 1;
    }
    const bool isAboveC1 = theContinuity > GeomAbs_C1;
    const int aCount = basisAdaptor().NbIntervals (isAboveC1 ? theContinuity : GeomAbs_C1);
    return isAboveC1 && IsExtensible() ? aCount + 2 : aCount;
}

void AlgoGeom_ExtendedCurve::Intervals (NCollection_Array1<double>& theParams, GeomAbs_Shape theContinuity) const
{
    const int aLower = theParams.Lower(), anUpper = theParams.Upper();
    if (theContinuity != GeomAbs_C0) {
        const bool isAboveC1 = theContinuity > GeomAbs_C1;
        // With two basis intervals the array has five slots, say 1 to 5: the basis writes its
        // three parameters to slots 2 to 4, and the extended ends go to 1 and 5.
        if (isAboveC1 && IsExtensible()) {
            // The basis fills the inner part, seen from index 1.
            NCollection_Array1<double> anInner (theParams.ChangeValue (aLower + 1), 1, anUpper - aLower - 1);
            basisAdaptor().Intervals (anInner, theContinuity);
        } else {
            basisAdaptor().Intervals (theParams, isAboveC1 ? theContinuity : GeomAbs_C1);
            if (isAboveC1) {
                return;
            }
        }
    }
    theParams.SetValue (aLower, FirstParameter());
    theParams.SetValue (anUpper, LastParameter());
}

} // namespace internal
} // namespace velto
