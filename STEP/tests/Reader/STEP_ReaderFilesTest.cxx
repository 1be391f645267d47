// Every STEP file of the shared test data read through the reader, against
// OCCT's own reading of it (XCAF): the same placed parts under the same
// product names with the same composed placements, the same solids, shells
// and faces, the same volume and area, and valid bodies.

#include <Velto/tests/common/VeltoShapeMeasures.hxx>
#include <STEPTestTree.hxx>

#include <ModelData_ShapeConverter.hxx>

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>

namespace STEP_ReaderFilesTestLocal {

using Measures = VeltoTest::ShapeMeasures;
using VeltoTest::Measure;

class STEP_ReaderFiles : public ::testing::TestWithParam<const char*>
{};

TEST_P (STEP_ReaderFiles, SameAsOcct)
{
    const std::string  aPath = VeltoTest::DataPath (std::string ("step/") + GetParam());
    velto::STEP_Reader aReader;
    aReader.Parameters().DelayedConversion() = false;
    ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aPath.c_str())));
    velto::ModelData_Model aModel ((velto::Base_UTF16String()));
    ASSERT_TRUE (aReader.Transfer (aModel));
    STEPTest::PeerView aPeer = STEPTest::ReadPeer (aPath);

    STEPTest::Sort (aPeer.Leaves);
    ASSERT_FALSE (aPeer.Leaves.empty());
    STEPTest::ExpectSameLeaves (STEPTest::Leaves (aModel), aPeer.Leaves);

    // The default integration of linkrods.step's rational B-spline faces
    // depends on how their boundaries are parametrised (4e-5 apart): it
    // takes the adaptive one.
    const double   anAccuracy    = std::string (GetParam()) == "linkrods.step" ? 1e-7 : 0.;
    const Measures anOurs        = Measure (velto::ModelData_ShapeConverter::Convert (aModel), anAccuracy);
    const Measures aPeerMeasures = Measure (aPeer.Shape, anAccuracy);
    EXPECT_EQ (anOurs.Solids, aPeerMeasures.Solids);
    EXPECT_EQ (anOurs.Shells, aPeerMeasures.Shells);
    EXPECT_EQ (anOurs.Faces, aPeerMeasures.Faces);
    // linkrods.step has parameter curves off their edges by up to 0.047:
    // kept, healing widened the tolerances and changed its faces.
    EXPECT_NEAR (anOurs.Volume, aPeerMeasures.Volume, 1e-6 * std::max (1., aPeerMeasures.Volume));
    EXPECT_NEAR (anOurs.Area, aPeerMeasures.Area, 1e-6 * std::max (1., aPeerMeasures.Area));
    EXPECT_TRUE (anOurs.IsValid);
}

INSTANTIATE_TEST_SUITE_P (Files, STEP_ReaderFiles,
                          ::testing::Values ("R_0603_1608Metric.step", "as1-oc-214-mat.stp", "as1_motor.step", "bug24283_spheres.stp",
                                             "bug25381_test_assembly_invisible.step", "bug32745_pmi1.stp", "linkrods.step",
                                             "screw.step", "trj6_as1-pe-214.stp", "trj7_c2-ug-214.stp",
                                             "PQFP-240_32.1x32.1mm_P0.5mm.step",
                                             "L_CommonMode_Toroid_Vertical_L30.5mm_W15.2mm_Px10.16mm_Py20.32mm_Bourns_8100.step"));

} // namespace STEP_ReaderFilesTestLocal
