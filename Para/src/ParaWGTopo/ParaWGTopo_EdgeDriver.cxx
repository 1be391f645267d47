/*
 * Turns a kernel edge into an EDGE node with a '+' and a '-' HALFEDGE and a prepared 3D curve. The
 * end vertices are translated first, then the curve is simplified, converted and smoothed, and
 * only after both have succeeded are nodes made and linked. Vertices and curves can be shared
 * between edges, so their chains and rings are changed under the mutex of the binder that came
 * with each. Vertex accuracy decides the curve: the shared one with a ring of edges, or a trimmed
 * one owned by this edge alone.
 */
#include <ParaWGTopo_EdgeDriver.hxx>

#include <AlgoContinuity_GeomUpgrader.hxx>
#include <Algo_BSplineCurveProcessor.hxx>
#include <Algo_SimplifyCurveProcessor.hxx>
#include <Base_GeneratorV2.hxx>
#include <ParaSchema_Curve.hxx>
#include <ParaSchema_EDGE.hxx>
#include <ParaSchema_HALFEDGE.hxx>
#include <ParaSchema_TRIMMED_CURVE.hxx>
#include <ParaSchema_VERTEX.hxx>
#include <ParaBase_WalkGuard.hxx>
#include <ParaTopo_EDGEHelper.hxx>
#include <ParaWGGeom_GeometryDriverHelper.hxx>
#include <ParaWGTopo_GeneratorContext.hxx>
#include <ParaWGTopo_ShapeDriverHelper.hxx>
#include <ParaWGTopo_SharedGeneratorContext.hxx>

#include <BRep_Tool.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>

namespace velto {
namespace internal {

namespace ParaWGTopo_EdgeDriverLocal {

//! Puts theHalf at the end of the vertex's chain of halfedges.
void Attach (const opencascade::handle<HALFEDGE>& theHalf, const opencascade::handle<VERTEX>& theVertex,
             const boost::intrusive_ptr<Base_Binder>& theBinder)
{
    // This link is on the halfedge being attached; the chain below hangs on the vertex, which
    // other edges may be extending at the same time, so the lock covers that part.
    theHalf->vertex.SetEntity (theVertex);
    Base_Binder::Mutex::scoped_lock aLock (ParaWGTopo_ShapeDriverHelper::MutexOf (theBinder));
    // The first halfedge becomes the head; later ones are appended. After h1, h2 and h3 the vertex
    // points to h1, and next_at_vx runs h1, h2, h3 and ends there.
    if (!theVertex->halfedge.HasEntity()) {
        theVertex->halfedge.SetEntity (theHalf);
        return;
    }
    HALFEDGE*          aLast = dynamic_cast<HALFEDGE*> (theVertex->halfedge.get());
    ParaBase_WalkGuard aGuard;
    while (aLast && aLast->next_at_vx.HasEntity() && aGuard.Enter (aLast)) {
        aLast = dynamic_cast<HALFEDGE*> (aLast->next_at_vx.get());
    }
    if (aLast) {
        aLast->next_at_vx.SetEntity (theHalf);
    }
}

} // namespace ParaWGTopo_EdgeDriverLocal

// Each return before the end leaves theResult as it came in. A degenerated edge or one without a
// 3D curve returns without a report; a null shape, a missing vertex or an untranslated curve is
// reported as a failure.
void ParaWGTopo_EdgeDriver::Paste (const TopoDS_Shape&                      theShape,
                                   opencascade::handle<Standard_Transient>& theResult,
                                   Base_GeneratorV2*                        theGenerator) const
{
    namespace L = ParaWGTopo_EdgeDriverLocal;
    typedef ParaWGTopo_ShapeDriverHelper Helper;
    if (theShape.IsNull()) {
        Helper::Report (theGenerator, theShape, Message_Fail, "Null Edge");
        return;
    }
    const TopoDS_Edge& anEdge = TopoDS::Edge (theShape);
    if (BRep_Tool::Degenerated (anEdge)) {
        return;
    }
    const ParaWGTopo_GeneratorContext* aContext = ParaWGTopo_GeneratorContext::Of (theGenerator);
    const double                       aCoef    = theGenerator->UnitCoef();

    // The halfedges need both ends: an open edge without a vertex cannot be
    // written (and its wire then fails).
    TopoDS_Vertex aFirstVertex, aLastVertex;
    // The edge's orientation is not taken into account here: first and last follow the direction
    // of its curve, so a reversed edge gives the same pair.
    TopExp::Vertices (anEdge, aFirstVertex, aLastVertex);
    opencascade::handle<VERTEX>       aVertices[2];
    // Kept beyond the loop because Attach locks on the binder of the vertex it changes.
    boost::intrusive_ptr<Base_Binder> aVertexBinders[2];
    bool                              isAccurate = true;
    // Last vertex first: index 0 serves the '+' halfedge and index 1 the '-' one. Swapping them
    // would turn both halfedges around. On a closed edge both are the same vertex, whose chain
    // then gets both halfedges.
    const TopoDS_Vertex*              anEnds[2]  = {&aLastVertex, &aFirstVertex};
    for (int i = 0; i < 2; ++i) {
        opencascade::handle<Standard_Transient> aResult;
        if (!anEnds[i]->IsNull() && Helper::PasteChild (theGenerator, *anEnds[i], aResult, aVertexBinders[i])) {
            aVertices[i] = opencascade::handle<VERTEX>::DownCast (aResult);
        }
        if (aVertices[i].IsNull()) {
            Helper::Report (theGenerator, theShape, Message_Fail, "Null vertex");
            return;
        }
        const double aTolerance = aContext && aContext->myToleranceProvider ? aContext->myToleranceProvider->Tolerance (*anEnds[i])
                                                                            : BRep_Tool::Tolerance (*anEnds[i]);
        // One inaccurate end is enough to make the whole edge inaccurate. The loop still goes on,
        // since the other vertex is needed all the same.
        isAccurate = isAccurate && Helper::IsAccurate (aTolerance, aCoef);
    }

    double                          aFirst = -2e100, aLast = 2e100;
    opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (anEdge, aFirst, aLast);
    if (aCurve.IsNull()) {
        return;
    }
    // A trimmed curve shares its basis's parameters, so the edge's range stays valid as trims come
    // off, nested ones included. An edge over [3, 4] on a line trimmed to [2, 5] ends up as the
    // bare line with aFirst 3 and aLast 4.
    while (const opencascade::handle<Geom_TrimmedCurve> aTrimmed = opencascade::handle<Geom_TrimmedCurve>::DownCast (aCurve)) {
        aCurve = aTrimmed->BasisCurve();
    }
    const opencascade::handle<Algo_SimplifyCurveProcessor> aSimplifier = new Algo_SimplifyCurveProcessor();
    aSimplifier->Process (aCurve, aFirst, aLast, aCurve);
    const opencascade::handle<Algo_BSplineCurveProcessor> aConverter = new Algo_BSplineCurveProcessor();
    aConverter->Types().Add (STANDARD_TYPE (Geom_BezierCurve));
    aConverter->Types().Add (STANDARD_TYPE (Geom_OffsetCurve));
    aConverter->Types().Add (STANDARD_TYPE (Geom_Parabola));
    aConverter->Types().Add (STANDARD_TYPE (Geom_Hyperbola));
    aConverter->Process (aCurve, aFirst, aLast, aCurve);

    const opencascade::handle<Geom_BSplineCurve> aBSpline = opencascade::handle<Geom_BSplineCurve>::DownCast (aCurve);
    // Runs after the conversion, so curves that have just become B-splines are checked too. The
    // angular tolerance and knot delta come from the shared context; without one a C0 curve goes
    // on unchanged. A failed upgrade is only reported, and the edge keeps its C0 curve.
    if (!aBSpline.IsNull() && aBSpline->Continuity() == GeomAbs_C0 && aContext && aContext->mySharedContext) {
        const Para_WriterParametersImpl&       aParameters = aContext->mySharedContext->Impl();
        const double                           aTolerance  = aContext->myToleranceProvider ? aContext->myToleranceProvider->Tolerance (anEdge)
                                                                                           : BRep_Tool::Tolerance (anEdge);
        opencascade::handle<Geom_BSplineCurve> anUpgraded;
        if (AlgoContinuity_GeomUpgrader::UpgradeToG1 (aBSpline, aTolerance, aParameters.myCurveG1AngularTolerance,
                                                      aParameters.myG1KnotDelta, anUpgraded)
            && !anUpgraded.IsNull()) {
            aCurve = anUpgraded;
        } else {
            Helper::ReportLoose (theGenerator, "Could not upgrade C0-continous curve to G1");
        }
    }

    opencascade::handle<Standard_Transient> aCurveResult;
    boost::intrusive_ptr<Base_Binder>       aCurveBinder;
    const opencascade::handle<Curve>        aBasis = ParaWGGeom_GeometryDriverHelper::PasteChild (theGenerator, aCurve, aCurveResult, aCurveBinder)
                                                       ? opencascade::handle<Curve>::DownCast (aCurveResult)
                                                       : nullptr;
    if (aBasis.IsNull()) {
        Helper::Report (theGenerator, theShape, Message_Fail, "Failed to translate edge curve");
        return;
    }

    // Nothing below returns early. The nodes are made this late so that a failed edge leaves no
    // halfedge in a vertex chain and no entry in a curve's ring.
    const opencascade::handle<EDGE>     aNode  = new EDGE();
    const opencascade::handle<HALFEDGE> aPlus  = new HALFEDGE();
    const opencascade::handle<HALFEDGE> aMinus = new HALFEDGE();
    aPlus->sense  = '+';
    aMinus->sense = '-';
    aPlus->edge.SetEntity (aNode);
    aMinus->edge.SetEntity (aNode);
    aPlus->other.SetEntity (aMinus);
    aMinus->other.SetEntity (aPlus);
    aNode->halfedge.SetEntity (aPlus);
    // No tolerance of its own yet: the face driver sets one when it gives a halfedge of this edge
    // a face-side curve.
    aNode->tolerance = ParaBase::THE_NULL_REAL;
    // The halfedges are bound here because only the EDGE goes out through theResult.
    theGenerator->Bind (aPlus);
    theGenerator->Bind (aMinus);
    // The '+' halfedge ends at the edge's last vertex.
    L::Attach (aPlus, aVertices[0], aVertexBinders[0]);
    L::Attach (aMinus, aVertices[1], aVertexBinders[1]);

    opencascade::handle<Curve> anEdgeCurve = aBasis;
    // The trimmed curve is owned by this edge and joins no ring. Its end points are evaluated on
    // the prepared curve, not taken from the vertices, which may lie off it.
    if (!isAccurate) {
        anEdgeCurve = ParaWGGeom_GeometryDriverHelper::CreateTrimmedCurve (aBasis, aCurveBinder, aFirst, aLast, aCurve->Value (aFirst),
                                                                           aCurve->Value (aLast), theGenerator);
        anEdgeCurve->owner.SetEntity (aNode);
    } else {
        // Edges on the same curve can arrive from several threads. Reading the owner and relinking
        // its neighbours must be one step, or two edges could both take the owner's place or the
        // same spot in the ring.
        Base_Binder::Mutex::scoped_lock aLock (Helper::MutexOf (aCurveBinder));
        EDGE* anOwner = dynamic_cast<EDGE*> (aBasis->owner.get());
        // A lone edge becomes the owner and keeps empty ring links. If the owner is something
        // other than an EDGE, the new edge refers to the curve but joins no ring.
        if (!aBasis->owner.HasEntity()) {
            aBasis->owner.SetEntity (aNode);
        } else if (anOwner) {
            // Into the ring of the edges on the curve, before its owner.
            aNode->next_on_curve.SetEntity (anOwner);
            // With owner A alone, B gives A, B, A: both links of each point to the other. C then
            // finds B as A's previous and goes between them: A, B, C, A.
            if (EDGE* aPrevious = dynamic_cast<EDGE*> (anOwner->previous_on_curve.get())) {
                aNode->previous_on_curve.SetEntity (aPrevious);
                aPrevious->next_on_curve.SetEntity (aNode);
            } else {
                anOwner->next_on_curve.SetEntity (aNode);
                aNode->previous_on_curve.SetEntity (anOwner);
            }
            // Has to come last: the branch above reads the owner's old previous link to find the
            // end of the ring.
            anOwner->previous_on_curve.SetEntity (aNode);
        }
    }
    aNode->curve.SetEntity (anEdgeCurve);
    ParaTopo_EDGEHelper::Check (*aNode);
    theResult = aNode;
    ParaWGTopo_ShapeDriver::Paste (theShape, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
