#include <AlgoBlend_InterCurveAdaptor.hxx>

#include <ElCLib.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <gp_Cylinder.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (AlgoBlend_InterCurveAdaptor, Adaptor3d_Curve)

AlgoBlend_InterCurveAdaptor::AlgoBlend_InterCurveAdaptor (const opencascade::handle<Adaptor3d_Curve>& thePath,
                                                          const AlgoBlend_Support&                    theSupport,
                                                          const opencascade::handle<Geom2d_Curve>&    theLaw)
    : myPath (thePath), mySupport (theSupport), myLaw (theLaw),
      myFirst (thePath->FirstParameter()), myLast (thePath->LastParameter()),
      myScale (myLast > myFirst ? 1. / (myLast - myFirst) : 1.),
      myIsCylinder (!theSupport.Geometry().IsNull() && theSupport.Geometry()->IsKind (STANDARD_TYPE (Geom_CylindricalSurface))),
      myOrigin (myFirst)
{}

AlgoBlend_InterCurveAdaptor::~AlgoBlend_InterCurveAdaptor()
{
    myLaw.Nullify();
    mySupport = AlgoBlend_Support();
    myPath.Nullify();
}

double AlgoBlend_InterCurveAdaptor::Radius (double theT) const
{
    return myLaw.IsNull() ? 0. : std::abs (myLaw->Value ((theT - myOrigin) * myScale).X());
}

opencascade::handle<Adaptor3d_Curve> AlgoBlend_InterCurveAdaptor::ShallowCopy() const
{
    return new AlgoBlend_InterCurveAdaptor (*this);
}

GeomAbs_Shape AlgoBlend_InterCurveAdaptor::Continuity() const
{
    return std::min (myPath->Continuity(), GeomAbs_C2);
}

Standard_Integer AlgoBlend_InterCurveAdaptor::NbIntervals (const GeomAbs_Shape theS) const
{
    return myPath->Trim (myFirst, myLast, 1e-12)->NbIntervals (theS);
}

void AlgoBlend_InterCurveAdaptor::Intervals (TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const
{
    myPath->Trim (myFirst, myLast, 1e-12)->Intervals (theT, theS);
}

opencascade::handle<Adaptor3d_Curve> AlgoBlend_InterCurveAdaptor::Trim (const Standard_Real theFirst,
                                                                        const Standard_Real theLast,
                                                                        const Standard_Real) const
{
    opencascade::handle<AlgoBlend_InterCurveAdaptor> aCopy = new AlgoBlend_InterCurveAdaptor (*this);
    aCopy->myFirst = theFirst;
    aCopy->myLast  = theLast;
    return aCopy;
}

Standard_Boolean AlgoBlend_InterCurveAdaptor::IsClosed() const
{
    return Value (myFirst).Distance (Value (myLast)) <= 1e-7;
}

void AlgoBlend_InterCurveAdaptor::D0 (const Standard_Real theT, gp_Pnt& theP) const
{
    const gp_Pnt aCentre = myPath->Value (theT);
    if (myIsCylinder) {
        // The foot on a cylinder is radial: no search needed.
        const gp_Cylinder aCylinder = opencascade::handle<Geom_CylindricalSurface>::DownCast (mySupport.Geometry())->Cylinder();
        const gp_Ax1      anAxis    = aCylinder.Axis();
        const gp_Pnt      anOnAxis  = ElCLib::Value (ElCLib::Parameter (gp_Lin (anAxis), aCentre), gp_Lin (anAxis));
        const gp_Vec      aRadial (anOnAxis, aCentre);
        if (aRadial.Magnitude() > 1e-12) {
            theP = anOnAxis.Translated (aRadial.Normalized() * aCylinder.Radius());
            return;
        }
    }
    if (mySupport.IsSurface()) {
        GeomAPI_ProjectPointOnSurf aProjector (aCentre, mySupport.Surface());
        if (aProjector.NbPoints() == 0) {
            throw Standard_Failure ("No contact point on the blend support");
        }
        theP = aProjector.NearestPoint();
        return;
    }
    const opencascade::handle<Geom_Curve> aCurve = mySupport.Curve();
    if (aCurve.IsNull()) {
        throw Standard_Failure ("No blend support");
    }
    GeomAPI_ProjectPointOnCurve aProjector (aCentre, aCurve);
    if (aProjector.NbPoints() == 0) {
        throw Standard_Failure ("No contact point on the blend support");
    }
    theP = aProjector.NearestPoint();
}

gp_Pnt AlgoBlend_InterCurveAdaptor::Value (const Standard_Real theT) const
{
    gp_Pnt aP;
    D0 (theT, aP);
    return aP;
}

double AlgoBlend_InterCurveAdaptor::Step() const
{
    return std::max (1e-4 * (myLast - myFirst), 1e-7);
}

void AlgoBlend_InterCurveAdaptor::D1 (const Standard_Real theT, gp_Pnt& theP, gp_Vec& theV) const
{
    const double aH = Step();
    D0 (theT, theP);
    theV = gp_Vec ((Value (theT + aH).XYZ() - Value (theT - aH).XYZ()) / (2. * aH));
}

void AlgoBlend_InterCurveAdaptor::D2 (const Standard_Real theT, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
    const double aH = Step();
    D0 (theT, theP);
    const gp_XYZ aM = Value (theT - aH).XYZ(), aP = Value (theT + aH).XYZ();
    theV1 = gp_Vec ((aP - aM) / (2. * aH));
    theV2 = gp_Vec ((aP + aM - 2. * theP.XYZ()) / (aH * aH));
}

void AlgoBlend_InterCurveAdaptor::D3 (const Standard_Real theT, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2,
                                      gp_Vec& theV3) const
{
    const double aH = Step();
    D2 (theT, theP, theV1, theV2);
    const gp_XYZ aM2 = Value (theT - 2. * aH).XYZ(), aM = Value (theT - aH).XYZ();
    const gp_XYZ aP = Value (theT + aH).XYZ(), aP2 = Value (theT + 2. * aH).XYZ();
    theV3 = gp_Vec ((aP2 - 2. * aP + 2. * aM - aM2) / (2. * aH * aH * aH));
}

gp_Vec AlgoBlend_InterCurveAdaptor::DN (const Standard_Real theT, const Standard_Integer theN) const
{
    gp_Pnt aP;
    gp_Vec aV[3];
    if (theN < 1 || theN > 3) {
        throw Standard_Failure ("Derivative order out of range");
    }
    D3 (theT, aP, aV[0], aV[1], aV[2]);
    return aV[theN - 1];
}

Standard_Real AlgoBlend_InterCurveAdaptor::Resolution (const Standard_Real theR3d) const
{
    return myPath->Resolution (theR3d);
}

} // namespace internal
} // namespace velto
