// The triangle face set: polygon splitting, lookups, face normals, flattening
// test and index validation; the builder (-1 separated lists, per-face
// values) and the helper (flat normals, degenerate faces, face removal).

#include <X3DTestTools.hxx>

#include <X3DGeometry3D_IndexedFaceSetBuilder.hxx>
#include <X3DGeometry3D_IndexedFaceSetHelper.hxx>

#include <gtest/gtest.h>

#include <vector>

namespace velto {
namespace internal {

namespace {

// Feeds short index lists with known answers to the triangle face set, its builder and its helper,
// and compares the resulting lists entry by entry. Polygons go in as corner counts or as lists
// separated by -1 and come out as triangles. Most of the checks are about normals, colours and
// texture coordinates still pointing at the right corners after such a split, an append or a
// removal. Attributes are added after the coordinates because they are interpreted by the faces
// already there.
std::vector<int> X3DIFSTest_List (const X3DGeometry3D_IndexedFaceSet::IndexList& theList)
{
    // A missing list reads as an empty vector, so the tests can compare without checking for null
    // first.
    return theList.IsNull() ? std::vector<int>() : std::vector<int> (theList->begin(), theList->end());
}

// Makes distinct points whose X is their own number, so a test can tell from X which point it got.
// Point 4, for example, is (4, 16 % 7, 4 % 3) = (4, 2, 1).
std::vector<ModelData_Point> X3DIFSTest_Points (int theCount)
{
    std::vector<ModelData_Point> aPoints;
    for (int i = 0; i < theCount; ++i) {
        aPoints.emplace_back (double (i), double (i * i % 7), double (i % 3));
    }
    return aPoints;
}

} // namespace

TEST (X3D_IndexedFaceSetTest, PolygonFormSplitsFans)
{
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> aFaceSet = new X3DGeometry3D_IndexedFaceSet();
    EXPECT_EQ (aFaceSet->NumberOfFaces(), 0);
    const std::vector<ModelData_Point> aPoints = X3DIFSTest_Points (10);
    // With the last argument false only the points are added and no faces are made from them.
    aFaceSet->AddCoordinates (aPoints.data(), aPoints.size(), false);

    const int anIndices[] = { 0, 1, 2, 3, 4, 5, 6 };
    const int aCounts[] = { 4, 3 };
    // Indices count from the points of this call, so the ten points already present shift them by
    // 10. The quad becomes 10 11 12 and 10 12 13, and the triangle 14 15 16.
    aFaceSet->AddCoordinates (aPoints.data(), 7, anIndices, aCounts, 2);
    EXPECT_EQ (X3DIFSTest_List (aFaceSet->CoordIndex()), (std::vector<int> { 10, 11, 12, 10, 12, 13, 14, 15, 16 }));

    // short polygons add nothing but consume their corners
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> aShort = new X3DGeometry3D_IndexedFaceSet();
    // The two-corner polygon makes no triangle but still uses up indices 0 and 1, so the triangle
    // after it starts at 2.
    const int aShortCounts[] = { 2, 3 };
    aShort->AddCoordinates (aPoints.data(), 5, anIndices, aShortCounts, 2);
    EXPECT_EQ (X3DIFSTest_List (aShort->CoordIndex()), (std::vector<int> { 2, 3, 4 }));

    // consecutive triples; a seventh point makes no face
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> aTriples = new X3DGeometry3D_IndexedFaceSet();
    // With the last argument true each three points form a face: 7 / 3 gives two faces, and the
    // last corner of the second one is point 5.
    aTriples->AddCoordinates (aPoints.data(), 7, true);
    EXPECT_EQ (aTriples->NumberOfFaces(), 2);
    EXPECT_EQ (aTriples->CoordinateIndex (1, 2), 5);
}

// A concave polygon is split within itself, and the attributes given next
// for the same polygons follow its triangles; a convex one keeps its fan,
// also when a corner on a straight side rounds to a turn the other way, and
// so does a warped one.
TEST (X3D_IndexedFaceSetTest, PolygonFormSplitsConcavePolygonsWithinThem)
{
    // A dart whose corner 1 turns in: the fan's diagonal 0-2 runs outside
    // it. Then a convex pentagon whose corner 5 lies on the side from 4 to
    // 6, where it turns right by 4e-19 of rounding.
    const std::vector<ModelData_Point> aPoints = { ModelData_Point (10., 0., 0.),
                                                   ModelData_Point (2., 2., 0.),
                                                   ModelData_Point (0., 10., 0.),
                                                   ModelData_Point (0., 0., 0.),
                                                   ModelData_Point (0., 0., 1.),
                                                   ModelData_Point (0.03402061855670103, 0.011340206185567012, 1.),
                                                   ModelData_Point (0.3, 0.1, 1.),
                                                   ModelData_Point (0.2, 0.4, 1.),
                                                   ModelData_Point (0., 0.3, 1.) };
    const int anIndices[] = { 0, 1, 2, 3, 4, 5, 6, 7, 8 };
    const int aCounts[]   = { 4, 5 };
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> aFaceSet = new X3DGeometry3D_IndexedFaceSet();
    aFaceSet->AddCoordinates (aPoints.data(), aPoints.size(), anIndices, aCounts, 2);
    const std::vector<int> aTriangles = X3DIFSTest_List (aFaceSet->CoordIndex());
    // n corners give n - 2 triangles: two for the dart and three for the pentagon, so 5 * 3 = 15
    // indices.
    ASSERT_EQ (aTriangles.size(), 15u);
    double anArea = 0.;
    for (int f = 0; f < 2; ++f) {
        const ModelData_Point& a = aPoints[aTriangles[3 * f]];
        const ModelData_Point& b = aPoints[aTriangles[3 * f + 1]];
        const ModelData_Point& c = aPoints[aTriangles[3 * f + 2]];
        // Counter-clockwise, as the dart runs.
        anArea += 0.5 * ((b.X() - a.X()) * (c.Y() - a.Y()) - (b.Y() - a.Y()) * (c.X() - a.X()));
    }
    EXPECT_DOUBLE_EQ (anArea, 20.);
    // The pentagon's triangles start after the six indices of the dart. The tiny right turn at
    // corner 5 must count as straight; taken for a concave corner, it would replace the fan from
    // corner 4.
    EXPECT_EQ (std::vector<int> (aTriangles.begin() + 6, aTriangles.end()), (std::vector<int> { 4, 5, 6, 4, 6, 7, 4, 7, 8 }));

    // Texture coordinates indexed otherwise follow the same corners.
    const ModelData_Point2d anUVs[] = { ModelData_Point2d (0., 0.), ModelData_Point2d (1., 0.), ModelData_Point2d (2., 0.) };
    // Coordinates were indexed 0 to 8 in order, so coordinate k is also corner k of the input and
    // its texture index must be entry k here. Corner 0 therefore has to find 2, wherever the split
    // has put it.
    const int anUVIndices[] = { 2, 1, 0, 1, 0, 0, 0, 0, 0 };
    // The counts are the same as for the coordinates. That lets the set reuse the split it chose
    // for them; a new fan would attach values to the wrong corners of the dart.
    aFaceSet->AddTexCoords (anUVs, 3, anUVIndices, aCounts, 2);
    for (int f = 0; f < 5; ++f) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ (aFaceSet->TexCoordIndex (f, c), anUVIndices[aFaceSet->CoordinateIndex (f, c)]) << f << " " << c;
        }
    }

    // The dart with its inner corner lifted by 3: no split follows the
    // outline of a polygon so warped, and it keeps its fan.
    std::vector<ModelData_Point> aWarped (aPoints.begin(), aPoints.begin() + 4);
    aWarped[1] = ModelData_Point (2., 2., 3.);
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> aTwisted = new X3DGeometry3D_IndexedFaceSet();
    // Only the first count is used, so just the quad is added.
    aTwisted->AddCoordinates (aWarped.data(), aWarped.size(), anIndices, aCounts, 1);
    EXPECT_EQ (X3DIFSTest_List (aTwisted->CoordIndex()), (std::vector<int> { 0, 1, 2, 0, 2, 3 }));

    // Polygons of other corner counts are not the same polygons: fans.
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> anOther = new X3DGeometry3D_IndexedFaceSet();
    anOther->AddCoordinates (aPoints.data(), aPoints.size(), anIndices, aCounts, 2);
    // The total of nine corners matches 4 + 5, so the sum alone cannot reveal the difference; the
    // counts must be compared one by one. Triangles need no split, hence the list is expected back
    // unchanged.
    const int aTriangleCounts[] = { 3, 3, 3 };
    anOther->AddTexCoords (anUVs, 3, anUVIndices, aTriangleCounts, 3);
    EXPECT_EQ (X3DIFSTest_List (anOther->TexCoordIndex()), (std::vector<int> (anUVIndices, anUVIndices + 9)));
}

TEST (X3D_IndexedFaceSetTest, NormalFormsAndLookups)
{
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> aFaceSet = X3DTest::MakeFaceSet (X3DIFSTest_Points (4), { 0, 1, 2, 2, 1, 3 });
    const ModelData_BaseVector<float> aNormals[2] = { ModelData_BaseVector<float> (0.f, 0.f, 1.f), ModelData_BaseVector<float> (1.f, 0.f, 0.f) };
    const int anIdx[6] = { 0, 0, 0, 1, 1, 1 };
    // Without any normals the plain form adds nothing, not even a node, although it is given a
    // list.
    aFaceSet->AddNormals (aNormals, 0, anIdx, 6);
    EXPECT_TRUE (aFaceSet->NormalNode().IsNull());
    const int aCounts[2] = { 3, 3 };
    // The form with corner counts behaves differently: it creates the node and keeps the list even
    // with zero normals.
    aFaceSet->AddNormals (aNormals, 0, anIdx, aCounts, 2);
    EXPECT_FALSE (aFaceSet->NormalNode().IsNull());
    EXPECT_EQ (X3DIFSTest_List (aFaceSet->NormalIndex()), (std::vector<int> (anIdx, anIdx + 6)));

    // per-face normals without a list: the face number
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> aPerFace = X3DTest::MakeFaceSet (X3DIFSTest_Points (4), { 0, 1, 2, 2, 1, 3 });
    aPerFace->AddNormals (aNormals, 2);
    aPerFace->SetNormalPerVertex (false);
    // Without a list the index is the face number for each of the three corners, so corner 2 of
    // face 1 gives 1.
    EXPECT_EQ (aPerFace->NormalIndex (1, 2), 1);
    // The stored normal wins over the geometry. Computed from the corners, X would be about 0.57
    // and not 1.
    EXPECT_FLOAT_EQ (aPerFace->FaceNormal (1).X(), 1.f);
    // texture lookups follow the coordinate list, then the corner number
    EXPECT_EQ (aPerFace->TexCoordIndex (1, 2), 3);
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> anEmpty = new X3DGeometry3D_IndexedFaceSet();
    // With no lists at all the corner is simply counted: 2 * 3 + 1 = 7. The set is empty, so the
    // lookup does not check that the face exists.
    EXPECT_EQ (anEmpty->TexCoordIndex (2, 1), 7);
}

// Computes normals from the corners. Faces without an area have to give a zero vector, because
// normalizing their cross product would divide by zero.
TEST (X3D_IndexedFaceSetTest, FaceNormal)
{
    const std::vector<ModelData_Point> aPoints = { ModelData_Point (0., 0., 0.), ModelData_Point (1., 0., 0.),
                                                   ModelData_Point (0., 1., 0.), ModelData_Point (2., 0., 0.) };
    // Face 0 runs counter-clockwise in the XY plane, so its normal points along +Z; the other two
    // have no area.
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> aFaceSet = X3DTest::MakeFaceSet (aPoints, { 0, 1, 2,  0, 1, 0,  0, 1, 3 });
    EXPECT_FLOAT_EQ (aFaceSet->FaceNormal (0).Z(), 1.f);
    EXPECT_FLOAT_EQ (aFaceSet->FaceNormal (1).SquareModulus(), 0.f); // third corner on the first
    EXPECT_FLOAT_EQ (aFaceSet->FaceNormal (2).SquareModulus(), 0.f); // collinear
    // The orientation is a flag: turning it off reverses the normal while the index list stays the
    // same.
    aFaceSet->SetCcw (false);
    EXPECT_FLOAT_EQ (aFaceSet->FaceNormal (0).Z(), -1.f);
}

TEST (X3D_IndexedFaceSetTest, IsFlattened)
{
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> aFaceSet = X3DTest::MakeFaceSet (X3DIFSTest_Points (3), { 0, 1, 2 });
    // Flattened means that one index per corner serves the points and the attributes alike. A set
    // with coordinates only meets this trivially.
    EXPECT_TRUE (aFaceSet->IsFlattened());
    const ModelData_BaseVector<float> aNormals[3];
    const int anIdx[3] = { 0, 1, 2 };
    aFaceSet->AddNormals (aNormals, 3, anIdx, 3);
    // The normals have a list of their own, but it equals the coordinate list, so the set still
    // counts as flattened.
    EXPECT_TRUE (aFaceSet->IsFlattened());
    const ModelData_Color aColor (1.f, 0.f, 0.f);
    aFaceSet->AddColors (&aColor, 1);
    // One colour for the whole face cannot be looked up by a corner's index, which ends the
    // flattened state.
    aFaceSet->SetColorPerVertex (false);
    EXPECT_FALSE (aFaceSet->IsFlattened());
}

// Indices are checked before the algorithms read through them.
TEST (X3D_IndexedFaceSetTest, IndexValidation)
{
    // Each case uses four points, so valid coordinates are 0 to 3. myNormals is the number of
    // normals added without a list, and the flag decides what that number has to cover.
    struct Case { const char* myName; std::vector<int> myCoordIndex; int myNormals; bool myPerVertexNormals; bool myIsValid; };
    const Case THE_CASES[] = {
        { "plain",                 { 0, 1, 2, 2, 1, 3 }, 0, true,  true },
        { "beyond the points",     { 0, 1, 2, 2, 1, 4 }, 0, true,  false },
        { "negative",              { 0, -1, 2 },         0, true,  false },
        { "normals per vertex",    { 0, 1, 2, 2, 1, 3 }, 4, true,  true },
        { "too few normals",       { 0, 1, 2, 2, 1, 3 }, 3, true,  false },
        { "normals per face",      { 0, 1, 2, 2, 1, 3 }, 2, false, true },
        { "too few face normals",  { 0, 1, 2, 2, 1, 3 }, 1, false, false },
    };
    for (const Case& aCase : THE_CASES) {
        opencascade::handle<X3DGeometry3D_IndexedFaceSet> aFaceSet = X3DTest::MakeFaceSet (X3DIFSTest_Points (4), aCase.myCoordIndex);
        const std::vector<ModelData_BaseVector<float>> aNormals (static_cast<size_t> (aCase.myNormals));
        // Without a list, normals per vertex follow the coordinate indices: index 3 is used, so
        // four are needed and three are too few. Normals per face follow the face number, so two
        // faces need two.
        aFaceSet->AddNormals (aNormals.data(), aNormals.size());
        aFaceSet->SetNormalPerVertex (aCase.myPerVertexNormals);
        EXPECT_EQ (aFaceSet->HasValidIndices(), aCase.myIsValid) << aCase.myName;
    }
}

TEST (X3D_IndexedFaceSetTest, AppendKeepsIndicesLocal)
{
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> aFirst = X3DTest::MakeFaceSet (X3DIFSTest_Points (3), { 0, 1, 2 });
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> aSecond = X3DTest::MakeFaceSet (X3DIFSTest_Points (4), { 0, 1, 2, 2, 1, 3 });
    // The appended indices are shifted by the three points already there: 2 1 3 becomes 5 4 6.
    aFirst->Append (*aSecond);
    EXPECT_EQ (X3DIFSTest_List (aFirst->CoordIndex()), (std::vector<int> { 0, 1, 2, 3, 4, 5, 5, 4, 6 }));
    // Appending a set to itself reads the lists that are growing. The sizes have to be fixed
    // beforehand so that everything doubles just once: 7 points to 14 and 3 faces to 6.
    aFirst->Append (*aFirst);
    EXPECT_EQ (aFirst->NumberOfVertices(), 14);
    EXPECT_EQ (aFirst->NumberOfFaces(), 6);
    EXPECT_TRUE (aFirst->HasValidIndices());
}

TEST (X3D_IndexedFaceSetTest, BuilderAddFace)
{
    const std::vector<ModelData_Point> aPoints = X3DIFSTest_Points (5);
    X3DGeometry3D_IndexedFaceSetBuilder aBuilder (4);
    // Two points make no face and are ignored, so the triangle added next is face 0.
    aBuilder.AddFace (aPoints.data(), 2, true);
    // False reverses the winding by swapping the last two corners, which puts point 2 at corner 1.
    aBuilder.AddTriangle (aPoints.data(), false);
    const opencascade::handle<X3DGeometry3D_IndexedFaceSet>& aSet = aBuilder.Result();
    EXPECT_DOUBLE_EQ (aSet->Coordinate (0, 1).X(), aPoints[2].X()); // P0, P2, P1
    // Asking again returns the same handle object, so references taken from Result stay usable
    // while the builder lives.
    EXPECT_EQ (&aBuilder.Result(), &aSet);

    X3DGeometry3D_IndexedFaceSetBuilder aFan (4);
    const ModelData_BaseVector<float> aNormal (0.f, 0.f, 1.f);
    aFan.AddFace (aPoints.data(), 4, aNormal, true);
    // The handle is copied here, so the face set no longer depends on the builder.
    const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aFanSet = aFan.Result();
    EXPECT_EQ (aFanSet->NumberOfFaces(), 2);
    EXPECT_EQ (aFanSet->NumberOfVertices(), 4); // the two triangles share their diagonal after welding
}

TEST (X3D_IndexedFaceSetTest, BuilderIndexLists)
{
    const std::vector<ModelData_Point> aPoints = X3DIFSTest_Points (8);
    // myPerFace has one value for each polygon of the list, including those that yield no
    // triangle. myExpanded is what has to remain: one value for each triangle produced.
    struct Case { const char* myName; std::vector<int> myList; std::vector<int> myTriangles; std::vector<int> myPerFace; std::vector<int> myExpanded; };
    // In the last case the polygons are 0 1 2 3, then 4 alone, then 5 6 7, with values 4, 5 and 6.
    // The quad gives two triangles and repeats its 4, the single corner takes the 5 with it, and
    // the last triangle gets 6: 4 4 6. The closing -1 of a list is optional.
    const Case THE_CASES[] = {
        { "quad and triangle",     { 0, 1, 2, 3, -1, 4, 5, 6, -1 }, { 0, 1, 2, 0, 2, 3, 4, 5, 6 }, { 0, 1 }, { 0, 0, 1 } },
        { "two-corner polygon",    { 0, 1, -1, 2, 3, 4 },           { 2, 3, 4 },                    { 7, 9 }, { 9 } },
        // one corner, or two -1 in a row, skip only that polygon
        { "one-corner polygon",    { 0, 1, 2, -1, 7, -1, 3, 4, 5 }, { 0, 1, 2, 3, 4, 5 },           { 1, 2, 3 }, { 1, 3 } },
        { "empty polygon",         { 0, 1, 2, -1, -1, 3, 4, 5, -1 }, { 0, 1, 2, 3, 4, 5 },          { 1, 2, 3 }, { 1, 3 } },
        // a split and a skip together keep the later faces aligned
        { "split then skip",       { 0, 1, 2, 3, -1, 4, -1, 5, 6, 7 }, { 0, 1, 2, 0, 2, 3, 5, 6, 7 }, { 4, 5, 6 }, { 4, 4, 6 } },
    };
    for (const Case& aCase : THE_CASES) {
        X3DGeometry3D_IndexedFaceSetBuilder aBuilder;
        aBuilder.SetCoordinates (aPoints.data(), aPoints.size(), aCase.myList.data(), aCase.myList.size(), true);
        // Ten normals cover index 9, the largest in the table, so the validity check below fails
        // only for a wrong expansion.
        std::vector<ModelData_BaseVector<float>> aNormals (10);
        // Has to come after SetCoordinates, since the values are spread over the triangles that
        // call has produced.
        aBuilder.SetNormals (aNormals.data(), aNormals.size(), false, aCase.myPerFace.data(), aCase.myPerFace.size());
        const opencascade::handle<X3DGeometry3D_IndexedFaceSet>& aSet = aBuilder.Result();
        EXPECT_EQ (X3DIFSTest_List (aSet->CoordIndex()), aCase.myTriangles) << aCase.myName;
        EXPECT_EQ (X3DIFSTest_List (aSet->NormalIndex()), aCase.myExpanded) << aCase.myName;
        EXPECT_TRUE (aSet->HasValidIndices()) << aCase.myName;
    }

    // per-face normals without a list: polygon j uses normal j
    X3DGeometry3D_IndexedFaceSetBuilder aBuilder;
    const int aList[] = { 0, 1, 2, 3, -1, 4, 5, 6, -1 };
    // False marks the list as clockwise, which reaches the result as its Ccw flag.
    aBuilder.SetCoordinates (aPoints.data(), aPoints.size(), aList, 9, false);
    const ModelData_BaseVector<float> aNormals[2];
    aBuilder.SetNormals (aNormals, 2, false, nullptr, 0);
    // The quad is polygon 0 and makes two triangles, the second polygon makes one: 0 0 1.
    EXPECT_EQ (X3DIFSTest_List (aBuilder.Result()->NormalIndex()), (std::vector<int> { 0, 0, 1 }));
    EXPECT_FALSE (aBuilder.Result()->Ccw());
}

TEST (X3D_IndexedFaceSetTest, HelperComputeNormalsAndCheckFaces)
{
    // Face 1 uses point 4 twice and so has no area.
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> aFaceSet = X3DTest::MakeFaceSet (X3DIFSTest_Points (8), { 0, 1, 2, 4, 4, 7 });
    X3DGeometry3D_IndexedFaceSetHelper aHelper (aFaceSet);
    EXPECT_EQ (aHelper.TotalNumberOfFaceVertices(), 6);
    aHelper.ComputeNormals();
    EXPECT_EQ (aFaceSet->NumberOfNormals(), 2);
    // Flat shading: each face gets one normal that its three corners share. The degenerate face
    // gets an entry too, which keeps the normal index aligned with the faces.
    EXPECT_EQ (X3DIFSTest_List (aFaceSet->NormalIndex()), (std::vector<int> { 0, 0, 0, 1, 1, 1 }));
    aHelper.ComputeNormals(); // has normals now: unchanged
    EXPECT_EQ (aFaceSet->NumberOfNormals(), 2);

    X3DGeometry3D_IndexedFaceSetHelper::FaceSet aFaces, aDegenerate;
    // With no faces to check the answer is true.
    EXPECT_TRUE (aHelper.CheckFaces (aFaces, aDegenerate));
    aFaces.insert (1);
    aFaces.insert (0);
    // False means that at least one of the given faces is degenerate. Those are collected in the
    // second set, here face 1 but not face 0.
    EXPECT_FALSE (aHelper.CheckFaces (aFaces, aDegenerate));
    EXPECT_EQ (aDegenerate.size(), 1u);
    EXPECT_EQ (*aDegenerate.begin(), 1);
}

TEST (X3D_IndexedFaceSetTest, HelperRemoveFaces)
{
    // faces 0 1 2 and 2 1 3; coordinate 3 is used by face 1 only
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> aFaceSet = X3DTest::MakeFaceSet (X3DIFSTest_Points (4), { 0, 1, 2, 2, 1, 3 });
    // Each normal carries its own number in X, as the texture coordinates below do, so survivors
    // can be recognised after the removal.
    const std::vector<ModelData_BaseVector<float>> aNormals = { ModelData_BaseVector<float> (0.f, 0.f, 0.f), ModelData_BaseVector<float> (1.f, 0.f, 0.f),
                                                                ModelData_BaseVector<float> (2.f, 0.f, 0.f), ModelData_BaseVector<float> (3.f, 0.f, 0.f) };
    const int anIdx[] = { 0, 1, 2, 2, 1, 3 };
    aFaceSet->AddNormals (aNormals.data(), 4, anIdx, 6);
    // texture coordinates and colours aligned with the coordinates (no lists)
    const std::vector<ModelData_Point2d> aUVs = { ModelData_Point2d (0., 0.), ModelData_Point2d (1., 0.), ModelData_Point2d (2., 0.), ModelData_Point2d (3., 0.) };
    // Without lists, texture coordinates and colours are found through the coordinate index.
    // Whatever happens to the points must happen to them too, or later corners would read a
    // neighbour's value.
    aFaceSet->AddTexCoords (aUVs.data(), aUVs.size());
    const std::vector<ModelData_Color> aColors (4, ModelData_Color (0.5f, 0.5f, 0.5f));
    aFaceSet->AddColors (aColors.data(), aColors.size());
    // One attribute per face; the 11 has to go together with face 1.
    const int anAttributes[] = { 10, 11 };
    aFaceSet->SetAttributes (new X3DBase_MFInt32 (anAttributes, anAttributes + 2));

    X3DGeometry3D_IndexedFaceSetHelper::FaceSet aRemoved;
    aRemoved.insert (1);
    // The helper is a temporary, but it works on the face set behind the handle, so the change
    // stays.
    X3DGeometry3D_IndexedFaceSetHelper (aFaceSet).RemoveFaces (aRemoved);
    // Point 3 is no longer used by any face and is dropped together with its normal, texture
    // coordinate and colour.
    EXPECT_EQ (aFaceSet->NumberOfVertices(), 3);
    EXPECT_EQ (aFaceSet->NumberOfNormals(), 3);
    EXPECT_EQ (aFaceSet->NumberOfTexCoords(), 3);
    EXPECT_EQ (aFaceSet->NumberOfColors(), 3);
    EXPECT_EQ (X3DIFSTest_List (aFaceSet->CoordIndex()), (std::vector<int> { 0, 1, 2 }));
    EXPECT_EQ (X3DIFSTest_List (aFaceSet->NormalIndex()), (std::vector<int> { 0, 1, 2 }));
    EXPECT_EQ (X3DIFSTest_List (aFaceSet->Attributes()), (std::vector<int> { 10 }));
    EXPECT_DOUBLE_EQ (aFaceSet->TexCoord (0, 2).X(), 2.);
    EXPECT_TRUE (aFaceSet->HasValidIndices());

    // without normals, with an own texture index list
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> aBare = X3DTest::MakeFaceSet (X3DIFSTest_Points (4), { 0, 1, 2, 2, 1, 3 });
    // A list of its own separates texture indices from points, so the two must be compacted
    // independently. Entry 3 serves only face 0.
    const int aUVIdx[] = { 3, 2, 1, 1, 2, 0 };
    aBare->AddTexCoords (aUVs.data(), aUVs.size(), aUVIdx, 6);
    X3DGeometry3D_IndexedFaceSetHelper::FaceSet aFirst;
    aFirst.insert (0);
    X3DGeometry3D_IndexedFaceSetHelper (aBare).RemoveFaces (aFirst);
    EXPECT_EQ (aBare->NumberOfVertices(), 3);
    // Point 0 is dropped and 1, 2, 3 move down to 0, 1, 2, so the remaining face 2 1 3 becomes 1 0
    // 2.
    EXPECT_EQ (X3DIFSTest_List (aBare->CoordIndex()), (std::vector<int> { 1, 0, 2 }));
    // Here the unused entry is the last one, so the rest keep their numbers and the face's part of
    // the list, 1 2 0, is unchanged.
    EXPECT_EQ (X3DIFSTest_List (aBare->TexCoordIndex()), (std::vector<int> { 1, 2, 0 }));
    EXPECT_DOUBLE_EQ (aBare->TexCoord (0, 2).X(), 0.);
}

} // namespace internal
} // namespace velto
