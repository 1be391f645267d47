/*
 * Refines rectangular roots by splitting cells, joins neighbouring roots with MergeRoots, and
 * checks the triangles made from the leaves. Small hand-made trees pin down the exact triangles
 * and the order of new cells, while random ones are checked for gaps and overlaps as a whole. The
 * roots have to be merged before triangulating, so that a cell learns of points its neighbour put
 * on their common side. The remaining tests save a tree as text, read it back, feed in damaged
 * text, and fill the table of coordinate lines to its limit.
 */
#include <AlgoMesh_QuadTree.hxx>
#include <ModelData_Box2d.hxx>
#include <VeltoTest.hxx>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <random>
#include <sstream>

using velto::ModelData_Box2d;
using velto::ModelData_Point2d;
using velto::internal::AlgoMesh_QuadTree;

namespace {

// The box grows around the two points, so any two opposite corners give the same result.
ModelData_Box2d AlgoMeshQuadTree_Box (double theU0, double theV0, double theU1, double theV1)
{
    ModelData_Box2d aBox;
    aBox.Add (ModelData_Point2d (theU0, theV0));
    aBox.Add (ModelData_Point2d (theU1, theV1));
    return aBox;
}

// Arrays compare element by element, so the expected lists also fix the order of the triangles and
// the corner each one starts from.
typedef std::array<AlgoMesh_QuadTree::Index, 3> AlgoMeshQuadTree_Tri;

std::vector<AlgoMeshQuadTree_Tri> AlgoMeshQuadTree_Leaf (const AlgoMesh_QuadTree& theTree, AlgoMesh_QuadTree::Index theCell)
{
    AlgoMesh_QuadTree::TriangleList aList;
    theTree.TriangulateLeaf (theTree.GetCell (theCell), aList);
    return std::vector<AlgoMeshQuadTree_Tri> (aList.begin(), aList.end());
}

// Every edge inside the forest is used by two triangles in opposite
// directions, every edge of its outline by one: no T-junction, no overlap.
void AlgoMeshQuadTree_CheckConforming (const AlgoMesh_QuadTree& theTree)
{
    // Keyed by start and end point, so an edge and its reverse are separate entries. Triangle (a,
    // b, c) adds ab, bc and ca.
    std::map<std::pair<AlgoMesh_QuadTree::Index, AlgoMesh_QuadTree::Index>, int> aDirected;
    double                                                                      anArea = 0.;
    for (const AlgoMesh_QuadTree::Triangle& aTri : theTree.TriangulateTree()) {
        for (int k = 0; k < 3; ++k) {
            ++aDirected[std::make_pair (aTri[k], aTri[(k + 1) % 3])];
        }
        const double aU0 = theTree.U (aTri[0]), aV0 = theTree.V (aTri[0]);
        // Twice the signed area: (0, 0), (1, 0), (0, 1) gives 1, half of which is added to the
        // sum. Clockwise triangles come out negative.
        const double aCross = (theTree.U (aTri[1]) - aU0) * (theTree.V (aTri[2]) - aV0) - (theTree.V (aTri[1]) - aV0) * (theTree.U (aTri[2]) - aU0);
        EXPECT_GT (aCross, 0.) << "counter-clockwise, not flat";
        anArea += aCross / 2.;
    }
    for (const auto& anEntry : aDirected) {
        EXPECT_EQ (anEntry.second, 1);
        // An edge without a reverse has one triangle only. Suppose an unsplit side from (0.5, 0)
        // to (0.5, 0.5) faces two halves: it finds no twin, and its end (0.5, 0.5) is inside the
        // square, so the check below fails.
        const auto aTwin = aDirected.find (std::make_pair (anEntry.first.second, anEntry.first.first));
        if (aTwin == aDirected.end()) {
            // An outline edge: both ends on the outline of the unit square.
            for (AlgoMesh_QuadTree::Index p : { anEntry.first.first, anEntry.first.second }) {
                const double aU = theTree.U (p), aV = theTree.V (p);
                // Exact comparison works because the outer root corners are 0.5 * 0 and 0.5 * 2,
                // which carry no rounding error.
                EXPECT_TRUE (aU == 0. || aU == 1. || aV == 0. || aV == 1.) << aU << " " << aV;
            }
        }
    }
    // The unit square has area 1. The tolerance only absorbs the rounding of the sum.
    EXPECT_NEAR (anArea, 1., 1e-12);
}

} // namespace

TEST (AlgoMesh_QuadTreeTest, LeafPatterns)
{
    // A root never split: two triangles, the diagonal from corner 1 to 2.
    {
        AlgoMesh_QuadTree aTree;
        const auto        aRoot = aTree.StartNewRoot (AlgoMeshQuadTree_Box (0, 0, 1, 1));
        // Corners run 0 lower left, 1 lower right, 2 upper left, 3 upper right, so 1 to 2 is a
        // diagonal and 1 to 3 the right side.
        const auto&       c     = aTree.GetCell (aRoot).corners;
        EXPECT_EQ (AlgoMeshQuadTree_Leaf (aTree, aRoot),
                   (std::vector<AlgoMeshQuadTree_Tri> { { c[0], c[1], c[2] }, { c[3], c[2], c[1] } }));
    }
    // Right neighbour cut once across v: three triangles over its mid point;
    // left neighbour cut: the fan turns around the left mid point.
    {
        AlgoMesh_QuadTree aTree;
        const auto        aLeft  = aTree.StartNewRoot (AlgoMeshQuadTree_Box (0, 0, 1, 1));
        const auto        aRight = aTree.StartNewRoot (AlgoMeshQuadTree_Box (1, 0, 2, 1));
        aTree.SplitByV (aRight);
        // The left root is never split itself. The point in the middle of its right side comes
        // from the neighbour, and the expected pattern has it after this call.
        aTree.MergeRoots();
        const auto& c    = aTree.GetCell (aLeft).corners;
        // A point is a pair of lines, first the one of constant u, then the one of constant v,
        // with direction 1 standing for v. This looks up (1, 0.5), which the split has already
        // made.
        const auto  aMid = aTree.FindOrAddPoint ({ aTree.GetPoint (c[1]).isos.first, aTree.FindOrAddIso (1, 0.5) });
        EXPECT_EQ (AlgoMeshQuadTree_Leaf (aTree, aLeft),
                   (std::vector<AlgoMeshQuadTree_Tri> { { c[0], c[1], c[2] }, { c[2], c[1], aMid }, { c[3], c[2], aMid } }));
        const auto  aMirror = aTree.StartNewRoot (AlgoMeshQuadTree_Box (2, 0, 3, 1));
        // Called a second time on a forest that is partly merged, to bring in the root added on
        // the far side of the split one.
        aTree.MergeRoots();
        const auto& d        = aTree.GetCell (aMirror).corners;
        const auto  aLeftMid = aTree.FindOrAddPoint ({ aTree.GetPoint (d[0]).isos.first, aTree.FindOrAddIso (1, 0.5) });
        EXPECT_EQ (AlgoMeshQuadTree_Leaf (aTree, aMirror),
                   (std::vector<AlgoMeshQuadTree_Tri> { { d[0], d[1], aLeftMid }, { aLeftMid, d[1], d[3] }, { d[2], aLeftMid, d[3] } }));
    }
    // Children are appended upper half first.
    {
        AlgoMesh_QuadTree aTree;
        const auto        aRoot = aTree.StartNewRoot (AlgoMeshQuadTree_Box (0, 0, 1, 1));
        // The number of cells before the split is the index the first new child will get, so child
        // 1 is expected there and child 0 right after it.
        const size_t      aN    = aTree.Cells().size();
        aTree.SplitByU (aRoot);
        EXPECT_EQ (aTree.GetCell (aRoot).children[1], aN);
        EXPECT_EQ (aTree.GetCell (aRoot).children[0], aN + 1);
        // Corners 0 and 3 lie on a diagonal. The split puts its points on the lower and upper
        // sides, so there are none between these two.
        EXPECT_EQ (aTree.GetPointsBetween (aTree.GetCell (aRoot).corners[0], aTree.GetCell (aRoot).corners[3]).size(), 0u);
    }
}

TEST (AlgoMesh_QuadTreeTest, RandomRefinementStaysConforming)
{
    // The fixed seed and the plain remainder, instead of a library distribution, give the same
    // trees on every platform, so a failure can be repeated.
    std::mt19937 aRandom (7);
    for (int aRun = 0; aRun < 20; ++aRun) {
        AlgoMesh_QuadTree aTree;
        // Four roots over the unit square, refined at random, then merged.
        for (int i = 0; i < 2; ++i) {
            for (int j = 0; j < 2; ++j) {
                aTree.StartNewRoot (AlgoMeshQuadTree_Box (0.5 * i, 0.5 * j, 0.5 * (i + 1), 0.5 * (j + 1)));
            }
        }
        for (int aStep = 0; aStep < 60; ++aStep) {
            // The list is rebuilt at each step, since a split turns a leaf into an inner cell and
            // adds new leaves. It must not be empty, as its size is the divisor below.
            std::vector<AlgoMesh_QuadTree::Index> aLeaves;
            for (AlgoMesh_QuadTree::Index c = 0; c < aTree.Cells().size(); ++c) {
                if (aTree.GetCell (c).IsLeaf() && aTree.GetCell (c).Level() < 6) {
                    aLeaves.push_back (c);
                }
            }
            const AlgoMesh_QuadTree::Index aCell = aLeaves[aRandom() % aLeaves.size()];
            switch (aRandom() % 3) {
                case 0: aTree.SplitByU (aCell); break;
                case 1: aTree.SplitByV (aCell); break;
                default: aTree.SplitByUV (aCell); break;
            }
        }
        aTree.MergeRoots();
        AlgoMeshQuadTree_CheckConforming (aTree);

        // A dump read back gives the same triangles.
        std::stringstream aStream;
        // With 17 significant digits every double survives the trip through text, while the
        // stream's default is 6.
        aStream.precision (17);
        ASSERT_TRUE (aTree.Save (aStream));
        AlgoMesh_QuadTree aRead;
        ASSERT_TRUE (aRead.Open (aStream));
        const auto anA = aTree.TriangulateTree();
        const auto aB  = aRead.TriangulateTree();
        // This form of equal also compares the lengths. The triangles hold point numbers, so
        // reading must restore the numbering and the order, not just the geometry.
        EXPECT_TRUE (std::equal (anA.begin(), anA.end(), aB.begin(), aB.end()));
        if (aRun == 0) {
            std::ofstream (VeltoTest::TempDir() + "/tree.txt") << aStream.str();
        }
    }
}

TEST (AlgoMesh_QuadTreeTest, DumpFormatAndDamagedDumps)
{
    AlgoMesh_QuadTree aTree;
    // One root more than a line of the dump holds: numbers 0 to 31 fill the first line and 32
    // stands alone on the next, followed by its blank.
    for (int i = 0; i < 33; ++i) {
        aTree.StartNewRoot (AlgoMeshQuadTree_Box (i, 0, i + 1, 1));
    }
    std::stringstream aStream;
    ASSERT_TRUE (aTree.Save (aStream));
    std::string aLine;
    std::getline (aStream, aLine);
    EXPECT_EQ (aLine, AlgoMesh_QuadTree::FileHeader());
    std::getline (aStream, aLine);
    // Searching backwards from position 0 tests only the start of the line, so whatever follows
    // the count is left open.
    EXPECT_EQ (aLine.rfind ("Roots: 33", 0), 0u) << aLine;
    std::getline (aStream, aLine);
    std::istringstream aFirst (aLine);
    int                aCount = 0;
    for (std::string aWord; aFirst >> aWord;) {
        ++aCount;
    }
    EXPECT_EQ (aCount, 32);
    std::getline (aStream, aLine);
    EXPECT_EQ (aLine, "32 ");

    // Empty, truncated, out-of-range and huge-count dumps are refused.
    std::stringstream aFull;
    aTree.Save (aFull);
    const std::string aText = aFull.str();
    AlgoMesh_QuadTree anEmpty;
    std::stringstream anEmptyDump;
    anEmpty.Save (anEmptyDump);
    // In the third text, root 5 is named though no cells follow. In the fourth, the count is
    // beyond the 4294967295 that 32 bits can hold.
    for (const std::string& aBad : { anEmptyDump.str(), aText.substr (0, aText.size() / 2), std::string ("AlgoMesh_Grid\nRoots: 1\n5 \n"),
                                     std::string ("AlgoMesh_Grid\nRoots: 99999999999\n0 \n"), std::string ("garbage") }) {
        std::istringstream anInput (aBad);
        AlgoMesh_QuadTree  aRead;
        EXPECT_FALSE (aRead.Open (anInput)) << aBad.substr (0, 40);
    }
    // With the header already read, a stream that still starts with it fails.
    std::istringstream aHeaded (aText);
    AlgoMesh_QuadTree  aRead;
    // Dumps of this kind open without the flag in the random test, so it is the flag that makes
    // the difference.
    EXPECT_FALSE (aRead.Open (aHeaded, true));
}

TEST (AlgoMesh_QuadTreeTest, LimitsThrow)
{
    AlgoMesh_QuadTree aTree;
    // The values 0 to 65534 fill direction 0 completely. The next new value must throw, and what
    // is thrown is a std::string, which a handler for std::exception would not catch.
    for (int i = 0; i < 65535; ++i) {
        aTree.FindOrAddIso (0, double (i));
    }
    EXPECT_THROW (aTree.FindOrAddIso (0, -1.), std::string);
    // The value 5 is already in the table, so finding it needs no room and has to work even when
    // the table is full.
    EXPECT_NO_THROW (aTree.FindOrAddIso (0, 5.));
}
