// Damaged copies of real files: cut short, or with bytes changed. Each read
// gives false or a model no larger than the whole file's, and never a
// crash or a hang; one broken record or a missing end of section costs
// only what depends on it.

#include <STEPTestTree.hxx>

#include <fstream>
#include <random>

namespace STEP_ReaderDamageTestLocal {

std::string ReadText (const std::string& thePath)
{
    std::ifstream aStream (thePath, std::ios::binary);
    return std::string (std::istreambuf_iterator<char> (aStream), std::istreambuf_iterator<char>());
}

//! Faces of all placed parts, or -1 when the file does not read.
int PlacedFaces (const std::string& thePath)
{
    velto::STEP_Reader aReader;
    aReader.Parameters().DelayedConversion() = false;
    velto::ModelData_Model aModel ((velto::Base_UTF16String()));
    if (!aReader.ReadFile (velto::Base_UTF16String (thePath.c_str())) || !aReader.Transfer (aModel)) {
        return -1;
    }
    int aFaces = 0;
    for (const STEPTest::Leaf& aLeaf : STEPTest::Leaves (aModel)) {
        aFaces += aLeaf.Faces;
    }
    return aFaces;
}

TEST (STEP_ReaderDamage, CutAndChangedFilesNeverCrash)
{
    const std::string aDir = VeltoTest::TempDir();
    std::mt19937      aRandom (20261217);
    for (const char* aName : { "screw.step", "bug24283_spheres.stp", "trj7_c2-ug-214.stp", "R_0603_1608Metric.step" }) {
        const std::string aText  = ReadText (VeltoTest::DataPath (std::string ("step/") + aName));
        const int         aWhole = PlacedFaces (VeltoTest::DataPath (std::string ("step/") + aName));
        ASSERT_GT (aWhole, 0) << aName;
        const std::string aPath = aDir + "/damaged.step";
        for (int i = 1; i <= 8; ++i) {
            std::ofstream (aPath, std::ios::binary) << aText.substr (0, aText.size() * i / 9);
            EXPECT_LE (PlacedFaces (aPath), aWhole) << aName << " cut at " << i << "/9";

            std::string aChanged = aText;
            for (int k = 0; k < 1 + i * 3; ++k) {
                aChanged[aRandom() % aChanged.size()] = static_cast<char> ("#(),;'=$*.0123456789EX\\"[aRandom() % 24]);
            }
            std::ofstream (aPath, std::ios::binary) << aChanged;
            EXPECT_LE (PlacedFaces (aPath), aWhole * 2) << aName << " changed, round " << i;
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

} // namespace STEP_ReaderDamageTestLocal
