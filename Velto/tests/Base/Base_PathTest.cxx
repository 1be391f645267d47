#include <Base_BoostHelper.hxx>
#include <Base_Helper.hxx>
#include <Base_TemporaryFile.hxx>
#include <Base_TemporaryFolder.hxx>

#include <Base_TestChild.hxx>
#include <VeltoTest.hxx>

#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>

#include <boost/filesystem.hpp>

#include <fstream>
#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace Base_PathTestTools {

inline velto::Base_UTF16String U (const std::string& theText)
{
    return velto::Base_UTF16String (theText.c_str());
}

inline std::string S (const velto::Base_UTF16String& theText)
{
    return theText.ToUTF8().Data();
}

inline void Touch (const std::string& thePath, const std::string& theText = "x")
{
    std::ofstream aFile (thePath, std::ios::binary);
    aFile << theText;
}

//! A fresh folder for one test.
inline std::string Fresh (const std::string& theName)
{
    const std::string aDir = VeltoTest::TempDir() + "/path-" + theName;
    boost::filesystem::remove_all (aDir);
    boost::filesystem::create_directories (aDir);
    return aDir;
}

} // namespace Base_PathTestTools

TEST (Base_PathTest, Splitting)
{
    using velto::internal::Base_Helper;
    struct Case { const char* myPath; const char* myDir; const char* myName; const char* myBase; const char* myExt; };
    const Case THE_CASES[] = {
        { "C:\\models\\part.stp", "C:\\models\\", "part.stp", "part", "stp" },
        { "part.stp", "", "part.stp", "part", "stp" },
        { "README", "", "README", "", "README" },
        { "/a/b.c/d.tar.gz", "/a/b.c/", "d.tar.gz", "d.tar", "gz" },
        { "mixed/dir\\file.x", "mixed/dir\\", "file.x", "file", "x" },
        { "dir/", "dir/", "", "", "" },
    };
    for (const Case& c : THE_CASES) {
        velto::Base_UTF16String aDir, aName, aBase, anExt;
        EXPECT_TRUE (Base_Helper::FileDir (Base_PathTestTools::U (c.myPath), aDir));
        EXPECT_TRUE (Base_Helper::FileName (Base_PathTestTools::U (c.myPath), aName));
        EXPECT_TRUE (Base_Helper::BaseName (Base_PathTestTools::U (c.myPath), aBase));
        EXPECT_TRUE (Base_Helper::Extension (Base_PathTestTools::U (c.myPath), anExt));
        EXPECT_EQ (Base_PathTestTools::S (aDir), c.myDir) << c.myPath;
        EXPECT_EQ (Base_PathTestTools::S (aName), c.myName) << c.myPath;
        EXPECT_EQ (Base_PathTestTools::S (aBase), c.myBase) << c.myPath;
        EXPECT_EQ (Base_PathTestTools::S (anExt), c.myExt) << c.myPath;
    }
    EXPECT_EQ (Base_Helper::BaseName (std::string ("/x/y/archive.tar.gz")), "archive.tar");
    EXPECT_EQ (Base_Helper::BaseName (std::string ("/x/.hidden")), "");
    EXPECT_TRUE (Base_Helper::IsPath (Base_PathTestTools::U ("a\\b")));
    EXPECT_FALSE (Base_Helper::IsPath (Base_PathTestTools::U ("ab")));
    EXPECT_TRUE (Base_Helper::IsRelativePath (Base_PathTestTools::U ("a/b")));
    EXPECT_FALSE (Base_Helper::IsRelativePath (Base_PathTestTools::U ("/a/b")));
}

TEST (Base_PathTest, SafeFileName)
{
    using velto::internal::Base_Helper;
    const std::string aLongWithExt = std::string (195, 'n') + ".step";
    const TCollection_ExtendedString aCut = Base_Helper::FileName (TCollection_ExtendedString (aLongWithExt.c_str()));
    EXPECT_EQ (aCut.Length(), 128);
    EXPECT_EQ (TCollection_AsciiString (aCut), TCollection_AsciiString ((std::string (123, 'n') + ".step").c_str()));

    const std::string aLongNoDot (200, 'q');
    EXPECT_EQ (Base_Helper::FileName (TCollection_ExtendedString (aLongNoDot.c_str())).Length(), 128);

    EXPECT_EQ (TCollection_AsciiString (Base_Helper::FileName (TCollection_ExtendedString (" a/b:c "))),
               TCollection_AsciiString ("_a_b_c_"));
    EXPECT_EQ (TCollection_AsciiString (Base_Helper::FileName (TCollection_ExtendedString ("a\"*<>?\\|\x01z"))),
               TCollection_AsciiString ("a________z"));
    EXPECT_EQ (Base_Helper::FileName (TCollection_ExtendedString()).Length(), 0);
}

TEST (Base_PathTest, FileOperations)
{
    using velto::internal::Base_Helper;
    const std::string aDir = Base_PathTestTools::Fresh ("ops");
    const std::string aFile = aDir + "/caf\xC3\xA9.txt";
    Base_PathTestTools::Touch (aFile, "hello");

    EXPECT_TRUE (Base_Helper::FileExists (Base_PathTestTools::U (aFile)));
    EXPECT_FALSE (Base_Helper::FileExists (Base_PathTestTools::U (aDir)));
    EXPECT_FALSE (Base_Helper::FileExists (Base_PathTestTools::U (aDir + "/missing")));

    EXPECT_TRUE (Base_Helper::CreateDir (velto::Base_UTF16String()));
    EXPECT_TRUE (Base_Helper::CreateDir (Base_PathTestTools::U (aDir)));
    EXPECT_FALSE (Base_Helper::CreateDir (Base_PathTestTools::U (aFile)));
    EXPECT_TRUE (Base_Helper::CreateDir (Base_PathTestTools::U (aDir + "/x/y/z")));

    EXPECT_TRUE (Base_Helper::CopyFile (Base_PathTestTools::U (aFile), Base_PathTestTools::U (aFile))); // same text
    EXPECT_TRUE (Base_Helper::CopyFile (Base_PathTestTools::U (aFile), Base_PathTestTools::U (aDir + "/x/copy.txt")));
    EXPECT_TRUE (Base_Helper::CopyFile (Base_PathTestTools::U (aFile), Base_PathTestTools::U (aDir + "/x/copy.txt")));
    EXPECT_FALSE (Base_Helper::CopyFile (Base_PathTestTools::U (aDir + "/missing"), Base_PathTestTools::U (aDir + "/y")));
    EXPECT_FALSE (Base_Helper::CopyFile (Base_PathTestTools::U (aFile), velto::Base_UTF16String()));
    EXPECT_FALSE (Base_Helper::CopyFile (Base_PathTestTools::U (aFile), Base_PathTestTools::U ("/nonexistent-dir/copy")));

    FILE* aHandle = Base_Helper::OpenFile (Base_PathTestTools::U (aDir + "/x/copy.txt"), "rb");
    ASSERT_NE (aHandle, nullptr);
    char aBuf[8] = { 0 };
    EXPECT_EQ (std::fread (aBuf, 1, 5, aHandle), 5u);
    std::fclose (aHandle);
    EXPECT_STREQ (aBuf, "hello");

    EXPECT_TRUE (Base_Helper::PrepareWritingLocation (Base_PathTestTools::U (aDir + "/new/deeper/out.stp")));
    EXPECT_TRUE (boost::filesystem::is_directory (aDir + "/new/deeper"));
    EXPECT_TRUE (Base_Helper::PrepareWritingLocation (Base_PathTestTools::U ("out.stp")));
    EXPECT_FALSE (Base_Helper::PrepareWritingLocation (Base_PathTestTools::U (aFile + "/sub/out.stp")));

    EXPECT_TRUE (Base_Helper::RemoveDir (Base_PathTestTools::U (aDir + "/x")));
    EXPECT_FALSE (Base_Helper::RemoveDir (Base_PathTestTools::U (aDir + "/x")));
}

TEST (Base_PathTest, FindFile)
{
    using velto::internal::Base_Helper;
    const std::string aBase = Base_PathTestTools::Fresh ("find");
    boost::filesystem::create_directories (aBase + "/tex");
    boost::filesystem::create_directories (aBase + "/extra");
    Base_PathTestTools::Touch (aBase + "/wood.png");
    Base_PathTestTools::Touch (aBase + "/tex/stone.png");
    Base_PathTestTools::Touch (aBase + "/extra/sand.png");

    velto::Base_UTF16String aPath = Base_PathTestTools::U ("C:\\work\\tex\\wood.png");
    ASSERT_TRUE (Base_Helper::FindFile (Base_PathTestTools::U (aBase), aPath, 1, {}));
    EXPECT_EQ (Base_PathTestTools::S (aPath), aBase + "/wood.png");

    aPath = Base_PathTestTools::U ("D:\\\\old\\\\tex\\\\stone.png"); // doubled backslashes
    EXPECT_FALSE (Base_Helper::FindFile (Base_PathTestTools::U (aBase), aPath, 1, {}));
    EXPECT_EQ (Base_PathTestTools::S (aPath), "D:\\\\old\\\\tex\\\\stone.png"); // unchanged on failure
    ASSERT_TRUE (Base_Helper::FindFile (Base_PathTestTools::U (aBase), aPath, 2, {}));
    EXPECT_EQ (Base_PathTestTools::S (aPath), aBase + "/tex/stone.png");

    aPath = Base_PathTestTools::U ("sand.png");
    ASSERT_TRUE (Base_Helper::FindFile (Base_PathTestTools::U (aBase), aPath, 0,
                                        { Base_PathTestTools::U ("nothing"), Base_PathTestTools::U ("extra") }));
    EXPECT_EQ (Base_PathTestTools::S (aPath), aBase + "/extra/sand.png");

    aPath = Base_PathTestTools::U (aBase + "/tex"); // a directory counts as found
    EXPECT_TRUE (Base_Helper::FindFile (Base_PathTestTools::U ("/"), aPath, 0, {}));
}

TEST (Base_PathTest, TempPathChild)
{
    VELTO_CHILD_ONLY();
    std::printf ("TEMP=%s\nVELTO=%s\n", Base_PathTestTools::S (velto::internal::Base_Helper::TempPath()).c_str(),
                 Base_PathTestTools::S (velto::internal::Base_Helper::VELTOTempPath()).c_str());
}

// The kit's temporary directory has a fixed name in a shared folder: it is
// made owner-only, and one that is a link or another user's is refused.
TEST (Base_PathTest, TempDirectoryIsPrivate)
{
    const std::string aTmp = Base_PathTestTools::Fresh ("tmp");
    std::string       anOut = Base_TestChild::Run ("Base_PathTest.TempPathChild", "TMPDIR=" + aTmp);
    EXPECT_NE (anOut.find ("TEMP=" + aTmp + "\n"), std::string::npos) << anOut;
    EXPECT_NE (anOut.find ("VELTO=" + aTmp + "/velto-3.7.0/\n"), std::string::npos) << anOut;
    struct stat aStat;
    ASSERT_EQ (::lstat ((aTmp + "/velto-3.7.0").c_str(), &aStat), 0);
    EXPECT_TRUE (S_ISDIR (aStat.st_mode));
    EXPECT_EQ (aStat.st_mode & 0777, 0700u);

    // An existing one of ours with loose rights is tightened.
    ::chmod ((aTmp + "/velto-3.7.0").c_str(), 0777);
    anOut = Base_TestChild::Run ("Base_PathTest.TempPathChild", "TMPDIR=" + aTmp);
    ASSERT_EQ (::lstat ((aTmp + "/velto-3.7.0").c_str(), &aStat), 0);
    EXPECT_EQ (aStat.st_mode & 0777, 0700u);

    // A planted link is refused: the value is empty. (A directory of another
    // user takes the same path through the owner check.)
    const std::string aTmp2 = Base_PathTestTools::Fresh ("tmp2");
    boost::filesystem::create_directories (aTmp2 + "/elsewhere");
    boost::filesystem::create_directory_symlink (aTmp2 + "/elsewhere", aTmp2 + "/velto-3.7.0");
    anOut = Base_TestChild::Run ("Base_PathTest.TempPathChild", "TMPDIR=" + aTmp2);
    EXPECT_NE (anOut.find ("VELTO=\n"), std::string::npos) << anOut;

}

TEST (Base_PathTest, TempDirectoryOnFirstUseChild)
{
    VELTO_CHILD_ONLY();
    const std::string aDir = std::string (std::getenv ("TMPDIR")) + "/velto-3.7.0";
    velto::internal::Base_Helper::InitStatic();
    std::printf ("AFTER_INIT=%d\n", boost::filesystem::exists (aDir) ? 1 : 0);
    velto::internal::Base_Helper::VELTOTempPath();
    std::printf ("AFTER_USE=%d\n", boost::filesystem::is_directory (aDir) ? 1 : 0);
}

// The core's one-time set-up leaves the temporary directory alone: a process
// that never writes a temporary file creates none.
TEST (Base_PathTest, TempDirectoryIsMadeOnFirstUse)
{
    const std::string aTmp  = Base_PathTestTools::Fresh ("tmp-first-use");
    const std::string anOut = Base_TestChild::Run ("Base_PathTest.TempDirectoryOnFirstUseChild", "TMPDIR=" + aTmp);
    EXPECT_NE (anOut.find ("AFTER_INIT=0\n"), std::string::npos) << anOut;
    EXPECT_NE (anOut.find ("AFTER_USE=1\n"), std::string::npos) << anOut;
}

TEST (Base_PathTest, BoostPathsRoundTrip)
{
    const TCollection_ExtendedString aText ("/d\xC3\xA9j\xC3\xA0/\xE6\x96\x87.stp", true);
    const boost::filesystem::path    aPath = velto::internal::Base_BoostHelper::ToBoostPath (aText);
    EXPECT_EQ (aPath.string(), "/d\xC3\xA9j\xC3\xA0/\xE6\x96\x87.stp");
    EXPECT_TRUE (velto::internal::Base_BoostHelper::FromBoostPath (aPath).IsEqual (aText));
    // Bytes that are not UTF-8 decode without reading past the end.
    EXPECT_GT (velto::internal::Base_BoostHelper::FromBoostPath (boost::filesystem::path ("/x\xFF\xE2")).Length(), 0);
}

namespace Base_PathTestTools {

inline std::string Read (const std::string& thePath)
{
    std::ifstream aFile (thePath, std::ios::binary);
    return std::string (std::istreambuf_iterator<char> (aFile), std::istreambuf_iterator<char>());
}

inline size_t NumberOfEntries (const std::string& theDir)
{
    return static_cast<size_t> (std::distance (boost::filesystem::directory_iterator (theDir),
                                                boost::filesystem::directory_iterator()));
}

} // namespace Base_PathTestTools

// A writer's target is replaced only by a complete file: what is not
// committed leaves the old file and no stray temporary behind.
TEST (Base_PathTest, TemporaryFileReplacesTargetOnlyOnCommit)
{
    using namespace Base_PathTestTools;
    using velto::internal::Base_TemporaryFile;
    const std::string aDir    = Fresh ("temporary");
    const std::string aTarget = aDir + "/model.igs";
    Touch (aTarget, "old");
    {
        Base_TemporaryFile aFile (aTarget);
        ASSERT_GE (aFile.Descriptor(), 0);
        EXPECT_EQ (aFile.Path().rfind (aDir + "/.model.igs.", 0), 0u) << aFile.Path();
        EXPECT_TRUE (aFile.Write ("partial", 7));
    }
    EXPECT_EQ (Read (aTarget), "old");
    EXPECT_EQ (NumberOfEntries (aDir), 1u);
    {
        Base_TemporaryFile aFile (aTarget);
        ASSERT_TRUE (aFile.Write ("new", 3));
        aFile.Discard();
        EXPECT_FALSE (aFile.Write ("more", 4));
        EXPECT_FALSE (aFile.Commit());
    }
    EXPECT_EQ (Read (aTarget), "old");
    {
        Base_TemporaryFile aFile (aTarget);
        ASSERT_TRUE (aFile.Write ("new", 3));
        EXPECT_TRUE (aFile.Commit());
        EXPECT_FALSE (aFile.Write ("more", 4));
    }
    EXPECT_EQ (Read (aTarget), "new");
    EXPECT_EQ (NumberOfEntries (aDir), 1u);

    // An ordinary new file's permissions, not a private temporary's.
    const mode_t aMask = ::umask (022);
    {
        Base_TemporaryFile aFile (aDir + "/fresh.stp");
        ASSERT_TRUE (aFile.Commit());
    }
    ::umask (aMask);
    struct stat aStat;
    ASSERT_EQ (::stat ((aDir + "/fresh.stp").c_str(), &aStat), 0);
    EXPECT_EQ (aStat.st_mode & 0777, 0644u);

    // A file replaced keeps its permissions: a private one stays private,
    // and one its user may not write is kept (root may write any).
    Touch (aDir + "/private.stp", "old");
    ASSERT_EQ (::chmod ((aDir + "/private.stp").c_str(), 0600), 0);
    EXPECT_TRUE (Base_TemporaryFile::WriteWhole (aDir + "/private.stp", "new", 3));
    ASSERT_EQ (::stat ((aDir + "/private.stp").c_str(), &aStat), 0);
    EXPECT_EQ (aStat.st_mode & 0777, 0600u);
    EXPECT_EQ (Read (aDir + "/private.stp"), "new");
    Touch (aDir + "/locked.stp", "old");
    ASSERT_EQ (::chmod ((aDir + "/locked.stp").c_str(), 0444), 0);
    const bool isWritable = ::access ((aDir + "/locked.stp").c_str(), W_OK) == 0;
    EXPECT_EQ (Base_TemporaryFile::WriteWhole (aDir + "/locked.stp", "new", 3), isWritable);
    EXPECT_EQ (Read (aDir + "/locked.stp"), isWritable ? "new" : "old");
    ASSERT_EQ (::stat ((aDir + "/locked.stp").c_str(), &aStat), 0);
    EXPECT_EQ (aStat.st_mode & 0777, 0444u);
    ::chmod ((aDir + "/locked.stp").c_str(), 0644);

    // A link at the target is replaced, never written through.
    Touch (aDir + "/elsewhere", "keep");
    ASSERT_EQ (::symlink ((aDir + "/elsewhere").c_str(), (aDir + "/link.stp").c_str()), 0);
    {
        Base_TemporaryFile aFile (aDir + "/link.stp");
        ASSERT_TRUE (aFile.Write ("model", 5));
        ASSERT_TRUE (aFile.Commit());
    }
    EXPECT_EQ (Read (aDir + "/elsewhere"), "keep");
    EXPECT_EQ (Read (aDir + "/link.stp"), "model");

    // What is no regular file, nor a link to one, is left alone: a pipe, a
    // link to it (as a link to a device would be), a folder.
    ASSERT_EQ (::mkfifo ((aDir + "/pipe").c_str(), 0600), 0);
    ASSERT_EQ (::symlink ((aDir + "/pipe").c_str(), (aDir + "/pipe-link").c_str()), 0);
    boost::filesystem::create_directory (aDir + "/folder");
    ASSERT_EQ (::symlink ((aDir + "/none").c_str(), (aDir + "/dangling").c_str()), 0);
    for (const char* aName : { "/pipe", "/pipe-link", "/folder" }) {
        EXPECT_FALSE (Base_TemporaryFile::IsReplaceable (aDir + aName)) << aName;
        EXPECT_FALSE (Base_TemporaryFile::WriteWhole (aDir + aName, "x", 1)) << aName;
        Base_TemporaryFile aFile (aDir + aName);
        EXPECT_FALSE (aFile.Commit()) << aName;
    }
    struct stat aPipe;
    ASSERT_EQ (::lstat ((aDir + "/pipe-link").c_str(), &aPipe), 0);
    EXPECT_TRUE (S_ISLNK (aPipe.st_mode));
    ASSERT_EQ (::lstat ((aDir + "/pipe").c_str(), &aPipe), 0);
    EXPECT_TRUE (S_ISFIFO (aPipe.st_mode));
    // A link to nothing is replaced: nothing is written where it points.
    EXPECT_TRUE (Base_TemporaryFile::WriteWhole (aDir + "/dangling", "whole", 5));
    EXPECT_EQ (Read (aDir + "/dangling"), "whole");
    EXPECT_FALSE (boost::filesystem::exists (aDir + "/none"));
    const size_t anEntries = NumberOfEntries (aDir);

    // A file published early stays open for more: a log read as it grows.
    {
        Base_TemporaryFile aFile (aDir + "/run.log");
        ASSERT_TRUE (aFile.Write ("one ", 4));
        ASSERT_TRUE (aFile.Publish());
        EXPECT_EQ (Read (aDir + "/run.log"), "one ");
        EXPECT_TRUE (aFile.Write ("two", 3));
    }
    EXPECT_EQ (Read (aDir + "/run.log"), "one two");
    EXPECT_EQ (NumberOfEntries (aDir), anEntries + 1);

    // A folder that is not there: no file, the reason in errno.
    Base_TemporaryFile aMissing (aDir + "/no/such/folder/x.igs");
    const int          anError = errno;
    EXPECT_LT (aMissing.Descriptor(), 0);
    EXPECT_EQ (anError, ENOENT);
    EXPECT_FALSE (aMissing.Commit());
}

// An export's files are written into a folder beside the target and moved
// into place only on Commit: into folders that are there file by file, an
// existing file replaced only when the writer wrote it; Discard and a
// failed write leave everything as it was and no folder behind.
TEST (Base_PathTest, TemporaryFolderMovesAWholeExportIntoPlace)
{
    using namespace Base_PathTestTools;
    using velto::internal::Base_TemporaryFolder;
    const std::string aDir = Fresh ("staged");
    Touch (aDir + "/model.obj", "old model");
    Touch (aDir + "/model.mtl", "old materials");
    boost::filesystem::create_directory (aDir + "/parts");
    Touch (aDir + "/parts/kept.jt", "kept");
    Touch (aDir + "/parts/one.jt", "old one");
    {
        Base_TemporaryFolder aStage (aDir + "/model.obj");
        ASSERT_TRUE (aStage.IsMade());
        EXPECT_EQ (aStage.StagedTarget().rfind (aDir + "/.model.obj.", 0), 0u) << aStage.StagedTarget();
        // The writer finds the target there, as an (empty) file.
        EXPECT_TRUE (boost::filesystem::is_regular_file (aStage.StagedTarget()));
        Touch (aStage.StagedTarget(), "new model");
        Touch (aStage.Path() + "/model.mtl", "new materials");
        aStage.Discard();
        EXPECT_FALSE (aStage.Commit());
    }
    EXPECT_EQ (Read (aDir + "/model.obj"), "old model");
    EXPECT_EQ (NumberOfEntries (aDir), 3u);
    {
        Base_TemporaryFolder aStage (aDir + "/model.obj");
        Touch (aStage.StagedTarget(), "new model");
        Touch (aStage.Path() + "/model.mtl", "new materials");
        boost::filesystem::create_directory (aStage.Path() + "/parts");
        Touch (aStage.Path() + "/parts/one.jt", "new one");
        Touch (aStage.Path() + "/parts/two.jt", "new two");
        EXPECT_TRUE (aStage.Commit());
    }
    EXPECT_EQ (Read (aDir + "/model.obj"), "new model");
    EXPECT_EQ (Read (aDir + "/model.mtl"), "new materials");
    EXPECT_EQ (Read (aDir + "/parts/kept.jt"), "kept");
    EXPECT_EQ (Read (aDir + "/parts/one.jt"), "new one");
    EXPECT_EQ (Read (aDir + "/parts/two.jt"), "new two");
    EXPECT_EQ (NumberOfEntries (aDir), 3u);
    {
        // A writer that wrote only beside the target leaves the target.
        Base_TemporaryFolder aStage (aDir + "/model.obj");
        Touch (aStage.Path() + "/model.mtl", "newer materials");
        EXPECT_TRUE (aStage.Commit());
    }
    EXPECT_EQ (Read (aDir + "/model.obj"), "new model");
    EXPECT_EQ (Read (aDir + "/model.mtl"), "newer materials");
    {
        // An existing folder is mirrored as a folder to write into.
        Base_TemporaryFolder aStage (aDir + "/parts");
        EXPECT_TRUE (boost::filesystem::is_directory (aStage.StagedTarget()));
        Touch (aStage.StagedTarget() + "/three.jt", "three");
        EXPECT_TRUE (aStage.Commit());
    }
    EXPECT_EQ (Read (aDir + "/parts/three.jt"), "three");
    EXPECT_EQ (Read (aDir + "/parts/kept.jt"), "kept");
    // What is no regular file is not replaced: the rest stays staged no
    // more, and the name is told.
    ASSERT_EQ (::mkfifo ((aDir + "/pipe.stl").c_str(), 0600), 0);
    {
        Base_TemporaryFolder aStage (aDir + "/pipe.stl");
        Touch (aStage.StagedTarget(), "mesh");
        EXPECT_FALSE (aStage.Commit());
        EXPECT_EQ (aStage.Failed(), aDir + "/pipe.stl");
    }
    struct stat aStat;
    ASSERT_EQ (::lstat ((aDir + "/pipe.stl").c_str(), &aStat), 0);
    EXPECT_TRUE (S_ISFIFO (aStat.st_mode));
    EXPECT_EQ (NumberOfEntries (aDir), 4u);
    // All or nothing: a part that cannot be put in place (a folder holds
    // its name) after the model and other parts were takes them back, and
    // the files they replaced are put back.
    boost::filesystem::create_directory (aDir + "/parts/z.jt");
    Touch (aDir + "/parts/z.jt/inside", "inside");
    {
        Base_TemporaryFolder aStage (aDir + "/model.obj");
        Touch (aStage.StagedTarget(), "newest model");
        boost::filesystem::create_directory (aStage.Path() + "/parts");
        Touch (aStage.Path() + "/parts/one.jt", "newest one");
        Touch (aStage.Path() + "/parts/four.jt", "four");
        Touch (aStage.Path() + "/parts/z.jt", "z");
        EXPECT_FALSE (aStage.Commit());
        EXPECT_EQ (aStage.Failed(), aDir + "/parts/z.jt");
    }
    EXPECT_EQ (Read (aDir + "/model.obj"), "new model");
    EXPECT_EQ (Read (aDir + "/parts/one.jt"), "new one");
    EXPECT_FALSE (boost::filesystem::exists (aDir + "/parts/four.jt"));
    EXPECT_EQ (Read (aDir + "/parts/z.jt/inside"), "inside");
    EXPECT_EQ (NumberOfEntries (aDir), 4u);
    EXPECT_EQ (NumberOfEntries (aDir + "/parts"), 5u); // kept, one, two, three, z
}
