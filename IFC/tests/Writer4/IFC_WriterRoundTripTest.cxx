// IFC files read by the kit's IFC reader and written as IFC4: web-ifc's
// reading of the written file against its reading of the source, and the
// kernel's reading of the written geometry's STEP twin against both.

#include <IFCTestProducts.hxx>
#include <IFCTestStepTwin.hxx>
#include <IFCTestText.hxx>

#include <IFC_Reader.hxx>
#include <IFC_Writer.hxx>

#include <ModelData_Model.hxx>

#include <Velto/tests/common/VeltoTest.hxx>

#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace IFC_WriterRoundTripTestLocal {

struct SharedFile
{
    std::string Name;
    //! Products whose web-ifc mesh of the source is open and misses the
    //! half-space clipping our reader applies (the reader's tests print
    //! them too): compared within the 3 % and 25 mm the clipped walls
    //! differ by.
    std::vector<std::string> Clipped;
};

void PrintTo (const SharedFile& theFile, std::ostream* theStream)
{
    *theStream << theFile.Name;
}

} // namespace IFC_WriterRoundTripTestLocal

namespace IFCWRT = IFC_WriterRoundTripTestLocal;

class IFC_WriterRoundTrip : public ::testing::TestWithParam<IFCWRT::SharedFile>
{};

// A shared IFC2x3 file read by the kit's reader and written as IFC4. Every
// product web-ifc meshes in the source has the written products under its
// name (its own or an element assembly of that name over them), matched
// by the nearest box. The kernel's reading of the written geometry's STEP
// twin, placed by web-ifc's placements, has the source product's box
// within 1 mm and, where web-ifc's mesh of the source is closed, its volume
// within 1 %. web-ifc's own mesh of the written file agrees within the same
// limits wherever it meshes the written records faithfully (see
// WebIfcMeshesFaithfully); the others are printed with the reason.
TEST_P (IFC_WriterRoundTrip, WebIfcReadsTheSourceAgain)
{
    const IFCWRT::SharedFile& aFile = GetParam();
    const std::string         aSource = VeltoTest::DataPath ("ifc/" + aFile.Name);
    VELTO_REQUIRE_DATA (aSource);
    velto::IFC_Reader      aReader;
    velto::ModelData_Model aModel;
    aReader.Parameters().DelayedConversion() = false;
    ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aSource.c_str())) && aReader.Transfer (aModel));
    velto::IFC_Writer aWriter;
    ASSERT_TRUE (aWriter.Transfer (aModel));
    const std::string aPath = VeltoTest::TempDir() + "/roundtrip.ifc";
    ASSERT_TRUE (aWriter.WriteFile (velto::Base_UTF16String (aPath.c_str())));

    // The source and the written file in one run of web-ifc.
    std::string                         aFailure;
    const std::vector<std::string>      anOutputs = IFCTest::OracleOutputs ("products", { aSource, aPath }, aFailure);
    ASSERT_EQ (aFailure, "");
    const std::vector<IFCTest::Product> anExpected = IFCTest::ProductsOf (anOutputs[0]);
    const std::vector<IFCTest::Product> aWritten = IFCTest::ProductsOf (anOutputs[1]);
    const std::map<int, IFCTest::Group> aGroups = IFCTest::GroupBySource (anExpected, aWritten);
    const IFCTest::StepTwin             aTwin (IFCTest::ReadAll (aPath));
    const std::map<int, TopoDS_Shape>   aShapes = aTwin.Shapes (VeltoTest::TempDir() + "/twin.stp", aFailure);
    ASSERT_EQ (aFailure, "");

    // The kernel's measure of each group, the written file being in millimetres.
    std::map<int, IFCTest::StepTwin::Measure> aMeasures;
    std::map<int, std::string>                aNotJudged;
    for (const auto& aGroup : aGroups) {
        IFCTest::StepTwin::Measure& aMeasure = aMeasures[aGroup.first];
        for (const size_t aMember : aGroup.second.Members) {
            const IFCTest::StepTwin::Measure aPart = aTwin.Measured (aWritten[aMember].Id, aShapes, aWritten[aMember].Placement(), 1e-3);
            aMeasure.Volume += aPart.Volume;
            aMeasure.Bodies += aPart.Bodies;
            aMeasure.Failed += aPart.Failed;
            IFCTest::AddBox (aMeasure.Box, aPart.Box);
            for (const auto& aBody : aTwin.PlacedBodies (aWritten[aMember].Id)) {
                std::string aReason;
                if (!aNotJudged.count (aGroup.first) && !IFCTest::WebIfcMeshesFaithfully (aTwin.Records(), aBody.first, aReason)) {
                    aNotJudged[aGroup.first] = aReason;
                }
            }
        }
    }

    size_t aCompared = 0, aJudged = 0;
    for (const IFCTest::Product& aProduct : anExpected) {
        // An unnamed product cannot be told from the model's own links.
        if (aProduct.Name().empty()) {
            continue;
        }
        const std::vector<std::string> aNamed = aProduct.Named (aProduct.PathNames.size());
        int                            aBest = 0;
        for (const auto& aGroup : aGroups) {
            if (aGroup.second.Path == aNamed
                && (!aBest || IFCTest::BoxDistance (aMeasures[aGroup.first].Box, aProduct.Box) < IFCTest::BoxDistance (aMeasures[aBest].Box, aProduct.Box))) {
                aBest = aGroup.first;
            }
        }
        ASSERT_NE (aBest, 0) << aProduct.Name();
        SCOPED_TRACE (aProduct.Name() + " (source #" + std::to_string (aProduct.Id) + ", written #" + std::to_string (aBest) + ")");
        const IFCTest::Group&             aGroup = aGroups.at (aBest);
        const IFCTest::StepTwin::Measure& aMeasure = aMeasures.at (aBest);
        EXPECT_EQ (aMeasure.Failed, 0u);
        const bool   isClipped = std::find (aFile.Clipped.begin(), aFile.Clipped.end(), aProduct.Name()) != aFile.Clipped.end();
        const double aBoxTolerance = isClipped ? 0.025 : 1e-3;
        const double aVolumeTolerance = isClipped ? 0.03 : 0.01;
        EXPECT_LT (IFCTest::BoxDistance (aMeasure.Box, aProduct.Box), aBoxTolerance);
        if (aProduct.IsClosed) {
            EXPECT_NEAR (aMeasure.Volume, aProduct.Volume, aVolumeTolerance * aProduct.Volume);
        }
        ++aCompared;
        const auto aReason = aNotJudged.find (aBest);
        if (aReason != aNotJudged.end()) {
            std::cout << "  web-ifc not judged: " << aProduct.Name() << ": " << aReason->second << " (box " << IFCTest::BoxDistance (aGroup.Box, aProduct.Box)
                      << " m, volume " << aGroup.Volume << " / " << aProduct.Volume << ")\n";
            continue;
        }
        ++aJudged;
        EXPECT_LT (IFCTest::BoxDistance (aGroup.Box, aProduct.Box), aBoxTolerance) << "web-ifc";
        if (aProduct.IsClosed && aGroup.IsClosed) {
            EXPECT_NEAR (aGroup.Volume, aProduct.Volume, aVolumeTolerance * aProduct.Volume) << "web-ifc";
        }
    }
    std::cout << aFile.Name << ": " << anExpected.size() << " meshed products, " << aCompared << " compared through the kernel, " << aJudged
              << " through web-ifc\n";
}

INSTANTIATE_TEST_SUITE_P (Shared, IFC_WriterRoundTrip,
                          ::testing::Values (IFCWRT::SharedFile { "AC14-FZK-Haus.ifc", {} }, IFCWRT::SharedFile { "House.ifc", {} },
                                             IFCWRT::SharedFile { "Roof-01_BCAD.ifc", { "wall_07", "wall_10" } },
                                             IFCWRT::SharedFile { "SmallModelIfc2x3.ifc", {} }),
                          [] (const ::testing::TestParamInfo<IFCWRT::SharedFile>& theInfo) {
                              std::string aName = theInfo.param.Name.substr (0, theInfo.param.Name.find ('.'));
                              for (char& c : aName) {
                                  c = std::isalnum (static_cast<unsigned char> (c)) ? c : '_';
                              }
                              return aName;
                          });
