/*
 * Answers curve queries by turning them into queries on the held surface with one parameter fixed.
 * The iso type decides, in one place per method, whether the running parameter is U or V, and the
 * limits, closure, derivatives and intervals then come from that direction. Continuity, intervals
 * and resolution go through an adaptor built on the spot, so nothing is cached between calls. The
 * reversal flag is read by ReversedParameter alone.
 */
#include <AlgoGeom_IsoCurve.hxx>

#include <AlgoGeom_SurfaceAdaptor.hxx>

#include <Standard_NullObject.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <algorithm>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (AlgoGeom_IsoCurve, AlgoGeom_UserDefinedCurve)

AlgoGeom_IsoCurve::AlgoGeom_IsoCurve (const boost::intrusive_ptr<Geom_Surface>& theSurface, GeomAbs_IsoType theType,
                                      double theValue)
    : mySurface (theSurface), myValue (theValue), myType (theType), myIsReversed (false)
{
    // The limits and evaluators below use mySurface without testing it, so a null surface has to
    // be stopped here.
    if (!mySurface) {
        throw Standard_NullObject ("AlgoGeom_IsoCurve: null surface");
    }
}

void AlgoGeom_IsoCurve::Transform (const gp_Trsf&) {}

opencascade::handle<Geom_Geometry> AlgoGeom_IsoCurve::Copy() const
{
    // The surface is duplicated too, so the new curve does not share it with this one. Surface
    // Copy returns a plain geometry handle, hence the cast back.
    const opencascade::handle<Geom_Surface> aCopy = opencascade::handle<Geom_Surface>::DownCast (mySurface->Copy());
    return new AlgoGeom_IsoCurve (boost::intrusive_ptr<Geom_Surface> (aCopy.get()), myType, myValue);
}

void AlgoGeom_IsoCurve::Reverse()
{
    myIsReversed = !myIsReversed;
}

Standard_Real AlgoGeom_IsoCurve::ReversedParameter (const Standard_Real theU) const
{
    if (!myIsReversed) {
        return theU;
    }
    const double aFirst = FirstParameter();
    const double aLast = LastParameter();
    // With limits 2 and 5 the parameter 3 mirrors to 4. A parameter of 6 would mirror to 1 and is
    // clamped to 2, so the result stays within the limits.
    return std::min (std::max (aFirst + aLast - theU, aFirst), aLast);
}

Standard_Real AlgoGeom_IsoCurve::TransformedParameter (const Standard_Real theU, const gp_Trsf&) const
{
    return theU;
}

Standard_Real AlgoGeom_IsoCurve::ParametricTransformation (const gp_Trsf&) const
{
    return 1.;
}

Standard_Real AlgoGeom_IsoCurve::FirstParameter() const
{
    double aU1, aU2, aV1, aV2;
    mySurface->Bounds (aU1, aU2, aV1, aV2);
    // A U iso holds U fixed and runs along V, so its limits are the V bounds.
    return isUIso() ? aV1 : aU1;
}

Standard_Real AlgoGeom_IsoCurve::LastParameter() const
{
    double aU1, aU2, aV1, aV2;
    mySurface->Bounds (aU1, aU2, aV1, aV2);
    return isUIso() ? aV2 : aU2;
}

Standard_Boolean AlgoGeom_IsoCurve::IsClosed() const
{
    return isUIso() ? mySurface->IsVClosed() : mySurface->IsUClosed();
}

Standard_Boolean AlgoGeom_IsoCurve::IsPeriodic() const
{
    return isUIso() ? mySurface->IsVPeriodic() : mySurface->IsUPeriodic();
}

Standard_Real AlgoGeom_IsoCurve::Period() const
{
    return isUIso() ? mySurface->VPeriod() : mySurface->UPeriod();
}

GeomAbs_Shape AlgoGeom_IsoCurve::Continuity() const
{
    const AlgoGeom_SurfaceAdaptor anAdaptor (mySurface);
    return isUIso() ? anAdaptor.VContinuity() : anAdaptor.UContinuity();
}

gp_Vec AlgoGeom_IsoCurve::DN (const Standard_Real theU, const Standard_Integer theN) const
{
    // The whole order goes to the running direction and 0 to the fixed one.
    return isUIso() ? mySurface->DN (myValue, theU, 0, theN) : mySurface->DN (theU, myValue, theN, 0);
}

bool AlgoGeom_IsoCurve::DN (double theU, int theN, gp_Pnt& theP, gp_Vec* theV) const
{
    const double aU = isUIso() ? myValue : theU;
    const double aV = isUIso() ? theU : myValue;
    // The running direction picks the U or the V derivative of each order.
    const int aPick = isUIso() ? 1 : 0;
    // Filled in the order of D3: U, V, then UU, VV, UV, then UUU, VVV, UUV, UVV. The pure
    // derivatives open each group, so the groups start at 0, 2 and 5, and a U iso takes entries 1,
    // 3 and 6.
    gp_Vec aD[9];
    // theV needs room for theN vectors; order 0 does not touch it.
    switch (theN) {
        case 0:
            mySurface->D0 (aU, aV, theP);
            break;
        case 1:
            mySurface->D1 (aU, aV, theP, aD[0], aD[1]);
            theV[0] = aD[aPick];
            break;
        case 2:
            mySurface->D2 (aU, aV, theP, aD[0], aD[1], aD[2], aD[3], aD[4]);
            theV[0] = aD[aPick];
            theV[1] = aD[2 + aPick];
            break;
        case 3:
            mySurface->D3 (aU, aV, theP, aD[0], aD[1], aD[2], aD[3], aD[4], aD[5], aD[6], aD[7], aD[8]);
            theV[0] = aD[aPick];
            theV[1] = aD[2 + aPick];
            theV[2] = aD[5 + aPick];
            break;
        default:
            break;
    }
    return true;
}

int AlgoGeom_IsoCurve::NbIntervals (GeomAbs_Shape theContinuity) const
{
    const AlgoGeom_SurfaceAdaptor anAdaptor (mySurface);
    return isUIso() ? anAdaptor.NbVIntervals (theContinuity) : anAdaptor.NbUIntervals (theContinuity);
}

void AlgoGeom_IsoCurve::Intervals (NCollection_Array1<double>& theParams, GeomAbs_Shape theContinuity) const
{
    // theParams has to hold one value more than NbIntervals returns for the same continuity.
    const AlgoGeom_SurfaceAdaptor anAdaptor (mySurface);
    if (isUIso()) {
        anAdaptor.VIntervals (theParams, theContinuity);
    } else {
        anAdaptor.UIntervals (theParams, theContinuity);
    }
}

double AlgoGeom_IsoCurve::Resolution (double theTolerance3d) const
{
    const AlgoGeom_SurfaceAdaptor anAdaptor (mySurface);
    return isUIso() ? anAdaptor.VResolution (theTolerance3d) : anAdaptor.UResolution (theTolerance3d);
}

void AlgoGeom_IsoCurve::DomainExtension (std::array<double, 2>& theExtension) const
{
    theExtension = { 0., 0. };
}

} // namespace internal
} // namespace velto
