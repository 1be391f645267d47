// The STEP writer's options: defaults from the environment, the header they
// choose, and cancellation.

#include <Velto/tests/common/Base_TestChild.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <Base_ProgressStatus.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <STEP_Writer.hxx>

#include <BRepPrimAPI_MakeBox.hxx>

#include <gtest/gtest.h>

#include <sstream>

namespace STEP_WriterParametersTestLocal {

// Checks the writer's options from three sides: their defaults under different environment
// variables, the header they lead to, and a cancelled transfer. The defaults are read in child
// processes, so the variables can vary without touching this process; DefaultsChild prints the
// values and the parent test searches the output for them. Boxes supplies models whose size grows
// with the count.
velto::ModelData_Model Boxes (int theCount)
{
    velto::ModelData_Model aModel;
    for (int i = 0; i < theCount; ++i) {
        aModel.AddRoot (velto::ModelData_Part (velto::ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (1. + i, 2., 3.).Shape()),
                                               velto::Base_UTF16String ("box")));
    }
    return aModel;
}

TEST (STEP_WriterParametersTest, DefaultsChild)
{
    VELTO_CHILD_ONLY();
    const velto::STEP_WriterParameters aParameters;
    // The parent test searches for this exact line, so the order and the format must change in
    // both places: version, recommended practices, pcurves, representation type, external
    // reference mode.
    std::printf ("values: %d %d %d %d %d\n", aParameters.Version(), aParameters.StepImpl().myWriteRecPracs ? 1 : 0,
                 aParameters.WritePCurves() ? 1 : 0, aParameters.PreferredBRepRepresentationType(),
                 aParameters.ExternalReferencesMode());
}

TEST (STEP_WriterParametersTest, DefaultsFollowTheEnvironment)
{
    // A child must not start children of its own.
    if (Base_TestChild::IsChild()) {
        GTEST_SKIP();
    }
    const std::string aTest  = "STEP_WriterParametersTest.DefaultsChild";
    // The variables are removed first, so values set in the calling shell cannot leak into the
    // expected defaults.
    const std::string anUnset = "-u VELTO_STEP_WRITER_VERSION -u VELTO_STEP_WRITE_REC_PRACS -u VELTO_STEP_WRITE_PCURVES";
    EXPECT_NE (Base_TestChild::Run (aTest, anUnset).find ("values: 2 1 0 0 0"), std::string::npos);
    EXPECT_NE (Base_TestChild::Run (aTest, anUnset + " VELTO_STEP_WRITER_VERSION=1 VELTO_STEP_WRITE_REC_PRACS=0 VELTO_STEP_WRITE_PCURVES=1")
                   .find ("values: 1 0 1 0 0"),
               std::string::npos);
    // A version out of range keeps the default.
    EXPECT_NE (Base_TestChild::Run (aTest, anUnset + " VELTO_STEP_WRITER_VERSION=7").find ("values: 2 1 0 0 0"), std::string::npos);
}

TEST (STEP_WriterParametersTest, HeaderWithAndWithoutRecommendedPractices)
{
    for (bool isOn : { true, false }) {
        velto::STEP_Writer aWriter;
        aWriter.Parameters().StepImpl().myWriteRecPracs = isOn;
        ASSERT_TRUE (aWriter.Transfer (Boxes (1)));
        std::ostringstream aStream;
        ASSERT_TRUE (aWriter.WriteFile (aStream));
        const std::string aText = aStream.str();
        // Comparing against !isOn checks both directions: the plain description must be there when
        // the option is off and absent when it is on. The schema name below is the same in both
        // cases.
        EXPECT_EQ (aText.find ("FILE_DESCRIPTION(('STEP Model')") != std::string::npos, !isOn) << isOn;
        EXPECT_NE (aText.find ("AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }"), std::string::npos);
    }
}

TEST (STEP_WriterParametersTest, CancelledTransferKeepsThePreviousResult)
{
    velto::STEP_Writer aWriter;
    ASSERT_TRUE (aWriter.Transfer (Boxes (1)));
    std::ostringstream aFirst;
    ASSERT_TRUE (aWriter.WriteFile (aFirst));

    // Cancelled before the call, so the transfer finds the request from its start.
    aWriter.ProgressStatus().Cancel();
    EXPECT_FALSE (aWriter.Transfer (Boxes (3)));
    std::ostringstream aSecond;
    ASSERT_TRUE (aWriter.WriteFile (aSecond));
    // The three boxes would make a longer text than the single one, so equal sizes show that the
    // first result is still the one being written.
    EXPECT_EQ (aSecond.str().size(), aFirst.str().size());
}

} // namespace STEP_WriterParametersTestLocal
