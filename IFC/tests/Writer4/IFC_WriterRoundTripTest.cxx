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
#include <fstream>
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

//! The IFC file theSource read by the kit's reader, its geometry converted
//! at once, and written as IFC4 to thePath: false where a step fails.
bool WriteRead (const std::string& theSource, const std::string& thePath)
{
    velto::IFC_Reader      aReader;
    velto::ModelData_Model aModel;
    aReader.Parameters().DelayedConversion() = false;
    velto::IFC_Writer aWriter;
    return aReader.ReadFile (velto::Base_UTF16String (theSource.c_str())) && aReader.Transfer (aModel) && aWriter.Transfer (aModel)
        && aWriter.WriteFile (velto::Base_UTF16String (thePath.c_str()));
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
    const std::string aPath = VeltoTest::TempDir() + "/roundtrip.ifc";
    ASSERT_TRUE (IFCWRT::WriteRead (aSource, aPath));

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

// A proxy whose body is a faceted brep of a 100 x 100 x 100 box with a
// cubic void of 40 x 40 x 40, read by the kit's reader and written as
// IFC4: one advanced brep with one void, and the kernel's reading of its
// STEP twin one solid of the box less the void, its void an inner shell.
TEST (IFC_WriterRoundTrip, FacetedBrepKeepsItsVoid)
{
    // A box's points, loops, bounds and faces from #theFirst, its faces
    // facing out, and its closed shell #theFirst + 26.
    auto aBox = [] (int theFirst, double theLow, double theHigh, double theBottom, double theTop) {
        const int   aCorner[8][3] = { { 0, 0, 0 }, { 1, 0, 0 }, { 1, 1, 0 }, { 0, 1, 0 }, { 0, 0, 1 }, { 1, 0, 1 }, { 1, 1, 1 }, { 0, 1, 1 } };
        const int   aLoops[6][4] = { { 0, 3, 2, 1 }, { 4, 5, 6, 7 }, { 0, 1, 5, 4 }, { 1, 2, 6, 5 }, { 2, 3, 7, 6 }, { 3, 0, 4, 7 } };
        const double xy[2] = { theLow, theHigh }, z[2] = { theBottom, theTop };
        auto        aRef = [theFirst] (int i) { return "#" + std::to_string (theFirst + i); };
        std::string aText, aFaces;
        for (int i = 0; i < 8; ++i) {
            aText += aRef (i) + "=IFCCARTESIANPOINT((" + std::to_string (xy[aCorner[i][0]]) + "," + std::to_string (xy[aCorner[i][1]]) + ","
                   + std::to_string (z[aCorner[i][2]]) + "));\n";
        }
        for (int f = 0; f < 6; ++f) {
            aText += aRef (8 + 3 * f) + "=IFCPOLYLOOP((" + aRef (aLoops[f][0]) + "," + aRef (aLoops[f][1]) + "," + aRef (aLoops[f][2]) + ","
                   + aRef (aLoops[f][3]) + "));\n" + aRef (9 + 3 * f) + "=IFCFACEOUTERBOUND(" + aRef (8 + 3 * f) + ",.T.);\n"
                   + aRef (10 + 3 * f) + "=IFCFACE((" + aRef (9 + 3 * f) + "));\n";
            aFaces += (f ? "," : "") + aRef (10 + 3 * f);
        }
        return aText + aRef (26) + "=IFCCLOSEDSHELL((" + aFaces + "));\n";
    };
    const std::string aSource = VeltoTest::TempDir() + "/voided.ifc";
    std::ofstream (aSource, std::ios::binary)
        << "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('','',(''),(''),'','','');\nFILE_SCHEMA(('IFC2X3'));\nENDSEC;\nDATA;\n"
           "#1=IFCPROJECT('g1',$,'P',$,$,$,$,(#20),#10);\n#10=IFCUNITASSIGNMENT((#11));\n#11=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\n"
           "#20=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-5,#21,$);\n#21=IFCAXIS2PLACEMENT3D(#22,$,$);\n"
           "#22=IFCCARTESIANPOINT((0.,0.,0.));\n#30=IFCSITE('g2',$,'Site',$,$,#31,$,$,.ELEMENT.,$,$,$,$,$);\n#31=IFCLOCALPLACEMENT($,#21);\n"
           "#40=IFCRELAGGREGATES('g0',$,$,$,#1,(#30));\n#60=IFCSHAPEREPRESENTATION(#20,'Body','Brep',(#500));\n"
           "#70=IFCPRODUCTDEFINITIONSHAPE($,$,(#60));\n#71=IFCBUILDINGELEMENTPROXY('g3',$,'Box',$,$,#31,#70,$,$);\n"
           "#72=IFCRELCONTAINEDINSPATIALSTRUCTURE('g4',$,$,$,(#71),#30);\n"
        << aBox (200, -50., 50., 0., 100.) << aBox (300, -20., 20., 20., 60.)
        << "#500=IFCFACETEDBREPWITHVOIDS(#226,(#326));\nENDSEC;\nEND-ISO-10303-21;\n";
    const std::string aPath = VeltoTest::TempDir() + "/voided_written.ifc";
    ASSERT_TRUE (IFCWRT::WriteRead (aSource, aPath));

    const IFCTest::StepTwin aTwin (IFCTest::ReadAll (aPath));
    std::vector<int>        aVoided;
    for (const auto& aRecord : aTwin.Records()) {
        if (IFCTest::StepTwin::Bodies().count (aRecord.second.Keyword)) {
            EXPECT_EQ (aRecord.second.Keyword, "IFCADVANCEDBREPWITHVOIDS");
            aVoided.push_back (aRecord.first);
        }
    }
    ASSERT_EQ (aVoided.size(), 1u);
    std::string                       aFailure;
    const std::map<int, TopoDS_Shape> aShapes = aTwin.Shapes (VeltoTest::TempDir() + "/voided_twin.stp", aFailure);
    ASSERT_EQ (aFailure, "");
    const TopoDS_Shape& aShape = aShapes.at (aVoided.front());
    ASSERT_FALSE (aShape.IsNull());
    int aSolids = 0, aShells = 0;
    for (TopExp_Explorer anExp (aShape, TopAbs_SOLID); anExp.More(); anExp.Next()) {
        ++aSolids;
        EXPECT_NEAR (IFCTest::Volume (anExp.Current()), 1e6 - 64000., 1e-3);
        for (TopExp_Explorer aShell (anExp.Current(), TopAbs_SHELL); aShell.More(); aShell.Next()) {
            ++aShells;
        }
    }
    EXPECT_EQ (aSolids, 1);
    EXPECT_EQ (aShells, 2);
}
