/*
 * Splits a shell into connected pieces by walking from face to face across the edges that are not
 * cuts, then tidies up the pieces. Explode first merges lone planar faces into a neighbouring
 * piece that encloses them, round after round until nothing merges, and then records or drops the
 * lone planar faces that remain. The set of bad cuts is the state carried between calls: a
 * collecting call adds to it and a final call reads it, so the collecting call has to come first
 * for it to have any effect. IsSinglePlaneShell is the test on which both the merging and the last
 * filtering rest.
 */
#include <AlgoSplitter_ShellExploder.hxx>

#include <AlgoSplitter_CutFinder.hxx>

#include <Geom_Plane.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Iterator.hxx>

#include <deque>
#include <unordered_map>

namespace velto {
namespace internal {

namespace {

//! A shell and a face as one key.
struct AlgoSplitter_ExploderPairHash
{
    // The factor 31 makes the order within the pair count. Keys that compare equal must hash
    // alike, so VeltoHash has to give one value to shapes that are IsSame.
    size_t operator() (const std::pair<TopoDS_Shape, TopoDS_Shape>& theKey) const
    {
        const VeltoHash<TopoDS_Shape> aHash;
        return aHash (theKey.first) * 31 + aHash (theKey.second);
    }
};

struct AlgoSplitter_ExploderPairEqual
{
    // IsSame compares the underlying shape and the location but not the orientation, so a shell
    // keeps its key after faces are added to it.
    bool operator() (const std::pair<TopoDS_Shape, TopoDS_Shape>& theFirst, const std::pair<TopoDS_Shape, TopoDS_Shape>& theSecond) const
    {
        return theFirst.first.IsSame (theSecond.first) && theFirst.second.IsSame (theSecond.second);
    }
};

// Gives the first face, or a null face for an empty shell. That it is the only face is not checked
// here; the caller establishes it with IsSinglePlaneShell.
TopoDS_Face AlgoSplitter_ExploderSingleFace (const TopoDS_Shell& theShell)
{
    TopoDS_Iterator anIt (theShell);
    return anIt.More() ? TopoDS::Face (anIt.Value()) : TopoDS_Face();
}

} // namespace

bool AlgoSplitter_ShellExploder::IsSinglePlaneShell (const TopoDS_Shell& theShell)
{
    if (theShell.IsNull()) {
        return false;
    }
    TopoDS_Iterator anIt (theShell);
    if (!anIt.More()) {
        return false;
    }
    const TopoDS_Face aFace = TopoDS::Face (anIt.Value());
    anIt.Next();
    if (anIt.More()) {
        return false;
    }
    const boost::intrusive_ptr<Geom_Surface> aSurface = AlgoSplitter_Helper::ExtractSurface (aFace);
    return aSurface && aSurface->IsKind (STANDARD_TYPE (Geom_Plane));
}

AlgoSplitter_ShellVector AlgoSplitter_ShellExploder::Explode (const TopoDS_Shell& theShell, bool theIsCollecting,
                                                             AlgoSplitter_EdgeSet& theBadCuts)
{
    const AlgoTopo_EdgeFaceIncidenceMap aMap (theShell);
    AlgoSplitter_EdgeSet aCuts = AlgoSplitter_CutFinder::Find (theShell, aMap);
    // In the final pass the recorded edges stop being cuts, so the walk below crosses them and
    // joins the faces on their two sides.
    if (!theIsCollecting) {
        for (const TopoDS_Edge& anEdge : theBadCuts) {
            aCuts.erase (anEdge);
        }
    }

    // Connected components across the edges that are not cut. The faces are
    // seeded in shell order, so that the pieces come out in a stable order.
    TopoDS_Builder aBuilder;
    std::vector<TopoDS_Face> anOrder;
    AlgoSplitter_FaceSet aRemaining;
    for (TopoDS_Iterator anIt (theShell); anIt.More(); anIt.Next()) {
        const TopoDS_Face& aFace = TopoDS::Face (anIt.Value());
        if (aRemaining.insert (aFace).second) {
            anOrder.push_back (aFace);
        }
    }
    AlgoSplitter_ShellVector aResult;
    for (const TopoDS_Face& aSeed : anOrder) {
        // Erasing is both the test and the claim: a face leaves aRemaining when it joins a piece,
        // so it joins only one. With faces A, B, C in a row and a cut between B and C, seed A
        // takes B, seed B is skipped and seed C starts a second piece.
        if (aRemaining.erase (aSeed) == 0) {
            continue;
        }
        TopoDS_Shell aShell;
        aBuilder.MakeShell (aShell);
        aBuilder.Add (aShell, aSeed);
        AlgoSplitter_EdgeSet aVisited;
        std::deque<std::pair<TopoDS_Edge, TopoDS_Face>> aQueue;
        auto aPush = [&] (const TopoDS_Face& theFace) {
            for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
                const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
                if (aCuts.count (anEdge) == 0 && aVisited.count (anEdge) == 0) {
                    aQueue.emplace_back (anEdge, theFace);
                }
            }
        };
        aPush (aSeed);
        while (!aQueue.empty()) {
            const std::pair<TopoDS_Edge, TopoDS_Face> aPair = aQueue.front();
            aQueue.pop_front();
            // An edge is marked when taken out, not when queued, so it can be queued twice; the
            // erase below keeps a repeat from adding a face again.
            aVisited.insert (aPair.first);
            const TopoDS_Face aNeighbour = aMap.FindSecondIncidentFace (aPair.first, aPair.second);
            if (!aNeighbour.IsNull() && aRemaining.erase (aNeighbour) != 0) {
                aBuilder.Add (aShell, aNeighbour);
                aPush (aNeighbour);
            }
        }
        aResult.push_back (aShell);
    }

    // A face isolated by cuts goes back to a neighbouring piece that
    // encloses it in its plane.
    std::unordered_map<TopoDS_Face, TopoDS_Shell, VeltoHash<TopoDS_Face>, VeltoEqual<TopoDS_Face>> aFaceShells;
    // The shells in this map share their underlying shape with those in aResult, so a piece that
    // grows by a merge is seen grown here too.
    for (const TopoDS_Shell& aShell : aResult) {
        for (TopoDS_Iterator anIt (aShell); anIt.More(); anIt.Next()) {
            aFaceShells.emplace (TopoDS::Face (anIt.Value()), aShell);
        }
    }
    // Slot i names the entry of aResult that now holds piece i. When piece 2 goes into piece 0,
    // the slots 0, 1, 2 become 0, 1, 0, so no slot leads to a nullified entry.
    std::vector<size_t> aSlots (aResult.size());
    for (size_t i = 0; i < aSlots.size(); ++i) {
        aSlots[i] = i;
    }
    std::unordered_map<std::pair<TopoDS_Shape, TopoDS_Shape>, bool, AlgoSplitter_ExploderPairHash, AlgoSplitter_ExploderPairEqual> aTried;
    // Each merge empties one entry and none is refilled, so the rounds come to an end.
    for (bool isMerged = true; isMerged;) {
        isMerged = false;
        for (size_t aSlot = 0; aSlot < aSlots.size(); ++aSlot) {
            TopoDS_Shell& aShell = aResult[aSlots[aSlot]];
            if (!IsSinglePlaneShell (aShell)) {
                continue;
            }
            const TopoDS_Face aFace = AlgoSplitter_ExploderSingleFace (aShell);
            // The cast cannot give null, because IsSinglePlaneShell has just found a plane. The
            // position is copied, as the handle it is read through is a temporary.
            const gp_Ax3 aPosition = opencascade::handle<Geom_Plane>::DownCast (
                                       opencascade::handle<Geom_Surface> (AlgoSplitter_Helper::ExtractSurface (aFace).get()))
                                       ->Position();
            // The size of aResult stands for "no target". The first edge that yields a target ends
            // the search.
            size_t aTarget = aResult.size();
            for (TopExp_Explorer anExp (aFace, TopAbs_EDGE); anExp.More() && aTarget == aResult.size(); anExp.Next()) {
                const TopoDS_Face aNeighbour = aMap.FindSecondIncidentFace (TopoDS::Edge (anExp.Current()), aFace);
                const auto aFound = aNeighbour.IsNull() ? aFaceShells.end() : aFaceShells.find (aNeighbour);
                if (aFound == aFaceShells.end()) {
                    continue;
                }
                const TopoDS_Shell& aNeighbourShell = aFound->second;
                bool& isTried = aTried[std::make_pair (TopoDS_Shape (aNeighbourShell), TopoDS_Shape (aFace))];
                if (isTried) {
                    continue;
                }
                isTried = true;
                if (AlgoSplitter_Helper::IsShapeInside (aNeighbourShell, aFace, aPosition)) {
                    for (size_t k = 0; k < aSlots.size(); ++k) {
                        if (!aResult[aSlots[k]].IsNull() && aResult[aSlots[k]].IsSame (aNeighbourShell)) {
                            isTried = false;
                            aTarget = aSlots[k];
                            break;
                        }
                    }
                }
            }
            if (aTarget == aResult.size() || aTarget == aSlots[aSlot]) {
                continue;
            }
            const size_t aSource = aSlots[aSlot];
            TopoDS_Shell& aTargetShell = aResult[aTarget];
            // TopoDS_Builder::Add throws on a shape that is not free.
            aTargetShell.TShape()->Free (Standard_True);
            for (TopoDS_Iterator anIt (aResult[aSource]); anIt.More(); anIt.Next()) {
                aBuilder.Add (aTargetShell, anIt.Value());
            }
            aResult[aSource].Nullify();
            for (size_t& aPointed : aSlots) {
                if (aPointed == aSource) {
                    aPointed = aTarget;
                }
            }
            isMerged = true;
        }
    }

    AlgoSplitter_ShellVector aPieces;
    for (const TopoDS_Shell& aShell : aResult) {
        if (aShell.IsNull()) {
            continue;
        }
        if (IsSinglePlaneShell (aShell)) {
            if (!theIsCollecting) {
                continue;
            }
            // Every edge of the face is recorded, cut or not, since erasing an edge that is no cut
            // changes nothing later. The piece itself is still returned in this pass.
            for (TopExp_Explorer anExp (aShell, TopAbs_EDGE); anExp.More(); anExp.Next()) {
                theBadCuts.insert (TopoDS::Edge (anExp.Current()));
            }
        }
        aPieces.push_back (aShell);
    }
    return aPieces;
}

} // namespace internal
} // namespace velto
