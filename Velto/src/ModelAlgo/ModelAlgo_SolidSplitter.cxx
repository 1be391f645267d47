/*
 * Splits a solid by exploding its first shell into pieces, capping the holes of each piece and
 * making a solid of each closed one. This runs twice on one copy of the input: the first pass only
 * collects edges where cutting went wrong, and the second explodes again with that set. Pieces
 * with negative volume are cavities and are subtracted from the pieces they overlap. The results
 * are then checked and the inner shells of the input put back; when a piece stays open or fails
 * the check, the input is returned whole.
 */
#include <ModelAlgo_SolidSplitter.hxx>

#include <AlgoSplitter_EquivalentSurfaceFaceMerger.hxx>
#include <AlgoSplitter_HoleFinder.hxx>
#include <AlgoSplitter_HoleSewerDispatcher.hxx>
#include <AlgoSplitter_ShellExploder.hxx>
#include <Base_Logger.hxx>
#include <ModelData_ShapeFactory.hxx>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>

namespace velto {

namespace {

//! Each inner shell (void) of the input goes into the piece that holds it.
void ModelAlgo_SolidSplitterPlaceVoids (const TopoDS_Solid& theSolid, ModelAlgo_SolidSplitterSolids& thePieces)
{
    // The first sub-shape is taken to be the outer shell, by position alone; InnerSplit makes the
    // same choice when it picks the shell to explode.
    bool isOuter = true;
    for (TopoDS_Iterator anIt (theSolid); anIt.More(); anIt.Next()) {
        if (isOuter) {
            isOuter = false;
            continue;
        }
        const TopoDS_Shape& aVoid = anIt.Value();
        TopExp_Explorer aVertexExp (aVoid, TopAbs_VERTEX);
        if (!aVertexExp.More()) {
            continue;
        }
        // One vertex decides for the whole void, which goes to the first piece that has it
        // strictly inside; a point within 1e-7 of a face is classified as on the boundary and does
        // not count.
        const gp_Pnt aPoint = BRep_Tool::Pnt (TopoDS::Vertex (aVertexExp.Current()));
        for (TopoDS_Solid& aPiece : thePieces) {
            BRepClass3d_SolidClassifier aClassifier (aPiece, aPoint, 1e-7);
            if (aClassifier.State() == TopAbs_IN) {
                // The builder throws on a shape whose Free flag is off, and a shape loses that
                // flag once it is added to another, as a solid in the compound of a cut is.
                aPiece.TShape()->Free (Standard_True);
                BRep_Builder().Add (aPiece, aVoid);
                break;
            }
        }
    }
}

//! Closed (no free edge) with a positive volume.
bool ModelAlgo_SolidSplitterIsSound (const TopoDS_Solid& theSolid)
{
    // Open shells are ruled out before the volume is computed, because the volume integral has a
    // meaning of its own only over a closed boundary.
    for (TopoDS_Iterator anIt (theSolid); anIt.More(); anIt.Next()) {
        if (anIt.Value().ShapeType() == TopAbs_SHELL && !GetFreeEdges (TopoDS::Shell (anIt.Value())).empty()) {
            return false;
        }
    }
    // The sign follows the orientation of the faces: positive when they point outwards, negative
    // when the solid is inside out.
    GProp_GProps aProps;
    BRepGProp::VolumeProperties (theSolid, aProps, Standard_False, Standard_False);
    return aProps.Mass() > 0.;
}

} // namespace

// Sorts the solids by the sign of their volume; a negative one is a cavity. When collecting,
// theSolids stays as it is and the result maps cavities to their containers. Otherwise the map
// comes back empty and theSolids is replaced by the normal solids with the cavities cut out.
ModelAlgo_SolidSplitterInvertedMap ResolveInvertedSolids (ModelAlgo_SolidSplitterSolids& theSolids, bool theIsCollecting)
{
    ModelAlgo_SolidSplitterSolids aNormal, anInverted;
    for (const TopoDS_Solid& aSolid : theSolids) {
        GProp_GProps aProps;
        BRepGProp::VolumeProperties (aSolid, aProps, Standard_False, Standard_False);
        (aProps.Mass() < 0. ? anInverted : aNormal).push_back (aSolid);
    }
    // Same indices as aNormal and aPieces. The boxes are not updated after a cut, which is fine
    // because cutting only takes material away: they still enclose the pieces.
    std::vector<Bnd_Box> aBoxes (aNormal.size());
    for (size_t i = 0; i < aNormal.size(); ++i) {
        BRepBndLib::Add (aNormal[i], aBoxes[i], Standard_True);
    }
    // Each piece may become several solids when a cavity cuts it apart: all
    // of them stay, in order.
    std::vector<ModelAlgo_SolidSplitterSolids> aPieces (aNormal.size());
    for (size_t i = 0; i < aNormal.size(); ++i) {
        aPieces[i].push_back (aNormal[i]);
    }
    ModelAlgo_SolidSplitterInvertedMap aRelation;
    for (const TopoDS_Solid& aCavity : anInverted) {
        Bnd_Box aBox;
        BRepBndLib::Add (aCavity, aBox, Standard_True);
        std::vector<size_t> aCandidates;
        for (size_t i = 0; i < aNormal.size(); ++i) {
            if (!aBoxes[i].IsOut (aBox)) {
                aCandidates.push_back (i);
            }
        }
        if (theIsCollecting) {
            // Only an unambiguous container is recorded; a cavity whose box meets two normal
            // solids tells nothing about which one it was cut from.
            if (aCandidates.size() == 1) {
                aRelation.emplace (aCavity, aNormal[aCandidates.front()]);
            }
            continue;
        }
        if (aCandidates.empty()) {
            continue;
        }
        // The cut needs a tool with positive volume, so the cavity is rebuilt with its shells
        // reversed. EmptyCopied keeps the orientation and location of the solid; the iterator is
        // therefore told not to compose them into the shells, or they would apply twice.
        TopoDS_Solid aReversed = TopoDS::Solid (aCavity.EmptyCopied());
        BRep_Builder aBuilder;
        for (TopoDS_Iterator anIt (aCavity, Standard_False, Standard_False); anIt.More(); anIt.Next()) {
            aBuilder.Add (aReversed, anIt.Value().Reversed());
        }
        for (size_t aCandidate : aCandidates) {
            ModelAlgo_SolidSplitterSolids aCut;
            // Works on what earlier cavities left: if the first cavity cut the solid into two
            // pieces, the second is subtracted from both.
            for (const TopoDS_Solid& aPiece : aPieces[aCandidate]) {
                const TopoDS_Shape aResult = BRepAlgoAPI_Cut (aPiece, aReversed).Shape();
                size_t aCount = 0;
                for (TopExp_Explorer anExp (aResult, TopAbs_SOLID); anExp.More(); anExp.Next(), ++aCount) {
                    aCut.push_back (TopoDS::Solid (anExp.Current()));
                }
                // A cut that yields no solid leaves the piece as it was instead of losing it.
                if (aCount == 0) {
                    aCut.push_back (aPiece);
                }
            }
            aPieces[aCandidate].swap (aCut);
        }
    }
    if (!theIsCollecting) {
        theSolids.clear();
        // With three normal solids, the second cut in two, the lists hold 1, 2 and 1 pieces and
        // theSolids ends with four. The cavities themselves are gone from it.
        for (const ModelAlgo_SolidSplitterSolids& aPiece : aPieces) {
            theSolids.insert (theSolids.end(), aPiece.begin(), aPiece.end());
        }
    }
    return aRelation;
}

ModelAlgo_SolidSplitterEdgeSet GetFreeEdges (const TopoDS_Shell& theShell)
{
    ModelAlgo_SolidSplitterEdgeSet anEdges;
    // No sewing tolerance is given, so edges are matched by sharing: two that coincide in space
    // but are separate shapes both count as free.
    ShapeAnalysis_FreeBounds aBounds (theShell, Standard_False, Standard_False, Standard_False);
    for (const TopoDS_Compound& aWires : { aBounds.GetOpenWires(), aBounds.GetClosedWires() }) {
        for (TopExp_Explorer anExp (aWires, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            anEdges.insert (TopoDS::Edge (anExp.Current()));
        }
    }
    return anEdges;
}

void FillInBadCutsInfo (ModelAlgo_SolidSplitterEdgeSet&           theBadCuts,
                        const ModelAlgo_SolidSplitterInvertedMap& theInverted,
                        const ModelAlgo_SolidSplitterFreeEdgeMap& theFreeEdges)
{
    for (const auto& aPair : theInverted) {
        const auto aCavity = theFreeEdges.find (aPair.first);
        const auto aContainer = theFreeEdges.find (aPair.second);
        if (aCavity == theFreeEdges.end() || aContainer == theFreeEdges.end()) {
            continue;
        }
        // An edge free on both sides is one where the cut parted the cavity from its container.
        // With {a, b, c} free on the container and {b, c, d} on the cavity, b and c are added.
        for (const TopoDS_Edge& anEdge : aContainer->second) {
            if (aCavity->second.count (anEdge) != 0) {
                theBadCuts.insert (anEdge);
            }
        }
    }
}

// One pass of the split. When collecting, its product is theBadCuts, and Split ignores the solids;
// otherwise the solids are the product, and an empty list means that the split failed.
std::vector<TopoDS_Solid, Base_Allocator<TopoDS_Solid>>
InnerSplit (const TopoDS_Solid& theSolid, bool theIsCollecting, ModelAlgo_SolidSplitterEdgeSet& theBadCuts)
{
    ModelAlgo_SolidSplitterSolids aSolids;
    TopoDS_Iterator aShellIt (theSolid);
    if (!aShellIt.More() || aShellIt.Value().ShapeType() != TopAbs_SHELL) {
        return aSolids;
    }
    const TopoDS_Shell aShell = TopoDS::Shell (aShellIt.Value());
    const internal::AlgoSplitter_ShellVector aPieces = internal::AlgoSplitter_ShellExploder::Explode (aShell, theIsCollecting, theBadCuts);
    ModelAlgo_SolidSplitterFreeEdgeMap aFreeEdges;
    for (const TopoDS_Shell& aPiece : aPieces) {
        // Capping works on a copy, so that aPiece keeps the edges of the common input, by which
        // pieces can be compared with each other and with theBadCuts.
        TopoDS_Shell aWork = TopoDS::Shell (BRepBuilderAPI_Copy (aPiece, Standard_True, Standard_False).Shape());
        {
            const internal::AlgoSplitter_HoleVector aHoles = internal::AlgoSplitter_HoleFinder::Find (aWork);
            internal::AlgoSplitter_HoleSewerDispatcher aDispatcher;
            for (const std::unique_ptr<internal::AlgoSplitter_Hole>& aHole : aHoles) {
                aHole->Accept (aDispatcher);
                if (!aDispatcher.Result().IsNull()) {
                    aWork = aDispatcher.Result(); // the holes refer to aWork: later sewings see this one
                }
            }
        }
        ModelAlgo_SolidSplitterEdgeSet aPieceFree;
        if (theIsCollecting) {
            // Taken from aPiece, not from aWork, whose edges are copies and whose holes may be
            // capped by now.
            aPieceFree = GetFreeEdges (aPiece);
        }
        // An open shell never becomes a solid, in either pass.
        if (!BRep_Tool::IsClosed (aWork)) {
            // While collecting, a piece that stays open marks all its free edges as bad and the
            // other pieces are still examined. In the second pass one such piece gives up the
            // whole split.
            if (theIsCollecting) {
                theBadCuts.insert (aPieceFree.begin(), aPieceFree.end());
                continue;
            }
            VELTO_LOG_WARNING ("Solid splitter: a piece stays open after capping its holes; the solid is kept whole");
            return ModelAlgo_SolidSplitterSolids();
        }
        const TopoDS_Shell aMerged = internal::AlgoSplitter_EquivalentSurfaceFaceMerger::Perform (aWork);
        const TopoDS_Solid aSolid = BRepBuilderAPI_MakeSolid (aMerged).Solid();
        if (theIsCollecting) {
            // Keyed by the very solid that goes into aSolids, so that the cavities and containers
            // reported by ResolveInvertedSolids can be looked up here.
            aFreeEdges.emplace (aSolid, aPieceFree);
        }
        aSolids.push_back (aSolid);
    }
    const ModelAlgo_SolidSplitterInvertedMap aRelation = ResolveInvertedSolids (aSolids, theIsCollecting);
    if (theIsCollecting) {
        FillInBadCutsInfo (theBadCuts, aRelation, aFreeEdges);
    }
    return aSolids;
}

ModelData_BodyList ModelAlgo_SolidSplitter::Split (const ModelData_Solid& theSolid) const
{
    const TopoDS_Solid& anInput = theSolid;
    // Both passes must get this same copy: aBadCuts holds its edges, and a fresh copy for the
    // second pass would have different ones.
    const TopoDS_Solid aCopy = TopoDS::Solid (BRepBuilderAPI_Copy (anInput, Standard_True, Standard_False).Shape());
    ModelAlgo_SolidSplitterEdgeSet aBadCuts;
    InnerSplit (aCopy, true, aBadCuts);
    ModelAlgo_SolidSplitterSolids aSolids = InnerSplit (aCopy, false, aBadCuts);
    // A piece that is open or turned inside out would be a wrong model: the
    // input then stays whole.
    for (const TopoDS_Solid& aSolid : aSolids) {
        if (!ModelAlgo_SolidSplitterIsSound (aSolid)) {
            VELTO_LOG_WARNING ("Solid splitter: a piece came out open or inside out; the solid is kept whole");
            aSolids.clear();
            break;
        }
    }
    ModelData_BodyList aResult;
    if (aSolids.empty()) {
        // Nothing closed came out (every piece a cavity, or a piece left
        // open): the input stays whole rather than being lost.
        aResult.Append (ModelData_Body::Cast (ModelData_ShapeFactory::CreateRoot (anInput)));
        return aResult;
    }
    // Voids go in last, after the soundness check, which thus judges the split pieces alone. They
    // are taken from the copy, so the bodies returned do not share them with the input.
    ModelAlgo_SolidSplitterPlaceVoids (aCopy, aSolids);
    for (const TopoDS_Solid& aSolid : aSolids) {
        aResult.Append (ModelData_Body::Cast (ModelData_ShapeFactory::CreateRoot (aSolid)));
    }
    return aResult;
}

} // namespace velto
