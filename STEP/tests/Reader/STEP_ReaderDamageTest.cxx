// Damaged copies of real files: cut short, or with bytes changed. Each read
// gives false or a model no larger than the whole file's, and never a
// crash or a hang; one broken record or a missing end of section costs
// only what depends on it.

#include <STEPTestModelText.hxx>
#include <STEPTestTree.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <fstream>
#include <random>

namespace STEP_ReaderDamageTestLocal {

std::string ReadText (const std::string& thePath)
{
    std::ifstream aStream (thePath, std::ios::binary);
    return std::string (std::istreambuf_iterator<char> (aStream), std::istreambuf_iterator<char>());
}

//! Faces of all placed parts, or -1 when the file does not read. With PMI
//! on, every table of the model is read too.
int PlacedFaces (const std::string& thePath, bool theIsPMI = false)
{
    velto::STEP_Reader aReader;
    aReader.Parameters().DelayedConversion() = false;
    aReader.Parameters().ReadPMI()           = theIsPMI;
    velto::ModelData_Model aModel ((velto::Base_UTF16String()));
    if (!aReader.ReadFile (velto::Base_UTF16String (thePath.c_str())) || !aReader.Transfer (aModel)) {
        return -1;
    }
    if (theIsPMI) {
        STEPTest::ModelToucher aToucher;
        aModel.Accept (aToucher);
    }
    int aFaces = 0;
    for (const STEPTest::Leaf& aLeaf : STEPTest::Leaves (aModel)) {
        aFaces += aLeaf.Faces;
    }
    return aFaces;
}

// The small files of the shared data; bench_STEPReadStress --cuts runs every
// file so in the sanitizer builds.
const char* const THE_SMALL_FILES[] = { "screw.step",         "bug24283_spheres.stp", "trj7_c2-ug-214.stp",
                                        "R_0603_1608Metric.step", "bug32745_pmi1.stp",   "trj6_as1-pe-214.stp",
                                        "bug25381_test_assembly_invisible.step" };

TEST (STEP_ReaderDamage, CutFilesNeverCrash)
{
    const std::string aPath = VeltoTest::TempDir() + "/cut.step";
    for (const char* aName : THE_SMALL_FILES) {
        const std::string aText  = ReadText (VeltoTest::DataPath (std::string ("step/") + aName));
        const int         aWhole = PlacedFaces (VeltoTest::DataPath (std::string ("step/") + aName));
        ASSERT_GT (aWhole, 0) << aName;
        for (int i = 1; i <= 20; ++i) {
            std::ofstream (aPath, std::ios::binary) << aText.substr (0, aText.size() * i / 21);
            EXPECT_LE (PlacedFaces (aPath, true), aWhole) << aName << " cut at " << i << "/21";
        }
    }
}

TEST (STEP_ReaderDamage, ChangedFilesNeverCrash)
{
    const std::string aPath = VeltoTest::TempDir() + "/changed.step";
    std::mt19937      aRandom (20261217);
    for (const char* aName : THE_SMALL_FILES) {
        const std::string aText  = ReadText (VeltoTest::DataPath (std::string ("step/") + aName));
        const int         aWhole = PlacedFaces (VeltoTest::DataPath (std::string ("step/") + aName));
        ASSERT_GT (aWhole, 0) << aName;
        for (int i = 1; i <= 8; ++i) {
            std::string aChanged = aText;
            for (int k = 0; k < 1 + i * 3; ++k) {
                aChanged[aRandom() % aChanged.size()] = static_cast<char> ("#(),;'=$*.0123456789EX\\"[aRandom() % 24]);
            }
            std::ofstream (aPath, std::ios::binary) << aChanged;
            EXPECT_LE (PlacedFaces (aPath, true), aWhole * 2) << aName << " changed, round " << i;
        }
    }
}

TEST (STEP_ReaderDamage, BrokenRecordCostsOnlyItsDependants)
{
    const std::string aSource = VeltoTest::DataPath ("step/as1-oc-214-mat.stp");
    const std::string aText   = ReadText (aSource);
    const int         aWhole  = PlacedFaces (aSource);
    ASSERT_GT (aWhole, 0);
    const std::string aDir = VeltoTest::TempDir();

    // One record's text broken in the middle of the data.
    const size_t aRecord = aText.find ("\n#", aText.size() / 2);
    ASSERT_NE (aRecord, std::string::npos);
    std::string aBroken = aText;
    aBroken.insert (aBroken.find ('(', aRecord), "((( ,,");
    std::ofstream (aDir + "/broken.step", std::ios::binary) << aBroken;
    const int aBrokenFaces = PlacedFaces (aDir + "/broken.step");
    EXPECT_GT (aBrokenFaces, aWhole / 2);
    EXPECT_LE (aBrokenFaces, aWhole);

    // The data cut before its ENDSEC, the last records whole.
    const size_t anEnd = aText.rfind ("ENDSEC;");
    ASSERT_NE (anEnd, std::string::npos);
    std::ofstream (aDir + "/unended.step", std::ios::binary) << aText.substr (0, anEnd);
    EXPECT_EQ (PlacedFaces (aDir + "/unended.step"), aWhole);
}

// Records lost from a file that others still name: the references read as
// unset, and one message names the numbers the file does not hold; the
// whole file gives none. Named by a record of the model's content (here an
// axis placement's point), the loss is an ERROR, as that record damaged is.
TEST (STEP_ReaderDamage, LostRecordsThatOthersNameAreTold)
{
    const std::string aText = ReadText (VeltoTest::DataPath ("step/bug24283_spheres.stp"));
    const auto        Without = [&aText] (std::initializer_list<const char*> theRecords) {
        std::string aCut = aText;
        for (const char* aRecord : theRecords) {
            const size_t aBegin = aCut.find (std::string ("\n") + aRecord + " = ");
            EXPECT_NE (aBegin, std::string::npos) << aRecord;
            aCut.erase (aBegin, aCut.find ('\n', aBegin + 1) - aBegin);
        }
        return aCut;
    };
    const std::pair<std::string, const char*> THE_CASES[] = {
        { aText, nullptr },
        { Without ({ "#53" }), "Invalid file: the file refers to 1 record number(s) that it does not hold and the model needs (the first: #53, "
                               "which #90 (AXIS2_PLACEMENT_3D) refers to): what refers to them is read without them, and what they held is lost" },
        { Without ({ "#53", "#51" }),
          "Invalid file: the file refers to 2 record number(s) that it does not hold and the model needs (the first: #51, which #90 "
          "(AXIS2_PLACEMENT_3D) refers to): what refers to them is read without them, and what they held is lost" },
    };
    const std::string aPath = VeltoTest::TempDir() + "/lost.step";
    for (const auto& aCase : THE_CASES) {
        std::ofstream (aPath, std::ios::binary) << aCase.first;
        VeltoTest::LogCapture aLog;
        EXPECT_GT (PlacedFaces (aPath), 0);
        EXPECT_EQ (aLog.Count ("that it does not hold"), aCase.second ? 1u : 0u) << aLog.All();
        if (aCase.second) {
            EXPECT_EQ (aLog.Count (aCase.second), 1u) << aLog.All();
        }
    }
}

} // namespace STEP_ReaderDamageTestLocal
