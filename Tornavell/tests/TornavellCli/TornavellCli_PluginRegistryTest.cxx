// The converter loads only the plug-ins its files need: its first run scans
// the plug-in folder and keeps the registry in the user's cache, later runs
// load a plug-in when a file asks for it, and a changed folder is scanned
// afresh. Which libraries a run loaded is told by the system's dynamic
// loader (LD_DEBUG), the files written are read by assimp.

#include <TornavellTest.hxx>

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>

class TornavellCli_PluginRegistryTest : public ::testing::Test
{
protected:
    TornavellCli_PluginRegistryTest()
        : myTree ({ QStringLiteral ("tornavellconv") },
                  { QStringLiteral ("libSTLBridge.so"), QStringLiteral ("libSTEPBridge.so"), QStringLiteral ("libIGESBridge.so") })
    {}

    //! A conversion in the tree, with the plug-in libraries it loaded and
    //! the file names of every library it started.
    struct Conversion
    {
        TornavellTest::Result myResult;
        QStringList           myLoaded;
        QStringList           myLibraries;
    };

    Conversion Convert (const QString& theInput, const QString& theOutput) { return Convert (myTree, theInput, theOutput); }

    //! The same by the converter of theTree, for the same user.
    Conversion Convert (const TornavellTest::AppTree& theTree, const QString& theInput, const QString& theOutput)
    {
        QProcessEnvironment anEnv = myUser.Environment();
        anEnv.insert (QStringLiteral ("LD_DEBUG"), QStringLiteral ("files"));
        Conversion aConversion;
        aConversion.myResult = TornavellTest::Run (theTree.Program (QStringLiteral ("tornavellconv")),
                                                   { QStringLiteral ("-i"), theInput, QStringLiteral ("-e"), theOutput }, anEnv,
                                                   myDir.path());
        const QRegularExpression aLoad (QStringLiteral ("calling init: \\S*/(lib\\w+Bridge\\.so)"));
        for (auto anIt = aLoad.globalMatch (aConversion.myResult.myErr); anIt.hasNext();) {
            aConversion.myLoaded << anIt.next().captured (1);
        }
        aConversion.myLoaded.removeDuplicates();
        aConversion.myLoaded.sort();
        const QRegularExpression anInit (QStringLiteral ("calling init: \\S*/([^/\\s]+)"));
        for (auto anIt = anInit.globalMatch (aConversion.myResult.myErr); anIt.hasNext();) {
            aConversion.myLibraries << anIt.next().captured (1);
        }
        return aConversion;
    }

    //! What assimp reads of a written mesh file: its face count.
    static int Faces (const QString& thePath)
    {
        const TornavellTest::Result anInfo =
            TornavellTest::Run (QStringLiteral ("assimp"), { QStringLiteral ("info"), thePath }, QProcessEnvironment::systemEnvironment());
        const QRegularExpressionMatch aMatch = QRegularExpression (QStringLiteral ("Faces:\\s+(\\d+)")).match (anInfo.myOut);
        return anInfo.myStatus == 0 && aMatch.hasMatch() ? aMatch.captured (1).toInt() : -1;
    }

    QString Path (const QString& theName) const { return myDir.path() + QLatin1Char ('/') + theName; }

    TornavellTest::User    myUser;
    TornavellTest::AppTree myTree;
    QTemporaryDir          myDir;
};

TEST_F (TornavellCli_PluginRegistryTest, LaterRunsLoadOnlyThePluginsTheFilesNeed)
{
    const QString aTriangle = TornavellTest::DataPath (QStringLiteral ("stl/triangle.stl"));
    const QStringList anAll { QStringLiteral ("libIGESBridge.so"), QStringLiteral ("libSTEPBridge.so"), QStringLiteral ("libSTLBridge.so") };

    // The first run knows no registry: it loads every plug-in to make one.
    const Conversion aFirst = Convert (aTriangle, Path (QStringLiteral ("first.stl")));
    ASSERT_EQ (aFirst.myResult.myStatus, 0) << aFirst.myResult.myOut.toStdString();
    EXPECT_EQ (aFirst.myLoaded, anAll);
    EXPECT_EQ (Faces (Path (QStringLiteral ("first.stl"))), 1);

    // STL to STL needs the STL plug-in alone.
    const Conversion aSecond = Convert (aTriangle, Path (QStringLiteral ("second.stl")));
    ASSERT_EQ (aSecond.myResult.myStatus, 0) << aSecond.myResult.myOut.toStdString();
    EXPECT_EQ (aSecond.myLoaded, QStringList { QStringLiteral ("libSTLBridge.so") });
    EXPECT_EQ (Faces (Path (QStringLiteral ("second.stl"))), 1);

    // A STEP file loads the STEP plug-in when it is asked for.
    const Conversion aStep = Convert (TornavellTest::DataPath (QStringLiteral ("step/screw.step")), Path (QStringLiteral ("screw.stl")));
    ASSERT_EQ (aStep.myResult.myStatus, 0) << aStep.myResult.myOut.toStdString();
    EXPECT_EQ (aStep.myLoaded, (QStringList { QStringLiteral ("libSTEPBridge.so"), QStringLiteral ("libSTLBridge.so") }));
    EXPECT_GT (Faces (Path (QStringLiteral ("screw.stl"))), 100);
}

TEST_F (TornavellCli_PluginRegistryTest, StlToStlStartsNoLibraryItDoesNotUse)
{
    const QString aTriangle = TornavellTest::DataPath (QStringLiteral ("stl/triangle.stl"));
    ASSERT_EQ (Convert (aTriangle, Path (QStringLiteral ("first.stl"))).myResult.myStatus, 0);
    const Conversion aSecond = Convert (aTriangle, Path (QStringLiteral ("second.stl")));
    ASSERT_EQ (aSecond.myResult.myStatus, 0) << aSecond.myResult.myOut.toStdString();
    ASSERT_TRUE (aSecond.myLibraries.contains (QStringLiteral ("libSTLBridge.so"))) << aSecond.myLibraries.join (' ').toStdString();
    EXPECT_EQ (Faces (Path (QStringLiteral ("second.stl"))), 1);
    // The plug-ins' options pages are the desktop's: a conversion loads
    // neither the QML library nor the network and Kerberos ones it needs.
    // Text of the locale's encoding is converted by the C library: Boost's
    // locale library (and the threads library it brings) is not loaded.
    for (const char* aName : { "libQt5Qml.so.", "libQt5Network.so.", "libgssapi_krb5.so.", "libboost_locale.so.", "libboost_thread.so." }) {
        const QString aPrefix = QString::fromLatin1 (aName);
        EXPECT_FALSE (std::any_of (aSecond.myLibraries.cbegin(), aSecond.myLibraries.cend(),
                                   [&aPrefix] (const QString& theFile) { return theFile.startsWith (aPrefix); }))
            << aName;
    }
}

TEST_F (TornavellCli_PluginRegistryTest, ChangedPluginFolderIsScannedAfresh)
{
    const QString aTriangle = TornavellTest::DataPath (QStringLiteral ("stl/triangle.stl"));
    ASSERT_EQ (Convert (aTriangle, Path (QStringLiteral ("first.stl"))).myResult.myStatus, 0);

    // A plug-in added after the registry was made: the OBJ writer is found.
    ASSERT_TRUE (QFile::link (QFileInfo (TornavellTest::PluginsDir() + QStringLiteral ("/libOBJBridge.so")).canonicalFilePath(),
                              myTree.Root() + QStringLiteral ("/plugins/libOBJBridge.so")));
    const Conversion anAdded = Convert (aTriangle, Path (QStringLiteral ("added.obj")));
    ASSERT_EQ (anAdded.myResult.myStatus, 0) << anAdded.myResult.myOut.toStdString() << anAdded.myResult.myErr.right (2000).toStdString();
    EXPECT_TRUE (anAdded.myLoaded.contains (QStringLiteral ("libOBJBridge.so"))) << anAdded.myLoaded.join (' ').toStdString();
    EXPECT_EQ (Faces (Path (QStringLiteral ("added.obj"))), 1);

    // A plug-in taken away: its format is no longer offered, and no stale
    // record makes the run fail in another way.
    ASSERT_TRUE (QFile::remove (myTree.Root() + QStringLiteral ("/plugins/libOBJBridge.so")));
    const Conversion aRemoved = Convert (aTriangle, Path (QStringLiteral ("removed.obj")));
    EXPECT_NE (aRemoved.myResult.myStatus, 0);
    EXPECT_TRUE (aRemoved.myResult.myErr.contains (QStringLiteral ("No installed plug-in writes files with the extension \".obj\"")))
        << aRemoved.myResult.myErr.right (2000).toStdString();
    EXPECT_FALSE (QFileInfo::exists (Path (QStringLiteral ("removed.obj"))));
}

TEST_F (TornavellCli_PluginRegistryTest, TwoInstallationsUsedInTurnKeepTheirRegistries)
{
    // A second installation of the converter, with another plug-in folder,
    // used by the same user in turn with the first.
    const TornavellTest::AppTree anOther ({ QStringLiteral ("tornavellconv") },
                                          { QStringLiteral ("libSTLBridge.so"), QStringLiteral ("libOBJBridge.so") });
    const QString aTriangle = TornavellTest::DataPath (QStringLiteral ("stl/triangle.stl"));
    ASSERT_EQ (Convert (aTriangle, Path (QStringLiteral ("first.stl"))).myResult.myStatus, 0);
    ASSERT_EQ (Convert (anOther, aTriangle, Path (QStringLiteral ("other.stl"))).myResult.myStatus, 0);

    // Each finds the registry of its own folder: neither scans again.
    const Conversion aSecond = Convert (aTriangle, Path (QStringLiteral ("second.stl")));
    ASSERT_EQ (aSecond.myResult.myStatus, 0) << aSecond.myResult.myOut.toStdString();
    EXPECT_EQ (aSecond.myLoaded, QStringList { QStringLiteral ("libSTLBridge.so") });
    EXPECT_EQ (Faces (Path (QStringLiteral ("second.stl"))), 1);
    const Conversion anOtherSecond = Convert (anOther, aTriangle, Path (QStringLiteral ("other.obj")));
    ASSERT_EQ (anOtherSecond.myResult.myStatus, 0) << anOtherSecond.myResult.myOut.toStdString();
    EXPECT_EQ (anOtherSecond.myLoaded, (QStringList { QStringLiteral ("libOBJBridge.so"), QStringLiteral ("libSTLBridge.so") }));
    EXPECT_EQ (Faces (Path (QStringLiteral ("other.obj"))), 1);
}
