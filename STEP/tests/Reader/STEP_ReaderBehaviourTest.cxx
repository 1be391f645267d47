// How the reader behaves beyond one file's content: names decoded from the
// file's string encodings, delayed conversion, and reads on several
// threads giving what one thread gives.

#include <STEPTestModelText.hxx>
#include <STEPTestTree.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>
#include <Velto/tests/common/VeltoModelBodies.hxx>

#include <Base_Settings.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Color.hxx>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepGProp.hxx>
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <TopExp_Explorer.hxx>
#include <STEPControl_Writer.hxx>
#include <GProp_GProps.hxx>
#include <TopoDS.hxx>

#include <tbb/global_control.h>

#include <cmath>
#include <array>
#include <map>
#include <vector>
#include <fstream>
#include <thread>

namespace STEP_ReaderBehaviourTestLocal {

std::string ReadText (const std::string& thePath)
{
    std::ifstream aStream (thePath, std::ios::binary);
    return std::string (std::istreambuf_iterator<char> (aStream), std::istreambuf_iterator<char>());
}

velto::ModelData_Model Read (const std::string& thePath, bool theIsDelayed = false)
{
    velto::STEP_Reader aReader;
    aReader.Parameters().DelayedConversion() = theIsDelayed;
    velto::ModelData_Model aModel ((velto::Base_UTF16String()));
    EXPECT_TRUE (aReader.ReadFile (velto::Base_UTF16String (thePath.c_str()))) << thePath;
    EXPECT_TRUE (aReader.Transfer (aModel)) << thePath;
    return aModel;
}

TEST (STEP_ReaderBehaviour, NamesAreDecoded)
{
    struct Case
    {
        const char* Encoded;
        const char* Expected; //!< UTF-8
        bool        IsWarned; //!< bytes that are no UTF-8
    };
    const Case aCases[] = {
        { "Bob''s", "Bob's", false },
        { "\\X2\\041F04400438043204350442\\X0\\", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", false },
        { "gear \\X2\\6B6F8F6E\\X0\\", "gear \xE6\xAD\xAF\xE8\xBD\xAE", false },
        { "\\X4\\0001F600\\X0\\ ok", "\xF0\x9F\x98\x80 ok", false },
        { "Caf\\S\\i", "Caf\xC3\xA9", false },
        { "Caf\xE9 cr\xE8me", "Caf\xC3\xA9 cr\xC3\xA8me", true },
        { "Stra\xC3\x9F" "e", "Stra\xC3\x9F" "e", false },
    };
    const std::string aSource = ReadText (VeltoTest::DataPath ("step/screw.step"));
    const std::string aName   = "'the product name'";
    ASSERT_NE (aSource.find (aName), std::string::npos);
    const std::string aDir = VeltoTest::TempDir();
    int               anIndex = 0;
    for (const Case& aCase : aCases) {
        std::string aText = aSource;
        for (size_t aPos = 0; (aPos = aText.find (aName, aPos)) != std::string::npos;) {
            const std::string aQuoted = "'" + std::string (aCase.Encoded) + "'";
            aText.replace (aPos, aName.size(), aQuoted);
            aPos += aQuoted.size();
        }
        const std::string aPath = aDir + "/name" + std::to_string (anIndex++) + ".step";
        std::ofstream (aPath, std::ios::binary) << aText;
        VeltoTest::LogCapture        aLog;
        const velto::ModelData_Model aModel = Read (aPath, true);
        velto::ModelData_Model::ElementIterator anIt (aModel);
        ASSERT_TRUE (anIt.HasNext()) << aCase.Expected;
        EXPECT_EQ (STEPTest::Name (anIt.Next()), aCase.Expected) << aCase.Encoded;
        EXPECT_EQ (aLog.Count ("UTF-8") > 0, aCase.IsWarned) << aCase.Encoded << "\n" << aLog.All();
        if (aCase.IsWarned) {
            // The warning quotes the text as it was read, in UTF-8: the raw
            // bytes showed as replacement characters.
            EXPECT_NE (aLog.All().find (aCase.Expected), std::string::npos) << aLog.All();
            EXPECT_EQ (aLog.All().find (aCase.Encoded), std::string::npos) << aLog.All();
        }
    }
}

std::string Dump (const velto::ModelData_Model& theModel)
{
    return STEPTest::ModelText::Of (theModel);
}

class ConcurrencyMode
{
public:
    explicit ConcurrencyMode (bool theIsOn)
    {
        velto::Base_Settings::Default()->SetValue (velto::Base_Settings::Common_ConcurrentMode, theIsOn);
    }
    ~ConcurrencyMode() { velto::Base_Settings::Default()->SetValue (velto::Base_Settings::Common_ConcurrentMode, true); }
};

TEST (STEP_ReaderBehaviour, ParallelReadsGiveTheSequentialModel)
{
    const std::string aPath = VeltoTest::DataPath ("step/as1_motor.step");
    std::string       aSequential;
    {
        ConcurrencyMode anOff (false);
        aSequential = Dump (Read (aPath));
    }
    ASSERT_FALSE (aSequential.empty());
    tbb::global_control aThreads (tbb::global_control::max_allowed_parallelism, 8);
    EXPECT_EQ (Dump (Read (aPath)), aSequential);

    // Several whole reads at once, each parallel inside.
    std::vector<std::string> aDumps (6);
    std::vector<std::thread> aReaders;
    for (size_t i = 0; i < aDumps.size(); ++i) {
        aReaders.emplace_back ([&aDumps, &aPath, i] { aDumps[i] = Dump (Read (aPath)); });
    }
    for (std::thread& aReader : aReaders) {
        aReader.join();
    }
    for (const std::string& aDump : aDumps) {
        EXPECT_EQ (aDump, aSequential);
    }
}

// A body of thousands of faces whose edges are shared by neighbouring
// faces: its vertices, edges and faces are converted in parallel (the thread
// sanitizer build watches this one), and the body equals the sequential one.
TEST (STEP_ReaderBehaviour, ThousandsOfSharedFacesInParallel)
{
    // A sphere of 2,048 planar triangles: an octahedron split four times.
    std::vector<gp_Pnt>             aPoints = { gp_Pnt (1, 0, 0), gp_Pnt (-1, 0, 0), gp_Pnt (0, 1, 0),
                                                gp_Pnt (0, -1, 0), gp_Pnt (0, 0, 1), gp_Pnt (0, 0, -1) };
    std::vector<std::array<int, 3>> aTriangles = { { 0, 2, 4 }, { 2, 1, 4 }, { 1, 3, 4 }, { 3, 0, 4 },
                                                   { 2, 0, 5 }, { 1, 2, 5 }, { 3, 1, 5 }, { 0, 3, 5 } };
    for (int aLevel = 0; aLevel < 4; ++aLevel) {
        std::map<std::pair<int, int>, int> aMiddles;
        const auto aMiddle = [&] (int theA, int theB) {
            const std::pair<int, int> aKey (std::min (theA, theB), std::max (theA, theB));
            const auto aFound = aMiddles.find (aKey);
            if (aFound != aMiddles.end()) {
                return aFound->second;
            }
            const gp_Vec aDir = gp_Vec (aPoints[theA].XYZ() + aPoints[theB].XYZ()).Normalized();
            aPoints.emplace_back (aDir.XYZ());
            return aMiddles[aKey] = static_cast<int> (aPoints.size()) - 1;
        };
        std::vector<std::array<int, 3>> aSplit;
        for (const auto& t : aTriangles) {
            const int ab = aMiddle (t[0], t[1]), bc = aMiddle (t[1], t[2]), ca = aMiddle (t[2], t[0]);
            aSplit.push_back ({ t[0], ab, ca });
            aSplit.push_back ({ ab, t[1], bc });
            aSplit.push_back ({ ca, bc, t[2] });
            aSplit.push_back ({ ab, bc, ca });
        }
        aTriangles.swap (aSplit);
    }
    BRepBuilderAPI_Sewing aSewing;
    for (const auto& t : aTriangles) {
        BRepBuilderAPI_MakePolygon aTriangle (aPoints[t[0]].Scaled (gp::Origin(), 100.), aPoints[t[1]].Scaled (gp::Origin(), 100.),
                                              aPoints[t[2]].Scaled (gp::Origin(), 100.), true);
        aSewing.Add (BRepBuilderAPI_MakeFace (aTriangle.Wire(), true).Face());
    }
    aSewing.Perform();
    TopExp_Explorer aShell (aSewing.SewedShape(), TopAbs_SHELL);
    ASSERT_TRUE (aShell.More());
    const TopoDS_Shape aSphere = BRepBuilderAPI_MakeSolid (TopoDS::Shell (aShell.Current())).Shape();
    STEPControl_Writer aWriter;
    ASSERT_EQ (aWriter.Transfer (aSphere, STEPControl_AsIs), IFSelect_RetDone);
    const std::string aPath = VeltoTest::TempDir() + "/sphere.step";
    ASSERT_EQ (aWriter.Write (aPath.c_str()), IFSelect_RetDone);

    std::string aSequential;
    {
        ConcurrencyMode anOff (false);
        aSequential = Dump (Read (aPath));
    }
    ASSERT_NE (aSequential.find (" 1 1 2048 "), std::string::npos) << aSequential;
    tbb::global_control aThreads (tbb::global_control::max_allowed_parallelism, 8);
    EXPECT_EQ (Dump (Read (aPath)), aSequential);
}

// With concurrency off a body is healed by the kernel's repair alone, with
// it on partly by the parallel passes beforehand: both give every body the
// same counts, volume, area and tolerances. The two files are those where
// the parallel passes once gave smaller edge tolerances (PQFP-240) or other
// ones on two bodies (as1_motor).
TEST (STEP_ReaderBehaviour, HealingGivesTheSameBodiesWithConcurrencyOffAndOn)
{
    for (const char* aName : { "step/PQFP-240_32.1x32.1mm_P0.5mm.step", "step/as1_motor.step" }) {
        const std::string aPath = VeltoTest::DataPath (aName);
        VELTO_REQUIRE_DATA (aPath);
        EXPECT_EQ (VeltoTest::ConcurrencyDifferences<velto::STEP_Reader> (aPath), "");
    }
}

TEST (STEP_ReaderBehaviour, DelayedConversionOutlivesTheReader)
{
    const std::string aPath = VeltoTest::DataPath ("step/as1-oc-214-mat.stp");
    const std::string aFull = Dump (Read (aPath, false));
    // The reader is gone before the first access converts the parts.
    const velto::ModelData_Model aDelayed = Read (aPath, true);
    EXPECT_EQ (Dump (aDelayed), aFull);
}

} // namespace STEP_ReaderBehaviourTestLocal
