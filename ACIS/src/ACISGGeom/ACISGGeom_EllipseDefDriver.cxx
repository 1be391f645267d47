/*
 * Chooses a kernel curve for an ellipse from its radius ratio: a circle at 1, an ellipse below 1
 * and a periodic B-spline above 1. The vectors are checked first, then the placement is computed
 * by the helper, and its colinear flag decides whether the X direction can be relied on.
 */
#include <ACISGGeom_EllipseDefDriver.hxx>

#include <ACISGGeom_DataCheck.hxx>
#include <ACISGGeom_EllipseDefDriverHelper.hxx>
#include <ACISGeom_EllipseDef.hxx>

#include <Base_GeneratorV2.hxx>

#include <BSplCLib.hxx>
#include <GeomConvert_ApproxCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <cmath>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGGeom_EllipseDefDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_EllipseDef);
}

void ACISGGeom_EllipseDefDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                        opencascade::handle<Standard_Transient>&       theResult,
                                        Base_GeneratorV2*                              theGenerator) const
{
    const opencascade::handle<ACISGeom_EllipseDef> aDef = opencascade::handle<ACISGeom_EllipseDef>::DownCast (theSource);
    // Both vectors become gp_Dir objects in PastePos, so a zero vector has to be stopped here.
    if (!ACISGGeom_DataCheck::IsFinite (aDef->centre) || !ACISGGeom_DataCheck::IsDirection (aDef->normal)
        || !ACISGGeom_DataCheck::IsDirection (aDef->majorAxis) || !ACISGGeom_DataCheck::IsFinite (aDef->radiusRatio)) {
        theGenerator->AddFail (theSource, "Invalid ellipse data");
        return;
    }
    // The length of the major axis vector is the radius: (0, 3, 0) with a coefficient of 10 gives
    // 30.
    const double aRadius = theGenerator->UnitCoef() * aDef->majorAxis.Modulus();
    bool         isColinear = false;
    const gp_Ax2 aPos = ACISGGeom_EllipseDefDriverHelper::PastePos (aDef, *theGenerator, isColinear);
    const double aRatio = aDef->radiusRatio;
    if (aRatio <= 0.0) {
        theGenerator->AddFail (theSource, "Invalid radius ratio value");
        return;
    }
    // A circle keeps its shape whatever the X direction is, so colinear axes cost only the start
    // of the parametrisation and earn a warning. For a true ellipse the same flag is a failure
    // below.
    if (std::fabs (aRatio - 1.0) <= 1e-9) {
        theResult = new Geom_Circle (aPos, aRadius);
        if (isColinear) {
            theGenerator->AddWarning (theSource, "Colinear normal and major radius axes. Parametrization cannot be used");
        }
        return;
    }
    if (isColinear) {
        theGenerator->AddFail (theSource, "Colinear normal and major radius axes");
        return;
    }
    // Geom_Ellipse requires a major radius no smaller than the minor one, so only ratios below 1
    // can be passed directly.
    if (aRatio < 1.0) {
        theResult = new Geom_Ellipse (aPos, aRadius, aRatio * aRadius);
        return;
    }
    // The stored axis is the minor one: the kernel's ellipse is turned a
    // quarter, and its B-spline is parametrised back onto the file's.
    const gp_Ax2 aTurned (aPos.Location(), aPos.Direction(), aPos.YDirection());
    const opencascade::handle<Geom_Ellipse> anEllipse = new Geom_Ellipse (aTurned, aRatio * aRadius, aRadius);
    GeomConvert_ApproxCurve anApprox (anEllipse, 1e-6, GeomAbs_C1, 100, 6);
    // SetPeriodic raises an exception on a curve that is not closed, hence the test before it.
    if (anApprox.HasResult() && anApprox.Curve()->IsClosed()) {
        const opencascade::handle<Geom_BSplineCurve> aCurve = anApprox.Curve();
        aCurve->SetPeriodic();
        // The knots are read after SetPeriodic, since that call rebuilds the knot array.
        TColStd_Array1OfReal aKnots (1, aCurve->NbKnots());
        aCurve->Knots (aKnots);
        // The turned ellipse starts at the old Y direction, which the file reaches at a quarter
        // turn. Its range 0 to 2 pi therefore moves to pi/2 to 5 pi/2, so parameter 0 of the
        // turned curve becomes pi/2.
        BSplCLib::Reparametrize (M_PI / 2.0, 5.0 * M_PI / 2.0, aKnots);
        aCurve->SetKnots (aKnots);
        theResult = aCurve;
        theGenerator->AddWarning (theSource, "Major radius is less than minor. Converted to B-Spline");
        return;
    }
    theGenerator->AddFail (theSource, "Major radius is less than minor. Failed to convert to B-Spline");
}

} // namespace internal
} // namespace velto
