/*
 * Compares the colours and layer visibility gathered by CollectAttributes and ShapeAttributes with
 * what a document holds. For STEP files the reference is XCAFPrs::CollectStyleSettings, run on the
 * same root labels and matched shape by shape through StyleText. The other tests build a document
 * in memory, set colours, names and layers through the XCAF tools, then collect and look up the
 * results. The lookups rely on a shape's location being part of its identity, so two placements of
 * one box have separate entries. Document edits must come before the collecting call that is meant
 * to see them.
 */
#include <XDETest.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFPrs.hxx>
#include <XCAFPrs_IndexedDataMapOfShapeStyle.hxx>

namespace XDE_AttributesTest {

using XDETest::BaseXDE_DocModelImpl;

// The three XCAF tools of one document, fetched together because CollectAttributes takes them as
// separate arguments.
struct Tools
{
    // Each DocumentTool call creates its tool under the main label if it is not there yet, so this
    // constructor can add attributes to the document although the holder is const.
    explicit Tools (const BaseXDE_DocModelImpl& theHolder)
    : myShapes (XCAFDoc_DocumentTool::ShapeTool (theHolder.Document()->Main())),
      myColors (XCAFDoc_DocumentTool::ColorTool (theHolder.Document()->Main())),
      myLayers (XCAFDoc_DocumentTool::LayerTool (theHolder.Document()->Main()))
    {}

    Handle (XCAFDoc_ShapeTool) myShapes;
    Handle (XCAFDoc_ColorTool) myColors;
    Handle (XCAFDoc_LayerTool) myLayers;
};

// Turns a style into text, so that a failed comparison prints readable colours. Only visibility
// and the surface and curve colours take part; transparency and material do not. A visible style
// without colours gives an empty string.
std::string StyleText (const XCAFPrs_Style& theStyle)
{
    // Tested first, so two hidden styles compare equal whatever colours they still carry.
    if (!theStyle.IsVisible()) {
        return "hidden";
    }
    std::string aText;
    if (theStyle.IsSetColorSurf()) {
        const Quantity_Color& aColor = theStyle.GetColorSurf();
        aText += "surface " + XDETest::ColorText (aColor.Red(), aColor.Green(), aColor.Blue());
    }
    // The curve part brings its own leading space, so a style with both colours reads "surface ...
    // curve ..." and one with only a curve colour starts with a space.
    if (theStyle.IsSetColorCurv()) {
        const Quantity_Color& aColor = theStyle.GetColorCurv();
        aText += " curve " + XDETest::ColorText (aColor.Red(), aColor.Green(), aColor.Blue());
    }
    return aText;
}

class XDE_AttributeFiles : public ::testing::TestWithParam<std::string>
{};

// The comparison runs in both directions: the kernel's entries must be found among the collected
// ones with equal style text, and the collected ones must be known to the kernel.
TEST_P (XDE_AttributeFiles, StylesLikeTheKernel)
{
    BaseXDE_DocModelImpl aHolder;
    ASSERT_TRUE (XDETest::ReadStep (GetParam(), aHolder));
    const Tools aTools (aHolder);
    NCollection_Sequence<TDF_Label> aRoots;
    // With false, roots on hidden layers are listed too, so hidden styles are compared as well.
    BaseXDE_DocModelImpl::Roots (aHolder.Document(), aRoots, false);
    for (NCollection_Sequence<TDF_Label>::Iterator anIt (aRoots); anIt.More(); anIt.Next()) {
        // Fresh maps for each root keep entries of an earlier root from hiding a missing one here.
        BaseXDE_DocModelImpl::StyleMap aStyles;
        BaseXDE_DocModelImpl::NameMap  aNames;
        aHolder.CollectAttributes (anIt.Value(), TopLoc_Location(), aTools.myShapes, aTools.myColors, aTools.myLayers, aStyles, aNames);
        XCAFPrs_IndexedDataMapOfShapeStyle aKernel;
        // Starts from the same label and the same identity location as the call above; another
        // location would shift the shapes used as keys and no lookup would match.
        XCAFPrs::CollectStyleSettings (anIt.Value(), TopLoc_Location(), aKernel);
        size_t aNbCompared = 0;
        for (XCAFPrs_IndexedDataMapOfShapeStyle::Iterator aKernelIt (aKernel); aKernelIt.More(); aKernelIt.Next()) {
            const auto aFound = aStyles.find (aKernelIt.Key());
            // Has to be an ASSERT, because the next line dereferences the iterator.
            ASSERT_NE (aFound, aStyles.end()) << GetParam();
            EXPECT_EQ (StyleText (aFound->second), StyleText (aKernelIt.Value())) << GetParam();
            ++aNbCompared;
        }
        for (const auto& anEntry : aStyles) {
            // The kernel leaves out compounds without content.
            const bool isEmpty = anEntry.first.ShapeType() == TopAbs_COMPOUND && anEntry.first.NbChildren() == 0;
            // The reverse check: a collected shape unknown to the kernel is accepted only if it is
            // an empty compound.
            EXPECT_TRUE (isEmpty || aKernel.Contains (anEntry.first)) << GetParam();
        }
        EXPECT_EQ (aNbCompared, static_cast<size_t> (aKernel.Extent()));
    }
}

// GoogleTest allows only letters, digits and underscores in parameter names, so file names with
// dots and dashes cannot serve as they are and a naming function is passed.
INSTANTIATE_TEST_SUITE_P (Step, XDE_AttributeFiles,
                          ::testing::Values ("as1_motor.step", "as1-oc-214-mat.stp", "bug25381_test_assembly_invisible.step",
                                             "screw.step", "trj6_as1-pe-214.stp"),
                          XDETest::ParamName);

//! A box part, coloured faces and a red component of it beside a plain one.
struct ColouredDocument
{
    // Builds the assembly bottom up: the part, an empty assembly label, then two components that
    // refer to the part. Only the first component gets a colour; the part itself stays uncoloured.
    ColouredDocument() : myTools (myHolder)
    {
        // The false keeps the box a simple part instead of having it expanded as an assembly.
        myBox      = myTools.myShapes->AddShape (BRepPrimAPI_MakeBox (1., 1., 1.).Shape(), false);
        myAssembly = myTools.myShapes->NewShape();
        gp_Trsf aShift;
        // The unit box shifted by 3 along x spans 3 to 4 there, while the unshifted one spans 0 to
        // 1, so the two components differ in location only.
        aShift.SetTranslation (gp_Vec (3., 0., 0.));
        myRed   = myTools.myShapes->AddComponent (myAssembly, myBox, TopLoc_Location());
        myPlain = myTools.myShapes->AddComponent (myAssembly, myBox, TopLoc_Location (aShift));
        myTools.myColors->SetColor (myRed, Quantity_Color (1., 0., 0., Quantity_TOC_RGB), XCAFDoc_ColorGen);
        // Rebuilds the assembly's compound from its components; AddComponent alone leaves the
        // stored shape out of date.
        myTools.myShapes->UpdateAssemblies();
        // Faces are taken from the part in its own position, with indices starting at 1. Face()
        // moves them to a component.
        TopExp::MapShapes (myTools.myShapes->GetShape (myBox), TopAbs_FACE, myFaces);
    }

    //! Colours resolved over the assembly.
    BaseXDE_DocModelImpl::ColorMap Resolve (TopAbs_ShapeEnum theSurface, TopAbs_ShapeEnum theLimit, bool* theFound = nullptr) const
    {
        BaseXDE_DocModelImpl::ColorMap aColors;
        BaseXDE_DocModelImpl::NameMap  aNames;
        NCollection_Sequence<TDF_Label> aLabels;
        aLabels.Append (myAssembly);
        // The edge kind is the same for all callers; only the surface kind and the depth limit
        // vary. The names are collected but dropped.
        const bool isFound = myHolder.ShapeAttributes (aLabels, aColors, aNames, theSurface, TopAbs_EDGE, theLimit);
        if (theFound) {
            *theFound = isFound;
        }
        return aColors;
    }

    // Gives face theIndex of the box as it lies in theComponent. Moved keeps the underlying face
    // and changes only the location, which makes the result usable as a key into a colour map. For
    // myPlain, face 2 is the box's face 2 shifted by 3 along x.
    TopoDS_Shape Face (int theIndex, const TDF_Label& theComponent) const
    {
        return myFaces (theIndex).Moved (XCAFDoc_ShapeTool::GetLocation (theComponent));
    }

    // Must stay before myTools, which is initialised from it. Being declared first it is also
    // destroyed last, after the tools and labels that refer to its document.
    BaseXDE_DocModelImpl       myHolder;
    Tools                      myTools;
    TDF_Label                  myBox, myAssembly, myRed, myPlain;
    TopTools_IndexedMapOfShape myFaces;
};

// A colour set on a component label must show up on the faces of that occurrence and on no face of
// its sibling.
TEST (XDE_AttributesTest, ComponentColoursReachTheFaces)
{
    ColouredDocument aDocument;
    const BaseXDE_DocModelImpl::ColorMap aColors = aDocument.Resolve (TopAbs_FACE, TopAbs_FACE);
    for (int i = 1; i <= aDocument.myFaces.Extent(); ++i) {
        const auto aRed = aColors.find (aDocument.Face (i, aDocument.myRed));
        ASSERT_NE (aRed, aColors.end()) << i;
        EXPECT_TRUE (aRed->second.IsEqual (Quantity_Color (1., 0., 0., Quantity_TOC_RGB)));
        // This is the same box face at x + 3. Finding it would mean that red had spread through
        // the shared part.
        EXPECT_EQ (aColors.count (aDocument.Face (i, aDocument.myPlain)), 0u) << i;
    }
    // Two occurrences of one part are two entries.
    BaseXDE_DocModelImpl::StyleMap aStyles;
    BaseXDE_DocModelImpl::NameMap  aNames;
    TDataStd_Name::Set (aDocument.myPlain, "plain");
    // Gives the second component a colour of its own, so the collection below meets red at the
    // origin and blue at x = 3.
    aDocument.myTools.myColors->SetColor (aDocument.myPlain, Quantity_Color (0., 0., 1., Quantity_TOC_RGB), XCAFDoc_ColorGen);
    aDocument.myHolder.CollectAttributes (aDocument.myAssembly, TopLoc_Location(), aDocument.myTools.myShapes, aDocument.myTools.myColors,
                                          aDocument.myTools.myLayers, aStyles, aNames);
    EXPECT_EQ (aStyles.size(), 2u);
    EXPECT_EQ (aNames.size(), 1u);
}

// Covers colours stored on the part and on one of its faces, and how the surface kind and the
// limit decide which shapes get an entry.
TEST (XDE_AttributesTest, OwnColoursAndTheRecordedKind)
{
    ColouredDocument aDocument;
    // Registers face 1 as a subshape label of the box, which is needed before it can hold a
    // colour. The label is null if the shape is not part of the box.
    const TDF_Label aFace = aDocument.myTools.myShapes->AddSubShape (aDocument.myBox, aDocument.myFaces (1));
    ASSERT_FALSE (aFace.IsNull());
    aDocument.myTools.myColors->SetColor (aFace, Quantity_Color (0., 1., 0., Quantity_TOC_RGB), XCAFDoc_ColorSurf);
    aDocument.myTools.myColors->SetColor (aDocument.myBox, Quantity_Color (0., 0., 1., Quantity_TOC_RGB), XCAFDoc_ColorGen);
    // Without the component's red, only the colours of the part and of its face are left to
    // resolve.
    aDocument.myTools.myColors->UnSetColor (aDocument.myRed, XCAFDoc_ColorGen);

    const BaseXDE_DocModelImpl::ColorMap aFaces = aDocument.Resolve (TopAbs_FACE, TopAbs_FACE);
    const auto aGreen = aFaces.find (aDocument.Face (1, aDocument.myRed));
    ASSERT_NE (aGreen, aFaces.end());
    // The face's own green wins over the blue of the box around it.
    EXPECT_TRUE (aGreen->second.IsEqual (Quantity_Color (0., 1., 0., Quantity_TOC_RGB)));
    const auto aBlue = aFaces.find (aDocument.Face (2, aDocument.myRed));
    ASSERT_NE (aBlue, aFaces.end());
    // Face 2 has no colour of its own and takes the blue of the box.
    EXPECT_TRUE (aBlue->second.IsEqual (Quantity_Color (0., 0., 1., Quantity_TOC_RGB)));

    // With solids as the recorded kind only the solid's colour is recorded;
    // with the solid as limit, faces are never visited.
    for (TopAbs_ShapeEnum aLimit : { TopAbs_FACE, TopAbs_SOLID }) {
        const BaseXDE_DocModelImpl::ColorMap aSolids = aDocument.Resolve (TopAbs_SOLID, aLimit);
        for (const auto& anEntry : aSolids) {
            // Holds for both limits, even though face 1 has a green of its own.
            EXPECT_NE (anEntry.first.ShapeType(), TopAbs_FACE);
        }
        const TopoDS_Shape aSolid = aDocument.myTools.myShapes->GetShape (aDocument.myBox).Moved (
            XCAFDoc_ShapeTool::GetLocation (aDocument.myRed));
        // The map is keyed by solids, so the solid is drawn out of the placed part; the explorer
        // behind MapShapes also returns the shape itself if it is one.
        TopTools_IndexedMapOfShape aSolidMap;
        TopExp::MapShapes (aSolid, TopAbs_SOLID, aSolidMap);
        ASSERT_EQ (aSolidMap.Extent(), 1);
        EXPECT_EQ (aSolids.count (aSolidMap (1)), 1u) << aLimit;
    }
}

// Hidden layers affect the collected style only while the label has no visible layer beside them.
TEST (XDE_AttributesTest, LayersAndCurveColours)
{
    ColouredDocument aDocument;
    const Tools&     aTools = aDocument.myTools;
    const TDF_Label  aHidden = aTools.myLayers->AddLayer ("hidden");
    aTools.myLayers->SetVisibility (aHidden, false);
    // SetLayer adds to a label's layers by default, so this assignment survives the later call for
    // "shown".
    aTools.myLayers->SetLayer (aDocument.myRed, aHidden);
    BaseXDE_DocModelImpl::StyleMap aStyles;
    BaseXDE_DocModelImpl::NameMap  aNames;
    aDocument.myHolder.CollectAttributes (aDocument.myRed, TopLoc_Location(), aTools.myShapes, aTools.myColors, aTools.myLayers,
                                          aStyles, aNames);
    ASSERT_EQ (aStyles.size(), 1u);
    EXPECT_FALSE (aStyles.begin()->second.IsVisible());
    // The component still has its generic red in the document, but a hidden entry is recorded
    // without it.
    EXPECT_FALSE (aStyles.begin()->second.IsSetColorSurf());

    // One hidden and one visible layer keep the colours.
    aTools.myLayers->SetLayer (aDocument.myRed, "shown");
    // Blue is set for curves only. The generic red goes on supplying the surface colour, while for
    // curves the specific colour comes before it.
    aTools.myColors->SetColor (aDocument.myRed, Quantity_Color (0., 0., 1., Quantity_TOC_RGB), XCAFDoc_ColorCurv);
    // Otherwise the hidden entry of the first run could still be in the map and the checks below
    // would not speak for the second run.
    aStyles.clear();
    aDocument.myHolder.CollectAttributes (aDocument.myRed, TopLoc_Location(), aTools.myShapes, aTools.myColors, aTools.myLayers,
                                          aStyles, aNames);
    ASSERT_EQ (aStyles.size(), 1u);
    const XCAFPrs_Style& aStyle = aStyles.begin()->second;
    EXPECT_TRUE (aStyle.IsVisible());
    EXPECT_TRUE (aStyle.GetColorSurf().IsEqual (Quantity_Color (1., 0., 0., Quantity_TOC_RGB)));
    EXPECT_TRUE (aStyle.GetColorCurv().IsEqual (Quantity_Color (0., 0., 1., Quantity_TOC_RGB)));
}

// A box without any colour makes ShapeAttributes return false and leaves the colour map empty.
TEST (XDE_AttributesTest, NothingToCollect)
{
    BaseXDE_DocModelImpl aHolder;
    XCAFDoc_DocumentTool::ShapeTool (aHolder.Document()->Main())->AddShape (BRepPrimAPI_MakeBox (1., 1., 1.).Shape());
    BaseXDE_DocModelImpl::ColorMap aColors;
    BaseXDE_DocModelImpl::NameMap  aNames;
    EXPECT_FALSE (aHolder.ShapeAttributes (aColors, aNames, false, TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX));
    EXPECT_TRUE (aColors.empty());
}

} // namespace XDE_AttributesTest
