/*
 * Computes the parameter-space box of a face from its outer wire alone.
 */
#include <IFCWGTopo_Helper.hxx>

#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <BndLib_Add2dCurve.hxx>
#include <Geom2d_Curve.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>

namespace velto {
namespace internal {

Bnd_Box2d IFCWGTopo_Helper::GetFaceBounds (const TopoDS_Face& theFace)
{
    Bnd_Box2d         aBox;
    const TopoDS_Wire anOuter = BRepTools::OuterWire (theFace);
    // Returns a void box, which callers must test before reading its limits.
    if (anOuter.IsNull()) {
        return aBox;
    }
    for (TopExp_Explorer anExp (anOuter, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        double aFirst = 0., aLast = 0.;
        const opencascade::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface (TopoDS::Edge (anExp.Current()), theFace, aFirst, aLast);
        // Edges without a parameter curve on this face are left out.
        if (!aPCurve.IsNull()) {
            // Each curve's box is widened by 1.e-7.
            BndLib_Add2dCurve::Add (aPCurve, aFirst, aLast, 1.e-7, aBox);
        }
    }
    return aBox;
}

} // namespace internal
} // namespace velto
