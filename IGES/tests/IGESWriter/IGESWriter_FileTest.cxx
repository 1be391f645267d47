// Writing files: a failed or interrupted write leaves the target as it was
// and no temporary behind, a full disk is a failure, and concurrent writes
// of one model give the same bytes.

#include <IGESTest.hxx>

#include <IGESSchema_Line.hxx>

#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <future>
#include <thread>

namespace {

namespace vi = velto::internal;

//! The names in theFolder.
std::vector<std::string> Names (const std::string& theFolder)
{
    // A folder that cannot be opened gives the same empty list as an empty folder.
    std::vector<std::string> aNames;
    if (DIR* aDir = ::opendir (theFolder.c_str())) {
        while (dirent* anEntry = ::readdir (aDir)) {
            const std::string aName = anEntry->d_name;
            if (aName != "." && aName != "..") {
                aNames.push_back (aName);
            }
        }
        ::closedir (aDir);
    }
    // readdir gives names in no set order; sorting lets the tests compare the list with a fixed
    // vector.
    std::sort (aNames.begin(), aNames.end());
    return aNames;
}

// Runs the file path of the formatter with a progress scope of its own and hands back its verdict.
// The tests judge the outcome by this value and by what is then on disk.
bool Write (const IGESTest::ModelPtr& theModel, const std::string& thePath, bool theConcurrent = false)
{
    const velto::IGES_WriterParameters aParameters = IGESTest::WriterParameters (theConcurrent);
    vi::IGESWM_Formatter aFormatter (theModel, aParameters);
    velto::Base_ProgressStatus aStatus;
    velto::Base_ProgressScope aScope (aStatus);
    return aFormatter.Format (velto::Base_UTF16String (thePath.c_str()), aScope);
}

// A model of one line entity, numbered 1. Form 0 can be written and form 7 cannot, so the form
// chooses between a good and a failing write.
IGESTest::ModelPtr LineModel (int theForm)
{
    IGESTest::ModelPtr aModel = std::make_shared<IGESTest::Model>();
    boost::intrusive_ptr<vi::IGESSchema_Line> aLine (new vi::IGESSchema_Line());
    aLine->formNumber = static_cast<int16_t> (theForm);
    aModel->Insert (1, aLine);
    return aModel;
}

TEST (IGESWriter_FileTest, FailuresLeaveTheTargetAsItWas)
{
    const std::string aFolder = VeltoTest::TempDir();
    // Later checks compare the whole folder listing, so leftovers of an earlier run must go first.
    // std::remove also takes an empty folder, such as the folder.igs made below, which would
    // otherwise make mkdir fail.
    for (const std::string& aName : Names (aFolder)) {
        std::remove ((aFolder + "/" + aName).c_str());
    }
    const std::string aPath = aFolder + "/part.igs";

    ASSERT_TRUE (Write (LineModel (0), aPath));
    // These bytes are the reference for the failed write below: the old content must survive, not
    // just a file of that name.
    const std::string aWritten = IGESTest::ReadBytes (aPath);
    EXPECT_EQ (aWritten, IGESTest::FormatText (LineModel (0)));
    EXPECT_EQ (Names (aFolder), std::vector<std::string> { "part.igs" });

    // A line of form 7 has no writer: the write fails, the old file stays.
    IGESTest::LogCapture aLog (velto::Base_Logger::FATAL);
    EXPECT_FALSE (Write (LineModel (7), aPath));
    EXPECT_EQ (IGESTest::ReadBytes (aPath), aWritten);
    EXPECT_EQ (Names (aFolder), std::vector<std::string> { "part.igs" });

    // A folder, or a path in a missing folder, is not written.
    const std::string aSubfolder = aFolder + "/folder.igs";
    ASSERT_EQ (::mkdir (aSubfolder.c_str(), 0700), 0);
    EXPECT_FALSE (Write (LineModel (0), aSubfolder));
    // The target is itself a folder here, so a temporary could also have been left inside it.
    EXPECT_TRUE (Names (aSubfolder).empty());
    EXPECT_FALSE (Write (LineModel (0), aFolder + "/missing/part.igs"));
    EXPECT_EQ (Names (aFolder), (std::vector<std::string> { "folder.igs", "part.igs" }));
}

TEST (IGESWriter_FileTest, AFullDiskIsAFailure)
{
    const std::string aSource = IGESTest::DataPath ("bearing.iges");
    VELTO_REQUIRE_DATA (aSource);
    IGESTest::ModelPtr aModel = IGESTest::Renumber (*IGESTest::ParseFile (aSource));
    const std::string aFolder = VeltoTest::TempDir();
    const std::string aPath = aFolder + "/full.igs";
    std::remove (aPath.c_str());
    // fork copies unwritten stdio buffers; flushing them first keeps pending output from being
    // printed by both processes.
    std::fflush (nullptr);
    // The size limit holds for a whole process and a lowered hard limit cannot be raised again
    // without privilege, so the write runs in a child. The model is parsed before the fork and the
    // child uses its copy.
    const pid_t aChild = ::fork();
    // SIGXFSZ would end the child by default; ignored, it lets the write call return an error that
    // the formatter has to notice. _exit leaves without running the parent's exit handlers or
    // flushing its streams.
    if (aChild == 0) {
        // Files may not grow past 20 kB: writes fail with EFBIG.
        ::signal (SIGXFSZ, SIG_IGN);
        rlimit aLimit { 20000, 20000 };
        ::setrlimit (RLIMIT_FSIZE, &aLimit);
        IGESTest::LogCapture aLog (velto::Base_Logger::FATAL);
        ::_exit (Write (aModel, aPath) ? 1 : 0);
    }
    int aStatus = -1;
    ASSERT_EQ (::waitpid (aChild, &aStatus, 0), aChild);
    // The child turns the result round: exit code 0 means that Write returned false, as wanted. A
    // child killed by a signal fails WIFEXITED, so a crash does not pass for a reported failure.
    EXPECT_TRUE (WIFEXITED (aStatus) && WEXITSTATUS (aStatus) == 0) << "the write reported success";
    EXPECT_TRUE (Names (aFolder).empty());
}

TEST (IGESWriter_FileTest, ConcurrentWritesAgree)
{
    const std::string aSource = IGESTest::DataPath ("bearing.iges");
    VELTO_REQUIRE_DATA (aSource);
    IGESTest::ModelPtr aModel = IGESTest::Renumber (*IGESTest::ParseFile (aSource));
    const std::string anExpected = IGESTest::FormatText (aModel);
    std::vector<std::future<bool> > aRuns;
    for (int i = 0; i < 20; ++i) {
        // Even runs format in parallel inside and odd ones serially, all sharing one model. The
        // model and the expected text are captured by reference: they are declared before aRuns,
        // and the futures of std::async wait in their destructors, so both outlive the tasks. The
        // counter changes, so it is copied.
        aRuns.push_back (std::async (std::launch::async, [&aModel, &anExpected, i]() {
            return IGESTest::FormatText (aModel, i % 2 == 0) == anExpected;
        }));
    }
    for (std::future<bool>& aRun : aRuns) {
        EXPECT_TRUE (aRun.get());
    }
}

} // namespace
