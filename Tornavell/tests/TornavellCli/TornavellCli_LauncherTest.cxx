#include <TornavellTest.hxx>

#include <gtest/gtest.h>

namespace {

//! The launcher of the stand-in tree started under another name (a link).
QString TornavellCli_LauncherTest_Link (const QTemporaryDir& theDir, const QString& theName)
{
    const QString aLink = theDir.path() + QLatin1Char ('/') + theName;
    QFile::link (TornavellTest::LauncherDir() + QStringLiteral ("/bin/tornavellconv"), aLink);
    return aLink;
}

QProcessEnvironment TornavellCli_LauncherTest_Environment()
{
    QProcessEnvironment anEnv = QProcessEnvironment::systemEnvironment();
    anEnv.remove (QStringLiteral ("LD_LIBRARY_PATH"));
    anEnv.insert (QStringLiteral ("MMGT_OPT"), QStringLiteral ("0"));
    anEnv.insert (QStringLiteral ("MMGT_CLEAR"), QStringLiteral ("0"));
    anEnv.insert (QStringLiteral ("LIBOVERLAY_SCROLLBAR"), QStringLiteral ("1"));
    return anEnv;
}

} // namespace

TEST (TornavellCli_LauncherTest, ModeByNameAndHelpOptions)
{
    QTemporaryDir aDir;
    // The usage text names the formats of the plug-ins installed, which only
    // the command-line library knows: the launcher hands every argument on,
    // a help option or none included.
    const struct
    {
        const char* myName;
        QStringList myArgs;
        const char* myFirstLine; //!< the stand-in's mode line
    } THE_CASES[] = {
        { "tornavellconv", {}, "mode Cli" },
        { "tornavellconv", { "-h" }, "mode Cli" },
        { "tornavellconv", { "-?" }, "mode Cli" },
        { "tornavellconv", { "/?" }, "mode Cli" },
        { "tornavellconv", { "--help" }, "mode Cli" },
        { "TornavellConv", {}, "mode Cli" },                 // the name's case is ignored
        { "tornavellconv", { "-H" }, "mode Cli" },
        { "tornavellconv", { "-i", "a.stp", "-h" }, "mode Cli" },
        { "my-tornavellconverter", { "-x" }, "mode Cli" },   // the name contains the word
        { "viewer", { "--help" }, "mode Gui" },              // any other name: the desktop
        { "Viewer", {}, "mode Gui" },
    };
    for (const auto& aCase : THE_CASES) {
        const QString aLink = TornavellCli_LauncherTest_Link (aDir, QString::fromUtf8 (aCase.myName));
        const TornavellTest::Result aResult = TornavellTest::Run (aLink, aCase.myArgs, TornavellCli_LauncherTest_Environment());
        EXPECT_EQ (aResult.myStatus, 7) << aCase.myName << " " << aCase.myArgs.join (' ').toStdString();
        const QStringList aLines = aResult.myOut.split (QLatin1Char ('\n'));
        EXPECT_EQ (aLines.first(), QString::fromUtf8 (aCase.myFirstLine)) << aCase.myName;
        // The entry gets the launcher's own arguments and the environment it set.
        EXPECT_TRUE (aLines.contains (QStringLiteral ("arg ") + aLink));
        for (const QString& anArg : aCase.myArgs) {
            EXPECT_TRUE (aLines.contains (QStringLiteral ("arg ") + anArg)) << anArg.toStdString();
        }
        for (const char* aVariable : { "env MMGT_OPT=2", "env MMGT_CLEAR=1", "env MMGT_REENTRANT=1", "env LIBOVERLAY_SCROLLBAR=0" }) {
            EXPECT_TRUE (aLines.contains (QLatin1String (aVariable))) << aVariable;
        }
    }
}

TEST (TornavellCli_LauncherTest, MissingLibraryExplainsItself)
{
    QTemporaryDir aDir;
    const QString aCopy = aDir.path() + QStringLiteral ("/tornavellconv");
    ASSERT_TRUE (QFile::copy (TornavellTest::LauncherDir() + QStringLiteral ("/bin/tornavellconv"), aCopy));
    QFile (aCopy).setPermissions (QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const struct { QString myProgram; QString myFolder; } THE_CASES[] = {
        { aCopy, aDir.path() + QLatin1Char ('/') },
        { QStringLiteral ("./tornavellconv"), QStringLiteral ("./") },
    };
    for (const auto& aCase : THE_CASES) {
        QProcess aProcess;
        aProcess.setProcessEnvironment (TornavellCli_LauncherTest_Environment());
        aProcess.setWorkingDirectory (aDir.path());
        aProcess.setProgram (aCase.myProgram);
        aProcess.setArguments ({ QStringLiteral ("-i"), QStringLiteral ("a.stp") });
        aProcess.start();
        ASSERT_TRUE (aProcess.waitForFinished (30000));
        EXPECT_EQ (aProcess.exitCode(), 1);
        const QStringList aLines = QString::fromUtf8 (aProcess.readAllStandardError()).split (QLatin1Char ('\n'));
        ASSERT_GE (aLines.size(), 3);
        EXPECT_EQ (aLines.at (0), QStringLiteral ("Failed to load the library libTornavellCli.so"));
        EXPECT_TRUE (aLines.at (1).startsWith (QStringLiteral ("Error: "))) << aLines.at (1).toStdString();
        EXPECT_EQ (aLines.at (2), QStringLiteral ("Make sure you have LD_LIBRARY_PATH variable set to include ") + aCase.myFolder
                                      + QStringLiteral ("../lib"));
    }
}

TEST (TornavellCli_LauncherTest, ProgramNamesOfAnyLength)
{
    // Longer than any fixed buffer: the name is taken whole.
    const QString aLong = QString (20000, QLatin1Char ('x')) + QStringLiteral ("/TornavellConv");
    const TornavellTest::Result aResult = TornavellTest::Run (
        QStringLiteral ("/bin/bash"),
        { QStringLiteral ("-c"), QStringLiteral ("exec -a \"$0\" \"$1\""), aLong, TornavellTest::LauncherDir() + QStringLiteral ("/bin/tornavellconv") },
        TornavellCli_LauncherTest_Environment());
    EXPECT_EQ (aResult.myStatus, 7);
    const QStringList aLines = aResult.myOut.split (QLatin1Char ('\n'));
    EXPECT_EQ (aLines.first(), QStringLiteral ("mode Cli"));
    EXPECT_TRUE (aLines.contains (QStringLiteral ("arg ") + aLong));
}

TEST (TornavellCli_LauncherTest, LibraryWithoutTheEntry)
{
    // A library of the right name that lacks the entry: status 1, no word.
    QTemporaryDir aDir;
    QDir().mkpath (aDir.path() + QStringLiteral ("/bin"));
    QDir().mkpath (aDir.path() + QStringLiteral ("/lib"));
    const QString aCopy = aDir.path() + QStringLiteral ("/bin/tornavellconv");
    ASSERT_TRUE (QFile::copy (TornavellTest::LauncherDir() + QStringLiteral ("/bin/tornavellconv"), aCopy));
    QFile (aCopy).setPermissions (QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE (QFile::link (QFileInfo (TornavellTest::PluginsDir() + QStringLiteral ("/libNoEntryBridge.so")).canonicalFilePath(),
                              aDir.path() + QStringLiteral ("/lib/libTornavellCli.so")));
    const TornavellTest::Result aResult = TornavellTest::Run (aCopy, { QStringLiteral ("-i"), QStringLiteral ("a.stp") },
                                                              TornavellCli_LauncherTest_Environment());
    EXPECT_EQ (aResult.myStatus, 1);
    EXPECT_TRUE (aResult.myOut.isEmpty());
    EXPECT_TRUE (aResult.myErr.isEmpty());
}

TEST (TornavellCli_LauncherTest, NamesNoCxxRuntime)
{
    // The libraries the program names are searched before those of the mode's
    // library for every symbol the kernel binds: the C++ runtime and its
    // helper are not among them (the mode's library brings them). A
    // sanitizer's runtime may be.
    const TornavellTest::Result aResult =
        TornavellTest::Run (QStringLiteral ("readelf"), { QStringLiteral ("-d"), TornavellTest::LauncherDir() + QStringLiteral ("/bin/tornavellconv") },
                            QProcessEnvironment::systemEnvironment());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myErr.toStdString();
    QStringList aNeeded;
    for (const QString& aLine : aResult.myOut.split (QLatin1Char ('\n'))) {
        if (aLine.contains (QStringLiteral ("(NEEDED)"))) {
            aNeeded << aLine.section (QLatin1Char ('['), 1).section (QLatin1Char (']'), 0, 0);
        }
    }
    const std::string aNames = aNeeded.join (QLatin1Char (' ')).toStdString();
    EXPECT_TRUE (aNeeded.contains (QStringLiteral ("libc.so.6"))) << aNames;
    for (const QString& aName : aNeeded) {
        const bool isCxxRuntime = aName.startsWith (QStringLiteral ("libstdc++")) || aName.startsWith (QStringLiteral ("libgcc_s"));
        EXPECT_FALSE (isCxxRuntime) << aNames;
    }
}

TEST (TornavellCli_LauncherTest, KernelCountsThroughTheKitCore)
{
    // The kit's core library replaces the kernel's reference counting (so
    // that the kernel's common allocator, shared by every thread, is not
    // counted). The loader must bind the kernel's own calls to it, for every
    // library of the converter, the plug-ins' among them: its trace of a
    // real conversion tells where each library's calls went.
    const TornavellTest::User aUser;
    QTemporaryDir aDir;
    QProcessEnvironment anEnv = aUser.Environment();
    const QString aTrace = aDir.path() + QStringLiteral ("/bindings");
    anEnv.insert (QStringLiteral ("LD_DEBUG"), QStringLiteral ("bindings"));
    anEnv.insert (QStringLiteral ("LD_DEBUG_OUTPUT"), aTrace);
    const TornavellTest::Result aResult =
        TornavellTest::Convert (anEnv, aDir.path(), TornavellTest::DataPath (QStringLiteral ("stl/triangle.stl")), QStringLiteral ("out.obj"));
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    QStringList aBindings;
    for (const QString& aName : QDir (aDir.path()).entryList ({ QStringLiteral ("bindings.*") }, QDir::Files)) {
        for (const QString& aLine : TornavellTest::ReadText (aDir.path() + QLatin1Char ('/') + aName).split (QLatin1Char ('\n'))) {
            if (aLine.contains (QStringLiteral ("`_ZNK18Standard_Transient19IncrementRefCounterEv'"))
                || aLine.contains (QStringLiteral ("`_ZNK18Standard_Transient19DecrementRefCounterEv'"))) {
                aBindings << aLine.section (QStringLiteral ("binding file "), 1);
            }
        }
    }
    ASSERT_FALSE (aBindings.isEmpty());
    bool        isKernelBound = false;
    QStringList aBoundElsewhere;
    for (const QString& aBinding : aBindings) {
        // "<library> [0] to <library> [0]: normal symbol `<name>'"
        const QString aSource = aBinding.section (QStringLiteral (" to "), 0, 0);
        const QString aTarget = aBinding.section (QStringLiteral (" to "), 1).section (QLatin1Char (' '), 0, 0);
        if (!aTarget.contains (QStringLiteral ("libVeltoCore.so"))) {
            aBoundElsewhere << aBinding;
        }
        isKernelBound = isKernelBound || aSource.contains (QStringLiteral ("libTKernel.so"));
    }
    EXPECT_TRUE (aBoundElsewhere.isEmpty()) << aBoundElsewhere.size() << " of " << aBindings.size() << ", first: "
                                            << aBoundElsewhere.value (0).toStdString();
    EXPECT_TRUE (isKernelBound) << "no binding of the kernel's own calls was traced";
}

// The real program under a name without "tornavellconv" (a link named
// conv) runs as the desktop program, as its name says; without a display
// it tells so and how to convert files, instead of the toolkit's abort
// (status 134).
TEST (TornavellCli_LauncherTest, DesktopWithoutADisplaySaysWhatItNeeds)
{
    QTemporaryDir aDir;
    const QString aLink = aDir.path() + QStringLiteral ("/conv");
    ASSERT_TRUE (QFile::link (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"), aLink));
    TornavellTest::User aUser;
    QProcessEnvironment anEnv = aUser.Environment();
    for (const char* aName : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" }) {
        anEnv.remove (QLatin1String (aName));
    }
    const TornavellTest::Result aResult = TornavellTest::Run (aLink, { QStringLiteral ("-i"), QStringLiteral ("a.step") }, anEnv, aDir.path());
    EXPECT_EQ (aResult.myStatus, 1) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    EXPECT_TRUE (aResult.myErr.contains (aLink + QStringLiteral (": the desktop program needs a display, and none is set"))) << aResult.myErr.toStdString();
    EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("to convert files, start it as tornavellconv"))) << aResult.myErr.toStdString();
}
