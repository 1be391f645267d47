/*
 * Produces the edge of a coedge in the coedge's direction and attaches the coedge's pcurve to it.
 * Paste first has the shared edge converted, then looks up the surface of the owning face and the
 * pcurve slot, maps a normalised curve to the surface's range, applies the surface slot's own
 * transformation, and turns the curve round for a reversed coedge. The edge is the essential
 * result: when the pcurve or its surface can't be used, the edge is still returned, without a
 * pcurve from this coedge.
 */
#include <JTBRepGTopo_CoEdgeDriver.hxx>

#include <JTBRepGGeom_PCurve.hxx>
#include <JTBRepGGeom_Surface.hxx>
#include <JTBRepGTopo_GeneratorContext.hxx>
#include <JTBRep_CoEdge.hxx>
#include <JTBRep_Model.hxx>
#include <JTBRep_PCSCurves.hxx>
#include <JTBRep_Surfaces.hxx>
#include <JTE_JTBRepElement.hxx>

#include <Algo_Edge.hxx>
#include <Base_Binder.hxx>
#include <BaseGGeom_ParametricTransformer.hxx>

#include <Geom2d_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopoDS.hxx>
#include <TopoDS_HShape.hxx>

#include <cmath>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& JTBRepGTopo_CoEdgeDriver::GetSourceType()
{
    return STANDARD_TYPE (JTBRep_CoEdge);
}

void JTBRepGTopo_CoEdgeDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                      opencascade::handle<Standard_Transient>&       theResult,
                                      Base_GeneratorV2*                              theGenerator) const
{
    typedef JTBRepGTopo_TopoEntityDriverHelper Helper;
    const JTBRep_Model*      aModel    = nullptr;
    const JTE_JTBRepElement* anElement = JTBRepGTopo_GeneratorContext::Element (*theGenerator, aModel);
    if (!anElement) {
        return;
    }
    const uint64_t                                     anIndex   = static_cast<const JTBRep_TopoEntity&> (*theSource).Index();
    const JTE_JTBRepElement::CoEdgesTopologyData_type& aCoEdges  = anElement->Topology.CoEdges;
    boost::intrusive_ptr<Base_Binder>                  anEdgeBinder;
    const opencascade::handle<TopoDS_HShape>           anEdgeShape = opencascade::handle<TopoDS_HShape>::DownCast (
        Helper::Paste (theGenerator, aModel->Entity (JTBRep_Model::Edges, Helper::Value (aCoEdges.Edge, anIndex, -1)), anEdgeBinder));
    // Without a proper edge there is nothing to orient or to attach to, so theResult is left
    // untouched.
    if (anEdgeShape.IsNull() || anEdgeShape->Shape().IsNull() || anEdgeShape->Shape().ShapeType() != TopAbs_EDGE) {
        return;
    }
    TopoDS_Shape anEdge = anEdgeShape->Shape();
    // Set ahead of the pcurve work, so that each return further down still hands over the edge.
    theResult           = anEdgeShape;
    const bool isReversed = Helper::Value (aCoEdges.Reversed, anIndex, 0) != 0;
    if (isReversed) {
        // Only the local TopoDS_Shape changes orientation. It still refers to the same underlying
        // TShape as the converted edge, so a pcurve added through it belongs to the edge that
        // other coedges use too.
        anEdge.Orientation (TopAbs::Reverse (anEdge.Orientation()));
        theResult = new TopoDS_HShape (anEdge);
    }
    const int32_t aPCurveIndex = Helper::Value (aCoEdges.PCSCurve, anIndex, -1);
    int           aFace        = -1;
    if (aPCurveIndex < 0 || aModel->CoEdgeFaces().IsEmpty() || !aModel->FaceOfCoEdge (static_cast<int> (anIndex), aFace)) {
        return;
    }
    const opencascade::handle<JTBRepGGeom_Surface> aSurfaceSlot = Helper::Slot<JTBRepGGeom_Surface> (
        Helper::Paste (theGenerator, aModel->Surfaces()), Helper::Value (anElement->Topology.Faces.Surface, static_cast<uint64_t> (aFace), -1));
    if (aSurfaceSlot.IsNull() || aSurfaceSlot->Surface().IsNull()) {
        Helper::Fail (theGenerator, theSource, "Failed to translate surface");
        return;
    }
    if (aSurfaceSlot->IsPCurvesUnusable()) {
        Helper::Info (theGenerator, theSource, "PCurves are ignored on this surface. Will be recalculated");
        return;
    }
    const opencascade::handle<JTBRepGGeom_PCurve> aPCurveSlot =
        Helper::Slot<JTBRepGGeom_PCurve> (Helper::Paste (theGenerator, aModel->PCSCurves()), aPCurveIndex);
    opencascade::handle<Geom2d_Curve> aPCurve =
        aPCurveSlot.IsNull() ? opencascade::handle<Geom2d_Curve>() : opencascade::handle<Geom2d_Curve>::DownCast (aPCurveSlot->Geometry());
    if (aPCurve.IsNull()) {
        Helper::Warning (theGenerator, theSource, "Failed to translate pcurve surface. Pcurve will be recalculated");
        return;
    }
    bool isOwned = false;
    // The first user takes the curve of the slot itself and later ones a copy, because the steps
    // below may alter the curve for one particular coedge. isOwned records that the curve may be
    // changed in place.
    if (aPCurveSlot->IncrementUseCount() >= 1) {
        aPCurve = opencascade::handle<Geom2d_Curve>::DownCast (aPCurve->Copy());
        isOwned = true;
    }
    const opencascade::handle<Geom_Surface>& aSurface = aSurfaceSlot->Surface();
    if (aPCurveSlot->IsNormalised()) {
        double aU1 = 0., aU2 = 1., aV1 = 0., aV2 = 1.;
        aSurface->Bounds (aU1, aU2, aV1, aV2);
        const double anEps = 1e-7 * 0.01;
        // With anEps at 1e-9, a surface that already spans the unit square is left out, as scaling
        // by 1 and shifting by 0 would change nothing.
        if (!(std::abs (aU1) <= anEps && std::abs (aU2 - 1.) <= anEps && std::abs (aV1) <= anEps && std::abs (aV2 - 1.) <= anEps)) {
            // Scaling has to come before the shift. With U bounds 2 and 6, the parameter 0.5 is
            // scaled by 4 to 2 and shifted by 2 to 4, the middle of the range; shifting first
            // would give 10.
            const BaseGGeom_ParametricTransformer aScale (aU2 - aU1, aV2 - aV1);
            BaseGGeom_ParametricTransformer       aShift;
            aShift.myTrsf.SetTranslation (gp_Vec2d (aU1, aV1));
            // The call stands on the left of || so that it runs even when isOwned is already true;
            // the other way round, a copied curve would skip the mapping.
            isOwned = aScale.TransformPCurve (aPCurve) || isOwned;
            isOwned = aShift.TransformPCurve (aPCurve) || isOwned;
        }
    }
    const bool isMapped = aSurfaceSlot->TransformPCurve (aPCurve);
    // A pcurve has to run in the direction of the edge's 3D curve, whatever the orientation of the
    // coedge. Reverse works in place and is kept for a curve owned here, while Reversed returns a
    // new one and leaves the slot's curve as later users expect to copy it.
    if (isReversed) {
        if (isOwned || isMapped) {
            aPCurve->Reverse();
        } else {
            aPCurve = aPCurve->Reversed();
        }
    }
    if (!anEdgeBinder) {
        return;
    }
    Base_Binder::Mutex::scoped_lock aLock (anEdgeBinder->GetMutex());
    AddPCurve (TopoDS::Edge (anEdge), aPCurve, aSurface, anEdgeBinder->GetMutex(), aFace, false, false);
}

} // namespace internal
} // namespace velto
