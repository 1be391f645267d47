// Flattening to one index per vertex and merging with welding, against the
// kernel's node merging on real STL files.

#include <X3DTestTools.hxx>

#include <VeltoTest.hxx>
#include <X3DExp_IndexedFaceSetFlattener.hxx>
#include <X3DExp_IndexedFaceSetMerger.hxx>
#include <X3DGrouping_Group.hxx>
#include <X3DRendering_LineSet.hxx>
#include <X3DRendering_PointSet.hxx>
#include <X3DShape_Appearance.hxx>
#include <X3DShape_Shape.hxx>

#include <Poly_MergeNodesTool.hxx>
#include <Poly_Triangulation.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <vector>

namespace velto {
namespace internal {

namespace {

typedef X3DExp_IndexedFaceSetMerger::FaceSetList X3DMergerTest_List;

// A null handle becomes an empty vector, so a face set without the index field gives a plain
// mismatch in EXPECT_EQ and no null dereference.
std::vector<int> X3DMergerTest_Indices (const X3DGeometry3D_IndexedFaceSet::IndexList& theList)
{
    return theList.IsNull() ? std::vector<int>() : std::vector<int> (theList->begin(), theList->end());
}

//! Two triangles side by side, stored as two face sets sharing the edge (1,0,0)-(0,1,0).
X3DMergerTest_List X3DMergerTest_TwoHalves()
{
    // Corners 1 and 2 of the first triangle coincide with corners 0 and 2 of the second. Put end
    // to end the halves hold six vertices, and welding has to bring them down to four.
    X3DMergerTest_List aList;
    aList.push_back (X3DTest::MakeFaceSet ({ ModelData_Point (0., 0., 0.), ModelData_Point (1., 0., 0.), ModelData_Point (0., 1., 0.) }, { 0, 1, 2 }));
    aList.push_back (X3DTest::MakeFaceSet ({ ModelData_Point (1., 0., 0.), ModelData_Point (1., 1., 0.), ModelData_Point (0., 1., 0.) }, { 0, 1, 2 }));
    return aList;
}

// Wraps a geometry so that it can be a group child. The appearance may be a null handle, which the
// incompatibility cases use.
opencascade::handle<X3DShape_Shape> X3DMergerTest_Shape (const opencascade::handle<X3DRendering_X3DGeometryNode>& theGeometry,
                                                         const opencascade::handle<X3DShape_Appearance>& theAppearance)
{
    opencascade::handle<X3DShape_Shape> aShape = new X3DShape_Shape();
    aShape->SetGeometry (theGeometry);
    aShape->SetAppearance (theAppearance);
    return aShape;
}

} // namespace

TEST (X3D_MergerTest, WeldsSharedBorders)
{
    // Both modes must agree here. Every edge of a lone triangle is a free edge, so all six corners
    // count as boundary and are open to welding either way.
    for (const bool isBoundaryOnly : { true, false }) {
        const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aMerged = X3DExp_IndexedFaceSetMerger::Merge (X3DMergerTest_TwoHalves(), isBoundaryOnly);
        ASSERT_FALSE (aMerged.IsNull());
        EXPECT_EQ (aMerged->NumberOfVertices(), 4) << isBoundaryOnly;
        EXPECT_EQ (aMerged->NumberOfFaces(), 2) << isBoundaryOnly;
        // Joined without welding the indices would be 0 to 5. Vertex 3 welds to 1 and vertex 5 to
        // 2, and vertex 4, the one new position, moves down to 3, so the second triangle reads 1,
        // 3, 2. Corner order, and with it the winding, is kept.
        EXPECT_EQ (X3DMergerTest_Indices (aMerged->CoordIndex()), (std::vector<int> { 0, 1, 2, 1, 3, 2 }));
    }
    // An empty list has nothing to merge and gives a null handle, not an empty face set.
    EXPECT_TRUE (X3DExp_IndexedFaceSetMerger::Merge (X3DMergerTest_List(), false).IsNull());
}

TEST (X3D_MergerTest, BoundaryOnlyLeavesInsidesAlone)
{
    // a closed cube carries a spare copy of a corner that no triangle uses
    X3DTest::FaceSetHandle aCube = X3DTest::MakeCube();
    // The added coordinate gets index 8 and repeats corner 0. The index array is not touched, so
    // the spare lies on no edge at all.
    aCube->AddCoordinate (aCube->Coordinate (0));
    X3DMergerTest_List aList;
    aList.push_back (aCube);
    // With the flag off every vertex is a candidate, so the spare welds to corner 0 and 9 becomes
    // 8.
    EXPECT_EQ (X3DExp_IndexedFaceSetMerger::Merge (aList, false)->NumberOfVertices(), 8);
    // In a closed cube each edge belongs to two triangles, so there is no free border and nothing
    // is welded. The unused spare also survives, and the count stays at 9. This also relies on the
    // first call having left aCube unchanged.
    EXPECT_EQ (X3DExp_IndexedFaceSetMerger::Merge (aList, true)->NumberOfVertices(), 9);
}

TEST (X3D_MergerTest, CollapsedTrianglesGo)
{
    // triangle 1 has two corners at the same place: it collapses, and its
    // private corner and normal go with it
    const std::vector<ModelData_Point> aPoints = { ModelData_Point (0., 0., 0.), ModelData_Point (1., 0., 0.), ModelData_Point (0., 1., 0.),
                                                   ModelData_Point (1., 0., 0.), ModelData_Point (5., 5., 5.) };
    // Points 1 and 3 coincide, so triangle (1, 3, 4) becomes (1, 1, 4) and is dropped. Point 4 was
    // used by that triangle alone and goes too: 5 points, less the welded one and the orphan,
    // leave 3.
    X3DTest::FaceSetHandle aFaceSet = X3DTest::MakeFaceSet (aPoints, { 0, 1, 2, 1, 3, 4 });
    std::vector<ModelData_BaseVector<float>> aNormals;
    for (int i = 0; i < 5; ++i) {
        // Each normal has a different z, so points 1 and 3 share a position but not a normal. They
        // must weld all the same, which means that position alone decides.
        aNormals.emplace_back (0.f, 0.f, float (i));
    }
    aFaceSet->AddNormals (aNormals.data(), aNormals.size());
    const int anAttributes[] = { 7, 8 };
    // Attributes run per face, 7 for triangle 0 and 8 for triangle 1, so the array has to shrink
    // together with the faces.
    aFaceSet->SetAttributes (new X3DBase_MFInt32 (anAttributes, anAttributes + 2));
    // The intrusive pointer picks the overload that edits the face set in place and returns a
    // bool. The raw pointer can be wrapped again because the reference count lives in the node
    // itself.
    ASSERT_TRUE (X3DExp_IndexedFaceSetMerger::Merge (boost::intrusive_ptr<X3DGeometry3D_IndexedFaceSet> (aFaceSet.get()), false));
    EXPECT_EQ (aFaceSet->NumberOfFaces(), 1);
    EXPECT_EQ (aFaceSet->NumberOfVertices(), 3);
    EXPECT_EQ (aFaceSet->NumberOfNormals(), 3);
    // Only the surviving triangle's value is left. An 8 here would mean that attributes were cut
    // from the wrong end.
    EXPECT_EQ (X3DMergerTest_Indices (aFaceSet->Attributes()), (std::vector<int> { 7 }));
    EXPECT_TRUE (aFaceSet->HasValidIndices());

    // the same without normals
    X3DTest::FaceSetHandle aBare = X3DTest::MakeFaceSet (aPoints, { 0, 1, 2, 1, 3, 4 });
    ASSERT_TRUE (X3DExp_IndexedFaceSetMerger::Merge (boost::intrusive_ptr<X3DGeometry3D_IndexedFaceSet> (aBare.get()), false));
    EXPECT_EQ (aBare->NumberOfFaces(), 1);
    EXPECT_EQ (aBare->NumberOfVertices(), 3);
}

TEST (X3D_MergerTest, IncompatibleFaceSets)
{
    // The lambdas capture nothing, so they convert to plain function pointers and the cases can
    // sit in a constant array.
    struct Case { const char* myName; void (*mySpoil) (X3DGeometry3D_IndexedFaceSet&); };
    // The first four cases change a flag or add normals on one half only, so the two halves no
    // longer agree. The last one makes an index point at coordinate 9 in a set that has three.
    const Case THE_CASES[] = {
        { "solid",            [] (X3DGeometry3D_IndexedFaceSet& theSet) { theSet.SetSolid (true); } },
        { "clockwise",        [] (X3DGeometry3D_IndexedFaceSet& theSet) { theSet.SetCcw (false); } },
        { "per-face normals", [] (X3DGeometry3D_IndexedFaceSet& theSet) { theSet.SetNormalPerVertex (false); } },
        { "normals",          [] (X3DGeometry3D_IndexedFaceSet& theSet) { const ModelData_BaseVector<float> aN[3]; theSet.AddNormals (aN, 3); } },
        { "index beyond",     [] (X3DGeometry3D_IndexedFaceSet& theSet) { (*theSet.CoordIndex())[2] = 9; } },
    };
    for (const Case& aCase : THE_CASES) {
        // The list is built anew for each case, because the spoiling edits the shared node and
        // would otherwise carry over into the next case.
        X3DMergerTest_List aList = X3DMergerTest_TwoHalves();
        aCase.mySpoil (*aList.back());
        EXPECT_TRUE (X3DExp_IndexedFaceSetMerger::Merge (aList, false).IsNull()) << aCase.myName;

        boost::intrusive_ptr<X3DGrouping_X3DGroupingNode> aGroup (new X3DGrouping_Group());
        for (const opencascade::handle<X3DGeometry3D_IndexedFaceSet>& aFaceSet : aList) {
            aGroup->AddChildren (X3DMergerTest_Shape (aFaceSet, opencascade::handle<X3DShape_Appearance>()));
        }
        // For a group, refusal is reported as false, and both shapes must still be there: a failed
        // merge may not leave the group half changed.
        EXPECT_FALSE (X3DExp_IndexedFaceSetMerger::Merge (aGroup, false)) << aCase.myName;
        EXPECT_EQ (aGroup->ChildrenSize(), 2u) << aCase.myName;
    }
}

TEST (X3D_MergerTest, ColorsAndTexCoordsStayAligned)
{
    // the first face set has no colours and no texture coordinates, the
    // second has per-face colours and texture coordinates
    X3DMergerTest_List aList = X3DMergerTest_TwoHalves();
    // This handle refers to the same node as the list entry, so the edits below reach the merger
    // through aList.
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> aSecond = aList.back();
    const ModelData_Color aRed (1.f, 0.f, 0.f);
    aSecond->AddColors (&aRed, 1);
    // With colours per face, one colour is enough for the single triangle. The merger has to bring
    // this together with a first half that has no colours.
    aSecond->SetColorPerVertex (false);
    const ModelData_Point2d aUVs[3] = { ModelData_Point2d (0., 0.), ModelData_Point2d (1., 0.), ModelData_Point2d (1., 1.) };
    aSecond->AddTexCoords (aUVs, 3);

    const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aMerged = X3DExp_IndexedFaceSetMerger::Merge (aList, false);
    ASSERT_FALSE (aMerged.IsNull());
    EXPECT_TRUE (aMerged->HasValidIndices());
    // The merged set needs a colour index and a texture index for each corner, including those of
    // the half that had neither. Otherwise the second half's entries would slide onto the first
    // half's corners.
    EXPECT_EQ (aMerged->ColorIndex()->size(), aMerged->CoordIndex()->size());
    EXPECT_EQ (aMerged->TexCoordIndex()->size(), aMerged->CoordIndex()->size());
    EXPECT_FLOAT_EQ (aMerged->VertexColor (0, 0).R(), 0.8f); // the default material colour
    // Face 1 is the triangle from the second half. Its corners keep the red that was given per
    // face, and its corner 2 keeps the third texture coordinate, (1, 1).
    EXPECT_FLOAT_EQ (aMerged->VertexColor (1, 2).R(), 1.f);
    EXPECT_FLOAT_EQ (aMerged->VertexColor (1, 2).G(), 0.f);
    EXPECT_DOUBLE_EQ (aMerged->TexCoord (1, 2).Y(), 1.);
}

TEST (X3D_MergerTest, GroupKeepsOtherChildren)
{
    boost::intrusive_ptr<X3DGrouping_X3DGroupingNode> aGroup (new X3DGrouping_Group());
    opencascade::handle<X3DShape_Appearance> anAppearance = new X3DShape_Appearance();
    const X3DMergerTest_List aHalves = X3DMergerTest_TwoHalves();
    opencascade::handle<X3DRendering_LineSet> aLines = new X3DRendering_LineSet();
    opencascade::handle<X3DGrouping_Group> aNested = X3DGrouping_Group::Create();
    // This shape has the same appearance as the two halves but holds lines, so it must be passed
    // over because of its geometry type.
    aGroup->AddChildren (X3DMergerTest_Shape (aLines, anAppearance));
    aGroup->AddChildren (X3DMergerTest_Shape (aHalves.front(), anAppearance));
    aGroup->AddChildren (aNested);
    aGroup->AddChildren (X3DMergerTest_Shape (aHalves.back(), anAppearance));
    aGroup->AddChildren (X3DMergerTest_Shape (new X3DRendering_PointSet(), opencascade::handle<X3DShape_Appearance>()));

    ASSERT_TRUE (X3DExp_IndexedFaceSetMerger::Merge (aGroup, false));
    // Five children become four: lines, merged shape, nested group, points. The merged shape takes
    // the place of the first half and the second half's slot disappears, so the order of the rest
    // is unchanged.
    ASSERT_EQ (aGroup->ChildrenSize(), 4u);
    auto anIt = aGroup->Children().begin();
    EXPECT_FALSE (opencascade::handle<X3DRendering_LineSet>::DownCast (opencascade::handle<X3DShape_Shape>::DownCast (*anIt++)->Geometry()).IsNull());
    opencascade::handle<X3DShape_Shape> aMerged = opencascade::handle<X3DShape_Shape>::DownCast (*anIt++);
    ASSERT_FALSE (aMerged.IsNull());
    EXPECT_EQ (aMerged->Appearance(), anAppearance);
    EXPECT_EQ (opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast (aMerged->Geometry())->NumberOfVertices(), 4);
    EXPECT_EQ (*anIt++, aNested);
}

TEST (X3D_MergerTest, Flatten)
{
    // every triangle's three corners share one normal index: one vertex per
    // distinct (coordinate, normal) pair
    X3DTest::FaceSetHandle aCube = X3DTest::MakeCube();
    std::vector<ModelData_BaseVector<float>> aNormals;
    std::vector<int> aNormalIndex;
    for (int f = 0; f < 12; ++f) {
        aNormals.push_back (aCube->FaceNormal (f));
        aNormalIndex.insert (aNormalIndex.end(), { f, f, f });
    }
    aCube->AddNormals (aNormals.data(), aNormals.size(), aNormalIndex.data(), aNormalIndex.size());
    // The normals have an index array of their own that differs from the coordinate indices, so
    // one index per vertex is not enough yet.
    EXPECT_FALSE (aCube->IsFlattened());
    const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aFlat = X3DExp_IndexedFaceSetFlattener::Flatten (*aCube, false);
    // Normals are matched by value, not by index. The 12 triangles give 36 different pairs of
    // indices, but the two triangles of a side have equal normals and share two corners, which
    // leaves 6 times 4.
    EXPECT_EQ (aFlat->NumberOfVertices(), 24); // 4 corners on each of 6 sides
    EXPECT_EQ (aFlat->NumberOfNormals(), 24);
    // A null normal index means that the coordinate index serves for normals as well.
    EXPECT_TRUE (aFlat->NormalIndex().IsNull());
    EXPECT_TRUE (aFlat->IsFlattened());

    // computed face normals for a face set without normals
    const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aFaceNormals = X3DExp_IndexedFaceSetFlattener::Flatten (*X3DTest::MakeCube(), true);
    EXPECT_EQ (aFaceNormals->NumberOfVertices(), 24);
    EXPECT_FLOAT_EQ (aFaceNormals->VertexNormal (0, 0).Z(), -1.f);
    // Without normals and without the request there is nothing to split on, so the 8 corners stay
    // shared and no normal node is created.
    const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aPlain = X3DExp_IndexedFaceSetFlattener::Flatten (*X3DTest::MakeCube(), false);
    EXPECT_EQ (aPlain->NumberOfVertices(), 8);
    EXPECT_TRUE (aPlain->NormalNode().IsNull());

    X3DTest::FaceSetHandle aBroken = X3DTest::MakeCube();
    (*aBroken->CoordIndex())[5] = 8;
    // The cube's valid indices are 0 to 7, so 8 is the first one out of range. The flattener
    // throws, where the merger returns a null handle for a bad index.
    EXPECT_THROW (X3DExp_IndexedFaceSetFlattener::Flatten (*aBroken, false), Standard_OutOfRange);
}

// Welding an STL triangle soup gives the kernel's count of merged nodes.
TEST (X3D_MergerTest, WeldedCountMatchesKernel)
{
    for (const char* aName : { "stl/shape.stl", "stl/motor.stl", "stl/Spider_ascii.stl", "stl/Spider_binary.stl", "stl/3DSMaxExport.STL" }) {
        X3DTest::StlSoupReader aReader;
        ASSERT_TRUE (aReader.ReadFile (VeltoTest::DataPath (aName))) << aName;
        const X3DTest::FaceSetHandle aSoup = aReader.FaceSet();

        // a merge angle of 90 degrees merges regardless of the facet normals;
        // the linear tolerance is the merger's own (motor.stl has corners
        // 2e-15 apart, which only an exact comparison keeps separate)
        Poly_MergeNodesTool aTool (M_PI / 2., 1e-10, aSoup->NumberOfFaces());
        // The angle limit alone would still keep nodes apart whose facets face away from each
        // other. With this flag those are merged too, so position is the only criterion, as in the
        // merger.
        aTool.SetMergeOpposite (true);
        for (int f = 0; f < aSoup->NumberOfFaces(); ++f) {
            gp_XYZ aNodes[3];
            for (int c = 0; c < 3; ++c) {
                // The reader's face set is addressed by face and corner, so this works whether or
                // not the soup already shares coordinates.
                const ModelData_Point& aP = aSoup->Coordinate (f, c);
                aNodes[c].SetCoord (aP.X(), aP.Y(), aP.Z());
            }
            aTool.AddElement (aNodes, 3);
        }
        const opencascade::handle<Poly_Triangulation> aKernel = aTool.Result();

        X3DMergerTest_List aList;
        aList.push_back (aSoup);
        const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aMerged = X3DExp_IndexedFaceSetMerger::Merge (aList, false);
        ASSERT_FALSE (aMerged.IsNull()) << aName;
        EXPECT_EQ (aMerged->NumberOfVertices(), aKernel->NbNodes()) << aName;
        // Both sides start from the same soup, so equal triangle counts mean that they dropped the
        // same number of collapsed triangles.
        EXPECT_EQ (aMerged->NumberOfFaces(), aKernel->NbTriangles()) << aName;
    }
}

} // namespace internal
} // namespace velto
