// Layers of the testdata files as XCAF's layer tool has them: the same
// names, visibility and number of members; occurrences hidden by an
// INVISIBILITY, told as XCAF finds them.

#include <STEPTestTree.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <ModelData_Layer.hxx>

#include <XCAFDoc_LayerTool.hxx>

#include <algorithm>
#include <fstream>
#include <iterator>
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
    const LayerMap anExpected = XcafLayers (aPath);
    EXPECT_EQ (anOurs, anExpected);
}

INSTANTIATE_TEST_SUITE_P (Files, STEP_ReaderLayers,
                          ::testing::Values ("as1-oc-214-mat.stp", "bug24283_spheres.stp", "trj7_c2-ug-214.stp"));

std::string ReadText (const std::string& thePath)
{
    std::ifstream aStream (thePath, std::ios::binary);
    return std::string (std::istreambuf_iterator<char> (aStream), std::istreambuf_iterator<char>());
}

// The model has no hidden instance: occurrences that an INVISIBILITY hides
// (through a styled item in their context) are read as shown and told once,
// with the number XCAF finds invisible and the first one's product. The
// shared file hides a Box2 and an Edge4 occurrence; each variant drops one
// or both INVISIBILITY records.
TEST (STEP_ReaderInvisibility, InvisibleOccurrencesAreTold)
{
    const std::string aSource = ReadText (VeltoTest::DataPath ("step/bug25381_test_assembly_invisible.step"));
    const std::string anEdge  = "#1353 = INVISIBILITY((#1354));\n";
    const std::string aBox    = "#1366 = INVISIBILITY((#1367));\n";
    ASSERT_NE (aSource.find (anEdge), std::string::npos);
    ASSERT_NE (aSource.find (aBox), std::string::npos);
    const struct
    {
        const char*              myWhat;
        std::vector<std::string> myRemoved;
        const char*              myFirst; //!< nullptr: nothing told
    } THE_CASES[] = {
        { "as shared", {}, "Box2" },
        { "the box shown", { aBox }, "Edge4" },
        { "the edge shown", { anEdge }, "Box2" },
        { "nothing invisible", { aBox, anEdge }, nullptr },
    };
    int anIndex = 0;
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myWhat);
        std::string aText = aSource;
        for (const std::string& aRecord : aCase.myRemoved) {
            aText.erase (aText.find (aRecord), aRecord.size());
        }
        const std::string aPath = VeltoTest::TempDir() + "/invisible" + std::to_string (anIndex++) + ".step";
        std::ofstream (aPath, std::ios::binary) << aText;
        const std::vector<std::string> aPeer = STEPTest::XcafInvisibleComponents (aPath);
        ASSERT_EQ (aPeer.size(), 2u - aCase.myRemoved.size());

        VeltoTest::LogCapture aLog;
        velto::STEP_Reader    aReader;
        ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aPath.c_str())));
        velto::ModelData_Model aModel ((velto::Base_UTF16String()));
        ASSERT_TRUE (aReader.Transfer (aModel));
        if (aCase.myFirst) {
            EXPECT_EQ (aLog.Count ("STEP: " + std::to_string (aPeer.size()) + " invisible occurrence(s) are read as shown, the first \""
                                   + aCase.myFirst + "\""),
                       1u)
                << aLog.All();
            EXPECT_NE (std::find (aPeer.begin(), aPeer.end(), aCase.myFirst), aPeer.end());
        } else {
            EXPECT_EQ (aLog.Count ("invisible"), 0u) << aLog.All();
        }
        // Every occurrence is still read.
        EXPECT_EQ (STEPTest::Leaves (aModel).size(), STEPTest::ReadPeer (aPath).Leaves.size());
    }
}

} // namespace STEP_ReaderLayersTestLocal

namespace STEP_ReaderLayersTestLocal {

// An INVISIBILITY that lists a body's styled item, a face's styled item or
// a representation hides it; the model has no hidden body or face, so each
// is read as shown and told once per kind with the number and the first
// one's name (an unnamed body or representation by its product). OCCT
// writes the body's record; the face's styled item and the shown box's
// representation are added to its list. XCAF judges bodies and faces; it
// reads no invisible representation, so that count is the one added.
TEST (STEP_ReaderInvisibility, InvisibleBodiesFacesAndRepresentationsAreTold)
{
    const STEPTest::HiddenBoxFile aFile = STEPTest::WriteHiddenBox (VeltoTest::TempDir() + "/hidden-box.step");
    ASSERT_FALSE (aFile.Text.empty());
    const struct
    {
        const char* myWhat;
        bool        myFace;
        bool        myRepresentation;
    } THE_CASES[] = {
        { "the body as OCCT writes it", false, false },
        { "and a face", true, false },
        { "and a representation", false, true },
        { "all three", true, true },
    };
    int anIndex = 0;
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myWhat);
        std::vector<std::string> aMore;
        if (aCase.myFace) {
            aMore.push_back (aFile.FaceStyle);
        }
        if (aCase.myRepresentation) {
            aMore.push_back (aFile.Representation);
        }
        const std::string aPath = VeltoTest::TempDir() + "/hidden" + std::to_string (anIndex++) + ".step";
        std::ofstream (aPath, std::ios::binary) << aFile.Hiding (aMore);
        const STEPTest::XcafHidden aPeer = STEPTest::XcafInvisibleShapes (aPath);
        ASSERT_EQ (aPeer.Shapes, std::vector<std::string> { "Hidden box" });
        ASSERT_EQ (aPeer.SubShapes, aCase.myFace ? 1 : 0);

        VeltoTest::LogCapture aLog;
        velto::STEP_Reader    aReader;
        ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aPath.c_str())));
        velto::ModelData_Model aModel ((velto::Base_UTF16String()));
        ASSERT_TRUE (aReader.Transfer (aModel));
        EXPECT_EQ (aLog.Count ("STEP: 1 invisible body(ies) are read as shown, the first \"" + aPeer.Shapes.front() + "\""), 1u) << aLog.All();
        const std::string aFaces = "STEP: " + std::to_string (aPeer.SubShapes) + " invisible face(s) are read as shown";
        EXPECT_EQ (aLog.Count (aFaces), aCase.myFace ? 1u : 0u) << aLog.All();
        EXPECT_EQ (aLog.Count (aFaces + ", the first"), 0u) << aLog.All(); // the face has no name
        EXPECT_EQ (aLog.Count ("STEP: 1 invisible representation(s) are read as shown, the first \"Shown box\""), aCase.myRepresentation ? 1u : 0u)
            << aLog.All();
        EXPECT_EQ (aLog.Count ("invisible"), 1u + aCase.myFace + aCase.myRepresentation) << aLog.All();
        // Both boxes are still read.
        EXPECT_EQ (STEPTest::Leaves (aModel).size(), STEPTest::ReadPeer (aPath).Leaves.size());
    }
}

} // namespace STEP_ReaderLayersTestLocal
