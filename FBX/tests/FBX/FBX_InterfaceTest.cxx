// The reader and writer interface: what ReadFile keeps, the length factor
// Transfer uses, and what the formatter writes (version, text, author,
// comment) or leaves behind when it fails or is cancelled.

#include <FBXTest.hxx>

#include <FBXWM_Formatter.hxx>
#include <FBX_Reader.hxx>
#include <FBX_ReaderImpl.hxx>
#include <FBX_Writer.hxx>
#include <FBX_WriterImpl.hxx>
#include <FBX_WriterParameters.hxx>

#include <Base_Helper.hxx>
#include <Base_ProgressStatus.hxx>
#include <ModelData_Model.hxx>

#include <filesystem>

namespace FBX_InterfaceTest {

using namespace FBXTest;

// Drives the reader and writer from outside and checks both what they return and what stays
// behind: the scene held in the reader, the file on disk, the text in a stream. The reader's scene
// is reached through Core, which downcasts the private part without a check and so relies on it
// being an FBX_ReaderImpl. Canceller is registered on a status to stop a read or a write from
// inside its own progress report, and its call count shows that progress was reported at all.
// Written files go to the temporary folder.
velto::internal::FBX_ReaderImpl& Core (velto::FBX_Reader& theReader)
{
    return static_cast<velto::internal::FBX_ReaderImpl&> (*theReader.Private());
}

//! Cancels its status at the first progress it hears of.
class Canceller : public velto::Base_ProgressStatus::Observer
{
public:
    // The status arrives as const, yet Cancel can be called on it, so the observer needs no
    // pointer of its own. The count also takes in reports that arrive after the first cancel.
    void ChangedValue (const velto::Base_ProgressStatus& theStatus) override
    {
        ++myCalls;
        theStatus.Cancel();
    }
    void Completed (const velto::Base_ProgressStatus&) override {}
    int  myCalls = 0;
};

TEST (FBX_InterfaceTest, FailedReadKeepsTheSceneReadBefore)
{
    const std::string aGood = DataPath ("phong_cube.fbx");
    VELTO_REQUIRE_DATA (aGood);
    const std::string aBad = VeltoTest::TempDir() + "/not.fbx";
    WriteBytes (aBad, "solid cube\nendsolid\n");

    velto::FBX_Reader      aReader;
    velto::ModelData_Model aTarget (velto::Base_UTF16String ("m"));
    EXPECT_FALSE (aReader.Transfer (aTarget)) << "no scene yet";
    ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aGood.c_str())));
    // Holding the scene here keeps it alive, so the pointer comparisons below cannot be fooled by
    // a new scene placed at a freed address.
    const std::shared_ptr<FBXBase_Model> aScene = Core (aReader).Model();
    ASSERT_TRUE (aScene);
    // Two kinds of failure: a file that exists but is not FBX, and a path with no file. Neither
    // may replace or clear the scene.
    for (const std::string& aPath : { aBad, VeltoTest::TempDir() + "/missing.fbx" }) {
        EXPECT_FALSE (aReader.ReadFile (velto::Base_UTF16String (aPath.c_str()))) << aPath;
        EXPECT_EQ (Core (aReader).Model(), aScene) << aPath;
    }
    // Streams are not read.
    std::istringstream aStream (ReadBytes (aGood));
    // The stream carries the bytes of the good file, so the refusal is due to the stream and not
    // to its content.
    EXPECT_FALSE (aReader.ReadFile (aStream));
    EXPECT_EQ (Core (aReader).Model(), aScene);
}

TEST (FBX_InterfaceTest, CancellingInTheProgressStopsTheRead)
{
    const std::string aPath = DataPath ("box.FBX");
    VELTO_REQUIRE_DATA (aPath);
    velto::FBX_Reader aReader;
    Canceller         aCanceller;
    aReader.ProgressStatus().Register (aCanceller, 0.f, 0);
    EXPECT_FALSE (aReader.ReadFile (velto::Base_UTF16String (aPath.c_str())));
    // The observer is declared after the reader and so is destroyed first; unregistering it keeps
    // the reader's status from holding a dead observer.
    aReader.ProgressStatus().Unregister (aCanceller);
    // Without this check a read that failed for another reason, before any progress, would pass as
    // cancelled.
    EXPECT_GT (aCanceller.myCalls, 0);
    EXPECT_FALSE (Core (aReader).Model());
}

TEST (FBX_InterfaceTest, LengthFactorComesFromTheSceneUnit)
{
    // Coordinates are stored in the scene unit (UnitScaleFactor, centimetres
    // per unit); the original unit of the making application only stands in
    // when a file lacks the scene unit.
    struct Case
    {
        const char*          myWhat;
        double               myUnit;     // < 0: not in the file
        double               myOriginal; // < 0: not in the file
        velto::Base_LengthUnit myReaderUnit;
        double               myFactor;
    };
    // The factor is the scene unit times the millimetres in the reader's length unit: 100 with
    // centimetres gives 100 * 10 = 1000, with metres 100 * 1000 = 100000, with millimetres 100. In
    // the first row the original unit of 0.1 is ignored because the scene unit is there; with
    // neither unit the scene counts as centimetres, 1 * 10 = 10.
    const Case THE_CASES[] = {
        { "centimetre file, as written by default", 1.0, 0.1, velto::Base_LU_Centimeter, 10.0 },
        { "metre scene from inches (box.FBX)", 100.0, 2.54, velto::Base_LU_Centimeter, 1000.0 },
        { "millimetre scene", 0.1, 1.0, velto::Base_LU_Centimeter, 1.0 },
        { "only the original unit", -1.0, 2.54, velto::Base_LU_Centimeter, 25.4 },
        { "no unit at all", -1.0, -1.0, velto::Base_LU_Centimeter, 10.0 },
        { "model in metres", 100.0, 1.0, velto::Base_LU_Meter, 100000.0 },
        { "model in millimetres", 100.0, 1.0, velto::Base_LU_Millimeter, 100.0 },
    };
    for (const Case& aCase : THE_CASES) {
        FBXBase_Model aModel;
        // An empty property set makes a negative table entry mean a property that is truly absent,
        // whatever a new model carries.
        aModel.GlobalSettings().Properties() = FBXBase_PropertySet();
        if (aCase.myUnit > 0) {
            aModel.GlobalSettings().SetUnitScaleFactor (aCase.myUnit);
        }
        if (aCase.myOriginal > 0) {
            aModel.GlobalSettings().SetOriginalUnitScaleFactor (aCase.myOriginal);
        }
        velto::FBX_ReaderParameters aParameters;
        aParameters.SetLengthUnit (aCase.myReaderUnit);
        EXPECT_DOUBLE_EQ (velto::internal::FBX_ReaderImpl::LengthFactor (aModel, aParameters), aCase.myFactor) << aCase.myWhat;
    }
    // box.FBX read as it is.
    const std::string aPath = DataPath ("box.FBX");
    VELTO_REQUIRE_DATA (aPath);
    // Default parameters give the same 1000 as the table row for this file, which ties the table
    // to a real scene unit of 100.
    EXPECT_DOUBLE_EQ (velto::internal::FBX_ReaderImpl::LengthFactor (*ParseFile (aPath), velto::FBX_ReaderParameters()), 1000.0);
}

TEST (FBX_InterfaceTest, WriterNeedsATransferAndNoStreams)
{
    const std::string aPath = VeltoTest::TempDir() + "/never.fbx";
    velto::FBX_Writer aWriter;
    // Nothing has been transferred yet, so the write must fail before a file is created.
    EXPECT_FALSE (aWriter.WriteFile (velto::Base_UTF16String (aPath.c_str())));
    EXPECT_FALSE (std::filesystem::exists (aPath));
    EXPECT_FALSE (aWriter.Transfer (velto::ModelData_Model (velto::Base_UTF16String ("empty"))));
    std::ostringstream aStream;
    EXPECT_FALSE (aWriter.WriteFile (aStream));
    EXPECT_TRUE (aStream.str().empty());
    const velto::FBX_WriterParameters aDefaults;
    EXPECT_EQ (aDefaults.FBXVersion(), velto::FBX_WriterParameters::FBX_2012);
    EXPECT_FALSE (aDefaults.IsText());
    EXPECT_EQ (aDefaults.LengthUnit(), velto::Base_LU_Centimeter);
}

TEST (FBX_InterfaceTest, FormatterVersionsTextAuthorAndComment)
{
    struct Case
    {
        int         myVersion;
        bool        myIsText;
        const char* myVersionString;
        int         myFileVersion;
    };
    // Versions 0 to 3 each have their own string and file version. 7 and -1 lie outside the
    // enumeration and must fall back to the values of version 0, so a bad setting still gives a
    // readable file.
    const Case THE_CASES[] = {
        { 0, false, "FBX201200", 7200 }, { 1, true, "FBX201400", 7400 }, { 2, false, "FBX201600", 7500 },
        { 3, true, "FBX201900", 7700 },  { 7, false, "FBX201200", 7200 }, { -1, true, "FBX201200", 7200 },
    };
    const std::shared_ptr<FBXBase_Model> aModel = MakeScene();
    std::vector<std::string>             aPaths;
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myVersion);
        EXPECT_STREQ (velto::FBX_WriterParameters::VersionString (aCase.myVersion), aCase.myVersionString);
        velto::FBX_WriterParameters aParameters;
        aParameters.FBXVersion() = static_cast<velto::FBX_WriterParameters::Version> (aCase.myVersion);
        aParameters.IsText()     = aCase.myIsText;
        // The name comes from the position in the list (v0.fbx, v1.fbx and so on), not from the
        // version, so no file overwrites another and the whole set is still there for the single
        // RunOracle call after the loop.
        aPaths.push_back (VeltoTest::TempDir() + "/v" + std::to_string (aPaths.size()) + ".fbx");
        ASSERT_TRUE (FBXWM_Formatter (velto::Base_ProgressStatus(), &aParameters)
                         .Format (velto::Base_UTF16String (aPaths.back().c_str()), *aModel, FBXWM_Formatter::FBX));
        const std::string aBytes = ReadBytes (aPaths.back());
        // Finding the magic at position 0 means the file starts with it; that must hold for binary
        // files and fail for text files.
        EXPECT_EQ (aBytes.rfind ("Kaydara FBX Binary", 0) == 0, !aCase.myIsText);
        const std::shared_ptr<FBXBase_Model> aBack = Parse (aBytes);
        ASSERT_TRUE (aBack);
        EXPECT_EQ (aBack->FileVersion(), aCase.myFileVersion);
    }
    // Other readers find the default author and the comment.
    std::string aMeta;
    ASSERT_TRUE (RunOracle ("meta", aPaths, aMeta));
    for (const std::string& aPath : aPaths) {
        EXPECT_EQ (OutputOf (aMeta, aPath),
                   "author " + Hex ("Unspecified") + "\ncomment " + Hex ("Converted with CAD Tornavell 3.7.0 (" + std::string (velto::internal::Base_Helper::ProductDomain()) + ")") + "\n");
    }
    // A format the formatter does not know makes no file.
    velto::FBX_WriterParameters aParameters;
    const std::string           anOther = VeltoTest::TempDir() + "/scene.other";
    // 7 is cast to an output format with a sound scene and a writable folder, so the format is
    // what makes the call fail.
    EXPECT_FALSE (FBXWM_Formatter (velto::Base_ProgressStatus(), &aParameters)
                      .Format (velto::Base_UTF16String (anOther.c_str()), *aModel, static_cast<FBXWM_Formatter::OutputFormat> (7)));
    EXPECT_FALSE (std::filesystem::exists (anOther));
}

TEST (FBX_InterfaceTest, FailedOrCancelledWriteLeavesNoFile)
{
    const std::shared_ptr<FBXBase_Model> aModel = MakeScene (40);
    for (const bool isText : { false, true }) {
        velto::FBX_WriterParameters aParameters;
        aParameters.IsText() = isText;
        // A fresh status for each format, so the cancel of the binary run cannot carry over and
        // stop the text run before it starts.
        velto::Base_ProgressStatus aStatus;
        Canceller                  aCanceller;
        aStatus.Register (aCanceller, 0.f, 0);
        const std::string aPath = VeltoTest::TempDir() + "/cancelled.fbx";
        EXPECT_FALSE (FBXWM_Formatter (aStatus, &aParameters).Format (velto::Base_UTF16String (aPath.c_str()), *aModel, FBXWM_Formatter::FBX));
        aStatus.Unregister (aCanceller);
        EXPECT_GT (aCanceller.myCalls, 0);
        // Both runs use the same path, so a file left by the binary run would show up here at
        // once.
        EXPECT_FALSE (std::filesystem::exists (aPath)) << (isText ? "text" : "binary");
    }
    velto::FBX_WriterParameters aParameters;
    const std::string           aNowhere = VeltoTest::TempDir() + "/no/such/folder/scene.fbx";
    // The folder does not exist, so the file cannot be opened; the call has to report this by its
    // result.
    EXPECT_FALSE (FBXWM_Formatter (velto::Base_ProgressStatus(), &aParameters)
                      .Format (velto::Base_UTF16String (aNowhere.c_str()), *aModel, FBXWM_Formatter::FBX));
}

} // namespace FBX_InterfaceTest
