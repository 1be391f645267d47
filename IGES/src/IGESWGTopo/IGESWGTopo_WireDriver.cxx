#include <IGESWGTopo_Drivers.hxx>

#include <AlgoTolerance_EdgeEnds.hxx>
#include <Algo_Curve.hxx>
#include <Base_GeneratorV2.hxx>
#include <Base_Logger.hxx>
#include <IGESBase_AttributeHelper.hxx>
#include <IGESWGGeom_CurveContext.hxx>
#include <IGESWGGeom_Helper.hxx>
#include <IGESWGTopo_GeneratorContext.hxx>
#include <IGESWGTopo_WireContext.hxx>
#include <ModelG_WriterHelper.hxx>

#include <IGESSchema_Boundary.hxx>
#include <IGESSchema_Loop.hxx>

#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <ElCLib.hxx>
#include <Geom_Surface.hxx>
#include <Precision.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_ElementarySurface.hxx>
#include <ShapeExtend_WireData.hxx>
#include <ShapeFix_Wire.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Wire.hxx>

namespace velto {
namespace internal {

namespace IGESWGTopo_WireDriverLocal {

//! Edges within this of their faces (the kernel's confusion distance and
//! its rounding) project back onto their own boundary.
const double THE_EXACT_EDGE = 1.5e-7;

//! The edge's p-curve on the wire context's face, running with the edge's
//! use, with knots where it crosses the joins of the surface's
//! parametrisation, mapped onto the written surface's parameters; null
//! without one.
opencascade::handle<Geom2d_Curve> PCurve (const TopoDS_Edge& theEdge, const IGESWGTopo_WireContext& theContext,
                                          double& theFirst, double& theLast)
{
    opencascade::handle<Geom2d_Curve> aCurve = BRep_Tool::CurveOnSurface (theEdge, theContext.Face, theFirst, theLast);
    if (aCurve.IsNull()) {
        return aCurve;
    }
    if (theEdge.Orientation() == TopAbs_REVERSED) {
        const double aFirst = aCurve->ReversedParameter (theLast);
        theLast             = aCurve->ReversedParameter (theFirst);
        theFirst            = aFirst;
        aCurve              = aCurve->Reversed();
    }
    aCurve = ModelG_WriterHelper::PCurveAcrossJoins (aCurve, theFirst, theLast, theContext.Face);
    opencascade::handle<Geom2d_Curve> aTrimmed = new Geom2d_TrimmedCurve (aCurve, theFirst, theLast, true, true);
    aTrimmed->Transform (theContext.Trsf);
    theFirst = aTrimmed->FirstParameter();
    theLast  = aTrimmed->LastParameter();
    theContext.Surface->TransformPCurve (aTrimmed, theFirst, theLast);
    theFirst = aTrimmed->FirstParameter();
    theLast  = aTrimmed->LastParameter();
    return aTrimmed;
}

//! Whether the window [theFirst, theLast] of a periodic direction starting
//! at theOrigin runs across the end of a period.
bool CrossesPeriod (double theFirst, double theLast, double theOrigin, double thePeriod)
{
    const double aStart = ElCLib::InPeriod (theFirst + Precision::PConfusion(), theOrigin, theOrigin + thePeriod);
    return aStart + (theLast - theFirst) > theOrigin + thePeriod + Precision::PConfusion();
}

//! Whether an edge of the face lies off its surface by more than the
//! kernel's confusion distance: a reader projecting its model-space curve
//! bounds another face than its parameter-space curve does. Vertices off
//! their edges' ends count too on a face small for their gaps: the reader
//! ends the edges there and the face's area moves.
bool HasInexactEdge (const TopoDS_Face& theFace)
{
    for (TopExp_Explorer anEdges (theFace, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anEdges.Current());
        if (!BRep_Tool::Degenerated (anEdge) && BRep_Tool::Tolerance (anEdge) > THE_EXACT_EDGE) {
            return true;
        }
    }
    // The tolerance an edge states may be smaller than the distance between
    // its curve and its face-side curve on the surface: edges of a B-spline
    // face stating 1e-7 lay up to 14 um off theirs, and the face projected
    // from the curves came back with another area. Measured, not trusted.
    return AlgoTolerance_EdgeEnds::IsBoundaryLoose (theFace, nullptr)
        || AlgoTolerance_EdgeEnds::IsCurveOffFaceCurve (theFace);
}

//! Whether model-space curves alone leave the face ambiguous: a seam or a
//! pole, a face running across the seam of a periodic surface without an
//! edge there (readers project curves into one period and split it), or an
//! inexact edge.
bool NeedsPCurves (const TopoDS_Face& theFace)
{
    for (TopExp_Explorer anEdges (theFace, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anEdges.Current());
        if (BRep_Tool::Degenerated (anEdge) || BRep_Tool::IsClosed (anEdge, theFace)) {
            return true;
        }
    }
    if (HasInexactEdge (theFace)) {
        return true;
    }
    const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (theFace);
    if (aSurface.IsNull() || (!aSurface->IsUPeriodic() && !aSurface->IsVPeriodic())) {
        return false;
    }
    double aU1 = 0., aU2 = 0., aV1 = 0., aV2 = 0., aUFirst = 0., aULast = 0., aVFirst = 0., aVLast = 0.;
    BRepTools::UVBounds (theFace, aU1, aU2, aV1, aV2);
    aSurface->Bounds (aUFirst, aULast, aVFirst, aVLast);
    return (aSurface->IsUPeriodic() && CrossesPeriod (aU1, aU2, aUFirst, aSurface->UPeriod()))
        || (aSurface->IsVPeriodic() && CrossesPeriod (aV1, aV2, aVFirst, aSurface->VPeriod()));
}

IGESSchema_EntityPtr PastePCurve (Base_GeneratorV2& theGenerator, const opencascade::handle<Geom2d_Curve>& theCurve,
                                  double theFirst, double theLast)
{
    IGESWGGeom_CurveContext                 aContext (&theGenerator, theFirst, theLast, true);
    opencascade::handle<Standard_Transient> aResult;
    boost::intrusive_ptr<Base_Binder>       aBinder;
    theGenerator.Impl().Paste (Base_GeneratorSource::Of (theCurve), aResult, aBinder, aContext, true);
    return IGESBase_WrappedObject<IGESSchema_BaseEntity> (aResult);
}

boost::intrusive_ptr<IGESSchema_Loop> ConvertAsLoop (const ShapeExtend_WireData&        theWire,
                                                     Base_GeneratorV2&                  theGenerator,
                                                     const IGESWGTopo_WireContext&      theContext,
                                                     const IGESWGTopo_GeneratorContext& theBody)
{
    const int aNbEdges = theWire.NbEdges();
    // The kernel's wire data keeps edges inside or outside the face, which
    // bound nothing, apart: a wire of them alone was written as a loop of no
    // edge, the edges lost without a word.
    if (aNbEdges == 0 && theWire.NbNonManifoldEdges() > 0) {
        theGenerator.AddFail (theContext.Face, "A wire with no edges was encountered");
        return boost::intrusive_ptr<IGESSchema_Loop>();
    }
    boost::intrusive_ptr<IGESSchema_Loop> aLoop (new IGESSchema_Loop());
    VELTO_LOG_TRACE ("DoConvertAsLoop: NbEdge - " << aNbEdges);
    const bool hasPCurves = theContext.HasPCurves;
    for (int i = 1; i <= aNbEdges; ++i) {
        VELTO_LOG_TRACE ("DoConvertAsLoop:" << i << " edge");
        const TopoDS_Edge anEdge = theWire.Edge (i);
        // A point: the loop goes on from its vertex without it.
        if (ModelG_WriterHelper::IsPointEdge (anEdge)) {
            continue;
        }
        if (!BRep_Tool::Degenerated (anEdge)) {
            const int anIndex = theBody.Edges.FindIndex (anEdge);
            if (anIndex == 0) {
                theGenerator.AddFail (theContext.Face, "Failed to find an edge in a list for a loop");
                return boost::intrusive_ptr<IGESSchema_Loop>();
            }
            aLoop->edgeTypes.push_back (0);
            aLoop->edges.push_back (theBody.EdgeList);
            aLoop->edgeIndices.push_back (anIndex - 1);
        } else {
            if (!hasPCurves) {
                continue;
            }
            TopoDS_Vertex aFirst, aLast;
            TopExp::Vertices (anEdge, aFirst, aLast, false);
            if (!aFirst.IsSame (aLast)) {
                theGenerator.AddFail (theContext.Face, "A degenerate edge that does not start and end at one vertex is left out of its loop");
                continue;
            }
            const int anIndex = theBody.Vertices.FindIndex (aFirst);
            if (anIndex == 0) {
                theGenerator.AddFail (theContext.Face, "Failed to find a vertex in a list for a loop");
                continue;
            }
            aLoop->edgeTypes.push_back (1);
            aLoop->edges.push_back (theBody.VertexList);
            aLoop->edgeIndices.push_back (anIndex - 1);
        }
        aLoop->orientationFlags.push_back (anEdge.Orientation() == TopAbs_FORWARD ? 1 : 0);
        aLoop->isoparametricFlags.emplace_back();
        aLoop->parameterCurves.emplace_back();
        if (!hasPCurves) {
            continue;
        }
        double aFirst = 0., aLast = 0.;
        const opencascade::handle<Geom2d_Curve> aPCurve = PCurve (anEdge, theContext, aFirst, aLast);
        const IGESSchema_EntityPtr aCurve = aPCurve.IsNull() ? IGESSchema_EntityPtr() : PastePCurve (theGenerator, aPCurve, aFirst, aLast);
        if (!aCurve) {
            theGenerator.AddFail (theContext.Face, "Failed to translate a parametric curve for an edge in a loop");
            return boost::intrusive_ptr<IGESSchema_Loop>();
        }
        aLoop->isoparametricFlags.back().push_back (0);
        aLoop->parameterCurves.back().push_back (aCurve);
    }
    VELTO_LOG_TRACE ("DoConvertAsLoop: Resulting NbEdge - " << aLoop->edges.size());
    return aLoop;
}

//! Whether theEdge runs along the seam of theFace's periodic surface: its
//! parameter-space curve's middle lies on an end of a period.
bool IsAlongSeam (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace)
{
    if (BRep_Tool::IsClosed (theEdge, theFace)) {
        return true;
    }
    double                                  aFirst = 0., aLast = 0.;
    const opencascade::handle<Geom2d_Curve> aCurve = BRep_Tool::CurveOnSurface (theEdge, theFace, aFirst, aLast);
    const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (theFace);
    if (aCurve.IsNull() || aSurface.IsNull()) {
        return false;
    }
    double aUFirst = 0., aULast = 0., aVFirst = 0., aVLast = 0.;
    aSurface->Bounds (aUFirst, aULast, aVFirst, aVLast);
    const gp_Pnt2d aMiddle = aCurve->Value (0.5 * (aFirst + aLast));
    const auto     isOnEnd = [] (double theValue, double theOrigin, double thePeriod) {
        const double aValue = ElCLib::InPeriod (theValue, theOrigin - Precision::PConfusion(), theOrigin + thePeriod - Precision::PConfusion());
        return std::abs (aValue - theOrigin) <= Precision::PConfusion();
    };
    return (aSurface->IsUPeriodic() && isOnEnd (aMiddle.X(), aUFirst, aSurface->UPeriod()))
        || (aSurface->IsVPeriodic() && isOnEnd (aMiddle.Y(), aVFirst, aSurface->VPeriod()));
}

//! The index of the edge of theWire, a loop of a face that passes a pole
//! off its seam, to write first: the first edge off the seam of theFace
//! when the loop starts on the seam, else 1. The kernel's reader brings the
//! edges' parameter-space curves into the period of the edges before them,
//! across the gaps the unwritten pole edges leave: from a seam edge, which
//! lies on both ends of the period, it moved the loop's seam edge beside
//! the pole a period over, which bounded the rest of the surface (a sphere
//! less an octant read back as the octant). Loops without a pole keep their
//! start: from another edge a cone's window across its seam read back
//! larger.
int FirstEdgeOffSeam (const ShapeExtend_WireData& theWire, const TopoDS_Face& theFace)
{
    const int aNbEdges = theWire.NbEdges();
    if (aNbEdges < 2 || !IsAlongSeam (theWire.Edge (1), theFace)) {
        return 1;
    }
    TopoDS_Vertex aFirst, aLast;
    TopExp::Vertices (theWire.Wire(), aFirst, aLast);
    if (aFirst.IsNull() || !aFirst.IsSame (aLast)) {
        return 1;
    }
    for (int i = 2; i <= aNbEdges; ++i) {
        const TopoDS_Edge anEdge = theWire.Edge (i);
        if (!BRep_Tool::Degenerated (anEdge) && !ModelG_WriterHelper::IsPointEdge (anEdge) && !IsAlongSeam (anEdge, theFace)) {
            return i;
        }
    }
    return 1;
}

boost::intrusive_ptr<IGESSchema_Boundary> ConvertAsBoundary (const ShapeExtend_WireData&        theWire,
                                                             Base_GeneratorV2&                  theGenerator,
                                                             const IGESWGTopo_WireContext&      theContext,
                                                             const IGESWGTopo_GeneratorContext& theBody)
{
    const int aNbEdges = theWire.NbEdges();
    if (aNbEdges == 0) {
        theGenerator.AddFail (theContext.Face, "A wire with no edges was encountered");
        return boost::intrusive_ptr<IGESSchema_Boundary>();
    }
    boost::intrusive_ptr<IGESSchema_Boundary> aBoundary (new IGESSchema_Boundary());
    aBoundary->boundaryType            = 0;
    aBoundary->preferredRepresentation = 1;
    VELTO_LOG_TRACE ("DoConvertAsBoundary: NbEdge - " << aNbEdges);
    // Model-space curves do not bound a face that runs over a seam or into a
    // pole: its boundaries carry parameter-space curves in every curve mode.
    const bool hasPCurves = theBody.Shared->Parameters().myCurveMode != 2 || NeedsPCurves (theContext.Face);
    const int  aStart     = hasPCurves && ModelG_WriterHelper::PassesPoleOffSeam (theContext.Face)
                                ? FirstEdgeOffSeam (theWire, theContext.Face)
                                : 1;
    for (int k = 0; k < aNbEdges; ++k) {
        const int i = (aStart - 1 + k) % aNbEdges + 1;
        VELTO_LOG_TRACE ("DoConvertAsBoundary: " << i << " edge");
        const TopoDS_Edge anEdge = theWire.Edge (i);
        if (BRep_Tool::Degenerated (anEdge)) {
            VELTO_LOG_TRACE ("DoConvertAsBoundary: " << i << " degenerated edge");
            continue;
        }
        // An edge from its vertex back to it within that vertex's tolerance
        // is a point, as a degenerated edge is: written, readers that do not
        // know the vertex's tolerance find a gap as long as the edge.
        if (ModelG_WriterHelper::IsPointEdge (anEdge)) {
            continue;
        }
        double aFirst = 0., aLast = 0.;
        opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (anEdge, aFirst, aLast);
        if (aCurve.IsNull()) {
            theGenerator.AddFail (theContext.Face, "A non-degenerate edge without a curve was encountered");
            continue;
        }
        if (Algo_Curve::PreprocessCurve (aCurve, aFirst, aLast)) {
            theGenerator.Impl().AddMessage (theContext.Face, Message_Info,
                                            theGenerator.tr ("Model curve has been preprocessed for boundary").Value());
        }
        const bool isReversed = anEdge.Orientation() == TopAbs_REVERSED;
        const bool isSeam     = BRep_Tool::IsClosed (anEdge, theContext.Face);
        int        aSense     = 1;
        IGESSchema_EntityPtr anEntity;
        if (isSeam) {
            VELTO_LOG_TRACE ("DoConvertAsBoundary: NbEdge - seam edge " << i);
            aSense   = isReversed ? 2 : 1;
            anEntity = IGESWGGeom_Helper::PasteCurve (theGenerator, aCurve, aFirst, aLast, false);
        } else {
            if (isReversed) {
                const double aReversedFirst = aCurve->ReversedParameter (aLast);
                aLast                       = aCurve->ReversedParameter (aFirst);
                aFirst                      = aReversedFirst;
                aCurve                      = aCurve->Reversed();
            }
            bool isCopied = false;
            anEntity = IGESWGGeom_Helper::PasteOwnCurve (theGenerator, aCurve, aFirst, aLast, false, &isCopied);
            if (isCopied) {
                theGenerator.Impl().AddMessage (theContext.Face, Message_Info,
                                                theGenerator.tr ("A copy of the curve was created for boundary").Value());
            }
        }
        if (!anEntity) {
            theGenerator.AddFail (theContext.Face, "Failed to translate a model curve for boundary");
            continue;
        }
        aBoundary->curves.push_back (anEntity);
        aBoundary->senses.push_back (aSense);
        aBoundary->parameterCurves.emplace_back();
        if (!hasPCurves) {
            continue;
        }
        double aPFirst = 0., aPLast = 0.;
        const opencascade::handle<Geom2d_Curve> aPCurve = PCurve (anEdge, theContext, aPFirst, aPLast);
        if (aPCurve.IsNull()) {
            theGenerator.AddFail (theContext.Face, "Failed to translate pcurve for a face");
            continue;
        }
        const IGESSchema_EntityPtr aPEntity = PastePCurve (theGenerator, aPCurve, aPFirst, aPLast);
        if (!aPEntity) {
            theGenerator.AddFail (theContext.Face, "Failed to translate a paramatric curve for boundary");
            continue;
        }
        aBoundary->parameterCurves.back().push_back (aPEntity);
    }
    VELTO_LOG_TRACE ("DoConvertAsBoundary: count of model curves " << aBoundary->curves.size());
    aBoundary->surface = theContext.Surface->Entity();
    // With a parameter-space curve for every model-space one, readers are
    // told to build the face from them: projecting the model-space curves
    // again loses exactness, and on closed surfaces the side of a seam.
    bool hasAll = hasPCurves && !aBoundary->curves.empty();
    for (const auto& aList : aBoundary->parameterCurves) {
        hasAll = hasAll && !aList.empty();
    }
    if (hasAll) {
        aBoundary->preferredRepresentation = 2;
    }
    return aBoundary;
}

} // namespace IGESWGTopo_WireDriverLocal

// =======================================================================
bool IGESWGTopo_WireDriver::HasLoopPCurves (const TopoDS_Face& theFace, int theCurveMode)
{
    // A loop uses a seam edge twice, which tells its sides apart; inexact
    // edges still need their parameter-space curves, and so does a boundary
    // that runs along the seam in pieces, whose sides the loop does not tell.
    const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (theFace);
    const bool isElementary = !aSurface.IsNull() && aSurface->IsKind (STANDARD_TYPE (Geom_ElementarySurface));
    return theCurveMode == 1 || (theCurveMode == 0 && !isElementary) || IGESWGTopo_WireDriverLocal::HasInexactEdge (theFace)
           || ModelG_WriterHelper::RunsAlongSeam (theFace);
}

// =======================================================================
void IGESWGTopo_WireDriver::DoPaste (const TopoDS_Shape&                       theSource,
                                     boost::intrusive_ptr<Base_HandledObject>& theObject,
                                     Base_GDriverContext&                      theContext) const
{
    namespace L = IGESWGTopo_WireDriverLocal;
    Base_GeneratorV2*             aGenerator = theContext.Generator();
    const IGESWGTopo_WireContext* aContext   = dynamic_cast<const IGESWGTopo_WireContext*> (&theContext);
    const std::shared_ptr<IGESWGTopo_GeneratorContext> aBody =
        aGenerator ? std::dynamic_pointer_cast<IGESWGTopo_GeneratorContext> (aGenerator->Context()) : nullptr;
    if (!aContext || !aBody || aContext->Surface.IsNull()) {
        return;
    }
    ShapeFix_Wire aFix (TopoDS::Wire (theSource), aContext->Face, 1e-7);
    aFix.FixReorder();
    const opencascade::handle<ShapeExtend_WireData> aWire = aFix.WireData();
    IGESSchema_EntityPtr anEntity;
    if (aBody->WriteMode == 1) {
        VELTO_LOG_TRACE ("Converting wire as an IGESSchema_Loop");
        anEntity = L::ConvertAsLoop (*aWire, *aGenerator, *aContext, *aBody);
    } else {
        VELTO_LOG_TRACE ("Converting wire as an IGESSchema_Boundary");
        anEntity = L::ConvertAsBoundary (*aWire, *aGenerator, *aContext, *aBody);
    }
    if (anEntity) {
        // The kernel's wire data keeps the edges that bound nothing apart: the
        // loop goes round without them, as every B-rep writer writes it.
        if (aWire->NbEdges() > 0 && ModelG_WriterHelper::NbEdgesBoundingNothing (theSource) > 0) {
            aGenerator->AddWarning (aContext->Face, ModelG_WriterHelper::ThePartlyWrittenWire);
        }
        IGESBase_AttributeHelper::ConvertAttributes (theSource, *anEntity, aBody);
        theObject = anEntity;
    }
}

} // namespace internal
} // namespace velto
