// Shape exploration with placements, and bounding boxes of scene graphs.

#include <X3DTestTools.hxx>

#include <X3DBase_SceneGraphBuilder.hxx>
#include <X3DExp_NodeBoundingBoxCalculator.hxx>
#include <X3DExp_ShapeNodeExplorer.hxx>
#include <X3DGeometry3D_Box.hxx>
#include <X3DGrouping_Group.hxx>
#include <X3DGrouping_Switch.hxx>
#include <X3DGrouping_Transform.hxx>
#include <X3DNavigation_LOD.hxx>
#include <X3DNavigation_Viewpoint.hxx>
#include <X3DRendering_IndexedTriangleSet.hxx>
#include <X3DRendering_LineSet.hxx>
#include <X3DShape_Shape.hxx>

#include <gtest/gtest.h>

namespace velto {
namespace internal {

namespace {

// Builds small scene graphs by hand and compares what the shape explorer and the bounding box
// visitor report with placements worked out on paper. Both gather the transforms on the way from
// the root down to a shape and have to drop them again when they leave a branch, so the graphs put
// siblings after a moved group. One explorer is restarted with Init for each new graph, whereas
// each graph gets a new calculator.
opencascade::handle<X3DGrouping_Transform> X3DExplorerTest_Move (double theX, double theY, double theZ)
{
    opencascade::handle<X3DGrouping_Transform> aNode = X3DGrouping_Transform::Create();
    aNode->SetTranslation (theX, theY, theZ);
    return aNode;
}

double X3DExplorerTest_X (const gp_Trsf& theTrsf) { return theTrsf.TranslationPart().X(); }

} // namespace

TEST (X3D_ExplorerTest, ShapesInDocumentOrder)
{
    // root [T1 [Group [], A], B]
    opencascade::handle<X3DGrouping_Transform> aRoot = X3DExplorerTest_Move (100., 0., 0.);
    opencascade::handle<X3DGrouping_Transform> aT1 = X3DExplorerTest_Move (1., 0., 0.);
    opencascade::handle<X3DShape_Shape> anA = new X3DShape_Shape(), aB = new X3DShape_Shape();
    // An empty group comes first, so the walk has to back out of a dead end before it reaches A.
    aT1->AddChildren (X3DGrouping_Group::Create());
    aT1->AddChildren (anA);
    aRoot->AddChildren (aT1);
    aRoot->AddChildren (aB);

    X3DExp_ShapeNodeExplorer anExp (aRoot);
    ASSERT_TRUE (anExp.More());
    EXPECT_EQ (anExp.Current(), anA);
    // The placement includes the root's own shift: 100 + 1 = 101.
    EXPECT_DOUBLE_EQ (X3DExplorerTest_X (anExp.Location()), 101.);
    anExp.Next();
    ASSERT_TRUE (anExp.More());
    EXPECT_EQ (anExp.Current(), aB);
    // B is a sibling of T1, so T1's shift of 1 must be gone and only the root's 100 is left.
    EXPECT_DOUBLE_EQ (X3DExplorerTest_X (anExp.Location()), 100.);
    anExp.Next();
    EXPECT_FALSE (anExp.More());

    // root [G1 [viewpoint], T2 [C], D]
    opencascade::handle<X3DGrouping_Group> aRoot2 = X3DGrouping_Group::Create();
    opencascade::handle<X3DGrouping_Group> aG1 = X3DGrouping_Group::Create();
    // A viewpoint is not a shape. G1 yields nothing and the walk moves on to its siblings.
    aG1->AddChildren (new X3DNavigation_Viewpoint());
    opencascade::handle<X3DGrouping_Transform> aT2 = X3DExplorerTest_Move (0., 2., 0.);
    opencascade::handle<X3DShape_Shape> aC = new X3DShape_Shape(), aD = new X3DShape_Shape();
    aT2->AddChildren (aC);
    aRoot2->AddChildren (aG1);
    aRoot2->AddChildren (aT2);
    aRoot2->AddChildren (aD);
    anExp.Init (aRoot2);
    ASSERT_EQ (anExp.Current(), aC);
    EXPECT_DOUBLE_EQ (anExp.Location().TranslationPart().Y(), 2.);
    anExp.Next();
    ASSERT_EQ (anExp.Current(), aD);
    // The form is checked, not just the numbers: after T2 is left, the location has to be a true
    // identity and not a translation by zero.
    EXPECT_EQ (anExp.Location().Form(), gp_Identity);
    // The static form gives the placement of one node without a walk; no transform stands above
    // G1.
    EXPECT_EQ (X3DExp_ShapeNodeExplorer::Location (aG1).Form(), gp_Identity);

    // every child of a switch and a LOD; nothing below a childless node
    opencascade::handle<X3DGrouping_Switch> aSwitch = new X3DGrouping_Switch();
    opencascade::handle<X3DNavigation_LOD> aLOD = new X3DNavigation_LOD();
    aLOD->AddChildren (new X3DShape_Shape());
    aLOD->AddChildren (new X3DShape_Shape());
    aSwitch->AddChildren (aLOD);
    aSwitch->AddChildren (new X3DShape_Shape());
    int aCount = 0;
    // Two shapes under the LOD and one next to it make three. Neither node's choice of what to
    // display filters the walk.
    for (anExp.Init (aSwitch); anExp.More(); anExp.Next()) {
        ++aCount;
    }
    EXPECT_EQ (aCount, 3);
    anExp.Init (X3DGrouping_Group::Create());
    EXPECT_FALSE (anExp.More());
    // An empty scene pointer is accepted and acts like a scene without shapes.
    anExp.Init (std::shared_ptr<X3DBase_SceneGraph>());
    EXPECT_FALSE (anExp.More());
}

TEST (X3D_ExplorerTest, BoundingBox)
{
    // one triangle under a start translation by (1, 0, 0)
    opencascade::handle<X3DGrouping_Group> aRoot = X3DGrouping_Group::Create();
    opencascade::handle<X3DShape_Shape> aShape = new X3DShape_Shape();
    // The triangle lies in the plane X = 0, so after the shift its box is flat, with both X bounds
    // at 1.
    aShape->SetGeometry (X3DTest::MakeFaceSet ({ ModelData_Point (0., 0., 0.), ModelData_Point (0., 1., 0.), ModelData_Point (0., 0., 1.) }, { 0, 1, 2 }));
    aRoot->AddChildren (aShape);
    gp_Trsf aStart;
    aStart.SetTranslation (gp_Vec (1., 0., 0.));
    // Braces are needed here: with parentheses the line would declare a function taking a
    // parameter named aStart.
    X3DExp_NodeBoundingBoxCalculator aCalc { ModelData_Transformation (aStart) };
    aRoot->Accept (aCalc);
    EXPECT_DOUBLE_EQ (aCalc.Box().MinCorner().X(), 1.);
    EXPECT_DOUBLE_EQ (aCalc.Box().MaxCorner().X(), 1.);
    EXPECT_DOUBLE_EQ (aCalc.Box().MaxCorner().Y(), 1.);
    EXPECT_DOUBLE_EQ (aCalc.Box().MaxCorner().Z(), 1.);

    // nested transforms: inner first, then outer; siblings see the outer one again
    opencascade::handle<X3DGrouping_Transform> anOuter = X3DGrouping_Transform::Create();
    anOuter->SetScale (2., 2., 2.);
    opencascade::handle<X3DGrouping_Transform> anInner = X3DExplorerTest_Move (10., 0., 0.);
    const ModelData_Point aPoint (1., 0., 0.);
    opencascade::handle<X3DRendering_LineSet> aLine = new X3DRendering_LineSet();
    // A polyline of a single point is enough to be bounded.
    aLine->AddPolyline (&aPoint, 1);
    anInner->AddChildren (X3DBase_SceneGraphBuilder::ChildNode (aLine));
    anOuter->AddChildren (anInner);
    // an indexed triangle set adds its corners
    opencascade::handle<X3DRendering_IndexedTriangleSet> aTriangles = new X3DRendering_IndexedTriangleSet();
    aTriangles->AddCoordinate (ModelData_Point (-1., 0., 0.));
    aTriangles->AddCoordinate (ModelData_Point (-1., 3., 0.));
    aTriangles->AddCoordinate (ModelData_Point (-1., 0., 3.));
    // Starts with three zeros. Entry 0 is already right, so only the other two are written to
    // reach 0, 1, 2.
    aTriangles->SetIndex (new X3DBase_MFInt32 (3, 0));
    (*aTriangles->Index())[1] = 1;
    (*aTriangles->Index())[2] = 2;
    anOuter->AddChildren (X3DBase_SceneGraphBuilder::ChildNode (aTriangles));
    X3DExp_NodeBoundingBoxCalculator aNested;
    anOuter->Accept (aNested);
    // (1 + 10) * 2 = 22. Scaling first and moving afterwards would give 12.
    EXPECT_DOUBLE_EQ (aNested.Box().MaxCorner().X(), 22.);
    // The triangles sit beside the inner transform, so only the scale applies: -1 * 2 = -2. A
    // leftover inner shift would give (-1 + 10) * 2 = 18.
    EXPECT_DOUBLE_EQ (aNested.Box().MinCorner().X(), -2.);
    EXPECT_DOUBLE_EQ (aNested.Box().MaxCorner().Y(), 6.);

    // primitives add nothing
    opencascade::handle<X3DGrouping_Group> aPrimitives = X3DGrouping_Group::Create();
    aPrimitives->AddChildren (X3DBase_SceneGraphBuilder::ChildNode (new X3DGeometry3D_Box()));
    X3DExp_NodeBoundingBoxCalculator anEmpty;
    aPrimitives->Accept (anEmpty);
    // A box that received no point reports itself as infinite, so test for this before using its
    // corners.
    EXPECT_TRUE (anEmpty.Box().IsInfinite());
}

} // namespace internal
} // namespace velto
