// Label objects without a view: content, plane checks, text preparation,
// colours, the shared highlight drawer and PMI elements made into labels.

#include <ModelPrs_AISLabel.hxx>
#include <ModelPrs_BRepFontManager.hxx>
#include <ModelPrs_NamedColor.hxx>
#include <ModelPrs_PMIHelper.hxx>

#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PMIGraphicalElement.hxx>
#include <ModelData_PMIOutlinedComponent.hxx>
#include <ModelData_PMIPlane.hxx>
#include <ModelData_PMIPolyOutline.hxx>
#include <ModelData_PMITextComponent.hxx>
#include <ModelData_PMITriangulatedComponent.hxx>
#include <ModelData_Plane.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_PolyLineSet.hxx>

#include <Geom_Plane.hxx>
#include <Prs3d_DimensionAspect.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <Prs3d_TextAspect.hxx>
#include <gp.hxx>
#include <gp_Ax3.hxx>
#include <gp_Quaternion.hxx>

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

using velto::ModelData_IndexedTriangleSet;
using velto::ModelData_Point;
using velto::ModelData_PolyLineSet;
using velto::internal::ModelPrs_AISLabel;
using velto::internal::ModelPrs_BRepFontManager;
using velto::internal::ModelPrs_NamedColor;
using velto::internal::ModelPrs_PMIHelper;

namespace {

// Sets only the text, position and 3D flag. Height, colour and footnote keep the record's defaults
// (6, white, none), which DefaultsAndDrawers pins, so a test changes just the fields it is about.
ModelPrs_AISLabel::LabelData ModelPrs_AISLabelTest_Record (const char* theText, const gp_Pnt& thePos, bool theIs3d = true)
{
    ModelPrs_AISLabel::LabelData aLabel;
    aLabel.Text = TCollection_ExtendedString (theText);
    aLabel.Position = thePos;
    aLabel.Is3d = theIs3d;
    return aLabel;
}

// Makes one polyline for each count. The points zigzag in the plane z = 0, so neighbouring points
// never coincide: { 3, 2 } gives (0,0,0) (1,1,0) (2,0,0) as the first line and (0,0,0) (1,1,0) as
// the second.
ModelData_PolyLineSet ModelPrs_AISLabelTest_Lines (std::initializer_list<int> theCounts)
{
    ModelData_PolyLineSet aSet;
    for (int aCount : theCounts) {
        std::vector<ModelData_Point> aPoints;
        for (int i = 0; i < aCount; ++i) {
            aPoints.emplace_back (double (i), double (i % 2), 0.0);
        }
        aSet.AddPolyLine (aPoints.data(), aPoints.size());
    }
    return aSet;
}

ModelData_IndexedTriangleSet ModelPrs_AISLabelTest_Triangle()
{
    // The inner parentheses are needed: without them this line would declare a function instead of
    // an object. The initialized tag gives a non-null set that points can be added to, unlike the
    // default constructor used elsewhere for "no triangles".
    ModelData_IndexedTriangleSet aSet ((velto::ModelData_BaseObject::initialized()));
    const ModelData_Point aPoints[] = { { 0.0, 0.0, 0.0 }, { 1.0, 0.0, 0.0 }, { 0.0, 1.0, 0.0 } };
    aSet.AddCoordinates (aPoints, 3);
    return aSet;
}

} // namespace

// Labels, polylines and triangles are tried one at a time while the other two stay without
// content, so a wrong answer points at a single source.
TEST (ModelPrs_AISLabel, IsEmpty)
{
    const gp_Pln aPlane;
    ModelPrs_AISLabel::LabelVector aNone;
    // The temporary handle owns the new label and frees it at the end of the statement.
    // Default-constructed line and triangle sets are null and do not count as content.
    EXPECT_TRUE (Handle(ModelPrs_AISLabel) (new ModelPrs_AISLabel (aPlane, aNone, ModelData_PolyLineSet(), ModelData_IndexedTriangleSet()))->IsEmpty());
    // an empty but non-null triangle set counts as content
    const ModelData_IndexedTriangleSet anEmptySet ((velto::ModelData_BaseObject::initialized()));
    EXPECT_FALSE (Handle(ModelPrs_AISLabel) (new ModelPrs_AISLabel (aPlane, aNone, ModelData_PolyLineSet(), anEmptySet))->IsEmpty());
    EXPECT_FALSE (Handle(ModelPrs_AISLabel) (new ModelPrs_AISLabel (aPlane, aNone, ModelPrs_AISLabelTest_Lines ({ 2 }), ModelData_IndexedTriangleSet()))->IsEmpty());

    // One default record has neither text nor outline, so a non-empty label vector alone does not
    // make the label non-empty.
    ModelPrs_AISLabel::LabelVector anEmptyText (1);
    EXPECT_TRUE (Handle(ModelPrs_AISLabel) (new ModelPrs_AISLabel (aPlane, anEmptyText, ModelData_PolyLineSet(), ModelData_IndexedTriangleSet()))->IsEmpty());
    // An outline is enough for a record to count, even while its text stays empty.
    anEmptyText[0].Outline = ModelPrs_AISLabelTest_Lines ({ 3 });
    EXPECT_FALSE (Handle(ModelPrs_AISLabel) (new ModelPrs_AISLabel (aPlane, anEmptyText, ModelData_PolyLineSet(), ModelData_IndexedTriangleSet()))->IsEmpty());
}

// Runs each offset through the constructor and reads the verdict with IsValid. The offsets lie
// along the plane's normal, so they are exactly the distances compared with the tolerances.
TEST (ModelPrs_AISLabel, CheckPlaneTolerances)
{
    // The position offset and the anchor offset are distances from the plane. myFootnote decides
    // whether the second one matters.
    struct Case { double myPositionOff; bool myFootnote; double myAnchorOff; bool myValid; };
    const Case THE_CASES[] = {
        { 0.0,  false, 0.0,  true },
        { 1e-6, false, 0.0,  true },   // the position may be 1e-5 off
        { 2e-5, false, 0.0,  false },
        { 0.0,  true,  1e-8, true },
        { 0.0,  true,  1e-6, false },  // the anchor only 1e-7
        { 0.0,  false, 1e-3, true },   // without a leader the anchor is not looked at
    };
    // With the normal along Z through z = 5, a point's distance from the plane is |z - 5|. The x
    // and y values used below have no influence.
    const gp_Pln aPlane (gp_Pnt (0.0, 0.0, 5.0), gp::DZ());
    ModelPrs_AISLabel::LabelVector aNone;
    // Without records no point can be off the plane, so the check passes trivially.
    EXPECT_TRUE (Handle(ModelPrs_AISLabel) (new ModelPrs_AISLabel (aPlane, aNone, ModelData_PolyLineSet(), ModelData_IndexedTriangleSet()))->CheckPlane (aPlane));
    for (const Case& aCase : THE_CASES) {
        // Traced for the third case: z = 5.00002 is 2e-5 from the plane, more than the 1e-5
        // allowed, so the label is invalid. With 1e-6 it stays valid.
        ModelPrs_AISLabel::LabelVector aLabels (1, ModelPrs_AISLabelTest_Record ("x", gp_Pnt (1.0, 2.0, 5.0 + aCase.myPositionOff)));
        aLabels[0].HasFootnote = aCase.myFootnote;
        // The anchor is filled in for cases without a footnote too. That is what lets the last
        // case, 1e-3 off and still valid, show that the anchor is skipped there.
        aLabels[0].FootnoteAnchor = gp_Pnt (3.0, 3.0, 5.0 + aCase.myAnchorOff);
        Handle(ModelPrs_AISLabel) aLabel = new ModelPrs_AISLabel (aPlane, aLabels, ModelData_PolyLineSet(), ModelData_IndexedTriangleSet());
        EXPECT_EQ (aLabel->IsValid(), aCase.myValid) << aCase.myPositionOff << " " << aCase.myAnchorOff;
    }
}

// Pins the values other code relies on without setting them: the defaults of a fresh record, then
// the drawers a label has straight after construction.
TEST (ModelPrs_AISLabel, DefaultsAndDrawers)
{
    const ModelPrs_AISLabel::LabelData aRecord;
    EXPECT_EQ (aRecord.Height, 6.0f);
    EXPECT_TRUE (aRecord.Is3d);
    EXPECT_FALSE (aRecord.HasFootnote);
    EXPECT_TRUE (aRecord.Color.IsEqual (Quantity_Color (1.0, 1.0, 1.0, Quantity_TOC_RGB)));

    ModelPrs_AISLabel::LabelVector aNone;
    Handle(ModelPrs_AISLabel) aLabel = new ModelPrs_AISLabel (gp_Pln(), aNone, ModelData_PolyLineSet(), ModelData_IndexedTriangleSet());
    EXPECT_EQ (aLabel->Type(), AIS_KindOfInteractive_Dimension);
    EXPECT_TRUE (aLabel->AcceptDisplayMode (0));
    EXPECT_FALSE (aLabel->AcceptDisplayMode (1));
    // The label presents itself as a dimension but measures nothing, so its value is zero.
    EXPECT_EQ (aLabel->ComputeValue(), 0.0);
    // Comparing handles compares addresses: the label must use the shared drawer itself and not a
    // drawer with equal settings. A change to that drawer therefore reaches the other labels using
    // it.
    EXPECT_EQ (aLabel->HilightAttributes(), ModelPrs_AISLabel::CustomizedHighlightDrawer());
    // ASSERT and not EXPECT, because the next lines dereference this handle.
    ASSERT_FALSE (aLabel->DynamicHilightAttributes().IsNull());
    EXPECT_TRUE (aLabel->DynamicHilightAttributes()->Color().IsEqual (ModelPrs_NamedColor::Get (62)));
    EXPECT_EQ (aLabel->DynamicHilightAttributes()->ZLayer(), Graphic3d_ZLayerId_Top);
    EXPECT_TRUE (aLabel->Attributes()->DimensionAspect()->LineAspect()->Aspect()->Color().IsEqual (ModelPrs_NamedColor::Get (516)));

    const Handle(Prs3d_Drawer)& aShared = ModelPrs_AISLabel::CustomizedHighlightDrawer();
    EXPECT_TRUE (aShared->Color().IsEqual (ModelPrs_NamedColor::Get (46)));
    EXPECT_EQ (aShared->ZLayer(), Graphic3d_ZLayerId_Top);
    EXPECT_EQ (aShared->Method(), Aspect_TOHM_COLOR);
    // With no linked drawer there is no parent to take unset aspects from, so the shared drawer
    // does not depend on a particular context.
    EXPECT_TRUE (aShared->Link().IsNull());
}

TEST (ModelPrs_AISLabel, HighlightDrawerIsMadeOnceAcrossThreads)
{
    // The vector gets its full size before the threads start. Each thread writes only its own
    // element and nothing reallocates, so the writes need no lock.
    std::vector<const Prs3d_Drawer*> aSeen (16, nullptr);
    std::vector<std::thread> aThreads;
    for (size_t i = 0; i < aSeen.size(); ++i) {
        // The index is captured by value because the loop goes on changing i while the threads
        // run.
        aThreads.emplace_back ([&aSeen, i]() { aSeen[i] = ModelPrs_AISLabel::CustomizedHighlightDrawer().get(); });
    }
    // Joining must come before the results are read: it makes the threads' writes visible here.
    // Destroying a thread that is still joinable would also end the program.
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    // The set folds equal addresses together, so size 1 means that the 16 threads got the same
    // drawer.
    EXPECT_EQ (std::set<const Prs3d_Drawer*> (aSeen.begin(), aSeen.end()).size(), 1u);
    // Sixteen null pointers would also give a set of size 1; this line rules that out.
    EXPECT_NE (aSeen[0], nullptr);
}

// One 3D and one 2D record go through Precompute together. They share a single text aspect, so the
// state left behind depends on the order of the records.
TEST (ModelPrs_AISLabel, PrecomputeFollowsTheRecords)
{
    // Stops here when the fonts cannot be registered, since the steps below index the built shapes
    // and dereference a font from the manager.
    ASSERT_TRUE (ModelPrs_BRepFontManager::RegisterKitFonts());
    ModelPrs_AISLabel::LabelVector aLabels;
    aLabels.push_back (ModelPrs_AISLabelTest_Record ("AB", gp_Pnt (0.0, 0.0, 0.0)));
    aLabels.back().Height = 10.f;
    aLabels.push_back (ModelPrs_AISLabelTest_Record ("cd", gp_Pnt (5.0, 0.0, 0.0), false));
    aLabels.back().Font = "DejaVu Sans";
    aLabels.back().Color = Quantity_Color (0.2, 0.4, 0.6, Quantity_TOC_RGB);
    Handle(ModelPrs_AISLabel) aLabel = new ModelPrs_AISLabel (gp_Pln(), aLabels, ModelData_PolyLineSet(), ModelData_IndexedTriangleSet());
    aLabel->Precompute();

    // the shared text aspect ends as the last record left it
    const Handle(Prs3d_DimensionAspect)& anAspect = aLabel->Attributes()->DimensionAspect();
    EXPECT_FALSE (anAspect->IsText3d());
    // 16 is neither the first record's height, 10, nor the second's default, 6: the height of this
    // 2D record does not end up in the aspect.
    EXPECT_EQ (anAspect->TextAspect()->Height(), 16.0);
    EXPECT_EQ (anAspect->TextAspect()->Aspect()->Font(), TCollection_AsciiString ("DejaVu Sans"));
    EXPECT_TRUE (anAspect->TextAspect()->Aspect()->Color().IsEqual (aLabels[1].Color));
    // Two records, one shape: the 3D text gets geometry, the 2D text does not. TextShapes
    // therefore cannot be indexed by record number.
    ASSERT_EQ (aLabel->TextShapes().size(), 1u);
    EXPECT_FALSE (aLabel->TextShapes()[0].IsNull());
    const float aCell = ModelPrs_BRepFontManager::Instance().GetOrCreate (Font_FontAspect_Regular)->SpaceAdvance();
    // "AB" is two bytes, so its width is two cells. The product is formed in float and widened
    // afterwards; multiplying in double could differ in the last digits and fail the comparison.
    EXPECT_DOUBLE_EQ (aLabel->TextSizes()[0].first, double (2.f * aCell));
    EXPECT_FALSE (aLabel->Attributes()->IsAutoTriangulation());

    // a second call builds nothing more
    const TopoDS_Shape aFirst = aLabel->TextShapes()[0];
    aLabel->Precompute();
    ASSERT_EQ (aLabel->TextShapes().size(), 1u);
    // IsSame looks at the underlying shape and its location, not at equal geometry, so a shape
    // rebuilt from the same text would fail here.
    EXPECT_TRUE (aLabel->TextShapes()[0].IsSame (aFirst));

    // 3D measure: bytes times the cell width, in font units
    anAspect->MakeText3d (true);
    // The length depends on the 3D flag of the label's own aspect, which anAspect refers to, so
    // flipping the flag changes the measure without another Precompute. Here three bytes give
    // three cells.
    EXPECT_DOUBLE_EQ (aLabel->CalculateTextLength (ModelPrs_AISLabel::Utf8String ("abc")), double (3.f * aCell));
    anAspect->MakeText3d (false);
    // The 2D length is only required to be positive; no exact number is expected.
    EXPECT_GT (aLabel->CalculateTextLength (ModelPrs_AISLabel::Utf8String ("abc")), 0.0);
}

// Two inputs for which Precompute has to leave something alone: a record without a height, and a
// label that failed its plane check.
TEST (ModelPrs_AISLabel, PrecomputeEdges)
{
    ASSERT_TRUE (ModelPrs_BRepFontManager::RegisterKitFonts());
    // height 0 keeps the aspect's height
    ModelPrs_AISLabel::LabelVector aLabels (1, ModelPrs_AISLabelTest_Record ("A", gp::Origin()));
    aLabels[0].Height = 0.f;
    Handle(ModelPrs_AISLabel) aLabel = new ModelPrs_AISLabel (gp_Pln(), aLabels, ModelData_PolyLineSet(), ModelData_IndexedTriangleSet());
    // The height has to be set after construction, when the label has its aspect, and before
    // Precompute. 42 differs from the record default 6 and from the 16 seen above, so neither can
    // pass for it.
    aLabel->Attributes()->DimensionAspect()->TextAspect()->SetHeight (42.0);
    aLabel->Precompute();
    EXPECT_EQ (aLabel->Attributes()->DimensionAspect()->TextAspect()->Height(), 42.0);

    // an invalid label prepares nothing
    aLabels[0].Position = gp_Pnt (0.0, 0.0, 1.0);
    // The default plane is z = 0, so a position at z = 1 is far beyond the 1e-5 tolerance and the
    // label is invalid. Precompute still may be called on it and simply yields no shapes.
    Handle(ModelPrs_AISLabel) anOff = new ModelPrs_AISLabel (gp_Pln(), aLabels, ModelData_PolyLineSet(), ModelData_IndexedTriangleSet());
    anOff->Precompute();
    EXPECT_TRUE (anOff->TextShapes().empty());
}

TEST (ModelPrs_AISLabel, SetColorLeavesTheTextColour)
{
    ModelPrs_AISLabel::LabelVector aNone;
    Handle(ModelPrs_AISLabel) aLabel = new ModelPrs_AISLabel (gp_Pln(), aNone, ModelData_PolyLineSet(), ModelData_IndexedTriangleSet());
    // A copy, not a reference, so the last check compares with the colour from before SetColor.
    const Quantity_Color aText = aLabel->Attributes()->DimensionAspect()->TextAspect()->Aspect()->Color();
    const Quantity_Color aRed (1.0, 0.0, 0.0, Quantity_TOC_RGB);
    aLabel->SetColor (aRed);
    EXPECT_TRUE (aLabel->Attributes()->DimensionAspect()->LineAspect()->Aspect()->Color().IsEqual (aRed));
    // Front and back interiors are set separately; with only one of them red, the two sides of a
    // filled area would differ.
    EXPECT_TRUE (aLabel->Attributes()->ShadingAspect()->Aspect()->InteriorColor().IsEqual (aRed));
    EXPECT_TRUE (aLabel->Attributes()->ShadingAspect()->Aspect()->BackInteriorColor().IsEqual (aRed));
    EXPECT_TRUE (aLabel->Attributes()->DimensionAspect()->TextAspect()->Aspect()->Color().IsEqual (aText));
}

namespace {

// The origin is a pair (u, v) in the element's plane and becomes a 3D point only in CreateAIS. The
// font size 3.5 comes back as the record's Height.
velto::ModelData_PMITextComponent ModelPrs_AISLabelTest_Text (const char* theText, double theU, double theV)
{
    velto::ModelData_PMITextComponent aText;
    aText.SetText (theText);
    aText.SetTextOrigin (velto::ModelData_Point2d (theU, theV));
    aText.SetFontSize (3.5f);
    return aText;
}

} // namespace

// CreateAIS answers with a null handle when there is nothing to draw, so callers have to test the
// result. The cases go from a null element, through one without components, to one whose only
// component has no vertices.
TEST (ModelPrs_PMIHelper, NothingToShowGivesNull)
{
    gp_Trsf anId;
    EXPECT_TRUE (ModelPrs_PMIHelper::CreateAIS (velto::ModelData_PMIGraphicalElement(), anId).IsNull());
    const velto::ModelData_PMIGraphicalElement anEmpty ((velto::ModelData_BaseObject::initialized()));
    EXPECT_TRUE (ModelPrs_PMIHelper::CreateAIS (anEmpty, anId).IsNull());

    velto::ModelData_PMIGraphicalElement aNoVertices ((velto::ModelData_BaseObject::initialized()));
    aNoVertices.AddComponent (velto::ModelData_PMITriangulatedComponent (
        ModelData_IndexedTriangleSet ((velto::ModelData_BaseObject::initialized()))));
    // The label class itself counts an empty, non-null triangle set as content, as the IsEmpty
    // test shows; CreateAIS is stricter and returns null.
    EXPECT_TRUE (ModelPrs_PMIHelper::CreateAIS (aNoVertices, anId).IsNull());

    velto::ModelData_PMIGraphicalElement aTriangle ((velto::ModelData_BaseObject::initialized()));
    aTriangle.AddComponent (velto::ModelData_PMITriangulatedComponent (ModelPrs_AISLabelTest_Triangle()));
    // The counterpart with a single face proves that the nulls above come from missing content and
    // not from the component type.
    const Handle(ModelPrs_AISLabel) aLabel = ModelPrs_PMIHelper::CreateAIS (aTriangle, anId);
    ASSERT_FALSE (aLabel.IsNull());
    EXPECT_TRUE (aLabel->Labels().empty());
    EXPECT_EQ (aLabel->PolyLines().NumberOfPolyLines(), 0);
    EXPECT_EQ (aLabel->Triangles().NumberOfFaces(), 1);
}

// Checks that the element's geometry keeps its own coordinates while the placement travels
// separately in each record's Transformation. Applying the placement to the positions as well
// would move the texts twice.
TEST (ModelPrs_PMIHelper, TextsStayInTheElementFrameAndCarryThePlacement)
{
    // a tilted plane: x axis along world Y, normal along world X
    const gp_Ax3 aPlaneAx (gp_Pnt (0.0, 0.0, 10.0), gp::DX(), gp::DY());
    velto::ModelData_PMIGraphicalElement anElement ((velto::ModelData_BaseObject::initialized()));
    // the plane owns its elements: it must outlive the call
    const velto::ModelData_PMIPlane aPMIPlane (velto::ModelData_Plane (Handle(Geom_Plane) (new Geom_Plane (aPlaneAx))));
    anElement.SetPlane (aPMIPlane);
    anElement.AddComponent (ModelPrs_AISLabelTest_Text ("first", 2.0, 3.0));
    // The outline sits between the two texts on purpose of order: texts must come out in their own
    // sequence, and the two polylines must land in the label's common set.
    anElement.AddComponent (velto::ModelData_PMIOutlinedComponent (velto::ModelData_PMIPolyOutline (ModelPrs_AISLabelTest_Lines ({ 3, 2 }))));
    anElement.AddComponent (ModelPrs_AISLabelTest_Text ("second", 0.0, 0.0));

    gp_Trsf aRotation;
    aRotation.SetRotation (gp::OZ(), M_PI / 2.0);
    const Handle(ModelPrs_AISLabel) aLabel = ModelPrs_PMIHelper::CreateAIS (anElement, aRotation);
    ASSERT_FALSE (aLabel.IsNull());
    // ASSERT protects the indexing of records 0 and 1 below.
    ASSERT_EQ (aLabel->Labels().size(), 2u);
    const ModelPrs_AISLabel::LabelData& aFirst = aLabel->Labels()[0];
    EXPECT_EQ (TCollection_AsciiString (aFirst.Text), TCollection_AsciiString ("first"));
    EXPECT_EQ (TCollection_AsciiString (aLabel->Labels()[1].Text), TCollection_AsciiString ("second"));
    // u along the plane's x (world Y), v along its y (normal x xdir = world Z)
    EXPECT_TRUE (aFirst.Position.IsEqual (gp_Pnt (0.0, 2.0, 13.0), 1e-12));
    EXPECT_TRUE (aFirst.Direction.IsEqual (gp::DY(), 1e-12));
    EXPECT_EQ (aFirst.Height, 3.5f);
    EXPECT_TRUE (aFirst.Is3d);
    EXPECT_FALSE (aFirst.HasFootnote);
    // The rotation axis runs through the origin, so the translation part is zero and the angle
    // below carries the whole placement.
    EXPECT_TRUE (aFirst.Transformation.TranslationPart().IsEqual (aRotation.TranslationPart(), 1e-12));
    EXPECT_NEAR (aFirst.Transformation.GetRotation().GetRotationAngle(), M_PI / 2.0, 1e-12);
    EXPECT_EQ (aLabel->PolyLines().NumberOfPolyLines(), 2);
    // The label's plane is not turned either: a rotated normal would point along Y. Plane and
    // positions must stay in the same frame, or the plane check on the next line would fail.
    EXPECT_TRUE (aLabel->GetPlane().Axis().Direction().IsEqual (gp::DX(), 1e-12));
    EXPECT_TRUE (aLabel->IsValid());
}

// Without a plane, (u, v) are taken as x and y at z = 0, so (4, 5) becomes (4, 5, 0).
TEST (ModelPrs_PMIHelper, NoPlaneMeansTheXYPlane)
{
    velto::ModelData_PMIGraphicalElement anElement ((velto::ModelData_BaseObject::initialized()));
    anElement.AddComponent (ModelPrs_AISLabelTest_Text ("t", 4.0, 5.0));
    const Handle(ModelPrs_AISLabel) aLabel = ModelPrs_PMIHelper::CreateAIS (anElement, gp_Trsf());
    ASSERT_FALSE (aLabel.IsNull());
    EXPECT_TRUE (aLabel->GetPlane().Axis().Direction().IsEqual (gp::DZ(), 1e-12));
    EXPECT_TRUE (aLabel->GetPlane().Location().IsEqual (gp::Origin(), 1e-12));
    EXPECT_TRUE (aLabel->Labels()[0].Position.IsEqual (gp_Pnt (4.0, 5.0, 0.0), 1e-12));
}
