/*
 * Finds the hole's wire among the direct children of its face, removes it from the face and
 * returns the hole's shell.
 */
#include <AlgoSplitter_InnerWireBoundedHoleSewer.hxx>

#include <AlgoSplitter_Helper.hxx>

#include <TopoDS_Builder.hxx>
#include <TopoDS_Iterator.hxx>

namespace velto {
namespace internal {

TopoDS_Shell AlgoSplitter_InnerWireBoundedHoleSewer::Sew (const AlgoSplitter_InnerWireBoundedHole& theHole)
{
    TopoDS_Shell aShell = theHole.Shell();
    TopoDS_Face aFace = theHole.Face();
    // TopoDS_Builder refuses to edit a shape that is not free.
    aFace.TShape()->Free (Standard_True);
    for (TopoDS_Iterator anIt (aFace); anIt.More(); anIt.Next()) {
        if (AlgoSplitter_Helper::AreSubshapesTheSame (anIt.Value(), theHole.Wire())) {
            // The wire as stored in the face, which Remove looks for.
            const TopoDS_Shape aStored = AlgoSplitter_Helper::GetSameProperSubshape (aFace, anIt.Value());
            TopoDS_Builder().Remove (aFace, aStored);
            // The removal changes the list being iterated, so the loop must end here.
            break;
        }
    }
    return aShell;
}

} // namespace internal
} // namespace velto
