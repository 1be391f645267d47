/*
 * Replaces an intersection curve by the constant-V line of the blend surface it borders, so that
 * both share the same geometry. The blend is converted first, then the V bound is chosen, the
 * curve's ends are projected onto that line, and the line is trimmed, turned and reparametrized to
 * stand in for the curve. The wrapper is written to only after the last check, so a false return
 * leaves the curve as it was.
 */
#include <ParaGGeom_INTERSECTIONDriverHelper.hxx>

#include <GTopo_TopoEntityDriver.hxx>
#include <ParaAlgo_Intersector.hxx>
#include <ParaGGeom_BLENDEDEDGEExtraData.hxx>
#include <ParaGGeom_INTERSECTIONExtraData.hxx>
#include <ParaGTopo_GeneratorContext.hxx>
#include <ParaSchema_BLEND_BOUND.hxx>
#include <ParaSchema_INTERSECTION.hxx>
#include <ParaSchema_INTERSECTIONHelper.hxx>

#include <AlgoGeom_RollingBallSurface.hxx>
#include <AlgoProject_PointOnCurve.hxx>
#include <Algo_Curve.hxx>
#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Surface.hxx>

#include <Geom_BSplineCurve.hxx>
#include <Geom_Surface.hxx>

#include <cmath>

namespace velto {
namespace internal {

bool ParaGGeom_INTERSECTIONDriverHelper::PasteWithBlendBound (const INTERSECTION&                         theIntersection,
                                                              const opencascade::handle<BaseGGeom_Curve>& theCurve,
                                                              Base_GeneratorV2*                           theGenerator)
{
    // True here means only that there is nothing to do: the curve keeps its geometry and gets no
    // extra data.
    if (ParaGTopo_GeneratorContext::Of (*theGenerator).myParameters.ParaImpl().myBlendBoundIntersectionMode == 0) {
        return true;
    }
    if (!ParaSchema_INTERSECTIONHelper::IsValidBlendStructure (theIntersection) || theCurve.IsNull() || theCurve->Curve().IsNull()) {
        return false;
    }
    const int          k      = ParaSchema_INTERSECTIONHelper::BlendIndex (theIntersection);
    const BLEND_BOUND* aBound = dynamic_cast<const BLEND_BOUND*> (theIntersection.surface[static_cast<size_t> (k)].get());
    if (!aBound) {
        return false;
    }
    opencascade::handle<Standard_Transient> aBlendResult;
    if (!GTopo_TopoEntityDriver::PasteNode (aBound->blend.get(), aBlendResult, theGenerator, false)) {
        return false;
    }
    const BaseGGeom_Surface* aBlend = dynamic_cast<const BaseGGeom_Surface*> (aBlendResult.get());
    if (!aBlend || aBlend->Surface().IsNull()) {
        return false;
    }
    opencascade::handle<Geom_Surface> aSurface = aBlend->Surface();
    // A rolling-ball surface is replaced by its approximation, so the bounds, the line and the 2D
    // curve below all refer to the approximation.
    if (const AlgoGeom_RollingBallSurface* aRolling = dynamic_cast<const AlgoGeom_RollingBallSurface*> (aSurface.get())) {
        aSurface = aRolling->Approximation();
    }
    if (aSurface.IsNull()) {
        return false;
    }
    double aU1 = 0., aU2 = 0., aV1 = 0., aV2 = 0.;
    aSurface->Bounds (aU1, aU2, aV1, aV2);
    // Boundary 0 gives j = 1 and the upper V bound, boundary 1 the lower one. A reversed V swaps
    // them: boundary 0 then gives 1 ^ 1 = 0, the lower bound.
    int j = 1 - aBound->boundary;
    if (const ParaGGeom_BLENDEDEDGEExtraData* anExtra = dynamic_cast<const ParaGGeom_BLENDEDEDGEExtraData*> (aBlend->ExtraData().get())) {
        j ^= anExtra->myIsVReversed ? 1 : 0;
    }
    const double                    v   = j == 1 ? aV2 : aV1;
    opencascade::handle<Geom_Curve> anIso = aSurface->VIso (v);
    const opencascade::handle<Geom_Curve> aCurve = theCurve->Curve();
    const double aFirst = aCurve->FirstParameter(), aLast = aCurve->LastParameter();
    if (anIso.IsNull() || std::fabs (aFirst) >= 1e100 || std::fabs (aLast) >= 1e100) {
        return false;
    }
    const bool   isAligned = AreAligned (aCurve, anIso);
    // The ends are taken in the line's direction, so a0 belongs to the end where the line comes
    // first even when the curve runs the other way.
    const gp_Pnt anE0      = aCurve->Value (isAligned ? aFirst : aLast);
    const gp_Pnt anE1      = aCurve->Value (isAligned ? aLast : aFirst);
    double       a0 = 0., a1 = 0.;
    if (!AlgoProject_PointOnCurve::Perform (anIso, anE0, anE1, 1e-7, a0, a1)) {
        return false;
    }
    if (anIso->Value (a0).Distance (anE0) > 1.0 || anIso->Value (a1).Distance (anE1) > 1.0) {
        return false;
    }
    // The line must be able to carry the whole curve: for a line of length 10, a curve longer than
    // 10.5 is refused.
    if (Algo_Curve::ApproximateLength (aCurve) > 1.05 * Algo_Curve::ApproximateLength (anIso)) {
        return false;
    }
    bool isShifted = false;
    if (!ParaSchema_INTERSECTIONHelper::CanBeShifted (theIntersection)) {
        anIso = Algo_Curve::Trim (boost::intrusive_ptr<Geom_Curve> (anIso.get()), a0, a1, true);
    } else {
        // The comparison must come before a0 and a1 are overwritten with the line's full range, or
        // both differences would be zero.
        isShifted = std::fabs (anIso->FirstParameter() - a0) > 1e-9 && std::fabs (anIso->LastParameter() - a1) > 1e-9;
        a0        = anIso->FirstParameter();
        a1        = anIso->LastParameter();
    }
    if (anIso.IsNull()) {
        return false;
    }
    if (!isAligned) {
        anIso->Reverse();
    }
    bool isChanged = true;
    // A spline is mapped back onto the curve's old parameter range, so its parameterisation counts
    // as changed only when the ends were shifted. Any other curve type counts as changed.
    if (const opencascade::handle<Geom_BSplineCurve> aSpline = opencascade::handle<Geom_BSplineCurve>::DownCast (anIso)) {
        Reparametrize (aSpline, aFirst, aLast);
        isChanged = isShifted;
    }
    theCurve->SetGeometry (anIso);
    theCurve->SetParameterisationChanged (isChanged);
    theCurve->SetSecondReaderFlag (isShifted);
    // U on the surface is the parameter of the line before it was reversed, so a reversed curve
    // needs its 2D ends swapped: with a0 = 0 and a1 = 2 it starts at (2, v) and ends at (0, v).
    const opencascade::handle<Geom2d_Curve> aPCurve =
        isAligned ? MakeCurve (gp_Pnt2d (a0, v), gp_Pnt2d (a1, v), aFirst, aLast) : MakeCurve (gp_Pnt2d (a1, v), gp_Pnt2d (a0, v), aFirst, aLast);
    theCurve->SetExtraData (new ParaGGeom_INTERSECTIONExtraData (aPCurve, true));
    return true;
}

} // namespace internal
} // namespace velto
