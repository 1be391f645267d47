/*
 * Turns an INTERSECTION node into a curve by one of two routes. When procedural geometry is asked
 * for, both surfaces are converted and a curve is built that holds them with the chart and limits;
 * if that fails or throws, the result is cleared and the approximate route takes over. That route
 * intersects two elementary surfaces near the chart points or, failing this, interpolates the
 * points, then matches the chart's parameters, closes the spline and treats blend bounds. Only a
 * curve from the approximate route goes on to the base driver's Paste.
 */
#include <GGeom_INTERSECTIONDriver.hxx>

#include <GGeom_SurfaceDriver.hxx>
#include <GTopo_TopoEntityDriver.hxx>
#include <ParaAlgo_Intersector.hxx>
#include <ParaGGeom_CHARTDriverHelper.hxx>
#include <ParaGGeom_INTERSECTIONDriverHelper.hxx>
#include <ParaGGeom_LIMITDriverHelper.hxx>
#include <ParaGTopo_GeneratorContext.hxx>
#include <ParaSchema_BLENDED_EDGE.hxx>
#include <ParaSchema_BLEND_BOUND.hxx>
#include <ParaSchema_CHART.hxx>
#include <ParaSchema_EDGE.hxx>
#include <ParaSchema_FACE.hxx>
#include <ParaSchema_GEOMETRIC_OWNER.hxx>
#include <ParaSchema_HALFEDGE.hxx>
#include <ParaSchema_INTERSECTION.hxx>
#include <ParaSchema_INTERSECTIONHelper.hxx>
#include <ParaSchema_LIMIT.hxx>
#include <ParaSchema_LOOP.hxx>
#include <ParaSchema_TRIMMED_CURVE.hxx>

#include <AlgoGeom_BlendBoundSurface.hxx>
#include <AlgoGeom_IntersectionCurve.hxx>
#include <AlgoGeom_RollingBallSurface.hxx>
#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Curve.hxx>
#include <BaseGGeom_Surface.hxx>

#include <Geom_BSplineCurve.hxx>
#include <Geom_ElementarySurface.hxx>
#include <ShapeAnalysis_Curve.hxx>
#include <Standard_Failure.hxx>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <exception>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! The blends of the faces on both sides of the intersection's edge.
std::vector<const BLENDED_EDGE*> GGeom_INTERSECTIONDriver_SideBlends (const INTERSECTION& theCurve)
{
    std::vector<const BLENDED_EDGE*> aBlends;
    // The curve is owned either by the edge itself or by a GEOMETRIC_OWNER whose owner is a
    // TRIMMED_CURVE of that edge. Each cast gives null on a missing or different node, so a broken
    // chain ends in an empty list.
    const EDGE*                      anEdge = dynamic_cast<const EDGE*> (theCurve.owner.get());
    if (!anEdge) {
        const GEOMETRIC_OWNER* anOwner   = dynamic_cast<const GEOMETRIC_OWNER*> (theCurve.geometric_owner.get());
        const TRIMMED_CURVE*   aTrimmed = anOwner ? dynamic_cast<const TRIMMED_CURVE*> (anOwner->owner.get()) : nullptr;
        anEdge                          = aTrimmed ? dynamic_cast<const EDGE*> (aTrimmed->owner.get()) : nullptr;
    }
    const HALFEDGE* aHalf = anEdge ? dynamic_cast<const HALFEDGE*> (anEdge->halfedge.get()) : nullptr;
    if (!aHalf) {
        return aBlends;
    }
    // The edge's halfedge and its partner lead through their loops to the faces on the two sides.
    // A side without a partner, loop or face is passed over, and the same blend can be listed
    // twice when it lies on both sides.
    const ParaBase_Entity* aSides[2] = {aHalf, aHalf->other.get()};
    for (const ParaBase_Entity* aSide : aSides) {
        const HALFEDGE* aSideHalf = dynamic_cast<const HALFEDGE*> (aSide);
        const LOOP*     aLoop     = aSideHalf ? dynamic_cast<const LOOP*> (aSideHalf->loop.get()) : nullptr;
        const FACE*     aFace     = aLoop ? dynamic_cast<const FACE*> (aLoop->face.get()) : nullptr;
        if (const BLENDED_EDGE* aBlend = aFace ? dynamic_cast<const BLENDED_EDGE*> (aFace->surface.get()) : nullptr) {
            aBlends.push_back (aBlend);
        }
    }
    return aBlends;
}

//! A boundary of a blend that goes on through the neighbouring blend face is
//! put on that face's blend when it covers more of it.
void GGeom_INTERSECTIONDriver_ContinueBlend (const INTERSECTION& theCurve, const AlgoGeom_IntersectionCurve::SurfaceArray& theSupports,
                                             Base_GeneratorV2* theGenerator)
{
    // Only the first support that is a blend bound is treated: the loop returns after it, even
    // when the second support is a bound too.
    for (size_t k = 0; k < 2; ++k) {
        AlgoGeom_BlendBoundSurface* aBound = dynamic_cast<AlgoGeom_BlendBoundSurface*> (theSupports[k].first.get());
        if (!aBound) {
            continue;
        }
        const BLEND_BOUND*  aBoundNode = dynamic_cast<const BLEND_BOUND*> (theCurve.surface[k].get());
        const BLENDED_EDGE* aBlend     = aBoundNode ? dynamic_cast<const BLENDED_EDGE*> (aBoundNode->blend.get()) : nullptr;
        // Without the blend's own node there is nothing to compare the neighbours with, so the
        // bound keeps the blend it has.
        if (!aBlend) {
            return;
        }
        for (const BLENDED_EDGE* aCandidate : GGeom_INTERSECTIONDriver_SideBlends (theCurve)) {
            // A neighbour continues this blend only if it rolls on the same two surface nodes in
            // the same order; the nodes are compared by address, not by shape.
            if (aCandidate->surface[0].get() != aBlend->surface[0].get() || aCandidate->surface[1].get() != aBlend->surface[1].get()
                || std::fabs (aCandidate->range[0]) - std::fabs (aBlend->range[0]) >= 1e-7) {
                continue;
            }
            opencascade::handle<Standard_Transient> aConverted;
            GTopo_TopoEntityDriver::PasteNode (aCandidate, aConverted, theGenerator, false);
            const BaseGGeom_Surface* aWrapper = dynamic_cast<const BaseGGeom_Surface*> (aConverted.get());
            // The bound will keep and evaluate this surface, so it takes a copy of its own rather
            // than the one shared through the conversion.
            const opencascade::handle<Geom_Surface> aKernel =
                aWrapper ? GGeom_GeomEntityDriver::OwnSurface (aWrapper->Surface()) : opencascade::handle<Geom_Surface>();
            AlgoGeom_RollingBallSurface* aRolling = dynamic_cast<AlgoGeom_RollingBallSurface*> (aKernel.get());
            if (!aRolling || !aBound->Blend()) {
                continue;
            }
            // The blend whose chart has the larger bounding box wins. SetBlend changes what the
            // next candidate is compared with, so the largest of all is left at the end; an equal
            // one changes nothing.
            if (aBound->Blend()->Chart().BBoxSqDiag() < aRolling->Chart().BBoxSqDiag()) {
                // The intrusive pointer takes its own reference, which keeps the surface alive
                // after aKernel goes out of scope.
                aBound->SetBlend (boost::intrusive_ptr<AlgoGeom_RollingBallSurface> (aRolling));
            }
        }
        return;
    }
}

//! The procedural intersection curve; false leaves target as it was.
bool GGeom_INTERSECTIONDriver_Procedural (const INTERSECTION& theCurve, opencascade::handle<Standard_Transient>& theResult,
                                          Base_GeneratorV2* theGenerator)
{
    const double                            aCoef = theGenerator->UnitCoef();
    AlgoGeom_IntersectionCurve::SurfaceArray aSupports;
    for (size_t i = 0; i < 2; ++i) {
        opencascade::handle<Standard_Transient> aConverted;
        // Both surfaces are needed, so one that cannot be converted ends this route, and the
        // caller turns to the approximation.
        if (!GTopo_TopoEntityDriver::PasteNode (theCurve.surface[i].get(), aConverted, theGenerator, false)) {
            return false;
        }
        const BaseGGeom_Surface* aWrapper = dynamic_cast<const BaseGGeom_Surface*> (aConverted.get());
        if (!aWrapper || aWrapper->Surface().IsNull()) {
            return false;
        }
        // The kernel surface alone does not tell which way the file's normal points, so the
        // reversal flag travels with it.
        aSupports[i] = {boost::intrusive_ptr<Geom_Surface> (GGeom_GeomEntityDriver::OwnSurface (aWrapper->Surface()).get()),
                        aWrapper->IsNormalReversed()};
    }
    // Has to run after both supports are filled and before the curve is built on them, as it may
    // change the blend inside a support.
    GGeom_INTERSECTIONDriver_ContinueBlend (theCurve, aSupports, theGenerator);
    AlgoGeom_IntersectionCurve::ChartDataType aChart;
    AlgoGeom_IntersectionCurve::PointVector   aPoints;
    // Without a chart the defaults of aChart and an empty point list go to the curve.
    if (const CHART* aChartNode = dynamic_cast<const CHART*> (theCurve.chart.get())) {
        // The base parameter and chordal error are scaled as lengths, as are the points; the scale
        // factor and the angular error are taken as they are. A refused value throws out of this
        // function and is caught in Paste.
        aChart.BaseParameter = GGeom_GeomEntityDriver::Length (aChartNode->base_parameter, aCoef);
        // A scale of zero or below, or too small to be a normal double, would collapse or reverse
        // the parameters, so 1 is used instead.
        aChart.BaseScale     = aChartNode->base_scale < DBL_MIN ? 1.0 : aChartNode->base_scale;
        aChart.ChordalError  = GGeom_GeomEntityDriver::Length (aChartNode->chordal_error, aCoef);
        aChart.AngularError  = aChartNode->angular_error;
        for (const ParaBase::Vector& aVector : aChartNode->hvec) {
            aPoints.push_back (GGeom_GeomEntityDriver::Point (aVector, aCoef));
        }
    }
    AlgoGeom_IntersectionCurve::LimitArray aLimits;
    const ParaBase_Entity*                 aLimitNodes[2] = {theCurve.start.get(), theCurve.end.get()};
    for (int i = 0; i < 2; ++i) {
        // An end that has no LIMIT node keeps the default entry of the array.
        if (const LIMIT* aLimit = dynamic_cast<const LIMIT*> (aLimitNodes[i])) {
            aLimits[static_cast<size_t> (i)] = ParaGGeom_LIMITDriverHelper::Convert (*aLimit, aCoef);
        }
    }
    const opencascade::handle<AlgoGeom_IntersectionCurve> aKernel =
        new AlgoGeom_IntersectionCurve (aChart, aPoints, aLimits, aSupports, theCurve.sense == '+');
    const opencascade::handle<BaseGGeom_Curve> aWrapper = new BaseGGeom_Curve (aKernel);
    // On a blend bound the curve's parameters are not those of the file, and the flag tells the
    // wrapper's users so.
    aWrapper->SetParameterisationChanged (aKernel->IsBlendBound());
    theResult = aWrapper;
    return true;
}

//! The intersection fitted to the chart or the chart interpolated; target
//! stays empty on failure.
void GGeom_INTERSECTIONDriver_Approximate (const INTERSECTION& theCurve, const opencascade::handle<Standard_Transient>& theSource,
                                           opencascade::handle<Standard_Transient>& theResult, Base_GeneratorV2* theGenerator)
{
    const double                             aCoef      = theGenerator->UnitCoef();
    const CHART*                             aChartNode = dynamic_cast<const CHART*> (theCurve.chart.get());
    // A missing chart leaves the handle null, which rules out the intersection below, since the
    // chart points are what guides it.
    const opencascade::handle<TColgp_HArray1OfPnt> aPoints =
        aChartNode ? ParaGGeom_CHARTDriverHelper::CreatePoints (aChartNode->hvec, aCoef) : opencascade::handle<TColgp_HArray1OfPnt>();
    opencascade::handle<BaseGGeom_Curve> aWrapper;
    // Tells whether the curve may still be moved to the chart's own parameter range further down.
    bool                                 isKept = true;
    // The nodes are tested first, so that other surfaces are not converted in vain on this route.
    if (!aPoints.IsNull() && IsElementarySurface (theCurve.surface[0].get()) && IsElementarySurface (theCurve.surface[1].get())) {
        opencascade::handle<Geom_Surface> aSurfaces[2];
        bool                              isElementary = true;
        for (int i = 0; i < 2 && isElementary; ++i) {
            opencascade::handle<Standard_Transient> aConverted;
            GTopo_TopoEntityDriver::PasteNode (theCurve.surface[static_cast<size_t> (i)].get(), aConverted, theGenerator, false);
            const BaseGGeom_Surface* aSurface = dynamic_cast<const BaseGGeom_Surface*> (aConverted.get());
            if (!aSurface || aSurface->Surface().IsNull()) {
                char aText[64];
                std::snprintf (aText, sizeof (aText), "Failed to translate surface %d", i + 1);
                theGenerator->AddWarning (theSource, aText);
                isElementary = false;
            } else if (!aSurface->Surface()->IsKind (STANDARD_TYPE (Geom_ElementarySurface))) {
                // The node's type does not settle what its conversion yields, so the kernel
                // surface is tested as well. No warning is added, as this is no failure: the chart
                // is interpolated instead.
                isElementary = false;
            } else {
                aSurfaces[i] = aSurface->Surface();
            }
        }
        if (isElementary) {
            const LIMIT* aStart = dynamic_cast<const LIMIT*> (theCurve.start.get());
            const LIMIT* anEnd  = dynamic_cast<const LIMIT*> (theCurve.end.get());
            // The chart points pick the wanted branch where two surfaces meet in several. A
            // missing limit counts as one whose type is not 'T'.
            ParaAlgo_Intersector::Intersect (aSurfaces[0], aSurfaces[1], aPoints->Array1(), aStart && aStart->type == 'T',
                                             anEnd && anEnd->type == 'T',
                                             ParaGTopo_GeneratorContext::Of (*theGenerator).myBSplineCurveProcessor, true,
                                             ParaAlgo_Intersector::FitTolerance (aCoef), aWrapper);
            if (!aWrapper.IsNull() && aWrapper->IsParameterisationChanged()) {
                theGenerator->AddWarning (theSource, "The original curve parametrization has not been preserved");
                // A curve with parameters of its own must not be stretched to the chart's range,
                // which would suggest a match that does not exist.
                isKept = false;
            }
        }
    }
    opencascade::handle<Geom_Curve> aKernel = aWrapper.IsNull() ? opencascade::handle<Geom_Curve>() : aWrapper->Curve();
    // The intersection was not tried or gave no curve. Any wrapper is dropped and isKept set
    // again, because the interpolated curve has not lost the chart's parameters.
    if (aKernel.IsNull()) {
        aWrapper.Nullify();
        isKept  = true;
        aKernel = ParaGGeom_CHARTDriverHelper::Interpolate (aPoints);
    }
    if (aKernel.IsNull()) {
        theGenerator->AddFail (theSource, "Failed to compute the curve");
        return;
    }
    // The downcast refers to the same object as aKernel, so the changes made through aSpline below
    // are changes to aKernel. It is null for a line or conic, which skips those steps.
    const opencascade::handle<Geom_BSplineCurve> aSpline = opencascade::handle<Geom_BSplineCurve>::DownCast (aKernel);
    if (isKept && !aSpline.IsNull() && aChartNode) {
        const double t0     = GGeom_GeomEntityDriver::Length (aChartNode->base_parameter, aCoef);
        const double aScale = aChartNode->base_scale > DBL_MIN ? aChartNode->base_scale : 1.0;
        const double aFirst = aSpline->FirstParameter(), aLast = aSpline->LastParameter();
        if (aScale != 1.0 || t0 != aFirst) {
            // With a base parameter of 2, a unit coefficient of 1 and a scale of 0.5, a spline
            // running from 0 to 10 is given the range 2 to 2 + 10 × 0.5 = 7. The test above skips
            // a spline already in place.
            Reparametrize (aSpline, t0, t0 + (aLast - aFirst) * aScale);
        }
    }
    if (aWrapper.IsNull()) {
        aWrapper = new BaseGGeom_Curve (aKernel);
    } else {
        aWrapper->SetGeometry (aKernel);
    }
    // A spline whose parameter range is no longer than the tolerance is left open: its ends can
    // meet merely because it is tiny, not because it goes round.
    if (!aSpline.IsNull() && !aSpline->IsPeriodic() && ShapeAnalysis_Curve::IsClosed (aSpline, ParaAlgo_Intersector::ClosureTolerance())
        && aSpline->LastParameter() - aSpline->FirstParameter() > ParaAlgo_Intersector::ClosureTolerance()) {
        try {
            aSpline->SetPeriodic();
        } catch (const Standard_Failure&) {
            // It stays open.
        }
    }
    // Comes last because it works on the finished wrapper, with its geometry and parameters
    // already settled.
    if (ParaSchema_INTERSECTIONHelper::HasBlendBound (theCurve)) {
        ParaGGeom_INTERSECTIONDriverHelper::PasteWithBlendBound (theCurve, aWrapper, theGenerator);
    }
    theResult = aWrapper;
}

} // namespace

const opencascade::handle<Standard_Type>& GGeom_INTERSECTIONDriver::GetSourceType()
{
    return STANDARD_TYPE (INTERSECTION);
}

void GGeom_INTERSECTIONDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                      opencascade::handle<Standard_Transient>&       theResult,
                                      Base_GeneratorV2*                              theGenerator) const
{
    // The cast is unchecked: the driver must be called with a source of the type that SourceType
    // gives.
    const INTERSECTION& aCurve = static_cast<const INTERSECTION&> (*theSource);
    if (ParaGTopo_GeneratorContext::Of (*theGenerator).myParameters.ParaImpl().myProceduralGeometry) {
        bool isDone = false;
        try {
            isDone = GGeom_INTERSECTIONDriver_Procedural (aCurve, theResult, theGenerator);
        } catch (const Standard_Failure&) {
            // Values refused by Length or Point arrive here as the kernel's construction error.
            // They do not fail the node yet, as the approximation is still to be tried; what that
            // throws is not caught here.
            isDone = false;
        } catch (const std::exception&) {
            isDone = false;
        }
        if (isDone) {
            return;
        }
        // The approximation signals failure by leaving the result empty, so nothing may remain
        // from an earlier attempt.
        theResult.Nullify();
    }
    GGeom_INTERSECTIONDriver_Approximate (aCurve, theSource, theResult, theGenerator);
    // A failed approximation has already added its error, and there is no curve for the base
    // driver to work on.
    if (!theResult.IsNull()) {
        GGeom_CurveDriver::Paste (theSource, theResult, theGenerator);
    }
}

} // namespace internal
} // namespace velto
