#include <Base_Logger.hxx>
#include <Base_LoggerAppender.hxx>
#include <Base_LoggerStreamAppender.hxx>
#include <ModelData_FileTextureRepository.hxx>

#include <VeltoTest.hxx>

#include <boost/filesystem.hpp>

#include <atomic>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace FileTextureRepositoryTest {

using velto::Base_UTF16String;
using velto::ModelData_FileTexture;
using velto::ModelData_TextureParameters;
using velto::ModelData_TextureType;
using velto::internal::ModelData_FileTextureRepository;
namespace fs = boost::filesystem;

const char THE_PNG[] = "\x89PNG\r\n\x1a\n....image....";

std::string ReadAll (const fs::path& thePath)
{
    std::ifstream aFile (thePath.string(), std::ios::binary);
    std::ostringstream aStream;
    aStream << aFile.rdbuf();
    return aStream.str();
}

void WriteFile (const fs::path& thePath, const std::string& theContent)
{
    fs::create_directories (thePath.parent_path());
    std::ofstream aFile (thePath.string(), std::ios::binary);
    aFile << theContent;
}

std::string U8 (const Base_UTF16String& theText)
{
    return std::string (theText.ToUTF8().Data());
}

//! A fresh folder per test, with source images and an output folder.
class FileTextureRepositoryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const testing::TestInfo* anInfo = testing::UnitTest::GetInstance()->current_test_info();
        myRoot = fs::path (VeltoTest::TempDir()) / "FileTextureRepository" / anInfo->name();
        fs::remove_all (myRoot);
        fs::create_directories (myRoot / "out");
        myRepository.SetTextureDirectory ("Textures/");
    }

    std::string Image (const std::string& theRelative, const std::string& theContent = THE_PNG)
    {
        const fs::path aPath = myRoot / theRelative;
        WriteFile (aPath, theContent + theRelative);
        return aPath.string();
    }

    Base_UTF16String Out() const { return Base_UTF16String ((myRoot / "out").string().c_str()); }
    fs::path         OutTextures() const { return myRoot / "out" / "Textures"; }

    fs::path                        myRoot;
    ModelData_FileTextureRepository myRepository;
};

TEST_F (FileTextureRepositoryTest, EqualTexturesRegisterOnce)
{
    const std::string aPath = Image ("src/wood.png");
    ModelData_TextureParameters aP1, aP2;
    aP1.SetRotation (0.2f);
    aP2.SetRotation (0.2005f); // equal within the tolerance, other bits
    const ModelData_FileTexture aT1 (aPath.c_str(), ModelData_TextureType::Diffuse, aP1);
    const ModelData_FileTexture aT2 (aPath.c_str(), ModelData_TextureType::Diffuse, aP2);
    ASSERT_TRUE (aT1 == aT2);

    EXPECT_TRUE (myRepository.Insert (aT1) == aT1);
    EXPECT_EQ (myRepository.Insert (aT1).Impl(), aT1.Impl());
    EXPECT_EQ (myRepository.Insert (aT2).Impl(), aT1.Impl()); // the first registered
    EXPECT_EQ (U8 (myRepository.RelativeFilePath (aT1)), "Textures/wood.png");
    EXPECT_EQ (U8 (myRepository.RelativeFilePath (aT2)), "Textures/wood.png");

    // Differing beyond the tolerance: not registered, so no path.
    ModelData_TextureParameters aP3;
    aP3.SetRotation (0.7f);
    EXPECT_TRUE (myRepository.RelativeFilePath (ModelData_FileTexture (aPath.c_str(), ModelData_TextureType::Diffuse, aP3)).IsEmpty());
    EXPECT_TRUE (myRepository.RelativeFilePath (ModelData_FileTexture()).IsEmpty());

    ASSERT_TRUE (myRepository.CopyTexturesTo (Out()));
    EXPECT_EQ (ReadAll (OutTextures() / "wood.png"), ReadAll (aPath));
    EXPECT_EQ (std::distance (fs::directory_iterator (OutTextures()), fs::directory_iterator()), 1);
}

TEST_F (FileTextureRepositoryTest, SameFileNameInTwoFoldersGetsTwoTargets)
{
    const std::string aA = Image ("a/x.png");
    const std::string aB = Image ("b/x.png");
    const ModelData_FileTexture aTA (aA.c_str());
    const ModelData_FileTexture aTB (aB.c_str());
    myRepository.Insert (aTA);
    myRepository.Insert (aTB);
    myRepository.Insert (aTA.FilePath(), ModelData_TextureType::Bump, ModelData_TextureParameters());
    EXPECT_EQ (U8 (myRepository.RelativeFilePath (aTA)), "Textures/x.png");
    EXPECT_EQ (U8 (myRepository.RelativeFilePath (aTB)), "Textures/x_1.png");
    // Another texture of the same image shares its file.
    EXPECT_EQ (U8 (myRepository.RelativeFilePath (ModelData_FileTexture (aA.c_str(), ModelData_TextureType::Bump))),
               "Textures/x.png");

    ASSERT_TRUE (myRepository.CopyTexturesTo (Out()));
    EXPECT_EQ (ReadAll (OutTextures() / "x.png"), ReadAll (aA));
    EXPECT_EQ (ReadAll (OutTextures() / "x_1.png"), ReadAll (aB));
}

TEST_F (FileTextureRepositoryTest, NothingRegisteredTouchesNoDisk)
{
    EXPECT_TRUE (myRepository.CopyTexturesTo (Out()));
    EXPECT_FALSE (fs::exists (OutTextures()));
}

// A texture whose file is missing is left out: logged by its file, the
// others still copied, and the result true, as the model is written without
// it (a texture that cannot be written is a failure: TargetSymlinkIsNotFollowed).
TEST_F (FileTextureRepositoryTest, CopyFailuresAreLoggedAndReported)
{
    const std::string aGood = Image ("src/good.png");
    const std::string aMissing = (myRoot / "src" / "missing.png").string();
    myRepository.Insert (Base_UTF16String (aGood.c_str()));
    myRepository.Insert (Base_UTF16String (aMissing.c_str()));

    std::ostringstream aLog;
    velto::Base_LoggerStreamAppender anAppender (aLog);
    velto::Base_Logger& aLogger = velto::Base_Logger::GlobalInstance();
    const velto::Base_Logger::Level anOldLevel = aLogger.GetLevel();
    aLogger.SetLevel (velto::Base_Logger::WARNING);
    bool aResult = true;
    {
        velto::Base_LoggerAppender::Sentry aSentry (aLogger, anAppender);
        aResult = myRepository.CopyTexturesTo (Out());
    }
    aLogger.SetLevel (anOldLevel);

    EXPECT_TRUE (aResult);
    EXPECT_TRUE (fs::exists (OutTextures() / "good.png"));
    const std::string aText = aLog.str();
    EXPECT_NE (aText.find ("Texture file \"" + aMissing + "\" is left out (not a regular file): the model is written without it"),
               std::string::npos)
        << aText;
    EXPECT_NE (aText.find ("missing.png\""), std::string::npos) << aText;
    EXPECT_EQ (aText.find ("good.png"), std::string::npos) << aText;
}

// A model read from an untrusted file may name any local file as a texture.
// Only regular image files are copied, and only into the texture folder.
TEST_F (FileTextureRepositoryTest, UntrustedPathsCopyOnlyImagesIntoTheTextureFolder)
{
    struct Case { std::string myPath; bool myCopied; std::string myTarget; };
    const std::string aSecret = Image ("home/.ssh/id_rsa", "-----BEGIN PRIVATE KEY-----\n");
    const std::string aJpeg = Image ("c/photo.jpg", "\xff\xd8\xff\xe0 jpeg");
    const std::string aTga = Image ("c/old.tga", std::string ("\0\0\x02\0\0\0\0\0\0\0\0\0\x04\0\x04\0\x20\0", 18));
    const std::string aFakeTga = Image ("c/fake.tga", "plain text that is not a targa image");
    const std::string aDots = (myRoot / "c" / "..").string();
    const Case THE_CASES[] = {
        { aSecret, false, "id_rsa" },
        { "/dev/zero", false, "zero" },
        { (myRoot / "c").string(), false, "c" },   // a folder
        { aJpeg, true, "photo.jpg" },
        { aTga, true, "old.tga" },
        { aFakeTga, false, "fake.tga" },
        { aDots, false, "texture" },
    };
    for (const Case& aCase : THE_CASES) {
        myRepository.Insert (Base_UTF16String (aCase.myPath.c_str()));
        EXPECT_EQ (U8 (myRepository.RelativeFilePath (ModelData_FileTexture (aCase.myPath.c_str()))),
                   "Textures/" + aCase.myTarget) << aCase.myPath;
    }
    // Windows separators and parent steps cannot lead the target elsewhere.
    const ModelData_FileTexture aWindows ("C:\\textures\\..\\..\\evil.png");
    myRepository.Insert (aWindows);
    EXPECT_EQ (U8 (myRepository.RelativeFilePath (aWindows)), "Textures/evil.png");

    // Each left out, none of them a failure of the output.
    EXPECT_TRUE (myRepository.CopyTexturesTo (Out()));
    for (const Case& aCase : THE_CASES) {
        EXPECT_EQ (fs::exists (OutTextures() / aCase.myTarget), aCase.myCopied) << aCase.myPath;
    }
    // Nothing was written outside the texture folder.
    for (fs::recursive_directory_iterator anIt (myRoot / "out"), anEnd; anIt != anEnd; ++anIt) {
        if (anIt->path() != OutTextures()) {
            EXPECT_EQ (anIt->path().parent_path(), OutTextures()) << anIt->path();
        }
    }
}

TEST_F (FileTextureRepositoryTest, TargetSymlinkIsNotFollowed)
{
    const std::string anImage = Image ("src/x.png");
    const fs::path aVictim = myRoot / "victim.txt";
    WriteFile (aVictim, "keep me");
    fs::create_directories (OutTextures());
    fs::create_symlink (aVictim, OutTextures() / "x.png");
    myRepository.Insert (Base_UTF16String (anImage.c_str()));
    EXPECT_FALSE (myRepository.CopyTexturesTo (Out()));
    EXPECT_EQ (ReadAll (aVictim), "keep me");
}

// Saving next to the model that was read: the images are already in place
// and must not be emptied by copying them onto themselves.
TEST_F (FileTextureRepositoryTest, SavingOverTheSourceFolderKeepsImages)
{
    const std::string anImage = Image ("out/Textures/x.png");
    const std::string aBefore = ReadAll (anImage);
    myRepository.Insert (Base_UTF16String (anImage.c_str()));
    EXPECT_TRUE (myRepository.CopyTexturesTo (Out()));
    EXPECT_EQ (ReadAll (anImage), aBefore);
}

// Writers register textures from many threads: every thread gets the first
// registered object and one relative path per image file.
TEST_F (FileTextureRepositoryTest, ConcurrentRegistration)
{
    const int aFolders = 8;
    std::vector<std::string> aPaths;
    for (int i = 0; i < aFolders; ++i) {
        aPaths.push_back (Image ("f" + std::to_string (i) + "/same.png"));
    }
    const int aThreads = 8;
    const int aRounds = 200;
    std::vector<std::vector<std::string>> aSeen (aThreads, std::vector<std::string> (aFolders));
    std::vector<std::vector<const void*>> aFirst (aThreads, std::vector<const void*> (aFolders));
    std::atomic<bool> aGo (false);
    std::vector<std::thread> aWorkers;
    for (int t = 0; t < aThreads; ++t) {
        aWorkers.emplace_back ([&, t] {
            while (!aGo.load()) {
                std::this_thread::yield();
            }
            for (int r = 0; r < aRounds; ++r) {
                const int aFolder = (r * 7 + t * 3) % aFolders;
                const ModelData_FileTexture aTexture (aPaths[aFolder].c_str(), ModelData_TextureType::Diffuse);
                const ModelData_FileTexture& aRegistered = myRepository.Insert (aTexture);
                const std::string aRelative = U8 (myRepository.RelativeFilePath (aTexture));
                if (aSeen[t][aFolder].empty()) {
                    aSeen[t][aFolder] = aRelative;
                    aFirst[t][aFolder] = aRegistered.Impl();
                }
                EXPECT_EQ (aSeen[t][aFolder], aRelative);
                EXPECT_EQ (aFirst[t][aFolder], aRegistered.Impl());
            }
        });
    }
    aGo = true;
    for (std::thread& aWorker : aWorkers) {
        aWorker.join();
    }
    std::set<std::string> aNames;
    for (int f = 0; f < aFolders; ++f) {
        for (int t = 1; t < aThreads; ++t) {
            EXPECT_EQ (aSeen[t][f], aSeen[0][f]);
            EXPECT_EQ (aFirst[t][f], aFirst[0][f]);
        }
        aNames.insert (aSeen[0][f]);
    }
    EXPECT_EQ (aNames.size(), static_cast<size_t> (aFolders));
    ASSERT_TRUE (myRepository.CopyTexturesTo (Out()));
    for (int f = 0; f < aFolders; ++f) {
        EXPECT_EQ (ReadAll (myRoot / "out" / aSeen[0][f]), ReadAll (aPaths[f]));
    }
}

} // namespace FileTextureRepositoryTest
