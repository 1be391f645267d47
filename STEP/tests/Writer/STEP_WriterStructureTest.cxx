// Product structure, names, colours and layers written through the STEP
// writer, as OCCT's XCAF reader sees them.

#include <STEPTestOcct.hxx>
#include <STEPTestTree.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <Base_UTF16String.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_Transformation.hxx>
#include <STEP_Reader.hxx>
#include <STEP_Writer.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <GProp_GProps.hxx>
#include <Quantity_Color.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Pln.hxx>
#include <TopoDS.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

// Unity builds join the test files: each keeps its helpers in a namespace
// of its own, with its tests.
namespace STEP_WriterStructureTestLocal {

// Checks what a reader finds in a written file beyond the bare geometry. A test builds a model and
// saves it with Write; ReadXcaf then gathers the result into an XcafView, with Collect walking
// down the assemblies and adding up placements until it reaches a Leaf. SameLeaves compares such
// leaves whatever their order, by product name and centre of mass. The last test opens its file
// directly, because it needs the shapes themselves, and reads it with both OCCT and STEP_Reader.
struct Leaf
{
    std::string Name;   //!< the referred product's name
    gp_Pnt      Centre; //!< the placed shape's centre of mass
};

// A label without a name attribute gives an empty string. Names are turned into UTF-8, so they
// compare byte for byte with the strings the tests pass in.
std::string LabelName (const TDF_Label& theLabel)
{
    Handle (TDataStd_Name) aName;
    if (!theLabel.FindAttribute (TDataStd_Name::GetID(), aName)) {
        return std::string();
    }
    return velto::Base_UTF16String (aName->Get()).ToUTF8().Data();
}

// The centre is weighted by volume, so it suits solids only; a wire has no volume to give one. For
// the box with its corner at (1, 2, 3) and sides 10, 20 and 30 it is (6, 12, 18).
gp_Pnt Centre (const TopoDS_Shape& theShape)
{
    GProp_GProps aProps;
    BRepGProp::VolumeProperties (theShape, aProps);
    return aProps.CentreOfMass();
}

// Recurses through the product structure. theLocation is the placement of everything above
// theLabel, and each call adds the label's own one, so a part used several times gives one leaf
// for each use.
void Collect (const TDF_Label& theLabel, const TopLoc_Location& theLocation, std::vector<Leaf>& theLeaves)
{
    TDF_Label aReferred = theLabel;
    TopLoc_Location aLocation = theLocation;
    // A component label only points to a product and holds its placement; name, shape and further
    // components are on the label it refers to. A root is no reference and is used as it stands.
    if (XCAFDoc_ShapeTool::IsReference (theLabel)) {
        XCAFDoc_ShapeTool::GetReferredShape (theLabel, aReferred);
        // The outer placement stands on the left, so a point goes through the component's own
        // placement first and then through those of its parents. Swapping them would misplace
        // parts in assemblies that are turned.
        aLocation = theLocation * XCAFDoc_ShapeTool::GetLocation (theLabel);
    }
    TDF_LabelSequence aComponents;
    if (XCAFDoc_ShapeTool::IsAssembly (aReferred) && XCAFDoc_ShapeTool::GetComponents (aReferred, aComponents)) {
        for (TDF_LabelSequence::Iterator anIt (aComponents); anIt.More(); anIt.Next()) {
            Collect (anIt.Value(), aLocation, theLeaves);
        }
        // An assembly is not a leaf itself; only the products below it are recorded.
        return;
    }
    // The name is the product's and not the instance's: the instances bolt_1 and bolt_2 both give
    // "bolt", and only their centres tell them apart.
    theLeaves.push_back ({ LabelName (aReferred), Centre (XCAFDoc_ShapeTool::GetShape (aReferred).Moved (aLocation)) });
}

//! What OCCT's XCAF reader makes of a file: leaves, colours by product
//! name, and layers with their visibility.
struct XcafView
{
    std::vector<Leaf>                  Leaves;
    // Names of the shapes that no assembly uses, in the order the reader lists them.
    std::vector<std::string>           Roots;
    std::map<std::string, std::string> Colours; //!< product name -> colour of its shape, "" for none
    std::vector<std::string>           FaceColours; //!< colours found on faces, as text
    std::map<std::string, bool>        Layers;   //!< name -> visible
    // Taken from a separate reading of the file by OcctRead, not from the XCAF document.
    int                                Fails = 0;
};

std::string ColourText (const Quantity_Color& theColor)
{
    char aText[64];
    // Three decimals hide the rounding of a colour on its way through the file: 0.9999999 and 1
    // both give "1.000".
    std::snprintf (aText, sizeof (aText), "%.3f %.3f %.3f", theColor.Red(), theColor.Green(), theColor.Blue());
    return aText;
}

XcafView ReadXcaf (const std::string& thePath)
{
    XcafView aView;
    aView.Fails = STEPTest::OcctRead (thePath).Fails;
    // The view is filled from inside the callback, by reference. If the callback does not run, the
    // lists stay empty, and the size checks in the tests catch it.
    STEPTest::VisitXcaf (thePath, [&] (const Handle (TDocStd_Document)& theDoc) {
        Handle (XCAFDoc_ShapeTool) aShapes  = XCAFDoc_DocumentTool::ShapeTool (theDoc->Main());
        Handle (XCAFDoc_ColorTool) aColours = XCAFDoc_DocumentTool::ColorTool (theDoc->Main());
        Handle (XCAFDoc_LayerTool) aLayers  = XCAFDoc_DocumentTool::LayerTool (theDoc->Main());
        TDF_LabelSequence aFree;
        aShapes->GetFreeShapes (aFree);
        for (TDF_LabelSequence::Iterator anIt (aFree); anIt.More(); anIt.Next()) {
            aView.Roots.push_back (LabelName (anIt.Value()));
            // A root starts with the identity, so the collected centres are in the coordinates of
            // the whole file.
            Collect (anIt.Value(), TopLoc_Location(), aView.Leaves);
        }
        TDF_LabelSequence aSimple;
        // This lists the top-level shapes, assemblies as well as parts, so Colours gets an entry
        // for assemblies too. Products of the same name share one entry, and the last one wins.
        aShapes->GetShapes (aSimple);
        for (TDF_LabelSequence::Iterator anIt (aSimple); anIt.More(); anIt.Next()) {
            Quantity_Color aColour;
            const TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape (anIt.Value());
            // The surface colour goes first and the general one is asked only when there is none.
            // aColour means something only if one of the two calls succeeded.
            const bool hasColour = aColours->GetColor (aShape, XCAFDoc_ColorSurf, aColour)
                                || aColours->GetColor (aShape, XCAFDoc_ColorGen, aColour);
            // A shape without colour gets an empty text and not a missing entry, so a test can
            // tell "no colour" from "no such product".
            aView.Colours[LabelName (anIt.Value())] = hasColour ? ColourText (aColour) : std::string();
            for (TopExp_Explorer aFaces (aShape, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
                // Colours on single faces are looked up apart from the colour of the whole shape,
                // since a face can override it. The list may name a colour more than once.
                if (aColours->GetColor (aFaces.Current(), XCAFDoc_ColorSurf, aColour)) {
                    aView.FaceColours.push_back (ColourText (aColour));
                }
            }
        }
        TDF_LabelSequence aLayerLabels;
        aLayers->GetLayerLabels (aLayerLabels);
        for (TDF_LabelSequence::Iterator anIt (aLayerLabels); anIt.More(); anIt.Next()) {
            TCollection_ExtendedString aName;
            aLayers->GetLayer (anIt.Value(), aName);
            aView.Layers[velto::Base_UTF16String (aName).ToUTF8().Data()] = aLayers->IsVisible (anIt.Value());
        }
    });
    return aView;
}

// A file of the same name is replaced, so a test that reuses a name must read the file before it
// writes the next one.
std::string Write (const velto::ModelData_Model& theModel, const std::string& theFile)
{
    const std::string aPath = VeltoTest::TempDir() + "/" + theFile;
    velto::STEP_Writer aWriter;
    EXPECT_TRUE (aWriter.Transfer (theModel));
    EXPECT_TRUE (aWriter.WriteFile (velto::Base_UTF16String (aPath.c_str())));
    return aPath;
}

velto::ModelData_Part Part (const TopoDS_Shape& theShape, const char* theName)
{
    return velto::ModelData_Part (velto::ModelData_BRepRepresentation (theShape), velto::Base_UTF16String (theName));
}

gp_Trsf Placement (const gp_Ax1& theAxis, double theAngle, const gp_Vec& theMove)
{
    gp_Trsf aRotation, aMove;
    aRotation.SetRotation (theAxis, theAngle);
    aMove.SetTranslation (theMove);
    // The product applies its right side first: turn, then move. With a quarter turn about Z and a
    // move of (100, 0, 0), the point (1, 0, 0) goes to (0, 1, 0) and then to (100, 1, 0); the
    // other order would give (0, 101, 0).
    return aMove * aRotation;
}

// Both lists are taken by value because they are sorted here, which leaves the caller's lists in
// their order.
bool SameLeaves (std::vector<Leaf> theLeft, std::vector<Leaf> theRight)
{
    // Sorts by name, then X, Y and Z, and treats coordinates within 1e-7 as equal. Without this,
    // two pins at X = 0 and X = 1e-12 would be ordered by rounding noise and not by their Y. The
    // order is consistent only while different centres lie clearly further apart than that limit.
    auto aLess = [] (const Leaf& a, const Leaf& b) {
        if (a.Name != b.Name) {
            return a.Name < b.Name;
        }
        if (std::fabs (a.Centre.X() - b.Centre.X()) > 1e-7) {
            return a.Centre.X() < b.Centre.X();
        }
        if (std::fabs (a.Centre.Y() - b.Centre.Y()) > 1e-7) {
            return a.Centre.Y() < b.Centre.Y();
        }
        return a.Centre.Z() < b.Centre.Z() - 1e-7;
    };
    std::sort (theLeft.begin(), theLeft.end(), aLess);
    std::sort (theRight.begin(), theRight.end(), aLess);
    // Comes before the loop, which uses one index for both lists.
    if (theLeft.size() != theRight.size()) {
        return false;
    }
    for (size_t i = 0; i < theLeft.size(); ++i) {
        if (theLeft[i].Name != theRight[i].Name || theLeft[i].Centre.Distance (theRight[i].Centre) > 1e-7) {
            return false;
        }
    }
    return true;
}


TEST (STEP_WriterStructureTest, SharedPartsSubAssembliesAndTwoRoots)
{
    const TopoDS_Shape aBox      = BRepPrimAPI_MakeBox (gp_Pnt (1., 2., 3.), 10., 20., 30.).Shape();
    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (3., 8.).Shape();
    const TopoDS_Shape aSphere   = BRepPrimAPI_MakeSphere (gp_Pnt (50., 0., 0.), 4.).Shape();

    velto::ModelData_Part aBolt = Part (aBox, "bolt");
    velto::ModelData_Part aPin  = Part (aCylinder, "pin");
    velto::ModelData_Assembly aSub (velto::Base_UTF16String ("sub"));
    // The pin is tilted by 0.5 radian about X and then moved by 40 along Y, so a wrong order of
    // placements in the sub-assembly shifts its centre.
    const gp_Trsf aPinPlace = Placement (gp_Ax1 (gp_Pnt(), gp_Dir (1., 0., 0.)), 0.5, gp_Vec (0., 40., 0.));
    aSub.AddInstance (aPin, velto::ModelData_Transformation (aPinPlace), velto::Base_UTF16String ("pin_1"));

    velto::ModelData_Assembly aTop (velto::Base_UTF16String ("top"));
    const gp_Trsf aSecond = Placement (gp_Ax1 (gp_Pnt (1., 1., 0.), gp_Dir (0.3, 0.2, 1.)), 1.2, gp_Vec (100., 0., -5.));
    const gp_Trsf aSubPlace = Placement (gp_Ax1 (gp_Pnt(), gp_Dir (0., 0., 1.)), -0.7, gp_Vec (0., 0., 60.));
    aTop.AddInstance (aBolt, velto::Base_UTF16String ("bolt_1"));
    aTop.AddInstance (aBolt, velto::ModelData_Transformation (aSecond), velto::Base_UTF16String ("bolt_2"));
    // The same sub-assembly is used twice, once placed and once where it stands, so its single pin
    // must appear twice in the result.
    aTop.AddInstance (aSub, velto::ModelData_Transformation (aSubPlace), velto::Base_UTF16String ("sub_1"));
    aTop.AddInstance (aSub, velto::Base_UTF16String ("sub_2"));

    velto::ModelData_Model aModel;
    aModel.AddRoot (aTop);
    aModel.AddRoot (Part (aSphere, "ball"));

    const XcafView aView = ReadXcaf (Write (aModel, "structure.stp"));
    EXPECT_EQ (aView.Fails, 0);
    // Stops the test when a root is missing, since the next lines index the list.
    ASSERT_EQ (aView.Roots.size(), 2u);
    EXPECT_EQ (aView.Roots[0], "top");
    EXPECT_EQ (aView.Roots[1], "ball");

    // Five leaves come from three parts: two uses of the bolt, one pin in each of the two uses of
    // the sub-assembly, and the ball. For the placed sub-assembly the pin's own placement is on
    // the right and acts first. The order of the list does not matter here.
    const std::vector<Leaf> anExpected = {
        { "bolt", Centre (aBox) },
        { "bolt", Centre (aBox.Moved (TopLoc_Location (aSecond))) },
        { "pin", Centre (aCylinder.Moved (TopLoc_Location (aSubPlace * aPinPlace))) },
        { "pin", Centre (aCylinder.Moved (TopLoc_Location (aPinPlace))) },
        { "ball", Centre (aSphere) },
    };
    EXPECT_TRUE (SameLeaves (aView.Leaves, anExpected));
}

TEST (STEP_WriterStructureTest, AssemblyWithoutPartsAndEmptyModel)
{
    velto::ModelData_Assembly anEmpty (velto::Base_UTF16String ("empty"));
    velto::ModelData_Assembly aTop (velto::Base_UTF16String ("top"));
    aTop.AddInstance (anEmpty, velto::Base_UTF16String ("e1"));
    velto::ModelData_Model aModel;
    aModel.AddRoot (aTop);
    // A file of the product structure alone is written; the user is told,
    // once, that it holds no shape.
    VeltoTest::LogCapture aLog;
    const std::string aPath = Write (aModel, "noparts.stp");
    // Counted and not just searched for: a second copy of the message would fail the test as well.
    EXPECT_EQ (aLog.Count ("STEP writer: the model holds no shape: the file holds its product structure only"), 1u) << aLog.All();
    const STEPTest::OcctView aView = STEPTest::OcctRead (aPath);
    EXPECT_TRUE (aView.IsRead);
    EXPECT_EQ (aView.Fails, 0) << aView.Sample;
    // A part with a shape anywhere in the model: no such word.
    velto::ModelData_Assembly aWithPart (velto::Base_UTF16String ("with part"));
    // The empty assembly is used again beside a box, so one branch without a shape must not bring
    // the message back.
    aWithPart.AddInstance (anEmpty, velto::Base_UTF16String ("e2"));
    aWithPart.AddInstance (velto::ModelData_Part (velto::ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (1., 2., 3.).Shape()),
                                                  velto::Base_UTF16String ("box")),
                           velto::Base_UTF16String ("b1"));
    velto::ModelData_Model aShaped;
    aShaped.AddRoot (aWithPart);
    VeltoTest::LogCapture aShapedLog;
    Write (aShaped, "withpart.stp");
    EXPECT_EQ (aShapedLog.Count ("holds no shape"), 0u) << aShapedLog.All();

    velto::STEP_Writer aWriter;
    // A model without roots is refused by Transfer, and the same writer must then refuse to write
    // a file as well.
    EXPECT_FALSE (aWriter.Transfer (velto::ModelData_Model()));
    EXPECT_FALSE (aWriter.WriteFile (velto::Base_UTF16String ((VeltoTest::TempDir() + "/never.stp").c_str())));
}

TEST (STEP_WriterStructureTest, NamesComeBackExactly)
{
    // Each name goes on a part, its instance and the assembly, and comes back
    // through OCCT's decoding of STEP strings.
    const std::vector<std::string> aNames = {
        "Bob's", "back\\slash", "\xD0\x94\xD0\xB5\xD1\x82\xD0\xB0\xD0\xBB\xD1\x8C", "\xE9\x83\xA8\xE5\x93\x81",
        "\xF0\x9F\x94\xA9 bolt", std::string (300, 'n'),
    };
    // An apostrophe ends a STEP string and a backslash starts a control sequence, so both must be
    // escaped on writing. The name of 300 characters checks that long text is not cut.
    for (const std::string& aName : aNames) {
        const velto::Base_UTF16String aText (aName.c_str());
        velto::ModelData_Assembly aTop (aText);
        aTop.AddInstance (Part (BRepPrimAPI_MakeBox (1., 2., 3.).Shape(), aName.c_str()), aText);
        velto::ModelData_Model aModel;
        aModel.AddRoot (aTop);
        // Each round overwrites the same file, which is fine because it is read back at once.
        const XcafView aView = ReadXcaf (Write (aModel, "names.stp"));
        EXPECT_EQ (aView.Fails, 0) << aName;
        ASSERT_EQ (aView.Roots.size(), 1u) << aName;
        EXPECT_EQ (aView.Roots[0], aName);
        ASSERT_EQ (aView.Leaves.size(), 1u) << aName;
        EXPECT_EQ (aView.Leaves[0].Name, aName);
    }
}

TEST (STEP_WriterStructureTest, ColoursAndLayers)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10., 10., 10.).Shape();
    velto::ModelData_BRepRepresentation aRep (aBox);
    TopExp_Explorer aFirst (aBox, TopAbs_FACE);
    // One face is blue while the part as a whole is red, so both must reach the file without one
    // replacing the other.
    aRep.SetAppearance (aFirst.Current(), velto::ModelData_Appearance (velto::ModelData_Color (0.f, 0.f, 1.f)));
    velto::ModelData_Part aRed (aRep, velto::Base_UTF16String ("red"));
    aRed.SetAppearance (velto::ModelData_Appearance (velto::ModelData_Color (1.f, 0.f, 0.f)));
    velto::ModelData_Part aPlain = Part (BRepPrimAPI_MakeSphere (3.).Shape(), "plain");

    velto::ModelData_Layer aShown (velto::Base_UTF16String ("shown"));
    aShown.Add (aRed);
    velto::ModelData_Layer aHidden (velto::Base_UTF16String ("hidden"));
    // IsVisible() gives access to the flag itself, so assigning to it hides the layer.
    aHidden.IsVisible() = false;
    aHidden.Add (aPlain);

    velto::ModelData_Assembly aTop (velto::Base_UTF16String ("top"));
    aTop.AddInstance (aRed, velto::Base_UTF16String ("r"));
    aTop.AddInstance (aPlain, velto::Base_UTF16String ("p"));
    velto::ModelData_Model aModel;
    aModel.AddRoot (aTop);
    aModel.AddLayer (aShown);
    aModel.AddLayer (aHidden);

    const XcafView aView = ReadXcaf (Write (aModel, "colours.stp"));
    EXPECT_EQ (aView.Fails, 0);
    EXPECT_EQ (aView.Colours.at ("red"), "1.000 0.000 0.000");
    // The plain part must stay without a colour, even though it shares an assembly with a coloured
    // one.
    EXPECT_EQ (aView.Colours.at ("plain"), "");
    // The over-riding style of one face: OCCT finds blue on that face.
    EXPECT_NE (std::find (aView.FaceColours.begin(), aView.FaceColours.end(), "0.000 0.000 1.000"), aView.FaceColours.end());
    // at() throws for a missing key, so the presence of both layers is settled first.
    ASSERT_EQ (aView.Layers.count ("shown"), 1u);
    ASSERT_EQ (aView.Layers.count ("hidden"), 1u);
    EXPECT_TRUE (aView.Layers.at ("shown"));
    EXPECT_FALSE (aView.Layers.at ("hidden"));
}

// A part whose bodies are of several kinds (a solid, a sheet and a wire)
// stays one part with all of them, for OCCT and for the kit's reader.
TEST (STEP_WriterStructureTest, BodiesOfSeveralKindsStayOnePart)
{
    TopoDS_Compound aShape;
    BRep_Builder    aBuilder;
    aBuilder.MakeCompound (aShape);
    aBuilder.Add (aShape, BRepPrimAPI_MakeBox (1., 2., 3.).Shape());
    // The sheet is a unit square at Z = 10 and the wire starts at X = 5, so neither touches the
    // box and no edges are shared.
    aBuilder.Add (aShape, BRepBuilderAPI_MakeFace (gp_Pln (gp_Pnt (0., 0., 10.), gp::DZ()), 0., 1., 0., 1.).Shape());
    aBuilder.Add (aShape, BRepBuilderAPI_MakeWire (BRepBuilderAPI_MakeEdge (gp_Pnt (5., 0., 0.), gp_Pnt (6., 0., 0.)).Edge()).Shape());
    velto::ModelData_Model aModel;
    aModel.AddRoot (Part (aShape, "mixed"));
    const std::string aPath = Write (aModel, "mixed.stp");

    Handle (XCAFApp_Application) anApp = XCAFApp_Application::GetApplication();
    Handle (TDocStd_Document) aDoc;
    anApp->NewDocument ("MDTV-XCAF", aDoc);
    STEPCAFControl_Reader anOcct;
    // Names are carried to the labels only if this mode is on before the transfer; the name check
    // below depends on it.
    anOcct.SetNameMode (true);
    ASSERT_EQ (anOcct.ReadFile (aPath.c_str()), IFSelect_RetDone);
    ASSERT_TRUE (anOcct.Transfer (aDoc));
    TDF_LabelSequence aFree;
    XCAFDoc_DocumentTool::ShapeTool (aDoc->Main())->GetFreeShapes (aFree);
    ASSERT_EQ (aFree.Length(), 1);
    // A compound of mixed bodies could come back as an assembly with one component for each body,
    // which is what this rules out.
    EXPECT_FALSE (XCAFDoc_ShapeTool::IsAssembly (aFree (1)));
    EXPECT_EQ (LabelName (aFree (1)), "mixed");
    // The shape keeps its own hold on its geometry, so it can still be used after the document is
    // closed.
    const TopoDS_Shape anOcctShape = XCAFDoc_ShapeTool::GetShape (aFree (1));
    anApp->Close (aDoc);

    velto::STEP_Reader aReader;
    ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aPath.c_str())));
    velto::ModelData_Model aRead;
    ASSERT_TRUE (aReader.Transfer (aRead));
    velto::ModelData_Model::ElementIterator anIt (aRead);
    ASSERT_TRUE (anIt.HasNext());
    const velto::ModelData_SceneGraphElement anElement = anIt.Next();
    // The type must be settled before the static_cast below, which does no check of its own.
    ASSERT_EQ (anElement.TypeId(), velto::ModelData_Part::GetTypeId());
    const TopoDS_Shape aReadShape = static_cast<const velto::ModelData_Part&> (anElement).BRepRepresentation().Get().ToOCC();
    for (const TopoDS_Shape& aResult : { anOcctShape, aReadShape }) {
        // The maps hold each subshape once, unlike an explorer, which would meet each box edge
        // twice. Faces are 6 of the box and 1 of the sheet; edges are 12 of the box, 4 of the
        // sheet and 1 of the wire.
        TopTools_IndexedMapOfShape aSolids, aFaces, anEdges;
        TopExp::MapShapes (aResult, TopAbs_SOLID, aSolids);
        TopExp::MapShapes (aResult, TopAbs_FACE, aFaces);
        TopExp::MapShapes (aResult, TopAbs_EDGE, anEdges);
        EXPECT_EQ (aSolids.Extent(), 1);
        EXPECT_EQ (aFaces.Extent(), 7);
        EXPECT_EQ (anEdges.Extent(), 12 + 4 + 1);
    }
}

} // namespace STEP_WriterStructureTestLocal
