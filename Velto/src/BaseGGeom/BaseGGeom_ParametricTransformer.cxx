#include <BaseGGeom_ParametricTransformer.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom2dConvert.hxx>
#include <Standard_TypeMismatch.hxx>
#include <gp_Vec2d.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace BaseGGeom_ParametricTransformerTools {

// The kernel's parametric confusion: 1e-7 / 100.
const double THE_EPS = 1e-7 / 100.0;

inline bool IsUnit (double theScale) { return std::fabs (theScale - 1.0) <= THE_EPS; }

inline bool AreEqual (double theS1, double theS2) { return std::fabs (theS1 - theS2) < THE_EPS; }

// Unequal U and V scales cannot be applied to a curve as a whole: the curve
// becomes a B-spline whose poles are mapped one by one. Unbounded curves are
// bounded by the used range first, since a B-spline cannot be infinite.
opencascade::handle<Geom2d_BSplineCurve> ToBSpline (const opencascade::handle<Geom2d_Curve>& theCurve,
                                                    double theFirst, double theLast)
{
    opencascade::handle<Geom2d_BSplineCurve> aBSpline = opencascade::handle<Geom2d_BSplineCurve>::DownCast (theCurve);
    if (!aBSpline.IsNull()) {
        return aBSpline;
    }
    opencascade::handle<Geom2d_Curve> aCurve = theCurve;
    if (aCurve->IsKind (STANDARD_TYPE (Geom2d_Line))
     || aCurve->IsKind (STANDARD_TYPE (Geom2d_Hyperbola))
     || aCurve->IsKind (STANDARD_TYPE (Geom2d_Parabola))) {
        aCurve = new Geom2d_TrimmedCurve (aCurve, theFirst, theLast);
    }
    aBSpline = Geom2dConvert::CurveToBSplineCurve (aCurve);
    if (aBSpline.IsNull()) {
        throw Standard_TypeMismatch ("BaseGGeom_BaseSurface::TransformPCurve()");
    }
    return aBSpline;
}

opencascade::handle<Geom2d_Curve> Duplicate (const opencascade::handle<Geom2d_Curve>& theCurve)
{
    return opencascade::handle<Geom2d_Curve>::DownCast (theCurve->Copy());
}

}

bool BaseGGeom_ParametricTransformer::IsIdentity() const
{
    return myTrsf.Form() == gp_Identity
        && BaseGGeom_ParametricTransformerTools::IsUnit (myUScale)
        && BaseGGeom_ParametricTransformerTools::IsUnit (myVScale);
}

void BaseGGeom_ParametricTransformer::SetShiftThenScale (const gp_Vec2d& theShift, double theUScale, double theVScale)
{
    myTrsf = gp_Trsf2d();
    if (BaseGGeom_ParametricTransformerTools::AreEqual (theUScale, theVScale)) {
        myTrsf.SetScale (gp_Pnt2d (0.0, 0.0), theUScale);
        myTrsf.SetTranslationPart (theShift * theUScale);
        myUScale = 1.0;
        myVScale = 1.0;
        return;
    }
    myTrsf.SetTranslation (theShift);
    myUScale = theUScale;
    myVScale = theVScale;
}

bool BaseGGeom_ParametricTransformer::Transform (gp_Pnt2d& thePoint) const
{
    if (IsIdentity()) {
        return false;
    }
    if (BaseGGeom_ParametricTransformerTools::AreEqual (myUScale, myVScale)) {
        // One common scale acts on the point before the translation is added.
        gp_Trsf2d aTrsf = myTrsf;
        aTrsf.SetScaleFactor (myTrsf.ScaleFactor() * myUScale);
        thePoint.Transform (aTrsf);
        return true;
    }
    if (myTrsf.Form() != gp_Identity) {
        thePoint.Transform (myTrsf);
    }
    thePoint.SetCoord (thePoint.X() * myUScale, thePoint.Y() * myVScale);
    return true;
}

bool BaseGGeom_ParametricTransformer::TransformPCurve (opencascade::handle<Geom2d_Curve>& theCurve,
                                                       double theFirst, double theLast) const
{
    if (IsIdentity()) {
        return false;
    }
    // The curve may be shared with other edges: always work on a duplicate.
    opencascade::handle<Geom2d_Curve> aCurve = BaseGGeom_ParametricTransformerTools::Duplicate (theCurve);
    if (BaseGGeom_ParametricTransformerTools::AreEqual (myUScale, myVScale)) {
        gp_Trsf2d aTrsf = myTrsf;
        aTrsf.SetScaleFactor (myTrsf.ScaleFactor() * myUScale);
        aCurve->Transform (aTrsf);
        theCurve = aCurve;
        return true;
    }
    opencascade::handle<Geom2d_BSplineCurve> aBSpline =
        BaseGGeom_ParametricTransformerTools::ToBSpline (aCurve, theFirst, theLast);
    for (int i = 1; i <= aBSpline->NbPoles(); ++i) {
        gp_Pnt2d aPole = aBSpline->Pole (i);
        if (myTrsf.Form() != gp_Identity) {
            aPole.Transform (myTrsf);
        }
        aPole.SetCoord (aPole.X() * myUScale, aPole.Y() * myVScale);
        aBSpline->SetPole (i, aPole);
    }
    theCurve = aBSpline;
    return true;
}

bool BaseGGeom_ParametricTransformer::InvertTransformPCurve (opencascade::handle<Geom2d_Curve>& theCurve) const
{
    const gp_Trsf2d anInv = myTrsf.Inverted();
    const double    anIU  = 1.0 / myUScale;
    const double    anIV  = 1.0 / myVScale;
    if (anInv.Form() == gp_Identity
     && BaseGGeom_ParametricTransformerTools::IsUnit (anIU)
     && BaseGGeom_ParametricTransformerTools::IsUnit (anIV)) {
        return false;
    }
    opencascade::handle<Geom2d_Curve> aCurve = BaseGGeom_ParametricTransformerTools::Duplicate (theCurve);
    if (BaseGGeom_ParametricTransformerTools::AreEqual (anIU, anIV)) {
        // The forward mapping is P' = s*su*M*P + t, so its inverse is
        // P = (1/(s*su))*M^-1*(P' - t): the inverted transformation with both
        // its scale factor and its translation divided by su. Scaling only the
        // factor would leave a residual shift whenever t and su are both set.
        gp_Trsf2d aTrsf = anInv;
        aTrsf.SetScaleFactor (anInv.ScaleFactor() * anIU);
        aTrsf.SetTranslationPart (gp_Vec2d (anInv.TranslationPart() * anIU));
        aCurve->Transform (aTrsf);
        theCurve = aCurve;
        return true;
    }
    opencascade::handle<Geom2d_BSplineCurve> aBSpline =
        BaseGGeom_ParametricTransformerTools::ToBSpline (aCurve, 0.0, 0.0);
    for (int i = 1; i <= aBSpline->NbPoles(); ++i) {
        gp_Pnt2d aPole = aBSpline->Pole (i);
        aPole.SetCoord (aPole.X() * anIU, aPole.Y() * anIV);
        if (anInv.Form() != gp_Identity) {
            aPole.Transform (anInv);
        }
        aBSpline->SetPole (i, aPole);
    }
    theCurve = aBSpline;
    return true;
}

}
}
