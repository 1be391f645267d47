#include <AlgoSplitter_PlanarHoleSewer.hxx>

#include <AlgoSplitter_Helper.hxx>

#include <BRepBuilderAPI_FindPlane.hxx>
#include <Geom_Plane.hxx>
#include <TopoDS_Builder.hxx>

namespace velto {
namespace internal {

TopoDS_Shell AlgoSplitter_PlanarHoleSewer::Sew (const AlgoSplitter_PlanarHole& theHole)
{
    TopoDS_Shell aShell = theHole.Shell();
    BRepBuilderAPI_FindPlane aFinder (theHole.Wire(), -1.);
    if (!aFinder.Found()) {
        return aShell; // the hole stays open; the caller's closedness test sees it
    }
    const TopoDS_Face aCap = AlgoSplitter_Helper::MakeHoleFillingFace (aFinder.Plane(), theHole.Wire());
    aShell.TShape()->Free (Standard_True);
    TopoDS_Builder().Add (aShell, aCap);
    return aShell;
}

} // namespace internal
} // namespace velto
