/*
 * Makes the faces of a body run each shared edge in opposite directions, by reversing faces or,
 * where no choice of reversals does it, by splitting them into groups that agree. The constructor
 * records which faces use which edge and how, and stops there if they agree. Otherwise it works
 * out which faces to turn and forms groups only if a conflict remains. Face applies the turns, and
 * Shell and Turned build their results through it. Agreeing runs the whole sequence for one body.
 * Face numbers count from 1 in the map of faces and in the groups, but from 0 in the working
 * tables.
 */
#include <ModelG_FaceAgreement.hxx>

#include <Base_Logger.hxx>
#include <Base_RWInfo.hxx>
#include <ModelData_Body.hxx>

#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <NCollection_IndexedDataMap.hxx>
#include <TopAbs.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>

#include <algorithm>
#include <set>
#include <utility>

namespace velto {
namespace internal {

namespace {

//! The uses of an edge by the faces of a body: face index (from 0) and the
//! edge's orientation in it.
typedef std::vector<std::pair<int, TopAbs_Orientation>> ModelG_FaceAgreement_Uses;

// The hasher ignores orientation, so an edge met forward in one face and reversed in the next
// falls under one entry. Indices run from 1.
typedef NCollection_IndexedDataMap<TopoDS_Shape, ModelG_FaceAgreement_Uses, TopTools_ShapeMapHasher> ModelG_FaceAgreement_EdgeMap;

// The same uses seen from the faces: for each face (from 0) the index of the edge in the edge map
// (from 1) and its orientation. Both tables must be changed together, as the grouping reads one
// through the other.
typedef std::vector<std::vector<std::pair<int, TopAbs_Orientation>>> ModelG_FaceAgreement_FaceEdges;

//! The pairs of faces (from 0) of one sheet that alone of it use an edge
//! of more than two uses, with the edge's orientation in each.
std::vector<std::pair<std::pair<int, TopAbs_Orientation>, std::pair<int, TopAbs_Orientation>>>
    ModelG_FaceAgreement_SheetPairs (const ModelG_FaceAgreement_EdgeMap& theEdges, const std::vector<int>& theSheets)
{
    std::vector<std::pair<std::pair<int, TopAbs_Orientation>, std::pair<int, TopAbs_Orientation>>> aPairs;
    // Without sheets there is nothing to tell the faces on a crowded edge apart, so no pair is
    // given.
    if (theSheets.empty()) {
        return aPairs;
    }
    for (int i = 1; i <= theEdges.Extent(); ++i) {
        const ModelG_FaceAgreement_Uses& aUses = theEdges (i);
        // Edges of two uses are dealt with by the walk from face to face, and an edge of one use
        // has nobody to agree with.
        if (aUses.size() <= 2) {
            continue;
        }
        // For each use, counts the uses of the same sheet on this edge and remembers the other
        // one. Faces 0, 1, 2, 3 of sheets 1, 1, 2, 2 on one edge give the pairs (0, 1) and (2, 3).
        for (size_t k = 0; k < aUses.size(); ++k) {
            const int aSheet = theSheets[static_cast<size_t> (aUses[k].first)];
            size_t    aNbOfSheet = 0, anOther = k;
            for (size_t m = 0; m < aUses.size(); ++m) {
                if (theSheets[static_cast<size_t> (aUses[m].first)] == aSheet) {
                    ++aNbOfSheet;
                    anOther = m != k ? m : anOther;
                }
            }
            // Sheet 0 stands for no sheet. Asking for the later partner gives a pair once instead
            // of from both ends, and a face that uses the edge twice itself is no pair.
            if (aSheet > 0 && aNbOfSheet == 2 && anOther > k && aUses[anOther].first != aUses[k].first) {
                aPairs.push_back ({ aUses[k], aUses[anOther] });
            }
        }
    }
    return aPairs;
}

//! Turns faces so that they agree: a walk over the edges that two faces
//! share turns each face it reaches to run the edge against the face it
//! came from; regions of the walk that hold two faces of one sheet on an
//! edge of more than two (theSheets) are then turned to each other to run
//! it opposite ways, where the regions are not joined already; each
//! region so joined keeps the orientation most of its faces have. The uses
//! of theEdges and theFaceEdges are turned with them.
std::vector<char> ModelG_FaceAgreement_Turn (ModelG_FaceAgreement_EdgeMap& theEdges, ModelG_FaceAgreement_FaceEdges& theFaceEdges,
                                             const std::vector<int>& theSheets)
{
    const size_t      aNbFaces = theFaceEdges.size();
    // The turns are kept aside as flags. Until the end of the function the orientations in both
    // tables are those of the input, so each comparison has to add the flags itself.
    std::vector<char> aTurned (aNbFaces, 0), aReached (aNbFaces, 0);
    std::vector<int>  aRegionOf (aNbFaces, -1);
    std::vector<int>  aRegion;
    int               aNbRegions = 0;
    for (size_t aSeed = 0; aSeed < aNbFaces; ++aSeed) {
        if (aReached[aSeed]) {
            continue;
        }
        aReached[aSeed] = 1;
        aRegion.assign (1, static_cast<int> (aSeed));
        // The list is the queue and the region in one: it grows while it is walked, hence the
        // index instead of an iterator.
        for (size_t aNext = 0; aNext < aRegion.size(); ++aNext) {
            const int aFace = aRegion[aNext];
            aRegionOf[static_cast<size_t> (aFace)] = aNbRegions;
            for (const auto& aUse : theFaceEdges[static_cast<size_t> (aFace)]) {
                const ModelG_FaceAgreement_Uses& aUses = theEdges (aUse.first);
                // Crosses only edges between exactly two different faces. An edge that one face
                // uses twice, such as the seam of a cylinder, leads nowhere.
                if (aUses.size() != 2 || aUses[0].first == aUses[1].first) {
                    continue;
                }
                const auto& anOther = aUses[0].first == aFace ? aUses[1] : aUses[0];
                // A face is decided once, by the first neighbour that reaches it. If another edge
                // would ask for the opposite, that edge stays in conflict, and the constructor
                // finds it by its check after the turn.
                if (aReached[static_cast<size_t> (anOther.first)]) {
                    continue;
                }
                // The neighbour turns when it runs the edge as this face now does.
                const bool isSame = (anOther.second == aUse.second) != (aTurned[static_cast<size_t> (aFace)] != 0);
                // Example: with both uses forward and this face unturned, the neighbour turns.
                // With this face forward but turned, it now runs the edge reversed, so a neighbour
                // that is reversed turns and a forward one stays.
                aReached[static_cast<size_t> (anOther.first)] = 1;
                aTurned[static_cast<size_t> (anOther.first)]  = isSame ? 1 : 0;
                aRegion.push_back (anOther.first);
            }
        }
        ++aNbRegions;
    }
    // Regions joined, each with whether it turns against the one it joined.
    std::vector<int>  aParent (static_cast<size_t> (aNbRegions));
    // The turn of a region against its parent, not against the input. A root's is 0, since the
    // value is set only when a region is joined below another.
    std::vector<char> aFlip (static_cast<size_t> (aNbRegions), 0);
    for (int i = 0; i < aNbRegions; ++i) {
        aParent[static_cast<size_t> (i)] = i;
    }
    std::vector<int> aPath;
    // Finds the root of a region and, in theFlip, whether the region is turned against that root.
    const auto       aRoot = [&aParent, &aFlip, &aPath] (int theRegion, char& theFlip) {
        aPath.clear();
        int aTop = theRegion;
        while (aParent[static_cast<size_t> (aTop)] != aTop) {
            aPath.push_back (aTop);
            aTop = aParent[static_cast<size_t> (aTop)];
        }
        // The path goes straight to its root, each region with its turn
        // against it: a long chain of joins is walked once.
        char aToTop = 0;
        // Goes from the region next to the root outwards, adding up the turns by exclusive or. If
        // B is turned against A and C against B, C ends with 1 ^ 1 = 0 against A and hangs
        // directly below it.
        for (auto anIt = aPath.rbegin(); anIt != aPath.rend(); ++anIt) {
            aToTop ^= aFlip[static_cast<size_t> (*anIt)];
            aFlip[static_cast<size_t> (*anIt)]   = aToTop;
            aParent[static_cast<size_t> (*anIt)] = aTop;
        }
        theFlip = aPath.empty() ? 0 : aFlip[static_cast<size_t> (theRegion)];
        return aTop;
    };
    for (const auto& aPair : ModelG_FaceAgreement_SheetPairs (theEdges, theSheets)) {
        const size_t aFaceA = static_cast<size_t> (aPair.first.first), aFaceB = static_cast<size_t> (aPair.second.first);
        char         aFlipA = 0, aFlipB = 0;
        const int    aRootA = aRoot (aRegionOf[aFaceA], aFlipA);
        const int    aRootB = aRoot (aRegionOf[aFaceB], aFlipB);
        // The regions already have a fixed turn against each other, from an earlier pair or
        // because both faces lie in one region. The pair is left as it is, since turning one side
        // would undo what joined them.
        if (aRootA == aRootB) {
            continue;
        }
        // How the face runs the edge once the walk's turn and its region's turn against the root
        // are applied: 1 for reversed. Both senses are relative to their roots, so comparing them
        // tells how the roots must stand to each other.
        const char aSenseA = static_cast<char> ((aPair.first.second == TopAbs_REVERSED) != (aTurned[aFaceA] != 0)) ^ aFlipA;
        const char aSenseB = static_cast<char> ((aPair.second.second == TopAbs_REVERSED) != (aTurned[aFaceB] != 0)) ^ aFlipB;
        aParent[static_cast<size_t> (aRootB)] = aRootA;
        // Equal senses need a turn. Setting it on the root carries it to all regions joined below
        // it, whose own turns are relative.
        aFlip[static_cast<size_t> (aRootB)]   = aSenseA == aSenseB ? 1 : 0;
    }
    std::vector<int>    aRootOf (aNbFaces);
    std::vector<size_t> aNbOfRoot (static_cast<size_t> (aNbRegions), 0), aNbTurnedOfRoot (static_cast<size_t> (aNbRegions), 0);
    for (size_t i = 0; i < aNbFaces; ++i) {
        char aFlipOf = 0;
        aRootOf[i]   = aRoot (aRegionOf[i], aFlipOf);
        // From here on the flag is the face's full turn within its joined regions, no longer only
        // within its own.
        aTurned[i]   = static_cast<char> (aTurned[i] ^ aFlipOf);
        ++aNbOfRoot[static_cast<size_t> (aRootOf[i])];
        aNbTurnedOfRoot[static_cast<size_t> (aRootOf[i])] += aTurned[i] ? 1 : 0;
    }
    // A second loop, as the counts must be complete first. Inverting all faces of a root keeps
    // their agreement and turns fewer of them: with 3 of 5 turned, the other 2 are turned instead.
    // At exactly half, nothing changes.
    for (size_t i = 0; i < aNbFaces; ++i) {
        if (2 * aNbTurnedOfRoot[static_cast<size_t> (aRootOf[i])] > aNbOfRoot[static_cast<size_t> (aRootOf[i])]) {
            aTurned[i] = aTurned[i] ? 0 : 1;
        }
    }
    // Writes the turns into both tables, so that the check and the grouping that follow see the
    // faces as they will be written. The constructor admits only forward and reversed uses, which
    // Reverse swaps.
    for (int i = 1; i <= theEdges.Extent(); ++i) {
        for (auto& aUse : theEdges.ChangeFromIndex (i)) {
            if (aTurned[static_cast<size_t> (aUse.first)]) {
                aUse.second = TopAbs::Reverse (aUse.second);
            }
        }
    }
    for (size_t i = 0; i < aNbFaces; ++i) {
        if (aTurned[i]) {
            for (auto& aUse : theFaceEdges[i]) {
                aUse.second = TopAbs::Reverse (aUse.second);
            }
        }
    }
    return aTurned;
}

//! Whether no edge is run the same way by the two faces that share it.
bool ModelG_FaceAgreement_IsConsistent (const ModelG_FaceAgreement_EdgeMap& theEdges)
{
    for (int i = 1; i <= theEdges.Extent(); ++i) {
        const ModelG_FaceAgreement_Uses& aUses = theEdges (i);
        // Judges only edges between two different faces; borders, seams and edges of more than two
        // uses do not count as conflicts.
        if (aUses.size() == 2 && aUses[0].first != aUses[1].first && aUses[0].second == aUses[1].second) {
            return false;
        }
    }
    return true;
}

//! The groups of faces that agree as theEdges and theFaceEdges run them:
//! each face joins the group of a neighbour unless one of its edges would
//! then be run the same way twice.
std::vector<std::vector<int>> ModelG_FaceAgreement_Group (const ModelG_FaceAgreement_EdgeMap&   theEdges,
                                                          const ModelG_FaceAgreement_FaceEdges& theFaceEdges)
{
    // Grows one group at a time from the first face that has none, so each face ends in exactly
    // one group. A face refused by one group is left for a later one.
    const size_t                  aNbFaces = theFaceEdges.size();
    std::vector<int>              aGroupOf (aNbFaces, -1);
    std::vector<std::vector<int>> aGroups;
    for (size_t aSeed = 0; aSeed < aNbFaces; ++aSeed) {
        if (aGroupOf[aSeed] >= 0) {
            continue;
        }
        const int aGroup = static_cast<int> (aGroups.size());
        aGroups.emplace_back();
        // The sides of edges the group's faces take: an edge index by its
        // orientation.
        std::set<std::pair<int, int>> aTaken;
        std::vector<size_t>           aQueue (1, aSeed);
        aGroupOf[aSeed] = aGroup;
        for (size_t aNext = 0; aNext < aQueue.size(); ++aNext) {
            const size_t aFace = aQueue[aNext];
            // Groups hold face numbers from 1, as Face takes them.
            aGroups.back().push_back (static_cast<int> (aFace) + 1);
            for (const auto& aUse : theFaceEdges[aFace]) {
                aTaken.insert ({ aUse.first, static_cast<int> (aUse.second) });
            }
            for (const auto& aUse : theFaceEdges[aFace]) {
                // Unlike the walk in Turn, this one also crosses edges of more than two uses. Of
                // three faces that run one edge forward, reversed and forward, the first two can
                // share a group, and the third has to go to another.
                for (const auto& anOther : theEdges (aUse.first)) {
                    const size_t aCandidate = static_cast<size_t> (anOther.first);
                    if (aGroupOf[aCandidate] >= 0) {
                        continue;
                    }
                    bool isAgreeing = true;
                    // The candidate is tested on all its edges, not just the one it was reached
                    // by, as it may clash with a different face of the group elsewhere.
                    for (const auto& aCandidateUse : theFaceEdges[aCandidate]) {
                        isAgreeing = isAgreeing && !aTaken.count ({ aCandidateUse.first, static_cast<int> (aCandidateUse.second) });
                    }
                    if (isAgreeing) {
                        aGroupOf[aCandidate] = aGroup;
                        aQueue.push_back (aCandidate);
                        // Its sides are taken at once, not when its turn in the queue comes.
                        // Otherwise a second candidate could join in between on the same side of
                        // an edge.
                        for (const auto& aCandidateUse : theFaceEdges[aCandidate]) {
                            aTaken.insert ({ aCandidateUse.first, static_cast<int> (aCandidateUse.second) });
                        }
                    }
                }
            }
        }
        // Puts the faces back from the order of the walk into that of the map.
        std::sort (aGroups.back().begin(), aGroups.back().end());
    }
    return aGroups;
}

} // namespace

// Leaves both the turns and the groups empty when the faces agree as they are; Face then gives
// them unchanged. Groups are filled only when turning was not enough.
ModelG_FaceAgreement::ModelG_FaceAgreement (const TopTools_IndexedMapOfShape& theFaces, const std::vector<int>& theSheets)
: myFaces (theFaces)
{
    ModelG_FaceAgreement_EdgeMap   anEdges;
    ModelG_FaceAgreement_FaceEdges aFaceEdges (static_cast<size_t> (theFaces.Extent()));
    for (int i = 1; i <= theFaces.Extent(); ++i) {
        // The explorer meets an edge as often as the face's wires hold it, so a seam gives two
        // uses of the same face. The orientation it gives includes the face's own.
        for (TopExp_Explorer anExp (theFaces (i), TopAbs_EDGE); anExp.More(); anExp.Next()) {
            const TopoDS_Edge&       anEdge        = TopoDS::Edge (anExp.Current());
            const TopAbs_Orientation anOrientation = anEdge.Orientation();
            // A degenerated edge has no curve in space to run along, and internal or external
            // edges do not bound the face, so none of them says anything about the neighbours.
            if (BRep_Tool::Degenerated (anEdge) || (anOrientation != TopAbs_FORWARD && anOrientation != TopAbs_REVERSED)) {
                continue;
            }
            int anIndex = anEdges.FindIndex (anEdge);
            if (anIndex == 0) {
                anIndex = anEdges.Add (anEdge, ModelG_FaceAgreement_Uses());
            }
            // Mind the two bases: the face index is from 0, the edge index from 1.
            anEdges.ChangeFromIndex (anIndex).emplace_back (i - 1, anOrientation);
            aFaceEdges[static_cast<size_t> (i - 1)].emplace_back (anIndex, anOrientation);
        }
    }
    // Sheets are used only with one entry per face; a list of another length is dropped, as it
    // would be read by face index.
    const std::vector<int> aSheets = theSheets.size() == aFaceEdges.size() ? theSheets : std::vector<int>();
    bool                   isSheetAgreeing = true;
    for (const auto& aPair : ModelG_FaceAgreement_SheetPairs (anEdges, aSheets)) {
        isSheetAgreeing = isSheetAgreeing && aPair.first.second != aPair.second.second;
    }
    // Both tests are needed: the second does not look at edges of more than two uses, where only
    // the pairs of a sheet can show a disagreement.
    if (isSheetAgreeing && ModelG_FaceAgreement_IsConsistent (anEdges)) {
        return;
    }
    myTurned = ModelG_FaceAgreement_Turn (anEdges, aFaceEdges, aSheets);
    // The tables now hold the turned orientations. A conflict left here lies on a loop of faces
    // with no consistent choice, as on a Moebius strip, and such a body has to be split.
    if (!ModelG_FaceAgreement_IsConsistent (anEdges)) {
        myGroups = ModelG_FaceAgreement_Group (anEdges, aFaceEdges);
    }
}

// Numbers the sheets of a body from 1 and gives each face of theFaces the number of its sheet, 0
// if it has none. A sheet is a shell, or the faces that lie directly in one parent other than a
// shell. The numbers serve to compare faces; their order carries no meaning.
std::vector<int> ModelG_FaceAgreement::SheetsOf (const TopoDS_Shape& theBody, const TopTools_IndexedMapOfShape& theFaces)
{
    std::vector<int> aSheets (static_cast<size_t> (theFaces.Extent()), 0);
    int              aNbSheets = 0;
    // The first sheet that claims a face keeps it, so a face shared by two shells counts for one.
    // Faces not in the map are passed over.
    const auto       aSet      = [&] (const TopoDS_Shape& theFace, int theSheet) {
        const int anIndex = theFaces.FindIndex (theFace);
        if (anIndex > 0 && aSheets[static_cast<size_t> (anIndex - 1)] == 0) {
            aSheets[static_cast<size_t> (anIndex - 1)] = theSheet;
        }
    };
    // A stack instead of recursion, so the nesting of compounds does not use up the thread's
    // stack.
    std::vector<TopoDS_Shape> aStack (1, theBody);
    while (!aStack.empty()) {
        const TopoDS_Shape aShape = aStack.back();
        aStack.pop_back();
        if (aShape.ShapeType() == TopAbs_SHELL) {
            ++aNbSheets;
            for (TopExp_Explorer anExp (aShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
                aSet (anExp.Current(), aNbSheets);
            }
            continue;
        }
        // Reached only when the body itself is a face: faces found inside a shape are handled by
        // the loop below and never pushed.
        if (aShape.ShapeType() == TopAbs_FACE) {
            aSet (aShape, ++aNbSheets);
            continue;
        }
        // The shape types are ordered from compound down to vertex, so this drops wires, edges and
        // vertices.
        if (aShape.ShapeType() > TopAbs_SHELL) {
            continue;
        }
        int aSheet = 0;
        for (TopoDS_Iterator anIt (aShape); anIt.More(); anIt.Next()) {
            if (anIt.Value().ShapeType() != TopAbs_FACE) {
                aStack.push_back (anIt.Value());
                continue;
            }
            // The number is taken at the first loose face, so a parent without any uses none up.
            if (aSheet == 0) {
                aSheet = ++aNbSheets;
            }
            aSet (anIt.Value(), aSheet);
        }
    }
    return aSheets;
}

// Takes the number from 1, while the flags are indexed from 0. Reversed gives a new shape over the
// same geometry, so the face in the map keeps its orientation.
TopoDS_Shape ModelG_FaceAgreement::Face (int theIndex) const
{
    const TopoDS_Shape& aFace = myFaces (theIndex);
    return !myTurned.empty() && myTurned[static_cast<size_t> (theIndex - 1)] ? aFace.Reversed() : aFace;
}

TopoDS_Shape ModelG_FaceAgreement::Shell (const std::vector<int>& theGroup) const
{
    BRep_Builder aBuilder;
    TopoDS_Shell aShell;
    aBuilder.MakeShell (aShell);
    for (const int aFace : theGroup) {
        aBuilder.Add (aShell, Face (aFace));
    }
    return aShell;
}

// Rebuilds the body with the turned faces: its shells and loose faces or, with theIsSolid, its
// solids. The new shells are filled face by face, since the turn is a matter of the face's
// orientation within its shell.
TopoDS_Shape ModelG_FaceAgreement::Turned (const TopoDS_Shape& theBody, bool theIsSolid) const
{
    BRep_Builder aBuilder;
    const auto   aFace = [&] (const TopoDS_Shape& theFace) {
        // The lookup ignores orientation, and the result carries that of the map's face with its
        // turn, not that of the place where it was met. This is the orientation the agreement was
        // worked out for.
        const int anIndex = myFaces.FindIndex (theFace);
        return anIndex > 0 ? Face (anIndex) : theFace;
    };
    // A shell of the faces of theShell as they are written, each once.
    const auto aShellOf = [&] (const TopoDS_Shape& theShell) {
        TopoDS_Shell aShell;
        aBuilder.MakeShell (aShell);
        TopTools_MapOfShape aTaken;
        for (TopExp_Explorer anExp (theShell, TopAbs_FACE); anExp.More(); anExp.Next()) {
            if (aTaken.Add (anExp.Current())) {
                aBuilder.Add (aShell, aFace (anExp.Current()));
            }
        }
        // Closedness is worked out from the edges of the faces, so it can only be set after the
        // last face is added.
        aShell.Closed (BRep_Tool::IsClosed (aShell));
        return aShell;
    };
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound (aCompound);
    // A body that is one solid, shell or face stays one.
    const auto aResult = [&theBody, &aCompound]() -> TopoDS_Shape {
        TopoDS_Iterator anIt (aCompound);
        // A compound stays a compound even with a single member, and an empty result is given as
        // an empty compound, not as a null shape.
        if (theBody.ShapeType() == TopAbs_COMPOUND || !anIt.More()) {
            return aCompound;
        }
        const TopoDS_Shape aFirst = anIt.Value();
        anIt.Next();
        return anIt.More() ? TopoDS_Shape (aCompound) : aFirst;
    };
    if (!theIsSolid) {
        for (TopExp_Explorer aShells (theBody, TopAbs_SHELL); aShells.More(); aShells.Next()) {
            aBuilder.Add (aCompound, aShellOf (aShells.Current()));
        }
        TopTools_MapOfShape aTaken;
        // The third argument keeps the explorer out of shells, whose faces were added above; what
        // remains are the loose faces.
        for (TopExp_Explorer anExp (theBody, TopAbs_FACE, TopAbs_SHELL); anExp.More(); anExp.Next()) {
            if (aTaken.Add (anExp.Current())) {
                aBuilder.Add (aCompound, aFace (anExp.Current()));
            }
        }
        return aResult();
    }
    for (TopExp_Explorer aSolids (theBody, TopAbs_SOLID); aSolids.More(); aSolids.Next()) {
        TopoDS_Solid aSolid;
        aBuilder.MakeSolid (aSolid);
        for (TopExp_Explorer aShells (aSolids.Current(), TopAbs_SHELL); aShells.More(); aShells.Next()) {
            aBuilder.Add (aSolid, aShellOf (aShells.Current()));
        }
        GProp_GProps aProps;
        BRepGProp::VolumeProperties (aSolid, aProps);
        // Agreement alone does not say which side is out: the vote in Turn may settle on all faces
        // pointing inwards. The volume is negative then, and the solid is reversed as a whole,
        // which keeps its faces in agreement.
        aBuilder.Add (aCompound, aProps.Mass() < 0. ? aSolid.Reversed() : aSolid);
    }
    return aResult();
}

// Gives the body itself when nothing is needed, a rebuilt one when turning is enough, and
// otherwise a compound of shells, one per group. theNbGroups is 0 in the first two cases and tells
// the caller in the third that the body was split.
TopoDS_Shape ModelG_FaceAgreement::Agreeing (const ModelData_Body& theBody, size_t& theNbGroups)
{
    theNbGroups                = 0;
    const TopoDS_Shape& aBody = theBody;
    TopTools_IndexedMapOfShape aFaces;
    TopExp::MapShapes (aBody, TopAbs_FACE, aFaces);
    const ModelG_FaceAgreement anAgreement (aFaces);
    if (!anAgreement.IsNeeded()) {
        return aBody;
    }
    // No groups means that the turned faces agree, so the body can keep its structure.
    if (anAgreement.Groups().empty()) {
        return anAgreement.Turned (aBody, theBody.BodyType() == ModelData_BT_Solid);
    }
    theNbGroups = anAgreement.Groups().size();
    BRep_Builder    aBuilder;
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound (aCompound);
    // A split solid comes out as shells as well: faces that disagree along an edge do not bound
    // one volume.
    for (const std::vector<int>& aGroup : anAgreement.Groups()) {
        aBuilder.Add (aCompound, anAgreement.Shell (aGroup));
    }
    return aCompound;
}

void ModelG_FaceAgreement::TellSplit (const std::string& theWriter, const std::string& theBodyText, size_t theNbGroups, const char* theWhat,
                                      Base_RWInfo* theRWInfo)
{
    VELTO_LOG_WARNING (theWriter << ": " << theBodyText << ": its faces run the same way along a shared edge however they are turned; it is written as "
                                 << theNbGroups << " " << theWhat << " of faces that agree");
    // The log gets the message in any case; the count is raised only for a caller that passes its
    // info, and atomically, so bodies handled on several threads may report to the same one.
    if (theRWInfo) {
        theRWInfo->myWarningCount.fetch_add (1);
    }
}

} // namespace internal
} // namespace velto
