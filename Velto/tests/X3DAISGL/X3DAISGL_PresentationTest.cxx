// The X3D objects drawn by the kernel on the virtual display: groups and
// aspects of each display mode, colours of lines and points, closed solids,
// transparency priority, and a pick on a vertex of a whole X3D tree.

#include <Velto/tests/X3DAIS/X3DAISTestTools.hxx>

#include <VeltoTest_GL.hxx>

#include <ModelPrs_NamedColor.hxx>
#include <X3DAIS_LineSet.hxx>
#include <X3DAIS_PointSet.hxx>
#include <X3DRendering_Color.hxx>
#include <X3DShape_Material.hxx>
#include <X3DShape_TwoSidedMaterial.hxx>

#include <AIS_InteractiveContext.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <OpenGl_Group.hxx>
#include <OpenGl_PrimitiveArray.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <PrsMgr_Presentation.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>
#include <Xw_Window.hxx>

#include <gtest/gtest.h>

using namespace velto::internal;
using velto::ModelData_Color;
using velto::ModelData_Point;

namespace {

// Gives every test its own connection, driver, viewer and context, so nothing displayed by one
// test is left over for the next. A view is not part of the set-up: reading presentations needs
// none, and the picking test asks for one through NewView().
class X3DAISGLTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Has to stand first, because the next line already opens a connection to the display.
        VELTO_REQUIRE_DISPLAY();
        myConnection = new Aspect_DisplayConnection();
        myDriver     = new OpenGl_GraphicDriver (myConnection, true);
        myViewer     = new V3d_Viewer (myDriver);
        myContext    = new AIS_InteractiveContext (myViewer);
    }

    //! The object's presentation of theMode, computed by the kernel.
    opencascade::handle<PrsMgr_Presentation> Show (const opencascade::handle<AIS_InteractiveObject>& theObject, int theMode)
    {
        // Displaying makes the kernel compute the presentation for theMode. The 0 is the selection
        // mode to activate, and false leaves the viewer without a redraw, as the tests read groups
        // and not pixels.
        myContext->Display (theObject, theMode, 0, false);
        return myContext->MainPrsMgr()->Presentation (theObject, theMode);
    }

    opencascade::handle<V3d_View> NewView()
    {
        opencascade::handle<V3d_View>  aView   = myViewer->CreateView();
        opencascade::handle<Xw_Window> aWindow = new Xw_Window (myConnection, "x3dais-test", 0, 0, 200, 200);
        // A virtual window is not mapped on the screen, so the tests can run without showing
        // anything.
        aWindow->SetVirtual (true);
        aView->SetWindow (aWindow);
        return aView;
    }

    // Members are destroyed in reverse order, so the context lets go first and the connection, on
    // which the driver depends, last. Keep this order when adding members.
    opencascade::handle<Aspect_DisplayConnection> myConnection;
    opencascade::handle<OpenGl_GraphicDriver>     myDriver;
    opencascade::handle<V3d_Viewer>               myViewer;
    opencascade::handle<AIS_InteractiveContext>   myContext;
};

//! Vertex counts of the primitive arrays of a group, in order.
std::vector<int> X3DAISGLTest_Arrays (const opencascade::handle<Graphic3d_Group>& theGroup)
{
    // Walks the linked element list of the group and passes over elements that are not primitive
    // arrays. A group that is not an OpenGl_Group gives an empty list; an array without attributes
    // counts as 0, so it still shows up in the comparison.
    std::vector<int>    aCounts;
    const OpenGl_Group* aGroup = dynamic_cast<const OpenGl_Group*> (theGroup.get());
    for (const OpenGl_ElementNode* aNode = aGroup != nullptr ? aGroup->FirstNode() : nullptr; aNode != nullptr;
         aNode = aNode->next) {
        if (const OpenGl_PrimitiveArray* anArray = dynamic_cast<const OpenGl_PrimitiveArray*> (aNode->elem)) {
            // NbElements counts vertices, not indices. An indexed array therefore reports its
            // shared points, such as 8 for the edges of a cube.
            aCounts.push_back (anArray->Attributes().IsNull() ? 0 : anArray->Attributes()->NbElements);
        }
    }
    return aCounts;
}

Quantity_Color X3DAISGLTest_Color (const ModelData_Color& theColor)
{
    Quantity_Color aColor;
    // Uses the same conversion helper as the objects' own module, so that expected and drawn
    // colours are compared as the same kind of value.
    X3DAIS_Helper::Convert (theColor, aColor);
    return aColor;
}

TEST_F (X3DAISGLTest, FaceSetGroupsByDisplayMode)
{
    struct Case { int myMode; bool myHasFaces; bool myHasEdges; bool myIsBlack; };
    // Modes 0 and 3 draw edges alone, 1 faces alone, 2 and 4 both. Edges are black where they lie
    // over faces and keep another colour where they stand alone. Mode 7 is not a known one: it
    // still gets a presentation, but an empty one.
    const Case THE_CASES[] = {
        { 0, false, true, false }, { 1, true, false, false }, { 2, true, true, true },
        { 3, false, true, false }, { 4, true, true, true },   { 7, false, false, false },
    };
    for (const Case& aCase : THE_CASES) {
        opencascade::handle<X3DAIS_IndexedFaceSet> anObject = new X3DAIS_IndexedFaceSet (X3DAISTest::MakeCube(), nullptr);
        anObject->SetAttributes (X3DAISTest::NewDrawer());
        const opencascade::handle<PrsMgr_Presentation> aPrs = Show (anObject, aCase.myMode);
        ASSERT_FALSE (aPrs.IsNull());
        const Graphic3d_SequenceOfGroup& aGroups = aPrs->Groups();
        // The two flags add up to the expected number of groups. ASSERT guards First() and Last()
        // below, which need a group to return.
        ASSERT_EQ (aGroups.Size(), int (aCase.myHasFaces) + int (aCase.myHasEdges)) << "mode " << aCase.myMode;
        // Faces go into the first group and edges into the last. In a mode that draws just one of
        // them, First() and Last() are the same group.
        if (aCase.myHasFaces) {
            EXPECT_TRUE (aGroups.First()->ContainsFacet());
            // Six quads give 12 triangles of 3 vertices, 36 in all, because triangles do not share
            // vertices.
            EXPECT_EQ (X3DAISGLTest_Arrays (aGroups.First()), std::vector<int> { 36 });
        }
        if (aCase.myHasEdges) {
            EXPECT_FALSE (aGroups.Last()->ContainsFacet());
            EXPECT_EQ (X3DAISGLTest_Arrays (aGroups.Last()), std::vector<int> { 8 }) << "indexed over the 8 corners";
            const bool isBlack = aGroups.Last()->Aspects()->Color().IsEqual (Quantity_Color (Quantity_NOC_BLACK));
            EXPECT_EQ (isBlack, aCase.myIsBlack) << "mode " << aCase.myMode;
        }
        EXPECT_TRUE (anObject->Triangles().IsNull()) << "arrays are handed to the presentation";
        EXPECT_TRUE (anObject->Edges().IsNull());
        myContext->Remove (anObject, false);
    }
}

TEST_F (X3DAISGLTest, PrimitivesComputedAheadAreUsed)
{
    opencascade::handle<X3DAIS_IndexedFaceSet> anObject = new X3DAIS_IndexedFaceSet (X3DAISTest::MakeCube(), nullptr);
    anObject->SetAttributes (X3DAISTest::NewDrawer());
    anObject->ComputePrimitives (velto::ModelPrs_DM_Shaded);
    // The handle has to be taken before the object is shown: computing the presentation hands the
    // arrays over, and the object then returns null for them.
    const opencascade::handle<Graphic3d_ArrayOfTriangles> aTriangles = anObject->Triangles();
    const opencascade::handle<PrsMgr_Presentation>        aPrs       = Show (anObject, 1);
    const OpenGl_Group* aGroup = dynamic_cast<const OpenGl_Group*> (aPrs->Groups().First().get());
    ASSERT_NE (aGroup, nullptr);
    const OpenGl_PrimitiveArray* anArray = dynamic_cast<const OpenGl_PrimitiveArray*> (aGroup->FirstNode()->elem);
    ASSERT_NE (anArray, nullptr);
    // Compares the buffers by identity. Arrays built again inside Show() would hold equal numbers
    // but be another buffer, and fail.
    EXPECT_EQ (anArray->Attributes(), aTriangles->Attributes()) << "not built a second time";
}

TEST_F (X3DAISGLTest, SolidsAreClosedAndCullTheirBackFaces)
{
    for (const bool isSolid : { true, false }) {
        const X3DAISTest::FaceSetHandle aCube = X3DAISTest::MakeCube();
        aCube->SetSolid (isSolid);
        opencascade::handle<X3DAIS_IndexedFaceSet> anObject = new X3DAIS_IndexedFaceSet (aCube, nullptr);
        anObject->SetAttributes (X3DAISTest::NewDrawer());
        const opencascade::handle<Graphic3d_Group> aFaces = Show (anObject, 1)->Groups().First();
        // Both settings are needed together: the automatic mode culls back faces for groups marked
        // closed, so a solid without the flag would keep them. A face set that is not solid must
        // be visible from both sides.
        EXPECT_EQ (aFaces->IsClosed(), isSolid);
        EXPECT_EQ (aFaces->Aspects()->FaceCulling(), isSolid ? Graphic3d_TypeOfBackfacingModel_Auto
                                                             : Graphic3d_TypeOfBackfacingModel_DoubleSided);
    }
}

TEST_F (X3DAISGLTest, TransparentDrawerRaisesThePriorityWhereFacesAreDrawn)
{
    for (const int aMode : { 0, 1, 2, 3, 4 }) {
        opencascade::handle<Prs3d_Drawer> aDrawer = X3DAISTest::NewDrawer();
        // Set before the object is shown, as the priority is looked at once the presentation has
        // been computed.
        aDrawer->ShadingAspect()->SetTransparency (0.5);
        opencascade::handle<X3DAIS_IndexedFaceSet> anObject = new X3DAIS_IndexedFaceSet (X3DAISTest::MakeCube(), nullptr);
        anObject->SetAttributes (aDrawer);
        const opencascade::handle<PrsMgr_Presentation> aPrs = Show (anObject, aMode);
        // Checks both directions: priority 10 in the modes that draw faces (1, 2 and 4 in the
        // table above), and some other priority in 0 and 3, where there is no transparent face to
        // order.
        EXPECT_EQ (aPrs->DisplayPriority() == 10, X3DAIS_Helper::DrawsFaces (aMode)) << "mode " << aMode;
    }
}

TEST_F (X3DAISGLTest, LinesWearTheDiffuseColourAndPointsTheEmissive)
{
    opencascade::handle<X3DShape_Material> aMaterial = new X3DShape_Material();
    // Two clearly different colours, so that lines wearing the emissive one, or points the diffuse
    // one, would be noticed.
    aMaterial->SetDiffuseColor (ModelData_Color (1.f, 0.f, 0.f));
    aMaterial->SetEmissiveColor (ModelData_Color (0.f, 0.f, 1.f));
    opencascade::handle<X3DShape_Appearance> anAppearance = new X3DShape_Appearance();
    anAppearance->SetMaterial (aMaterial);

    opencascade::handle<X3DRendering_LineSet> aLines = new X3DRendering_LineSet();
    aLines->AddPolyline (std::vector<ModelData_Point> { ModelData_Point (0., 0., 0.), ModelData_Point (1., 0., 0.) }.data(), 2);
    aLines->AddPolyline (std::vector<ModelData_Point> { ModelData_Point (0., 1., 0.), ModelData_Point (1., 1., 0.),
                                                        ModelData_Point (1., 2., 0.) }.data(), 3);
    opencascade::handle<X3DRendering_PointSet> aPoints = new X3DRendering_PointSet();
    aPoints->AddCoordinate (ModelData_Point (0., 0., 0.));

    // Unlike face sets, lines and points look the same in all five modes: one group with the same
    // colour. New objects are made for each mode, so no presentation is carried over.
    for (const int aMode : { 0, 1, 2, 3, 4 }) {
        opencascade::handle<X3DAIS_LineSet> aLineObject = new X3DAIS_LineSet (aLines, anAppearance);
        aLineObject->SetAttributes (X3DAISTest::NewDrawer());
        const opencascade::handle<PrsMgr_Presentation> aLinePrs = Show (aLineObject, aMode);
        ASSERT_EQ (aLinePrs->Groups().Size(), 1);
        // The polylines of 2 and 3 points share a single array of 5 vertices instead of getting
        // one array each.
        EXPECT_EQ (X3DAISGLTest_Arrays (aLinePrs->Groups().First()), std::vector<int> { 5 });
        EXPECT_TRUE (aLinePrs->Groups().First()->Aspects()->Color().IsEqual (X3DAISGLTest_Color (aMaterial->DiffuseColor())));

        opencascade::handle<X3DAIS_PointSet> aPointObject = new X3DAIS_PointSet (aPoints, anAppearance);
        aPointObject->SetAttributes (X3DAISTest::NewDrawer());
        const opencascade::handle<PrsMgr_Presentation> aPointPrs = Show (aPointObject, aMode);
        ASSERT_EQ (aPointPrs->Groups().Size(), 1);
        EXPECT_TRUE (aPointPrs->Groups().First()->Aspects()->Color().IsEqual (X3DAISGLTest_Color (aMaterial->EmissiveColor())));
    }

    // A two-sided material has no emissive colour for points: the drawer's grey stays.
    anAppearance->SetMaterial (new X3DShape_TwoSidedMaterial());
    // The appearance was changed after the earlier objects had been shown, so a new object is made
    // that has no presentation computed with the old material.
    opencascade::handle<X3DAIS_PointSet> aGrey = new X3DAIS_PointSet (aPoints, anAppearance);
    aGrey->SetAttributes (X3DAISTest::NewDrawer());
    EXPECT_TRUE (Show (aGrey, 1)->Groups().First()->Aspects()->Color().IsEqual (
        ModelPrs_NamedColor::Get (ModelPrs_NamedColor::Gray75)));
}

TEST_F (X3DAISGLTest, EveryPointColourIsShown)
{
    opencascade::handle<X3DRendering_PointSet> aPoints = new X3DRendering_PointSet();
    for (int i = 0; i < 3; ++i) {
        aPoints->AddCoordinate (ModelData_Point (double (i), 0., 0.));
    }
    const ModelData_Color aRed (1.f, 0.f, 0.f), aBlue (0.f, 0.f, 1.f);
    const std::vector<ModelData_Color> aColors { aRed, aBlue, aRed };
    aPoints->SetColorNode (new X3DRendering_Color (new X3DBase_MFColor (aColors.begin(), aColors.end())));
    opencascade::handle<X3DAIS_PointSet> anObject = new X3DAIS_PointSet (aPoints, nullptr);
    anObject->SetAttributes (X3DAISTest::NewDrawer());
    // The reference outlives the temporary handle returned by Show() because the displayed object
    // keeps its presentation.
    const Graphic3d_SequenceOfGroup& aGroups = Show (anObject, 0)->Groups();
    ASSERT_EQ (aGroups.Size(), 2);
    // Groups follow the order of the colours, not of the points: blue comes first although the
    // first point is red. Its group holds 1 vertex, and the red one 2.
    EXPECT_TRUE (aGroups.First()->Aspects()->Color().IsEqual (X3DAISGLTest_Color (aBlue)));
    EXPECT_EQ (X3DAISGLTest_Arrays (aGroups.First()), std::vector<int> { 1 });
    EXPECT_TRUE (aGroups.Last()->Aspects()->Color().IsEqual (X3DAISGLTest_Color (aRed)));
    EXPECT_EQ (X3DAISGLTest_Arrays (aGroups.Last()), std::vector<int> { 2 });
}

TEST_F (X3DAISGLTest, NewAppearanceShowsOnlyAfterRecomputation)
{
    opencascade::handle<X3DShape_Material> aRed = new X3DShape_Material();
    aRed->SetDiffuseColor (ModelData_Color (1.f, 0.f, 0.f));
    opencascade::handle<X3DShape_Appearance> anAppearance = new X3DShape_Appearance();
    anAppearance->SetMaterial (aRed);
    opencascade::handle<X3DAIS_IndexedFaceSet> anObject = new X3DAIS_IndexedFaceSet (X3DAISTest::MakeCube(), nullptr);
    anObject->SetAttributes (X3DAISTest::NewDrawer());
    // Stored by value, since the presentation it comes from is computed again further down and a
    // reference would not keep the old colour.
    const Quantity_Color aBefore = Show (anObject, 1)->Groups().First()->Aspects()->FrontMaterial().DiffuseColor();
    anObject->SetAppearance (anAppearance);
    // The presentation is fetched again without displaying the object anew: setting an appearance
    // changes the object but leaves what is already computed as it was.
    EXPECT_TRUE (myContext->MainPrsMgr()->Presentation (anObject, 1)->Groups().First()->Aspects()->FrontMaterial().DiffuseColor().IsEqual (aBefore));
    // Redisplay() has the kernel compute the presentation again, which is when the new appearance
    // is read. The false again leaves out the redraw.
    myContext->Redisplay (anObject, false);
    EXPECT_TRUE (myContext->MainPrsMgr()->Presentation (anObject, 1)->Groups().First()->Aspects()->FrontMaterial().DiffuseColor().IsEqual (
        X3DAISGLTest_Color (aRed->DiffuseColor())));
}

TEST_F (X3DAISGLTest, PickOnAFaceOrVertexSelectsTheGroup)
{
    // The triangle is moved to x = 3 and the point lies at x = -3, far enough apart that a pick
    // near one cannot hit the other. Both become members of one group object.
    const opencascade::handle<X3DCore_X3DNode> aRoot = X3DAISTest::SceneRoot (X3DAISTest::Scene (
        "<Group><Transform translation='3 0 0'><Shape><IndexedFaceSet coordIndex='0 1 2 -1'>"
        "<Coordinate point='0 0 0 1 0 0 0 1 0'/></IndexedFaceSet></Shape></Transform>"
        "<Shape><PointSet><Coordinate point='-3 0 0'/></PointSet></Shape></Group>"));
    const opencascade::handle<AIS_InteractiveObject> anObject =
        X3DAIS_InteractiveObjectFactory::Create (aRoot, X3DAISTest::NewDrawer());
    ASSERT_FALSE (anObject.IsNull());
    myContext->Display (anObject, 1, 0, false);
    const opencascade::handle<V3d_View> aView = NewView();
    // Looking down the z axis shows the triangle, which lies in the plane z = 0, face on. A model
    // point (x, y, 0) then corresponds to one pixel position.
    aView->SetProj (V3d_Zpos);
    // Must come before any Convert(), because fitting changes the scale and centre by which model
    // points are turned into pixels.
    aView->FitAll (0.1, false);
    aView->Redraw();

    // The transformed triangle (3, 0, 0), (4, 0, 0), (3, 1, 0): a corner and
    // a point inside, far from every corner, pick the whole object; a point
    // beside its long edge picks nothing.
    const struct
    {
        // Positions are in model space. The long edge runs along x + y = 4: 3.35 + 0.35 = 3.7 lies
        // inside, while 3.9 + 0.9 = 4.8 lies beyond it though still within the bounding box, so
        // picking by box alone would fail the last case.
        double      myX;
        double      myY;
        bool        myIsPicked;
        const char* myWhat;
    } aCases[] = {
        { 4., 0., true, "a corner" },
        { 3.35, 0.35, true, "the inside" },
        { 3.9, 0.9, false, "beside the long edge" },
    };
    for (const auto& aCase : aCases) {
        Standard_Integer aX = 0, aY = 0;
        aView->Convert (aCase.myX, aCase.myY, 0., aX, aY);
        // Runs the detection at the pixel as a mouse move would, without redrawing. A miss clears
        // what the previous case had detected, so the order of the cases does not matter.
        myContext->MoveTo (aX, aY, aView, false);
        ASSERT_EQ (myContext->HasDetected(), aCase.myIsPicked) << aCase.myWhat;
        if (aCase.myIsPicked) {
            // The detected object is the one that was displayed, not the connection or the face
            // set below it, so a hit on a member selects the tree as a unit.
            EXPECT_EQ (myContext->DetectedInteractive(), anObject) << aCase.myWhat << " picks the whole object";
        }
    }
}

} // namespace
