/*
 * Copies a 2D extended curve and passes its continuity and interval queries straight to the basis,
 * so the parameters returned stop at the basis ends even where the curve continues.
 */
#include <AlgoGeom_ExtendedCurve2d.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (AlgoGeom_ExtendedCurve2d, AlgoGeom_ExtendedCurve2d::base_curve)

opencascade::handle<Geom2d_Geometry> AlgoGeom_ExtendedCurve2d::Copy() const
{
    // The handle keeps the copied basis alive until the intrusive pointer takes its own reference.
    const opencascade::handle<Geom2d_Geometry> aBasis = myBasis->Copy();
    return new AlgoGeom_ExtendedCurve2d (boost::intrusive_ptr<Geom2d_Curve> (static_cast<Geom2d_Curve*> (aBasis.get())), myFactor);
}

GeomAbs_Shape AlgoGeom_ExtendedCurve2d::Continuity() const
{
    return myBasis->Continuity();
}

int AlgoGeom_ExtendedCurve2d::NbIntervals (GeomAbs_Shape theContinuity) const
{
    return basisAdaptor().NbIntervals (theContinuity);
}

void AlgoGeom_ExtendedCurve2d::Intervals (NCollection_Array1<double>& theParams, GeomAbs_Shape theContinuity) const
{
    basisAdaptor().Intervals (theParams, theContinuity);
}

} // namespace internal
} // namespace velto
