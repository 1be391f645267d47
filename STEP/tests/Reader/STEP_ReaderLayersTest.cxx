// Layers of the testdata files as XCAF's layer tool has them: the same
// names, visibility and number of members.

#include <STEPTestTree.hxx>

#include <ModelData_Layer.hxx>

#include <XCAFDoc_LayerTool.hxx>

#include <map>

namespace STEP_ReaderLayersTestLocal {

//! Name -> "visible|hidden members".
typedef std::map<std::string, std::string> LayerMap;

std::string Entry (bool theIsVisible, int theMembers)
{
    return std::string (theIsVisible ? "visible " : "hidden ") + std::to_string (theMembers);
}

LayerMap XcafLayers (const std::string& thePath)
{
    Handle (XCAFApp_Application) anApp = XCAFApp_Application::GetApplication();
    Handle (TDocStd_Document) aDoc;
    anApp->NewDocument ("MDTV-XCAF", aDoc);
    STEPCAFControl_Reader aReader;
    aReader.SetNameMode (true);
    aReader.SetLayerMode (true);
    LayerMap aResult;
    if (aReader.ReadFile (thePath.c_str()) == IFSelect_RetDone && aReader.Transfer (aDoc)) {
        const Handle (XCAFDoc_LayerTool) aTool = XCAFDoc_DocumentTool::LayerTool (aDoc->Main());
        TDF_LabelSequence aLayers;
        aTool->GetLayerLabels (aLayers);
        for (TDF_LabelSequence::Iterator anIt (aLayers); anIt.More(); anIt.Next()) {
            TCollection_ExtendedString aName;
            aTool->GetLayer (anIt.Value(), aName);
            TDF_LabelSequence aMembers;
            aTool->GetShapesOfLayer (anIt.Value(), aMembers);
            aResult[STEPTest::Utf8 (aName)] = Entry (aTool->IsVisible (anIt.Value()), aMembers.Length());
        }
    }
    anApp->Close (aDoc);
    return aResult;
}

class MemberCounter : public velto::ModelData_Layer::ItemVisitor
{
public:
    void operator() (const velto::ModelData_SceneGraphElement&) override { ++Count; }
    void operator() (const velto::ModelData_Shape&, const velto::ModelData_BRepRepresentation&) override { ++Count; }
    int Count = 0;
};

class STEP_ReaderLayers : public ::testing::TestWithParam<const char*>
{};

TEST_P (STEP_ReaderLayers, SameLayersAsXcaf)
{
    const std::string  aPath = VeltoTest::DataPath (std::string ("step/") + GetParam());
    velto::STEP_Reader aReader;
    aReader.Parameters().DelayedConversion() = false;
    ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aPath.c_str())));
    velto::ModelData_Model aModel ((velto::Base_UTF16String()));
    ASSERT_TRUE (aReader.Transfer (aModel));
    LayerMap anOurs;
    for (velto::ModelData_Model::LayerIterator anIt (aModel); anIt.HasNext();) {
        const velto::ModelData_Layer& aLayer = anIt.Next();
        MemberCounter aCounter;
        aLayer.Accept (aCounter);
        anOurs[aLayer.Name().ToUTF8().Data()] = Entry (aLayer.IsVisible(), aCounter.Count);
    }
    LayerMap anExpected = XcafLayers (aPath);
    if (std::string (GetParam()) == "trj7_c2-ug-214.stp") {
        // The layer holds the surface model and a loose curve of a geometric
        // set. Loose curves carry no attributes of their own (only bodies,
        // faces, edges, vertices, loops and sets do), so the layer has the
        // surface model alone.
        ASSERT_EQ (anExpected["1"], Entry (true, 2));
        anExpected["1"] = Entry (true, 1);
    }
    EXPECT_EQ (anOurs, anExpected);
}

INSTANTIATE_TEST_SUITE_P (Files, STEP_ReaderLayers,
                          ::testing::Values ("as1-oc-214-mat.stp", "bug24283_spheres.stp", "trj7_c2-ug-214.stp"));

} // namespace STEP_ReaderLayersTestLocal
