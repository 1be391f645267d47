#include <GGeom_SPCURVEDriver.hxx>

#include <GTopo_TopoEntityDriver.hxx>
#include <ParaBase_Entity.hxx>
#include <ParaSchema_SP_CURVE.hxx>

#include <AlgoGeom_RollingBallSurface.hxx>
#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_PCurve.hxx>
#include <BaseGGeom_Surface.hxx>

#include <BndLib_Add2dCurve.hxx>
#include <Bnd_Box2d.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Precision.hxx>

#include <cmath>
#include <cstdio>
#include <string>

namespace velto {
namespace internal {

namespace {

//! How far, in widths of its surface's parameter range, a parameter-space
//! curve may reach outside that range where the range is bounded and not
//! periodic. The kernel extends a surface past such a range by its end
//! spans, as a polynomial: a curve that far out (a control point's value
//! turned into 2147483648) makes edges many orders of magnitude larger than
//! the model, whose meshing then runs for minutes and gigabytes. Curves that
//! modellers write stray outside by their tolerances. (Along a periodic
//! direction the surface repeats itself: a curve far out there makes no
//! such edge, and healing brings it back.)
const double THE_GGEOM_SPCURVE_FAR_RANGES = 10.;

//! The message that tells the curve refused, when theCurve (in theSurface's
//! parameters) reaches too far outside a bounded direction of the surface's
//! range; empty otherwise.
std::string GGeom_SPCURVEDriver_FarOff (const SP_CURVE&                          theNode,
                                        const opencascade::handle<Geom2d_Curve>& theCurve,
                                        const Geom_Surface&                      theSurface)
{
    Bnd_Box2d aBox;
    BndLib_Add2dCurve::Add (theCurve, 0., aBox);
    if (aBox.IsVoid()) {
        return std::string();
    }
    double aMin[2], aMax[2], aFirst[2], aLast[2];
    aBox.Get (aMin[0], aMin[1], aMax[0], aMax[1]);
    theSurface.Bounds (aFirst[0], aLast[0], aFirst[1], aLast[1]);
    for (int i = 0; i < 2; ++i) {
        // An unbounded direction of the surface, or of the curve (a line),
        // is the size bound's, on lengths; a periodic one is left too.
        if (Precision::IsInfinite (aFirst[i]) || Precision::IsInfinite (aLast[i]) || Precision::IsInfinite (aMin[i])
            || Precision::IsInfinite (aMax[i])) {
            continue;
        }
        const double aWidth = aLast[i] - aFirst[i];
        if ((i == 0 ? theSurface.IsUPeriodic() : theSurface.IsVPeriodic()) || !(aWidth > 0.) || !std::isfinite (aWidth)) {
            continue;
        }
        const double aMargin = THE_GGEOM_SPCURVE_FAR_RANGES * aWidth;
        double       aValue  = 0.;
        if (aMin[i] < aFirst[i] - aMargin) {
            aValue = aMin[i];
        } else if (aMax[i] > aLast[i] + aMargin) {
            aValue = aMax[i];
        } else {
            continue;
        }
        char aText[320];
        std::snprintf (aText, sizeof (aText),
                       "%s: its curve reaches %c = %.3g, far outside the range [%.6g, %.6g] of its surface: the edges on it are lost, and their faces misshapen or lost",
                       ParaBase_Entity::MessageName (theNode.Tag(), "SP_CURVE").c_str(), i == 0 ? 'u' : 'v', aValue, aFirst[i], aLast[i]);
        return aText;
    }
    return std::string();
}

} // namespace

const opencascade::handle<Standard_Type>& GGeom_SPCURVEDriver::GetSourceType()
{
    return STANDARD_TYPE (SP_CURVE);
}

void GGeom_SPCURVEDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                 opencascade::handle<Standard_Transient>&       theResult,
                                 Base_GeneratorV2*                              theGenerator) const
{
    const SP_CURVE&                         aCurve = static_cast<const SP_CURVE&> (*theSource);
    opencascade::handle<Standard_Transient> aSurfaceResult;
    GTopo_TopoEntityDriver::PasteNode (aCurve.surface.get(), aSurfaceResult, theGenerator, false);
    const BaseGGeom_Surface* aWrapper = dynamic_cast<const BaseGGeom_Surface*> (aSurfaceResult.get());
    if (!aWrapper || aWrapper->Surface().IsNull()) {
        theGenerator->AddFail (theSource, "Failed to convert associated surface");
        return;
    }
    if (aWrapper->IsPCurvesUnusable()) {
        theGenerator->AddFail (theSource, "Associated surface has different parametrization. Parametric space curves are ignored");
        return;
    }
    opencascade::handle<Geom_Surface> aSurface = aWrapper->Surface();
    if (const AlgoGeom_RollingBallSurface* aBlend = dynamic_cast<const AlgoGeom_RollingBallSurface*> (aSurface.get())) {
        aSurface = aBlend->Approximation();
    }
    opencascade::handle<Standard_Transient> aCurveResult;
    GTopo_TopoEntityDriver::PasteNode (aCurve.b_curve.get(), aCurveResult, theGenerator, false);
    // Only a 2D curve is a curve of the surface's parameters.
    const BaseGGeom_PCurve* a2d = dynamic_cast<const BaseGGeom_PCurve*> (aCurveResult.get());
    if (!a2d || a2d->Curve().IsNull()) {
        theGenerator->AddFail (theSource, "Failed to convert p-curve");
        return;
    }
    // Measured on the kernel surface's parameters, on a copy: the 2D curve
    // of the node may be shared.
    opencascade::handle<Geom2d_Curve> aMapped = a2d->Curve();
    aWrapper->TransformPCurve (aMapped);
    const std::string aFarOff = GGeom_SPCURVEDriver_FarOff (aCurve, aMapped, *aSurface);
    if (!aFarOff.empty()) {
        theGenerator->AddFail (theSource, aFarOff.c_str());
        return;
    }
    opencascade::handle<BaseGGeom_PCurve> aResult = new BaseGGeom_PCurve (a2d->Curve());
    aResult->SetSurface (aSurface);
    theResult = aResult;
    GGeom_CurveDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
