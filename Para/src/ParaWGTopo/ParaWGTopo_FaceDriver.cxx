#include <ParaWGTopo_FaceDriver.hxx>

#include <AlgoContinuity_GeomUpgrader.hxx>
#include <AlgoTolerance_EdgeEnds.hxx>
#include <Algo_BSplineCurveProcessor.hxx>
#include <Algo_Curve.hxx>
#include <Algo_Surface.hxx>
#include <Algo_Wire.hxx>
#include <BaseGGeom_PCurve.hxx>
#include <Base_GeneratorV2.hxx>
#include <ModelG_WriterHelper.hxx>
#include <ParaSchema_EDGE.hxx>
#include <ParaSchema_FACE.hxx>
#include <ParaSchema_HALFEDGE.hxx>
#include <ParaSchema_LOOP.hxx>
#include <ParaSchema_SP_CURVE.hxx>
#include <ParaSchema_Surface.hxx>
#include <ParaSchema_TRIMMED_CURVE.hxx>
#include <ParaWGGeom_GeometryDriverHelper.hxx>
#include <ParaWGGeom_Surface.hxx>
#include <ParaWGTopo_GeneratorContext.hxx>
#include <ParaWGTopo_LoopHelper.hxx>
#include <ParaWGTopo_ShapeDriverHelper.hxx>
#include <ParaWGTopo_SharedGeneratorContext.hxx>

#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_Plane.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Precision.hxx>
#include <ShapeExtend_WireData.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

namespace ParaWGTopo_FaceDriverLocal {

typedef std::vector<std::pair<TopoDS_Wire, opencascade::handle<LOOP>>> LoopList;

void ReleaseLoops (const LoopList& theLoops, Base_GeneratorV2* theGenerator)
{
    for (const auto& aLoop : theLoops) {
        ParaWGTopo_LoopHelper::Release (aLoop.first, aLoop.second, theGenerator);
    }
}

//! What the face-side curves of one face share.
struct FaceSide
{
    TopoDS_Face                               Face;
    opencascade::handle<Geom_Surface>         Surface;  //!< prepared
    gp_Trsf2d                                 Trsf;     //!< of the preparation
    opencascade::handle<ParaWGGeom_Surface>   Wrapper;
    //! The face's parameter range; not found for a plane, see HasBounds.
    double                                    UMin = 0., UMax = 0., VMin = 0., VMax = 0.;
    bool                                      HasBounds = false;
};

//! The edge's curve on the face as an SP_CURVE under a TRIMMED_CURVE on the
//! edge's halfedge in the loop; the edge gets its tolerance. Curves that
//! stray off the edge are made anew from its 3D curve
//! (ModelG_WriterHelper::PCurvesAfresh).
void MakeFaceSideCurve (const TopoDS_Edge& theEdge, const FaceSide& theSide, const opencascade::handle<LOOP>& theLoop,
                        double theTolerance, Base_GeneratorV2* theGenerator)
{
    typedef ParaWGTopo_ShapeDriverHelper Helper;
    double                            aFirst = 0.0, aLast = 0.0;
    opencascade::handle<Geom2d_Curve> aCurve = BRep_Tool::CurveOnSurface (theEdge, theSide.Face, aFirst, aLast);
    if (aCurve.IsNull()) {
        return;
    }
    opencascade::handle<Geom2d_Curve> aForward, aReversed;
    double                            aMadeFirst = 0., aMadeLast = 0.;
    if (ModelG_WriterHelper::PCurvesAfresh (theEdge, theSide.Face, aForward, aReversed, aMadeFirst, aMadeLast)) {
        // The edge's use as the face turned forward sees it picks the side.
        const bool isReversedUse = (theEdge.Orientation() == TopAbs_REVERSED) != (theSide.Face.Orientation() == TopAbs_REVERSED);
        aCurve = isReversedUse && !aReversed.IsNull() ? aReversed : aForward;
        aFirst = aMadeFirst;
        aLast  = aMadeLast;
    }
    const opencascade::handle<Algo_BSplineCurveProcessor> aProcessor = new Algo_BSplineCurveProcessor();
    opencascade::handle<Geom2d_Curve>                     aProcessed;
    const bool                                            isNew = aProcessor->Process (aCurve, aFirst, aLast, aProcessed);
    if (isNew && !aProcessed.IsNull()) {
        aCurve = aProcessed;
    }
    if (std::abs (aCurve->FirstParameter() - aFirst) > 1e-9 || std::abs (aCurve->LastParameter() - aLast) > 1e-9) {
        if (!isNew) {
            aCurve = opencascade::handle<Geom2d_Curve>::DownCast (aCurve->Copy());
        }
        if (const opencascade::handle<Geom2d_BSplineCurve> aBSpline = opencascade::handle<Geom2d_BSplineCurve>::DownCast (aCurve)) {
            // A periodic curve runs on past its first period: an edge may
            // take it across its start (a closed trim begun elsewhere), and
            // clamped to that period it would lose the rest of its range.
            const bool   isWhole = Algo_Curve::IsWithinPeriod (*aBSpline, aFirst, aLast);
            const double aStart  = isWhole ? aFirst : std::max (aFirst, aBSpline->FirstParameter());
            const double anEnd   = isWhole ? aLast : std::min (aLast, aBSpline->LastParameter());
            if (anEnd - aStart > 1e-12) {
                aBSpline->Segment (aStart, anEnd);
            }
        }
    } else if (!isNew) {
        aCurve = opencascade::handle<Geom2d_Curve>::DownCast (aCurve->Copy());
    }
    const opencascade::handle<Geom2d_BSplineCurve> aBSpline = opencascade::handle<Geom2d_BSplineCurve>::DownCast (aCurve);
    if (!aBSpline.IsNull() && aBSpline->Continuity() == GeomAbs_C0) {
        const ParaWGTopo_GeneratorContext* aContext = ParaWGTopo_GeneratorContext::Of (theGenerator);
        double aUMin = theSide.UMin, aUMax = theSide.UMax, aVMin = theSide.VMin, aVMax = theSide.VMax;
        if (!theSide.HasBounds) {
            BRepTools::UVBounds (theSide.Face, aUMin, aUMax, aVMin, aVMax);
        }
        const GeomAdaptor_Surface anAdaptor (theSide.Surface, aUMin, aUMax, aVMin, aVMax);
        // The curve bounds the face: moved within the edge's tolerance, it
        // would bound another area. It may move by the kernel's confusion
        // distance only.
        const double aMove       = std::min (theTolerance, Precision::Confusion());
        const double aParametric = std::min (anAdaptor.UResolution (aMove), anAdaptor.VResolution (aMove));
        opencascade::handle<Geom2d_BSplineCurve> anUpgraded;
        if (aContext && aContext->mySharedContext
            && AlgoContinuity_GeomUpgrader::UpgradeToG1 (aBSpline, aParametric, aContext->mySharedContext->Impl().myPCurveG1AngularTolerance,
                                                         aContext->mySharedContext->Impl().myG1KnotDelta, anUpgraded)
            && !anUpgraded.IsNull()) {
            aCurve = anUpgraded;
        } else {
            Helper::ReportLoose (theGenerator, "Could not upgrade C0-continous pcurve to G1");
        }
    }
    if (theSide.Trsf.Form() != gp_Identity) {
        aCurve = opencascade::handle<Geom2d_Curve>::DownCast (aCurve->Transformed (theSide.Trsf));
    }
    const double   aStart = aCurve->FirstParameter(), anEnd = aCurve->LastParameter();
    const gp_Pnt2d aUV1 = aCurve->Value (aStart), aUV2 = aCurve->Value (anEnd);
    theSide.Wrapper->TransformPCurve (aCurve);

    const opencascade::handle<BaseGGeom_PCurve> aSource = new BaseGGeom_PCurve (aCurve);
    aSource->SetSurface (theSide.Surface);
    opencascade::handle<Standard_Transient> aResult;
    boost::intrusive_ptr<Base_Binder>       aBinder;
    const opencascade::handle<SP_CURVE>     anSPCurve =
        ParaWGGeom_GeometryDriverHelper::PasteChild (theGenerator, aSource, aResult, aBinder) ? opencascade::handle<SP_CURVE>::DownCast (aResult)
                                                                                             : nullptr;
    if (anSPCurve.IsNull()) {
        return;
    }
    const opencascade::handle<TRIMMED_CURVE> aTrimmed = ParaWGGeom_GeometryDriverHelper::CreateTrimmedCurve (
        anSPCurve, aBinder, aCurve->FirstParameter(), aCurve->LastParameter(), theSide.Surface->Value (aUV1.X(), aUV1.Y()),
        theSide.Surface->Value (aUV2.X(), aUV2.Y()), theGenerator);
    (void) aStart;
    (void) anEnd;
    if (theEdge.Orientation() == TopAbs_REVERSED) {
        anSPCurve->sense = '-';
        std::swap (aTrimmed->parm_1, aTrimmed->parm_2);
        std::swap (aTrimmed->point_1, aTrimmed->point_2);
    }
    const opencascade::handle<HALFEDGE> aHalf = ParaWGTopo_LoopHelper::FindHalfedge (theEdge, theLoop, theGenerator);
    if (aHalf.IsNull()) {
        return;
    }
    aHalf->curve.SetEntity (aTrimmed);
    aTrimmed->owner.SetEntity (aHalf);
    opencascade::handle<Standard_Transient> anEdgeResult;
    boost::intrusive_ptr<Base_Binder>       anEdgeBinder;
    if (Helper::PasteChild (theGenerator, theEdge, anEdgeResult, anEdgeBinder)) {
        const opencascade::handle<EDGE> anEdge = opencascade::handle<EDGE>::DownCast (anEdgeResult);
        Base_Binder::Mutex::scoped_lock aLock (Helper::MutexOf (anEdgeBinder));
        if (!anEdge.IsNull()) {
            anEdge->tolerance = Helper::XTTolerance (theTolerance, theGenerator->UnitCoef());
        }
    }
}

//! True when an edge of theFace lies on it twice, as a seam does.
bool HasSeam (const TopoDS_Face& theFace)
{
    for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        if (!BRep_Tool::Degenerated (anEdge) && BRep_Tool::IsClosed (anEdge, theFace)) {
            return true;
        }
    }
    return false;
}

//! True when theFace runs through a pole of a surface that is not analytic:
//! a reader projecting the edges that end there takes any parameter along
//! the pole, and the face bounded so loses a sliver beside it.
bool HasFreePole (const TopoDS_Face& theFace, const opencascade::handle<Geom_Surface>& theSurface)
{
    const GeomAdaptor_Surface anAdaptor (theSurface);
    if (anAdaptor.GetType() != GeomAbs_BSplineSurface && anAdaptor.GetType() != GeomAbs_BezierSurface) {
        return false;
    }
    for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        if (BRep_Tool::Degenerated (TopoDS::Edge (anExp.Current()))) {
            return true;
        }
    }
    return false;
}

//! True when theSurface meets itself in a direction without a period there.
bool IsClosedNotPeriodic (const opencascade::handle<Geom_Surface>& theSurface)
{
    return (theSurface->IsUClosed() && !theSurface->IsUPeriodic()) || (theSurface->IsVClosed() && !theSurface->IsVPeriodic());
}

} // namespace ParaWGTopo_FaceDriverLocal

void ParaWGTopo_FaceDriver::Paste (const TopoDS_Shape&                      theShape,
                                   opencascade::handle<Standard_Transient>& theResult,
                                   Base_GeneratorV2*                        theGenerator) const
{
    namespace L = ParaWGTopo_FaceDriverLocal;
    typedef ParaWGTopo_ShapeDriverHelper Helper;
    if (theShape.IsNull()) {
        Helper::Report (theGenerator, theShape, Message_Fail, "Null face");
        return;
    }
    const TopoDS_Face&                 aKernelFace = TopoDS::Face (theShape);
    const ParaWGTopo_GeneratorContext* aContext    = ParaWGTopo_GeneratorContext::Of (theGenerator);
    opencascade::handle<Geom_Surface>  aSurface    = BRep_Tool::Surface (aKernelFace);
    if (aSurface.IsNull()) {
        Helper::Report (theGenerator, theShape, Message_Fail, "No face surface");
        return;
    }
    L::FaceSide aSide;
    aSide.Face = aKernelFace;
    // The preparation reads no range of a plane. The faces of a mesh are
    // planes whose edges have no curves on them, and the kernel would
    // project each edge to find the range: it is found only where a
    // face-side curve needs it.
    aSide.HasBounds = aSurface->DynamicType() != STANDARD_TYPE (Geom_Plane);
    if (aSide.HasBounds) {
        BRepTools::UVBounds (aKernelFace, aSide.UMin, aSide.UMax, aSide.VMin, aSide.VMax);
    }
    bool isFlipped = false;
    Algo_Surface::PreprocessSurface (aSurface, aSide.UMin, aSide.UMax, aSide.VMin, aSide.VMax, aSurface, isFlipped, aSide.Trsf, false, true);
    if (aSurface->Continuity() == GeomAbs_C0 && aContext && aContext->mySharedContext) {
        const Para_WriterParametersImpl&  aParameters = aContext->mySharedContext->Impl();
        opencascade::handle<Geom_Surface> anUpgraded;
        if (AlgoContinuity_GeomUpgrader::UpgradeToG1 (aSurface, 1e-7, aParameters.mySurfaceG1AngularTolerance, aParameters.myG1KnotDelta,
                                                      anUpgraded)
            && !anUpgraded.IsNull()) {
            aSurface = anUpgraded;
        } else {
            Helper::ReportLoose (theGenerator, "Could not upgrade C0-continous surface to G1");
        }
    }
    aSide.Surface = aSurface;

    opencascade::handle<Standard_Transient> aSurfaceResult;
    boost::intrusive_ptr<Base_Binder>       aSurfaceBinder;
    aSide.Wrapper = ParaWGGeom_GeometryDriverHelper::PasteChild (theGenerator, aSurface, aSurfaceResult, aSurfaceBinder)
                        ? opencascade::handle<ParaWGGeom_Surface>::DownCast (aSurfaceResult)
                        : nullptr;
    if (aSide.Wrapper.IsNull() || aSide.Wrapper->Surface().IsNull()) {
        Helper::Report (theGenerator, theShape, Message_Fail, "Failed to translate face surface");
        return;
    }
    const opencascade::handle<Surface> aNodeSurface = aSide.Wrapper->Surface();
    const opencascade::handle<FACE>    aFace        = new FACE();
    aFace->tolerance                                = 1e-8;
    aFace->surface.SetEntity (aNodeSurface);
    const bool isReversed = aKernelFace.Orientation() == TopAbs_REVERSED;
    aFace->sense          = (isReversed != aSide.Wrapper->IsNormalReversed()) == isFlipped ? '+' : '-';
    {
        Base_Binder::Mutex::scoped_lock aLock (Helper::MutexOf (aSurfaceBinder));
        FACE* anOwner = dynamic_cast<FACE*> (aNodeSurface->owner.get());
        if (!aNodeSurface->owner.HasEntity()) {
            aNodeSurface->owner.SetEntity (aFace);
        } else if (anOwner) {
            aFace->next_on_surface.SetEntity (anOwner);
            if (FACE* aPrevious = dynamic_cast<FACE*> (anOwner->previous_on_surface.get())) {
                aFace->previous_on_surface.SetEntity (aPrevious);
                aPrevious->next_on_surface.SetEntity (aFace);
            } else {
                anOwner->next_on_surface.SetEntity (aFace);
                aFace->previous_on_surface.SetEntity (anOwner);
            }
            anOwner->previous_on_surface.SetEntity (aFace);
        }
    }

    const int  aMode         = aContext && aContext->mySharedContext ? aContext->mySharedContext->Impl().myEdgeMode : 0;
    const bool hasFaceCurves = !aSide.Wrapper->IsPCurvesUnusable() && aMode != 1;
    // On a face with a seam of a closed surface that is not periodic, an
    // edge along the seam projects onto either side of it: a reader that
    // projects the edges puts both sides on one and splits the face. Its
    // face-side curves say which side.
    // A face small for the tolerances of its edges gets its own curves too,
    // and so does a face whose edges' 3D curves do not fix its boundary on
    // the surface, as for the STEP writer: a boundary that leaves its seam
    // and comes back to it, or passes a pole off it, on either side; an
    // extrusion that covers its plane more than once.
    AlgoTolerance_ToleranceProvider* aTolerances = aContext ? aContext->myToleranceProvider.get() : nullptr;
    const bool isSeamed = (L::IsClosedNotPeriodic (aSide.Surface) && L::HasSeam (aKernelFace))
                       || (hasFaceCurves && aMode == 0 && AlgoTolerance_EdgeEnds::IsBoundaryLoose (aKernelFace, aTolerances))
                       || (hasFaceCurves && aMode == 0 && L::HasFreePole (aKernelFace, aSide.Surface))
                       || (hasFaceCurves && aMode == 0
                           && (ModelG_WriterHelper::RunsAlongSeam (aKernelFace) || ModelG_WriterHelper::PassesPoleOffSeam (aKernelFace)
                               || ModelG_WriterHelper::FoldsIntoItsPlane (BRep_Tool::Surface (aKernelFace))));
    L::LoopList               aLoops;
    opencascade::handle<LOOP> aPrevious;
    int                       anIndex   = 0;
    bool                      isLeftOut = false;
    for (TopExp_Explorer anExp (aKernelFace, TopAbs_WIRE); anExp.More(); anExp.Next()) {
        ++anIndex;
        const TopoDS_Wire&                      aWire = TopoDS::Wire (anExp.Current());
        opencascade::handle<Standard_Transient> aLoopResult;
        boost::intrusive_ptr<Base_Binder>       aLoopBinder;
        const opencascade::handle<LOOP>         aLoop =
            Helper::PasteChild (theGenerator, aWire, aLoopResult, aLoopBinder) ? opencascade::handle<LOOP>::DownCast (aLoopResult) : nullptr;
        if (aLoop.IsNull() && ModelG_WriterHelper::IsWireBoundingNothing (aWire)) {
            Helper::Report (theGenerator, theShape, Message_Warning, "Failed to convert wire %d", anIndex);
            isLeftOut = true;
            continue;
        }
        if (aLoop.IsNull()) {
            Helper::Report (theGenerator, theShape, Message_Fail, "Failed to translate wire %d. Cancelled face conversion.", anIndex);
            L::ReleaseLoops (aLoops, theGenerator);
            return;
        }
        bool isShared = false;
        {
            Base_Binder::Mutex::scoped_lock aLock (Helper::MutexOf (aLoopBinder));
            isShared = aLoop->face.HasEntity();
            if (!isShared) {
                aLoop->face.SetEntity (aFace);
            }
        }
        if (isShared) {
            Helper::Report (theGenerator, theShape, Message_Fail, "Cannot convert a face boundary shared by multiples faces. Skipped.");
            L::ReleaseLoops (aLoops, theGenerator);
            return;
        }
        aLoops.emplace_back (aWire, aLoop);
        if (aPrevious.IsNull()) {
            aFace->loop.SetEntity (aLoop);
        } else {
            aPrevious->next.SetEntity (aLoop);
        }
        aPrevious = aLoop;

        opencascade::handle<ShapeExtend_WireData> aData;
        const bool isReordered = Algo_Wire::Reorder (aWire, aKernelFace, true, aData);
        const int  aNbEdges    = aData.IsNull() ? 0 : aData->NbEdges();
        if (isReordered && aNbEdges == 0) {
            Helper::Report (theGenerator, theShape, Message_Fail, "Failed to orient faces edges. Face skipped.");
            L::ReleaseLoops (aLoops, theGenerator);
            return;
        }
        if (isReordered) {
            std::vector<opencascade::handle<HALFEDGE>> aRing;
            for (int i = 1; i <= aNbEdges; ++i) {
                const opencascade::handle<HALFEDGE> aHalf = ParaWGTopo_LoopHelper::FindHalfedge (aData->Edge (i), aLoop, theGenerator);
                if (!aHalf.IsNull() && aHalf->loop.get() == aLoop.get()) {
                    aRing.push_back (aHalf);
                }
            }
            for (size_t i = 0; i < aRing.size(); ++i) {
                aRing[i]->forward.SetEntity (aRing[(i + 1) % aRing.size()]);
                aRing[(i + 1) % aRing.size()]->backward.SetEntity (aRing[i]);
            }
            if (!aRing.empty()) {
                aLoop->halfedge.SetEntity (aRing.front());
            }
        }
        // Without an edge list the order of the loop is not known for sure.
        if (!hasFaceCurves || aNbEdges == 0) {
            continue;
        }
        for (int i = 1; i <= aNbEdges; ++i) {
            const TopoDS_Edge& anEdge = aData->Edge (i);
            const double       aTolerance = aContext && aContext->myToleranceProvider ? aContext->myToleranceProvider->Tolerance (anEdge)
                                                                                      : BRep_Tool::Tolerance (anEdge);
            if (aMode == 2 || isSeamed || !Helper::IsAccurate (aTolerance, theGenerator->UnitCoef())) {
                L::MakeFaceSideCurve (anEdge, aSide, aLoop, aTolerance, theGenerator);
            }
        }
    }
    // Internal edges alone make no face: the whole surface is not it.
    if (aLoops.empty() && isLeftOut) {
        Helper::Report (theGenerator, theShape, Message_Fail, "No wires converted");
        return;
    }
    theResult = aFace;
    ParaWGTopo_ShapeDriver::Paste (theShape, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
