/*
 * Checks triangle, line and point sets through their public calls and, where those do not reach
 * far enough, through the implementation object behind a set. A set starts out null, reads as
 * empty, and gets its object when data is first added. Sets act as handles, so what one adds shows
 * up in another over the same face set. The conversion test turns a triangle set into a kernel
 * triangulation, first plain, then with attributes, then with a bad index list. The tests share
 * one constant square and build their own sets, so they do not depend on their order.
 */
#include <ModelData_Appearance.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_IndexedTriangleSetConverter.hxx>
#include <ModelData_IndexedTriangleSetImpl.hxx>
#include <ModelData_Material.hxx>
#include <ModelData_PolyLine2dSet.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyLineSetImpl.hxx>
#include <ModelData_PolyPointSet.hxx>
#include <ModelData_PolyPointSetImpl.hxx>
#include <X3DShape_Appearance.hxx>

#include <Poly_Triangulation.hxx>
#include <TopLoc_Location.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

using namespace velto;
using velto::internal::ModelData_BaseVector;

namespace {

// Corners run counter-clockwise seen from +z, so the normal (0, 0, 1) used below fits the
// triangles 0, 1, 2 and 0, 2, 3.
const ModelData_Point THE_POLYSET_SQUARE[4] = { ModelData_Point (0, 0, 0), ModelData_Point (1, 0, 0),
                                                ModelData_Point (1, 1, 0), ModelData_Point (0, 1, 0) };

// Gives access to the face set, shape node and location, which the tests need to look beneath the
// public interface.
internal::ModelData_IndexedTriangleSetImpl* PolySetTest_Impl (const ModelData_IndexedTriangleSet& theSet)
{
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_IndexedTriangleSetImpl> (theSet);
}

} // namespace

TEST (ModelData_PolySetTest, NullTriangleSet)
{
    ModelData_IndexedTriangleSet aSet;
    EXPECT_EQ (aSet.NumberOfFaces(), 0);
    EXPECT_EQ (aSet.NumberOfNormals(), 0);
    EXPECT_EQ (aSet.NumberOfUVCoordinates(), 0);
    EXPECT_EQ (aSet.NumberOfVertices(), 0);
    EXPECT_EQ (aSet.NumberOfColors(), 0);
    EXPECT_FALSE (aSet.HasColors());
    EXPECT_FALSE (aSet.HasNormals());
    EXPECT_TRUE (aSet.IsEmpty());
    EXPECT_TRUE (aSet.Appearance().IsNull());
    // Setting an appearance must not bring a null set to life: the call is dropped and the set
    // stays null.
    aSet.SetAppearance (ModelData_Appearance (ModelData_Material()));
    EXPECT_TRUE (aSet.IsNull());
    EXPECT_TRUE (aSet.Appearance().IsNull());
    // The counts answer 0 on a null set, but reading a vertex has no value to return and throws.
    EXPECT_THROW (aSet.Coordinate (0), Standard_Failure);
    EXPECT_EQ (ModelData_IndexedTriangleSet::GetTypeId(), 2205);

    const ModelData_Point aSix[6] = { THE_POLYSET_SQUARE[0], THE_POLYSET_SQUARE[1], THE_POLYSET_SQUARE[2],
                                      THE_POLYSET_SQUARE[0], THE_POLYSET_SQUARE[2], THE_POLYSET_SQUARE[3] };
    // Without an index list each three points in a row form a triangle, so six points give two
    // faces. Equal points are not merged: face 1 starts at index 3, although point 3 repeats point
    // 0.
    aSet.AddCoordinates (aSix, 6);
    EXPECT_FALSE (aSet.IsNull());
    ASSERT_EQ (aSet.NumberOfFaces(), 2);
    EXPECT_EQ (aSet.CoordinateIndex (1, 0), 3);
    EXPECT_EQ (aSet.CoordinateIndex (1, 2), 5);
    EXPECT_EQ (aSet.TypeId(), 2205);
    EXPECT_FALSE (PolySetTest_Impl (aSet)->FaceSet().Solid());
}

TEST (ModelData_PolySetTest, IndexedFormsAndSharing)
{
    ModelData_IndexedTriangleSet aSet ((ModelData_BaseObject::initialized()));
    const int aTris[6] = { 0, 1, 2, 0, 2, 3 };
    aSet.AddCoordinates (THE_POLYSET_SQUARE, 4, aTris, 6);
    const ModelData_BaseVector<float> aN[1] = { ModelData_BaseVector<float> (0.f, 0.f, 1.f) };
    // One index per triangle corner: all six corners of the two faces share normal 0, so a single
    // stored normal serves the whole square.
    const int aNIdx[6] = { 0, 0, 0, 0, 0, 0 };
    aSet.AddNormals (aN, 1, aNIdx, 6);
    EXPECT_EQ (aSet.NumberOfFaces(), 2);
    EXPECT_TRUE (aSet.HasNormals());
    EXPECT_EQ (aSet.VertexNormal (1, 2).Z(), 1.f);
    // Face 1, corner 2 is entry 1 * 3 + 2 = 5 of aTris, which names point 3.
    EXPECT_TRUE (aSet.Coordinate (1, 2).IsEqual (THE_POLYSET_SQUARE[3], 0.));

    // A polygon of four corners is split into a fan of two triangles.
    ModelData_IndexedTriangleSet aQuad;
    const int aPoly[4] = { 0, 1, 2, 3 };
    // Holds the corner count of each polygon; aPoly is read in runs of these lengths.
    const int aCounts[1] = { 4 };
    aQuad.AddCoordinates (THE_POLYSET_SQUARE, 4, aPoly, aCounts, 1);
    EXPECT_EQ (aQuad.NumberOfFaces(), 2);

    // Two handles over one face set see each other's additions.
    const ModelData_IndexedTriangleSet aView (PolySetTest_Impl (aSet)->FaceSet());
    EXPECT_EQ (aView.NumberOfFaces(), 2);
    ModelData_IndexedTriangleSet aWriter = aView;
    // Three more points without indices add one face, 2 + 1 = 3. The face is read back through
    // aSet, although aWriter was copied from aView and never from aSet.
    aWriter.AddCoordinates (THE_POLYSET_SQUARE, 3);
    EXPECT_EQ (aSet.NumberOfFaces(), 3);
}

// Index lists come from files: indices outside the points given, lists that
// are not whole triangles and polygons of fewer than three corners are
// refused before they reach the face set, so no triangle can ever name a
// vertex that does not exist.
TEST (ModelData_PolySetTest, BadIndicesAreRefused)
{
    const int aOutOfRange[3] = { 0, 1, 4 };
    const int aNegative[3] = { 0, -1, 2 };
    const int aPartial[4] = { 0, 1, 2, 3 };
    struct Case { const int* myIndices; size_t myCount; };
    // Four points allow indices 0 to 3, so 4 and -1 fall outside. In the last case the indices are
    // valid, but four of them do not make whole triangles.
    const Case aCases[] = { { aOutOfRange, 3 }, { aNegative, 3 }, { aPartial, 4 } };
    for (const Case& c : aCases) {
        ModelData_IndexedTriangleSet aSet;
        aSet.AddCoordinates (THE_POLYSET_SQUARE, 4, c.myIndices, c.myCount);
        // Refused data still leaves an initialized set, so callers must look at the counts and not
        // at IsNull() to learn whether anything was added. No points are kept either.
        EXPECT_FALSE (aSet.IsNull());
        EXPECT_EQ (aSet.NumberOfFaces(), 0);
        EXPECT_EQ (aSet.NumberOfVertices(), 0);
    }
    ModelData_IndexedTriangleSet aPoly;
    const int aTwoCorners[1] = { 2 };
    const int anIdx[2] = { 0, 1 };
    aPoly.AddCoordinates (THE_POLYSET_SQUARE, 4, anIdx, aTwoCorners, 1);
    EXPECT_EQ (aPoly.NumberOfFaces(), 0);
    // The fan's first triangle 0, 1, 2 would be valid, yet the index 9 refuses the polygon as a
    // whole, so no half polygon stays behind.
    const int aBadPoly[4] = { 0, 1, 2, 9 };
    const int aFour[1] = { 4 };
    aPoly.AddCoordinates (THE_POLYSET_SQUARE, 4, aBadPoly, aFour, 1);
    EXPECT_EQ (aPoly.NumberOfFaces(), 0);

    // Attributes are checked the same way.
    ModelData_IndexedTriangleSet aSet;
    const int aTri[3] = { 0, 1, 2 };
    aSet.AddCoordinates (THE_POLYSET_SQUARE, 3, aTri, 3);
    const ModelData_BaseVector<float> aN[1] = { ModelData_BaseVector<float> (0.f, 0.f, 1.f) };
    // With one normal, 0 is the sole valid index. The trailing 1 drops the whole call, including
    // the normal itself, hence the count of 0.
    const int aBadN[3] = { 0, 0, 1 };
    aSet.AddNormals (aN, 1, aBadN, 3);
    EXPECT_EQ (aSet.NumberOfNormals(), 0);
}

TEST (ModelData_PolySetTest, ConvertToTriangulation)
{
    ModelData_IndexedTriangleSet anEmpty;
    EXPECT_TRUE (ModelData_IndexedTriangleSetConverter::Convert (anEmpty).IsNull());

    ModelData_IndexedTriangleSet aSet;
    // The corners start at 2 on purpose: a converter that numbered nodes 1, 2, 3 in sequence, or
    // sorted them, would fail the checks below.
    const int aTri[3] = { 2, 0, 1 };
    aSet.AddCoordinates (THE_POLYSET_SQUARE, 3, aTri, 3);
    const Handle (Poly_Triangulation) aT = ModelData_IndexedTriangleSetConverter::Convert (aSet);
    ASSERT_FALSE (aT.IsNull());
    EXPECT_EQ (aT->NbNodes(), 3);
    EXPECT_EQ (aT->NbTriangles(), 1);
    int n1, n2, n3;
    aT->Triangle (1).Get (n1, n2, n3);
    EXPECT_EQ (n1, 3);  // 0-based set, 1-based kernel nodes, corner order kept
    EXPECT_EQ (n2, 1);
    EXPECT_EQ (n3, 2);
    EXPECT_TRUE (THE_POLYSET_SQUARE[2].IsEqual (ModelData_Point (aT->Node (3)), 0.));
    EXPECT_FALSE (aT->HasUVNodes());
    EXPECT_FALSE (aT->HasNormals());

    // Per-vertex normals and texture coordinates go along.
    internal::ModelData_IndexedTriangleSetImpl* anImpl = PolySetTest_Impl (aSet);
    // One normal and one texture point per vertex, added without index lists, so entry i belongs
    // to vertex i. The point (i, 2 * i) differs per vertex, which exposes a shifted mapping:
    // vertex 2 gets (2, 4) and becomes node 3.
    for (int i = 0; i < 3; ++i) {
        anImpl->AddNormal (ModelData_BaseVector<float> (0.f, 0.f, 1.f));
        anImpl->AddUVCoordinate (ModelData_Point2d (i, 2 * i));
    }
    const Handle (Poly_Triangulation) aT2 = ModelData_IndexedTriangleSetConverter::Convert (aSet);
    ASSERT_TRUE (aT2->HasNormals());
    ASSERT_TRUE (aT2->HasUVNodes());
    EXPECT_EQ (aT2->Normal (2).Z(), 1.);
    EXPECT_EQ (aT2->UVNode (3).Y(), 4.);

    // A face set filled behind the set's back with a bad index is not
    // handed to the kernel.
    internal::X3DGeometry3D_IndexedFaceSet& aFaces = anImpl->FaceSet();
    // Index 7 lies beyond the three points. SetCoordIndex() replaces the list directly and skips
    // the check made by AddCoordinates(), so the converter has to test the indices itself and
    // answer with a null handle.
    opencascade::handle<internal::X3DBase_MFInt32> aBad = new internal::X3DBase_MFInt32();
    for (int i : { 0, 1, 7 }) {
        aBad->push_back (i);
    }
    aFaces.SetCoordIndex (aBad);
    EXPECT_TRUE (ModelData_IndexedTriangleSetConverter::Convert (aSet).IsNull());
}

TEST (ModelData_PolySetTest, AppearanceAndLocation)
{
    ModelData_IndexedTriangleSet aSet;
    aSet.AddCoordinates (THE_POLYSET_SQUARE, 3);
    const ModelData_Appearance anApp (ModelData_Material (ModelData_Color (1.f, 0.f, 0.f, 1.f)));
    aSet.SetAppearance (anApp);
    EXPECT_TRUE (aSet.Appearance() == anApp);
    const internal::X3DShape_Shape& aNode = *PolySetTest_Impl (aSet)->ShapeNode();
    // The appearance must also reach the X3D shape node, not just the value that the set returns.
    EXPECT_FALSE (aNode.Appearance().IsNull());

    gp_Trsf aT;
    aT.SetTranslation (gp_Vec (0, 0, 5));
    PolySetTest_Impl (aSet)->SetLocation (TopLoc_Location (aT));
    // Coordinate() applies the location: the stored point (1, 1, 0) is read as (1, 1, 5).
    EXPECT_DOUBLE_EQ (aSet.Coordinate (2).Z(), 5.);
}

TEST (ModelData_PolySetTest, LineAndPointSets)
{
    ModelData_PolyLineSet aLines;
    EXPECT_EQ (aLines.NumberOfPolyLines(), 0);
    EXPECT_EQ (aLines.NumberOfVertices (0), 0);
    aLines.AddPolyLine (THE_POLYSET_SQUARE, 3);
    // Starts at the third corner, so this polyline holds corners 2 and 3, and its vertex 1 is
    // THE_POLYSET_SQUARE[3].
    aLines.AddPolyLine (THE_POLYSET_SQUARE + 2, 2);
    EXPECT_EQ (aLines.NumberOfPolyLines(), 2);
    EXPECT_EQ (aLines.NumberOfVertices (1), 2);
    EXPECT_EQ (aLines.NumberOfVertices(), 5);
    EXPECT_TRUE (aLines.Coordinate (1, 1).IsEqual (THE_POLYSET_SQUARE[3], 0.));
    EXPECT_EQ (ModelData_PolyLineSet::GetTypeId(), 2210);

    ModelData_PolyLineSet aCopy;
    // Adding a null set is a no-op that leaves the target null.
    aCopy.AddPolyLines (ModelData_PolyLineSet());
    EXPECT_TRUE (aCopy.IsNull());
    aCopy.AddPolyLines (aLines);
    EXPECT_EQ (aCopy.NumberOfPolyLines(), 2);
    EXPECT_TRUE (aCopy.Coordinate (1, 0).IsEqual (THE_POLYSET_SQUARE[2], 0.));
    // Source and target are the same object here, so the number of polylines to copy must not grow
    // with the copying. The copies follow the originals: polyline 3 repeats polyline 1.
    aCopy.AddPolyLines (aCopy); // onto itself: both polylines once more
    EXPECT_EQ (aCopy.NumberOfPolyLines(), 4);
    EXPECT_TRUE (aCopy.Coordinate (3, 1).IsEqual (THE_POLYSET_SQUARE[3], 0.));

    ModelData_PolyPointSet aPoints;
    // Zero points add no vertex but still initialize the set.
    aPoints.Add (THE_POLYSET_SQUARE, 0);
    EXPECT_FALSE (aPoints.IsNull());
    EXPECT_EQ (aPoints.NumberOfVertices(), 0);
    aPoints.Add (THE_POLYSET_SQUARE, 4);
    EXPECT_EQ (aPoints.NumberOfVertices(), 4);
    EXPECT_EQ (aPoints.TypeId(), 2215);
}

TEST (ModelData_PolySetTest, TwoDimensionalPolylines)
{
    const ModelData_Point2d aPts[5] = { ModelData_Point2d (0, 0), ModelData_Point2d (1, 0), ModelData_Point2d (2, 0),
                                        ModelData_Point2d (5, 5), ModelData_Point2d (6, 6) };
    ModelData_PolyLine2dSet aSet;
    EXPECT_EQ (aSet.NumberOfPolyLines(), 0);
    aSet.AddPolyLine (aPts, 3);
    EXPECT_FALSE (aSet.IsNull());
    aSet.AddPolyLine (aPts + 3, 2);
    EXPECT_EQ (aSet.NumberOfPolyLines(), 2);
    EXPECT_TRUE (aSet.Coordinate (1, 1).IsEqual (aPts[4], 0.));
    // Valid polylines are 0 and 1; an index past the end counts 0 vertices and does not throw.
    EXPECT_EQ (aSet.NumberOfVertices (2), 0);
    EXPECT_EQ (aSet.NumberOfVertices(), 5);

    ModelData_PolyLine2dSet anOther;
    anOther.AddPolyLines (ModelData_PolyLine2dSet());
    EXPECT_TRUE (anOther.IsNull());
    anOther.AddPolyLines (aSet);
    EXPECT_EQ (anOther.NumberOfPolyLines(), 2);
    EXPECT_EQ (anOther.NumberOfVertices (0), 3);
    // An empty polyline is kept as an entry of its own, so the polyline count rises while its
    // vertex count is 0.
    anOther.AddPolyLine (aPts, 0);
    EXPECT_EQ (anOther.NumberOfPolyLines(), 3);
    EXPECT_EQ (anOther.NumberOfVertices (2), 0);
    EXPECT_EQ (ModelData_PolyLine2dSet::GetTypeId(), 2260);
}
