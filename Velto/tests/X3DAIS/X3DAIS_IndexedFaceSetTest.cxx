// Triangle and edge arrays of the face set object, built ahead of display
// without OpenGL: fans, normals, colours, feature edges, broken indices, and
// the vertices offered for picking.

#include "X3DAISTestTools.hxx"

#include <X3DRendering_Color.hxx>
#include <X3DRendering_Normal.hxx>

#include <SelectMgr_EntityOwner.hxx>
#include <SelectMgr_Selection.hxx>
#include <SelectMgr_SensitiveEntity.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace velto::internal;
using velto::ModelData_Color;
using velto::ModelData_Point;
using velto::ModelPrs_DisplayMode;
using X3DAISTest::FaceSetHandle;

namespace {

// Each call gives a new object with no arrays yet. The tests call ComputePrimitives themselves and
// then read Triangles and Edges, so no viewer is involved.
opencascade::handle<X3DAIS_IndexedFaceSet> X3DAISIFSTest_Object (const FaceSetHandle& theNode)
{
    return new X3DAIS_IndexedFaceSet (theNode, nullptr);
}

// Counts segments in either layout. An indexed array holds two indices for each segment, so the 12
// indices of a flat fold in wireframe give 6. An array without indices holds two vertices for
// each, so 10 vertices give 5. A null array means that no edges are drawn and counts as 0.
int X3DAISIFSTest_Segments (const opencascade::handle<Graphic3d_ArrayOfSegments>& theEdges)
{
    if (theEdges.IsNull()) {
        return 0;
    }
    return theEdges->EdgeNumber() > 0 ? theEdges->EdgeNumber() / 2 : theEdges->VertexNumber() / 2;
}

int X3DAISIFSTest_FeatureEdges (const FaceSetHandle& theNode)
{
    opencascade::handle<X3DAIS_IndexedFaceSet> anObject = X3DAISIFSTest_Object (theNode);
    anObject->ComputePrimitives (velto::ModelPrs_DM_FeatureEdges);
    return X3DAISIFSTest_Segments (anObject->Edges());
}

//! Two triangles sharing the edge (0,0,0)-(1,0,0), opened by theAngle: pi
//! is flat, pi / 2 a right-angled fold, near 0 folded back onto each other.
FaceSetHandle X3DAISIFSTest_Fold (double theAngle)
{
    // The last point turns around the shared edge. At pi it is (0.5, -1, 0), across from the third
    // point, and at 0.01 it lies almost on top of it.
    const std::vector<ModelData_Point> aPoints = {
        ModelData_Point (0., 0., 0.), ModelData_Point (1., 0., 0.), ModelData_Point (0.5, 1., 0.),
        ModelData_Point (0.5, std::cos (theAngle), std::sin (theAngle)) };
    // The second triangle runs along the shared edge the other way, 1 to 0, so both are oriented
    // alike and their normals agree when the pair is flat. With the same direction in both, the
    // flat case would have opposite normals.
    return X3DAISTest::MakeFaceSet (aPoints, { 0, 1, 2, 1, 0, 3 });
}

} // namespace

// The cube is made of 12 triangles. Drawing every triangle side gives 12 * 3 = 36 segments,
// diagonals included, while feature edges leave the 12 sides of the cube. The values 5 and -1 are
// cast to modes that draw nothing, and must give neither array.
TEST (X3DAIS_IndexedFaceSet, ArraysByDisplayMode)
{
    struct Case { int myMode; bool myHasTriangles; int mySegments; };
    const Case THE_CASES[] = {
        { 0, false, 36 }, { 1, true, 0 }, { 2, true, 36 }, { 3, false, 12 }, { 4, true, 12 }, { 5, false, 0 }, { -1, false, 0 },
    };
    const FaceSetHandle aCube = X3DAISTest::MakeCube();
    for (const Case& aCase : THE_CASES) {
        opencascade::handle<X3DAIS_IndexedFaceSet> anObject = X3DAISIFSTest_Object (aCube);
        anObject->ComputePrimitives (static_cast<ModelPrs_DisplayMode> (aCase.myMode));
        EXPECT_EQ (!anObject->Triangles().IsNull(), aCase.myHasTriangles) << "mode " << aCase.myMode;
        if (aCase.myHasTriangles) {
            // Each face has three vertices of its own. Shared corners are repeated, so that every
            // face can carry its own normal there.
            EXPECT_EQ (anObject->Triangles()->VertexNumber(), 3 * aCube->NumberOfFaces());
        }
        EXPECT_EQ (X3DAISIFSTest_Segments (anObject->Edges()), aCase.mySegments) << "mode " << aCase.myMode;
    }
}

// An edge is kept when it bounds a single face or when its two faces meet at a clear angle. The
// fold has 5 distinct edges: 4 outer ones, which always stay, and the shared one. At 0.01 the two
// normals are nearly opposite, yet the shared edge goes, so parallel normals count as smooth
// whichever way they point.
TEST (X3DAIS_IndexedFaceSet, FeatureEdges)
{
    struct Case { const char* myWhat; FaceSetHandle myNode; int myEdges; };
    const Case THE_CASES[] = {
        { "cube", X3DAISTest::MakeCube(), 12 },
        { "single triangle: every edge bounds one face", X3DAISTest::MakeFaceSet (
              { ModelData_Point (0., 0., 0.), ModelData_Point (1., 0., 0.), ModelData_Point (0., 1., 0.) }, { 0, 1, 2 }), 3 },
        { "coplanar pair: the shared edge goes", X3DAISIFSTest_Fold (M_PI), 4 },
        { "folded at 90 degrees: the shared edge stays", X3DAISIFSTest_Fold (M_PI / 2.), 5 },
        { "folded back onto itself: the shared edge goes", X3DAISIFSTest_Fold (0.01), 4 },
        { "closed smooth torus: no edge at all", X3DAISTest::MakeTorus (64, 32), 0 },
    };
    for (const Case& aCase : THE_CASES) {
        EXPECT_EQ (X3DAISIFSTest_FeatureEdges (aCase.myNode), aCase.myEdges) << aCase.myWhat;
    }
    // No sharp edge leaves no array to draw.
    opencascade::handle<X3DAIS_IndexedFaceSet> aTorus = X3DAISIFSTest_Object (X3DAISTest::MakeTorus (64, 32));
    aTorus->ComputePrimitives (velto::ModelPrs_DM_FeatureEdges);
    // Null and not an empty array, so code that draws the edges has to check the handle before
    // using it.
    EXPECT_TRUE (aTorus->Edges().IsNull());
}

// Wireframe takes the three sides of each triangle without looking for repeats: 2 * 3 = 6 segments
// for 5 distinct edges. The coordinates are not repeated, as the segments refer by index to the 4
// points.
TEST (X3DAIS_IndexedFaceSet, AllEdgesDrawSharedEdgesTwice)
{
    opencascade::handle<X3DAIS_IndexedFaceSet> anObject = X3DAISIFSTest_Object (X3DAISIFSTest_Fold (M_PI));
    anObject->ComputePrimitives (velto::ModelPrs_DM_Wireframe);
    ASSERT_FALSE (anObject->Edges().IsNull());
    EXPECT_EQ (X3DAISIFSTest_Segments (anObject->Edges()), 6);
    EXPECT_EQ (anObject->Edges()->VertexNumber(), 4) << "indexed over the coordinates";
}

TEST (X3DAIS_IndexedFaceSet, FlatShadingAndZeroNormals)
{
    // The second triangle is degenerate (two corners coincide).
    FaceSetHandle aNode = X3DAISTest::MakeFaceSet (
        { ModelData_Point (0., 0., 0.), ModelData_Point (1., 0., 0.), ModelData_Point (0., 1., 0.),
          ModelData_Point (0., 0., 1.) },
        { 0, 2, 3, 0, 1, 1 });
    opencascade::handle<X3DAIS_IndexedFaceSet> anObject = X3DAISIFSTest_Object (aNode);
    anObject->ComputePrimitives (velto::ModelPrs_DM_Shaded);
    ASSERT_FALSE (anObject->Triangles().IsNull());
    // Vertices count from 1, so 1 to 3 are the first triangle. It lies in the plane x = 0, so its
    // normal runs along the x axis, and either direction is accepted.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE (anObject->Triangles()->VertexNormal (i).IsEqual (gp_Dir (1., 0., 0.), 1e-6)
                     || anObject->Triangles()->VertexNormal (i).IsEqual (gp_Dir (-1., 0., 0.), 1e-6));
    }
    // Corners 0, 1, 1 span no area and their cross product is zero. Such a vector cannot be
    // normalised, and gp_Dir raises on it, so (0, 0, 1) is used instead.
    for (int i = 4; i <= 6; ++i) {
        EXPECT_TRUE (anObject->Triangles()->VertexNormal (i).IsEqual (gp_Dir (0., 0., 1.), 1e-6)) << "zero normal";
    }

    // A zero vector in the normal node is drawn as (0, 0, 1) too; others are normalised.
    const velto::internal::ModelData_BaseVector<float> aNormals[] = {
        { 0.f, 0.f, 0.f }, { 0.f, 3.f, 0.f }, { 0.f, 0.f, -2.f } };
    // One index for each corner, 6 for the two triangles. The vector of indices is a temporary
    // that lives until the end of this statement.
    aNode->AddNormals (aNormals, 3, std::vector<int> { 0, 1, 2, 0, 1, 2 }.data(), 6);
    // The same object is computed again, so the arrays have to be rebuilt with the normals now in
    // the node. The normals of the node replace the flat ones: vertex 3 gets (0, 0, -2) shortened
    // to (0, 0, -1), with its sign kept.
    anObject->ComputePrimitives (velto::ModelPrs_DM_Shaded);
    EXPECT_TRUE (anObject->Triangles()->VertexNormal (1).IsEqual (gp_Dir (0., 0., 1.), 1e-6));
    EXPECT_TRUE (anObject->Triangles()->VertexNormal (2).IsEqual (gp_Dir (0., 1., 0.), 1e-6));
    EXPECT_TRUE (anObject->Triangles()->VertexNormal (3).IsEqual (gp_Dir (0., 0., -1.), 1e-6));
}

TEST (X3DAIS_IndexedFaceSet, VertexColours)
{
    FaceSetHandle aNode = X3DAISIFSTest_Fold (M_PI / 2.);
    const ModelData_Color aColors[] = { ModelData_Color (1.f, 0.f, 0.f), ModelData_Color (0.f, 1.f, 0.f),
                                        ModelData_Color (0.f, 0.f, 1.f), ModelData_Color (2.f, 0.5f, -1.f) };
    // No colour indices are given, so the coordinate indices choose the colours as well.
    aNode->AddColors (aColors, 4);
    opencascade::handle<X3DAIS_IndexedFaceSet> anObject = X3DAISIFSTest_Object (aNode);
    anObject->ComputePrimitives (velto::ModelPrs_DM_ShadedWithFeatureEdges);
    ASSERT_FALSE (anObject->Triangles().IsNull());
    ASSERT_TRUE (anObject->Triangles()->HasVertexColors());
    Graphic3d_Vec4ub aColor;
    // Vertex 6 is the last corner of the second triangle, coordinate 3, and so takes the fourth
    // colour (2, 0.5, -1). Clamping gives 1 and 0 at the ends, and 0.5 * 255 = 127.5 is cut down
    // to 127.
    anObject->Triangles()->VertexColor (6, aColor);
    EXPECT_EQ (aColor, Graphic3d_Vec4ub (255, 127, 0, 255)) << "out-of-range colour clamped";

    // With colours the edges carry their own vertices.
    ASSERT_FALSE (anObject->Edges().IsNull());
    EXPECT_TRUE (anObject->Edges()->HasVertexColors());
    // Colours are stored with the vertices, so each of the 5 feature edges has two vertices of its
    // own instead of indices into shared ones.
    EXPECT_EQ (anObject->Edges()->VertexNumber(), 2 * 5);
}

// One bad index empties both arrays in every mode, and does not just leave out the triangle it
// belongs to. The indices therefore have to be checked before anything is built.
TEST (X3DAIS_IndexedFaceSet, BrokenIndicesDrawNothing)
{
    struct Case { const char* myWhat; std::function<void (const FaceSetHandle&)> myBreak; };
    const Case THE_CASES[] = {
        { "coordinate index past the end", [] (const FaceSetHandle& theNode) { (*theNode->CoordIndex())[4] = 99; } },
        { "negative coordinate index", [] (const FaceSetHandle& theNode) { (*theNode->CoordIndex())[0] = -7; } },
        { "colour index past the end", [] (const FaceSetHandle& theNode) {
              const ModelData_Color aColor (1.f, 0.f, 0.f);
              // A single colour for the whole cube: with no colour indices, each coordinate index
              // above 0 points past the end of the colours.
              theNode->AddColors (&aColor, 1);
          } },
    };
    for (const Case& aCase : THE_CASES) {
        // Made anew for each case, because the case changes the node itself and the damage would
        // otherwise carry over.
        FaceSetHandle aNode = X3DAISTest::MakeCube();
        aCase.myBreak (aNode);
        for (const int aMode : { 0, 1, 2, 3, 4 }) {
            opencascade::handle<X3DAIS_IndexedFaceSet> anObject = X3DAISIFSTest_Object (aNode);
            anObject->ComputePrimitives (static_cast<ModelPrs_DisplayMode> (aMode));
            EXPECT_TRUE (anObject->Triangles().IsNull()) << aCase.myWhat;
            EXPECT_TRUE (anObject->Edges().IsNull()) << aCase.myWhat;
        }
    }
}

TEST (X3DAIS_IndexedFaceSet, PickedAsOneObject)
{
    const FaceSetHandle                        aCube    = X3DAISTest::MakeCube();
    opencascade::handle<X3DAIS_IndexedFaceSet> anObject = X3DAISIFSTest_Object (aCube);
    opencascade::handle<SelectMgr_Selection>   aSelection = new SelectMgr_Selection (0);
    anObject->ComputeSelection (aSelection, 0);
    EXPECT_FALSE (aSelection->IsEmpty());
    opencascade::handle<SelectMgr_EntityOwner> anOwner;
    // Every sensitive entity must share one owner, since the kernel detects and highlights by
    // owner. With several, a pick would return only a part of the face set.
    for (const opencascade::handle<SelectMgr_SensitiveEntity>& anEntity : aSelection->Entities()) {
        const opencascade::handle<SelectMgr_EntityOwner>& aThis = anEntity->BaseSensitive()->OwnerId();
        // The first entity finds anOwner null and sets it; each later one is compared with the
        // entity before it.
        EXPECT_TRUE (anOwner.IsNull() || anOwner == aThis) << "one owner for the whole object";
        anOwner = aThis;
    }

    // Without a node, or without coordinates, nothing is offered.
    opencascade::handle<X3DAIS_IndexedFaceSet> anEmpty = X3DAISIFSTest_Object (new X3DGeometry3D_IndexedFaceSet());
    opencascade::handle<SelectMgr_Selection>   anEmptySelection = new SelectMgr_Selection (0);
    anEmpty->ComputeSelection (anEmptySelection, 0);
    // Building the arrays of a node without coordinates must also end quietly, with no triangles.
    anEmpty->ComputePrimitives (velto::ModelPrs_DM_ShadedWithBoundaries);
    EXPECT_EQ (anEmptySelection->Entities().Size(), 0);
    EXPECT_TRUE (anEmpty->Triangles().IsNull());
}

TEST (X3DAIS_IndexedFaceSet, KeepsItsNodeAndAppearance)
{
    const FaceSetHandle                        aCube    = X3DAISTest::MakeCube();
    opencascade::handle<X3DAIS_IndexedFaceSet> anObject = X3DAISIFSTest_Object (aCube);
    EXPECT_TRUE (anObject->Appearance().IsNull());
    // Compares handles, so the object has to hold the very node it was given and not a copy. Later
    // changes to that node are then seen by the next ComputePrimitives.
    EXPECT_EQ (anObject->Node(), aCube);
    opencascade::handle<X3DShape_Appearance> anAppearance = new X3DShape_Appearance();
    anObject->SetAppearance (anAppearance);
    EXPECT_EQ (anObject->Appearance(), anAppearance);
    // Both checks go through the kernel's own type information, which must name X3DAIS_Geometry as
    // an ancestor for IsKind to succeed.
    EXPECT_TRUE (anObject->IsKind (STANDARD_TYPE (X3DAIS_Geometry)));
    EXPECT_STREQ (anObject->DynamicType()->Name(), "X3DAIS_IndexedFaceSet");
}
