/*
 * Checks how the application library finds its installation, its plug-ins and its settings files,
 * and what it may write to them. Path rules and file choices are called directly in the test's
 * process. Whatever depends on a program's start runs in a separate probe program instead, placed
 * in a temporary program tree with a user of its own; the commands go in as arguments and the
 * answers come back as lines of text. Tests that need a history start the probe several times on
 * the same user, so the settings files carry the state from one run to the next.
 */
#include <TestPlugins/TestBridge_Ids.hxx>
#include <TornavellLib.hxx>
#include <TornavellLib_Application.hxx>
#include <TornavellTest.hxx>

#include <gtest/gtest.h>

#include <cstdlib>

#include <sys/stat.h>

using velto::TornavellLib_Application;
namespace TornavellLib = velto::TornavellLib;

namespace {

//! The probe of the application object in a program tree of its own.
QStringList TornavellLib_ApplicationTest_Probe (const TornavellTest::AppTree& theTree, const TornavellTest::User& theUser,
                                                const QStringList& theCommands)
{
    // The probe runs as a separate process, so its loaded libraries and environment start fresh
    // each time and do not mix with those of the test.
    const TornavellTest::Result aResult =
        TornavellTest::Run (theTree.Program (QStringLiteral ("TornavellLib_Probe")), theCommands, theUser.Environment());
    // Does not stop the test: a failed run is reported with the probe's error text, and the caller
    // goes on with whatever lines were printed.
    EXPECT_EQ (aResult.myStatus, 0) << aResult.myErr.toStdString();
    // Empty parts are dropped, so the newline after the last line adds no entry: "a", newline,
    // "b", newline gives two lines. The callers may therefore compare the whole list or its size.
    return aResult.myOut.split (QLatin1Char ('\n'), Qt::SkipEmptyParts);
}

// Gives the first line that starts with the prefix, or a null string if there is none. A missing
// answer then fails the caller's comparison instead of ending the test program.
QString TornavellLib_ApplicationTest_Line (const QStringList& theLines, const QString& thePrefix)
{
    for (const QString& aLine : theLines) {
        if (aLine.startsWith (thePrefix)) {
            return aLine;
        }
    }
    return QString();
}

} // namespace

TEST (TornavellLib_ApplicationTest, EnvironmentWithAndWithoutRoot)
{
    ::setenv ("CSF_LANGUAGE", "fr", 1);
    ::setenv ("CSF_EXCEPTION_PROMPT", "1", 1);
    // Both variables were given other values just before, so the checks show that the call
    // overwrites what the user had set. The root is taken as it is, although no such folder
    // exists.
    TornavellLib::InitEnvironment ("/no/such/root");
    EXPECT_STREQ (std::getenv ("CASROOT"), "/no/such/root");
    EXPECT_STREQ (std::getenv ("CSF_LANGUAGE"), "us");
    EXPECT_STREQ (std::getenv ("CSF_EXCEPTION_PROMPT"), "0");

    // The installation root: the folder above a program that has plug-ins
    // in its own folder or beside it.
    QTemporaryDir aDir;
    const QString aRoot = aDir.path();
    QDir().mkpath (aRoot + QStringLiteral ("/own/bin/plugins"));
    QDir().mkpath (aRoot + QStringLiteral ("/kit/bin"));
    QDir().mkpath (aRoot + QStringLiteral ("/kit/plugins"));
    QDir().mkpath (aRoot + QStringLiteral ("/bare/bin"));
    EXPECT_EQ (TornavellLib::InstallationRoot (aRoot + QStringLiteral ("/own/bin")), aRoot + QStringLiteral ("/own"));
    EXPECT_EQ (TornavellLib::InstallationRoot (aRoot + QStringLiteral ("/kit/bin")), aRoot + QStringLiteral ("/kit"));
    // Without plug-ins in either place the answer is empty and not the parent folder, so a caller
    // can tell that there is no installation root.
    EXPECT_TRUE (TornavellLib::InstallationRoot (aRoot + QStringLiteral ("/bare/bin")).isEmpty());
}

TEST (TornavellLib_ApplicationTest, PluginFolderOfEachLayout)
{
    QTemporaryDir aDir;
    const QString aRoot = aDir.path();
    QDir().mkpath (aRoot + QStringLiteral ("/own/bin/plugins"));
    QDir().mkpath (aRoot + QStringLiteral ("/kit/bin"));
    QDir().mkpath (aRoot + QStringLiteral ("/kit/plugins"));
    // The first row has the development flag set and still gives the program's own folder:
    // plug-ins that exist there come before the rewriting. In the last two rows no such folder
    // exists, so the path is rewritten. "TestLib" becomes "Tornavell", and each "bin" becomes
    // "lib", also the one at the start of "/bin/x/bin", and a separator is added at the end.
    const struct { QString myApp; bool myIsDevTree; QString myFolder; } THE_CASES[] = {
        // Installed: the program's own plugins folder, no trailing separator.
        { aRoot + QStringLiteral ("/own/bin"), true, aRoot + QStringLiteral ("/own/bin/plugins") },
        // The kit's layout: plugins beside bin.
        { aRoot + QStringLiteral ("/kit/bin"), false, aRoot + QStringLiteral ("/kit/plugins") },
        // Neither: an installed program looks only in its own folder, even
        // in a system bin folder.
        { QStringLiteral ("/usr/bin"), false, QStringLiteral ("/usr/bin/plugins") },
        { QStringLiteral ("/work/TestLib/lin64/bin"), false, QStringLiteral ("/work/TestLib/lin64/bin/plugins") },
        // A development build rewrites every occurrence over the whole path.
        { QStringLiteral ("/work/TestLib/lin64/bin"), true, QStringLiteral ("/work/Tornavell/lin64/lib/") },
        { QStringLiteral ("/bin/x/bin"), true, QStringLiteral ("/lib/x/lib/") },
    };
    for (const auto& aCase : THE_CASES) {
        EXPECT_EQ (TornavellLib::PluginsDirPath (aCase.myApp, aCase.myIsDevTree), aCase.myFolder) << aCase.myApp.toStdString();
    }
}

TEST (TornavellLib_ApplicationTest, SettingsFilesAndTheCommonFile)
{
    // The names of the folder and of the files follow the application's name, so it is set before
    // any of them is asked for.
    QCoreApplication::setApplicationName (QStringLiteral ("CAD Tornavell"));
    const QString aFolder = QString::fromLocal8Bit (qgetenv ("XDG_CONFIG_HOME")) + QStringLiteral ("/CAD Tornavell");
    const QString aCommon = aFolder + QStringLiteral ("/CAD Tornavell.ini");
    const QString aPublic = aFolder + QStringLiteral ("/CAD Tornavell public.ini");

    // No file at all: the user's own files, never a null pointer.
    EXPECT_FALSE (TornavellLib_Application::CommonSettings());
    // The flag decides whether the common file may stand in. Without a common file both values
    // lead to the user's own file; the difference shows further down, once the common file exists.
    EXPECT_EQ (TornavellLib_Application::PublicSettings (false)->fileName(), aPublic);
    EXPECT_EQ (TornavellLib_Application::PublicSettings (true)->fileName(), aPublic);
    EXPECT_TRUE (TornavellLib_Application::PrivateSettings (false)->fileName().endsWith (QStringLiteral ("CAD Tornavell private.ini")));

    // A folder in the common file's place is no common file.
    QDir().mkpath (aCommon);
    EXPECT_FALSE (TornavellLib_Application::CommonSettings());
    QDir().rmdir (aCommon);

    ASSERT_TRUE (TornavellTest::WriteText (aCommon, QStringLiteral ("[common]\nversion=213\n")));
    // The user has no file of their own yet, so the common file is read for both kinds of
    // settings. With the flag set, the answer stays the user's own path even though that file does
    // not exist.
    EXPECT_EQ (TornavellLib_Application::PublicSettings (false)->fileName(), aCommon);
    EXPECT_EQ (TornavellLib_Application::PrivateSettings (false)->fileName(), aCommon);
    EXPECT_EQ (TornavellLib_Application::PublicSettings (true)->fileName(), aPublic);
    // Fallbacks would let QSettings answer a missing key from other files of the system or the
    // organization.
    EXPECT_FALSE (TornavellLib_Application::PublicSettings (false)->fallbacksEnabled());
    ASSERT_TRUE (TornavellTest::WriteText (aPublic, QStringLiteral ("[common]\nversion=213\n")));
    // Both files exist now, and the user's own one wins over the common one.
    EXPECT_EQ (TornavellLib_Application::PublicSettings (false)->fileName(), aPublic);
    // These files lie in the configuration folder of the test process itself, so they are removed
    // for the tests that follow.
    QFile::remove (aCommon);
    QFile::remove (aPublic);
    EXPECT_FALSE (TornavellLib_Application::HasAnotherSessionRun());
}

TEST (TornavellLib_ApplicationTest, FirstStartLoadsEveryPluginAndSetsTheEnvironment)
{
    TornavellTest::User aUser;
    TornavellTest::AppTree aTree ({ QStringLiteral ("TornavellLib_Probe") },
                                  { QStringLiteral ("libTextBridge.so"), QStringLiteral ("libVeltoBridge.so"),
                                    QStringLiteral ("libwrongcasebridge.so") });
    // The tree holds three libraries, but the expected line names two: the one spelled with a
    // small "bridge" does not match the naming rule and is passed over.
    const QStringList aLines = TornavellLib_ApplicationTest_Probe (aTree, aUser, { QStringLiteral ("loaded"), QStringLiteral ("env"),
                                                                                   QStringLiteral ("plugins") });
    EXPECT_EQ (TornavellLib_ApplicationTest_Line (aLines, QStringLiteral ("loaded")),
               QStringLiteral ("loaded libTextBridge.so libVeltoBridge.so"));
    EXPECT_EQ (TornavellLib_ApplicationTest_Line (aLines, QStringLiteral ("env CASROOT")), QStringLiteral ("env CASROOT=") + aTree.Root());
    EXPECT_EQ (TornavellLib_ApplicationTest_Line (aLines, QStringLiteral ("plugins")),
               QStringLiteral ("plugins ") + aTree.Root() + QStringLiteral ("/plugins"));
    // Only read: a first start creates no settings file.
    EXPECT_FALSE (QFileInfo::exists (aUser.SettingsDir()));
}

TEST (TornavellLib_ApplicationTest, WarmStartLoadsOnlyWhatIsAskedFor)
{
    TornavellTest::User aUser;
    TornavellTest::AppTree aTree ({ QStringLiteral ("TornavellLib_Probe") },
                                  { QStringLiteral ("libTextBridge.so"), QStringLiteral ("libVeltoBridge.so") });
    // The first run registers the plug-ins in the settings files. The runs after it are warm
    // starts that can rely on that registry.
    TornavellLib_ApplicationTest_Probe (aTree, aUser, { QStringLiteral ("write") });
    ASSERT_TRUE (QFileInfo::exists (aUser.File (QStringLiteral (" private"))));

    // Asks for the loaded libraries before and after creating one object. The first answer must be
    // bare, and the second may name just the library that provides the object, although two are
    // installed.
    const QStringList aLines = TornavellLib_ApplicationTest_Probe (
        aTree, aUser, { QStringLiteral ("loaded"), QStringLiteral ("object"), TestBridge::TextExporterId().toString(),
                        QStringLiteral ("loaded") });
    // Must stop the test on failure, because at() on a shorter list would end the whole program.
    ASSERT_EQ (aLines.size(), 3);
    EXPECT_EQ (aLines.at (0), QStringLiteral ("loaded"));
    EXPECT_EQ (aLines.at (1), QStringLiteral ("object ") + TestBridge::TextExporterId().toString() + QStringLiteral (" Test text"));
    EXPECT_EQ (aLines.at (2), QStringLiteral ("loaded libTextBridge.so"));

    // An older public file asks for a rescan: every plug-in is loaded again.
    {
        // The braces matter: QSettings writes its changes at the latest when it is destroyed, so
        // the file is complete on disk before the probe starts.
        QSettings aPublic (aUser.File (QStringLiteral (" public")), QSettings::IniFormat);
        aPublic.setValue (QStringLiteral ("common/version"), 209);
    }
    EXPECT_EQ (TornavellLib_ApplicationTest_Probe (aTree, aUser, { QStringLiteral ("loaded") }),
               QStringList (QStringLiteral ("loaded libTextBridge.so libVeltoBridge.so")));

    // So does a registry naming a library by a path.
    {
        QSettings aPublic (aUser.File (QStringLiteral (" public")), QSettings::IniFormat);
        // The version goes back to 213 first, so that it cannot be the cause of the rescan checked
        // below. What remains is the location with a path in it.
        aPublic.setValue (QStringLiteral ("common/version"), 213);
        QSettings aPrivate (aUser.File (QStringLiteral (" private")), QSettings::IniFormat);
        aPrivate.setValue (TestBridge::TextPluginId().toString() + QStringLiteral ("/location"), QStringLiteral ("../lib/TornavellLib"));
    }
    EXPECT_EQ (TornavellLib_ApplicationTest_Probe (aTree, aUser, { QStringLiteral ("loaded") }),
               QStringList (QStringLiteral ("loaded libTextBridge.so libVeltoBridge.so")));
}

TEST (TornavellLib_ApplicationTest, TheCommonFileStandsInButIsNeverWritten)
{
    TornavellTest::User aUser;
    TornavellTest::AppTree aTree ({ QStringLiteral ("TornavellLib_Probe") }, { QStringLiteral ("libTextBridge.so") });
    QDir().mkpath (aUser.SettingsDir());
    // A common file without a version: as the private file it would be
    // cleared as too old; it is shared, so it is left as it is.
    const QString aCommonText = QStringLiteral ("[common]\nviewermousebutton=2\n");
    ASSERT_TRUE (TornavellTest::WriteText (aUser.File (QString()), aCommonText));

    const QStringList aLines = TornavellLib_ApplicationTest_Probe (aTree, aUser, { QStringLiteral ("loaded"), QStringLiteral ("write") });
    EXPECT_EQ (TornavellLib_ApplicationTest_Line (aLines, QStringLiteral ("loaded")), QStringLiteral ("loaded libTextBridge.so"));
    // Compares the full text, so even a harmless change, such as an added version or a new order
    // of keys, would be noticed.
    EXPECT_EQ (TornavellTest::ReadText (aUser.File (QString())), aCommonText);
    // The desktop's writing goes to the user's own files.
    EXPECT_TRUE (QFileInfo::exists (aUser.File (QStringLiteral (" public"))));
    EXPECT_TRUE (QFileInfo::exists (aUser.File (QStringLiteral (" private"))));
}

TEST (TornavellLib_ApplicationTest, ReadOnlyProgramsNeverClearAFile)
{
    TornavellTest::User aUser;
    TornavellTest::AppTree aTree ({ QStringLiteral ("TornavellLib_Probe") }, {});
    QDir().mkpath (aUser.SettingsDir());
    // The "%20" is how an INI file of QSettings spells a space in a key, so the key read from it
    // is "settings version". The second key is there only to show whether the content survives.
    const QString anOld = QStringLiteral ("[common]\nsettings%20version=150\nnumofimports=3\n");
    const QString aPrivate = aUser.File (QStringLiteral (" private"));
    ASSERT_TRUE (TornavellTest::WriteText (aPrivate, anOld));
    // The probe is told to write, yet as a read-only program it must neither change the old
    // private file nor create a public one.
    TornavellLib_ApplicationTest_Probe (aTree, aUser, { QStringLiteral ("readonly"), QStringLiteral ("write") });
    EXPECT_EQ (TornavellTest::ReadText (aPrivate), anOld);
    EXPECT_FALSE (QFileInfo::exists (aUser.File (QStringLiteral (" public"))));

    // The desktop owns the file: it discards what is too old to read.
    TornavellLib_ApplicationTest_Probe (aTree, aUser, {});
    // The run before this had no commands, so it is the start alone that discards the old content.
    // The file itself may still exist, so its text is checked and not its presence.
    EXPECT_FALSE (TornavellTest::ReadText (aPrivate).contains (QStringLiteral ("numofimports")));
}

TEST (TornavellLib_ApplicationTest, PublicSettingsAreKeptInReadingOrder)
{
    QTemporaryDir aDir;
    TornavellLib_Application anApp;
    // The application object may have read files while it was constructed, so the test compares
    // with this number and not with zero.
    const size_t aBefore = anApp.ListOfPublicSettings().size();
    auto aFile = std::make_shared<QSettings> (aDir.path() + QStringLiteral ("/extra.ini"), QSettings::IniFormat);
    anApp.ReadPublicSettings (aFile);
    // Reading the same file twice is intended: the list keeps both entries and does not merge
    // them, so it grows by 2.
    anApp.ReadPublicSettings (aFile);
    ASSERT_EQ (anApp.ListOfPublicSettings().size(), aBefore + 2);
    // The pointers are compared, so the list must hold the very object handed in and not another
    // one opened on the same path.
    EXPECT_EQ (anApp.ListOfPublicSettings().back(), aFile);
    EXPECT_EQ (TornavellLib_Application::CompanyUrl(), QStringLiteral ("https://tornavell.example"));
    EXPECT_EQ (QCoreApplication::applicationName(), QStringLiteral ("CAD Tornavell"));
    EXPECT_EQ (QCoreApplication::applicationVersion(), QStringLiteral ("3.7.0"));
    EXPECT_EQ (QCoreApplication::organizationName(), QStringLiteral ("VELTO"));
    EXPECT_EQ (anApp.SettingsDirPath(), QString::fromLocal8Bit (qgetenv ("XDG_CONFIG_HOME")) + QStringLiteral ("/CAD Tornavell"));
}

TEST (TornavellLib_ApplicationTest, NoPluginsFolderLeavesCASROOTAlone)
{
    TornavellTest::User aUser;
    TornavellTest::AppTree aTree ({ QStringLiteral ("TornavellLib_Probe") }, {});
    // rmdir removes only an empty folder, which holds because the tree was made without libraries.
    // If it failed, the program would still find a plug-ins folder and the test would prove
    // nothing.
    ASSERT_TRUE (QDir().rmdir (aTree.Root() + QStringLiteral ("/plugins")));
    for (const char* aValue : { "", "/kept/root" }) {
        QProcessEnvironment anEnv = aUser.Environment();
        // Removed first in both rounds, so a value inherited from the test's own environment
        // cannot get in. One round leaves it unset, which the probe prints as "(unset)"; the other
        // sets a root that must come through unchanged.
        anEnv.remove (QStringLiteral ("CASROOT"));
        if (*aValue) {
            anEnv.insert (QStringLiteral ("CASROOT"), QLatin1String (aValue));
        }
        const TornavellTest::Result aResult =
            TornavellTest::Run (aTree.Program (QStringLiteral ("TornavellLib_Probe")), { QStringLiteral ("env") }, anEnv);
        ASSERT_EQ (aResult.myStatus, 0) << aResult.myErr.toStdString();
        EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("env CASROOT=") + (*aValue ? QLatin1String (aValue) : QLatin1String ("(unset)"))))
            << aResult.myOut.toStdString();
    }
}

// The desktop's settings are replaced by name: a settings file that is a
// link becomes a file of its own with what it led to and the settings
// written, the file it led to is left as it was; one that leads to a pipe
// (as to a device) is neither read, which would wait for good, nor written.
TEST (TornavellLib_ApplicationTest, SettingsNeverWriteThroughALink)
{
    TornavellTest::User    aUser;
    TornavellTest::AppTree aTree ({ QStringLiteral ("TornavellLib_Probe") }, { QStringLiteral ("libTextBridge.so") });
    QDir().mkpath (aUser.SettingsDir());
    QTemporaryDir anElsewhere;
    const QString aPublicTarget = anElsewhere.path() + QStringLiteral ("/public.ini");
    const QString aPrivatePipe  = anElsewhere.path() + QStringLiteral ("/private.pipe");
    const QString aKept         = QStringLiteral ("[common]\nkept=1\n");
    ASSERT_TRUE (TornavellTest::WriteText (aPublicTarget, aKept));
    // Opening a pipe for reading waits until someone writes to it, and nobody does here. A program
    // that tried to read its private settings through the link would hang.
    ASSERT_EQ (::mkfifo (QFile::encodeName (aPrivatePipe).constData(), 0600), 0);
    // The links are in place before the first start, so the probe finds them where it expects its
    // settings files.
    ASSERT_TRUE (QFile::link (aPublicTarget, aUser.File (QStringLiteral (" public"))));
    ASSERT_TRUE (QFile::link (aPrivatePipe, aUser.File (QStringLiteral (" private"))));

    const QStringList aLines = TornavellLib_ApplicationTest_Probe (aTree, aUser, { QStringLiteral ("loaded"), QStringLiteral ("write") });
    // That the probe answers at all shows it did not wait on the pipe, and the plug-in is loaded
    // although no private settings could be read.
    EXPECT_EQ (TornavellLib_ApplicationTest_Line (aLines, QStringLiteral ("loaded")), QStringLiteral ("loaded libTextBridge.so"));
    EXPECT_EQ (TornavellTest::ReadText (aPublicTarget), aKept);
    const QFileInfo aPublic (aUser.File (QStringLiteral (" public")));
    EXPECT_FALSE (aPublic.isSymLink());
    EXPECT_TRUE (aPublic.isFile());
    // The new file must carry over what the link led to, not just hold the freshly written
    // settings.
    EXPECT_TRUE (TornavellTest::ReadText (aPublic.filePath()).contains (QStringLiteral ("kept=1")));
    // The private link is left as a link. It was not replaced by a file, unlike the public one.
    EXPECT_TRUE (QFileInfo (aUser.File (QStringLiteral (" private"))).isSymLink());
    struct stat aStat;
    // lstat looks at the path itself and does not open it, so the check cannot block on the pipe.
    ASSERT_EQ (::lstat (QFile::encodeName (aPrivatePipe).constData(), &aStat), 0);
    EXPECT_TRUE (S_ISFIFO (aStat.st_mode));
    // Two entries, the public file and the private link, so no temporary file of the replacement
    // is left behind. Hidden covers names with a leading dot, and System is needed for a link that
    // leads to a pipe to be listed.
    EXPECT_EQ (QDir (aUser.SettingsDir()).entryList (QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System).size(), 2);
}
