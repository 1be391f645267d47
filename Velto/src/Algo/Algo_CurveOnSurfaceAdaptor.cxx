/*
 * Evaluates the 3D curve that a pcurve traces on a surface by passing calls to a wrapped kernel
 * curve-on-surface adaptor. Each constructor loads the two adaptors and then runs Init, which
 * caches the pcurve's range and decides whether the 3D curve counts as periodic. Point and
 * derivative calls first pass their parameter through AdjustParameter, which depends on those
 * cached values; queries about the curve's kind, poles or resolution go straight through. Whatever
 * replaces the pcurve must therefore refresh the cached range as well, which Reverse does by hand
 * without running Init.
 */
#include <Algo_CurveOnSurfaceAdaptor.hxx>

#include <AlgoGeom_SurfaceAdaptor.hxx>

#include <ElCLib.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Standard_NullObject.hxx>

#include <cfloat>
#include <cmath>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::Algo_CurveOnSurfaceAdaptor, Adaptor3d_Curve)

namespace velto {
namespace internal {

namespace {

// Used on surface parameters in Init and on curve parameters in AdjustParameter, so it is a
// parametric tolerance and not a 3D distance.
const double Algo_CurveOnSurfaceAdaptor_Tolerance = 1e-9;

//! The kit's surface adaptor: own surfaces answer for themselves, kernel
//! surfaces through the kernel's adaptor.
opencascade::handle<Adaptor3d_Surface> Algo_CurveOnSurfaceAdaptor_Surface (const opencascade::handle<Geom_Surface>& theSurface)
{
    return new AlgoGeom_SurfaceAdaptor (theSurface.get());
}

} // namespace

// The kernel keeps the reference count inside the object, so handles made from the raw pointers
// share ownership with the caller's pointers.
Algo_CurveOnSurfaceAdaptor::Algo_CurveOnSurfaceAdaptor (const boost::intrusive_ptr<Geom2d_Curve>& theCurve,
                                                        const boost::intrusive_ptr<Geom_Surface>& theSurface)
    : Algo_CurveOnSurfaceAdaptor (opencascade::handle<Geom2d_Curve> (theCurve.get()),
                                  opencascade::handle<Geom_Surface> (theSurface.get()))
{
}

Algo_CurveOnSurfaceAdaptor::Algo_CurveOnSurfaceAdaptor (const opencascade::handle<Geom2d_Curve>& theCurve,
                                                        const opencascade::handle<Geom_Surface>& theSurface)
    : myCOS (new Geom2dAdaptor_Curve (theCurve), Algo_CurveOnSurfaceAdaptor_Surface (theSurface)),
      myFirst (0.), myLast (0.), myPeriod (DBL_MAX), myIsPeriodic (false), myIsPCurveClosed (false)
{
    // Must follow the loading of myCOS, because it reads both adaptors.
    Init();
}

Algo_CurveOnSurfaceAdaptor::Algo_CurveOnSurfaceAdaptor (const opencascade::handle<Geom2d_Curve>& theCurve,
                                                        const opencascade::handle<Geom_Surface>& theSurface,
                                                        double                                   theFirst,
                                                        double                                   theLast)
    : myFirst (0.), myLast (0.), myPeriod (DBL_MAX), myIsPeriodic (false), myIsPCurveClosed (false)
{
    // Tested first because Bounds is called through this handle just below.
    if (theSurface.IsNull()) {
        throw Standard_NullObject ("GeomAdaptor_Surface::Load");
    }
    double aU1, aU2, aV1, aV2;
    theSurface->Bounds (aU1, aU2, aV1, aV2);
    // Only the pcurve is cut here; the surface keeps its full bounds. Init then takes theFirst and
    // theLast as the cached range from the new pcurve adaptor.
    myCOS.Load (new Geom2dAdaptor_Curve (theCurve, theFirst, theLast),
                new GeomAdaptor_Surface (theSurface, aU1, aU2, aV1, aV2, 0., 0.));
    Init();
}

Algo_CurveOnSurfaceAdaptor::Algo_CurveOnSurfaceAdaptor (const opencascade::handle<Adaptor2d_Curve2d>& theCurve,
                                                        const opencascade::handle<Adaptor3d_Surface>& theSurface)
    : myCOS (theCurve, theSurface),
      myFirst (0.), myLast (0.), myPeriod (DBL_MAX), myIsPeriodic (false), myIsPCurveClosed (false)
{
    Init();
}

opencascade::handle<Adaptor3d_Curve> Algo_CurveOnSurfaceAdaptor::ShallowCopy() const
{
    opencascade::handle<Adaptor2d_Curve2d> aCurve   = GetCurve().IsNull() ? GetCurve() : GetCurve()->ShallowCopy();
    opencascade::handle<Adaptor3d_Surface> aSurface = GetSurface().IsNull() ? GetSurface() : GetSurface()->ShallowCopy();
    opencascade::handle<Algo_CurveOnSurfaceAdaptor> aCopy = new Algo_CurveOnSurfaceAdaptor (aCurve, aSurface);
    // The constructor has already run Init on the copied adaptors. Its findings are overwritten
    // with this object's state, so that both agree even where Reverse has changed the range
    // without deriving the periodicity again.
    aCopy->myFirst          = myFirst;
    aCopy->myLast           = myLast;
    aCopy->myPeriod         = myPeriod;
    aCopy->myIsPeriodic     = myIsPeriodic;
    aCopy->myIsPCurveClosed = myIsPCurveClosed;
    return aCopy;
}

void Algo_CurveOnSurfaceAdaptor::Init()
{
    // Reset first, so that a repeated call does not keep a period found for earlier adaptors.
    myIsPeriodic = false;
    myPeriod     = DBL_MAX;
    const opencascade::handle<Adaptor2d_Curve2d>& aCurve = GetCurve();
    myIsPCurveClosed = aCurve->IsPeriodic() || aCurve->IsClosed();
    myFirst          = aCurve->FirstParameter();
    myLast           = aCurve->LastParameter();
    // A closed pcurve settles the question without looking at the surface. The period is the
    // length of the adaptor's range: a closed pcurve over [1, 5] gets period 4.
    if (myIsPCurveClosed) {
        myIsPeriodic = true;
        myPeriod     = myLast - myFirst;
        return;
    }
    const opencascade::handle<Adaptor3d_Surface>& aSurface = GetSurface();
    const bool aUClosed = aSurface->IsUClosed();
    const bool aVClosed = aSurface->IsVClosed();
    if (!aUClosed && !aVClosed) {
        return;
    }
    // An open pcurve can still close in 3D by crossing the surface's seam, so the distance between
    // its ends is compared with the full parameter range of each closed direction.
    const double aRU = aSurface->LastUParameter() - aSurface->FirstUParameter();
    const double aRV = aSurface->LastVParameter() - aSurface->FirstVParameter();
    const gp_Pnt2d aA = aCurve->Value (myFirst);
    const gp_Pnt2d aB = aCurve->Value (myLast);
    const double aDU = std::abs (aA.X() - aB.X());
    const double aDV = std::abs (aA.Y() - aB.Y());
    const double aTol = Algo_CurveOnSurfaceAdaptor_Tolerance;
    const bool aOnceU = aUClosed && std::abs (aDU - aRU) < aTol;
    const bool aOnceV = aVClosed && std::abs (aDV - aRV) < aTol;
    // Take a surface closed in U only, with U range 6. Ends (0, 3) and (6, 3) give differences 6
    // and 0, hence periodic; (0, 3) and (6, 5) end 2 apart in V and stay open; (0, 3) and (12, 3)
    // run round twice and do not match either. The last alternative accepts one turn in both
    // closed directions at once. Only the end points are compared, so nothing is known about the
    // tangents at the joint.
    if ((aOnceU && aDV < aTol) || (aOnceV && aDU < aTol) || (aOnceU && aOnceV)) {
        myIsPeriodic = true;
        myPeriod     = myLast - myFirst;
    }
}

void Algo_CurveOnSurfaceAdaptor::Reverse()
{
    // Any other kind of 2D adaptor leaves the object unchanged, without an error.
    opencascade::handle<Geom2dAdaptor_Curve> anAdaptor = opencascade::handle<Geom2dAdaptor_Curve>::DownCast (GetCurve());
    if (anAdaptor.IsNull()) {
        return;
    }
    const opencascade::handle<Geom2d_Curve>& aCurve = anAdaptor->Curve();
    // The ends swap roles: the old last parameter maps to the new first one. For a line, whose
    // reversed parameter is -t, [2, 5] becomes [-5, -2]. Both are computed before Load replaces
    // the adaptor's curve.
    const double aFirst = aCurve->ReversedParameter (myLast);
    const double aLast  = aCurve->ReversedParameter (myFirst);
    // Reversed returns a new curve, so the original 2D curve is untouched, but the adaptor is
    // reloaded in place and anyone else holding it sees the reversal.
    anAdaptor->Load (aCurve->Reversed(), aFirst, aLast);
    myFirst = aFirst;
    myLast  = aLast;
    // The curve-on-surface adaptor keeps what it derived from the pcurve
    // (its kind, its 3D line or circle) and must see the new one.
    myCOS.Load (opencascade::handle<Adaptor2d_Curve2d> (anAdaptor));
}

double Algo_CurveOnSurfaceAdaptor::AdjustParameter (double theT) const
{
    // A periodic or closed pcurve receives the parameter unchanged, even outside the range.
    if (myIsPCurveClosed) {
        return theT;
    }
    const double aTol = Algo_CurveOnSurfaceAdaptor_Tolerance;
    // Without the margin, a parameter a rounding error past myLast would wrap to the start, which
    // on an open pcurve is a different point in UV.
    if (theT >= myFirst - aTol && theT <= myLast + aTol) {
        return theT;
    }
    // With range [0, 6], 7.5 becomes 1.5 and -1 becomes 5. This also happens when the curve was
    // not found periodic.
    return ElCLib::InPeriod (theT, myFirst, myLast);
}

// The bounds come from the wrapped adaptor while wrapping uses myFirst and myLast, so the two must
// be kept equal.
Standard_Real Algo_CurveOnSurfaceAdaptor::FirstParameter() const { return myCOS.FirstParameter(); }
Standard_Real Algo_CurveOnSurfaceAdaptor::LastParameter() const { return myCOS.LastParameter(); }
GeomAbs_Shape Algo_CurveOnSurfaceAdaptor::Continuity() const { return myCOS.Continuity(); }

Standard_Integer Algo_CurveOnSurfaceAdaptor::NbIntervals (const GeomAbs_Shape theS) const
{
    return myCOS.NbIntervals (theS);
}

void Algo_CurveOnSurfaceAdaptor::Intervals (TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const
{
    // As usual in the kernel, theT must hold one value more than NbIntervals returns for the same
    // continuity.
    myCOS.Intervals (theT, theS);
}

Standard_Boolean Algo_CurveOnSurfaceAdaptor::IsClosed() const
{
    // A curve found periodic by Init is closed by definition; otherwise the wrapped adaptor
    // decides.
    return myIsPeriodic || myCOS.IsClosed();
}

Standard_Boolean Algo_CurveOnSurfaceAdaptor::IsPeriodic() const { return myIsPeriodic; }

Standard_Real Algo_CurveOnSurfaceAdaptor::Period() const
{
    // A curve that is not periodic answers with the length of its range instead of raising.
    return myIsPeriodic ? myPeriod : myCOS.LastParameter() - myCOS.FirstParameter();
}

gp_Pnt Algo_CurveOnSurfaceAdaptor::Value (const Standard_Real theU) const
{
    // Goes through D0, so the parameter is wrapped here too.
    gp_Pnt aP;
    D0 (theU, aP);
    return aP;
}

void Algo_CurveOnSurfaceAdaptor::D0 (const Standard_Real theU, gp_Pnt& theP) const
{
    myCOS.D0 (AdjustParameter (theU), theP);
}

void Algo_CurveOnSurfaceAdaptor::D1 (const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV) const
{
    myCOS.D1 (AdjustParameter (theU), theP, theV);
}

void Algo_CurveOnSurfaceAdaptor::D2 (const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
    myCOS.D2 (AdjustParameter (theU), theP, theV1, theV2);
}

void Algo_CurveOnSurfaceAdaptor::D3 (const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const
{
    myCOS.D3 (AdjustParameter (theU), theP, theV1, theV2, theV3);
}

gp_Vec Algo_CurveOnSurfaceAdaptor::DN (const Standard_Real theU, const Standard_Integer theN) const
{
    return myCOS.DN (AdjustParameter (theU), theN);
}

Standard_Real Algo_CurveOnSurfaceAdaptor::Resolution (const Standard_Real theR3d) const { return myCOS.Resolution (theR3d); }
// GetType tells which of the accessors below applies; each is meaningful only for its own kind of
// curve.
GeomAbs_CurveType Algo_CurveOnSurfaceAdaptor::GetType() const { return myCOS.GetType(); }
gp_Lin Algo_CurveOnSurfaceAdaptor::Line() const { return myCOS.Line(); }
gp_Circ Algo_CurveOnSurfaceAdaptor::Circle() const { return myCOS.Circle(); }
gp_Elips Algo_CurveOnSurfaceAdaptor::Ellipse() const { return myCOS.Ellipse(); }
gp_Hypr Algo_CurveOnSurfaceAdaptor::Hyperbola() const { return myCOS.Hyperbola(); }
gp_Parab Algo_CurveOnSurfaceAdaptor::Parabola() const { return myCOS.Parabola(); }
Standard_Integer Algo_CurveOnSurfaceAdaptor::Degree() const { return myCOS.Degree(); }
Standard_Boolean Algo_CurveOnSurfaceAdaptor::IsRational() const { return myCOS.IsRational(); }
Standard_Integer Algo_CurveOnSurfaceAdaptor::NbPoles() const { return myCOS.NbPoles(); }
Standard_Integer Algo_CurveOnSurfaceAdaptor::NbKnots() const { return myCOS.NbKnots(); }
opencascade::handle<Geom_BezierCurve> Algo_CurveOnSurfaceAdaptor::Bezier() const { return myCOS.Bezier(); }
opencascade::handle<Geom_BSplineCurve> Algo_CurveOnSurfaceAdaptor::BSpline() const { return myCOS.BSpline(); }

} // namespace internal
} // namespace velto
