/*
 * Turns a coedge into its converted edge, oriented as the coedge runs, and attaches the coedge's
 * parameter curve to that edge. The edge is converted first and theResult is set before the
 * surface and the pcurve are looked at, so every exit after that still gives the edge, only
 * without this pcurve. The pcurve is stored against the converted surface under a key made from
 * the face's address. ACISGTopo_FaceDriver::movePCurves uses the same key when the face takes a
 * copy of that surface.
 */
#include <ACISGTopo_CoEdgeDriver.hxx>

#include <ACISTopo_CoEdge.hxx>
#include <ACISTopo_Edge.hxx>
#include <ACISTopo_Face.hxx>
#include <ACISTopo_Loop.hxx>
#include <ACISGGeom_PasteBs.hxx>
#include <ACISGeom_PCurve.hxx>
#include <ACISGeom_Surface.hxx>

#include <Algo_Edge.hxx>
#include <Base_Binder.hxx>
#include <BaseGGeom_PCurve.hxx>
#include <BaseGGeom_Surface.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom_Plane.hxx>
#include <TopoDS.hxx>

#include <Base_GeneratorV2.hxx>

#include <TopoDS_HShape.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGTopo_CoEdgeDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISTopo_CoEdge);
}

void ACISGTopo_CoEdgeDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                    opencascade::handle<Standard_Transient>&       theResult,
                                    Base_GeneratorV2*                              theGenerator) const
{
    const ACISTopo_CoEdge& aCoEdge = static_cast<const ACISTopo_CoEdge&> (*theSource);
    if (aCoEdge.edge.Entity().IsNull()) {
        theGenerator->AddFail (theSource, "Null edge");
        return;
    }
    opencascade::handle<Standard_Transient> anEdge;
    theGenerator->Paste (aCoEdge.edge.Entity(), anEdge, true);
    const opencascade::handle<TopoDS_HShape> aHolder = opencascade::handle<TopoDS_HShape>::DownCast (anEdge);
    if (aHolder.IsNull() || aHolder->Shape().IsNull()) {
        theGenerator->AddFail (theSource, "Failed to translate edge");
        return;
    }
    // Copying the shape copies only the reference and its orientation. Reversing the copy leaves
    // the holder's shape as it is for other coedges, while a pcurve added through anOriented still
    // lands on the one underlying edge.
    TopoDS_Shape anOriented = aHolder->Shape();
    if (aCoEdge.reversed) {
        anOriented.Orientation (TopAbs::Reverse (anOriented.Orientation()));
        theResult = new TopoDS_HShape (anOriented);
    } else {
        theResult = aHolder;
    }
    if (anOriented.ShapeType() != TopAbs_EDGE) {
        return;
    }
    const opencascade::handle<ACISGeom_Surface> aSurfaceEntity = aCoEdge.Surface();
    if (aSurfaceEntity.IsNull()) {
        return;
    }
    Base_GDriverContext                     aContext (theGenerator);
    opencascade::handle<Standard_Transient> aSurfaceResult;
    boost::intrusive_ptr<Base_Binder>       aSurfaceBinder;
    // This form of Paste also hands back the surface's binder, whose mutex is passed to AddPCurve
    // below.
    theGenerator->Impl().Paste (Base_GeneratorSource::Of (aSurfaceEntity), aSurfaceResult, aSurfaceBinder, aContext, false);
    const opencascade::handle<BaseGGeom_Surface> aWrapper = opencascade::handle<BaseGGeom_Surface>::DownCast (aSurfaceResult);
    if (aWrapper.IsNull() || aWrapper->Surface().IsNull()) {
        theGenerator->AddWarning (theSource, "Failed to translate pcurve surface. Pcurve will be recalculated");
        return;
    }
    if (aWrapper->IsPCurvesUnusable()) {
        theGenerator->Impl().AddMessage (Base_GeneratorSource::Of (theSource), Message_Info,
                                         theGenerator->tr ("PCurves are ignored on this surface. Will be recalculated").Value());
        return;
    }
    if (aCoEdge.pcurve.Entity().IsNull()) {
        return;
    }
    opencascade::handle<Standard_Transient> aPCurveResult;
    theGenerator->Paste (aCoEdge.pcurve.Entity(), aPCurveResult, true);
    const opencascade::handle<BaseGGeom_PCurve> aPCurveWrapper = opencascade::handle<BaseGGeom_PCurve>::DownCast (aPCurveResult);
    if (aPCurveWrapper.IsNull() || aPCurveWrapper->Curve().IsNull()) {
        theGenerator->AddWarning (theSource, "Failed to translate pcurve. Pcurve will be recalculated");
        return;
    }
    const opencascade::handle<Geom_Surface> aSurface = aWrapper->Surface();
    // The kernel derives the pcurve of an edge on a plane from its 3D curve on demand, so none is
    // stored.
    if (aSurface->IsKind (STANDARD_TYPE (Geom_Plane))) {
        return;
    }
    opencascade::handle<Geom2d_Curve> aPCurve     = aPCurveWrapper->Curve();
    const bool                        isNewCurve  = aWrapper->TransformPCurve (aPCurve);
    const opencascade::handle<ACISTopo_Edge>& anEdgeEntity = aCoEdge.edge.Entity();
    // Only a difference of the two flags turns the pcurve: with edge and coedge both reversed it
    // stays as it is, with just one of them reversed it is turned.
    if (anEdgeEntity->reversed != aCoEdge.reversed) {
        if (isNewCurve) {
            aPCurve->Reverse();
        } else {
            // Reversed() gives a new curve, so the one held by aPCurveWrapper is not changed. The
            // in-place Reverse() is kept for a curve that TransformPCurve has reported as new.
            aPCurve = aPCurve->Reversed();
        }
        InverseParametrization (opencascade::handle<Geom2d_BSplineCurve>::DownCast (aPCurve));
    }
    // A coedge whose owner is not a loop, or whose loop has no face, has no key to store a pcurve
    // under and keeps the plain edge.
    const ACISTopo_Loop* aLoop = dynamic_cast<const ACISTopo_Loop*> (aCoEdge.owner.Entity().get());
    const ACISTopo_Face* aFace = aLoop ? aLoop->face.Entity().get() : nullptr;
    if (!aFace) {
        return;
    }
    // Two reversals cancel out: a reversed face on a surface with a reversed normal counts as
    // forward. ACISGTopo_FaceDriver::Paste orients the face by the same comparison, and the two
    // must agree.
    const bool                              isFaceReversed = aFace->reversed != aWrapper->IsNormalReversed();
    const boost::intrusive_ptr<Base_Binder> anEdgeBinder   = theGenerator->Impl().Result (Base_GeneratorSource::Of (anEdgeEntity));
    if (!anEdgeBinder) {
        return;
    }
    // Coedges of neighbouring faces add pcurves to the same edge, so its binder stays locked while
    // the edge is changed.
    Base_Binder::Mutex::scoped_lock aLock (anEdgeBinder->GetMutex());
    AddPCurve (TopoDS::Edge (anOriented), aPCurve, aSurface, aSurfaceBinder ? aSurfaceBinder->GetMutex() : anEdgeBinder->GetMutex(),
               static_cast<int64_t> (reinterpret_cast<intptr_t> (aFace)), isFaceReversed, false);
}

} // namespace internal
} // namespace velto
