/*
 * Checks the conversion of a model into an XDE document. Most tests build a small model with
 * BoxPart and Shift and pass it to Written, which converts it and returns the component labels of
 * the one free shape; names, colours, locations and layers are then read back from the labels with
 * the kernel's own tools. Two tests do without Written: one gives the converter documents it must
 * refuse, the other goes from STEP to document, model, document and STEP again. Each test makes
 * its own model and holders, so no state passes between them.
 */
#include <XDETest.hxx>

#include <ModelXDE_Converter.hxx>

#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Material.hxx>
#include <ModelData_PolyRepresentation.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <TDataStd_TreeNode.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc.hxx>
#include <XCAFDoc_LayerTool.hxx>

namespace XDE_ToDocumentTest {

using velto::Base_UTF16String;
using velto::ModelData_Assembly;
using velto::ModelData_Instance;
using velto::ModelData_Model;
using velto::ModelData_Part;
using velto::ModelXDE_Converter;
using XDETest::BaseXDE_DocModelImpl;

ModelData_Part BoxPart (const char* theName, double theSize = 1.)
{
    return ModelData_Part (velto::ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (theSize, 2., 3.).Shape()),
                           Base_UTF16String (theName));
}

velto::ModelData_Transformation Shift (double theX)
{
    gp_Trsf aTrsf;
    aTrsf.SetTranslation (gp_Vec (theX, 0., 0.));
    return velto::ModelData_Transformation (aTrsf);
}

TDF_LabelSequence FreeShapes (const BaseXDE_DocModelImpl& theHolder)
{
    TDF_LabelSequence aFree;
    // Free shapes are the top-level labels that no component refers to. A part used inside an
    // assembly is therefore not counted, and a model with one root assembly gives one label.
    XCAFDoc_DocumentTool::ShapeTool (theHolder.Document()->Main())->GetFreeShapes (aFree);
    return aFree;
}

//! The components of the one free shape the model is written as (none when
//! the document holds another number of free shapes).
TDF_LabelSequence Written (const ModelData_Model& theModel, const BaseXDE_DocModelImpl& theHolder)
{
    TDF_LabelSequence aComponents;
    // EXPECT is needed here because the ASSERT macros of gtest return without a value and do not
    // compile in a function that returns one. A failed conversion is recorded and the function
    // goes on.
    EXPECT_TRUE (ModelXDE_Converter::Convert (theModel, theHolder.Document()));
    const TDF_LabelSequence aFree = FreeShapes (theHolder);
    EXPECT_EQ (aFree.Length(), 1);
    // Label sequences count from 1, so aFree (1) would be out of range on an empty one. With any
    // other count the result stays empty, and the caller's ASSERT on its length ends the test
    // before a component is indexed.
    if (aFree.Length() == 1) {
        XCAFDoc_ShapeTool::GetComponents (aFree (1), aComponents);
    }
    return aComponents;
}

TEST (XDE_ToDocumentTest, RootInstancesAndEmptyLayers)
{
    // The model keeps a root instance in an assembly of its own, which is
    // written with its component.
    ModelData_Model aModel;
    aModel.AddRoot (ModelData_Instance (BoxPart ("box"), Shift (1.), Base_UTF16String ("root")));
    aModel.AddLayer (velto::ModelData_Layer (Base_UTF16String ("nobody")));
    BaseXDE_DocModelImpl    aHolder;
    const TDF_LabelSequence aComponents = Written (aModel, aHolder);
    ASSERT_EQ (aComponents.Length(), 1);
    EXPECT_EQ (XDETest::RawName (aComponents (1)), "root");
    TDF_LabelSequence aLayers;
    XCAFDoc_DocumentTool::LayerTool (aHolder.Document()->Main())->GetLayerLabels (aLayers);
    // A layer without elements must still get its label.
    ASSERT_EQ (aLayers.Length(), 1);
    EXPECT_EQ (XDETest::RawName (aLayers (1)), "nobody");
}

TEST (XDE_ToDocumentTest, SharedPartsLocationsNamesAndColours)
{
    ModelData_Part aBox = BoxPart ("");
    const TopoDS_Shape& aBoxShape = aBox.BRepRepresentation().Get().ToOCC();
    TopTools_IndexedMapOfShape aFaces;
    // The map holds each face once and numbers them from 1, so a box gives 1 to 6; faces 1 and 2
    // below are two different sub-shapes of the part.
    TopExp::MapShapes (aBoxShape, TopAbs_FACE, aFaces);
    velto::ModelData_BRepRepresentation aRep = aBox.BRepRepresentation();
    // aRep is not set back on aBox, yet the written part is expected to carry these attributes:
    // the test relies on the copy sharing its data with the part.
    aRep.SetName (aFaces (1), Base_UTF16String ("top face"));
    aRep.SetAppearance (aFaces (2), velto::ModelData_Appearance (velto::ModelData_Color (0.f, 0.f, 1.f)));
    // This solid is not a sub-shape of the part, so its colour must produce no label: two
    // sub-shape labels are expected at the end, not three.
    aRep.SetAppearance (BRepPrimAPI_MakeBox (9., 9., 9.).Shape(), velto::ModelData_Appearance (velto::ModelData_Color (0.f, 0.f, 1.f)));
    velto::ModelData_Material aMaterial;
    aMaterial.DiffuseColor() = velto::ModelData_Color (0.f, 1.f, 0.f);
    aBox.SetAppearance (velto::ModelData_Appearance (aMaterial));
    ModelData_Assembly anAssembly (Base_UTF16String ("assembly"));
    anAssembly.AddInstance (ModelData_Instance (aBox, velto::ModelData_Transformation(), Base_UTF16String ("first")));
    ModelData_Instance aSecond (aBox, Shift (5.), Base_UTF16String ("second"));
    aSecond.SetAppearance (velto::ModelData_Appearance (velto::ModelData_Color (1.f, 0.f, 0.f, 0.5f)));
    anAssembly.AddInstance (aSecond);
    ModelData_Model aModel;
    aModel.AddRoot (anAssembly);

    BaseXDE_DocModelImpl    aHolder;
    const TDF_LabelSequence aComponents = Written (aModel, aHolder);
    // Components follow the order of AddInstance: 1 is "first", 2 is "second".
    ASSERT_EQ (aComponents.Length(), 2);
    TDF_Label aFirstPart, aSecondPart;
    ASSERT_TRUE (XCAFDoc_ShapeTool::GetReferredShape (aComponents (1), aFirstPart));
    ASSERT_TRUE (XCAFDoc_ShapeTool::GetReferredShape (aComponents (2), aSecondPart));
    // Both instances hold the same part, so it must be written once and both components must refer
    // to that one label, not to two equal ones.
    EXPECT_TRUE (aFirstPart.IsEqual (aSecondPart));
    TDF_LabelSequence aShapes;
    XCAFDoc_DocumentTool::ShapeTool (aHolder.Document()->Main())->GetShapes (aShapes);
    EXPECT_EQ (aShapes.Length(), 2); // the assembly and the one part

    // The default transformation must come out as an identity location. The shift of 5 belongs to
    // the second component, not to the part both share.
    EXPECT_EQ (XCAFDoc_ShapeTool::GetLocation (aComponents (1)).Transformation().Form(), gp_Identity);
    EXPECT_NEAR (XCAFDoc_ShapeTool::GetLocation (aComponents (2)).Transformation().TranslationPart().X(), 5., 1.e-12);
    EXPECT_EQ (XDETest::RawName (aFirstPart), "unnamed");
    EXPECT_EQ (XDETest::RawName (aComponents (2)), "second");
    EXPECT_EQ (XDETest::LabelColor (aFirstPart), XDETest::ColorText (0., 1., 0.)); // the material's diffuse colour
    EXPECT_EQ (XDETest::LabelColor (aComponents (2)), XDETest::ColorText (1., 0., 0.));
    const Handle (XCAFDoc_ColorTool) aColors = XCAFDoc_DocumentTool::ColorTool (aHolder.Document()->Main());
    Quantity_ColorRGBA aRGBA;
    // The colour is asked for by its generic type, so it must be stored as such. The instance was
    // given an alpha of 0.5, but the document is expected to hold an opaque colour.
    ASSERT_TRUE (aColors->GetColor (aComponents (2), XCAFDoc_ColorGen, aRGBA));
    EXPECT_FLOAT_EQ (aRGBA.Alpha(), 1.f);

    // The attributed faces; the shape that is not a sub-shape is left out.
    TDF_LabelSequence aSubshapes;
    XCAFDoc_ShapeTool::GetSubShapes (aFirstPart, aSubshapes);
    ASSERT_EQ (aSubshapes.Length(), 2);
    EXPECT_EQ (XDETest::RawName (aSubshapes (1)), "top face");
    // Face 2 was given a colour and no name, so a colour alone is enough for a face to get its
    // label.
    EXPECT_EQ (XDETest::RawName (aSubshapes (2)), "unnamed");
    EXPECT_EQ (XDETest::LabelColor (aSubshapes (2)), XDETest::ColorText (0., 0., 1.));
}

TEST (XDE_ToDocumentTest, PartsWithoutBRepGetNoLabelAndNoComponent)
{
    // The second pair of parentheses makes the argument an expression, so the line cannot be
    // parsed as a function declaration.
    velto::ModelData_PolyRepresentation aPoly ((velto::ModelData_BaseObject::initialized()));
    velto::ModelData_IndexedTriangleSet aSet;
    const velto::ModelData_Point aPoints[3] = { { 0., 0., 0. }, { 1., 0., 0. }, { 0., 1., 0. } };
    const int anIndices[3] = { 0, 1, 2 };
    // One triangle: three points, and three indices that count from 0 into aPoints.
    aSet.AddCoordinates (aPoints, 3, anIndices, 3);
    aPoly.Add (aSet);
    ModelData_Part aMesh (aPoly, Base_UTF16String ("mesh"));
    ModelData_Assembly anAssembly (Base_UTF16String ("assembly"));
    anAssembly.AddInstance (ModelData_Instance (aMesh, velto::ModelData_Transformation(), Base_UTF16String ("mesh 1")));
    anAssembly.AddInstance (ModelData_Instance (BoxPart ("box"), velto::ModelData_Transformation(), Base_UTF16String ("box 1")));
    ModelData_Model aModel;
    aModel.AddRoot (anAssembly);
    BaseXDE_DocModelImpl    aHolder;
    const TDF_LabelSequence aComponents = Written (aModel, aHolder);
    // Two instances go in and one component comes out. The mesh leaves no empty component behind,
    // so "box 1", added second, has index 1.
    ASSERT_EQ (aComponents.Length(), 1);
    EXPECT_EQ (XDETest::RawName (aComponents (1)), "box 1");
}

TEST (XDE_ToDocumentTest, DocumentsThatAreNotXDE)
{
    ModelData_Model aModel;
    aModel.AddRoot (BoxPart ("box"));
    EXPECT_FALSE (ModelXDE_Converter::Convert (aModel, Handle (TDocStd_Document)()));
    const Handle (TDocStd_Document) aPlain = new TDocStd_Document ("BinOcaf");
    EXPECT_FALSE (ModelXDE_Converter::Convert (aModel, aPlain));
    // Asking XCAFDoc_DocumentTool for a tool creates its section under the main label. The
    // converter must refuse a plain document before it asks, or a child would be left here.
    EXPECT_FALSE (aPlain->Main().HasChild());
}

//! The document written to STEP by the kernel and read back keeps the tree,
//! the names and the colours.
TEST (XDE_ToDocumentTest, WrittenStepReadsBack)
{
    BaseXDE_DocModelImpl aSource;
    ASSERT_TRUE (XDETest::ReadStep ("as1-oc-214-mat.stp", aSource));
    ModelData_Model aModel;
    ASSERT_TRUE (ModelXDE_Converter::Convert (aSource.Document(), aModel));
    BaseXDE_DocModelImpl aWritten;
    ASSERT_TRUE (ModelXDE_Converter::Convert (aModel, aWritten.Document()));
    const std::string aPath = VeltoTest::TempDir() + "/written.step";
    {
        // The block ends the life of the writer before the file is read.
        STEPCAFControl_Writer aWriter;
        ASSERT_TRUE (aWriter.Transfer (aWritten.Document(), STEPControl_AsIs));
        ASSERT_EQ (aWriter.Write (aPath.c_str()), IFSelect_RetDone);
    }
    BaseXDE_DocModelImpl aBack;
    STEPCAFControl_Reader aReader;
    ASSERT_EQ (aReader.ReadFile (aPath.c_str()), IFSelect_RetDone);
    Handle (TDocStd_Document) aBackDocument = aBack.Document();
    ASSERT_TRUE (aReader.Transfer (aBackDocument));

    // Each document has a describer of its own, as a describer keeps what it met on its walk.
    XDETest::DocumentDescriber aBefore, anAfter;
    std::vector<XDETest::Node> aWrittenTree = aBefore.Describe (aWritten.Document(), false);
    std::vector<XDETest::Node> aReadTree    = anAfter.Describe (aBack.Document(), false);
    // The shapes themselves are new ones in the file read back.
    std::function<void (std::vector<XDETest::Node>&)> aForget = [&aForget] (std::vector<XDETest::Node>& theNodes) {
        // The lambda calls itself through the std::function, captured by reference, to reach every
        // depth of the tree. Clearing the sub-shapes also takes their names and colours out of
        // this comparison.
        for (XDETest::Node& aNode : theNodes) {
            aNode.myShape.Nullify();
            aNode.mySubshapes.clear();
            aForget (aNode.myChildren);
        }
    };
    aForget (aWrittenTree);
    aForget (aReadTree);
    XDETest::ExpectSame (aWrittenTree, aReadTree, XDETest::Losses());
}

} // namespace XDE_ToDocumentTest
