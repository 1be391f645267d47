// Whole X3D trees to kernel objects: grouping, transforms, shared drawer and
// highlight styles, unsupported nodes, and the shared X3D test files, whose
// computed primitives must count what their face sets hold.

#include "X3DAISTestTools.hxx"

#include <VeltoLogCapture.hxx>
#include <VeltoTest.hxx>

#include <ModelPrs_InteractiveObjectFactoryHelper.hxx>
#include <X3DAIS_LineSet.hxx>
#include <X3DAIS_PointSet.hxx>
#include <X3DGeometry3D_Box.hxx>
#include <X3DGrouping_Group.hxx>
#include <X3DGrouping_Switch.hxx>
#include <X3DGrouping_Transform.hxx>
#include <X3DRendering_LineSet.hxx>
#include <X3DShape_Appearance.hxx>
#include <X3DShape_Shape.hxx>

#include <AIS_ConnectedInteractive.hxx>
#include <AIS_MultipleConnectedInteractive.hxx>

#include <gtest/gtest.h>

using namespace velto::internal;
using velto::ModelData_Point;

namespace {

// One face over three points, so it holds one triangle. The -1 closes the face in coordIndex.
// Single quotes keep the text usable inside C++ string literals without escapes.
const char* const X3DAISFactoryTest_Triangle =
    "<IndexedFaceSet coordIndex='0 1 2 -1'><Coordinate point='0 0 0 1 0 0 0 1 0'/></IndexedFaceSet>";

// Wraps theGeometry in a Shape with a red material. An empty theDef leaves the DEF attribute out
// altogether; with "C" the text starts with <Shape DEF='C'>, which a later <Shape USE='C'/> can
// name to show the same node again.
std::string X3DAISFactoryTest_Shape (const std::string& theGeometry, const std::string& theDef = "")
{
    return "<Shape" + (theDef.empty() ? std::string() : " DEF='" + theDef + "'")
         + "><Appearance><Material diffuseColor='1 0 0'/></Appearance>" + theGeometry + "</Shape>";
}

// Parses theScene and hands its root to the factory. The result may be null, which several tests
// expect. A drawer is passed in when a test must compare it with the one the object ends up with.
opencascade::handle<AIS_InteractiveObject> X3DAISFactoryTest_Create (const std::string& theScene,
                                                                      const opencascade::handle<Prs3d_Drawer>& theDrawer =
                                                                          X3DAISTest::NewDrawer())
{
    const opencascade::handle<X3DCore_X3DNode> aRoot = X3DAISTest::SceneRoot (X3DAISTest::Scene (theScene));
    // EXPECT and not ASSERT, because the fatal macros return without a value and so cannot stand
    // in a function that returns one. A scene that does not parse is reported with its text, and a
    // null root then goes on to the factory, which answers null.
    EXPECT_FALSE (aRoot.IsNull()) << theScene;
    return X3DAIS_InteractiveObjectFactory::Create (aRoot, theDrawer);
}

// Copies the child list into a vector in list order, so that tests can check its size and reach
// members by index.
std::vector<opencascade::handle<PrsMgr_PresentableObject>> X3DAISFactoryTest_Children (
    const opencascade::handle<AIS_InteractiveObject>& theObject)
{
    std::vector<opencascade::handle<PrsMgr_PresentableObject>> aChildren;
    for (const opencascade::handle<PrsMgr_PresentableObject>& aChild : theObject->Children()) {
        aChildren.push_back (aChild);
    }
    return aChildren;
}

// The members of a group object are connections that refer to the real object. The cast unwraps
// one of them; a child that is not a connection gives null.
opencascade::handle<AIS_InteractiveObject> X3DAISFactoryTest_Target (const opencascade::handle<PrsMgr_PresentableObject>& theChild)
{
    const opencascade::handle<AIS_ConnectedInteractive> aConnected = opencascade::handle<AIS_ConnectedInteractive>::DownCast (theChild);
    return aConnected.IsNull() ? nullptr : aConnected->ConnectedTo();
}

//! Triangles and edges drawn in mode 2 by the face set objects under theObject.
void X3DAISFactoryTest_Count (const opencascade::handle<AIS_InteractiveObject>& theObject, int& theFaceSets,
                              int& theTriangles, int& theEdges)
{
    // The three results are overwritten, not added to, so a caller may pass variables that already
    // hold values.
    theFaceSets = theTriangles = theEdges = 0;
    X3DAISTest::ForEachGeometry (theObject, [&] (const opencascade::handle<AIS_InteractiveObject>& theGeometry) {
        const opencascade::handle<X3DAIS_IndexedFaceSet> aFaceSet = opencascade::handle<X3DAIS_IndexedFaceSet>::DownCast (theGeometry);
        if (aFaceSet.IsNull()) {
            return;
        }
        ++theFaceSets;
        // The arrays do not exist until they are computed, and no presentation is made here that
        // would do it. Shaded with boundaries is the mode used because it yields both triangles
        // and edges in one call.
        aFaceSet->ComputePrimitives (velto::ModelPrs_DM_ShadedWithBoundaries);
        // Triangles do not share vertices, so three vertices make one: a cube of six quads gives
        // 36 vertices, hence 12 triangles. A missing array adds nothing.
        theTriangles += aFaceSet->Triangles().IsNull() ? 0 : aFaceSet->Triangles()->VertexNumber() / 3;
        // EdgeNumber() counts indices, two to a segment, so 6 indices are 3 edges. The vertex
        // count would not do, since the segments are indexed over shared corners: the 8 corners of
        // a cube serve its whole wireframe.
        theEdges += aFaceSet->Edges().IsNull() ? 0 : aFaceSet->Edges()->EdgeNumber() / 2;
    });
}

} // namespace

TEST (X3DAIS_InteractiveObjectFactory, NullAndEmptyTrees)
{
    EXPECT_TRUE (X3DAIS_InteractiveObjectFactory::Create (nullptr, X3DAISTest::NewDrawer()).IsNull());
    EXPECT_TRUE (X3DAIS_InteractiveObjectFactory::Create (new X3DGrouping_Group(), X3DAISTest::NewDrawer()).IsNull());
    // Kinds the kit does not show make nothing, and take no place in their group.
    EXPECT_TRUE (X3DAISFactoryTest_Create ("<Group>" + X3DAISFactoryTest_Shape ("<Box/>")
                                           + X3DAISFactoryTest_Shape ("<Sphere/>") + "</Group>").IsNull());
    // The box is set on the node directly instead of being parsed, so the null result comes from
    // the factory itself and not from what the reader makes of the text.
    opencascade::handle<X3DShape_Shape> aShape = new X3DShape_Shape();
    aShape->SetGeometry (new X3DGeometry3D_Box());
    EXPECT_TRUE (X3DAIS_InteractiveObjectFactory::Create (aShape, X3DAISTest::NewDrawer()).IsNull());
}

TEST (X3DAIS_InteractiveObjectFactory, OneShapeGivesItsObjectItself)
{
    const opencascade::handle<Prs3d_Drawer> aDrawer = X3DAISTest::NewDrawer();
    const opencascade::handle<AIS_InteractiveObject> anObject =
        X3DAISFactoryTest_Create (X3DAISFactoryTest_Shape (X3DAISFactoryTest_Triangle), aDrawer);
    // The cast fails if the factory puts a group object around a lone shape, so a non-null result
    // proves that the face set object came back bare.
    const opencascade::handle<X3DAIS_IndexedFaceSet> aFaceSet = opencascade::handle<X3DAIS_IndexedFaceSet>::DownCast (anObject);
    ASSERT_FALSE (aFaceSet.IsNull());
    // Comparing handles compares the objects they point to, not their contents. Equality therefore
    // means one shared drawer: an equal copy would fail here.
    EXPECT_EQ (aFaceSet->Attributes(), aDrawer) << "the drawer is shared, not copied";
    ASSERT_FALSE (aFaceSet->Appearance().IsNull());
    // Again a comparison by identity: the helper must return the same style object to the factory
    // and to this test, so a style made anew on each call would fail.
    EXPECT_EQ (aFaceSet->HilightAttributes(), ModelPrs_InteractiveObjectFactoryHelper::GetHilightStyle());
    EXPECT_EQ (aFaceSet->DynamicHilightAttributes(), ModelPrs_InteractiveObjectFactoryHelper::DynamicHilightStyle());
    // Mode 0 draws the edges of a face set without its faces, so a highlighted object shows its
    // wireframe.
    EXPECT_EQ (aFaceSet->HilightAttributes()->DisplayMode(), 0);
}

TEST (X3DAIS_InteractiveObjectFactory, GroupsCombineTheirChildrenInOrder)
{
    const opencascade::handle<AIS_InteractiveObject> anObject = X3DAISFactoryTest_Create (
        "<Group>" + X3DAISFactoryTest_Shape ("<LineSet vertexCount='2'><Coordinate point='0 0 0 1 1 1'/></LineSet>")
        + X3DAISFactoryTest_Shape ("<Box/>") + X3DAISFactoryTest_Shape ("<PointSet><Coordinate point='0 0 0'/></PointSet>")
        + "</Group>");
    ASSERT_TRUE (anObject->IsKind (STANDARD_TYPE (AIS_MultipleConnectedInteractive)));
    EXPECT_EQ (anObject->HilightAttributes(), ModelPrs_InteractiveObjectFactoryHelper::GetHilightStyle());
    const auto aChildren = X3DAISFactoryTest_Children (anObject);
    // Three shapes went in, but the Box makes no object and leaves no gap: the point set, third in
    // the scene, is found at index 1. ASSERT stops the test before the indexing below could run
    // past the end.
    ASSERT_EQ (aChildren.size(), 2u);
    EXPECT_TRUE (X3DAISFactoryTest_Target (aChildren[0])->IsKind (STANDARD_TYPE (X3DAIS_LineSet)));
    EXPECT_TRUE (X3DAISFactoryTest_Target (aChildren[1])->IsKind (STANDARD_TYPE (X3DAIS_PointSet)));
}

TEST (X3DAIS_InteractiveObjectFactory, Transforms)
{
    const std::string aShape = X3DAISFactoryTest_Shape (X3DAISFactoryTest_Triangle);
    // Identity: the child's object passes unchanged.
    EXPECT_TRUE (X3DAISFactoryTest_Create ("<Transform>" + aShape + "</Transform>")->IsKind (STANDARD_TYPE (X3DAIS_IndexedFaceSet)));

    // Any other: one connection that carries it.
    const opencascade::handle<AIS_InteractiveObject> aMoved =
        X3DAISFactoryTest_Create ("<Transform translation='1 2 3'>" + aShape + "</Transform>");
    ASSERT_TRUE (aMoved->IsKind (STANDARD_TYPE (AIS_MultipleConnectedInteractive)));
    // The translation is read from the connection below the group object, which is where the
    // factory puts it, and not from aMoved itself.
    const auto aChildren = X3DAISFactoryTest_Children (aMoved);
    ASSERT_EQ (aChildren.size(), 1u);
    EXPECT_TRUE (aChildren[0]->LocalTransformation().TranslationPart().IsEqual (gp_XYZ (1., 2., 3.), 1e-12));

    // A Group whose first child is a Transform: the later children join the
    // Transform's group object, untransformed.
    const opencascade::handle<AIS_InteractiveObject> aGroup = X3DAISFactoryTest_Create (
        "<Group><Transform translation='5 0 0'>" + aShape + "</Transform>" + aShape + "</Group>");
    const auto aMembers = X3DAISFactoryTest_Children (aGroup);
    // Two members side by side, not a group inside a group. The first carries the translation by
    // 5; the second must be the identity, because a shape placed beside a Transform in the scene
    // must not move with it.
    ASSERT_EQ (aMembers.size(), 2u);
    EXPECT_NEAR (aMembers[0]->LocalTransformation().TranslationPart().X(), 5., 1e-12);
    EXPECT_EQ (aMembers[1]->LocalTransformation().Form(), gp_Identity);
}

// The kernel raises on a zero scale: the tree must not be lost for it.
TEST (X3DAIS_InteractiveObjectFactory, TransformThatCannotBeMadeShowsItsChildrenInPlace)
{
    opencascade::handle<X3DShape_Shape> aShape = new X3DShape_Shape();
    aShape->SetGeometry (X3DAISTest::MakeCube());
    opencascade::handle<X3DGrouping_Transform> aTransform = new X3DGrouping_Transform();
    // With all three factors zero no kernel transformation can be built. The translation set next
    // is valid by itself, but it is part of the same transformation and is dropped with it.
    aTransform->SetScale (0., 0., 0.);
    aTransform->SetTranslation (1., 0., 0.);
    aTransform->AddChildren (aShape);
    // The capture has to exist before Create() runs, or the message checked at the end would be
    // missed.
    VeltoTest::LogCapture aLog;
    opencascade::handle<AIS_InteractiveObject> anObject;
    // The handle is declared outside the macro, since a variable declared inside its statement
    // would not be visible to the checks that follow.
    ASSERT_NO_THROW (anObject = X3DAIS_InteractiveObjectFactory::Create (aTransform, X3DAISTest::NewDrawer()));
    ASSERT_FALSE (anObject.IsNull());
    // The bare face set object comes back, with no connection around it: the child is treated as
    // if its parent were an identity Transform.
    EXPECT_TRUE (anObject->IsKind (STANDARD_TYPE (X3DAIS_IndexedFaceSet)));
    EXPECT_EQ (aLog.Count ("the transformation cannot be made"), 1u) << aLog.All();
}

TEST (X3DAIS_InteractiveObjectFactory, SwitchAtTheRootKeepsTheLastShape)
{
    opencascade::handle<X3DRendering_LineSet> aLines = new X3DRendering_LineSet();
    // AddPolyline() takes a pointer and a count. The temporary vector lives until the end of the
    // full statement, so the pointer stays valid throughout the call.
    aLines->AddPolyline (std::vector<ModelData_Point> { ModelData_Point (0., 0., 0.), ModelData_Point (1., 1., 1.) }.data(), 2);
    // Puts the geometry into a new Shape on every call, so the cases share the line set node but
    // not the Shape that holds it.
    const auto aShape = [] (const opencascade::handle<X3DRendering_X3DGeometryNode>& theGeometry) {
        opencascade::handle<X3DShape_Shape> aResult = new X3DShape_Shape();
        aResult->SetGeometry (theGeometry);
        return aResult;
    };
    // myChildren are added to the Switch in list order, so the last entry becomes the last Shape.
    // A null myType means that no object is expected.
    struct Case { std::vector<opencascade::handle<X3DRendering_X3DGeometryNode>> myChildren; Handle(Standard_Type) myType; };
    const Case THE_CASES[] = {
        { { X3DAISTest::MakeCube(), aLines }, STANDARD_TYPE (X3DAIS_LineSet) },
        { { aLines, X3DAISTest::MakeCube() }, STANDARD_TYPE (X3DAIS_IndexedFaceSet) },
        { { aLines, new X3DGeometry3D_Box() }, nullptr }, // the last Shape made none
    };
    for (const Case& aCase : THE_CASES) {
        opencascade::handle<X3DGrouping_Switch> aSwitch = new X3DGrouping_Switch();
        for (const opencascade::handle<X3DRendering_X3DGeometryNode>& aGeometry : aCase.myChildren) {
            aSwitch->AddChildren (aShape (aGeometry));
        }
        const opencascade::handle<AIS_InteractiveObject> anObject =
            X3DAIS_InteractiveObjectFactory::Create (aSwitch, X3DAISTest::NewDrawer());
        // In the third case the line set comes first and the Box last. The Box makes no object,
        // and that empty outcome replaces the line set: the factory does not fall back to the
        // earlier shape.
        if (aCase.myType.IsNull()) {
            EXPECT_TRUE (anObject.IsNull());
        } else {
            ASSERT_FALSE (anObject.IsNull());
            // DynamicType() must match exactly, so neither a group object around the shape nor a
            // derived class would pass.
            EXPECT_EQ (anObject->DynamicType(), aCase.myType);
        }
    }
}

TEST (X3DAIS_InteractiveObjectFactory, GeometryOutsideAShapeHasNoAppearance)
{
    const opencascade::handle<AIS_InteractiveObject> anObject = X3DAIS_InteractiveObjectFactory::Create (
        X3DAISTest::MakeCube(), X3DAISTest::NewDrawer());
    const opencascade::handle<X3DAIS_IndexedFaceSet> aFaceSet = opencascade::handle<X3DAIS_IndexedFaceSet>::DownCast (anObject);
    ASSERT_FALSE (aFaceSet.IsNull());
    // The cube is itself the root, so there is no Shape above it to supply an Appearance. The
    // object is still made, just without one.
    EXPECT_TRUE (aFaceSet->Appearance().IsNull());
}

TEST (X3DAIS_InteractiveObjectFactory, PrimitivesCountWhatTheNodesHold)
{
    // The points are numbered x + 2y + 4z, so point 3 is (1, 1, 0) and point 6 is (0, 1, 1). Six
    // quads, each closed by -1, split into two triangles apiece: 12 for the cube.
    std::string aCube = "<IndexedFaceSet solid='true' coordIndex='0 2 3 1 -1 4 5 7 6 -1 0 1 5 4 -1 2 6 7 3 -1 0 4 6 2 -1 1 3 7 5 -1'>"
                        "<Coordinate point='0 0 0 1 0 0 0 1 0 1 1 0 0 0 1 1 0 1 0 1 1 1 1 1'/></IndexedFaceSet>";
    struct Case { const char* myWhat; std::string myText; int myFaceSets; };
    // The cube is defined once and used once more, and must count at both places: 2 face sets and
    // 24 triangles. The two shared files hold no face sets, so their rows chiefly check that a
    // whole file passes through the reader and the factory without an exception.
    const Case THE_CASES[] = {
        { "ComputerKeyboard.x3d", X3DAISTest::ReadFile (VeltoTest::DataPath ("x3d/ComputerKeyboard.x3d")), 0 },
        { "HelloWorld.x3d", X3DAISTest::ReadFile (VeltoTest::DataPath ("x3d/HelloWorld.x3d")), 0 },
        { "cube of quads, used twice", X3DAISTest::Scene ("<Group><Transform translation='2 0 0'>" + X3DAISFactoryTest_Shape (aCube, "C")
                                                          + "</Transform><Transform translation='-2 0 0'><Shape USE='C'/></Transform></Group>"), 2 },
        { "one triangle", X3DAISTest::Scene (X3DAISFactoryTest_Shape (X3DAISFactoryTest_Triangle)), 1 },
    };
    for (const Case& aCase : THE_CASES) {
        // Tells a file that could not be read, or is empty, from one that was read but did not
        // parse, which the next check reports.
        ASSERT_FALSE (aCase.myText.empty()) << aCase.myWhat;
        const opencascade::handle<X3DCore_X3DNode> aRoot = X3DAISTest::SceneRoot (aCase.myText);
        ASSERT_FALSE (aRoot.IsNull()) << aCase.myWhat;
        // The visitor walks the node tree and counts what it holds without going through the
        // factory, which gives the expected values for the object side.
        X3DAISTest::FaceSetCounter aNodes;
        aRoot->Accept (aNodes);
        int aFaceSets = 0, aTriangles = 0, anEdges = 0;
        EXPECT_NO_THROW (X3DAISFactoryTest_Count (X3DAIS_InteractiveObjectFactory::Create (aRoot, X3DAISTest::NewDrawer()),
                                                  aFaceSets, aTriangles, anEdges));
        // The fixed number anchors the comparisons below. Without it, a visitor and a factory that
        // both overlooked the face sets would agree on 0 and pass.
        EXPECT_EQ (aNodes.myFaceSets, aCase.myFaceSets) << aCase.myWhat;
        EXPECT_EQ (aFaceSets, aNodes.myFaceSets) << aCase.myWhat;
        EXPECT_EQ (aTriangles, aNodes.myTriangles) << aCase.myWhat;
        EXPECT_EQ (anEdges, aNodes.myEdges) << aCase.myWhat;
    }
}

// The X3D reader leaves out the faces that name missing points; a face set
// that holds such indices all the same (another producer's) draws nothing.
TEST (X3DAIS_InteractiveObjectFactory, OutOfRangeIndicesFromAFileDrawNothing)
{
    // Index 7 does not exist among three points. The second triangle, 0 1 2, is sound, yet it is
    // not drawn either: one bad index rejects the whole face set.
    const opencascade::handle<AIS_InteractiveObject> anObject = X3DAIS_InteractiveObjectFactory::Create (
        X3DAISTest::MakeFaceSet ({ velto::ModelData_Point (0., 0., 0.), velto::ModelData_Point (1., 0., 0.), velto::ModelData_Point (0., 1., 0.) },
                                 { 0, 1, 7, 0, 1, 2 }),
        X3DAISTest::NewDrawer());
    const opencascade::handle<X3DAIS_IndexedFaceSet> aFaceSet = opencascade::handle<X3DAIS_IndexedFaceSet>::DownCast (anObject);
    ASSERT_FALSE (aFaceSet.IsNull());
    // Covers the modes that draw faces, edges or both, so neither array may be built from the bad
    // indices by a path of its own.
    for (const int aMode : { 0, 1, 2, 3, 4 }) {
        aFaceSet->ComputePrimitives (static_cast<velto::ModelPrs_DisplayMode> (aMode));
        EXPECT_TRUE (aFaceSet->Triangles().IsNull());
        EXPECT_TRUE (aFaceSet->Edges().IsNull());
    }
}
