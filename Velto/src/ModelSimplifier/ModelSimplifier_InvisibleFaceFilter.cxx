/*
 * Drops the invisible faces of a part and regroups what is left into new bodies. The call operator
 * goes through the bodies by type and passes each shell to SplitShellByVisibility, which filters
 * the faces and notes the edges where the original shell was open. CollectConnectedShells then
 * floods from face to face over the remaining edges, making one shell per connected group. Solids
 * survive only shell by shell, where no face was removed; otherwise the pieces become sheets.
 */
#include <ModelSimplifier_InvisibleFaceFilter.hxx>

#include <AlgoTopo_EdgeFaceIncidenceMap.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>

#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Solid.hxx>

#include <deque>
#include <utility>

namespace velto {
namespace internal {

namespace {

TopoDS_Shell ModelSimplifier_IFF_NewShell()
{
    // A default TopoDS_Shell is null and cannot take faces until MakeShell gives it a TShape. The
    // new shell is forward and unplaced, so added faces keep their own orientation and location.
    TopoDS_Shell   aShell;
    TopoDS_Builder aBuilder;
    aBuilder.MakeShell (aShell);
    return aShell;
}

} // namespace

bool ModelSimplifier_InvisibleFaceFilter::IsVisible (const TopoDS_Shape& theFace) const
{
    // The map is keyed by underlying shape, so one entry decides for all placements of a face.
    const auto aFound = myVisibility->find (theFace);
    return aFound == myVisibility->end() || aFound->second;
}

// Example: a box whose four side faces are invisible gives Removed = 4 and two pieces, top and
// bottom, as these share no edge. With only the top invisible, the other five faces stay together
// as one open piece.
ModelSimplifier_InvisibleFaceFilter::SplitResult
ModelSimplifier_InvisibleFaceFilter::SplitShellByVisibility (const TopoDS_Shape& theShell, const VisibilityMap& theVisibility)
{
    SplitResult    aResult;
    TopoDS_Shell   aKept = ModelSimplifier_IFF_NewShell();
    TopoDS_Builder aBuilder;
    EdgeSet        aBoundary;
    for (TopExp_Explorer aFaces (theShell, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
        const auto aFound = theVisibility.find (aFaces.Current());
        if (aFound == theVisibility.end() || aFound->second) {
            aBuilder.Add (aKept, aFaces.Current());
        } else {
            // No skip here: the removed face's edges must still be counted below, or the edges it
            // shared would look like free boundary of the original shell.
            ++aResult.Removed;
        }
        // Edges met an odd number of times are the shell's free boundary; a
        // shared edge, or a seam met twice in one face, cancels out.
        for (TopExp_Explorer anEdges (aFaces.Current(), TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
            // An edge of three faces is inserted, erased and inserted again, so it ends up in the
            // boundary and pieces do not join across it.
            const auto anInserted = aBoundary.insert (anEdges.Current());
            if (!anInserted.second) {
                aBoundary.erase (anInserted.first);
            }
        }
    }
    aResult.Pieces = CollectConnectedShells (aKept, aBoundary);
    return aResult;
}

std::vector<TopoDS_Shell> ModelSimplifier_InvisibleFaceFilter::CollectConnectedShells (const TopoDS_Shell& theShell,
                                                                                      const EdgeSet& theBoundary)
{
    // Built from theShell alone, here the visible faces, so removed faces cannot link two pieces.
    const AlgoTopo_EdgeFaceIncidenceMap anIncidence (theShell);
    // Kept in the shell's order, so that pieces come out in face order.
    std::vector<TopoDS_Face>                                                     anOrder;
    // Faces not yet in a piece. Erasing from this set is what claims a face, so each one ends up
    // in exactly one shell even if reached over several edges.
    std::unordered_set<TopoDS_Shape, UnorientedShapeMapHash, UnorientedShapeMapEqual> aLeft;
    for (TopoDS_Iterator anIt (theShell, true, true); anIt.More(); anIt.Next()) {
        if (aLeft.insert (anIt.Value()).second) {
            anOrder.push_back (TopoDS::Face (anIt.Value()));
        }
    }
    std::vector<TopoDS_Shell> aShells;
    TopoDS_Builder            aBuilder;
    for (const TopoDS_Face& aStart : anOrder) {
        // The start face is claimed here too; otherwise the search could come back to it and add
        // it twice.
        if (aLeft.erase (aStart) == 0) {
            continue; // already in a piece
        }
        TopoDS_Shell aShell = ModelSimplifier_IFF_NewShell();
        EdgeSet      aVisited;
        std::deque<std::pair<TopoDS_Shape, TopoDS_Face> > aQueue;
        // Adds a claimed face and queues its edges for crossing. Each edge travels with the face
        // it was reached from, since the lookup needs to know which side to leave. The caller must
        // have erased the face from aLeft first.
        const auto aTake = [&] (const TopoDS_Face& theFace) {
            aBuilder.Add (aShell, theFace);
            for (TopExp_Explorer anEdges (theFace, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
                if (theBoundary.count (anEdges.Current()) == 0 && aVisited.count (anEdges.Current()) == 0) {
                    aQueue.emplace_back (anEdges.Current(), theFace);
                }
            }
        };
        aTake (aStart);
        while (!aQueue.empty()) {
            const std::pair<TopoDS_Shape, TopoDS_Face> aStep = aQueue.front();
            aQueue.pop_front();
            // Marked when taken off the queue, not when queued, so an edge may wait twice, once
            // from each face. The second pass finds its neighbour already claimed and does
            // nothing.
            aVisited.insert (aStep.first);
            const TopoDS_Face aNext = anIncidence.FindSecondIncidentFace (TopoDS::Edge (aStep.first), aStep.second);
            if (!aNext.IsNull() && aLeft.erase (aNext) != 0) {
                aTake (aNext);
            }
        }
        aShells.push_back (aShell);
    }
    return aShells;
}

ModelData_Part ModelSimplifier_InvisibleFaceFilter::operator() (const ModelData_Part& thePart)
{
    ModelData_Part                     aResult;
    const ModelData_BRepRepresentation aSource = thePart.BRepRepresentation();
    if (aSource.IsNull()) {
        // The part goes back without any representation; the model processor drops it if it is
        // null.
        return aResult;
    }
    const ModelData_BodyList&    aBodies = aSource.Get();
    ModelData_BRepRepresentation aKept;
    TopoDS_Builder               aBuilder;
    for (size_t i = 0; i < aBodies.Size(); ++i) {
        const ModelData_Body& aBody = aBodies.Element (i);
        const TopoDS_Shape&   aShape = aBody;
        switch (aBody.BodyType()) {
            case ModelData_BT_Acorn:
            case ModelData_BT_Wireframe:
                aKept.Add (static_cast<const ModelData_Shape&> (aBody));
                break;
            case ModelData_BT_Solid:
                // Each shell is judged by itself: a solid with an outer shell and a fully hidden
                // cavity shell keeps the outer one and loses the other, and two intact shells
                // become two solids.
                for (TopExp_Explorer aShells (aShape, TopAbs_SHELL); aShells.More(); aShells.Next()) {
                    const SplitResult aSplit = SplitShellByVisibility (aShells.Current(), *myVisibility);
                    if (aSplit.Pieces.empty()) {
                        // No visible face is left in this shell, so it yields no body.
                        continue;
                    }
                    if (aSplit.Removed > 0) {
                        for (const TopoDS_Shell& aPiece : aSplit.Pieces) {
                            aKept.Add (aPiece);
                        }
                    } else {
                        TopoDS_Solid aSolid;
                        aBuilder.MakeSolid (aSolid);
                        // The source shell is used rather than aSplit.Pieces, so an untouched
                        // shell goes into its solid whole even if it was split into several
                        // pieces.
                        aBuilder.Add (aSolid, aShells.Current());
                        aKept.Add (aSolid);
                    }
                }
                break;
            default:
                for (TopExp_Explorer aShells (aShape, TopAbs_SHELL); aShells.More(); aShells.Next()) {
                    // Taking Pieces directly from the returned temporary keeps the whole
                    // SplitResult alive for the loop.
                    for (const TopoDS_Shell& aPiece : SplitShellByVisibility (aShells.Current(), *myVisibility).Pieces) {
                        aKept.Add (aPiece);
                    }
                }
                // Visits only faces outside any shell. Without the third argument the faces
                // handled above would be added a second time.
                for (TopExp_Explorer aFaces (aShape, TopAbs_FACE, TopAbs_SHELL); aFaces.More(); aFaces.Next()) {
                    if (IsVisible (aFaces.Current())) {
                        aKept.Add (aFaces.Current());
                    }
                }
                break;
        }
    }
    // The representation is attached only if some body was kept.
    if (!aKept.IsNull()) {
        aResult.AddRepresentation (aKept);
    }
    return aResult;
}

} // namespace internal
} // namespace velto
