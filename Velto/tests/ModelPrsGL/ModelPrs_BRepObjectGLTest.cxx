// B-rep objects drawn and picked in a kernel view, against what the kernel
// itself makes of the same shapes: triangle and edge counts, the face a pixel
// picks, placements picked through connections, textures that reach the
// screen, and the wireframe a broken triangulation falls back to.

#include <ModelPrsGL_View.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_PixMap.hxx>
#include <ModelData_PixMapTexture.hxx>
#include <ModelPrs_AISAxis.hxx>
#include <ModelPrs_AppearanceHelper.hxx>
#include <ModelPrs_BRepRepresentationInteractiveObject.hxx>
#include <ModelPrs_ConnectedInteractive.hxx>
#include <ModelPrs_InteractiveObjectFactory.hxx>
#include <ModelPrs_MixedSelectBrepOwner.hxx>
#include <ModelPrs_OCCBRepRepresentationInteractiveObject.hxx>
#include <ModelPrs_ShapeInteractiveObject.hxx>
#include <ModelData_Axis1Placement.hxx>
#include <ModelData_Line.hxx>

#include <VeltoTest.hxx>

#include <AIS_Shape.hxx>
#include <Aspect_AspectLineDefinitionError.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_AspectLine3d.hxx>
#include <Graphic3d_Group.hxx>
#include <Image_PixMap.hxx>
#include <OpenGl_Group.hxx>
#include <OpenGl_PrimitiveArray.hxx>
#include <Poly_Triangulation.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_LineAspect.hxx>
#include <PrsMgr_Presentation.hxx>
#include <STEPControl_Reader.hxx>
#include <SelectMgr_SensitiveEntity.hxx>
#include <StdSelect_BRepOwner.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <set>

using velto::ModelData_Appearance;
using velto::ModelData_Color;
using velto::internal::ModelPrs_BRepRepresentationInteractiveObject;
using velto::internal::ModelPrs_MixedSelectBrepOwner;

namespace {

// Reads a STEP file from the test data into one shape; several roots come back as one compound. A
// file that cannot be read gives a null shape, which the callers assert against before they mesh
// it.
TopoDS_Shape ReadStep (const std::string& theName)
{
    STEPControl_Reader aReader;
    if (aReader.ReadFile (VeltoTest::DataPath ("step/" + theName).c_str()) != IFSelect_RetDone) {
        return TopoDS_Shape();
    }
    aReader.TransferRoots();
    return aReader.OneShape();
}

//! What the presentation of one display mode holds, counted before it is
//! first drawn (drawing moves the arrays to the graphics card).
struct Counts
{
    int myTriangles     = 0;
    int mySegmentRuns   = 0; //!< polylines of segment arrays (face boundaries)
    int myLineBounds    = 0; //!< bounded line runs (wireframe edges)
    int myFillGroups    = 0;
    int myArrays        = 0;
    int myVertices      = 0;
    // Stays at -1 if the object has no presentation of the mode asked for.
    int myDisplayPriority = -1;
};

// Goes through the object's presentations of one mode, their OpenGL groups and the elements of
// each group, and adds up what the vertex and index buffers hold. It has to run before the view is
// drawn, because drawn arrays no longer have their buffers here and are skipped.
Counts Count (const Handle (AIS_InteractiveObject) & theObject, int theMode)
{
    Counts aCounts;
    for (PrsMgr_Presentations::Iterator aPrsIt (theObject->Presentations()); aPrsIt.More(); aPrsIt.Next()) {
        const Handle (PrsMgr_Presentation)& aPrs = aPrsIt.Value();
        if (aPrs->Mode() != theMode) {
            continue;
        }
        aCounts.myDisplayPriority = aPrs->DisplayPriority();
        for (Graphic3d_SequenceOfGroup::Iterator aGroupIt (aPrs->Groups()); aGroupIt.More(); aGroupIt.Next()) {
            Handle (OpenGl_Group) aGroup = Handle (OpenGl_Group)::DownCast (aGroupIt.Value());
            if (aGroup.IsNull()) {
                continue;
            }
            bool hasTriangles = false;
            for (const OpenGl_ElementNode* aNode = aGroup->FirstNode(); aNode; aNode = aNode->next) {
                // The list of a group mixes arrays with other elements. The cast gives null for
                // those, and they are passed over.
                const OpenGl_PrimitiveArray* anArray = dynamic_cast<const OpenGl_PrimitiveArray*> (aNode->elem);
                if (!anArray || anArray->Attributes().IsNull()) {
                    continue;
                }
                ++aCounts.myArrays;
                const int aVertices = anArray->Attributes()->NbElements;
                aCounts.myVertices += aVertices;
                // Without an index buffer the vertices are used in order, so there are as many
                // indices as vertices.
                const int anIndices = anArray->Indices().IsNull() ? aVertices : anArray->Indices()->NbElements;
                if (anArray->DrawMode() == GL_TRIANGLES) {
                    aCounts.myTriangles += anIndices / 3;
                    hasTriangles = true;
                } else if (anArray->DrawMode() == GL_LINES && anArray->Bounds().IsNull()) {
                    // An open polyline has one more vertex than it has segments, so vertices minus
                    // segments gives the number of polylines. Runs of 5 and 3 vertices make 8
                    // vertices and 4 + 2 segments, which are 12 indices: 8 - 12 / 2 = 2.
                    aCounts.mySegmentRuns += aVertices - anIndices / 2;
                }
                if (!anArray->Bounds().IsNull()) {
                    aCounts.myLineBounds += anArray->Bounds()->NbBounds;
                }
            }
            // Adds one for a group with triangles, however many triangle arrays it holds.
            aCounts.myFillGroups += hasTriangles;
        }
    }
    return aCounts;
}

// Makes an object ready for display with a drawer of its own. A test that changes the attributes
// of one object, such as its line width, therefore does not touch another.
Handle (ModelPrs_BRepRepresentationInteractiveObject) NewObject (const velto::ModelData_BRepRepresentation& theRep,
                                                                 const ModelData_Appearance& theAppearance = ModelData_Appearance())
{
    Handle (ModelPrs_BRepRepresentationInteractiveObject) anObject =
        new ModelPrs_BRepRepresentationInteractiveObject (theRep, theAppearance);
    Handle (Prs3d_Drawer) aDrawer = new Prs3d_Drawer();
    velto::internal::ModelPrs_AppearanceHelper::Setup (aDrawer);
    anObject->SetAttributes (aDrawer);
    return anObject;
}

// Counts the triangles that a shaded drawing has to show. The explorer visits a face once for each
// place where it occurs, so a part used several times in an assembly counts several times. Faces
// without a mesh add nothing.
int SumOfTriangles (const TopoDS_Shape& theShape)
{
    int aSum = 0;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        TopLoc_Location aLoc;
        const Handle (Poly_Triangulation)& aTris = BRep_Tool::Triangulation (TopoDS::Face (anExp.Current()), aLoc);
        aSum += aTris.IsNull() ? 0 : aTris->NbTriangles();
    }
    return aSum;
}

} // namespace

// Draws two STEP models in modes 0, 1 and 2, which are wireframe, shaded, and shaded with face
// boundaries, and compares the counts with the mesh and the edges of the shape itself.
TEST (ModelPrs_BRepObjectGLTest, ModesDrawWhatTheKernelMeshed)
{
    VELTO_REQUIRE_DISPLAY();
    for (const char* aFile : {"screw.step", "as1-oc-214-mat.stp"}) {
        SCOPED_TRACE (aFile);
        const TopoDS_Shape aShape = ReadStep (aFile);
        ASSERT_FALSE (aShape.IsNull());
        // The constructor does the meshing and stores the triangles in the faces of the shape. The
        // representation made from this shape below therefore finds them.
        BRepMesh_IncrementalMesh aMesh (aShape, 0.5, false, 0.5);
        TopTools_IndexedMapOfShape anEdges;
        // The map holds each edge once, whatever its orientation and however many faces share it.
        TopExp::MapShapes (aShape, TopAbs_EDGE, anEdges);

        int aDrawnEdges = 0;
        for (int anIndex = 1; anIndex <= anEdges.Extent(); ++anIndex) {
            // A degenerated edge, such as the pole of a sphere, has no curve in space and cannot
            // be expected among the drawn ones.
            aDrawnEdges += !BRep_Tool::Degenerated (TopoDS::Edge (anEdges (anIndex)));
        }

        VeltoTest::ModelPrsGLView aView;
        const velto::ModelData_BRepRepresentation aRep (aShape);
        Handle (ModelPrs_BRepRepresentationInteractiveObject) anObject = NewObject (aRep);
        for (int aMode = 0; aMode <= 2; ++aMode) {
            // The presentations of earlier modes stay with the object when the next mode is
            // displayed, so the three can be counted together afterwards. Selection mode -1
            // activates no picking.
            aView.myContext->Display (anObject, aMode, -1, false);
        }
        const Counts aWire    = Count (anObject, 0);
        const Counts aShaded  = Count (anObject, 1);
        const Counts aBounded = Count (anObject, 2);
        EXPECT_EQ (aWire.myTriangles, 0);
        // Every edge that has a curve is drawn: at least its two ends.
        EXPECT_GE (aWire.myVertices, 2 * aDrawnEdges);
        EXPECT_EQ (aShaded.myTriangles, SumOfTriangles (aShape));
        EXPECT_EQ (aShaded.mySegmentRuns, 0);
        EXPECT_EQ (aBounded.myTriangles, aShaded.myTriangles);
        // One polyline for each distinct edge. Drawing the boundary face by face would give two
        // for an edge between two faces.
        EXPECT_EQ (aBounded.mySegmentRuns, anEdges.Extent());
        EXPECT_EQ (aShaded.myDisplayPriority, 5);

        // The counts are taken, so the view may be drawn now. The dump checks that the arrays can
        // be rendered at all; its pixels are not compared.
        aView.myContext->UpdateCurrentViewer();
        aView.myView->FitAll();
        Image_PixMap anImage;
        ASSERT_TRUE (anImage.InitZero (Image_Format_RGBA, 400, 400));
        ASSERT_TRUE (aView.myView->ToPixMap (anImage, 400, 400));
    }
}

// Faces with an equal appearance have to share one group, and one transparent face has to raise
// the display priority of the whole object.
TEST (ModelPrs_BRepObjectGLTest, OneGroupPerAppearanceAndTransparency)
{
    VELTO_REQUIRE_DISPLAY();
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10, 10, 10).Shape();
    BRepMesh_IncrementalMesh aMesh (aBox, 0.5);
    velto::ModelData_BRepRepresentation aRep (aBox);
    TopTools_IndexedMapOfShape aFaces;
    TopExp::MapShapes (aBox, TopAbs_FACE, aFaces);
    // Two red faces, one see-through blue, the rest inherit the object's.
    aRep.SetAppearance (aFaces (1), ModelData_Appearance (ModelData_Color (1.0f, 0.0f, 0.0f, 1.0f)));
    aRep.SetAppearance (aFaces (2), ModelData_Appearance (ModelData_Color (1.0f, 0.0f, 0.0f, 1.0f)));
    aRep.SetAppearance (aFaces (3), ModelData_Appearance (ModelData_Color (0.0f, 0.0f, 1.0f, 0.9f)));

    VeltoTest::ModelPrsGLView aView;
    Handle (ModelPrs_BRepRepresentationInteractiveObject) anObject = NewObject (aRep, ModelData_Appearance (ModelData_Color (0.5f, 0.5f, 0.5f, 1.0f)));
    aView.myContext->Display (anObject, 1, -1, false);
    Counts aCounts = Count (anObject, 1);
    // The six faces fall into three groups: two red, one blue, and three that take the grey of the
    // object.
    EXPECT_EQ (aCounts.myFillGroups, 3);
    // Together the groups hold each triangle once, so no face is drawn in two of them.
    EXPECT_EQ (aCounts.myTriangles, SumOfTriangles (aBox));
    // A body with a see-through face is displayed at priority 8, an opaque one at 5. The value
    // goes back to 5 below, when the blue face is no longer given its own colour.
    EXPECT_EQ (aCounts.myDisplayPriority, 8);

    // Without sub-shape priority the body is drawn with its own appearance alone.
    anObject->SetPriorityOfSubshapesAppearance (false);
    // The last argument recomputes the presentations of all modes. The counts are read again after
    // this, from the new presentation.
    aView.myContext->Redisplay (anObject, false, true);
    aCounts = Count (anObject, 1);
    EXPECT_EQ (aCounts.myFillGroups, 1);
    EXPECT_EQ (aCounts.myDisplayPriority, 5);
}

// Gives one face of a box triangles that name a missing node, and expects the whole object to be
// drawn as lines instead of reading past the end of the nodes.
TEST (ModelPrs_BRepObjectGLTest, BrokenTriangulationFallsBackToWireframe)
{
    VELTO_REQUIRE_DISPLAY();
    TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10, 10, 10).Shape();
    BRepMesh_IncrementalMesh aMesh (aBox, 0.5);
    // One face's triangulation loses its last node while its triangles still
    // name it: a triangulation cut short.
    const TopoDS_Face  aFace = TopoDS::Face (TopExp_Explorer (aBox, TopAbs_FACE).Current());
    TopLoc_Location    aLoc;
    const Handle (Poly_Triangulation) aFull = BRep_Tool::Triangulation (aFace, aLoc);
    // One node fewer, but the same number of triangles. A face with 4 nodes and 2 triangles keeps
    // nodes 1 to 3, and a triangle that names node 4 now points past the end.
    Handle (Poly_Triangulation) aCut = new Poly_Triangulation (aFull->NbNodes() - 1, aFull->NbTriangles(), false);
    // Nodes are numbered from 1, and the strict comparison leaves out the last one.
    for (int aNode = 1; aNode < aFull->NbNodes(); ++aNode) {
        aCut->SetNode (aNode, aFull->Node (aNode));
    }
    for (int aTri = 1; aTri <= aFull->NbTriangles(); ++aTri) {
        aCut->SetTriangle (aTri, aFull->Triangle (aTri));
    }
    // The triangulation belongs to the face data that the box shares with this face, so the box
    // now carries the cut one too.
    BRep_Builder().UpdateFace (aFace, aCut);

    VeltoTest::ModelPrsGLView aView;
    Handle (ModelPrs_BRepRepresentationInteractiveObject) anObject = NewObject (velto::ModelData_BRepRepresentation (aBox));
    // Remembered because the fallback must not leave the drawer changed: the flag is compared
    // again after the display.
    const bool aBoundaries = anObject->Attributes()->FaceBoundaryDraw();
    aView.myContext->Display (anObject, 2, -1, false);
    const Counts aCounts = Count (anObject, 2);
    // No triangles at all, not just none for the broken face. The other five faces are still
    // correctly meshed and are not shaded either.
    EXPECT_EQ (aCounts.myTriangles, 0);
    EXPECT_GT (aCounts.myVertices, 0);
    EXPECT_EQ (anObject->Attributes()->FaceBoundaryDraw(), aBoundaries);
}

// Picks a grid of pixels first on the kernel's own AIS_Shape and then, with the same camera, on
// our object. Each pixel has to give the same face, or nothing in both.
TEST (ModelPrs_BRepObjectGLTest, FacesPickedLikeTheKernelsShape)
{
    VELTO_REQUIRE_DISPLAY();
    const TopoDS_Shape aShape = ReadStep ("screw.step");
    ASSERT_FALSE (aShape.IsNull());
    BRepMesh_IncrementalMesh aMesh (aShape, 0.2, false, 0.5);

    VeltoTest::ModelPrsGLView aView (300, 300);
    Handle (AIS_Shape) aKernel = new AIS_Shape (aShape);
    // Selection mode 4 is that of faces in AIS_Shape, so the detected owners carry single faces.
    aView.myContext->Display (aKernel, 1, 4, false);
    aView.myView->SetProj (V3d_XposYnegZpos);
    aView.myView->FitAll (0.05);
    aView.myContext->UpdateCurrentViewer();

    std::vector<std::pair<int, int>> aPixels;
    std::vector<TopoDS_Shape>        aKernelFaces;
    // The grid runs from 20 to 280 in steps of 20 both ways, which makes 14 * 14 = 196 pixels.
    for (int aY = 20; aY < 300; aY += 20) {
        for (int aX = 20; aX < 300; aX += 20) {
            aView.myContext->MoveTo (aX, aY, aView.myView, false);
            Handle (StdSelect_BRepOwner) anOwner = Handle (StdSelect_BRepOwner)::DownCast (aView.myContext->DetectedOwner());
            aPixels.emplace_back (aX, aY);
            // A null shape records that the kernel hit nothing here. Those pixels are kept, since
            // our object has to miss them as well.
            aKernelFaces.push_back (anOwner.IsNull() ? TopoDS_Shape() : anOwner->Shape());
        }
    }
    // Removed so that it cannot be detected in place of our object. The view is not fitted again,
    // because the recorded pixels are valid for this camera alone.
    aView.myContext->Remove (aKernel, false);

    Handle (ModelPrs_BRepRepresentationInteractiveObject) anObject = NewObject (velto::ModelData_BRepRepresentation (aShape));
    // The object has no bounds of its own: the presentation of its display
    // mode gives them, so that mode must be the one shown.
    anObject->SetDisplayMode (1);
    aView.myContext->Display (anObject, 1, 0, false);
    aView.myContext->Activate (anObject, 4);
    // Modes 0 and 4 hold the same entities and owners.
    const Handle (SelectMgr_Selection)& aWhole = anObject->Selection (0);
    const Handle (SelectMgr_Selection)& aFaces = anObject->Selection (4);
    ASSERT_EQ (aWhole->Entities().Size(), aFaces->Entities().Size());
    for (int anIndex = 0; anIndex < aWhole->Entities().Size(); ++anIndex) {
        // Both modes have to refer to the very same sensitive entities, not to equal copies.
        EXPECT_EQ (aWhole->Entities() (anIndex)->BaseSensitive(), aFaces->Entities() (anIndex)->BaseSensitive());
    }
    // Display had activated mode 0. With it gone, mode 4 is the active one and the owners report
    // faces.
    aView.myContext->Deactivate (anObject, 0);

    int aHits = 0;
    for (size_t anIndex = 0; anIndex < aPixels.size(); ++anIndex) {
        aView.myContext->MoveTo (aPixels[anIndex].first, aPixels[anIndex].second, aView.myView, false);
        Handle (ModelPrs_MixedSelectBrepOwner) anOwner =
            Handle (ModelPrs_MixedSelectBrepOwner)::DownCast (aView.myContext->DetectedOwner());
        if (aKernelFaces[anIndex].IsNull()) {
            EXPECT_TRUE (anOwner.IsNull()) << aPixels[anIndex].first << " " << aPixels[anIndex].second;
            continue;
        }
        ASSERT_FALSE (anOwner.IsNull()) << aPixels[anIndex].first << " " << aPixels[anIndex].second;
        // IsSame ignores orientation, so a face counts as the same one if its geometry and
        // location agree.
        EXPECT_TRUE (anOwner->Shape().IsSame (aKernelFaces[anIndex]));
        ++aHits;
    }
    // Guards the comparison itself: if the shape lay outside the grid, the loop would find nothing
    // in both runs and still pass.
    EXPECT_GT (aHits, 20);

    // Back to whole-object picking: the same owners report the whole shape.
    anObject->ActivateSelectionMode (0);
    aView.myContext->MoveTo (aPixels[aPixels.size() / 2].first, aPixels[aPixels.size() / 2].second, aView.myView, false);
    Handle (StdSelect_BRepOwner) anOwner = Handle (StdSelect_BRepOwner)::DownCast (aView.myContext->DetectedOwner());
    if (!anOwner.IsNull()) {
        EXPECT_TRUE (anOwner->Shape().IsSame (aShape));
    }
}

// Fifty placements of one shared object. A pick has to name the placement under the mouse, while
// the owner leads back to the one shape they have in common.
TEST (ModelPrs_BRepObjectGLTest, PlacementsArePickedThroughTheirConnection)
{
    VELTO_REQUIRE_DISPLAY();
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (8, 8, 8).Shape();
    BRepMesh_IncrementalMesh aMesh (aBox, 0.5);
    Handle (ModelPrs_BRepRepresentationInteractiveObject) aShared = NewObject (velto::ModelData_BRepRepresentation (aBox));

    // The boxes cover 98 by 48 units, so a window twice as wide as high suits them.
    VeltoTest::ModelPrsGLView aView (800, 400);
    std::vector<Handle (velto::internal::ModelPrs_ConnectedInteractive)> aPlacements;
    for (int anIndex = 0; anIndex < 50; ++anIndex) {
        Handle (velto::internal::ModelPrs_ConnectedInteractive) aPlacement = new velto::internal::ModelPrs_ConnectedInteractive();
        gp_Trsf aTrsf;
        // Ten columns and five rows, 10 apart for boxes of 8, which leaves gaps of 2. Index 37 is
        // in column 7 and row 3 and moves to (70, 30).
        aTrsf.SetTranslation (gp_Vec ((anIndex % 10) * 10.0, (anIndex / 10) * 10.0, 0.0));
        aPlacement->Connect (aShared, aTrsf);
        aView.myContext->Display (aPlacement, 1, 0, false);
        aPlacements.push_back (aPlacement);
    }
    aView.myView->SetProj (V3d_Zpos);
    aView.myView->FitAll (0.05);
    aView.myContext->UpdateCurrentViewer();
    // Steps of 7 test eight placements, 0 to 49, spread over different columns and all five rows.
    for (int anIndex = 0; anIndex < 50; anIndex += 7) {
        // The middle of the box's top face, which is at Z 8 and faces the viewer. For index 14
        // this is (44, 14, 8).
        const gp_Pnt aCentre ((anIndex % 10) * 10.0 + 4.0, (anIndex / 10) * 10.0 + 4.0, 8.0);
        int          aX = 0, aY = 0;
        aView.myView->Convert (aCentre.X(), aCentre.Y(), aCentre.Z(), aX, aY);
        aView.myContext->MoveTo (aX, aY, aView.myView, false);
        // The detected object is the placement and not the shared part. Otherwise the fifty could
        // not be told apart.
        EXPECT_EQ (aView.myContext->DetectedInteractive(), aPlacements[anIndex]) << anIndex;
        Handle (ModelPrs_MixedSelectBrepOwner) anOwner =
            Handle (ModelPrs_MixedSelectBrepOwner)::DownCast (aView.myContext->DetectedOwner());
        ASSERT_FALSE (anOwner.IsNull());
        EXPECT_TRUE (anOwner->GetMainShape().IsSame (aBox));
    }
    // The connection shows the shared presentation's display priority.
    EXPECT_EQ (Count (aPlacements[0], 1).myDisplayPriority, Count (aShared, 1).myDisplayPriority);
}

namespace {

//! A part that counts how often its presentation is computed.
class BRepObjectGLTest_CountingPart : public ModelPrs_BRepRepresentationInteractiveObject
{
public:
    using ModelPrs_BRepRepresentationInteractiveObject::ModelPrs_BRepRepresentationInteractiveObject;

    // Counts the call and leaves the work to the base class. Each mode computed would count
    // separately; the test that uses this displays mode 1 alone.
    void Compute (const Handle (PrsMgr_PresentationManager) & theManager,
                  const Handle (Prs3d_Presentation) & thePrs,
                  const Standard_Integer theMode) override
    {
        ++myComputations;
        ModelPrs_BRepRepresentationInteractiveObject::Compute (theManager, thePrs, theMode);
    }

    int myComputations = 0;
};

} // namespace

// Twenty placements have to cause one computation of the part, and a change of its appearance
// exactly one more.
TEST (ModelPrs_BRepObjectGLTest, PlacementsShareOneComputationOfThePart)
{
    VELTO_REQUIRE_DISPLAY();
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (8, 8, 8).Shape();
    BRepMesh_IncrementalMesh aMesh (aBox, 0.5);
    // NewObject makes the base class, so its steps are repeated here for the counting one.
    Handle (BRepObjectGLTest_CountingPart) aPart =
        new BRepObjectGLTest_CountingPart (velto::ModelData_BRepRepresentation (aBox), ModelData_Appearance());
    Handle (Prs3d_Drawer) aDrawer = new Prs3d_Drawer();
    velto::internal::ModelPrs_AppearanceHelper::Setup (aDrawer);
    aPart->SetAttributes (aDrawer);

    VeltoTest::ModelPrsGLView aView (200, 200);
    std::vector<Handle (velto::internal::ModelPrs_ConnectedInteractive)> aPlacements;
    for (int anIndex = 0; anIndex < 20; ++anIndex) {
        Handle (velto::internal::ModelPrs_ConnectedInteractive) aPlacement = new velto::internal::ModelPrs_ConnectedInteractive();
        gp_Trsf aTrsf;
        aTrsf.SetTranslation (gp_Vec (anIndex * 10.0, 0.0, 0.0));
        aPlacement->Connect (aPart, aTrsf);
        aView.myContext->Display (aPlacement, 1, 0, false);
        aPlacements.push_back (aPlacement);
    }
    EXPECT_EQ (aPart->myComputations, 1);

    // A new appearance flags the part: the next placement redisplayed
    // recomputes it once, and every placement shows the new colour.
    const ModelData_Appearance aRed (velto::ModelData_Color (1.0f, 0.0f, 0.0f));
    // Goes through the first placement but changes the part behind it, and so the look of all
    // twenty.
    velto::internal::ModelPrs_AppearanceHelper::UpdateAppearance (aPlacements.front(), aRed, -1, false);
    for (const Handle (velto::internal::ModelPrs_ConnectedInteractive)& aPlacement : aPlacements) {
        aView.myContext->Redisplay (aPlacement, false);
    }
    // The first placement redisplayed recomputes the part and clears the flag. The other nineteen
    // find it up to date, which makes 1 + 1 computations.
    EXPECT_EQ (aPart->myComputations, 2);
    aView.myView->FitAll (0.05);
    aView.myContext->UpdateCurrentViewer();
    Handle (Prs3d_Presentation) aShared;
    // The colour is read from the part's own presentation of mode 1, because that is the one the
    // placements show.
    for (PrsMgr_Presentations::Iterator anIt (aPart->Presentations()); anIt.More(); anIt.Next()) {
        if (anIt.Value()->Mode() == 1) {
            aShared = anIt.Value();
        }
    }
    ASSERT_FALSE (aShared.IsNull());
    bool isRed = false;
    for (Graphic3d_SequenceOfGroup::Iterator aGroupIt (aShared->Groups()); aGroupIt.More(); aGroupIt.Next()) {
        const Handle (Graphic3d_Aspects)& anAspect = aGroupIt.Value()->Aspects();
        // Groups without a filled interior say nothing about the shaded colour and are passed
        // over.
        if (!anAspect.IsNull() && anAspect->InteriorStyle() != Aspect_IS_EMPTY) {
            // The colour may be held as interior colour or in the material, so red in either of
            // them is accepted.
            for (const Quantity_Color& aColor : { anAspect->InteriorColor(), anAspect->FrontMaterial().DiffuseColor() }) {
                double aR = 0.0, aG = 0.0, aB = 0.0;
                // Quantity_Color keeps linear values. They are converted to sRGB, the form in
                // which the limits below are meant.
                aColor.Values (aR, aG, aB, Quantity_TOC_sRGB);
                isRed = isRed || (aR > 0.9 && aG < 0.1 && aB < 0.1);
            }
        }
    }
    EXPECT_TRUE (isRed);
}

// Material and width are set after both presentations exist and without a redisplay. The new
// values therefore have to be written into the aspects of the groups already there.
TEST (ModelPrs_BRepObjectGLTest, MaterialAndWidthWithoutRecomputation)
{
    VELTO_REQUIRE_DISPLAY();
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10, 10, 10).Shape();
    BRepMesh_IncrementalMesh aMesh (aBox, 0.5);
    VeltoTest::ModelPrsGLView aView;
    Handle (ModelPrs_BRepRepresentationInteractiveObject) anObject = NewObject (velto::ModelData_BRepRepresentation (aBox));
    aView.myContext->Display (anObject, 0, -1, false);
    aView.myContext->Display (anObject, 1, -1, false);

    const float aWidth = anObject->Attributes()->WireAspect()->Aspect()->Width();
    // A width of 0 is refused by an exception, and the next check makes sure that the old width is
    // still in place afterwards.
    EXPECT_THROW (anObject->SetWidth (0.0), Aspect_AspectLineDefinitionError);
    EXPECT_FLOAT_EQ (anObject->Attributes()->WireAspect()->Aspect()->Width(), aWidth);
    anObject->SetWidth (3.0);
    EXPECT_FLOAT_EQ (anObject->Attributes()->WireAspect()->Aspect()->Width(), 3.0f);

    Graphic3d_MaterialAspect aMaterial (Graphic3d_NameOfMaterial_Gold);
    anObject->SetMaterial (aMaterial);
    EXPECT_TRUE (anObject->HasMaterial());
    for (PrsMgr_Presentations::Iterator aPrsIt (anObject->Presentations()); aPrsIt.More(); aPrsIt.Next()) {
        for (Graphic3d_SequenceOfGroup::Iterator aGroupIt (aPrsIt.Value()->Groups()); aGroupIt.More(); aGroupIt.Next()) {
            const Handle (Graphic3d_Aspects) anAspect = aGroupIt.Value()->Aspects();
            // Each mode is checked for its own kind of aspect: fill aspects of the shaded mode for
            // the material, line aspects of the wireframe for the width. Groups of another kind
            // are left alone.
            if (aPrsIt.Value()->Mode() == 1 && !Handle (Graphic3d_AspectFillArea3d)::DownCast (anAspect).IsNull()) {
                EXPECT_TRUE (anAspect->FrontMaterial().IsEqual (aMaterial));
            }
            if (aPrsIt.Value()->Mode() == 0 && !Handle (Graphic3d_AspectLine3d)::DownCast (anAspect).IsNull()) {
                EXPECT_FLOAT_EQ (anAspect->LineWidth(), 3.0f);
            }
        }
    }
}

namespace {

//! A unit quad with texture coordinates, drawn unlit with a given fill aspect.
class TexturedQuad : public AIS_InteractiveObject
{
public:
    explicit TexturedQuad (const Handle (Graphic3d_AspectFillArea3d) & theAspect) : myAspect (theAspect) {}

    // Draws the same two triangles whatever the mode. Each corner has the texture coordinates of
    // its own position, so the texture covers the quad exactly once.
    void Compute (const Handle (PrsMgr_PresentationManager) &, const Handle (Prs3d_Presentation) & thePrs, const Standard_Integer) override
    {
        Handle (Graphic3d_ArrayOfTriangles) aQuad = new Graphic3d_ArrayOfTriangles (4, 6, Graphic3d_ArrayFlags_VertexTexel);
        aQuad->AddVertex (gp_Pnt (0, 0, 0), gp_Pnt2d (0, 0));
        aQuad->AddVertex (gp_Pnt (1, 0, 0), gp_Pnt2d (1, 0));
        aQuad->AddVertex (gp_Pnt (1, 1, 0), gp_Pnt2d (1, 1));
        aQuad->AddVertex (gp_Pnt (0, 1, 0), gp_Pnt2d (0, 1));
        // Vertices are numbered from 1. The triangles (1, 2, 3) and (1, 3, 4) share the diagonal,
        // and their six indices are those reserved above.
        aQuad->AddEdges (1, 2, 3);
        aQuad->AddEdges (1, 3, 4);
        Handle (Graphic3d_Group) aGroup = thePrs->NewGroup();
        // Set before the array is added, because the aspect of a group applies to the primitives
        // that follow it.
        aGroup->SetGroupPrimitivesAspect (myAspect);
        aGroup->AddPrimitiveArray (aQuad);
    }
    // The base class requires this method. Left empty, it makes the quad something that can be
    // seen but not picked.
    void ComputeSelection (const Handle (SelectMgr_Selection) &, const Standard_Integer) override {}

private:
    Handle (Graphic3d_AspectFillArea3d) myAspect;
};

} // namespace

// Sends a one-colour texture in three pixel formats through the conversion and reads the centre of
// the drawn quad from the screen.
TEST (ModelPrs_BRepObjectGLTest, TexturedQuadShowsItsTexel)
{
    VELTO_REQUIRE_DISPLAY();
    // One pixel in the byte order of its format, and the colour expected on the screen. A grey
    // value with alpha has to appear in all three channels: 120 gives (120, 120, 120).
    struct Case
    {
        velto::ModelData_PixelFormat myFormat;
        std::vector<unsigned char>   myPixel;
        int                          myRGB[3];
    };
    const Case THE_CASES[] = {
        {velto::ModelData_PixelFormat::RGB, {200, 30, 90}, {200, 30, 90}},
        {velto::ModelData_PixelFormat::RGBA, {20, 160, 240, 255}, {20, 160, 240}},
        {velto::ModelData_PixelFormat::GrayAlpha, {120, 255}, {120, 120, 120}},
    };
    VeltoTest::ModelPrsGLView aView (64, 64);
    // A black background differs clearly from the expected colours, so a quad that is missing or
    // out of place fails the test.
    aView.myView->SetBackgroundColor (Quantity_NOC_BLACK);
    aView.myView->SetProj (V3d_Zpos);
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (static_cast<int> (aCase.myFormat));
        std::vector<unsigned char> aPixels;
        // All 4 * 4 pixels are equal, so neither the row order nor the filtering between texels
        // can change the result.
        for (int anIndex = 0; anIndex < 16; ++anIndex) {
            aPixels.insert (aPixels.end(), aCase.myPixel.begin(), aCase.myPixel.end());
        }
        Handle (Graphic3d_AspectFillArea3d) anAspect = new Graphic3d_AspectFillArea3d();
        anAspect->SetInteriorStyle (Aspect_IS_SOLID);
        // Unlit, since lights would change the colour of the texel before it could be compared.
        anAspect->SetShadingModel (Graphic3d_TOSM_UNLIT);
        anAspect->SetInteriorColor (Quantity_NOC_WHITE);
        velto::internal::ModelPrs_AppearanceHelper::Convert (
            velto::ModelData_PixMapTexture (velto::ModelData_PixMap (aPixels.data(), 4, 4, aCase.myFormat)), anAspect);
        ASSERT_TRUE (anAspect->ToMapTexture());

        Handle (TexturedQuad) aQuad = new TexturedQuad (anAspect);
        aView.myContext->Display (aQuad, 0, -1, false);
        aView.myView->FitAll (0.2);
        Image_PixMap anImage;
        ASSERT_TRUE (anImage.InitZero (Image_Format_RGBA, 64, 64));
        ASSERT_TRUE (aView.myView->ToPixMap (anImage, 64, 64));
        // The quad is fitted with a margin, so the middle of the 64 by 64 image lies well inside
        // it.
        const Image_ColorRGBA aPixel = anImage.Value<Image_ColorRGBA> (32, 32);
        // Three steps out of 255 are allowed for rounding on the way through the colour
        // conversions.
        EXPECT_NEAR (aPixel.r(), aCase.myRGB[0], 3);
        EXPECT_NEAR (aPixel.g(), aCase.myRGB[1], 3);
        EXPECT_NEAR (aPixel.b(), aCase.myRGB[2], 3);
        // The quads of all cases lie in the same place, so one left behind would cover or mix with
        // the next.
        aView.myContext->Remove (aQuad, false);
    }
}

// An axis made from a line and a length, and one made from a placement, both have to draw
// something, offer nothing to pick, and give bounds that match their length.
TEST (ModelPrs_BRepObjectGLTest, AxisDrawsItsSegment)
{
    VELTO_REQUIRE_DISPLAY();
    VeltoTest::ModelPrsGLView aView;
    Handle (velto::internal::ModelPrs_AISAxis) aSegment = new velto::internal::ModelPrs_AISAxis (
        velto::ModelData_Line (velto::ModelData_Point (1, 2, 3), velto::ModelData_Direction (gp::DZ())), 10.0);
    Handle (velto::internal::ModelPrs_AISAxis) anArrow = new velto::internal::ModelPrs_AISAxis (
        velto::ModelData_Axis1Placement (velto::ModelData_Point (0, 0, 0), velto::ModelData_Direction (gp::DZ())), 50.0);
    for (const Handle (velto::internal::ModelPrs_AISAxis)& anAxis : {aSegment, anArrow}) {
        aView.myContext->Display (anAxis, 0, -1, false);
        aView.myContext->Activate (anAxis, 0);
        EXPECT_TRUE (anAxis->Selection (0).IsNull() || anAxis->Selection (0)->IsEmpty());
        // Counted before anything redraws the view, while the arrays still have their buffers.
        EXPECT_GT (Count (anAxis, 0).myArrays, 0);
    }
    Bnd_Box aBox;
    aSegment->BoundingBox (aBox);
    // The corners include any gap of the box, so the tolerance of 1e-6 also demands that the
    // bounds are not enlarged. From (1, 2, 3) the length 10 along Z ends at (1, 2, 13).
    EXPECT_TRUE (aBox.CornerMin().IsEqual (gp_Pnt (1, 2, 3), 1e-6));
    EXPECT_TRUE (aBox.CornerMax().IsEqual (gp_Pnt (1, 2, 13), 1e-6));
    Bnd_Box anArrowBox;
    anArrow->BoundingBox (anArrowBox);
    EXPECT_NEAR (anArrowBox.CornerMax().Z(), 50.0, 1e-6);
}


// Checks drawing and picking separately for objects that lack one or both, with one drawer shared
// by all cases.
TEST (ModelPrs_BRepObjectGLTest, EmptyObjectsAndOtherModesDrawNothing)
{
    VELTO_REQUIRE_DISPLAY();
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10, 10, 10).Shape();
    BRepMesh_IncrementalMesh aMesh (aBox, 0.5);
    const velto::ModelData_BRepRepresentation aRep (aBox);
    const velto::ModelData_BRepRepresentation anEmpty (velto::ModelData_BaseObject::initialized{});
    const velto::ModelData_Body&              aBody = aRep.Get().Element (0);
    Handle (Prs3d_Drawer) aDrawer = new Prs3d_Drawer();
    velto::internal::ModelPrs_AppearanceHelper::Setup (aDrawer);

    // The object, the display mode to show it in, whether triangles are expected, and whether
    // selection mode 0 should hold anything.
    struct Case
    {
        const char*                    myName;
        Handle (AIS_InteractiveObject) myObject;
        int                            myMode;
        bool                           myDraws;
        bool                           myPickable;
    };
    // The two flags are independent: mode 3 draws nothing but can still be picked, while a shape
    // drawn alone has triangles and no selection.
    const Case THE_CASES[] = {
        {"mode 3", new ModelPrs_BRepRepresentationInteractiveObject (aRep, ModelData_Appearance()), 3, false, true},
        {"no bodies", new ModelPrs_BRepRepresentationInteractiveObject (anEmpty, ModelData_Appearance()), 1, false, false},
        // The scene's class draws a body even when its representation has no list.
        {"scene object, body only", new velto::internal::ModelPrs_OCCBRepRepresentationInteractiveObject (aBody, anEmpty, ModelData_Appearance()), 1, true, true},
        {"body of the representation", new ModelPrs_BRepRepresentationInteractiveObject (aRep, aBody, ModelData_Appearance()), 1, true, true},
        {"one shape", new velto::internal::ModelPrs_ShapeInteractiveObject (aRep, aBody), 1, true, false},
    };
    VeltoTest::ModelPrsGLView aView;
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        aCase.myObject->SetAttributes (aDrawer);
        // Displaying with selection mode 0 is what fills the selection that is read below.
        aView.myContext->Display (aCase.myObject, aCase.myMode, 0, false);
        EXPECT_EQ (Count (aCase.myObject, aCase.myMode).myTriangles > 0, aCase.myDraws);
        const Handle (SelectMgr_Selection)& aSelection = aCase.myObject->Selection (0);
        // A selection that was not made and one without entities both mean that the object cannot
        // be picked.
        const bool isPickable = !aSelection.IsNull() && !aSelection->IsEmpty();
        EXPECT_EQ (isPickable, aCase.myPickable); // a shape drawn alone is never picked
    }
}
