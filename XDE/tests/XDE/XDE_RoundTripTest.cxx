/*
 * Sends STEP documents through ModelXDE_Converter in both directions and checks that what returns
 * matches what went in. Each test converts twice, describes the start and the end as comparable
 * data, and lets ExpectSame overlook only the differences named in a Losses object. Layer names
 * are compared apart from that, as plain lists, with no loss allowed.
 */
#include <XDETest.hxx>

#include <ModelXDE_Converter.hxx>

#include <ModelData_Layer.hxx>

#include <XCAFDoc_LayerTool.hxx>

namespace XDE_RoundTripTest {

using velto::ModelData_Model;
using velto::ModelXDE_Converter;
using XDETest::BaseXDE_DocModelImpl;

// Layer names in the order of their labels; the order counts, because the lists are compared as
// vectors.
std::vector<std::string> DocumentLayers (const BaseXDE_DocModelImpl& theHolder)
{
    TDF_LabelSequence aLabels;
    XCAFDoc_DocumentTool::LayerTool (theHolder.Document()->Main())->GetLayerLabels (aLabels);
    std::vector<std::string> aNames;
    for (TDF_LabelSequence::Iterator anIt (aLabels); anIt.More(); anIt.Next()) {
        aNames.push_back (XDETest::RawName (anIt.Value()));
    }
    return aNames;
}

std::vector<std::string> ModelLayers (const ModelData_Model& theModel)
{
    std::vector<std::string> aNames;
    // The loop has no step expression because Next() both returns the layer and advances.
    for (ModelData_Model::LayerIterator anIt (theModel); anIt.HasNext();) {
        // Data() points into a temporary string that lives until the end of this statement;
        // push_back copies the text before that.
        aNames.push_back (velto::Base_UTF16String (anIt.Next().Name()).ToUTF8().Data());
    }
    return aNames;
}

class XDE_RoundTrip : public ::testing::TestWithParam<std::string>
{};

// Document -> model -> document: the second document is the first as the
// conversions state it: names filtered, empty ones "unnamed"; one generic
// colour per label; no assembly colours.
TEST_P (XDE_RoundTrip, DocumentModelDocument)
{
    BaseXDE_DocModelImpl aSource;
    ASSERT_TRUE (XDETest::ReadStep (GetParam(), aSource));
    ModelData_Model aModel;
    ASSERT_TRUE (ModelXDE_Converter::Convert (aSource.Document(), aModel));
    BaseXDE_DocModelImpl aBack;
    // Writes into the new document that aBack has created and owns, so source and result stay
    // separate.
    ASSERT_TRUE (ModelXDE_Converter::Convert (aModel, aBack.Document()));

    XDETest::DocumentDescriber aBefore, anAfter;
    XDETest::Losses aLosses;
    // Each flag excuses one kind of expected difference; a difference outside them fails the test.
    aLosses.myUnnamed         = true;
    aLosses.myAssemblyColors  = true;
    aLosses.mySubshapeUnnamed = true;
    XDETest::ExpectSame (aBefore.Describe (aSource.Document()), anAfter.Describe (aBack.Document(), false), aLosses);
    EXPECT_EQ (DocumentLayers (aSource), DocumentLayers (aBack));
}

// Model -> document -> model: names come back "unnamed" where they were empty.
TEST_P (XDE_RoundTrip, ModelDocumentModel)
{
    BaseXDE_DocModelImpl aSource;
    ASSERT_TRUE (XDETest::ReadStep (GetParam(), aSource));
    ModelData_Model aModel;
    ASSERT_TRUE (ModelXDE_Converter::Convert (aSource.Document(), aModel));
    BaseXDE_DocModelImpl aDocument;
    ASSERT_TRUE (ModelXDE_Converter::Convert (aModel, aDocument.Document()));
    ModelData_Model aBack;
    ASSERT_TRUE (ModelXDE_Converter::Convert (aDocument.Document(), aBack));

    XDETest::ModelDescriber aBefore, anAfter;
    XDETest::Losses aLosses;
    aLosses.myUnnamed         = true;
    aLosses.mySubshapeUnnamed = true;
    // The baseline is the first model and not the STEP document, so whatever the first conversion
    // drops goes unnoticed here. That is the concern of the test above.
    XDETest::ExpectSame (aBefore.Describe (aModel), anAfter.Describe (aBack), aLosses);
    // Layers must survive the trip through a document with equal names, number and order.
    EXPECT_EQ (ModelLayers (aModel), ModelLayers (aBack));
}

INSTANTIATE_TEST_SUITE_P (Step, XDE_RoundTrip,
                          ::testing::Values ("as1-oc-214-mat.stp", "as1_motor.step", "bug24283_spheres.stp",
                                             "bug25381_test_assembly_invisible.step", "trj6_as1-pe-214.stp"),
                          XDETest::ParamName);

} // namespace XDE_RoundTripTest
