/*
 * Fills the hole with a plate surface constrained by the wire's edges, approximates it by a
 * B-spline and adds a face on it to the shell. The wire is walked twice, first to add the
 * constraints and then to hand each edge its curve on the new surface, and both walks must meet
 * the edges in the same order.
 */
#include <AlgoSplitter_BSplineBoundedHoleSewer.hxx>

#include <AlgoSplitter_Helper.hxx>

#include <BRepAdaptor_Curve.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GeomPlate_BuildPlateSurface.hxx>
#include <GeomPlate_CurveConstraint.hxx>
#include <GeomPlate_MakeApprox.hxx>
#include <GeomPlate_Surface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>

namespace velto {
namespace internal {

TopoDS_Shell AlgoSplitter_BSplineBoundedHoleSewer::Sew (const AlgoSplitter_BSplineBoundedHole& theHole)
{
    TopoDS_Shell aShell = theHole.Shell();
    GeomPlate_BuildPlateSurface aPlate (2, 21, 3, 1e-5, 1e-4, 0.01, 0.1, Standard_False);
    for (TopoDS_Iterator anIt (theHole.Wire()); anIt.More(); anIt.Next()) {
        const opencascade::handle<BRepAdaptor_Curve> anAdaptor = new BRepAdaptor_Curve (TopoDS::Edge (anIt.Value()));
        // Order 0 asks for contact in position only: the cap meets the edges but need not be
        // tangent to the neighbouring faces.
        aPlate.Add (new GeomPlate_CurveConstraint (anAdaptor, 0, 21, 1e-4, 0.01, 0.1));
    }
    aPlate.Perform();
    const double aG0 = aPlate.G0Error();
    GeomPlate_MakeApprox anApprox (aPlate.Surface(), 1e-4, 9, 8, aG0, 0, GeomAbs_C1, 1.1);
    const opencascade::handle<Geom_BSplineSurface> aSurface = anApprox.Surface();
    // The plate misses the edges by up to aG0 and the B-spline misses the plate by the
    // approximation error, so the sum bounds the gap: 5e-5 and 2e-4 give 2.5e-4.
    const double aTolerance = anApprox.ApproxError() + aG0;
    const opencascade::handle<TColGeom2d_HArray1OfCurve> aCurves = aPlate.Curves2d();
    BRep_Builder aBuilder;
    int anIndex = aCurves.IsNull() ? 0 : aCurves->Lower();
    for (TopoDS_Iterator anIt (theHole.Wire()); anIt.More(); anIt.Next(), ++anIndex) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anIt.Value());
        TopoDS_Vertex aV1, aV2;
        TopExp::Vertices (anEdge, aV1, aV2);
        for (const TopoDS_Vertex& aVertex : { aV1, aV2 }) {
            if (!aVertex.IsNull()) {
                // Taking the maximum means a tolerance that is already larger is never lowered.
                aBuilder.UpdateVertex (aVertex, std::max (BRep_Tool::Tolerance (aVertex), aTolerance));
            }
        }
        // The 2D curves are matched to edges by position alone, counted from the array's lower
        // bound.
        if (!aCurves.IsNull() && anIndex <= aCurves->Upper()) {
            aBuilder.UpdateEdge (anEdge, aCurves->Value (anIndex), aSurface, TopLoc_Location(),
                                 std::max (BRep_Tool::Tolerance (anEdge), aTolerance));
        }
    }
    const TopoDS_Face aCap = AlgoSplitter_Helper::MakeHoleFillingFace (aSurface, theHole.Wire());
    // The builder refuses to add to a shape that is not free. The handle shares its underlying
    // shape with the shell it was copied from, so the cap appears there too.
    aShell.TShape()->Free (Standard_True);
    TopoDS_Builder().Add (aShell, aCap);
    return aShell;
}

} // namespace internal
} // namespace velto
