/*
 * Converts a cone or cylinder over an elliptical base into a wrapped surface. Paste checks the
 * data, converts the base ellipse and its frame, then takes one of two paths: an elementary or
 * extruded surface where one can represent the shape, otherwise a B-spline lofted to the apex.
 * Both paths set up the parameters so that pcurves from the file can be mapped, and both record
 * whether the normal is reversed. A failure adds a message and leaves theResult as it came.
 */
#include <ACISGGeom_ConeDefDriver.hxx>

#include <ACISGGeom_DataCheck.hxx>
#include <ACISGGeom_EllipseDefDriverHelper.hxx>
#include <ACISGTopo_GeneratorContext.hxx>
#include <ACISGeom_ConeDef.hxx>
#include <ACISGeom_EllipseDef.hxx>

#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Surface.hxx>

#include <BSplCLib.hxx>
#include <GeomFill_Generator.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Ax2d.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace {

//! The B-spline lofted from the base ellipse scaled about the apex to the
//! apex itself, U along the rulings and V around, V on [-pi, pi].
opencascade::handle<Geom_BSplineSurface> ACISGGeom_ConeDefDriver_Loft (const opencascade::handle<Geom_Curve>& theBase,
                                                                      const gp_Pnt&                          theApex)
{
    TColgp_Array1OfPnt      aPoles (1, 2);
    TColStd_Array1OfReal    aKnots (1, 3);
    TColStd_Array1OfInteger aMults (1, 3);
    aPoles.SetValue (1, theApex);
    aPoles.SetValue (2, theApex);
    aKnots.SetValue (1, 0.0);
    aKnots.SetValue (2, 0.5);
    aKnots.SetValue (3, 1.0);
    aMults.Init (1);
    // A closed degree 1 curve whose two poles coincide: a section that stays at the apex, so the
    // loft can end in a point.
    const opencascade::handle<Geom_BSplineCurve> anApex = new Geom_BSplineCurve (aPoles, aKnots, aMults, 1, true);
    gp_Trsf                                      aScale;
    // The section lies six times as far from the apex as the base does, so the surface reaches
    // well past the base. Paste relies on this 6 when it sets the U knots.
    aScale.SetScale (theApex, 6.0);
    const opencascade::handle<Geom_Curve> aSection = opencascade::handle<Geom_Curve>::DownCast (theBase->Transformed (aScale));
    GeomFill_Generator                    aLoft;
    aLoft.AddCurve (aSection);
    aLoft.AddCurve (anApex);
    aLoft.Perform (1e-7);
    const opencascade::handle<Geom_BSplineSurface> aSurface = opencascade::handle<Geom_BSplineSurface>::DownCast (aLoft.Surface());
    if (aSurface.IsNull()) {
        return aSurface;
    }
    // The loft runs around in U and from section to section in V; after the exchange U starts at
    // the far section and ends at the apex.
    aSurface->ExchangeUV();
    aSurface->SetVPeriodic();
    // SetVOrigin needs a periodic surface and the index of an existing knot, so a knot is first
    // inserted at pi and then located. The range becomes [pi, 3 pi], and the shift to [-pi, pi]
    // brings the old start, 2 pi, back to v = 0.
    aSurface->InsertVKnot (M_PI, aSurface->VDegree(), 1e-9, false);
    int anI1 = 0, anI2 = 0;
    aSurface->LocateV (M_PI, 1e-9, anI1, anI2);
    aSurface->SetVOrigin (anI1);
    TColStd_Array1OfReal aVKnots (1, aSurface->NbVKnots());
    aSurface->VKnots (aVKnots);
    BSplCLib::Reparametrize (-M_PI, M_PI, aVKnots);
    aSurface->SetVKnots (aVKnots);
    return aSurface;
}

} // namespace

const opencascade::handle<Standard_Type>& ACISGGeom_ConeDefDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_ConeDef);
}

void ACISGGeom_ConeDefDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                     opencascade::handle<Standard_Transient>&       theResult,
                                     Base_GeneratorV2*                              theGenerator) const
{
    const ACISGeom_ConeDef& aDef = static_cast<const ACISGeom_ConeDef&> (*theSource);
    if (aDef.baseEllipse.IsNull()) {
        theGenerator->AddFail (theSource, "Null associated ellipse. Failed to translate a cone");
        return;
    }
    const double s = aDef.sineAngle, c = aDef.cosineAngle;
    if (!ACISGGeom_DataCheck::IsFinite (s) || !ACISGGeom_DataCheck::IsFinite (c) || !ACISGGeom_DataCheck::IsFinite (aDef.uScale)) {
        theGenerator->AddFail (theSource, "Invalid cone data");
        return;
    }
    opencascade::handle<Standard_Transient> aConverted;
    theGenerator->Paste (aDef.baseEllipse, aConverted, true);
    const opencascade::handle<Geom_Curve> aBase = opencascade::handle<Geom_Curve>::DownCast (aConverted);
    if (aBase.IsNull()) {
        theGenerator->AddFail (theSource, "Failed to translate associated ellipse. Failed to translate a cone");
        return;
    }
    bool         isColinear = false;
    const gp_Ax2 aPos       = ACISGGeom_EllipseDefDriverHelper::PastePos (aDef.baseEllipse, *theGenerator, isColinear);
    const opencascade::handle<Geom_Circle> aCircle = opencascade::handle<Geom_Circle>::DownCast (aBase);
    // A circle keeps its shape whatever the direction of its major axis, so only the
    // parametrization is lost; an ellipse cannot be placed without that direction.
    if (isColinear) {
        if (aCircle.IsNull()) {
            theGenerator->AddFail (theSource, "Failed to create surface with colinear normal and major radius axes");
            return;
        }
        theGenerator->AddWarning (theSource, "Parametrization cannot be used");
    }
    const double k = theGenerator->UnitCoef();
    const ACISGTopo_GeneratorContext* aContext = dynamic_cast<const ACISGTopo_GeneratorContext*> (theGenerator->Context().get());
    const int    aVersion = aContext ? aContext->FileVersion() : 700;
    // Below version 400 the length of the major axis serves as the ruling scale in place of
    // uScale; without a topology context the version is taken as 700.
    const double aScale   = k * (aVersion < 400 ? aDef.baseEllipse->majorAxis.Modulus() : aDef.uScale);
    // For a cone, true when sine and cosine differ in sign, which means that the radius shrinks
    // along the axis: c = 0.8 with s = -0.6 gives a half-angle of -acos (0.8), about -0.6435.
    const bool   isNeg    = (c >= 0.0) != (s > 0.0);
    const bool   isRev    = aDef.reversed;
    opencascade::handle<BaseGGeom_Surface> aWrapper;
    // The loft is left with cones over a true ellipse and with a circle whose cosine is near zero,
    // a flat cone that Geom_ConicalSurface does not accept. In both cases |s| is at least 1e-7, so
    // the division by s below is sound.
    if ((!aCircle.IsNull() && std::fabs (c) >= 1e-7) || (!aCircle.IsNull() && std::fabs (s) < 1e-7) || std::fabs (s) < 1e-7) {
        opencascade::handle<Geom_Surface> aSurface;
        if (!aCircle.IsNull()) {
            if (std::fabs (s) < 1e-7) {
                aSurface = new Geom_CylindricalSurface (gp_Ax3 (aPos), aCircle->Radius());
            } else {
                // Rounding can leave |c| just above 1, for which acos would return NaN.
                const double anAngle = std::acos (std::min (1.0, std::fabs (c)));
                aSurface = new Geom_ConicalSurface (gp_Ax3 (aPos), isNeg ? -anAngle : anAngle, aCircle->Radius());
            }
        } else {
            aSurface = new Geom_SurfaceOfLinearExtrusion (aBase, aPos.Direction());
        }
        if (isRev) {
            aSurface->VReverse();
        }
        aWrapper = new BaseGGeom_Surface (aSurface, 1.0, aScale);
        // A mirror about the diagonal swaps the coordinates, (u, v) to (v, u): the file runs along
        // the ruling first, these surfaces around the axis first.
        aWrapper->myTrsf.SetMirror (gp_Ax2d (gp_Pnt2d (0.0, 0.0), gp_Dir2d (1.0, 1.0)));
        aWrapper->SetNormalReversed ((c > 0.0) == isRev);
    } else {
        // The slant distance from apex to base. A major radius of 3 with k = 1, s = 0.6 and c =
        // 0.8 gives aR = 5 and an apex 4 behind the base centre along the axis.
        const double aR    = aDef.baseEllipse->majorAxis.Modulus() * k / s;
        const gp_Pnt anApex = aPos.Location().Translated (gp_Vec (aPos.Direction()) * (-aR * c));
        const opencascade::handle<Geom_BSplineSurface> aSurface = ACISGGeom_ConeDefDriver_Loft (aBase, anApex);
        if (aSurface.IsNull() || !(std::fabs (aScale) > 0.0)) {
            theGenerator->AddFail (theSource, "Failed to create a surface");
            return;
        }
        const double d = std::fabs (aR / aScale);
        TColStd_Array1OfReal aUKnots (1, aSurface->NbUKnots());
        aSurface->UKnots (aUKnots);
        // The base must lie at u = 0, a sixth of the way from the apex to the far section. With d
        // = 5 the reversed loft has its apex at -5 and its far end at 25; the other has its far
        // end at -25 and its apex at 5.
        if (isNeg == isRev) {
            aSurface->UReverse();
            aSurface->UKnots (aUKnots);
            BSplCLib::Reparametrize (-d, 5.0 * d, aUKnots);
        } else {
            BSplCLib::Reparametrize (-5.0 * d, d, aUKnots);
        }
        aSurface->SetUKnots (aUKnots);
        // The scales are 1 because d already carries aScale into the knots, and no mirror is set
        // because U already follows the rulings.
        aWrapper = new BaseGGeom_Surface (aSurface, 1.0, 1.0);
        // The opposite of the test in the other branch, since exchanging U and V turns the normal
        // round.
        aWrapper->SetNormalReversed (isRev != (c > 0.0));
    }
    aWrapper->SetPCurvesUnusable (isColinear);
    theResult = aWrapper;
}

} // namespace internal
} // namespace velto
