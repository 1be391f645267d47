// The quad tree's text dump and its leaf outlines, for diagnosis only: the
// mesher never writes them.

#include <AlgoMesh_QuadTree.hxx>
#include <AlgoMesh_RWHelper.hxx>

#include <Base_Logger.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Pnt.hxx>

#include <istream>
#include <ostream>
#include <string>

namespace velto {
namespace internal {

// Has to stay a single word without blanks, since Open reads it back with one formatted
// extraction.
const char* AlgoMesh_QuadTree::FileHeader()
{
    return "AlgoMesh_Grid";
}

// The order of the sections is the format: Open reads them in this same sequence, so a change here
// needs the same change there. The lists of points per iso line are left out because Open can
// rebuild them from the points.
bool AlgoMesh_QuadTree::Save (std::ostream& theStream) const
{
    theStream << FileHeader() << '\n';
    theStream << "Roots: " << myRoots.size();
    for (size_t k = 0; k < myRoots.size(); ++k) {
        AlgoMesh_RWHelper::LineBreak (theStream, k);
        theStream << myRoots[k] << ' ';
    }
    theStream << '\n';
    theStream << "Cells: " << myCells.size();
    for (size_t k = 0; k < myCells.size(); ++k) {
        AlgoMesh_RWHelper::LineBreak (theStream, k);
        theStream << myCells[k] << ' ';
    }
    theStream << '\n';
    for (int d = 0; d < 2; ++d) {
        theStream << "Isos: " << myIsoValues[d].size();
        for (size_t k = 0; k < myIsoValues[d].size(); ++k) {
            AlgoMesh_RWHelper::LineBreak (theStream, k);
            theStream << myIsoValues[d][k] << ' ';
        }
        theStream << '\n';
    }
    AlgoMesh_RWHelper::FormatCollection (theStream, myIsoIndices[0]);
    AlgoMesh_RWHelper::FormatCollection (theStream, myIsoIndices[1]);
    theStream << "Points: " << myPoints.size();
    for (size_t k = 0; k < myPoints.size(); ++k) {
        AlgoMesh_RWHelper::LineBreak (theStream, k);
        theStream << myPoints[k] << ' ';
    }
    theStream << '\n';
    AlgoMesh_RWHelper::FormatCollection (theStream, myPointIndices);
    theStream << '\n';
    // One check at the end is enough, as a stream's error state stays set once a write has failed.
    return !theStream.fail();
}

namespace {
// Extraction skips blanks and line breaks, so the layout of the dump doesn't matter, only its
// words. The colon belongs to the label: "Roots: 2" yields the word "Roots:" and leaves 2 for the
// count. A stream at its end gives false.
bool AlgoMesh_QuadTree_ReadWord (std::istream& theStream, const char* theWord)
{
    std::string aWord;
    return static_cast<bool> (theStream >> aWord) && aWord == theWord;
}
} // namespace

// A tree read from a file must be safe to triangulate and walk: every index
// names a record that was read, and the cells form a forest (each child
// made after its parent and owned by one parent), as splitting makes them.
bool AlgoMesh_QuadTree::CheckIndices() const
{
    const Index        aNbCells  = myCells.size();
    const Index        aNbPoints = myPoints.size();
    std::vector<bool>  aHasParent (myCells.size(), false);
    for (Index aRoot : myRoots) {
        // Roots are marked as owned too, so a root listed twice, or one that is also some cell's
        // child, is refused.
        if (aRoot >= aNbCells || aHasParent[aRoot]) {
            return false;
        }
        aHasParent[aRoot] = true;
    }
    for (Index c = 0; c < aNbCells; ++c) {
        const Cell& aCell = myCells[c];
        for (Index aCorner : aCell.corners) {
            if (aCorner >= aNbPoints) {
                return false;
            }
        }
        // The children of a leaf are not followed by a walk, so their values are left unchecked.
        if (aCell.IsLeaf()) {
            continue;
        }
        for (Index aChild : aCell.children) {
            // Requiring a child's index to be above its parent's rules out cycles: cell 5 may own
            // 6 but not 3 or itself. With one owner per cell, a walk from the roots ends and meets
            // no cell twice.
            if (aChild <= c || aChild >= aNbCells || aHasParent[aChild]) {
                return false;
            }
            aHasParent[aChild] = true;
        }
    }
    for (const Point& aPoint : myPoints) {
        if (aPoint.isos.first >= myIsoValues[0].size() || aPoint.isos.second >= myIsoValues[1].size()) {
            return false;
        }
        for (Index aCell : aPoint.quadrants) {
            // NoCell is a valid entry, for a quadrant with no cell in it.
            if (aCell != NoCell && aCell >= aNbCells) {
                return false;
            }
        }
    }
    for (int d = 0; d < 2; ++d) {
        for (const auto& anEntry : myIsoIndices[d]) {
            if (anEntry.second >= myIsoValues[d].size()) {
                return false;
            }
        }
    }
    for (const auto& anEntry : myPointIndices) {
        if (anEntry.second >= aNbPoints || anEntry.first.first >= myIsoValues[0].size()
            || anEntry.first.second >= myIsoValues[1].size()) {
            return false;
        }
    }
    return true;
}

// The tree is emptied first, so nothing of its former content mixes with what is read. Pass
// theHeaderRead as true when the caller has already taken the header word off the stream.
bool AlgoMesh_QuadTree::Open (std::istream& theStream, bool theHeaderRead)
{
    Clear();
    if (!theHeaderRead && !AlgoMesh_QuadTree_ReadWord (theStream, FileHeader())) {
        return false;
    }
    uint64_t aCount = 0;
    if (!AlgoMesh_QuadTree_ReadWord (theStream, "Roots:") || !(theStream >> aCount) || aCount == 0
        || !AlgoMesh_RWHelper::CountFits (theStream, aCount, 2)) {
        return false;
    }
    for (uint64_t k = 0; k < aCount; ++k) {
        Index aRoot = 0;
        if (!(theStream >> aRoot)) {
            return false;
        }
        myRoots.push_back (aRoot);
    }
    if (!AlgoMesh_QuadTree_ReadWord (theStream, "Cells:") || !AlgoMesh_RWHelper::ParseCollection (theStream, myCells)) {
        return false;
    }
    for (int d = 0; d < 2; ++d) {
        // The upper limit keeps iso indices within 16 bits and clear of NoIso: with 65535 values
        // the last index is 65534, one below 0xFFFF.
        if (!AlgoMesh_QuadTree_ReadWord (theStream, "Isos:") || !(theStream >> aCount) || aCount == 0
            || aCount > MaxIsoCount || !AlgoMesh_RWHelper::CountFits (theStream, aCount, 2)) {
            return false;
        }
        for (uint64_t k = 0; k < aCount; ++k) {
            double aValue = 0.;
            if (!(theStream >> aValue)) {
                return false;
            }
            myIsoValues[d].push_back (aValue);
        }
    }
    AlgoMesh_RWHelper::ParseMap (theStream, myIsoIndices[0]);
    AlgoMesh_RWHelper::ParseMap (theStream, myIsoIndices[1]);
    // A failed map read leaves the stream failed; the points that follow
    // then fail to read as well.
    if (!AlgoMesh_QuadTree_ReadWord (theStream, "Points:") || !AlgoMesh_RWHelper::ParseCollection (theStream, myPoints)) {
        return false;
    }
    std::vector<std::pair<IsoPair, Index>> anEntries;
    // A failure here is not returned at once; the flag is kept and becomes the result after the
    // index check and the rebuilding of the lists.
    const bool                             aResult = AlgoMesh_RWHelper::ParseCollection (theStream, anEntries);
    for (const auto& anEntry : anEntries) {
        // Of two entries with the same iso pair the first one stays, since emplace does not
        // overwrite.
        myPointIndices.emplace (anEntry.first, anEntry.second);
    }
    // Runs only after all tables are read, because cells refer to points, and points to both cells
    // and iso values, across sections.
    if (!CheckIndices()) {
        Clear();
        return false;
    }
    // The per-line lists are not in the dump; rebuilt, they let a tree read
    // back be merged and walked like the one saved.
    for (Index p = 0; p < myPoints.size(); ++p) {
        myIsoPoints[0][myPoints[p].isos.first].push_back (p);
        myIsoPoints[1][myPoints[p].isos.second].push_back (p);
    }
    return aResult;
}

// Walks each root with an explicit stack of cell indices and draws the matching leaves flat, with
// u as x, v as y and z at 0.
void AlgoMesh_QuadTree::Save (const char* thePath, CellRelationType theRelation) const
{
    BRep_Builder    aBuilder;
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound (aCompound);
    std::vector<Index> aStack;
    for (Index aRoot : myRoots) {
        aStack.push_back (aRoot);
        while (!aStack.empty()) {
            const Cell& aCell = myCells[aStack.back()];
            aStack.pop_back();
            if (!aCell.IsLeaf()) {
                // The second child is pushed first, so that the first one is popped and drawn
                // first.
                aStack.push_back (aCell.children[1]);
                aStack.push_back (aCell.children[0]);
                continue;
            }
            if (aCell.Relation() != theRelation) {
                continue;
            }
            // Each leaf gets vertices of its own, so a side shared by two drawn leaves appears
            // twice in the file.
            std::array<TopoDS_Vertex, 4> aVertices;
            for (int i = 0; i < 4; ++i) {
                aBuilder.MakeVertex (aVertices[i], gp_Pnt (U (aCell.corners[i]), V (aCell.corners[i]), 0.), 1e-7);
            }
            // Corner 2 is the upper left and corner 3 the upper right, so the way round is 0, 1,
            // 3, 2; plain numeric order would draw the diagonal from 1 to 2.
            static const int THE_OUTLINE[4][2] = { { 0, 1 }, { 1, 3 }, { 3, 2 }, { 2, 0 } };
            for (const auto& aSide : THE_OUTLINE) {
                BRepBuilderAPI_MakeEdge aMaker (aVertices[aSide[0]], aVertices[aSide[1]]);
                // No edge can be made between coincident points, as in a cell without width. Such
                // a side is skipped, because asking an unfinished maker for its edge raises an
                // exception.
                if (aMaker.IsDone()) {
                    aBuilder.Add (aCompound, aMaker.Edge());
                }
            }
        }
    }
    if (!BRepTools::Write (aCompound, thePath)) {
        VELTO_LOG_ERROR ("Quad tree leaves: cannot write " << thePath);
    }
}

} // namespace internal
} // namespace velto
