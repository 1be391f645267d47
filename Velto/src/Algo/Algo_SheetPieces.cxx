/*
 * Groups the shells and loose faces of a body into pieces connected through shared edges. A first
 * pass lists the units, a second maps each edge to the indices of the units using it, and a third
 * floods from each unit not yet joined through that map. Indices follow the body's order
 * throughout, which is what keeps the output repeatable.
 */
#include <Algo_SheetPieces.hxx>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <NCollection_IndexedDataMap.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>

#include <algorithm>

namespace velto {
namespace internal {

std::vector<TopoDS_Shape> Algo_SheetPieces::Of (const TopoDS_Shape& theBody)
{
    // The units to join: each shell, each face in none.
    std::vector<TopoDS_Shape> aUnits;
    for (TopExp_Explorer aShells (theBody, TopAbs_SHELL); aShells.More(); aShells.Next()) {
        aUnits.push_back (aShells.Current());
    }
    TopTools_MapOfShape aTakenFaces;
    for (TopExp_Explorer anExp (theBody, TopAbs_FACE, TopAbs_SHELL); anExp.More(); anExp.Next()) {
        // The map compares underlying shape and placement but not orientation, so a face met again
        // reversed is also dropped.
        if (aTakenFaces.Add (anExp.Current())) {
            aUnits.push_back (anExp.Current());
        }
    }
    NCollection_IndexedDataMap<TopoDS_Shape, std::vector<size_t>, TopTools_ShapeMapHasher> aUnitsOfEdges;
    for (size_t i = 0; i < aUnits.size(); ++i) {
        for (TopExp_Explorer anExp (aUnits[i], TopAbs_EDGE); anExp.More(); anExp.Next()) {
            if (BRep_Tool::Degenerated (TopoDS::Edge (anExp.Current()))) {
                continue;
            }
            const int            anIndex = aUnitsOfEdges.FindIndex (anExp.Current());
            std::vector<size_t>& aUsers =
                aUnitsOfEdges.ChangeFromIndex (anIndex > 0 ? anIndex : aUnitsOfEdges.Add (anExp.Current(), std::vector<size_t>()));
            // Units are visited in rising order, so a repeat of the current one can only be the
            // last entry. The seam of a closed cylinder face is met twice in unit 2, yet adds 2
            // once.
            if (aUsers.empty() || aUsers.back() != i) {
                aUsers.push_back (i);
            }
        }
    }
    std::vector<TopoDS_Shape> aPieces;
    std::vector<bool>         isJoined (aUnits.size(), false);
    BRep_Builder              aBuilder;
    for (size_t aSeed = 0; aSeed < aUnits.size(); ++aSeed) {
        if (isJoined[aSeed]) {
            continue;
        }
        isJoined[aSeed] = true;
        std::vector<size_t> aQueue (1, aSeed);
        // The queue grows while it is walked, hence the index: push_back could invalidate an
        // iterator.
        for (size_t aNext = 0; aNext < aQueue.size(); ++aNext) {
            for (TopExp_Explorer anExp (aUnits[aQueue[aNext]], TopAbs_EDGE); anExp.More(); anExp.Next()) {
                const std::vector<size_t>* aUsers = aUnitsOfEdges.Seek (anExp.Current());
                // Degenerated edges were not entered in the map.
                if (!aUsers) {
                    continue;
                }
                for (const size_t anOther : *aUsers) {
                    if (!isJoined[anOther]) {
                        isJoined[anOther] = true;
                        aQueue.push_back (anOther);
                    }
                }
            }
        }
        if (aQueue.size() == 1) {
            aPieces.push_back (aUnits[aSeed]);
            continue;
        }
        // The flood finds units in edge order, such as 0, 2, 1; sorting puts the faces back in
        // body order.
        std::sort (aQueue.begin(), aQueue.end());
        TopoDS_Shell aShell;
        aBuilder.MakeShell (aShell);
        for (const size_t aUnit : aQueue) {
            for (TopExp_Explorer anExp (aUnits[aUnit], TopAbs_FACE); anExp.More(); anExp.Next()) {
                aBuilder.Add (aShell, anExp.Current());
            }
        }
        aPieces.push_back (aShell);
    }
    return aPieces;
}

} // namespace internal
} // namespace velto
