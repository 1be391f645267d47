#include <ACISWGTopo_FaceDriver.hxx>

#include <ACISGeom_Cone.hxx>
#include <ACISGeom_ConeDef.hxx>
#include <ACISGeom_EllipseDef.hxx>
#include <ACISGeom_Surface.hxx>
#include <ACISGeom_Bs2CurveDef.hxx>
#include <ACISGeom_CurveDef.hxx>
#include <ACISGeom_Curve.hxx>
#include <ACISGeom_ExpParCur.hxx>
#include <ACISGeom_PCurve.hxx>
#include <ACISGeom_PCurveDef.hxx>
#include <ACISGeom_Spline.hxx>
#include <ACISTopo_Edge.hxx>
#include <Algo_BSplineCurveProcessor.hxx>
#include <Algo_Curve.hxx>
#include <BaseGGeom_PCurve.hxx>
#include <ACISTopo_CoEdge.hxx>
#include <ACISTopo_Face.hxx>
#include <ACISTopo_Loop.hxx>
#include <ACISWGGeom_Surface.hxx>
#include <ACISWGTopo_ShapeDriverHelper.hxx>
#include <ACISWGTopo_WireDriverHelper.hxx>
#include <Algo_Surface.hxx>
#include <Algo_Wire.hxx>
#include <Base_GeneratorV2.hxx>
#include <ModelG_WriterHelper.hxx>

#include <BRepTools.hxx>
#include <BSplCLib.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <BRep_Tool.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <ShapeExtend_WireData.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <gp_Vec2d.hxx>

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

namespace ACISWGTopo_FaceDriverLocal {

const double THE_TWO_PI  = 6.283185307179586;
const double THE_EPSILON = 1e-7 / 100.0;

//! Takes the coedges of the loops made so far out of their edges' rings.
void DropLoops (const std::vector<std::pair<TopoDS_Wire, opencascade::handle<ACISTopo_Loop>>>& theLoops,
                Base_GeneratorV2*                                                               theGenerator)
{
    for (const auto& aLoop : theLoops) {
        ACISWGTopo_WireDriverHelper::RemoveLoop (aLoop.first, aLoop.second, theGenerator);
    }
}

//! The shift by whole periods of one parameter that brings a face's range
//! [theMin, theMax] of a periodic surface into the range [theFirst, theLast]
//! of the surface made of it; 0 where the range fits as it is or fits no
//! shift by periods.
double PeriodShift (double theMin, double theMax, double theFirst, double theLast, double thePeriod)
{
    const double aTolerance = Precision::PConfusion();
    if (!(thePeriod > 0.) || !std::isfinite (theFirst) || !std::isfinite (theLast)
        || (theMin >= theFirst - aTolerance && theMax <= theLast + aTolerance)) {
        return 0.;
    }
    const double aShift = std::round ((theFirst - theMin) / thePeriod) * thePeriod;
    const bool   isIn   = theMin + aShift >= theFirst - aTolerance && theMax + aShift <= theLast + aTolerance;
    return isIn && std::isfinite (aShift) ? aShift : 0.;
}

//! The period of one parameter of a surface; for the U of an extrusion of a
//! trimmed piece of a periodic curve (an arc), the period of that curve,
//! which its parameter keeps though the surface has none: the conversion to
//! a B-spline trims the curve anew, and that brings the piece into the
//! curve's first period. 0 where there is neither.
double ParameterPeriod (const opencascade::handle<Geom_Surface>& theSurface, bool theU)
{
    if (theU ? theSurface->IsUPeriodic() : theSurface->IsVPeriodic()) {
        return theU ? theSurface->UPeriod() : theSurface->VPeriod();
    }
    const opencascade::handle<Geom_SurfaceOfLinearExtrusion> anExtrusion = opencascade::handle<Geom_SurfaceOfLinearExtrusion>::DownCast (theSurface);
    const opencascade::handle<Geom_TrimmedCurve> aTrimmed =
        theU && !anExtrusion.IsNull() ? opencascade::handle<Geom_TrimmedCurve>::DownCast (anExtrusion->BasisCurve()) : nullptr;
    return !aTrimmed.IsNull() && aTrimmed->BasisCurve()->IsPeriodic() ? aTrimmed->BasisCurve()->Period() : 0.;
}

//! The shift by whole periods that the conversion of a face's surface into
//! theConverted (a B-spline over one period starting where the face's range
//! starts, say, or over an arc brought into its curve's first period) gave
//! to the face's range: the face's pcurves, all of them, move by the same
//! shift.
gp_Vec2d PeriodShift (const opencascade::handle<Geom_Surface>& theOriginal,
                      const opencascade::handle<Geom_Surface>& theConverted,
                      double theUMin, double theUMax, double theVMin, double theVMax)
{
    if (theConverted == theOriginal) {
        return gp_Vec2d (0., 0.);
    }
    const double aUPeriod = ParameterPeriod (theOriginal, true);
    const double aVPeriod = ParameterPeriod (theOriginal, false);
    if (aUPeriod <= 0. && aVPeriod <= 0.) {
        return gp_Vec2d (0., 0.);
    }
    double aUFirst = 0., aULast = 0., aVFirst = 0., aVLast = 0.;
    theConverted->Bounds (aUFirst, aULast, aVFirst, aVLast);
    return gp_Vec2d (PeriodShift (theUMin, theUMax, aUFirst, aULast, aUPeriod),
                     PeriodShift (theVMin, theVMax, aVFirst, aVLast, aVPeriod));
}

//! The pcurves of a loop's coedges on a spline face, each limited to its
//! edge's range, moved by theShift and parametrised as the edge's ACIS curve.
void PastePCurves (const TopoDS_Face&                             theFace,
                   const opencascade::handle<Geom_Surface>&       theSurface,
                   const opencascade::handle<ACISWGGeom_Surface>& theWrapper,
                   const opencascade::handle<ShapeExtend_WireData>& theData,
                   const opencascade::handle<ACISTopo_Loop>&      theLoop,
                   const gp_Vec2d&                                theShift,
                   Base_GeneratorV2*                              theGenerator)
{
    typedef ACISWGTopo_ShapeDriverHelper Helper;
    const opencascade::handle<Algo_BSplineCurveProcessor> aProcessor = new Algo_BSplineCurveProcessor();
    std::unordered_set<const ACISTopo_CoEdge*>            aTaken;
    for (int i = 1; i <= theData->NbEdges(); ++i) {
        const TopoDS_Edge                 anEdge = theData->Edge (i);
        double                            aFirst = 0.0, aLast = 0.0;
        opencascade::handle<Geom2d_Curve> aCurve = BRep_Tool::CurveOnSurface (anEdge, theFace, aFirst, aLast);
        if (aCurve.IsNull()) {
            continue;
        }
        const bool isConverted = aProcessor->Process (aCurve, aFirst, aLast, aCurve);
        const opencascade::handle<ACISTopo_CoEdge> aCoEdge = ACISWGTopo_WireDriverHelper::FindLoopCoEdge (anEdge, theLoop, theGenerator, aTaken);
        if (aCoEdge.IsNull()) {
            continue;
        }
        const opencascade::handle<ACISTopo_Edge> anAcisEdge = aCoEdge->edge.Entity();
        if (anAcisEdge.IsNull() || !anAcisEdge->curve.HasEntity() || anAcisEdge->curve->definition.IsNull()) {
            // No curve, no range to parametrise the pcurve by.
            Helper::Report (theGenerator, aCoEdge, Message_Warning, "Failed to translate pcurve");
            continue;
        }
        if (std::abs (aFirst - aCurve->FirstParameter()) > THE_EPSILON || std::abs (aLast - aCurve->LastParameter()) > THE_EPSILON) {
            const opencascade::handle<Geom2d_BSplineCurve> aBSpline = opencascade::handle<Geom2d_BSplineCurve>::DownCast (
                isConverted ? aCurve : opencascade::handle<Geom2d_Curve>::DownCast (aCurve->Copy()));
            if (aBSpline.IsNull()) {
                Helper::Report (theGenerator, aCoEdge, Message_Warning, "Failed to translate pcurve");
                continue;
            }
            // A periodic curve runs on past its first period: an edge may
            // take it across its start (a closed trim begun elsewhere), and
            // clamped to that period it would lose the rest of its range.
            if (Algo_Curve::IsWithinPeriod (*aBSpline, aFirst, aLast)) {
                aBSpline->Segment (aFirst, aLast);
            } else {
                aBSpline->Segment (std::max (aBSpline->FirstParameter(), aFirst), std::min (aBSpline->LastParameter(), aLast));
            }
            aCurve = aBSpline;
        } else if (!isConverted) {
            aCurve = opencascade::handle<Geom2d_Curve>::DownCast (aCurve->Copy());
        }
        if (theShift.SquareMagnitude() > 0.) {
            aCurve->Translate (theShift);
        }
        theWrapper->TransformPCurve (aCurve);
        opencascade::handle<BaseGGeom_PCurve> aSource = new BaseGGeom_PCurve (aCurve);
        aSource->SetSurface (theSurface);
        opencascade::handle<Standard_Transient> aResult;
        boost::intrusive_ptr<Base_Binder>       aBinder;
        Helper::PasteChild (theGenerator, opencascade::handle<Standard_Transient> (aSource), aResult, aBinder);
        const opencascade::handle<ACISGeom_PCurve> aPCurve = opencascade::handle<ACISGeom_PCurve>::DownCast (aResult);
        if (aPCurve.IsNull()) {
            Helper::Report (theGenerator, aCoEdge, Message_Warning, "Failed to translate pcurve");
            continue;
        }
        double aStart = aFirst, anEnd = aLast;
        anAcisEdge->curve->definition->OriginalRange (aFirst, aLast, theGenerator->UnitCoef(), aStart, anEnd);
        // An edge whose curve was parametrised anew for SAT (knots far
        // beyond its size) runs over a range of its own: its pcurves follow.
        double anEdgeFirst = 0.0, anEdgeLast = 0.0, aKept0 = 0.0, aKept1 = 0.0;
        BRep_Tool::Range (anEdge, anEdgeFirst, anEdgeLast);
        anAcisEdge->curve->definition->OriginalRange (anEdgeFirst, anEdgeLast, theGenerator->UnitCoef(), aKept0, aKept1);
        if ((aKept0 != anAcisEdge->startParameter || aKept1 != anAcisEdge->endParameter) && aKept1 > aKept0) {
            const double aScale = (anAcisEdge->endParameter - anAcisEdge->startParameter) / (aKept1 - aKept0);
            aStart              = anAcisEdge->startParameter + (aStart - aKept0) * aScale;
            anEnd               = anAcisEdge->startParameter + (anEnd - aKept0) * aScale;
        }
        const opencascade::handle<ACISGeom_PCurveDef>& aDef    = aPCurve->definition;
        const opencascade::handle<ACISGeom_ExpParCur>  aParCur = opencascade::handle<ACISGeom_ExpParCur>::DownCast (aDef->parCur);
        if ((aStart != aFirst || anEnd != aLast) && !aParCur.IsNull() && !aParCur->curve->knots.IsNull()) {
            BSplCLib::Reparametrize (aStart, anEnd, aParCur->curve->knots->ChangeArray1());
        }
        aCoEdge->pcurve.SetEntity (aPCurve);
        aDef->reversed = anEdge.Orientation() == TopAbs_REVERSED;
    }
}

//! Links theLoop's coedges again in theData's order, the wire's edges as
//! the face runs along them. Only when each edge has a coedge of its own
//! and they are all the loop holds: linked in part, the ring would leave
//! coedges out that the rest still point back to, and the loop keeps the
//! order its wire gave it.
void Relink (const ShapeExtend_WireData& theData, const opencascade::handle<ACISTopo_Loop>& theLoop, Base_GeneratorV2* theGenerator)
{
    std::unordered_set<const ACISTopo_CoEdge*>        aTaken;
    std::vector<opencascade::handle<ACISTopo_CoEdge>> anOrder;
    for (int i = 1; i <= theData.NbEdges(); ++i) {
        const opencascade::handle<ACISTopo_CoEdge> aCoEdge = ACISWGTopo_WireDriverHelper::FindLoopCoEdge (theData.Edge (i), theLoop, theGenerator, aTaken);
        if (aCoEdge.IsNull()) {
            return;
        }
        anOrder.push_back (aCoEdge);
    }
    size_t                                      aRing  = 0;
    const opencascade::handle<ACISTopo_CoEdge>& aFirst = theLoop->coedge.Entity();
    for (opencascade::handle<ACISTopo_CoEdge> aCoEdge = aFirst; !aCoEdge.IsNull() && aRing <= anOrder.size();) {
        ++aRing;
        aCoEdge = aCoEdge->nextCoedge.Entity();
        if (aCoEdge == aFirst) {
            break;
        }
    }
    if (anOrder.empty() || aRing != anOrder.size()) {
        return;
    }
    for (size_t i = 0; i < anOrder.size(); ++i) {
        const opencascade::handle<ACISTopo_CoEdge>& aNext = anOrder[(i + 1) % anOrder.size()];
        anOrder[i]->nextCoedge.SetEntity (aNext);
        aNext->previousCoedge.SetEntity (anOrder[i]);
    }
    theLoop->coedge.SetEntity (anOrder.front());
}

} // namespace ACISWGTopo_FaceDriverLocal

void ACISWGTopo_FaceDriver::Paste (const TopoDS_Shape&                      theShape,
                                   opencascade::handle<Standard_Transient>& theResult,
                                   Base_GeneratorV2*                        theGenerator) const
{
    namespace L = ACISWGTopo_FaceDriverLocal;
    typedef ACISWGTopo_ShapeDriverHelper Helper;
    if (theShape.IsNull()) {
        Helper::Report (theGenerator, theShape, Message_Fail, "Null face");
        ACISWGTopo_ShapeDriverHelper::Paste (theShape, theResult, theGenerator);
        return;
    }
    const TopoDS_Face&                 aKernelFace = TopoDS::Face (theShape);
    opencascade::handle<ACISTopo_Face> aFace       = new ACISTopo_Face();
    opencascade::handle<Geom_Surface>  aSurface    = BRep_Tool::Surface (aKernelFace);
    if (aSurface.IsNull()) {
        Helper::Report (theGenerator, theShape, Message_Fail, "No face surface");
        return;
    }
    // The preparation and the cone's seam below read no range of a plane.
    // The faces of a mesh are planes whose edges have no curves on them, and
    // the kernel would project each edge to find the range.
    double aUMin = 0.0, aUMax = 0.0, aVMin = 0.0, aVMax = 0.0;
    if (aSurface->DynamicType() != STANDARD_TYPE (Geom_Plane)) {
        BRepTools::UVBounds (aKernelFace, aUMin, aUMax, aVMin, aVMax);
    }
    bool                                    isFlipped = false;
    gp_Trsf2d                               aTrsf;
    const opencascade::handle<Geom_Surface> anOriginal = aSurface;
    if (Algo_Surface::PreprocessSurface (aSurface, aUMin, aUMax, aVMin, aVMax, aSurface, isFlipped, aTrsf, true, true)) {
        Helper::Report (theGenerator, theShape, Message_Info, "Original surface has been adjusted before conversion");
    }
    // A periodic surface made a B-spline over the face's range may start a
    // whole period away from where the face's pcurves run (an extrusion of
    // a closed curve across its seam).
    const gp_Vec2d aShift = L::PeriodShift (anOriginal, aSurface, aUMin, aUMax, aVMin, aVMax);

    opencascade::handle<Standard_Transient> aResult;
    boost::intrusive_ptr<Base_Binder>       aSurfaceBinder;
    Helper::PasteChild (theGenerator, opencascade::handle<Standard_Transient> (aSurface), aResult, aSurfaceBinder);
    const opencascade::handle<ACISWGGeom_Surface> aWrapper = opencascade::handle<ACISWGGeom_Surface>::DownCast (aResult);
    if (aWrapper.IsNull() || aWrapper->Surface().IsNull()) {
        Helper::Report (theGenerator, theShape, Message_Fail, "Failed to translate face surface");
        return;
    }
    const opencascade::handle<ACISGeom_Surface> anAcisSurface = aWrapper->Surface();
    aFace->surface.SetEntity (anAcisSurface);
    aFace->reversed = ((aKernelFace.Orientation() == TopAbs_REVERSED) != aWrapper->IsNormalReversed()) != isFlipped;

    bool isRotated = false;
    // ACIS cones have no parameter offset: a full cylinder whose range
    // starts elsewhere than at angle 0 gets its seam where the face has it.
    const opencascade::handle<Geom_CylindricalSurface> aCylinder = opencascade::handle<Geom_CylindricalSurface>::DownCast (aSurface);
    if (!aCylinder.IsNull() && std::abs (aUMax - aUMin - L::THE_TWO_PI) < L::THE_EPSILON && std::abs (aUMin) > L::THE_EPSILON) {
        const opencascade::handle<ACISGeom_ConeDef> aCone = opencascade::handle<ACISGeom_ConeDef>::DownCast (anAcisSurface->definition);
        if (!aCone.IsNull() && !aCone->baseEllipse.IsNull()) {
            Base_Binder::Mutex::scoped_lock aLock (Helper::MutexOf (aSurfaceBinder));
            const double aLength = aCone->baseEllipse->majorAxis.Modulus();
            gp_Dir       anX     = aCylinder->Position().XDirection();
            anX.Rotate (aCylinder->Axis(), aUMin);
            aCone->baseEllipse->majorAxis = anX.XYZ() * aLength;
        }
        Helper::Report (theGenerator, theShape, Message_Warning,
                        "SAT writer: the ACIS cone of a whole cylindrical face has been rotated to begin where the face's range begins");
        isRotated = true;
    }

    std::vector<std::pair<TopoDS_Wire, opencascade::handle<ACISTopo_Loop>>> aLoops;
    opencascade::handle<ACISTopo_Loop>                                      aPrevious;
    int                                                                     anIndex   = 0;
    bool                                                                    isLeftOut = false;
    for (TopExp_Explorer anExp (aKernelFace, TopAbs_WIRE); anExp.More(); anExp.Next()) {
        ++anIndex;
        const TopoDS_Wire&                      aWire = TopoDS::Wire (anExp.Current());
        opencascade::handle<Standard_Transient> aLoopResult;
        boost::intrusive_ptr<Base_Binder>       aLoopBinder;
        Helper::PasteChild (theGenerator, aWire, aLoopResult, aLoopBinder);
        const opencascade::handle<ACISTopo_Loop> aLoop = opencascade::handle<ACISTopo_Loop>::DownCast (aLoopResult);
        // A wire of edges that bound nothing alone: the face goes without it.
        if (aLoop.IsNull() && ModelG_WriterHelper::IsWireBoundingNothing (aWire)) {
            Helper::Report (theGenerator, theShape, Message_Warning, "Failed to convert wire %d", anIndex);
            isLeftOut = true;
            continue;
        }
        if (aLoop.IsNull()) {
            Helper::Report (theGenerator, theShape, Message_Fail, "Failed to translate wire %d. Cancelled face conversion.", anIndex);
            L::DropLoops (aLoops, theGenerator);
            return;
        }
        aLoops.emplace_back (aWire, aLoop);
        if (aPrevious.IsNull()) {
            aFace->loop.SetEntity (aLoop);
        } else {
            aPrevious->nextLoop.SetEntity (aLoop);
        }
        {
            Base_Binder::Mutex::scoped_lock aLock (Helper::MutexOf (aLoopBinder));
            aLoop->face.SetEntity (aFace);
        }
        aPrevious = aLoop;

        opencascade::handle<ShapeExtend_WireData> aData;
        if (Algo_Wire::Reorder (aWire, aKernelFace, true, aData)) {
            const int aNbEdges = aData.IsNull() ? 0 : aData->NbEdges();
            if (aNbEdges == 0) {
                Helper::Report (theGenerator, theShape, Message_Fail, "Failed to orient faces edges. Face skipped.");
                L::DropLoops (aLoops, theGenerator);
                return;
            }
            L::Relink (*aData, aLoop, theGenerator);
        }
        if (!isRotated && !aWrapper->IsPCurvesUnusable() && anAcisSurface->IsKind (STANDARD_TYPE (ACISGeom_Spline))) {
            if (aData.IsNull()) {
                aData = new ShapeExtend_WireData (aWire);
            }
            L::PastePCurves (aKernelFace, aSurface, aWrapper, aData, aLoop, aShift, theGenerator);
        }
    }
    // Such edges alone make no face: the whole surface is not it.
    if (aLoops.empty() && isLeftOut) {
        Helper::Report (theGenerator, theShape, Message_Fail, "No wires converted");
        return;
    }
    theResult = aFace;
    ACISWGTopo_ShapeDriverHelper::Paste (theShape, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
