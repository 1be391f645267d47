// STEP files read by the kit's reader and written again by its writer: OCCT
// must read the written file as it reads the source.

#include <STEPTestOcct.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <ModelData_Model.hxx>
#include <STEP_Reader.hxx>
#include <STEP_Writer.hxx>

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <gtest/gtest.h>

namespace STEP_WriterFilesRoundTripTestLocal {

// Sends real STEP files through the kit's reader and writer and compares what OCCT makes of the
// source and of the copy. ReadXcaf reduces a file to a View: CountLeaves walks the product
// structure for the leaf count, while solids, faces, volume and validity come from one compound of
// all free shapes. The expected values are thus not fixed numbers but OCCT's own reading of the
// source, so a new file needs only its name in the list at the end.
struct View
{
    int    Solids = 0;
    int    Faces  = 0;
    int    Leaves = 0;
    double Volume = 0.;
    bool   IsValid = true;
};

// Counts placed instances rather than distinct products: a part used three times adds three. The
// count is added to theLeaves, so the caller must start it at zero.
void CountLeaves (const TDF_Label& theLabel, int& theLeaves)
{
    // A free shape is normally no reference and then stands for itself, whereas a component has to
    // be resolved to the product it places before its structure can be seen.
    TDF_Label aReferred = theLabel;
    if (XCAFDoc_ShapeTool::IsReference (theLabel)) {
        XCAFDoc_ShapeTool::GetReferredShape (theLabel, aReferred);
    }
    TDF_LabelSequence aComponents;
    // GetComponents lists one level here, so deeper levels are reached by the recursion.
    if (XCAFDoc_ShapeTool::IsAssembly (aReferred) && XCAFDoc_ShapeTool::GetComponents (aReferred, aComponents)) {
        for (TDF_LabelSequence::Iterator anIt (aComponents); anIt.More(); anIt.Next()) {
            CountLeaves (anIt.Value(), theLeaves);
        }
        return;
    }
    ++theLeaves;
}

View ReadXcaf (const std::string& thePath)
{
    View aView;
    Handle (XCAFApp_Application) anApp = XCAFApp_Application::GetApplication();
    Handle (TDocStd_Document) aDoc;
    anApp->NewDocument ("MDTV-XCAF", aDoc);
    STEPCAFControl_Reader aReader;
    // If the read or the transfer fails, the View keeps its defaults: zero counts, zero volume and
    // IsValid true.
    if (aReader.ReadFile (thePath.c_str()) == IFSelect_RetDone && aReader.Transfer (aDoc)) {
        TDF_LabelSequence aFree;
        XCAFDoc_DocumentTool::ShapeTool (aDoc->Main())->GetFreeShapes (aFree);
        TopoDS_Compound aCompound;
        // The compound must be made before shapes can be added to it.
        BRep_Builder().MakeCompound (aCompound);
        for (TDF_LabelSequence::Iterator anIt (aFree); anIt.More(); anIt.Next()) {
            CountLeaves (anIt.Value(), aView.Leaves);
            BRep_Builder().Add (aCompound, XCAFDoc_ShapeTool::GetShape (anIt.Value()));
        }
        // The explorer visits a solid once for each place it occurs, so instances of a shared part
        // count separately, as the leaves do.
        for (TopExp_Explorer anExp (aCompound, TopAbs_SOLID); anExp.More(); anExp.Next()) {
            ++aView.Solids;
        }
        for (TopExp_Explorer anExp (aCompound, TopAbs_FACE); anExp.More(); anExp.Next()) {
            ++aView.Faces;
        }
        GProp_GProps aProps;
        BRepGProp::VolumeProperties (aCompound, aProps);
        aView.Volume  = aProps.Mass();
        aView.IsValid = BRepCheck_Analyzer (aCompound).IsValid();
    }
    // The application is shared by the whole process and would otherwise keep the document of each
    // read open.
    anApp->Close (aDoc);
    return aView;
}

class STEP_WriterFilesRoundTripTest : public ::testing::TestWithParam<const char*>
{
};

TEST_P (STEP_WriterFilesRoundTripTest, OcctReadsTheSame)
{
    const std::string aSource = VeltoTest::DataPath (std::string ("step/") + GetParam());
    VELTO_REQUIRE_DATA (aSource);
    velto::STEP_Reader aReader;
    ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aSource.c_str())));
    velto::ModelData_Model aModel;
    ASSERT_TRUE (aReader.Transfer (aModel));
    const std::string aWritten = VeltoTest::TempDir() + "/written.stp";
    velto::STEP_Writer aWriter;
    ASSERT_TRUE (aWriter.Transfer (aModel));
    ASSERT_TRUE (aWriter.WriteFile (velto::Base_UTF16String (aWritten.c_str())));

    EXPECT_EQ (STEPTest::OcctRead (aWritten).Fails, 0);
    const View anOriginal = ReadXcaf (aSource);
    const View aCopy      = ReadXcaf (aWritten);
    EXPECT_EQ (aCopy.Leaves, anOriginal.Leaves);
    EXPECT_EQ (aCopy.Solids, anOriginal.Solids);
    EXPECT_EQ (aCopy.Faces, anOriginal.Faces);
    // The tolerance is relative for volumes above 1 and absolute below: 50000 allows 0.05, while a
    // file without volume still allows 1e-6. The absolute value is needed because a volume can
    // come out negative.
    EXPECT_NEAR (aCopy.Volume, anOriginal.Volume, 1e-6 * std::max (1.0, std::fabs (anOriginal.Volume)));
    // Validity is compared, not demanded, so a source that OCCT itself finds invalid can still be
    // used.
    EXPECT_EQ (aCopy.IsValid, anOriginal.IsValid);
}

INSTANTIATE_TEST_SUITE_P (Files, STEP_WriterFilesRoundTripTest,
                          ::testing::Values ("as1_motor.step", "as1-oc-214-mat.stp", "bug25381_test_assembly_invisible.step",
                                             "screw.step", "R_0603_1608Metric.step", "bug24283_spheres.stp",
                                             "L_CommonMode_Toroid_Vertical_L30.5mm_W15.2mm_Px10.16mm_Py20.32mm_Bourns_8100.step"),
                          [] (const ::testing::TestParamInfo<const char*>& theInfo) {
                              // GoogleTest accepts only letters, digits and underscores in these
                              // names, so "screw.step" becomes "screw_step". Names must also be
                              // unique, so two files may not differ in punctuation alone.
                              std::string aName = theInfo.param;
                              for (char& aChar : aName) {
                                  // Passing a negative char to isalnum is undefined, hence the
                                  // cast.
                                  if (!std::isalnum (static_cast<unsigned char> (aChar))) {
                                      aChar = '_';
                                  }
                              }
                              return aName;
                          });

} // namespace STEP_WriterFilesRoundTripTestLocal
