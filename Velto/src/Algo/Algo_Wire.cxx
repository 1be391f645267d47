/*
 * Brings the edges of a wire into connected order through the kernel's ShapeFix_Wire and reports
 * whether the resulting list differs from the input.
 */
#include <Algo_Wire.hxx>

#include <BRep_Tool.hxx>
#include <ShapeFix_Wire.hxx>
#include <TopoDS_Edge.hxx>

namespace velto {
namespace internal {

bool Algo_Wire::Reorder (const TopoDS_Wire&                         theWire,
                         const TopoDS_Face&                         theFace,
                         bool                                       theRemoveDegenerated,
                         opencascade::handle<ShapeExtend_WireData>& theData)
{
    opencascade::handle<ShapeFix_Wire> aFixer = new ShapeFix_Wire();
    aFixer->SetFace (theFace);
    const bool isReversed = theWire.Orientation() == TopAbs_REVERSED;
    aFixer->Load (theWire);
    theData = aFixer->WireData();
    if (theData.IsNull() || theData->NbEdges() == 0) {
        return false;
    }
    bool isChanged = aFixer->FixReorder() == Standard_True;
    if (!isChanged) {
        isChanged = isReversed && theData->NbEdges() > 1;
    }
    if (theRemoveDegenerated) {
        bool isRemoved = false;
        // Removing edge i moves the next one into its place, so i advances only past an edge that
        // stays; two degenerated edges in a row are both caught.
        for (int i = 1; i <= theData->NbEdges();) {
            if (BRep_Tool::Degenerated (theData->Edge (i))) {
                theData->Remove (i);
                isRemoved = true;
            } else {
                ++i;
            }
        }
        return isChanged || isRemoved;
    }
    if (BRep_Tool::Degenerated (theData->Edge (1))) {
        // A rotation by one: edges (d, a, b) become (a, b, d), which keeps the loop's cyclic
        // order.
        theData->SetLast (1);
        return true;
    }
    return isChanged;
}

} // namespace internal
} // namespace velto
