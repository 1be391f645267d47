// The vertex-face mesh: fans, splitting, added faces; its checks, boundary
// loops and hole closing, on small meshes of known topology and on real STL
// files.

#include <X3DTestTools.hxx>

#include <VeltoTest.hxx>
#include <X3DExp_IndexedFaceSetMerger.hxx>
#include <X3DGeometry3D_VFMesh.hxx>
#include <X3DGeometry3D_VFMeshHelper.hxx>

#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <list>
#include <vector>

namespace velto {
namespace internal {

namespace {

// Distinct points on the x axis. All triangles made from them have zero area, which does no harm
// here because these tests are about indices and connectivity, not shape.
std::vector<ModelData_Point> X3DVFMeshTest_Points (int theCount)
{
    std::vector<ModelData_Point> aPoints;
    for (int i = 0; i < theCount; ++i) {
        aPoints.emplace_back (double (i), 0., 0.);
    }
    return aPoints;
}

// Keeps the order in which the mesh stores the faces around the vertex; some tests compare that
// order, others only the count.
std::vector<int> X3DVFMeshTest_FacesOf (const X3DGeometry3D_VFMesh& theMesh, int theVertex)
{
    std::vector<int> aFaces;
    for (const X3DGeometry3D_VFMesh::VF& anEntry : theMesh.Vertices[theVertex].Faces) {
        aFaces.push_back (anEntry.Face);
    }
    return aFaces;
}

std::vector<int> X3DVFMeshTest_Loop (const X3DGeometry3D_VFMeshHelper::Loop& theLoop)
{
    return std::vector<int> (theLoop.begin(), theLoop.end());
}

//! A cone of n triangles around an apex, the rim closed into a fan.
void X3DVFMeshTest_AddCone (std::vector<int>& theIndices, int theApex, int theFirstRim, int theN)
{
    for (int i = 0; i < theN; ++i) {
        // The modulo leads the last triangle back to the first rim vertex. With apex 0, first rim
        // vertex 6 and n = 4 the triangles are (0,6,7), (0,7,8), (0,8,9) and (0,9,6).
        theIndices.insert (theIndices.end(), { theApex, theFirstRim + i, theFirstRim + (i + 1) % theN });
    }
}

} // namespace

TEST (X3D_VFMeshTest, FansAndAddedFace)
{
    // A square cut along the diagonal 0-2, the smallest mesh with one inner edge and one boundary
    // loop.
    X3DTest::FaceSetHandle aFaceSet = X3DTest::MakeFaceSet (X3DVFMeshTest_Points (4), { 0, 1, 2, 0, 2, 3 });
    X3DGeometry3D_VFMesh aMesh (aFaceSet, true, true);
    EXPECT_EQ (X3DVFMeshTest_FacesOf (aMesh, 0), (std::vector<int> { 0, 1 }));
    // The last argument asks for a closed fan. The two triangles at vertex 0 join across 0-2, but
    // 0-1 and 0-3 have a triangle on one side only, so the fan is valid as an open one and fails
    // as a closed one.
    EXPECT_TRUE (X3DGeometry3D_VFMeshHelper::CheckVertex (aMesh, 0, false));
    EXPECT_FALSE (X3DGeometry3D_VFMeshHelper::CheckVertex (aMesh, 0, true));
    // The slot is the position of a vertex within a face: vertex 3 is not in triangle (0,1,2),
    // which gives -1, and is the last corner of (0,2,3), which gives 2.
    EXPECT_EQ (aMesh.FindVertexSlot (0, 3), -1);
    EXPECT_EQ (aMesh.FindVertexSlot (1, 3), 2);
    // The points of this triangle are collinear, yet it does not count as degenerated: the check
    // cannot be one of area.
    EXPECT_FALSE (aMesh.IsDegenerated (aMesh.Faces[0]));

    X3DGeometry3D_VFMeshHelper::Loops aLoops;
    ASSERT_TRUE (X3DGeometry3D_VFMeshHelper::FindBoundary (aMesh, aLoops));
    ASSERT_EQ (aLoops.size(), 1u);
    // The open half-edges run 0->1->2->3->0, and the loop lists them backwards, with its first
    // vertex repeated at the end. A cap made from it is thus wound consistently with its
    // neighbours, each shared edge running in opposite directions.
    EXPECT_EQ (X3DVFMeshTest_Loop (aLoops.front()), (std::vector<int> { 3, 2, 1, 0, 3 }));

    bool isOk = false;
    EXPECT_TRUE (X3DGeometry3D_VFMeshHelper::Close (aMesh, isOk));
    EXPECT_TRUE (isOk);
    ASSERT_EQ (aMesh.Faces.size(), 3u);
    // The cap's corners follow the six of the two triangles, so they start at 6. The loop has five
    // entries but the closing repeat is not a corner, which leaves 4. An added cap carries
    // attribute -1.
    EXPECT_EQ (aMesh.Faces[2].First, 6);
    EXPECT_EQ (aMesh.Faces[2].Count, 4u);
    EXPECT_EQ (aMesh.Faces[2].Attribute, -1);
    EXPECT_EQ (X3DVFMeshTest_FacesOf (aMesh, 0).size(), 3u);
    EXPECT_TRUE (X3DGeometry3D_VFMeshHelper::CheckValidity (aMesh, true));
    EXPECT_FALSE (X3DGeometry3D_VFMeshHelper::FindBoundary (aMesh, aLoops));

    X3DGeometry3D_VFMeshHelper::FaceList aFaces;
    aFaces.push_back (2);
    // With no loops to look up, the caller's list must keep its one entry.
    X3DGeometry3D_VFMeshHelper::FindFaces (aMesh, X3DGeometry3D_VFMeshHelper::Loops(), aFaces);
    EXPECT_EQ (aFaces.size(), 1u);
}

TEST (X3D_VFMeshTest, RepeatedCornersBecomeDuplicates)
{
    X3DTest::FaceSetHandle aFaceSet = X3DTest::MakeFaceSet (X3DVFMeshTest_Points (8), { 5, 5, 7, 1, 1, 1 });
    X3DGeometry3D_VFMesh aMesh (aFaceSet, false, false);
    // Eight points plus one new vertex for each repeated corner: one for (5,5,7) and two for
    // (1,1,1). This happens even with both flags off. New vertices are numbered from 8 in corner
    // order, and each remembers the vertex it was copied from; an ordinary vertex is its own
    // owner.
    ASSERT_EQ (aMesh.Vertices.size(), 11u);
    EXPECT_EQ (aMesh.Corner (0, 1), 8);
    EXPECT_EQ (aMesh.OwnerVertexIndex (8), 5);
    EXPECT_EQ (aMesh.Corner (1, 1), 9);
    EXPECT_EQ (aMesh.Corner (1, 2), 10);
    EXPECT_EQ (aMesh.OwnerVertexIndex (10), 1);
    EXPECT_EQ (aMesh.OwnerVertexIndex (3), 3);
    EXPECT_TRUE (X3DGeometry3D_VFMeshHelper::CheckFaces (aMesh));

    std::list<int> aRepeat = { 4, 7, 4 };
    // Unlike the constructor, AddFace keeps the repeated corner 4 as it is, and CheckFaces must
    // notice it.
    aMesh.AddFace (0, aRepeat);
    EXPECT_FALSE (X3DGeometry3D_VFMeshHelper::CheckFaces (aMesh));
}

TEST (X3D_VFMeshTest, ConesSharingAnApexAreSplit)
{
    std::vector<int> anIndices;
    X3DVFMeshTest_AddCone (anIndices, 0, 1, 5); // the first cone's triangles come first
    X3DVFMeshTest_AddCone (anIndices, 0, 6, 4);
    X3DTest::FaceSetHandle aFaceSet = X3DTest::MakeFaceSet (X3DVFMeshTest_Points (10), anIndices);

    X3DGeometry3D_VFMesh aSplit (aFaceSet, true, true);
    // 1 apex + 5 + 4 rim points = 10, and splitting the apex adds vertex 10. Corners of the moved
    // cone then refer to 10, so code that needs the original point must go through
    // OwnerVertexIndex.
    ASSERT_EQ (aSplit.Vertices.size(), 11u);
    EXPECT_EQ (X3DVFMeshTest_FacesOf (aSplit, 0).size(), 4u);  // the second cone stays
    EXPECT_EQ (X3DVFMeshTest_FacesOf (aSplit, 10).size(), 5u); // the first one moves
    EXPECT_EQ (aSplit.OwnerVertexIndex (10), 0);
    EXPECT_EQ (aSplit.Corner (0, 0), 10);
    EXPECT_TRUE (X3DGeometry3D_VFMeshHelper::CheckVertex (aSplit, 0, true));

    // Without splitting, all 5 + 4 triangles stay at vertex 0. Two separate fans are not one fan,
    // so the vertex fails even the check that allows an open one.
    X3DGeometry3D_VFMesh aKept (aFaceSet, true, false);
    EXPECT_EQ (aKept.Vertices.size(), 10u);
    EXPECT_EQ (X3DVFMeshTest_FacesOf (aKept, 0), (std::vector<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8 }));
    EXPECT_FALSE (X3DGeometry3D_VFMeshHelper::CheckVertex (aKept, 0, false));
}

TEST (X3D_VFMeshTest, BowTieAndOpenChain)
{
    // two triangles meeting at vertex 0 without sharing an edge
    X3DTest::FaceSetHandle aBowTie = X3DTest::MakeFaceSet (X3DVFMeshTest_Points (5), { 0, 1, 2, 0, 3, 4 });
    X3DGeometry3D_VFMesh aMesh (aBowTie, false, false);
    EXPECT_FALSE (X3DGeometry3D_VFMeshHelper::CheckVertex (aMesh, 0, false));

    // each triangle of the bow tie is a closed loop of its own
    X3DGeometry3D_VFMesh aChain (aBowTie, false, false);
    bool isOk = false;
    // Two boundary loops pass through vertex 0 and must not be chained into one. Each triangle
    // gets its own cap, so 2 faces become 4.
    EXPECT_TRUE (X3DGeometry3D_VFMeshHelper::Close (aChain, isOk));
    EXPECT_TRUE (isOk);
    EXPECT_EQ (aChain.Faces.size(), 4u);

    // half-edges 0->1 and 1->2 alone make an open chain 2, 1, 0
    X3DGeometry3D_VFMesh aTriangle (X3DTest::MakeFaceSet (X3DVFMeshTest_Points (3), { 0, 1, 2 }), false, false);
    X3DGeometry3D_VFMeshHelper::HalfEdgeSet anOpen;
    // A half-edge is named by face and slot, slot s running from corner s to the next one. Slot 2,
    // the edge 2->0, is left out on purpose.
    anOpen.insert (X3DGeometry3D_VFMeshHelper::HalfEdge (0, 0));
    anOpen.insert (X3DGeometry3D_VFMeshHelper::HalfEdge (0, 1));
    X3DGeometry3D_VFMeshHelper::Loops aLoops;
    X3DGeometry3D_VFMeshHelper::SortBoundary (aTriangle, X3DGeometry3D_VFMeshHelper::HalfEdgeMap(), anOpen, aLoops);
    ASSERT_EQ (aLoops.size(), 1u);
    // An open chain is listed backwards like a closed loop, but its first vertex is not repeated
    // at the end. That is how the two can be told apart.
    EXPECT_EQ (X3DVFMeshTest_Loop (aLoops.front()), (std::vector<int> { 2, 1, 0 }));
}

// A face set given clockwise is connected like any other: it must not become
// an empty mesh on which every check passes.
TEST (X3D_VFMeshTest, ClockwiseFaceSetIsConnected)
{
    X3DTest::FaceSetHandle aFaceSet = X3DTest::MakeFaceSet (X3DVFMeshTest_Points (4), { 0, 1, 2, 0, 2, 3 });
    aFaceSet->SetCcw (false);
    X3DGeometry3D_VFMesh aMesh (aFaceSet, true, true);
    EXPECT_EQ (X3DVFMeshTest_FacesOf (aMesh, 0).size(), 2u);
    // The square has an open rim, so the closed check must fail and a boundary must be found. Both
    // results need faces to be really connected.
    EXPECT_FALSE (X3DGeometry3D_VFMeshHelper::CheckValidity (aMesh, true));
    X3DGeometry3D_VFMeshHelper::Loops aLoops;
    EXPECT_TRUE (X3DGeometry3D_VFMeshHelper::FindBoundary (aMesh, aLoops));
}

TEST (X3D_VFMeshTest, BadInputIsAnError)
{
    // Index 5 with only three points: the constructor itself must throw.
    X3DTest::FaceSetHandle aFaceSet = X3DTest::MakeFaceSet (X3DVFMeshTest_Points (3), { 0, 1, 5 });
    EXPECT_THROW (X3DGeometry3D_VFMesh (aFaceSet, true, true), Standard_OutOfRange);

    X3DTest::FaceSetHandle aShortAttributes = X3DTest::MakeFaceSet (X3DVFMeshTest_Points (4), { 0, 1, 2, 0, 2, 3 });
    aShortAttributes->SetAttributes (new X3DBase_MFInt32 (1, 7));
    // An attribute array too short for the two triangles gives std::out_of_range, not the
    // Standard_OutOfRange expected for a bad coordinate index.
    EXPECT_THROW (X3DGeometry3D_VFMesh (aShortAttributes, false, false), std::out_of_range);
}

// Closing a hole whose boundary has more corners than 16 bits can count.
TEST (X3D_VFMeshTest, LongBoundaryLoop)
{
    // Above 65535: a 16-bit count would wrap to 70000 - 65536 = 4464. The cone is closed around
    // its apex, so the rim is a single loop of 70000 corners.
    const int aN = 70000;
    // The points keep their default values, since only the indices matter for closing the hole.
    std::vector<ModelData_Point> aPoints (aN + 1);
    std::vector<int> anIndices;
    X3DVFMeshTest_AddCone (anIndices, 0, 1, aN);
    X3DTest::FaceSetHandle aFaceSet = X3DTest::MakeFaceSet (aPoints, anIndices);
    X3DGeometry3D_VFMesh aMesh (aFaceSet, true, true);
    bool isOk = false;
    ASSERT_TRUE (X3DGeometry3D_VFMeshHelper::Close (aMesh, isOk));
    EXPECT_TRUE (isOk);
    EXPECT_EQ (aMesh.Faces.back().Count, static_cast<uint32_t> (aN));
    EXPECT_TRUE (X3DGeometry3D_VFMeshHelper::CheckValidity (aMesh, true));
    EXPECT_TRUE (X3DGeometry3D_VFMeshHelper::CheckFaces (aMesh));
}

// An edge used by more than two faces, or running from a vertex to itself
// (a face added with a repeated corner), leaves open exactly the half-edges
// that cancelling each one against the oldest unmatched opposite, in (face,
// slot) order, leaves over; the loops are chained from those.
TEST (X3D_VFMeshTest, RepeatedEdgesCancelOldestFirst)
{
    struct Case
    {
        const char*                   myName;
        std::vector<int>              myIndices;
        // Faces with a repeated corner go in through AddFace after construction, because the
        // constructor would replace the repeats with new vertices and no self edge would be left.
        std::vector<std::list<int>>   myAdded;
        std::vector<std::vector<int>> myLoops;
    };
    // In "two forth, one back", 1->0 of the third face cancels 0->1 of the first, the oldest. 9 -
    // 2 = 7 half-edges stay open and form loops of 3 and 4. A self edge is its own opposite, so
    // two cancel each other and an odd one remains as a repeated vertex in the loop.
    const Case THE_CASES[] = {
        { "three faces on one edge", { 0, 1, 2, 1, 0, 3, 0, 1, 4 }, {}, { { 3, 0, 2, 1, 3 }, { 4, 1, 0, 4 } } },
        { "two each way", { 0, 1, 2, 0, 1, 3, 1, 0, 4, 1, 0, 5 }, {}, { { 4, 0, 2, 1, 4 }, { 5, 0, 3, 1, 5 } } },
        { "two forth, one back", { 0, 1, 2, 0, 1, 3, 1, 0, 4 }, {}, { { 0, 2, 1, 0 }, { 4, 0, 3, 1, 4 } } },
        { "back before forth", { 1, 0, 4, 0, 1, 2, 0, 1, 3 }, {}, { { 2, 1, 4, 0, 2 }, { 3, 1, 0, 3 } } },
        { "one self edge", { 0, 1, 2 }, { { 2, 2, 1 } }, { { 1, 0, 2, 2, 1 } } },
        { "two self edges", { 0, 1, 2 }, { { 2, 2, 2, 1 } }, { { 1, 0, 2, 1 } } },
        { "three self edges", { 0, 1, 2 }, { { 2, 2, 2, 2, 1 } }, { { 1, 0, 2, 2, 1 } } },
    };
    for (const Case& aCase : THE_CASES) {
        // Splitting is off, so the shared vertices keep the numbers that the expected loops use.
        X3DGeometry3D_VFMesh aMesh (X3DTest::MakeFaceSet (X3DVFMeshTest_Points (6), aCase.myIndices), false, false);
        for (const std::list<int>& aFace : aCase.myAdded) {
            aMesh.AddFace (7, aFace);
        }
        X3DGeometry3D_VFMeshHelper::Loops aLoops;
        EXPECT_EQ (X3DGeometry3D_VFMeshHelper::FindBoundary (aMesh, aLoops), !aCase.myLoops.empty()) << aCase.myName;
        std::vector<std::vector<int>> aFound;
        for (const X3DGeometry3D_VFMeshHelper::Loop& aLoop : aLoops) {
            aFound.push_back (X3DVFMeshTest_Loop (aLoop));
        }
        // Compares the order of the loops and the start vertex of each as well, so a change that
        // only reorders them fails here too.
        EXPECT_EQ (aFound, aCase.myLoops) << aCase.myName;
    }
}

TEST (X3D_VFMeshTest, KnownTopology)
{
    // The grid is a disc: Euler number 1 and one boundary loop. Cube and torus are closed and have
    // no loops.
    struct Case { const char* myName; X3DTest::FaceSetHandle myFaceSet; int myEuler; size_t myLoops; };
    const Case THE_CASES[] = {
        { "cube",  X3DTest::MakeCube(),        2, 0 },
        { "torus", X3DTest::MakeTorus (12, 8), 0, 0 },
        { "grid",  X3DTest::MakeGrid (6, 4),   1, 1 },
    };
    for (const Case& aCase : THE_CASES) {
        EXPECT_EQ (X3DTest::EulerCharacteristic (*aCase.myFaceSet), aCase.myEuler) << aCase.myName;
        X3DGeometry3D_VFMesh aMesh (aCase.myFaceSet, true, true);
        // These meshes have a single fan at each vertex, so splitting must not add any vertex.
        EXPECT_EQ (aMesh.Vertices.size(), static_cast<size_t> (aCase.myFaceSet->NumberOfVertices())) << aCase.myName;
        EXPECT_TRUE (X3DGeometry3D_VFMeshHelper::CheckValidity (aMesh, false)) << aCase.myName;
        // With valid fans everywhere, the closed check must pass exactly when there is no
        // boundary.
        EXPECT_EQ (X3DGeometry3D_VFMeshHelper::CheckValidity (aMesh, true), aCase.myLoops == 0) << aCase.myName;
        X3DGeometry3D_VFMeshHelper::Loops aLoops;
        X3DGeometry3D_VFMeshHelper::FindBoundary (aMesh, aLoops);
        EXPECT_EQ (aLoops.size(), aCase.myLoops) << aCase.myName;
        bool isOk = false;
        X3DGeometry3D_VFMeshHelper::Close (aMesh, isOk);
        // isOk must be true for the closed meshes as well, where there is nothing to cap; the
        // return value of Close is left unchecked for that reason.
        EXPECT_TRUE (isOk) << aCase.myName;
        EXPECT_TRUE (X3DGeometry3D_VFMeshHelper::CheckValidity (aMesh, true)) << aCase.myName;
    }
}

// Real STL files: welded, then analysed. Every closed manifold mesh must
// pass the closed fan test; open ones get their holes capped.
TEST (X3D_VFMeshTest, StlFiles)
{
    for (const char* aName : { "stl/triangle.stl", "stl/shape.stl", "stl/motor.stl", "stl/Spider_binary.stl", "stl/3DSMaxExport.STL" }) {
        const std::string aPath = VeltoTest::DataPath (aName);
        X3DTest::StlSoupReader aReader;
        // An unreadable file is recorded as a failure and the loop goes on, whereas a failed merge
        // below ends the whole test.
        if (!aReader.ReadFile (aPath)) {
            ADD_FAILURE() << "cannot read " << aPath;
            continue;
        }
        opencascade::handle<X3DGeometry3D_IndexedFaceSet> aWelded = aReader.FaceSet();
        // STL stores three separate points for each triangle, so before welding no two triangles
        // share an edge. Merge works in place: the welded set is read through aWelded afterwards.
        ASSERT_TRUE (X3DExp_IndexedFaceSetMerger::Merge (boost::intrusive_ptr<X3DGeometry3D_IndexedFaceSet> (aWelded.get()), false)) << aName;
        X3DGeometry3D_VFMesh aMesh (aWelded, true, true);
        X3DGeometry3D_VFMeshHelper::Loops aLoops;
        // Boundary and manifold state are taken before Close, which adds faces to this same mesh.
        const bool hasBoundary = X3DGeometry3D_VFMeshHelper::FindBoundary (aMesh, aLoops);
        const bool isManifold = X3DGeometry3D_VFMeshHelper::CheckValidity (aMesh, false);
        std::cout << aName << ": " << aWelded->NumberOfFaces() << " triangles, " << aWelded->NumberOfVertices()
                  << " vertices, Euler " << X3DTest::EulerCharacteristic (*aWelded) << ", " << aLoops.size()
                  << " boundary loops, manifold " << isManifold << std::endl;
        EXPECT_EQ (hasBoundary, !aLoops.empty());
        // A mesh can lack a boundary and still not be manifold, so both conditions are needed
        // before closed fans can be demanded.
        if (!hasBoundary && isManifold) {
            EXPECT_TRUE (X3DGeometry3D_VFMeshHelper::CheckValidity (aMesh, true)) << aName;
        }
        bool isOk = false;
        X3DGeometry3D_VFMeshHelper::Close (aMesh, isOk);
        X3DGeometry3D_VFMeshHelper::Loops aRemaining;
        // Only a Close that reports success has to leave no boundary. When isOk is false, the
        // search is skipped and nothing is demanded of the mesh.
        EXPECT_FALSE (isOk && X3DGeometry3D_VFMeshHelper::FindBoundary (aMesh, aRemaining)) << aName;
    }
}

} // namespace internal
} // namespace velto
