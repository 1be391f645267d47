/*
 * Builds faces on surfaces and turns converted results of several kinds into topology, with a null
 * shape standing for failure in both, so callers must test for it.
 */
#include <STEPGTopo_Helper.hxx>

#include <Algo_Face.hxx>
#include <BaseGGeom_Curve.hxx>
#include <BaseGGeom_Surface.hxx>
#include <Base_GeneratorV2.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <Geom_CartesianPoint.hxx>
#include <TopoDS_HShape.hxx>

namespace velto {
namespace internal {

TopoDS_Face STEPGTopo_Helper::MakeFace (const opencascade::handle<Geom_Surface>&        theSurface,
                                        bool                                            theNaturalBounds,
                                        Base_GeneratorV2&                               theGenerator,
                                        const boost::intrusive_ptr<Base_HandledObject>& theEntity)
{
    // Both pointer types use the count held in the surface itself, so this one shares ownership
    // with the caller's handle.
    const TopoDS_Face aFace = Algo_Face::MakeFace (boost::intrusive_ptr<Geom_Surface> (theSurface.get()), theNaturalBounds);
    if (aFace.IsNull()) {
        theGenerator.AddFail (theEntity, "Failed to create naturally bounded face");
        return aFace;
    }
    // Wires show that a boundary was really made; a face that comes back without them is still
    // returned, but with no message.
    if (theNaturalBounds && Algo_Face::HasWires (aFace)) {
        theGenerator.Impl().AddMessage (theEntity, Message_Info, theGenerator.tr ("Natural bound added").Value());
    }
    return aFace;
}

TopoDS_Shape STEPGTopo_Helper::ResultToShape (const opencascade::handle<Standard_Transient>& theResult)
{
    // A null result fails this cast and the ones below, so it ends as a null shape.
    if (const TopoDS_HShape* aHolder = dynamic_cast<const TopoDS_HShape*> (theResult.get())) {
        return aHolder->Shape();
    }
    if (const BaseGGeom_Surface* aSurface = dynamic_cast<const BaseGGeom_Surface*> (theResult.get())) {
        if (!aSurface->Surface().IsNull()) {
            // The 1e-7 decides when a boundary side counts as collapsed to a point, as at a
            // sphere's pole.
            BRepBuilderAPI_MakeFace aMaker (aSurface->Surface(), 1e-7);
            // Shape() throws on an unfinished maker, so IsDone() is asked first.
            return aMaker.IsDone() ? aMaker.Shape() : TopoDS_Shape();
        }
    }
    if (const BaseGGeom_Curve* aCurve = dynamic_cast<const BaseGGeom_Curve*> (theResult.get())) {
        if (!aCurve->Curve().IsNull()) {
            // The curve's own parameter range bounds the edge: one trimmed to 2..5 gives an edge
            // over 2..5.
            BRepBuilderAPI_MakeEdge aMaker (aCurve->Curve());
            return aMaker.IsDone() ? aMaker.Shape() : TopoDS_Shape();
        }
    }
    if (const Geom_CartesianPoint* aPoint = dynamic_cast<const Geom_CartesianPoint*> (theResult.get())) {
        return BRepBuilderAPI_MakeVertex (aPoint->Pnt()).Shape();
    }
    return TopoDS_Shape();
}

} // namespace internal
} // namespace velto
