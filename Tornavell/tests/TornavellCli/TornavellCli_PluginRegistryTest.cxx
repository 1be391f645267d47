// The converter loads only the plug-ins its files need: its first run scans
// the plug-in folder and keeps the registry in the user's cache, later runs
// load a plug-in when a file asks for it, and a changed folder is scanned
// afresh. Which libraries a run loaded is told by the system's dynamic
// loader (LD_DEBUG), the files written are read by assimp.

#include <TornavellTest.hxx>

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSettings>

#include <algorithm>

#include <sys/stat.h>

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

namespace {

//! The registry cache file of the user's conversions (one plug-in folder).
QString TornavellCli_PluginRegistryTest_Cache (const TornavellTest::User& theUser)
{
    const QDir        aDir (theUser.Home() + QStringLiteral ("/.cache/VELTO/CAD Tornavell"));
    const QStringList aFiles = aDir.entryList ({ QStringLiteral ("plugin-registry-*.ini") }, QDir::Files | QDir::System);
    return aFiles.size() == 1 ? aDir.filePath (aFiles.first()) : QString();
}

} // namespace

// The cache is replaced by name: a link there is replaced by a file of the
// cache's own, whatever it led to, and a path that is no file (a link to a
// device or a pipe) is left alone with a WARNING. The conversion goes on.
TEST_F (TornavellCli_PluginRegistryTest, RegistryCacheNeverWritesThroughALink)
{
    const QString aTriangle = TornavellTest::DataPath (QStringLiteral ("stl/triangle.stl"));
    ASSERT_EQ (Convert (aTriangle, Path (QStringLiteral ("first.stl"))).myResult.myStatus, 0);
    const QString aCache = TornavellCli_PluginRegistryTest_Cache (myUser);
    ASSERT_FALSE (aCache.isEmpty());

    QDir().mkpath (Path (QStringLiteral ("elsewhere")));
    const QByteArray aKept ("[kept]\nthis=is not the registry\n");
    for (const bool isReadOnly : { false, true }) {
        SCOPED_TRACE (isReadOnly ? "read-only target" : "writable target");
        const QString aTarget = Path (QStringLiteral ("elsewhere/") + (isReadOnly ? "read-only.ini" : "writable.ini"));
        ASSERT_TRUE (TornavellTest::WriteBytes (aTarget, aKept));
        if (isReadOnly) {
            QFile (aTarget).setPermissions (QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        }
        ASSERT_TRUE (QFile::remove (aCache));
        ASSERT_TRUE (QFile::link (aTarget, aCache));
        const Conversion aRun = Convert (aTriangle, Path (QStringLiteral ("linked.stl")));
        ASSERT_EQ (aRun.myResult.myStatus, 0) << aRun.myResult.myErr.right (2000).toStdString();
        EXPECT_EQ (Faces (Path (QStringLiteral ("linked.stl"))), 1);
        EXPECT_EQ (TornavellTest::ReadBytes (aTarget).toStdString(), aKept.toStdString());
        EXPECT_FALSE (QFileInfo (aCache).isSymLink());
        EXPECT_TRUE (TornavellTest::ReadText (aCache).contains (QStringLiteral ("[plugins]")));
        EXPECT_EQ (QDir (Path (QStringLiteral ("elsewhere"))).entryList (QDir::Files | QDir::Hidden).size(), isReadOnly ? 2 : 1);
    }

    // A link to a pipe stands for one to a device: neither is opened.
    const QString aPipe = Path (QStringLiteral ("elsewhere/pipe"));
    ASSERT_EQ (::mkfifo (QFile::encodeName (aPipe).constData(), 0600), 0);
    ASSERT_TRUE (QFile::remove (aCache));
    ASSERT_TRUE (QFile::link (aPipe, aCache));
    const Conversion aRun = Convert (aTriangle, Path (QStringLiteral ("piped.stl")));
    ASSERT_EQ (aRun.myResult.myStatus, 0) << aRun.myResult.myErr.right (2000).toStdString();
    EXPECT_EQ (Faces (Path (QStringLiteral ("piped.stl"))), 1);
    EXPECT_TRUE (aRun.myResult.myErr.contains (QStringLiteral ("WARNING")) && aRun.myResult.myErr.contains (QStringLiteral ("is not a regular file")))
        << aRun.myResult.myErr.right (2000).toStdString();
    EXPECT_TRUE (QFileInfo (aCache).isSymLink());
    struct stat aStat;
    ASSERT_EQ (::lstat (QFile::encodeName (aPipe).constData(), &aStat), 0);
    EXPECT_TRUE (S_ISFIFO (aStat.st_mode));
}

// A registry whose folder fingerprint holds but which lacks what a format
// needs, or names a plug-in that does not offer the object, is stale: the
// folder is scanned afresh, the registry written again, and the file read.
TEST_F (TornavellCli_PluginRegistryTest, StaleRegistryIsScannedAfreshAndWrittenAgain)
{
    const QString aScrew = TornavellTest::DataPath (QStringLiteral ("step/screw.step"));
    enum Damage { SectionDeleted, EntryDeleted, OtherPlugin };
    const struct { Damage myDamage; const char* myName; } THE_CASES[] = {
        { SectionDeleted, "the STEP importer's section deleted" },
        { EntryDeleted, "the STEP importer's section and list entry deleted" },
        { OtherPlugin, "the STEP importer said to be offered by the STL plug-in" },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        const TornavellTest::User aUser;
        QProcessEnvironment anEnv = aUser.Environment();
        const auto aConvert = [&] (const QString& theOutput) {
            return TornavellTest::Run (myTree.Program (QStringLiteral ("tornavellconv")),
                                       { QStringLiteral ("-i"), aScrew, QStringLiteral ("-e"), Path (theOutput) }, anEnv, myDir.path());
        };
        ASSERT_EQ (aConvert (QStringLiteral ("first.stl")).myStatus, 0);
        const QString aCache = TornavellCli_PluginRegistryTest_Cache (aUser);
        ASSERT_FALSE (aCache.isEmpty());
        QString aStepId;
        {
            QSettings aRegistry (aCache, QSettings::IniFormat);
            QStringList anImporters = aRegistry.value (QStringLiteral ("plugins/importers")).toStringList();
            for (const QString& anId : anImporters) {
                if (aRegistry.value (anId + QStringLiteral ("/file extensions")).toString().contains (QStringLiteral ("*.step"))) {
                    aStepId = anId;
                }
            }
            ASSERT_FALSE (aStepId.isEmpty());
            QString anStlPlugin;
            for (const QString& aGroup : aRegistry.childGroups()) {
                if (aRegistry.value (aGroup + QStringLiteral ("/location")).toString() == QStringLiteral ("STLBridge")) {
                    anStlPlugin = aGroup;
                }
            }
            switch (aCase.myDamage) {
                case EntryDeleted:
                    anImporters.removeAll (aStepId);
                    aRegistry.setValue (QStringLiteral ("plugins/importers"), anImporters);
                    Q_FALLTHROUGH();
                case SectionDeleted:
                    aRegistry.remove (aStepId);
                    break;
                case OtherPlugin:
                    ASSERT_FALSE (anStlPlugin.isEmpty());
                    aRegistry.setValue (aStepId + QStringLiteral ("/plugin"), anStlPlugin);
                    break;
            }
        }
        const QString aFingerprint = QSettings (aCache, QSettings::IniFormat).value (QStringLiteral ("plugin folder/fingerprint")).toString();
        for (const char* anOutput : { "second.stl", "third.stl" }) {
            const TornavellTest::Result aRun = aConvert (QString::fromLatin1 (anOutput));
            ASSERT_EQ (aRun.myStatus, 0) << anOutput << "\n" << aRun.myErr.right (2000).toStdString();
            EXPECT_GT (Faces (Path (QString::fromLatin1 (anOutput))), 100) << anOutput;
        }
        const QSettings aRepaired (aCache, QSettings::IniFormat);
        EXPECT_EQ (aRepaired.value (QStringLiteral ("plugin folder/fingerprint")).toString(), aFingerprint);
        EXPECT_TRUE (aRepaired.value (QStringLiteral ("plugins/importers")).toStringList().contains (aStepId));
        EXPECT_TRUE (aRepaired.value (aStepId + QStringLiteral ("/file extensions")).toString().contains (QStringLiteral ("*.step")));
        EXPECT_EQ (aRepaired.value (aRepaired.value (aStepId + QStringLiteral ("/plugin")).toString() + QStringLiteral ("/location")).toString(),
                   QStringLiteral ("STEPBridge"));
    }
}
