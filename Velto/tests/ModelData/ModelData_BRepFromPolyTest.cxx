// B-rep representations made from polygonal ones: triangle sets to shells
// and solids, polylines to wires, points to vertices.

#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_BRepFromPolyProvider.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyPointSet.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_Shape.hxx>

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopExp.hxx>
#include <gp_Pnt.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace ModelData_BRepFromPolyTest {

using velto::ModelData_BaseObject;
using velto::ModelData_IndexedTriangleSet;
using velto::ModelData_Point;
using velto::ModelData_Shape;
using velto::internal::ModelData_BRepFromPolyProvider;

//! The 8 corners of a 2 x 3 x 4 box and its 12 triangles, outward.
std::vector<ModelData_Point> BoxPoints()
{
    std::vector<ModelData_Point> aPoints;
    for (int i = 0; i < 8; ++i) {
        aPoints.emplace_back ((i & 1) ? 2. : 0., (i & 2) ? 3. : 0., (i & 4) ? 4. : 0.);
    }
    return aPoints;
}

const int THE_BOX_TRIANGLES[] = {
    0, 2, 1, 1, 2, 3, // z = 0, normal -Z
    4, 5, 6, 5, 7, 6, // z = 4, normal +Z
    0, 1, 4, 1, 5, 4, // y = 0, normal -Y
    2, 6, 3, 3, 6, 7, // y = 3, normal +Y
    0, 4, 2, 2, 4, 6, // x = 0, normal -X
    1, 3, 5, 3, 7, 5, // x = 2, normal +X
};

ModelData_IndexedTriangleSet TriangleSet (const std::vector<ModelData_Point>& thePoints, const int* theIndices, size_t theCount)
{
    ModelData_IndexedTriangleSet aSet ((ModelData_BaseObject::initialized()));
    aSet.AddCoordinates (thePoints.data(), thePoints.size(), theIndices, theCount);
    return aSet;
}

int Count (const TopoDS_Shape& theShape, TopAbs_ShapeEnum theType)
{
    TopTools_IndexedMapOfShape aMap;
    TopExp::MapShapes (theShape, theType, aMap);
    return aMap.Extent();
}

TEST (ModelData_BRepFromPolyTest, ClosedBoxBecomesAValidSolid)
{
    const ModelData_Shape aShape =
        ModelData_BRepFromPolyProvider::Convert (TriangleSet (BoxPoints(), THE_BOX_TRIANGLES, 36));
    ASSERT_FALSE (aShape.IsNull());
    const TopoDS_Shape& aKernel = aShape;
    EXPECT_EQ (Count (aKernel, TopAbs_SOLID), 1);
    EXPECT_EQ (Count (aKernel, TopAbs_FACE), 12);
    EXPECT_EQ (Count (aKernel, TopAbs_EDGE), 18); // shared between neighbours
    EXPECT_EQ (Count (aKernel, TopAbs_VERTEX), 8);
    EXPECT_TRUE (BRepCheck_Analyzer (aKernel).IsValid());
    GProp_GProps aProps;
    BRepGProp::VolumeProperties (aKernel, aProps);
    EXPECT_NEAR (aProps.Mass(), 24., 1e-9);
}

TEST (ModelData_BRepFromPolyTest, OpenAndSeparateMeshes)
{
    // Eleven of the twelve triangles: an open shell, not a solid.
    const ModelData_Shape anOpen = ModelData_BRepFromPolyProvider::Convert (TriangleSet (BoxPoints(), THE_BOX_TRIANGLES, 33));
    EXPECT_EQ (Count (anOpen, TopAbs_SOLID), 0);
    EXPECT_EQ (Count (anOpen, TopAbs_SHELL), 1);

    // Two triangles sharing a side: one shell, the shared edge used both ways.
    const int aPair[] = { 0, 1, 2, 2, 1, 3 };
    const ModelData_Shape aShell = ModelData_BRepFromPolyProvider::Convert (TriangleSet (BoxPoints(), aPair, 6));
    EXPECT_EQ (Count (aShell, TopAbs_FACE), 2);
    EXPECT_EQ (Count (aShell, TopAbs_EDGE), 5);

    // Two separate triangles: a compound of two shells.
    const int aSeparate[] = { 0, 1, 2, 4, 5, 7 };
    const ModelData_Shape aTwo = ModelData_BRepFromPolyProvider::Convert (TriangleSet (BoxPoints(), aSeparate, 6));
    EXPECT_EQ (Count (aTwo, TopAbs_SHELL), 2);
}

struct NoAreaCase
{
    const char*      myName;
    std::vector<int> myIndices; //!< into the box's corners, then 8 = (1, 0, 0), 9 = (1, 1.5, 2), 10 = (5, 0, 0)
    int              mySolids;
    int              myShells;
    int              myFaces;
    int              myLeftOut;
    double           myVolume;
};

// Triangles of no area (two equal corners, or three in a line) have no
// face: they are in no shell, the faces around them join as if they were
// not there, and one WARNING counts them. They never leave an empty shell
// or solid behind.
TEST (ModelData_BRepFromPolyTest, TrianglesOfNoAreaAreLeftOut)
{
    std::vector<int> aBox (THE_BOX_TRIANGLES, THE_BOX_TRIANGLES + 36);
    auto aWith = [&aBox] (std::initializer_list<int> theMore) {
        std::vector<int> anIndices = aBox;
        anIndices.insert (anIndices.begin() + 9, theMore); // among the box's own
        return anIndices;
    };
    const NoAreaCase aCases[] = {
        { "closed box and two triangles with equal corners", aWith ({ 0, 0, 1, 2, 3, 3 }), 1, 1, 12, 2, 24. },
        // 0, 8, 1 on the edge y = z = 0: a third user of that side would
        // keep the box from closing.
        { "closed box and triangles of corners in a line", aWith ({ 0, 8, 1, 1, 8, 0, 0, 9, 7 }), 1, 1, 12, 3, 24. },
        // Two triangles that touch at corner 8 only; the line 0, 8, 10 runs
        // a side of each.
        { "a line the only link between two sheets", { 0, 8, 2, 8, 10, 4, 0, 10, 8 }, 0, 2, 2, 1, 0. },
        { "nothing but triangles of no area", { 0, 0, 1, 0, 8, 1 }, 0, 0, 0, 2, 0. },
    };
    std::vector<ModelData_Point> aPoints = BoxPoints();
    aPoints.emplace_back (1., 0., 0.);
    aPoints.emplace_back (1., 1.5, 2.);
    aPoints.emplace_back (5., 0., 0.);
    for (const NoAreaCase& aCase : aCases) {
        SCOPED_TRACE (aCase.myName);
        VeltoTest::LogCapture aLog;
        const ModelData_Shape aShape =
            ModelData_BRepFromPolyProvider::Convert (TriangleSet (aPoints, aCase.myIndices.data(), aCase.myIndices.size()));
        const std::string aWarning = "Mesh to B-rep: " + std::to_string (aCase.myLeftOut) + " triangle(s) of no area were left out";
        EXPECT_EQ (aLog.Count (aWarning), 1u) << aLog.All();
        EXPECT_EQ (aLog.Lines().size(), 1u) << aLog.All();
        if (aCase.myFaces == 0) {
            EXPECT_TRUE (aShape.IsNull());
            continue;
        }
        ASSERT_FALSE (aShape.IsNull());
        const TopoDS_Shape& aKernel = aShape;
        EXPECT_EQ (Count (aKernel, TopAbs_SOLID), aCase.mySolids);
        EXPECT_EQ (Count (aKernel, TopAbs_SHELL), aCase.myShells);
        EXPECT_EQ (Count (aKernel, TopAbs_FACE), aCase.myFaces);
        for (TopExp_Explorer aShells (aKernel, TopAbs_SHELL); aShells.More(); aShells.Next()) {
            EXPECT_TRUE (TopExp_Explorer (aShells.Current(), TopAbs_FACE).More());
        }
        EXPECT_TRUE (BRepCheck_Analyzer (aKernel).IsValid());
        if (aCase.mySolids > 0) {
            GProp_GProps aProps;
            BRepGProp::VolumeProperties (aKernel, aProps);
            EXPECT_NEAR (aProps.Mass(), aCase.myVolume, 1e-9);
        }

        // The writers that write the faces themselves get the same shells.
        size_t aNbShells = 0, aNbFaces = 0;
        for (const ModelData_BRepFromPolyProvider::Piece& aPiece :
             ModelData_BRepFromPolyProvider::Pieces (TriangleSet (aPoints, aCase.myIndices.data(), aCase.myIndices.size()))) {
            EXPECT_EQ (aPiece.myIsSolid, aCase.mySolids > 0);
            for (const ModelData_BRepFromPolyProvider::Shell& aShell : aPiece.myShells) {
                EXPECT_FALSE (aShell.myTriangles.empty());
                aNbFaces += aShell.myTriangles.size();
                ++aNbShells;
            }
        }
        EXPECT_EQ (aNbShells, static_cast<size_t> (aCase.myShells));
        EXPECT_EQ (aNbFaces, static_cast<size_t> (aCase.myFaces));
    }
}

//! The 12 triangles of an axis-aligned box appended to thePoints and
//! theIndices: outward, or inward as a modeller writes a cavity; the
//! triangles whose bits are set in theFlipped turned over.
void AddBox (std::vector<ModelData_Point>& thePoints, std::vector<int>& theIndices, const gp_Pnt& theMin, const gp_Pnt& theMax,
             bool theInward, unsigned theFlipped = 0u)
{
    const int aBase = static_cast<int> (thePoints.size());
    for (int i = 0; i < 8; ++i) {
        thePoints.emplace_back ((i & 1) ? theMax.X() : theMin.X(), (i & 2) ? theMax.Y() : theMin.Y(), (i & 4) ? theMax.Z() : theMin.Z());
    }
    for (int t = 0; t < 12; ++t) {
        const bool isTurned = theInward != (((theFlipped >> t) & 1u) != 0u);
        theIndices.push_back (aBase + THE_BOX_TRIANGLES[3 * t]);
        theIndices.push_back (aBase + THE_BOX_TRIANGLES[3 * t + (isTurned ? 2 : 1)]);
        theIndices.push_back (aBase + THE_BOX_TRIANGLES[3 * t + (isTurned ? 1 : 2)]);
    }
}

//! True when no edge is used twice in the same direction by the faces.
bool EachEdgeOncePerDirection (const TopoDS_Shape& theShape)
{
    TopTools_IndexedMapOfShape anEdges; // orientation left aside
    TopExp::MapShapes (theShape, TopAbs_EDGE, anEdges);
    std::vector<int> aForward (anEdges.Extent() + 1, 0), aReversed (anEdges.Extent() + 1, 0);
    for (TopExp_Explorer aFaces (theShape, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
        for (TopExp_Explorer anIt (aFaces.Current(), TopAbs_EDGE); anIt.More(); anIt.Next()) {
            ++(anIt.Current().Orientation() == TopAbs_REVERSED ? aReversed : aForward)[anEdges.FindIndex (anIt.Current())];
        }
    }
    for (int i = 1; i <= anEdges.Extent(); ++i) {
        if (aForward[i] > 1 || aReversed[i] > 1) {
            return false;
        }
    }
    return true;
}

struct MeshCase
{
    const char* myName;
    // Boxes: the outer one 2 x 3 x 4, a cavity of 2 in it, a box of 0.25 in the cavity.
    bool     myOuterInward;
    unsigned myOuterFlipped;
    int      myCavity; //!< 0 none, 1 facing into the cavity, 2 facing out of it
    bool     myIsland;
    int      mySolids;
    int      myShells;
    double   myVolume;
};

const MeshCase THE_MESH_CASES[] = {
    { "box, three triangles turned over", false, 0x421u, 0, false, 1, 1, 24. },
    { "box, all but one triangle turned over", false, 0xffeu, 0, false, 1, 1, 24. },
    { "box inside out", true, 0u, 0, false, 1, 1, 24. },
    { "hollow box, cavity facing into the cavity", false, 0u, 1, false, 1, 2, 22. },
    { "hollow box, cavity facing out of it", false, 0u, 2, false, 1, 2, 22. },
    { "hollow box inside out, a turned triangle", true, 0x10u, 1, false, 1, 2, 22. },
    { "hollow box, a box in the cavity", false, 0u, 1, true, 2, 3, 22.25 },
};

// Each closed component faces outward whatever the mesh's orientation; a
// closed component inside another is its cavity, one solid with both
// shells; a component inside a cavity is a solid again.
TEST (ModelData_BRepFromPolyTest, ClosedMeshesBecomeSolidsWithCavities)
{
    for (const MeshCase& aCase : THE_MESH_CASES) {
        SCOPED_TRACE (aCase.myName);
        std::vector<ModelData_Point> aPoints;
        std::vector<int>             anIndices;
        AddBox (aPoints, anIndices, gp_Pnt (0., 0., 0.), gp_Pnt (2., 3., 4.), aCase.myOuterInward, aCase.myOuterFlipped);
        if (aCase.myCavity > 0) {
            AddBox (aPoints, anIndices, gp_Pnt (0.5, 1., 1.), gp_Pnt (1.5, 2., 3.), aCase.myCavity == 1);
        }
        if (aCase.myIsland) {
            AddBox (aPoints, anIndices, gp_Pnt (0.75, 1.25, 1.5), gp_Pnt (1.25, 1.75, 2.5), false);
        }
        const ModelData_Shape aShape = ModelData_BRepFromPolyProvider::Convert (TriangleSet (aPoints, anIndices.data(), anIndices.size()));
        ASSERT_FALSE (aShape.IsNull());
        const TopoDS_Shape& aKernel = aShape;
        EXPECT_EQ (Count (aKernel, TopAbs_SOLID), aCase.mySolids);
        EXPECT_EQ (Count (aKernel, TopAbs_SHELL), aCase.myShells);
        EXPECT_EQ (Count (aKernel, TopAbs_FACE), static_cast<int> (anIndices.size() / 3));
        EXPECT_EQ (Count (aKernel, TopAbs_EDGE), 18 * aCase.myShells);
        EXPECT_TRUE (BRepCheck_Analyzer (aKernel).IsValid());
        for (TopExp_Explorer aSolids (aKernel, TopAbs_SOLID); aSolids.More(); aSolids.Next()) {
            GProp_GProps aProps;
            BRepGProp::VolumeProperties (aSolids.Current(), aProps);
            EXPECT_GT (aProps.Mass(), 0.);
        }
        GProp_GProps aProps;
        BRepGProp::VolumeProperties (aKernel, aProps);
        EXPECT_NEAR (aProps.Mass(), aCase.myVolume, 1e-9);
    }
}

//! theIndices with every triangle given points of its own, as an STL gives
//! its facets.
void Unshare (std::vector<ModelData_Point>& thePoints, std::vector<int>& theIndices)
{
    std::vector<ModelData_Point> aPoints;
    for (int& anIndex : theIndices) {
        aPoints.push_back (thePoints[static_cast<size_t> (anIndex)]);
        anIndex = static_cast<int> (aPoints.size()) - 1;
    }
    thePoints = aPoints;
}

struct JoinCase
{
    const char* myName;
    gp_Pnt      mySecondMin, mySecondMax; //!< a second box beside the 2 x 3 x 4 one, none when void
    bool        myIsUnshared;
    int         mySolids;
    int         myEdges;
    double      myVolume;
};

// Triangles join where their corners meet, also when each has points of
// its own; closed shells that only cross or touch each other are solids of
// their own, not one the other's cavity; two closed boxes that meet along
// an edge (a side of four faces) are two solids, not one shell in two
// pieces.
TEST (ModelData_BRepFromPolyTest, TrianglesJoinWhereTheirCornersMeet)
{
    const JoinCase aCases[] = {
        { "box, points of its own per triangle", gp_Pnt(), gp_Pnt(), true, 1, 18, 24. },
        // The first triangle of the second box lies inside the first.
        { "two boxes that cross", gp_Pnt (1., 1., 1.), gp_Pnt (3., 2., 5.), false, 2, 36, 32. },
        { "two boxes that cross, points of their own", gp_Pnt (1., 1., 1.), gp_Pnt (3., 2., 5.), true, 2, 36, 32. },
        { "two boxes along one edge", gp_Pnt (2., 3., 0.), gp_Pnt (3., 4., 4.), false, 2, 36, 28. },
        { "two boxes along one edge, points of their own", gp_Pnt (2., 3., 0.), gp_Pnt (3., 4., 4.), true, 2, 36, 28. },
    };
    for (const JoinCase& aCase : aCases) {
        SCOPED_TRACE (aCase.myName);
        std::vector<ModelData_Point> aPoints;
        std::vector<int>             anIndices;
        AddBox (aPoints, anIndices, gp_Pnt (0., 0., 0.), gp_Pnt (2., 3., 4.), false);
        if (aCase.mySecondMax.Distance (aCase.mySecondMin) > 0.) {
            AddBox (aPoints, anIndices, aCase.mySecondMin, aCase.mySecondMax, false);
        }
        if (aCase.myIsUnshared) {
            Unshare (aPoints, anIndices);
        }
        const ModelData_IndexedTriangleSet aSet   = TriangleSet (aPoints, anIndices.data(), anIndices.size());
        const ModelData_Shape              aShape = ModelData_BRepFromPolyProvider::Convert (aSet);
        ASSERT_FALSE (aShape.IsNull());
        const TopoDS_Shape& aKernel = aShape;
        EXPECT_EQ (Count (aKernel, TopAbs_SOLID), aCase.mySolids);
        EXPECT_EQ (Count (aKernel, TopAbs_SHELL), aCase.mySolids);
        EXPECT_EQ (Count (aKernel, TopAbs_EDGE), aCase.myEdges);
        EXPECT_TRUE (BRepCheck_Analyzer (aKernel).IsValid());
        double aVolume = 0.;
        for (TopExp_Explorer aSolids (aKernel, TopAbs_SOLID); aSolids.More(); aSolids.Next()) {
            GProp_GProps aProps;
            BRepGProp::VolumeProperties (aSolids.Current(), aProps);
            EXPECT_GT (aProps.Mass(), 0.);
            aVolume += aProps.Mass();
        }
        EXPECT_NEAR (aVolume, aCase.myVolume, 1e-9);

        // The writers that write the faces themselves get the triangles' own
        // corners, turned as the faces run, and the welded ones, one point
        // per position.
        size_t aNbShells = 0;
        for (const ModelData_BRepFromPolyProvider::Piece& aPiece : ModelData_BRepFromPolyProvider::Pieces (aSet)) {
            EXPECT_TRUE (aPiece.myIsSolid);
            for (const ModelData_BRepFromPolyProvider::Shell& aShell : aPiece.myShells) {
                ++aNbShells;
                ASSERT_EQ (aShell.myPoints.size(), aShell.myCorners.size());
                for (size_t t = 0; t < aShell.myCorners.size(); ++t) {
                    const int aTriangle = aShell.myTriangles[t];
                    for (int k = 0; k < 3; ++k) {
                        const int aCorner = aShell.myCorners[t][static_cast<size_t> (k)];
                        EXPECT_TRUE (aCorner == aSet.CoordinateIndex (aTriangle, 0) || aCorner == aSet.CoordinateIndex (aTriangle, 1)
                                     || aCorner == aSet.CoordinateIndex (aTriangle, 2));
                        const int aPoint = aShell.myPoints[t][static_cast<size_t> (k)];
                        EXPECT_LE (aPoint, aCorner);
                        EXPECT_EQ (gp_Pnt (aSet.Coordinate (aPoint)).Distance (aSet.Coordinate (aCorner)), 0.);
                    }
                }
            }
        }
        EXPECT_EQ (aNbShells, static_cast<size_t> (aCase.mySolids));
    }
}

// A Moebius strip has no consistent orientation: it stays one sheet with
// every triangle, cut along one side, and no edge is used twice one way.
TEST (ModelData_BRepFromPolyTest, MoebiusStripStaysOneCutSheet)
{
    const int                    aNbSteps = 12;
    std::vector<ModelData_Point> aPoints;
    for (int i = 0; i < aNbSteps; ++i) {
        const double anAngle = 2. * M_PI * i / aNbSteps;
        for (const double aWidth : { -0.5, 0.5 }) {
            const double aRadius = 3. + aWidth * std::cos (anAngle / 2.);
            aPoints.emplace_back (aRadius * std::cos (anAngle), aRadius * std::sin (anAngle), aWidth * std::sin (anAngle / 2.));
        }
    }
    std::vector<int> anIndices;
    for (int i = 0; i < aNbSteps; ++i) {
        const int aLow = 2 * i, aHigh = 2 * i + 1;
        // The last step joins the start with a half twist.
        const int aNextLow  = i + 1 < aNbSteps ? 2 * (i + 1) : 1;
        const int aNextHigh = i + 1 < aNbSteps ? 2 * (i + 1) + 1 : 0;
        anIndices.insert (anIndices.end(), { aLow, aNextLow, aHigh, aHigh, aNextLow, aNextHigh });
    }
    const ModelData_Shape aShape = ModelData_BRepFromPolyProvider::Convert (TriangleSet (aPoints, anIndices.data(), anIndices.size()));
    const TopoDS_Shape&   aKernel = aShape;
    EXPECT_EQ (Count (aKernel, TopAbs_SOLID), 0);
    EXPECT_EQ (Count (aKernel, TopAbs_SHELL), 1);
    EXPECT_EQ (Count (aKernel, TopAbs_FACE), 2 * aNbSteps);
    EXPECT_EQ (Count (aKernel, TopAbs_EDGE), 4 * aNbSteps + 1); // one side cut in two
    EXPECT_TRUE (EachEdgeOncePerDirection (aKernel));
}

TEST (ModelData_BRepFromPolyTest, PolylinesAndPoints)
{
    const std::vector<ModelData_Point> aPoints = BoxPoints();
    velto::ModelData_PolyLineSet aLines ((ModelData_BaseObject::initialized()));
    aLines.AddPolyLine (aPoints.data(), 4);
    const ModelData_Shape aWire = ModelData_BRepFromPolyProvider::Convert (aLines);
    ASSERT_EQ (aWire.Type(), velto::ModelData_ST_Wire);
    EXPECT_EQ (Count (aWire, TopAbs_EDGE), 3);
    aLines.AddPolyLine (aPoints.data() + 4, 2);
    EXPECT_EQ (Count (ModelData_BRepFromPolyProvider::Convert (aLines), TopAbs_WIRE), 2);

    velto::ModelData_PolyPointSet aOne ((ModelData_BaseObject::initialized()));
    aOne.Add (aPoints.data(), 1);
    EXPECT_EQ (ModelData_BRepFromPolyProvider::Convert (aOne).Type(), velto::ModelData_ST_Vertex);
    velto::ModelData_PolyPointSet aThree ((ModelData_BaseObject::initialized()));
    aThree.Add (aPoints.data(), 3);
    const ModelData_Shape aBodies = ModelData_BRepFromPolyProvider::Convert (aThree);
    ASSERT_EQ (aBodies.Type(), velto::ModelData_ST_BodyList);
    EXPECT_EQ (velto::ModelData_BodyList::Cast (aBodies).Size(), 3u);

    EXPECT_TRUE (ModelData_BRepFromPolyProvider::Convert (velto::ModelData_PolyPointSet()).IsNull());
}

TEST (ModelData_BRepFromPolyTest, ProviderFillsALazyBRepWithAppearances)
{
    ModelData_IndexedTriangleSet aSet = TriangleSet (BoxPoints(), THE_BOX_TRIANGLES, 36);
    const velto::ModelData_Appearance aRed (velto::ModelData_Color (1.f, 0.f, 0.f, 1.f));
    aSet.SetAppearance (aRed);
    velto::ModelData_PolyRepresentation aPoly (aSet);

    velto::ModelData_BRepRepresentation aBRep ((ModelData_BaseObject::initialized()));
    aBRep.AddProvider (std::make_shared<ModelData_BRepFromPolyProvider> (aPoly));
    const velto::ModelData_BodyList& aBodies = aBRep.Get();
    ASSERT_EQ (aBodies.Size(), 1u);
    EXPECT_TRUE (aBRep.Appearance (aBodies.First()) == aRed);

    velto::ModelData_BRepRepresentation anEmpty ((ModelData_BaseObject::initialized()));
    anEmpty.AddProvider (std::make_shared<ModelData_BRepFromPolyProvider> (velto::ModelData_PolyRepresentation()));
    EXPECT_TRUE (anEmpty.Get().IsNull());
}

} // namespace ModelData_BRepFromPolyTest
