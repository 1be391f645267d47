/*
 * Checks the conversion of an XDE document into a model. A parameterized test converts STEP files,
 * describes document and model as trees of nodes and compares them, then compares the layers by
 * means of the labels and elements gathered on those two walks. Two tests start from HandDocument,
 * whose sharing is known, and look at the result through Census, which records the instances in
 * visiting order; the indices they use follow from the order in which HandDocument adds its
 * components. The last test covers a document without shapes, a null one and a plain one.
 */
#include <XDETest.hxx>

#include <ModelXDE_Converter.hxx>

#include <ModelData_Layer.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDocStd_Application.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_LayerTool.hxx>

#include <set>

namespace XDE_ToModelTest {

using velto::ModelData_Model;
using velto::ModelXDE_Converter;
using XDETest::BaseXDE_DocModelImpl;

//! Layers of the model against the document's: names, visibility and the
//! elements of the labels on each layer.
void ExpectSameLayers (const Handle (TDocStd_Document) & theDocument, const ModelData_Model& theModel,
                       const XDETest::DocumentDescriber& theLabels, const XDETest::ModelDescriber& theElements)
{
    const Handle (XCAFDoc_LayerTool) aTool = XCAFDoc_DocumentTool::LayerTool (theDocument->Main());
    TDF_LabelSequence aLayers;
    aTool->GetLayerLabels (aLayers);
    std::vector<velto::ModelData_Layer> aModelLayers;
    for (ModelData_Model::LayerIterator anIt (theModel); anIt.HasNext();) {
        aModelLayers.push_back (anIt.Next());
    }
    // ASSERT leaves this function only, not the calling test. It is needed before the loop, which
    // indexes the model's layers by the number of the document's.
    ASSERT_EQ (static_cast<size_t> (aLayers.Length()), aModelLayers.size());
    for (int i = 1; i <= aLayers.Length(); ++i) {
        // Layers are paired by position, so the model must keep the document's order. The sequence
        // counts from 1 and the vector from 0: label 1 goes with element 0.
        velto::ModelData_Layer& aLayer = aModelLayers[static_cast<size_t> (i - 1)];
        EXPECT_EQ (XDETest::RawName (aLayers (i)), velto::Base_UTF16String (aLayer.Name()).ToUTF8().Data());
        // The cast to const makes the call use the const form of IsVisible.
        EXPECT_EQ (aTool->IsVisible (aLayers (i)) == Standard_True, static_cast<const velto::ModelData_Layer&> (aLayer).IsVisible());
        // Membership: the labels met by the walk in the order of the elements.
        for (size_t k = 0; k < theLabels.Labels().size(); ++k) {
            // Label k and element k must stand for the same node of the tree, and there must be as
            // many elements as labels. The caller asserts the equal sizes before it calls.
            const bool isOn = aTool->IsSet (theLabels.Labels()[k], aLayers (i));
            EXPECT_EQ (isOn, aLayer.Find (theElements.Elements()[k])) << "layer " << i << ", element " << k;
        }
    }
}

class XDE_ToModelFiles : public ::testing::TestWithParam<std::string>
{};

TEST_P (XDE_ToModelFiles, ConvertsLikeTheDocumentReads)
{
    BaseXDE_DocModelImpl aHolder;
    ASSERT_TRUE (XDETest::ReadStep (GetParam(), aHolder));
    ModelData_Model aModel;
    ASSERT_TRUE (ModelXDE_Converter::Convert (aHolder.Document(), aModel));
    XDETest::DocumentDescriber aDocument;
    XDETest::ModelDescriber    aModelSide;
    // Both Describe calls must come before the layer check, because they fill Labels() and
    // Elements().
    const std::vector<XDETest::Node> anExpected = aDocument.Describe (aHolder.Document());
    const std::vector<XDETest::Node> aResult    = aModelSide.Describe (aModel);
    XDETest::ExpectSame (anExpected, aResult, XDETest::Losses());
    ASSERT_EQ (aDocument.Labels().size(), aModelSide.Elements().size());
    ExpectSameLayers (aHolder.Document(), aModel, aDocument, aModelSide);
}

// Makes one test for each name in StepFiles(), so a failure points to its file.
INSTANTIATE_TEST_SUITE_P (Step, XDE_ToModelFiles, ::testing::ValuesIn (XDETest::StepFiles()),
                          XDETest::ParamName);

//! A document built by hand: a box part used by three components in two
//! assemblies, one of them (a sub-assembly) used twice by the top assembly,
//! and another part.
struct HandDocument
{
    HandDocument()
    {
        myShapes = XCAFDoc_DocumentTool::ShapeTool (myHolder.Document()->Main());
        myColors = XCAFDoc_DocumentTool::ColorTool (myHolder.Document()->Main());
        myLayers = XCAFDoc_DocumentTool::LayerTool (myHolder.Document()->Main());
        // The false keeps AddShape from making an assembly of the shape, so each box is one simple
        // part.
        myBox    = myShapes->AddShape (BRepPrimAPI_MakeBox (1., 2., 3.).Shape(), false);
        myOther  = myShapes->AddShape (BRepPrimAPI_MakeBox (3., 2., 1.).Shape(), false);
        // These labels start empty and become assemblies when the first component is added to
        // them.
        mySub    = myShapes->NewShape();
        myTop    = myShapes->NewShape();
        gp_Trsf aShift;
        aShift.SetTranslation (gp_Vec (5., 0., 0.));
        // The order of the AddComponent calls fixes the indices used by the tests. A walk from
        // myTop meets myTopBox (0), myTopSub1 (1), the two boxes of mySub (2 and 3), myTopSub2 (4)
        // and the instance of myOther (5).
        mySubBox  = myShapes->AddComponent (mySub, myBox, TopLoc_Location());
        myShapes->AddComponent (mySub, myBox, TopLoc_Location (aShift));
        myTopBox  = myShapes->AddComponent (myTop, myBox, TopLoc_Location (aShift));
        myTopSub1 = myShapes->AddComponent (myTop, mySub, TopLoc_Location (aShift));
        myTopSub2 = myShapes->AddComponent (myTop, mySub, TopLoc_Location());
        myShapes->AddComponent (myTop, myOther, TopLoc_Location());
        // Rebuilds the compound shapes of the assemblies from their components, so it has to
        // follow the last AddComponent.
        myShapes->UpdateAssemblies();
    }

    // Declared first and so destroyed last, after the tools and labels that refer to its document.
    BaseXDE_DocModelImpl       myHolder;
    Handle (XCAFDoc_ShapeTool) myShapes;
    Handle (XCAFDoc_ColorTool) myColors;
    Handle (XCAFDoc_LayerTool) myLayers;
    TDF_Label                  myBox, myOther, mySub, myTop, mySubBox, myTopBox, myTopSub1, myTopSub2;
};

//! Counts parts, assemblies and instances, each element once, and the
//! instances that refer to each.
struct Census : public ModelData_Model::VoidElementVisitor
{
    void operator() (const velto::ModelData_Part& thePart) override { myParts.insert (thePart.Impl()); }
    bool VisitEnter (const velto::ModelData_Assembly& theAssembly) override
    {
        // True on the first visit only, so a shared assembly is not entered again and its
        // instances are recorded once. The second use of mySub adds its own instance but not the
        // two boxes inside.
        return myAssemblies.insert (theAssembly.Impl()).second;
    }
    bool VisitEnter (const velto::ModelData_Instance& theInstance) override
    {
        // Counts by the identity of the referred element; a new key starts at 0.
        ++myReferences[theInstance.Reference().Impl()];
        myInstances.push_back (theInstance);
        return true;
    }
    std::set<const void*>                        myParts, myAssemblies;
    std::map<const void*, int>                   myReferences;
    std::vector<velto::ModelData_Instance>       myInstances;
};

TEST (XDE_ToModelTest, SharingPlacementsAndNames)
{
    HandDocument aDocument;
    // A name of this form, a bare reference to a label, must not reach the model, and neither must
    // the blank one below; both are expected to come out empty.
    TDataStd_Name::Set (aDocument.myTopBox, "=>[0:1:1:2]");
    TDataStd_Name::Set (aDocument.myOther, "   ");
    TDataStd_Name::Set (aDocument.myBox, "box");
    ModelData_Model aModel;
    ASSERT_TRUE (ModelXDE_Converter::Convert (aDocument.myHolder.Document(), aModel));
    ASSERT_EQ (aModel.NumberOfRoots(), 1u);
    Census aCensus;
    aModel.Accept (aCensus);
    EXPECT_EQ (aCensus.myParts.size(), 2u);
    EXPECT_EQ (aCensus.myAssemblies.size(), 2u); // the sub-assembly once
    // Four components in the top assembly and two in the sub-assembly.
    ASSERT_EQ (aCensus.myInstances.size(), 6u);  // its components converted once
    const velto::ModelData_Instance& aTopBox = aCensus.myInstances[0];
    EXPECT_TRUE (aTopBox.Name().IsEmpty());
    EXPECT_TRUE (aTopBox.HasTransformation());
    // The std::string makes this a comparison of contents; two plain char pointers would be
    // compared by address.
    EXPECT_EQ (velto::Base_UTF16String (aTopBox.Reference().Name()).ToUTF8().Data(), std::string ("box"));
    // Once directly in the top assembly and twice in the sub-assembly, which counts once although
    // it is used twice.
    EXPECT_EQ (aCensus.myReferences[aTopBox.Reference().Impl()], 3);
    const velto::ModelData_Instance& aSubBox = aCensus.myInstances[2];
    // The first box of mySub was added with an identity location, which must not become a
    // transformation.
    EXPECT_FALSE (aSubBox.HasTransformation());
    EXPECT_TRUE (aCensus.myInstances[5].Reference().Name().IsEmpty());
}

TEST (XDE_ToModelTest, ColoursAndLayers)
{
    HandDocument aDocument;
    const Quantity_Color aRed (1., 0., 0., Quantity_TOC_RGB);
    // A colour on the assembly's own label is expected to be dropped: aTop has no appearance
    // below.
    aDocument.myColors->SetColor (aDocument.myTop, aRed, XCAFDoc_ColorGen);
    aDocument.myColors->SetColor (aDocument.myTopBox, Quantity_Color (0., 1., 0., Quantity_TOC_RGB), XCAFDoc_ColorSurf);
    // The box has just a curve colour and the other part a generic one. Both must give the red
    // appearance, and the two are compared for equality further down.
    aDocument.myColors->SetColor (aDocument.myBox, aRed, XCAFDoc_ColorCurv);
    aDocument.myColors->SetColor (aDocument.myOther, aRed, XCAFDoc_ColorGen);
    const TDF_Label aHidden = aDocument.myLayers->AddLayer ("hidden");
    aDocument.myLayers->SetVisibility (aHidden, false);
    aDocument.myLayers->SetLayer (aDocument.myTop, aHidden);
    // SetLayer with a name adds the layer when it does not exist yet, so the layers are, in order,
    // "hidden", "second" and "empty".
    aDocument.myLayers->SetLayer (aDocument.myTopSub2, "second");
    aDocument.myLayers->AddLayer ("empty");

    ModelData_Model aModel;
    ASSERT_TRUE (ModelXDE_Converter::Convert (aDocument.myHolder.Document(), aModel));
    ASSERT_EQ (aModel.NumberOfRoots(), 1u); // on a hidden layer, converted all the same
    Census aCensus;
    aModel.Accept (aCensus);
    // The iterator starts with the roots, and myTop is the only one.
    const velto::ModelData_SceneGraphElement aTop = ModelData_Model::ElementIterator (aModel).Next();
    EXPECT_TRUE (aTop.Appearance().IsNull());
    EXPECT_EQ (XDETest::AppearanceColor (aCensus.myInstances[0].Appearance()), XDETest::ColorText (0., 1., 0.));
    const velto::ModelData_SceneGraphElement aBox   = aCensus.myInstances[0].Reference();
    const velto::ModelData_SceneGraphElement anOther = aCensus.myInstances[5].Reference();
    EXPECT_EQ (XDETest::AppearanceColor (aBox.Appearance()), XDETest::ColorText (1., 0., 0.));
    EXPECT_EQ (aBox.Appearance(), anOther.Appearance()); // one shared appearance

    std::vector<velto::ModelData_Layer> aLayers;
    for (ModelData_Model::LayerIterator anIt (aModel); anIt.HasNext();) {
        aLayers.push_back (anIt.Next());
    }
    ASSERT_EQ (aLayers.size(), 3u);
    EXPECT_FALSE (static_cast<const velto::ModelData_Layer&> (aLayers[0]).IsVisible());
    EXPECT_TRUE (aLayers[0].Find (aTop));
    // Instances 4 and 1 both refer to mySub, but only myTopSub2 was put on the layer. Membership
    // must stay with the instance and not spread through the shared assembly.
    EXPECT_TRUE (aLayers[1].Find (aCensus.myInstances[4]));
    EXPECT_FALSE (aLayers[1].Find (aCensus.myInstances[1]));
    EXPECT_EQ (velto::Base_UTF16String (aLayers[2].Name()).ToUTF8().Data(), std::string ("empty"));
}

TEST (XDE_ToModelTest, DocumentsWithoutShapesOrXDE)
{
    {
        BaseXDE_DocModelImpl aHolder;
        XCAFDoc_DocumentTool::LayerTool (aHolder.Document()->Main())->AddLayer ("only");
        ModelData_Model aModel;
        // A document without shapes is still a valid one: the conversion succeeds, gives no roots
        // and keeps the layer.
        ASSERT_TRUE (ModelXDE_Converter::Convert (aHolder.Document(), aModel));
        EXPECT_EQ (aModel.NumberOfRoots(), 0u);
        EXPECT_TRUE (ModelData_Model::LayerIterator (aModel).HasNext());
    }
    // One model serves both refused conversions, so the checks at the end show that neither of
    // them added a root or a layer.
    ModelData_Model aModel;
    EXPECT_FALSE (ModelXDE_Converter::Convert (Handle (TDocStd_Document)(), aModel));
    // A plain document of the kernel's application is not made an XDE one.
    const Handle (TDocStd_Document) aPlain = new TDocStd_Document ("BinOcaf");
    EXPECT_FALSE (ModelXDE_Converter::Convert (aPlain, aModel));
    EXPECT_FALSE (XCAFDoc_DocumentTool::IsXCAFDocument (aPlain));
    // The converter must not create XDE sections in a document it only reads.
    EXPECT_FALSE (aPlain->Main().HasChild());
    EXPECT_EQ (aModel.NumberOfRoots(), 0u);
    EXPECT_FALSE (ModelData_Model::LayerIterator (aModel).HasNext());
}

} // namespace XDE_ToModelTest
