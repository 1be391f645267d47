/*
 * Collects the closed free boundary loops of a shell and hands each one to a converter that turns
 * it into a hole. One incidence map of the shell is built up front and shared by the converters,
 * so it is computed once per call.
 */
#include <AlgoSplitter_HoleFinder.hxx>

#include <AlgoSplitter_FreeWireToHoleConverter.hxx>

#include <ShapeAnalysis_FreeBounds.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

namespace velto {
namespace internal {

AlgoSplitter_HoleVector AlgoSplitter_HoleFinder::Find (const TopoDS_Shell& theShell)
{
    const std::shared_ptr<AlgoTopo_EdgeFaceIncidenceMap> aMap =
      std::allocate_shared<AlgoTopo_EdgeFaceIncidenceMap> (Base_Allocator<AlgoTopo_EdgeFaceIncidenceMap>(), theShell);
    // Open free chains have no inside to cap.
    ShapeAnalysis_FreeBounds aBounds (theShell, Standard_False, Standard_True, Standard_False);
    AlgoSplitter_HoleVector aHoles;
    for (TopExp_Explorer anExp (aBounds.GetClosedWires(), TopAbs_WIRE); anExp.More(); anExp.Next()) {
        const TopoDS_Wire aWire = TopoDS::Wire (anExp.Current());
        AlgoSplitter_FreeWireToHoleConverter aConverter (aWire, theShell, aMap);
        std::unique_ptr<AlgoSplitter_Hole> aHole = aConverter.Convert();
        // A wire for which the converter returns null is left out of the result.
        if (aHole) {
            aHoles.push_back (std::move (aHole));
        }
    }
    return aHoles;
}

} // namespace internal
} // namespace velto
