/*
 * Turns a fin into an oriented edge and gives that edge the 2D curve it follows on its face's
 * surface. Paste settles the edge first, or a degenerated edge at a vertex when there is no edge
 * node, and puts it in theResult before any pcurve work, so a later early return still hands back
 * the edge. The pcurve is taken from the halfedge's own curve node or, on a blend bound, from
 * extra data of the converted intersection curve. Edge, surface and 2D curve are shared between
 * conversions, and the mutexes of their binders guard them.
 */
#include <GTopo_HALFEDGEDriver.hxx>

#include <GTopo_TopoEntityDriver.hxx>
#include <ParaBase_WalkGuard.hxx>
#include <ParaGGeom_INTERSECTIONExtraData.hxx>
#include <ParaSchema_EDGE.hxx>
#include <ParaSchema_FACE.hxx>
#include <ParaSchema_HALFEDGE.hxx>
#include <ParaSchema_INTERSECTION.hxx>
#include <ParaSchema_INTERSECTIONHelper.hxx>
#include <ParaSchema_LOOP.hxx>
#include <ParaSchema_SP_CURVE.hxx>
#include <ParaSchema_TRIMMED_CURVE.hxx>

#include <AlgoGeom_ExtendedCurve2d.hxx>
#include <Algo_Edge.hxx>
#include <Algo_Surface.hxx>
#include <Base_Binder.hxx>
#include <Base_Debugger.hxx>
#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Curve.hxx>
#include <BaseGGeom_PCurve.hxx>
#include <BaseGGeom_Surface.hxx>

#include <BRep_Builder.hxx>
#include <Geom2dConvert_ApproxCurve.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_HShape.hxx>

#include <cstdint>
#include <cstdio>

namespace velto {
namespace internal {

namespace {

//! The node whose binder guards a pcurve node's 2D curve: the SP_CURVE's
//! b_curve under any trimmed curves, any other node itself.
const ParaBase_Entity* GTopo_HALFEDGEDriver_DataNode (const ParaBase_Entity* theCurve)
{
    // The walk ends when the guard refuses a node, so trimmed curves whose basis links run in a
    // circle cannot hold it forever.
    ParaBase_WalkGuard aGuard;
    while (const TRIMMED_CURVE* aTrimmed = dynamic_cast<const TRIMMED_CURVE*> (theCurve)) {
        if (!aGuard.Enter (aTrimmed)) {
            break;
        }
        theCurve = aTrimmed->basis_curve.get();
    }
    // An SP_CURVE without a b_curve gives null here, and Paste then makes a binder of its own.
    if (const SP_CURVE* aSPCurve = dynamic_cast<const SP_CURVE*> (theCurve)) {
        return aSPCurve->b_curve.get();
    }
    return theCurve;
}

} // namespace

const opencascade::handle<Standard_Type>& GTopo_HALFEDGEDriver::GetSourceType()
{
    return STANDARD_TYPE (HALFEDGE);
}

void GTopo_HALFEDGEDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                  opencascade::handle<Standard_Transient>&       theResult,
                                  Base_GeneratorV2*                              theGenerator) const
{
    // The cast is unchecked: theSource must be a non-null HALFEDGE, the type that SourceType()
    // declares.
    const HALFEDGE& aHalf   = static_cast<const HALFEDGE&> (*theSource);
    const EDGE*     anEdgeNode = dynamic_cast<const EDGE*> (aHalf.edge.get());
    if (!anEdgeNode && aHalf.edge.HasEntity()) {
        // A damaged type number reads the edge's record as another node: the
        // fin then stands for a point, and its face loses the edge.
        const ParaBase_Entity& aNode = *aHalf.edge.get();
        char                   aText[240];
        std::snprintf (aText, sizeof (aText),
                       "%s: its edge link names %s, a record of another type: the edge is lost, and its face is misshapen or lost",
                       ParaBase_Entity::MessageName (aHalf.Tag(), "HALFEDGE").c_str(),
                       ParaBase_Entity::MessageName (aNode.Tag(), aNode.DynamicType()->Name()).c_str());
        // The fail does not end the conversion: the fin goes on below like one that has no edge.
        theGenerator->AddFail (theSource, aText);
    }
    if (!anEdgeNode) {
        // Without an edge the fin can be built from its vertex alone, so a fin lacking both is a
        // fail.
        if (aHalf.vertex.IsEmpty()) {
            theGenerator->AddFail (theSource, "Null vertex");
            return;
        }
        opencascade::handle<Standard_Transient> aVertex;
        GTopo_TopoEntityDriver::PasteNode (aHalf.vertex.get(), aVertex, theGenerator, true);
        const TopoDS_HShape* aHolder = dynamic_cast<const TopoDS_HShape*> (aVertex.get());
        // TopoDS::Vertex raises an exception on a shape of another type, so the type is tested
        // before the cast. The edge gets the same test further down.
        if (!aHolder || aHolder->Shape().IsNull() || aHolder->Shape().ShapeType() != TopAbs_VERTEX) {
            theGenerator->AddFail (theSource, "Failed to translate vertex");
            return;
        }
        theResult = new TopoDS_HShape (Algo_Edge::MakeDegenerated (TopoDS::Vertex (aHolder->Shape())));
        return;
    }
    boost::intrusive_ptr<Base_Binder> anEdgeBinder;
    // The binder is asked for as well, because its mutex is held later while vertices and the
    // pcurve are added to the edge.
    GTopo_TopoEntityDriver::PasteNode (anEdgeNode, theResult, theGenerator, true, &anEdgeBinder);
    const TopoDS_HShape* anEdgeHolder = dynamic_cast<const TopoDS_HShape*> (theResult.get());
    if (!anEdgeHolder || anEdgeHolder->Shape().IsNull() || anEdgeHolder->Shape().ShapeType() != TopAbs_EDGE || !anEdgeBinder) {
        theResult.Nullify();
        theGenerator->AddFail (theSource, "Failed to translate edge");
        return;
    }
    TopoDS_Edge anEdge = TopoDS::Edge (anEdgeHolder->Shape());
    // Reverse turns this local edge only; its TShape stays common with the converted edge, so what
    // is added to it later shows through theResult too. The holder from PasteNode still has the
    // unreversed orientation and is therefore replaced.
    if (aHalf.sense == '-') {
        anEdge.Reverse();
        theResult = new TopoDS_HShape (anEdge);
    }

    // Where the pcurve comes from.
    const ParaBase_Entity*                               aCurveNode = aHalf.curve.get();
    opencascade::handle<ParaGGeom_INTERSECTIONExtraData> anExtra;
    const LOOP*                                          aLoop = dynamic_cast<const LOOP*> (aHalf.loop.get());
    const FACE*                                          aFace = aLoop ? dynamic_cast<const FACE*> (aLoop->face.get()) : nullptr;
    // Without a curve node a pcurve is looked for in one case: the edge lies on an intersection
    // with a blend bound, and the face's surface is the very node that BlendedEdge returns. In
    // other cases the edge goes back without a pcurve from this fin.
    if (!aCurveNode) {
        const INTERSECTION* anIntersection = dynamic_cast<const INTERSECTION*> (anEdgeNode->curve.get());
        if (!anIntersection || !aFace || !ParaSchema_INTERSECTIONHelper::HasBlendBound (*anIntersection)
            || !aFace->surface.HasEntity() || aFace->surface.get() != ParaSchema_INTERSECTIONHelper::BlendedEdge (*anIntersection)) {
            return;
        }
        opencascade::handle<Standard_Transient> aConverted;
        // The 2D curve is read from the wrapper of the converted intersection, so the conversion
        // has to come before the extra data is asked for.
        GTopo_TopoEntityDriver::PasteNode (anIntersection, aConverted, theGenerator, false);
        const BaseGGeom_Curve* aWrapper = dynamic_cast<const BaseGGeom_Curve*> (aConverted.get());
        anExtra = aWrapper ? opencascade::handle<ParaGGeom_INTERSECTIONExtraData>::DownCast (aWrapper->ExtraData())
                           : opencascade::handle<ParaGGeom_INTERSECTIONExtraData>();
        if (anExtra.IsNull() || anExtra->myCurve.IsNull()) {
            return;
        }
    }
    // A null face gets this far when the fin has a curve node but its loop or face link leads
    // nowhere. There is then no surface to lay the curve on.
    if (!aFace) {
        return;
    }

    // The face's surface.
    opencascade::handle<Standard_Transient> aSurfaceResult;
    boost::intrusive_ptr<Base_Binder>       aSurfaceBinder;
    GTopo_TopoEntityDriver::PasteNode (aFace->surface.get(), aSurfaceResult, theGenerator, false, &aSurfaceBinder);
    const opencascade::handle<BaseGGeom_Surface> aWrapper = opencascade::handle<BaseGGeom_Surface>::DownCast (aSurfaceResult);
    if (aWrapper.IsNull() || aWrapper->Surface().IsNull() || !aSurfaceBinder) {
        theGenerator->AddWarning (theSource, "Failed to translate pcurve surface. Pcurve will be recalculated");
        return;
    }
    if (aWrapper->IsPCurvesUnusable()) {
        theGenerator->Impl().AddMessage (Base_GeneratorSource::Of (theSource), Message_Info,
                                         theGenerator->tr ("PCurves are ignored on this surface. Will be recalculated").Value());
        return;
    }
    // BRep ties a pcurve to one particular surface object, so the surface from SurfaceForFace is
    // used from here on, both for the pcurve and for evaluating points, and not the wrapper's own.
    const opencascade::handle<Geom_Surface> aSurface = Algo_Surface::SurfaceForFace (aWrapper->Surface());

    opencascade::handle<Standard_Transient> anEdgeCurve;
    // Consulted below for the flag of a rebuilt 3D curve. If the edge has no curve, or it converts
    // to something other than a BaseGGeom_Curve, the file's pcurve is still used.
    GTopo_TopoEntityDriver::PasteNode (anEdgeNode->curve.get(), anEdgeCurve, theGenerator, false);

    opencascade::handle<Geom2d_Curve>  aPCurve;
    bool                               isSameParameter = false;
    boost::intrusive_ptr<Base_Binder>  aDataBinder;
    if (aCurveNode) {
        const BaseGGeom_Curve* anEdgeWrapper = dynamic_cast<const BaseGGeom_Curve*> (anEdgeCurve.get());
        if (anEdgeWrapper && anEdgeWrapper->SecondReaderFlag()) {
            // The rebuilt curve no longer runs with the file's parameters.
            return;
        }
        opencascade::handle<Standard_Transient> aConverted;
        GTopo_TopoEntityDriver::PasteNode (aCurveNode, aConverted, theGenerator, true);
        const BaseGGeom_PCurve* aPWrapper = dynamic_cast<const BaseGGeom_PCurve*> (aConverted.get());
        if (!aPWrapper || aPWrapper->Curve().IsNull()) {
            theGenerator->AddWarning (theSource, "Failed to translate pcurve. Pcurve will be recalculated");
            return;
        }
        aPCurve             = aPWrapper->Curve();
        // The answer tells whether aPCurve now points to a new curve. This decides how a '-' sense
        // is applied: a new curve is reversed in place, while the node's own curve is replaced by
        // a reversed copy.
        const bool isNewCurve = aWrapper->TransformPCurve (aPCurve);
        if (aHalf.sense == '-') {
            // The 2D curve of the pcurve node is shared: it is never changed.
            if (isNewCurve) {
                aPCurve->Reverse();
            } else {
                aPCurve = aPCurve->Reversed();
            }
        }
        // The lock must belong to the node that holds the 2D data: fins whose trimmed curves or
        // SP_CURVEs lead to one b_curve then use the same mutex.
        if (const ParaBase_Entity* aDataNode = GTopo_HALFEDGEDriver_DataNode (aCurveNode)) {
            aDataBinder = theGenerator->Impl().Result (opencascade::handle<Standard_Transient> (const_cast<ParaBase_Entity*> (aDataNode)));
        }
    } else {
        // Copied because the curve belongs to the extra data of the converted intersection, which
        // outlives this call.
        aPCurve         = opencascade::handle<Geom2d_Curve>::DownCast (anExtra->myCurve->Copy());
        isSameParameter = anExtra->myIsSameParameter;
    }
    // A copied curve, or a data node without a stored result, has no binder yet. A fresh one lets
    // the code below lock without a special case.
    if (!aDataBinder) {
        aDataBinder = new Base_Binder();
    }

    // The address of the face node is the key, so two faces lying on one surface still give
    // different keys.
    const int64_t aKey       = static_cast<int64_t> (reinterpret_cast<intptr_t> (aFace));
    // The two flips cancel out: sense '-' on a surface with a reversed normal gives false, while
    // '-' on an unreversed one gives true.
    const bool    isReversed = (aFace->sense == '-') != aWrapper->IsNormalReversed();
    // Held to the end of the method. Looking for vertices, adding them and adding the pcurve must
    // be one step, or another thread working on the same edge could find it without vertices too
    // and add a second pair.
    Base_Binder::Mutex::scoped_lock anEdgeLock (anEdgeBinder->GetMutex());
    if (aHalf.vertex.IsEmpty()) {
        // A closed edge without vertices gets them from its pcurve's ends.
        TopoDS_Vertex aFirst, aLast;
        TopExp::Vertices (anEdge, aFirst, aLast);
        // If even one end is already there, the edge keeps what it has.
        if (aFirst.IsNull() && aLast.IsNull()) {
            gp_Pnt2d aUV[2];
            {
                // This lock is released before the surface's is taken, so the two are not held
                // together here; both nest inside the edge lock. Code that took them in the
                // opposite order could deadlock.
                Base_Binder::Mutex::scoped_lock aDataLock (aDataBinder->GetMutex());
                aUV[0] = aPCurve->Value (aPCurve->FirstParameter());
                aUV[1] = aPCurve->Value (aPCurve->LastParameter());
            }
            gp_Pnt aPoints[2];
            {
                Base_Binder::Mutex::scoped_lock aSurfaceLock (aSurfaceBinder->GetMutex());
                aPoints[0] = aSurface->Value (aUV[0].X(), aUV[0].Y());
                aPoints[1] = aSurface->Value (aUV[1].X(), aUV[1].Y());
            }
            BRep_Builder  aBuilder;
            TopoDS_Vertex aStart;
            aBuilder.MakeVertex (aStart, aPoints[0], 1e-7);
            TopoDS_Vertex anEnd = aStart;
            // 1e-14 is the square of the 1e-7 vertex tolerance. Ends 5e-8 apart give 2.5e-15 and
            // share one vertex, which closes the edge; ends 2e-7 apart give 4e-14 and get a second
            // vertex.
            if (aPoints[0].SquareDistance (aPoints[1]) > 1e-14) {
                aBuilder.MakeVertex (anEnd, aPoints[1], 1e-7);
            }
            // The builder stores a child's orientation relative to its parent, so adding to a
            // reversed edge would swap start and end. The forward copy has the same TShape, and
            // anEdge gets the vertices as well.
            TopoDS_Edge aForward = TopoDS::Edge (anEdge.Oriented (TopAbs_FORWARD));
            // The builder throws TopoDS_FrozenShape when asked to add to a shape that is not free.
            aForward.Free (true);
            aBuilder.Add (aForward, aStart.Oriented (TopAbs_FORWARD));
            aBuilder.Add (aForward, anEnd.Oriented (TopAbs_REVERSED));
        }
    }
    // Passed on unlocked while the edge lock is still held. A tbb::spin_mutex is not recursive, so
    // a caller that already held it would hang a callee that locks it.
    tbb::spin_mutex& aSurfaceMutex = aSurfaceBinder->GetMutex();
    if (AddPCurve (anEdge, aPCurve, aSurface, aSurfaceMutex, aKey, isReversed, isSameParameter)) {
        return;
    }
    theGenerator->AddWarning (theSource, "Vertices do not lie on original pcurve. P-curve will be modified");
    opencascade::handle<Geom2d_Curve> anExtended = new AlgoGeom_ExtendedCurve2d (boost::intrusive_ptr<Geom2d_Curve> (aPCurve.get()), 1.0);
    try {
        // Fits a B-spline of degree 9 at most to the extended curve. HasResult, unlike IsDone,
        // also accepts a fit that misses the 1e-7 tolerance; with no fit, anExtended stays the
        // extension.
        Geom2dConvert_ApproxCurve anApprox (anExtended, 1e-7, GeomAbs_C2, 10000, 9);
        if (anApprox.HasResult()) {
            anExtended = anApprox.Curve();
            Base_Debugger::GlobalInstance().Save (anExtended, "extcurve");
        }
    } catch (const Standard_Failure&) {
        // The extension itself is tried.
    }
    if (AddPCurve (anEdge, anExtended, aSurface, aSurfaceMutex, aKey, isReversed, isSameParameter)) {
        return;
    }
    // The last attempt runs the same curve backwards, for vertices that match it in the opposite
    // direction. Should this fail too, theResult still holds the oriented edge.
    anExtended->Reverse();
    if (!AddPCurve (anEdge, anExtended, aSurface, aSurfaceMutex, aKey, isReversed, isSameParameter)) {
        theGenerator->AddFailKeeping (theSource, "Could not use modified p-curve. Edge will likely be unusable");
    }
}

} // namespace internal
} // namespace velto
