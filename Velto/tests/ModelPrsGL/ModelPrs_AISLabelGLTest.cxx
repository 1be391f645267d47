// Labels in a view: what Compute records for picking, where 3D text lands,
// and what each selection mode builds.

#include "ModelPrsGL_View.hxx"

#include <ModelPrs_AISLabel.hxx>
#include <ModelPrs_BRepFont.hxx>
#include <ModelPrs_BRepFontManager.hxx>

#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_PolyLineSet.hxx>

#include <PrsDim_DimensionOwner.hxx>
#include <Select3D_SensitiveCircle.hxx>
#include <Select3D_SensitiveGroup.hxx>
#include <Select3D_SensitiveTriangulation.hxx>
#include <SelectMgr_Selection.hxx>
#include <SelectMgr_SensitiveEntity.hxx>
#include <gp.hxx>
#include <Bnd_Box.hxx>
#include <Graphic3d_Group.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <Prs3d_Presentation.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using velto::ModelData_IndexedTriangleSet;
using velto::ModelData_Point;
using velto::ModelData_PolyLineSet;
using velto::internal::ModelPrs_AISLabel;
using velto::internal::ModelPrs_BRepFont;
using velto::internal::ModelPrs_BRepFontManager;

namespace {

// Three polylines of which two count, which is where the 2 in the curve and group checks comes
// from. The first runs along X = -50 from Y = -50 to 50 and is the one that PickingModes aims at.
ModelData_PolyLineSet ModelPrs_AISLabelGLTest_Lines()
{
    ModelData_PolyLineSet aSet;
    const ModelData_Point aFirst[] = { { -50.0, -50.0, 0.0 }, { -50.0, 50.0, 0.0 } };
    const ModelData_Point aLone[] = { { 0.0, 0.0, 0.0 } };
    const ModelData_Point aThird[] = { { 50.0, -50.0, 0.0 }, { 50.0, 50.0, 0.0 }, { 40.0, 50.0, 0.0 } };
    aSet.AddPolyLine (aFirst, 2);
    aSet.AddPolyLine (aLone, 1);   // a single vertex is neither drawn nor picked
    aSet.AddPolyLine (aThird, 3);
    return aSet;
}

// One triangle below the text, between Y = -60 and -45, so it covers neither the text nor the
// picked point of the line.
ModelData_IndexedTriangleSet ModelPrs_AISLabelGLTest_Triangles()
{
    // The set is constructed with initialized() so that coordinates can be added to it. Three
    // points without indices make one triangle.
    ModelData_IndexedTriangleSet aSet ((velto::ModelData_BaseObject::initialized()));
    const ModelData_Point aPoints[] = { { -40.0, -60.0, 0.0 }, { 40.0, -60.0, 0.0 }, { 0.0, -45.0, 0.0 } };
    aSet.AddCoordinates (aPoints, 3);
    return aSet;
}

// The label lies in the default plane, Z = 0. A position off that plane makes the label invalid,
// which the off-plane test uses.
Handle(ModelPrs_AISLabel) ModelPrs_AISLabelGLTest_Label (bool theWithText3d, const gp_Pnt& thePos = gp::Origin())
{
    ModelPrs_AISLabel::LabelVector aLabels (1);
    aLabels[0].Text = "Velto";
    aLabels[0].Position = thePos;
    aLabels[0].Height = 10.f;
    aLabels[0].Is3d = theWithText3d;
    return new ModelPrs_AISLabel (gp_Pln(), aLabels, ModelPrs_AISLabelGLTest_Lines(), ModelPrs_AISLabelGLTest_Triangles());
}

// Kinds of the sensitives of one mode, in order, and their owners' priorities.
std::vector<std::string> ModelPrs_AISLabelGLTest_Sensitives (const Handle(ModelPrs_AISLabel)& theLabel, int theMode,
                                                            std::vector<int>* thePriorities = nullptr)
{
    Handle(SelectMgr_Selection) aSelection = new SelectMgr_Selection (theMode);
    // Called directly, without the context, so the selection holds exactly what this mode builds
    // and nothing is activated.
    theLabel->ComputeSelection (aSelection, theMode);
    std::vector<std::string> aKinds;
    for (const Handle(SelectMgr_SensitiveEntity)& anEntity : aSelection->Entities()) {
        const Handle(Select3D_SensitiveEntity)& aSensitive = anEntity->BaseSensitive();
        std::string aKind = aSensitive->DynamicType()->Name();
        // Groups get their number of members and triangulations their number of triangles, as in
        // "Select3D_SensitiveGroup:2". Other kinds, such as the circle of 2D text, keep the bare
        // type name.
        if (const Handle(Select3D_SensitiveGroup) aGroup = Handle(Select3D_SensitiveGroup)::DownCast (aSensitive)) {
            aKind += ":" + std::to_string (aGroup->Entities().Extent());
        }
        if (const Handle(Select3D_SensitiveTriangulation) aTri = Handle(Select3D_SensitiveTriangulation)::DownCast (aSensitive)) {
            aKind += ":" + std::to_string (aTri->Triangulation()->NbTriangles());
        }
        aKinds.push_back (aKind);
        if (thePriorities) {
            // Appended in step with the kinds, one priority per sensitive.
            thePriorities->push_back (aSensitive->OwnerId()->Priority());
        }
    }
    return aKinds;
}

} // namespace

// Displaying the label runs Compute, which records the curves and a box for each 3D text. The test
// rebuilds the expected box from the font's metrics, then computes again to see that the records
// are replaced and not added to.
TEST (ModelPrs_AISLabelGL, ComputeRecordsLinesAndPlacesTheText)
{
    VELTO_REQUIRE_DISPLAY();
    // The kit fonts must be registered before the label is displayed, since Compute builds the
    // text shapes from them.
    ASSERT_TRUE (ModelPrs_BRepFontManager::RegisterKitFonts());
    VeltoTest::ModelPrsGLView aView;
    Handle(ModelPrs_AISLabel) aLabel = ModelPrs_AISLabelGLTest_Label (true);

    // nothing can be picked before the first Compute
    EXPECT_TRUE (ModelPrs_AISLabelGLTest_Sensitives (aLabel, 0).empty());

    // Display mode 0 with selection mode -1 computes the presentation but activates no picking.
    aView.myContext->Display (aLabel, 0, -1, false);
    EXPECT_TRUE (aLabel->IsSelectionGeometryComputed());
    EXPECT_EQ (aLabel->NbSelectionCurves(), 2);
    ASSERT_EQ (aLabel->NbTextSelections(), 1u);

    const Handle(ModelPrs_BRepFont) aFont = ModelPrs_BRepFontManager::Instance().GetOrCreate (Font_FontAspect_Regular);
    // Five characters of "Velto", each counted with the advance of a space, so the box depends on
    // the length of the text and not on its glyphs.
    const double aW = 5.0 * aFont->SpaceAdvance();
    const double aH = double (aFont->Ascender() + aFont->Descender());
    // Turns font units into model units for a text height of 10.
    const double aScale = ModelPrs_BRepFont::ModelPrs_BRepTextBuilder::Scale (10.0);
    // Margin around the text, in font units, scaled along with the rest.
    const double anE = 1.0;
    gp_Pnt aCentre;
    gp_Dir aDir;
    double aWidth = 0.0, aHeight = 0.0;
    aLabel->TextSelection (0, aCentre, aDir, aWidth, aHeight);
    // With made-up figures: for aW = 50, aH = 12 and a scale of 0.5 the centre is at (13, 3.5),
    // the width is 26 and the height 6. The margin shifts the centre in both directions and widens
    // the box at both ends, but is not part of the height.
    EXPECT_TRUE (aCentre.IsEqual (gp_Pnt ((aW / 2.0 + anE) * aScale, (aH / 2.0 + anE) * aScale, 0.0), 1e-9));
    EXPECT_TRUE (aDir.IsEqual (gp_Dir (-1.0, 0.0, 0.0), 1e-12));
    EXPECT_NEAR (aWidth, (aW + 2.0 * anE) * aScale, 1e-9);
    EXPECT_NEAR (aHeight, aH * aScale, 1e-9);

    // a second Compute keeps one record per text, at the same place
    aView.myContext->Redisplay (aLabel, false);
    // Asserted before the record is read again; a Compute that appended would give 2 here.
    ASSERT_EQ (aLabel->NbTextSelections(), 1u);
    gp_Pnt aSecond;
    aLabel->TextSelection (0, aSecond, aDir, aWidth, aHeight);
    EXPECT_TRUE (aSecond.IsEqual (aCentre, 1e-12));
    EXPECT_EQ (aLabel->NbSelectionCurves(), 2);
}

// The position is 1 above the label's plane. The label is then invalid and its text is skipped,
// but the lines are still drawn and recorded, so Compute must not simply return early.
TEST (ModelPrs_AISLabelGL, OffPlaneLabelDrawsLinesButNoText)
{
    VELTO_REQUIRE_DISPLAY();
    VeltoTest::ModelPrsGLView aView;
    Handle(ModelPrs_AISLabel) aLabel = ModelPrs_AISLabelGLTest_Label (true, gp_Pnt (0.0, 0.0, 1.0));
    ASSERT_FALSE (aLabel->IsValid());
    aView.myContext->Display (aLabel, 0, -1, false);
    EXPECT_TRUE (aLabel->IsSelectionGeometryComputed());
    EXPECT_EQ (aLabel->NbSelectionCurves(), 2);
    EXPECT_EQ (aLabel->NbTextSelections(), 0u);
    EXPECT_TRUE (aLabel->TextShapes().empty());
}

// Mode 0 offers the whole label, mode 1 the lines, mode 2 the triangles and the text, and any
// other mode nothing. The label must be displayed first, as the sensitives are built from what
// Compute recorded.
TEST (ModelPrs_AISLabelGL, SelectionModes)
{
    VELTO_REQUIRE_DISPLAY();
    ASSERT_TRUE (ModelPrs_BRepFontManager::RegisterKitFonts());
    VeltoTest::ModelPrsGLView aView;
    Handle(ModelPrs_AISLabel) aLabel = ModelPrs_AISLabelGLTest_Label (true);
    aView.myContext->Display (aLabel, 0, -1, false);

    struct Case { int myMode; std::vector<std::string> myKinds; int myPriority; };
    // The triangulation of 1 is the label's own triangle, the one of 2 is the text box split into
    // two triangles. Modes 1 and 2 have priority 6 against 5, so a part outranks the whole label.
    const Case THE_CASES[] = {
        { 0, { "Select3D_SensitiveGroup:2", "Select3D_SensitiveTriangulation:1", "Select3D_SensitiveTriangulation:2" }, 5 },
        { 1, { "Select3D_SensitiveGroup:2" }, 6 },
        { 2, { "Select3D_SensitiveTriangulation:1", "Select3D_SensitiveTriangulation:2" }, 6 },
        { 3, {}, 0 },
    };
    for (const Case& aCase : THE_CASES) {
        std::vector<int> aPriorities;
        EXPECT_EQ (ModelPrs_AISLabelGLTest_Sensitives (aLabel, aCase.myMode, &aPriorities), aCase.myKinds) << aCase.myMode;
        // For mode 3 this loop does not run, so the 0 in its row is never compared.
        for (int aPriority : aPriorities) {
            EXPECT_EQ (aPriority, aCase.myPriority) << aCase.myMode;
        }
    }

    // 2D text is picked by a filled circle of radius 1 around its position
    Handle(ModelPrs_AISLabel) a2d = ModelPrs_AISLabelGLTest_Label (false, gp_Pnt (5.0, 5.0, 0.0));
    aView.myContext->Display (a2d, 0, -1, false);
    const std::vector<std::string> aKinds = ModelPrs_AISLabelGLTest_Sensitives (a2d, 2);
    // The first entry is the triangle set and the second the text, in the same order as for 3D
    // text. The size is asserted because index 1 is read next.
    ASSERT_EQ (aKinds.size(), 2u);
    EXPECT_EQ (aKinds[1], "Select3D_SensitiveCircle");
}

// Aims the mouse at the centre of the text and at a point of the first line, and checks in each
// mode which of them is detected.
TEST (ModelPrs_AISLabelGL, PickingModes)
{
    VELTO_REQUIRE_DISPLAY();
    ASSERT_TRUE (ModelPrs_BRepFontManager::RegisterKitFonts());
    VeltoTest::ModelPrsGLView aView;
    Handle(ModelPrs_AISLabel) aLabel = ModelPrs_AISLabelGLTest_Label (true);
    // loaded for selection at display, as the scene does
    aView.myContext->Display (aLabel, 0, 0, false);
    aView.myView->SetProj (V3d_Zpos);
    // The view must be oriented and fitted before the points are converted, because pixel
    // positions depend on both.
    aView.myView->FitAll (0.1, false);
    aView.myView->Redraw();

    gp_Pnt aCentre;
    gp_Dir aDir;
    double aWidth = 0.0, aHeight = 0.0;
    // The recorded centre is used as the target, so the test follows the font's metrics instead of
    // fixed coordinates.
    aLabel->TextSelection (0, aCentre, aDir, aWidth, aHeight);
    int aTextX = 0, aTextY = 0, aLineX = 0, aLineY = 0;
    aView.myView->Convert (aCentre.X(), aCentre.Y(), aCentre.Z(), aTextX, aTextY);
    // The point (-50, 20) lies inside the first line, away from its ends, and far from the text
    // and the triangle.
    aView.myView->Convert (-50.0, 20.0, 0.0, aLineX, aLineY);

    struct Case { int myMode; bool myTextHit; bool myLineHit; };
    const Case THE_CASES[] = { { 0, true, true }, { 1, false, true }, { 2, true, false } };
    for (const Case& aCase : THE_CASES) {
        // Without a mode given, all active modes are switched off. Otherwise mode 0, loaded at
        // display, would keep detecting both targets in every row.
        aView.myContext->Deactivate (aLabel);
        aView.myContext->Activate (aLabel, aCase.myMode);
        // Runs the detection at that pixel and replaces the previous result, so HasDetected has to
        // be read before the next MoveTo.
        aView.myContext->MoveTo (aTextX, aTextY, aView.myView, false);
        EXPECT_EQ (aView.myContext->HasDetected(), aCase.myTextHit) << "text, mode " << aCase.myMode;
        aView.myContext->MoveTo (aLineX, aLineY, aView.myView, false);
        EXPECT_EQ (aView.myContext->HasDetected(), aCase.myLineHit) << "line, mode " << aCase.myMode;
        // The detected owner is the one left by the line pick. Mode 2 misses the line and mode 0
        // is excluded, so only mode 1 gets in here.
        if (aCase.myMode != 0 && aView.myContext->HasDetected()) {
            const Handle(PrsDim_DimensionOwner) anOwner = Handle(PrsDim_DimensionOwner)::DownCast (aView.myContext->DetectedOwner());
            ASSERT_FALSE (anOwner.IsNull());
            EXPECT_EQ (int (anOwner->SelectionMode()), aCase.myMode);
        }
    }
}

// The label has text only, with empty line and triangle sets, so whatever the presentation
// contains comes from the glyph.
TEST (ModelPrs_AISLabelGL, TextGlyphsAreDrawnAsTriangles)
{
    VELTO_REQUIRE_DISPLAY();
    ASSERT_TRUE (ModelPrs_BRepFontManager::RegisterKitFonts());
    VeltoTest::ModelPrsGLView aView;
    ModelPrs_AISLabel::LabelVector aLabels (1);
    aLabels[0].Text = "A";
    aLabels[0].Height = 10.f;
    Handle(ModelPrs_AISLabel) aLabel = new ModelPrs_AISLabel (gp_Pln(), aLabels, ModelData_PolyLineSet(), ModelData_IndexedTriangleSet());
    aView.myContext->Display (aLabel, 0, -1, false);
    const Handle(Prs3d_Presentation) aPrs = aView.myContext->MainPrsMgr()->Presentation (aLabel, 0);
    ASSERT_FALSE (aPrs.IsNull());
    // the placed glyph lies in the text box that selection records
    Bnd_Box aBox;
    int aTriangles = 0;
    for (Graphic3d_SequenceOfGroup::Iterator aGroup (aPrs->Groups()); aGroup.More(); aGroup.Next()) {
        Graphic3d_BndBox4f aGroupBox = aGroup.Value()->BoundingBox();
        // Groups without geometry have an invalid box, and adding its corners would spoil the
        // total.
        if (aGroupBox.IsValid()) {
            aBox.Update (aGroupBox.CornerMin().x(), aGroupBox.CornerMin().y(), aGroupBox.CornerMin().z(),
                         aGroupBox.CornerMax().x(), aGroupBox.CornerMax().y(), aGroupBox.CornerMax().z());
            // Counts the groups that have a valid box, not single triangles.
            ++aTriangles;
        }
    }
    // Also guards the corner calls below, since an empty Bnd_Box throws when asked for its
    // corners.
    ASSERT_GT (aTriangles, 0);
    gp_Pnt aCentre;
    gp_Dir aDir;
    double aWidth = 0.0, aHeight = 0.0;
    aLabel->TextSelection (0, aCentre, aDir, aWidth, aHeight);
    const gp_Pnt aMid ((aBox.CornerMin().XYZ() + aBox.CornerMax().XYZ()) / 2.0);
    // The glyph need not be centred exactly in the recorded box, hence the tolerances: a box 8
    // wide and 10 high allows 0.4 in X and 2 in Y.
    EXPECT_NEAR (aMid.X(), aCentre.X(), 0.05 * aWidth);
    EXPECT_NEAR (aMid.Y(), aCentre.Y(), 0.2 * aHeight);
    // The recorded width includes the margins, so the drawn glyph must be strictly narrower.
    EXPECT_LT (aBox.CornerMax().X() - aBox.CornerMin().X(), aWidth);
}
