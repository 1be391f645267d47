// Scenes written in every version, binary and text, and read again: the
// same scene field by field, and the same bytes for the same scene.

#include <FBXSceneCompare.hxx>
#include <FBXTest.hxx>

#include <FBXWM_Formatter.hxx>

#include <cstring>
#include <FBX_WriterParameters.hxx>

namespace FBXFile_RoundTripTest {

using namespace FBXTest;

// Takes scenes through a full cycle: Write turns a model into a file for one entry of THE_OUTPUTS,
// and the test checks the version in the file's head, parses the bytes and compares the result
// with the model in memory. A second write of the same model must then match the first byte for
// byte. The table drives both sides, as its enum and text flag go into the writer and its number
// is what the file must state.
struct Output
{
    velto::FBX_WriterParameters::Version myVersion;
    bool                                 myIsText;
    int                                  myFileVersion;
};

const Output THE_OUTPUTS[] = {
    { velto::FBX_WriterParameters::FBX_2012, false, 7200 }, { velto::FBX_WriterParameters::FBX_2012, true, 7200 },
    { velto::FBX_WriterParameters::FBX_2014, false, 7400 }, { velto::FBX_WriterParameters::FBX_2014, true, 7400 },
    { velto::FBX_WriterParameters::FBX_2016, false, 7500 }, { velto::FBX_WriterParameters::FBX_2016, true, 7500 },
    { velto::FBX_WriterParameters::FBX_2019, false, 7700 }, { velto::FBX_WriterParameters::FBX_2019, true, 7700 },
};

bool Write (FBXBase_Model& theModel, const Output& theOutput, const std::string& thePath)
{
    velto::FBX_WriterParameters aParameters;
    aParameters.FBXVersion() = theOutput.myVersion;
    aParameters.IsText()     = theOutput.myIsText;
    // The formatter is given the address of the local parameters, so they are declared first and
    // outlive it.
    FBXWM_Formatter aFormatter (velto::Base_ProgressStatus(), &aParameters);
    return aFormatter.Format (velto::Base_UTF16String (thePath.c_str()), theModel, FBXWM_Formatter::FBX);
}

TEST (FBXFile_RoundTripTest, EveryFileInEveryVersionReadsBackTheSame)
{
    const std::string aDir = VeltoTest::TempDir();
    // The shared files, and a scene built here with what they lack (lines,
    // textures, layered textures, a camera).
    std::vector<std::string> aNames = DataFiles();
    aNames.push_back ("built");
    for (const std::string& aName : aNames) {
        // An empty source path marks the built scene, which has no file to require or parse.
        const std::string aSource = aName == "built" ? std::string() : DataPath (aName);
        if (!aSource.empty()) {
            VELTO_REQUIRE_DATA (aSource);
        }
        const std::shared_ptr<FBXBase_Model> aModel = aSource.empty() ? MakeScene() : ParseFile (aSource);
        ASSERT_TRUE (aModel) << aName;
        for (const Output& anOutput : THE_OUTPUTS) {
            SCOPED_TRACE (aName + " as " + std::to_string (anOutput.myFileVersion) + (anOutput.myIsText ? " text" : " binary"));
            const std::string aPath = aDir + "/out.fbx";
            ASSERT_TRUE (Write (*aModel, anOutput, aPath));
            const std::string aBytes = ReadBytes (aPath);
            if (anOutput.myIsText) {
                // For 7500 the divisions give 7 and 5, so the text must begin "; FBX 7.5.0 project
                // file".
                const std::string aHead = "; FBX " + std::to_string (anOutput.myFileVersion / 1000) + "."
                                        + std::to_string (anOutput.myFileVersion % 1000 / 100) + ".0 project file";
                EXPECT_EQ (aBytes.compare (0, aHead.size(), aHead), 0) << aBytes.substr (0, 40);
            } else {
                // The binary head is 23 bytes followed by a four-byte version, 27 in all; the size
                // must be asserted before the copy reads that far.
                ASSERT_GT (aBytes.size(), 27u);
                uint32_t aVersion = 0;
                std::memcpy (&aVersion, aBytes.data() + 23, 4);
                EXPECT_EQ (aVersion, static_cast<uint32_t> (anOutput.myFileVersion));
            }
            const std::shared_ptr<FBXBase_Model> aBack = Parse (aBytes);
            ASSERT_TRUE (aBack);
            EXPECT_EQ (aBack->FileVersion(), anOutput.myFileVersion);
            // An empty string means that no difference was found.
            EXPECT_EQ (SceneCompare::Difference (*aModel, *aBack), "");

            // The same scene and parameters give the same bytes.
            const std::string aSecond = aDir + "/again.fbx";
            ASSERT_TRUE (Write (*aModel, anOutput, aSecond));
            // Compared inside EXPECT_TRUE so that a failure does not print two whole files.
            EXPECT_TRUE (ReadBytes (aSecond) == aBytes);
        }
    }
}

} // namespace FBXFile_RoundTripTest
