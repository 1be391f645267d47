// The FBX, Collada and DXF plug-ins as the applications load them: their
// objects, the FBX exporter's options, and conversions through them and
// tornavellconv.

#include <Base_ProgressStatus.hxx>
#include <Base_UTF16String.hxx>
#include <FBXBase_Model.hxx>
#include <FBXRM_Parser.hxx>
#include <ModelData_Model.hxx>
#include <TornavellLib_Exporter.hxx>
#include <TornavellLib_Importer.hxx>
#include <TornavellTest.hxx>
#include <TornavellTest_Plugins.hxx>
#include <UZBase_Plugin.hxx>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using velto::Base_ProgressStatus;
using velto::ModelData_Model;
using velto::TornavellLib_Exporter;
using velto::TornavellLib_Importer;
using velto::TornavellLib_PluginObject;

namespace {

// What one object of a plug-in must report. The table below fills it by position, so the order of
// the fields is part of its use: a field moved here has to move in each row too.
struct FBXBridge_Test_Object
{
    // Goes to Description and Create, and its place among its neighbours is compared with the list
    // that IDs() returns.
    QUuid       myId;
    // Chooses the last check of an object: the representation mask for an importer, CheckBRepRep
    // for an exporter.
    bool        myIsImporter;
    const char* myText;
    // Compared with both Format() and DisplayName(), so the two have to agree.
    const char* myFormat;
    const char* myIcon;
    // The whole list of extensions, not one among several: the test compares with a list of just
    // this entry.
    const char* myExtension;
    // Written without a scheme, since the test needs it in two forms: ":/" before it to find the
    // file, "qrc:/" before it to compare the component's URL.
    const char* myPage; //!< null: no options
};

// A library with the objects it must offer. The order of myObjects counts, because the ids are
// compared as a list.
struct FBXBridge_Test_Plugin
{
    const char*                        myLibrary;
    QUuid                              myPlugin;
    std::vector<FBXBridge_Test_Object> myObjects;
};

// Has a name of its own because the table and the two tests of the exporter's settings create the
// same object by it.
const QUuid THE_FBXBridge_Test_FBXExporter ("8711BA5C-E40C-469E-9C64-147421C4B723");

// The expected content of the three libraries. An object added to a plug-in needs a row at the
// place where IDs() returns it; a missing, extra or swapped id fails the comparison.
const FBXBridge_Test_Plugin THE_FBXBridge_Test_Plugins[] = {
    { "libFBXBridge.so", QUuid ("B1C78596-5640-43D3-98AB-961BFD8CD93A"),
      { { QUuid ("CD73333A-433D-4C6E-ACEA-2372842D5532"), true, "FBX importer", "FBX", "ID_FBX", ".fbx", nullptr },
        { THE_FBXBridge_Test_FBXExporter, false, "FBX exporter", "FBX", "ID_FBX", ".fbx",
          "qml/desktop/options/FBXBridge_ExporterOptions.qml" } } },
    { "libColladaBridge.so", QUuid ("76417D81-6248-4977-980B-F1DE77670F03"),
      { { QUuid ("2850FC0B-67ED-447C-B2F3-3EF3004CE904"), true, "Collada importer", "Collada", "ID_DAE", ".dae", nullptr },
        { QUuid ("6BB3931D-6B9A-422D-A0B3-301E058780C5"), false, "Collada exporter", "Collada", "ID_Collada", ".dae", nullptr } } },
    { "libDXFBridge.so", QUuid ("94A74572-B8D8-453C-8474-1080FF8336BE"),
      { { QUuid ("A4F98586-445E-437B-9B01-3B7CB29921D9"), false, "DXF exporter", "DXF", "ID_DXF", ".dxf", nullptr } } },
};

// Reads an FBX file back with the program's own parser, so that a test can look at what a writer
// left on disk. The parser is a temporary that ends with the call, while the model lives on in the
// returned pointer; the callers check that pointer before they use it.
std::shared_ptr<velto::internal::FBXBase_Model> FBXBridge_Test_Parse (const QString& thePath)
{
    return velto::internal::FBXRM_Parser (Base_ProgressStatus()).Parse (velto::Base_UTF16String (thePath.toStdString()));
}

} // namespace

// Loads each library and goes from the plug-in's id to its list of ids and then to each object. An
// ASSERT that fails leaves the whole test, so the libraries after it in the table go unchecked in
// that run.
TEST (FBXBridge_Test, RootObjectsAndObjects)
{
    // Declared ahead of the loop so that it outlives the components created with it.
    QQmlEngine anEngine;
    for (const FBXBridge_Test_Plugin& aCase : THE_FBXBridge_Test_Plugins) {
        SCOPED_TRACE (aCase.myLibrary);
        const auto aPlugin = TornavellTest::LoadPlugin (aCase.myLibrary);
        ASSERT_TRUE (aPlugin);
        EXPECT_EQ (aPlugin->ID(), aCase.myPlugin);
        QList<QUuid> anIds;
        for (const FBXBridge_Test_Object& anObject : aCase.myObjects) {
            anIds << anObject.myId;
        }
        // Compares count and order at once, before an object is created by its id.
        EXPECT_EQ (aPlugin->IDs(), anIds);
        // An id that no row of the table has must give a null object.
        EXPECT_FALSE (aPlugin->Create (QUuid ("00000000-0000-0000-0000-000000000001")));
        for (const FBXBridge_Test_Object& anExpected : aCase.myObjects) {
            SCOPED_TRACE (anExpected.myText);
            EXPECT_EQ (aPlugin->Description (anExpected.myId), QString::fromLatin1 (anExpected.myText));
            // The cast gives null both when nothing was created and when the object is of another
            // type, so the one ASSERT below covers both.
            const auto anObject = std::dynamic_pointer_cast<velto::TornavellLib_Tornavell> (aPlugin->Create (anExpected.myId));
            ASSERT_TRUE (anObject);
            EXPECT_EQ (anObject->Format(), QString::fromLatin1 (anExpected.myFormat));
            EXPECT_EQ (anObject->DisplayName(), QString::fromLatin1 (anExpected.myFormat));
            EXPECT_EQ (anObject->IconId(), QString::fromLatin1 (anExpected.myIcon));
            EXPECT_EQ (anObject->FileExtensions(), QStringList (QString::fromLatin1 (anExpected.myExtension)));
            EXPECT_EQ (anObject->HasOptions(), anExpected.myPage != nullptr);
            if (anExpected.myPage) {
                const QString aPage = QString::fromLatin1 (anExpected.myPage);
                EXPECT_TRUE (QFile::exists (QStringLiteral (":/") + aPage));
                // The caller owns the component; the pointer deletes it at the end of this block,
                // while the engine still exists.
                std::unique_ptr<QQmlComponent> aComponent (anObject->OptionsComponent (&anEngine));
                ASSERT_TRUE (aComponent);
                EXPECT_EQ (aComponent->url(), QUrl (QStringLiteral ("qrc:/") + aPage));
            }
            if (anExpected.myIsImporter) {
                EXPECT_EQ (std::dynamic_pointer_cast<TornavellLib_Importer> (anObject)->PreferableRepresentationMask(), 112);
            } else {
                EXPECT_FALSE (std::dynamic_pointer_cast<TornavellLib_Exporter> (anObject)->CheckBRepRep());
            }
        }
    }
}

// Takes the settings round a full circle: defaults, text to exporter, exporter to page, exporter
// back to defaults, page to exporter. The stored values 2, true and 5 all differ from the defaults
// 0, false and 1, so a setting dropped on the way shows.
TEST (FBXBridge_Test, ExporterSettingsAndPage)
{
    const auto aPlugin = TornavellTest::LoadPlugin ("libFBXBridge.so");
    ASSERT_TRUE (aPlugin);
    const auto anExporter = std::dynamic_pointer_cast<TornavellLib_PluginObject> (aPlugin->Create (THE_FBXBridge_Test_FBXExporter));
    ASSERT_TRUE (anExporter);
    const std::map<QString, QString> aDefaults = { { "fbxVersion", "0" }, { "isText", "false" }, { "unitIndex", "1" } };
    EXPECT_EQ (TornavellTest::SettingsOf (*anExporter), aDefaults);
    TornavellTest::ReadSettings (*anExporter, QStringLiteral ("fbxVersion=2\nisText=true\nunitIndex=5\n"));
    const auto aStored = TornavellTest::SettingsOf (*anExporter);
    EXPECT_EQ (aStored, (std::map<QString, QString> { { "fbxVersion", "2" }, { "isText", "true" }, { "unitIndex", "5" } }));
    // A bare QObject is enough for the options page, as the values are read back by property name.
    QObject aPage;
    // Reset carries the exporter's settings to the page; Synch, further down, carries the page's
    // to the exporter.
    anExporter->Reset (&aPage);
    EXPECT_EQ (aPage.property ("fbxVersion"), QVariant (2));
    EXPECT_EQ (aPage.property ("isText"), QVariant (true));
    EXPECT_EQ (aPage.property ("unitIndex"), QVariant (5));
    // An empty text brings the defaults back. Without this step the exporter would still hold the
    // stored values, and the last check would pass even if Synch did nothing.
    TornavellTest::ReadSettings (*anExporter, QString());
    EXPECT_EQ (TornavellTest::SettingsOf (*anExporter), aDefaults);
    anExporter->Synch (&aPage);
    EXPECT_EQ (TornavellTest::SettingsOf (*anExporter), aStored);
}

// The unit list, the version and the text flag as the written file has them.
TEST (FBXBridge_Test, OptionsReachTheWriter)
{
    const auto aPlugin = TornavellTest::LoadPlugin ("libFBXBridge.so");
    ASSERT_TRUE (aPlugin);
    const auto anExporter = std::dynamic_pointer_cast<TornavellLib_Exporter> (aPlugin->Create (THE_FBXBridge_Test_FBXExporter));
    ASSERT_TRUE (anExporter);
    QTemporaryDir       aDir;
    Base_ProgressStatus aStatus;
    ModelData_Model     aModel = TornavellTest::TriangleModel();
    const struct
    {
        const char* mySettings;
        double      myCentimetres; //!< per scene unit
        int         myVersion;
        bool        myIsText;
    } THE_CASES[] = {
        { "", 1.0, 7200, false },                      // binary FBX 2012 in centimetres
        { "unitIndex=6\n", 10.0, 7200, false },        // decimetres
        { "unitIndex=8\n", 160934.4, 7200, false },    // miles
        { "unitIndex=9\n", 1.0, 7200, false },         // outside the list: centimetres
        { "unitIndex=-1\n", 1.0, 7200, false },
        { "fbxVersion=3\nisText=true\n", 1.0, 7700, true },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.mySettings);
        // One exporter serves all the cases, and a case names just the settings it changes; the
        // others are expected at their defaults.
        TornavellTest::ReadSettings (*anExporter, QString::fromLatin1 (aCase.mySettings));
        // Each case writes over the file of the one before, so the checks below must stay within
        // the same turn of the loop.
        const QString aPath = aDir.path() + QStringLiteral ("/out.fbx");
        ASSERT_TRUE (anExporter->Transfer (aPath, aModel, aStatus));
        QFile aFile (aPath);
        ASSERT_TRUE (aFile.open (QIODevice::ReadOnly));
        // The signature is 18 characters long, hence the 18 bytes read; a text file must begin
        // otherwise.
        EXPECT_EQ (aFile.read (18) == QByteArray ("Kaydara FBX Binary"), !aCase.myIsText);
        const auto aScene = FBXBridge_Test_Parse (aPath);
        ASSERT_TRUE (aScene);
        EXPECT_EQ (aScene->FileVersion(), aCase.myVersion);
        // The tolerance grows with the value: 1e-9 for centimetres, about 1.6e-4 for the 160934.4
        // of a mile.
        EXPECT_NEAR (aScene->GlobalSettings().UnitScaleFactor(), aCase.myCentimetres, 1e-9 * aCase.myCentimetres);
    }
}

// Collada in and out, FBX in and out, DXF out, through the command-line converter.
TEST (FBXBridge_Test, ConverterConvertsThroughThePlugins)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aProgram = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
    const QDir          aData (TornavellTest::DataPath (QStringLiteral ("dae")));
    // A flat list of pairs: the input at an even index, its output at the odd index after it.
    QStringList         aRuns;
    for (const QString& aName : aData.entryList ({ QStringLiteral ("*.dae"), QStringLiteral ("*.DAE") }, QDir::Files)) {
        aRuns << aData.filePath (aName) << aDir.path() + QStringLiteral ("/") + QFileInfo (aName).completeBaseName() + QStringLiteral (".fbx");
    }
    // Counts paths, not files, so 10 stands for five Collada files. Checked before the box is
    // added, it keeps a missing or nearly empty data folder from passing unnoticed.
    ASSERT_GE (aRuns.size(), 10);
    const QString aBox = TornavellTest::DataPath (QStringLiteral ("fbx/box.fbx"));
    aRuns << aBox << aDir.path() + QStringLiteral ("/box.dae") << aBox << aDir.path() + QStringLiteral ("/box.dxf");
    for (int i = 0; i + 1 < aRuns.size(); i += 2) {
        const TornavellTest::Result aResult =
            TornavellTest::Run (aProgram, { QStringLiteral ("-i"), aRuns[i], QStringLiteral ("-e"), aRuns[i + 1] }, aUser.Environment(), aDir.path());
        // Cameras and lights alone read, but leave nothing for the writer.
        const bool isEmpty = aRuns[i].endsWith (QStringLiteral ("cameras.dae")) || aRuns[i].endsWith (QStringLiteral ("lights.dae"));
        // A run that has nothing to write ends with status 1, yet must still print "Done.", which
        // the next check asks of every run.
        EXPECT_EQ (aResult.myStatus, isEmpty ? 1 : 0) << aRuns[i].toStdString() << "\n" << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("Done."))) << aResult.myOut.toStdString();
        // The size of a file that does not exist is 0, so this holds for an output never created
        // as well as for an empty one.
        EXPECT_EQ (QFileInfo (aRuns[i + 1]).size() > 0, !isEmpty) << aRuns[i + 1].toStdString();
        if (isEmpty) {
            EXPECT_TRUE ((aResult.myOut + aResult.myErr).contains (QStringLiteral ("holds no triangles or polylines")));
        }
    }
    // Written by the loop above from duck.dae, so it has to be parsed after the runs.
    const auto aDuck = FBXBridge_Test_Parse (aDir.path() + QStringLiteral ("/duck.fbx"));
    ASSERT_TRUE (aDuck);
    EXPECT_TRUE (TornavellTest::ReadText (aDir.path() + QStringLiteral ("/box.dae")).contains (QStringLiteral ("<COLLADA")));
    EXPECT_TRUE (TornavellTest::ReadText (aDir.path() + QStringLiteral ("/box.dxf")).contains (QStringLiteral ("3DFACE")));
}

// The three writers of the FBX machinery refuse a model with nothing they
// can write each under the name of the format the user asked for: a real
// file of cameras only, to FBX, Collada and DXF in one run.
TEST (FBXBridge_Test, ConverterNamesTheFormatThatHasNothingToWrite)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    // Kept relative, since the converter runs in aDir and its messages are expected to repeat the
    // names as given.
    const QStringList   aNames = { QStringLiteral ("out.fbx"), QStringLiteral ("out.dae"), QStringLiteral ("out.dxf") };
    QStringList         anArgs = { QStringLiteral ("-i"), TornavellTest::DataPath (QStringLiteral ("dae/cameras.dae")), QStringLiteral ("-e") };
    anArgs << aNames;
    const TornavellTest::Result aResult =
        TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"), anArgs, aUser.Environment(), aDir.path());
    const std::string aText = (aResult.myOut + aResult.myErr).toStdString();
    EXPECT_EQ (aResult.myStatus, 1) << aText;
    const char* const THE_FORMATS[] = { "FBX", "Collada", "DXF" };
    // Names and formats go together by index: for i = 1 the text sought is "Writing out.dae
    // failed:" followed by a warning of the "Collada writer".
    for (int i = 0; i < aNames.size(); ++i) {
        EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("Writing %1 failed:\n  WARNING: %2 writer: the model holds no triangles or polylines to write\n")
                                                 .arg (aNames[i], QLatin1String (THE_FORMATS[i]))))
            << aText;
        EXPECT_FALSE (QFileInfo::exists (aDir.filePath (aNames[i]))) << aNames[i].toStdString();
    }
    // The other two formats must not be reported under the FBX name as well, which the checks in
    // the loop alone would not notice.
    EXPECT_EQ (aResult.myErr.count (QStringLiteral ("FBX writer:")), 1) << aText;
}

TEST (FBXBridge_Test, ConverterKeepsTheDecompressionBudgetOfTheFile)
{
    // the meshes of v5_teacup.3dm written as FBX (deflated arrays of more
    // than 1 MiB): read by default, refused with a budget of 1 MiB for the
    // file, the array and the sizes named
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aFBX = aDir.path() + QStringLiteral ("/teacup.fbx");
    const TornavellTest::Result aWritten =
        TornavellTest::ConvertWithDecompressionLimit (aUser, aDir.path(), TornavellTest::DataPath (QStringLiteral ("3dm/v5_teacup.3dm")), aFBX, 0)
            .myResult;
    // Stops here on failure, because both readings below take this file as their input.
    ASSERT_EQ (0, aWritten.myStatus) << aWritten.myErr.toStdString();
    // 0 stands for the run that must succeed, 1 for the run with the budget of 1 MiB.
    for (int aLimit : { 0, 1 }) {
        SCOPED_TRACE (aLimit);
        // The limit is part of the name, teacup0.xml and teacup1.xml; with a shared name the
        // output of the first run would still be there when the second must leave none.
        const QString                  anXML = aDir.path() + QStringLiteral ("/teacup%1.xml").arg (aLimit);
        const TornavellTest::LoggedRun aRun = TornavellTest::ConvertWithDecompressionLimit (aUser, aDir.path(), aFBX, anXML, aLimit);
        EXPECT_EQ (aLimit > 0 ? 1 : 0, aRun.myResult.myStatus) << aRun.myResult.myErr.toStdString();
        EXPECT_EQ (aLimit == 0, QFileInfo::exists (anXML));
        // The budget appears in bytes, 1 * 1024 * 1024 = 1048576, while the array's name, its
        // offset and the other sizes are matched by pattern. The run without a budget must not log
        // such a line.
        EXPECT_EQ (aLimit > 0, aRun.myLog.contains (QRegularExpression (QStringLiteral (
                                   "ERROR - FBX: the array of \"[A-Za-z]+\" at byte [0-9]+ would inflate to more than [0-9]+ bytes, where the file of [0-9]+ "
                                   "bytes may expand to 1048576 bytes in all"))))
            << aRun.myLog.toStdString();
    }
}
