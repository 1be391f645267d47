/*
 * Computes the contact curve point by point: each evaluation cuts the support with the plane
 * normal to the spine and picks the section point that matches the law's radius. D0 stops at the
 * position, while D1 also solves for the tangent from the conditions that hold the contact in the
 * moving plane and at the law's distance. Parameter range and law scale are kept apart, so
 * trimming does not shift the radius. Interval, closure and period queries are answered by the
 * spine, whose parameter the curve shares.
 */
#include <AlgoBlend_InterCurveAdaptor.hxx>

#include <Algo_Curve.hxx>

#include <ElCLib.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <algorithm>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (AlgoBlend_InterCurveAdaptor, Adaptor3d_Curve)

AlgoBlend_InterCurveAdaptor::AlgoBlend_InterCurveAdaptor (const opencascade::handle<Adaptor3d_Curve>& theSpine,
                                                          const AlgoBlend_Support&                    theSupport,
                                                          const opencascade::handle<Geom2d_Curve>&    theLaw)
    : AlgoBlend_InterCurveAdaptor (theSpine, theSpine->FirstParameter(), theSpine->LastParameter(), theSupport, theLaw)
{}

// The range given here limits only the parameters reported by the adaptor, not how the law is
// read.
AlgoBlend_InterCurveAdaptor::AlgoBlend_InterCurveAdaptor (const opencascade::handle<Adaptor3d_Curve>& theSpine,
                                                          double theFirst, double theLast,
                                                          const AlgoBlend_Support&                 theSupport,
                                                          const opencascade::handle<Geom2d_Curve>& theLaw)
    : mySpine (theSpine), mySupport (theSupport), myLaw (theLaw), myFirst (theFirst), myLast (theLast), myScale (0.),
      myIsCylinder (theSupport.IsSurface() && theSupport.Geometry()->IsKind (STANDARD_TYPE (Geom_CylindricalSurface)))
{
    // The spine's own span is used, not theLast - theFirst. With a spine over 0..10 and a law over
    // 0..1 the scale is 0.1, and a piece trimmed to 2..5 still reads the law at 0.5 for parameter
    // 5. Without a law, or with a zero span, the scale stays 0.
    const double aSpan = theSpine->LastParameter() - theSpine->FirstParameter();
    if (!theLaw.IsNull() && aSpan != 0.) {
        myScale = (theLaw->LastParameter() - theLaw->FirstParameter()) / aSpan;
    }
}

AlgoBlend_InterCurveAdaptor::~AlgoBlend_InterCurveAdaptor()
{
    myLaw.Nullify();
    mySupport = AlgoBlend_Support();
    mySpine.Nullify();
}

// Maps the spine parameter linearly onto the law and takes X of the law's point as radius. Without
// a law the radius is 0.
double AlgoBlend_InterCurveAdaptor::Radius (double theT) const
{
    if (myLaw.IsNull()) {
        return 0.;
    }
    return myLaw->Value (myLaw->FirstParameter() + (theT - mySpine->FirstParameter()) * myScale).X();
}

opencascade::handle<Adaptor3d_Curve> AlgoBlend_InterCurveAdaptor::ShallowCopy() const
{
    // Spine and law are shared through their handles, and the current range is passed on so that a
    // trimmed adaptor stays trimmed.
    return new AlgoBlend_InterCurveAdaptor (mySpine, myFirst, myLast, mySupport, myLaw);
}

GeomAbs_Shape AlgoBlend_InterCurveAdaptor::Continuity() const
{
    // GeomAbs_Shape is ordered by smoothness, so the minimum caps the answer at C1, the highest
    // derivative offered here, and a C0 or G1 spine keeps its lower class.
    return std::min (mySpine->Continuity(), GeomAbs_C1);
}

Standard_Integer AlgoBlend_InterCurveAdaptor::NbIntervals (const GeomAbs_Shape theS) const
{
    return mySpine->NbIntervals (theS);
}

void AlgoBlend_InterCurveAdaptor::Intervals (TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const
{
    mySpine->Intervals (theT, theS);
}

opencascade::handle<Adaptor3d_Curve> AlgoBlend_InterCurveAdaptor::Trim (const Standard_Real theFirst,
                                                                        const Standard_Real theLast,
                                                                        const Standard_Real) const
{
    // Starts from the full spine again, so the new range replaces the present one instead of being
    // nested in it. The tolerance is not used.
    return new AlgoBlend_InterCurveAdaptor (mySpine, theFirst, theLast, mySupport, myLaw);
}

Standard_Boolean AlgoBlend_InterCurveAdaptor::IsClosed() const
{
    return mySpine->IsClosed();
}

Standard_Boolean AlgoBlend_InterCurveAdaptor::IsPeriodic() const
{
    return mySpine->IsPeriodic();
}

Standard_Real AlgoBlend_InterCurveAdaptor::Period() const
{
    return mySpine->Period();
}

// Leaves theP untouched when the axes or the section cannot be found; Value relies on this to keep
// its fallback point.
void AlgoBlend_InterCurveAdaptor::D0 (const Standard_Real theT, gp_Pnt& theP) const
{
    const double r = Radius (theT);
    gp_Ax2 anAxes;
    if (!Section (mySpine, theT, anAxes)) {
        return;
    }
    const gp_Pln aPln ((gp_Ax3 (anAxes)));
    const opencascade::handle<Geom_Plane> aPlane = new Geom_Plane (aPln);
    opencascade::handle<AlgoBlend_HArray1OfIntersection> anOnPlane;
    if (!AlgoBlend_Support::Intersect (aPlane, aPln, mySupport, myIsCylinder, anOnPlane)) {
        return;
    }
    // Plane coordinates (0, 0) are the origin of the section axes, so a projection that writes no
    // result maps back to that origin.
    gp_Pnt2d aResult (0., 0.);
    double   aDistance = 0.;
    AlgoBlend_Support::Project (gp_Pnt2d (0., 0.), anOnPlane, aResult, aDistance, r);
    theP = ElCLib::To3d (anAxes, aResult);
}

gp_Pnt AlgoBlend_InterCurveAdaptor::Value (const Standard_Real theT) const
{
    // Where the section fails the spine point stands for the contact, as
    // for a failed projection; the origin of space is no point of the blend.
    gp_Pnt aP = mySpine->Value (theT);
    D0 (theT, aP);
    return aP;
}

// Finds the contact as D0 does, but also keeps its parameters on the support, because the tangent
// is built from the support's derivatives there.
void AlgoBlend_InterCurveAdaptor::D1 (const Standard_Real theT, gp_Pnt& theP, gp_Vec& theV) const
{
    const double aSqTol = 1e-7 * 1e-7;
    const double r      = Radius (theT);
    gp_Pnt       aP;
    gp_Vec       aV, aV2;
    mySpine->D1 (theT, aP, aV);
    // Where the first derivative vanishes, the second one gives the direction of the spine and so
    // the plane's normal. If both vanish there is no plane to cut with. The tolerance is squared
    // because squared lengths are compared.
    if (aV.SquareMagnitude() <= aSqTol) {
        mySpine->D2 (theT, aP, aV, aV2);
        aV = aV2;
        if (aV.SquareMagnitude() <= aSqTol) {
            return;
        }
    }
    const gp_Ax2 anAxes (aP, gp_Dir (aV));
    const gp_Pln aPln ((gp_Ax3 (anAxes)));
    const opencascade::handle<Geom_Plane> aPlane = new Geom_Plane (aPln);
    opencascade::handle<AlgoBlend_HArray1OfIntersection> anOnPlane, anOnSupport;
    if (!AlgoBlend_Support::Intersect (aPlane, aPln, mySupport, myIsCylinder, anOnPlane, anOnSupport)) {
        return;
    }
    gp_Pnt2d aResult (0., 0.), aResultOnSupport (0., 0.);
    double   aDistance = 0.;
    AlgoBlend_Support::Project (aPln, gp_Pnt2d (0., 0.), anOnPlane, aResult, mySupport, anOnSupport, aResultOnSupport,
                                aDistance, r);
    theP = ElCLib::To3d (anAxes, aResult);

    // The contact X stays in the normal plane, (X - C).T = 0, at the law's
    // distance, |X - C|^2 = r^2; differentiating both along the spine gives
    // X' in the support's tangent directions. Where no system is regular the
    // spine's derivative projected on those directions stands for it.
    gp_Pnt aC;
    gp_Vec aC1, aC2;
    mySpine->D2 (theT, aC, aC1, aC2);
    const double aSpeed = aC1.Magnitude();
    const gp_Vec aTangent = aSpeed > 0. ? aC1 / aSpeed : gp_Vec (anAxes.Direction());
    // Derivative of the unit tangent: the part of C'' across the tangent, divided by the speed. On
    // a circle of radius 2 with C' = (0, 2, 0) and C'' = (-2, 0, 0) it is (-1, 0, 0).
    const gp_Vec aTurn    = aSpeed > 0. ? (aC2 - aTangent * aC2.Dot (aTangent)) / aSpeed : gp_Vec (0., 0., 0.);
    const gp_Vec aD (aC, theP);
    double aR1 = 0.;
    if (!myLaw.IsNull()) {
        gp_Pnt2d aL;
        gp_Vec2d aL1;
        myLaw->D1 (myLaw->FirstParameter() + (theT - mySpine->FirstParameter()) * myScale, aL, aL1);
        // Chain rule from law to spine parameter: a law slope of 3 with scale 0.1 gives r' = 0.3.
        aR1 = aL1.X() * myScale;
    }
    // Right-hand sides: X'.T = C'.T - D.T' and X'.D = C'.D + r r'.
    const double aRhs1 = aC1.Dot (aTangent) - aD.Dot (aTurn);
    const double aRhs2 = aC1.Dot (aD) + r * aR1;
    // On a surface X' = Su u' + Sv v', so the two conditions form a 2x2 system for u' and v'.
    if (mySupport.IsSurface()) {
        gp_Pnt aS;
        gp_Vec aSu, aSv, aSuu, aSvv, aSuv;
        mySupport.Surface()->D2 (aResultOnSupport.X(), aResultOnSupport.Y(), aS, aSu, aSv, aSuu, aSvv, aSuv);
        // Product of the lengths that enter the determinant, which makes the regularity test below
        // relative to the parametrisation. The floor keeps it from collapsing when the contact
        // meets the spine point.
        const double aScale = aSu.Magnitude() * aSv.Magnitude() * std::max (aD.Magnitude(), 1e-7);
        double a11 = aSu.Dot (aTangent), a12 = aSv.Dot (aTangent), a21 = aSu.Dot (aD), a22 = aSv.Dot (aD);
        double b1 = aRhs1, b2 = aRhs2;
        // When D is normal to the surface, both of its products with Su and Sv vanish and the
        // second equation says nothing about u' and v'.
        if (std::abs (a11 * a22 - a12 * a21) <= 1e-6 * aScale) {
            // A ball touching the support: the distance is stationary there,
            // and the contact moves as the foot point of the spine point.
            const gp_Vec aDs (theP.XYZ() - aC.XYZ());
            // Derivative of the foot point conditions (S - C).Su = 0 and (S - C).Sv = 0. On a
            // plane with perpendicular unit Su and Sv the matrix is the identity, and X' is simply
            // C' projected onto the plane.
            a11 = aSu.Dot (aSu) + aDs.Dot (aSuu);
            a12 = a21 = aSu.Dot (aSv) + aDs.Dot (aSuv);
            a22 = aSv.Dot (aSv) + aDs.Dot (aSvv);
            b1  = aC1.Dot (aSu);
            b2  = aC1.Dot (aSv);
        }
        const double aDet = a11 * a22 - a12 * a21;
        if (std::abs (aDet) > 1e-12 * std::max (aScale * aScale, 1e-12)) {
            // Cramer's rule. For rows (2, 0) and (0, 4) with right-hand sides 6 and 8 the
            // determinant is 8, so u' = 24 / 8 = 3 and v' = 16 / 8 = 2.
            theV = aSu * ((b1 * a22 - a12 * b2) / aDet) + aSv * ((a11 * b2 - a21 * b1) / aDet);
            return;
        }
        const double aLu = aSu.Magnitude(), aLv = aSv.Magnitude();
        // A partial derivative of zero length, as at a pole, contributes a zero direction instead
        // of a division by zero.
        const gp_Vec a   = aLu > 0. ? aSu / aLu : gp_Vec (0., 0., 0.);
        const gp_Vec b   = aLv > 0. ? aSv / aLv : gp_Vec (0., 0., 0.);
        theV             = a * aV.Dot (a) + b * aV.Dot (b);
    } else if (!mySupport.Curve().IsNull()) {
        gp_Pnt aP1;
        gp_Vec aD1;
        mySupport.Curve()->D1 (aResultOnSupport.X(), aP1, aD1);
        // A curve leaves one unknown, u', and the plane condition alone fixes it. With C' of the
        // support (2, 0, 4), spine tangent (0, 0, 1) and right-hand side 2, u' = 2 / 4 = 0.5 and
        // the result is (1, 0, 2).
        const double aDot = aD1.Dot (aTangent);
        if (std::abs (aDot) > 1e-9 * aD1.Magnitude()) {
            theV = aD1 * (aRhs1 / aDot);
            return;
        }
        // The support curve runs within the normal plane here, so the plane condition cannot
        // determine u'; the spine's derivative projected on the curve's tangent is used.
        const double aL = aD1.Magnitude();
        const gp_Vec t  = aL > 0. ? aD1 / aL : gp_Vec (0., 0., 0.);
        theV            = t * aV.Dot (t);
    }
}

Standard_Real AlgoBlend_InterCurveAdaptor::Resolution (const Standard_Real theR3d) const
{
    return mySpine->Resolution (theR3d);
}

} // namespace internal
} // namespace velto
