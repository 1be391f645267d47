// The STEP plug-in as the applications load it: its objects, options and
// transfers, and conversions of every shared STEP file through
// tornavellconv, checked against OCCT's reading of input and output.

#include <STEP/tests/common/STEPTestTree.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <Base_Logger.hxx>
#include <Base_ProgressStatus.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <STEP_Writer.hxx>
#include <TornavellLib_Exporter.hxx>
#include <TornavellLib_Importer.hxx>
#include <TornavellTest.hxx>
#include <TornavellTest_Xcaf.hxx>
#include <TornavellTest_Plugins.hxx>
#include <UZBase_Plugin.hxx>

#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <STEPControl_Reader.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDocStd_Document.hxx>
#include <Quantity_Color.hxx>
#include <RWStl.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>


using velto::Base_ProgressStatus;
using velto::ModelData_Model;
using velto::TornavellLib_Exporter;
using velto::TornavellLib_Importer;
using velto::TornavellLib_PluginObject;

namespace {

const QUuid THE_STEPBridge_Test_Plugin ("3a2d4e1b-40d1-4cf0-bbad-8aae1cd6ebb0");
const QUuid THE_STEPBridge_Test_Importer ("ac61d53b-18dc-467b-b3d0-1f91f0d955ff");
const QUuid THE_STEPBridge_Test_Exporter ("f22f6a46-2e3b-4493-b85c-adb76ac6b6c9");

template <class T>
std::shared_ptr<T> STEPBridge_Test_Create (const QUuid& theId)
{
    const auto aPlugin = TornavellTest::LoadPlugin ("libSTEPBridge.so");
    return aPlugin ? std::dynamic_pointer_cast<T> (aPlugin->Create (theId)) : nullptr;
}

void STEPBridge_Test_Read (TornavellLib_PluginObject& theObject, const QString& theText)
{
    QTemporaryDir aDir;
    const QString aFile = aDir.path() + QStringLiteral ("/in.ini");
    ASSERT_TRUE (TornavellTest::WriteText (aFile, theText));
    QSettings aSettings (aFile, QSettings::IniFormat);
    theObject.ReadSettings (&aSettings);
}

QString STEPBridge_Test_Data (const char* theName)
{
    return TornavellTest::DataPath (QStringLiteral ("step/") + QString::fromLatin1 (theName));
}

TornavellTest::Result STEPBridge_Test_Convert (const TornavellTest::User& theUser, const QString& theWorkDir, const QStringList& theArgs)
{
    return TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"), theArgs, theUser.Environment(),
                               theWorkDir);
}

//! What OCCT reads from a file: the placed parts by name, and the volume
//! and area of every solid, in a stable order.
struct STEPBridge_Test_Peer
{
    std::vector<std::string>               myNames;
    std::vector<std::pair<double, double>> mySolids;
};

STEPBridge_Test_Peer STEPBridge_Test_ReadPeer (const QString& thePath)
{
    const STEPTest::PeerView aView = STEPTest::ReadPeer (thePath.toStdString());
    STEPBridge_Test_Peer     aPeer;
    for (const STEPTest::Leaf& aLeaf : aView.Leaves) {
        aPeer.myNames.push_back (aLeaf.Path);
    }
    std::sort (aPeer.myNames.begin(), aPeer.myNames.end());
    for (TopExp_Explorer anIt (aView.Shape, TopAbs_SOLID); anIt.More(); anIt.Next()) {
        GProp_GProps aVolume, anArea;
        BRepGProp::VolumeProperties (anIt.Current(), aVolume);
        BRepGProp::SurfaceProperties (anIt.Current(), anArea);
        aPeer.mySolids.emplace_back (aVolume.Mass(), anArea.Mass());
    }
    std::sort (aPeer.mySolids.begin(), aPeer.mySolids.end());
    return aPeer;
}

bool STEPBridge_Test_Near (double theA, double theB)
{
    return std::abs (theA - theB) <= 1.e-6 * std::max ({ std::abs (theA), std::abs (theB), 1.e-12 });
}

//! Checks that OCCT reads from the written file the solids it reads from the
//! source, each of the same volume (the solids sorted by volume).
void STEPBridge_Test_ExpectSameSolids (const STEPBridge_Test_Peer& theWritten, const STEPBridge_Test_Peer& theSource)
{
    ASSERT_FALSE (theSource.mySolids.empty());
    ASSERT_EQ (theWritten.mySolids.size(), theSource.mySolids.size());
    for (size_t i = 0; i < theSource.mySolids.size(); ++i) {
        EXPECT_PRED2 (STEPBridge_Test_Near, theWritten.mySolids[i].first, theSource.mySolids[i].first) << "volume " << i;
    }
}

//! The shared as1 assembly written to theAssembly with a file of its own
//! for every part beside it.
void STEPBridge_Test_WritePerPart (const TornavellTest::User& theUser, const QString& theDir, const QString& theAssembly)
{
    const QString aSettings = theDir + QStringLiteral ("/perpart.ini");
    ASSERT_TRUE (TornavellTest::WriteText (aSettings, QStringLiteral ("[%7Bf22f6a46-2e3b-4493-b85c-adb76ac6b6c9%7D]\nwriter.extRefMode=1\n")));
    ASSERT_EQ (STEPBridge_Test_Convert (theUser, theDir,
                                        { QStringLiteral ("-s"), aSettings, QStringLiteral ("-i"), STEPBridge_Test_Data ("as1-oc-214-mat.stp"),
                                          QStringLiteral ("-e"), theAssembly })
                   .myStatus,
               0);
}

} // namespace

TEST (STEPBridge_Test, RootObjectAndObjects)
{
    const auto aPlugin = TornavellTest::LoadPlugin ("libSTEPBridge.so");
    ASSERT_TRUE (aPlugin);
    EXPECT_EQ (aPlugin->ID(), THE_STEPBridge_Test_Plugin);
    EXPECT_EQ (aPlugin->Version(), 198400);
    EXPECT_EQ (aPlugin->IDs(), QList<QUuid> ({ THE_STEPBridge_Test_Importer, THE_STEPBridge_Test_Exporter }));
    EXPECT_EQ (aPlugin->Description (THE_STEPBridge_Test_Importer), QStringLiteral ("STEP importer"));
    EXPECT_EQ (aPlugin->Description (THE_STEPBridge_Test_Exporter), QStringLiteral ("STEP exporter"));
    EXPECT_EQ (aPlugin->TypeId (THE_STEPBridge_Test_Importer), 777777);
    EXPECT_EQ (aPlugin->TypeId (THE_STEPBridge_Test_Exporter), 777778);
    EXPECT_FALSE (aPlugin->Create (THE_STEPBridge_Test_Plugin));

    QQmlEngine anEngine;
    for (const QUuid& anId : { THE_STEPBridge_Test_Importer, THE_STEPBridge_Test_Exporter }) {
        const auto anObject = std::dynamic_pointer_cast<velto::TornavellLib_Tornavell> (aPlugin->Create (anId));
        ASSERT_TRUE (anObject);
        EXPECT_EQ (anObject->Format(), QStringLiteral ("STEP"));
        EXPECT_EQ (anObject->DisplayName(), QStringLiteral ("STEP"));
        EXPECT_EQ (anObject->IconId(), QStringLiteral ("ID_STEP"));
        EXPECT_EQ (anObject->FileExtensions(), QStringList ({ QStringLiteral (".stp"), QStringLiteral (".step") }));
        EXPECT_TRUE (anObject->HasOptions());
        const bool    isImporter = anId == THE_STEPBridge_Test_Importer;
        const QString aPage      = isImporter ? QStringLiteral ("qml/desktop/options/STEPBridge_ImporterOptions.qml")
                                              : QStringLiteral ("qml/desktop/options/STEPBridge_ExporterOptions.qml");
        EXPECT_TRUE (QFile::exists (QStringLiteral (":/") + aPage)) << aPage.toStdString();
        std::unique_ptr<QQmlComponent> aComponent (anObject->OptionsComponent (&anEngine));
        ASSERT_TRUE (aComponent);
        EXPECT_EQ (aComponent->url(), QUrl (QStringLiteral ("qrc:/") + aPage));
        if (isImporter) {
            EXPECT_EQ (std::dynamic_pointer_cast<TornavellLib_Importer> (anObject)->PreferableRepresentationMask(), 1);
        }
    }
}

// The p-curves switch is read under its old key and under the one it is
// written with, so that settings files of either form keep working.
TEST (STEPBridge_Test, ExporterSettingsBothPCurveKeys)
{
    const struct
    {
        const char* mySettings;
        bool        myPCurves;
    } aCases[] = {
        { "isWritePCurve=true\n", true },
        { "writePCurves=true\n", true },
        { "isWritePCurve=false\nwritePCurves=true\n", false },
        { "isWritePCurve=true\nwritePCurves=false\n", true },
        { "units=3\n", false },
    };
    for (const auto& aCase : aCases) {
        const auto anExporter = STEPBridge_Test_Create<TornavellLib_PluginObject> (THE_STEPBridge_Test_Exporter);
        ASSERT_TRUE (anExporter);
        STEPBridge_Test_Read (*anExporter, QString::fromLatin1 (aCase.mySettings));
        QObject aPage;
        anExporter->Reset (&aPage);
        EXPECT_EQ (aPage.property ("writePCurves").toBool(), aCase.myPCurves) << aCase.mySettings;
    }
}

// Settings written by an object come back in another one, and the options
// page sees and sets the same values; a null page changes nothing.
TEST (STEPBridge_Test, SettingsRoundTripAndPages)
{
    const auto anExporter = STEPBridge_Test_Create<TornavellLib_PluginObject> (THE_STEPBridge_Test_Exporter);
    const auto anImporter = STEPBridge_Test_Create<TornavellLib_PluginObject> (THE_STEPBridge_Test_Importer);
    ASSERT_TRUE (anExporter && anImporter);
    QObject aPage;
    aPage.setProperty ("extRefMode", 2);
    aPage.setProperty ("unitIndex", 9);
    aPage.setProperty ("writePCurves", true);
    aPage.setProperty ("brepType", 4);
    anExporter->Synch (&aPage);
    anImporter->Synch (&aPage);
    anExporter->Synch (nullptr);
    anExporter->Reset (nullptr);

    QTemporaryDir aDir;
    const QString aFile = aDir.path() + QStringLiteral ("/round.ini");
    {
        QSettings aSettings (aFile, QSettings::IniFormat);
        anExporter->WriteSettings (&aSettings);
        anImporter->WriteSettings (&aSettings);
    }
    QSettings aStored (aFile, QSettings::IniFormat);
    EXPECT_EQ (aStored.value (QStringLiteral ("writer.extRefMode")).toInt(), 2);
    EXPECT_EQ (aStored.value (QStringLiteral ("units")).toInt(), 9);
    EXPECT_TRUE (aStored.value (QStringLiteral ("writePCurves")).toBool());
    EXPECT_EQ (aStored.value (QStringLiteral ("brep.type")).toInt(), 4);

    const auto aFreshExporter = STEPBridge_Test_Create<TornavellLib_PluginObject> (THE_STEPBridge_Test_Exporter);
    const auto aFreshImporter = STEPBridge_Test_Create<TornavellLib_PluginObject> (THE_STEPBridge_Test_Importer);
    aFreshExporter->ReadSettings (&aStored);
    aFreshImporter->ReadSettings (&aStored);
    QObject aFreshPage;
    aFreshExporter->Reset (&aFreshPage);
    aFreshImporter->Reset (&aFreshPage);
    EXPECT_EQ (aFreshPage.property ("extRefMode").toInt(), 2);
    EXPECT_EQ (aFreshPage.property ("unitIndex").toInt(), 9);
    EXPECT_TRUE (aFreshPage.property ("writePCurves").toBool());
    EXPECT_EQ (aFreshPage.property ("brepType").toInt(), 4);
}

TEST (STEPBridge_Test, ImportOfAnUnreadableFileFails)
{
    const auto anImporter = STEPBridge_Test_Create<TornavellLib_Importer> (THE_STEPBridge_Test_Importer);
    ASSERT_TRUE (anImporter);
    QTemporaryDir aDir;
    const QString aBroken = aDir.path() + QStringLiteral ("/broken.stp");
    ASSERT_TRUE (TornavellTest::WriteText (aBroken, QStringLiteral ("ISO-10303-21;\nHEADER;\nnot a header\n")));
    for (const QString& aPath : { aBroken, aDir.path() + QStringLiteral ("/missing.stp") }) {
        ModelData_Model     aModel;
        Base_ProgressStatus aStatus;
        EXPECT_FALSE (anImporter->Transfer (aPath, aModel, aStatus)) << aPath.toStdString();
        EXPECT_TRUE (aModel.IsEmpty());
    }
}

// A cancelled export writes nothing and says so: it is not reported as done.
TEST (STEPBridge_Test, CancelledExportWritesNoFile)
{
    const auto anImporter = STEPBridge_Test_Create<TornavellLib_Importer> (THE_STEPBridge_Test_Importer);
    const auto anExporter = STEPBridge_Test_Create<TornavellLib_Exporter> (THE_STEPBridge_Test_Exporter);
    ASSERT_TRUE (anImporter && anExporter);
    ModelData_Model aModel;
    {
        Base_ProgressStatus aStatus;
        ASSERT_TRUE (anImporter->Transfer (STEPBridge_Test_Data ("screw.step"), aModel, aStatus));
    }
    QTemporaryDir aDir;
    {
        Base_ProgressStatus aStatus;
        EXPECT_TRUE (anExporter->Transfer (aDir.path() + QStringLiteral ("/done.stp"), aModel, aStatus));
        EXPECT_TRUE (QFileInfo::exists (aDir.path() + QStringLiteral ("/done.stp")));
    }
    VeltoTest::LogCapture aLog;
    Base_ProgressStatus   aStatus;
    aStatus.Cancel();
    const QString aPath = aDir.path() + QStringLiteral ("/cancelled.stp");
    EXPECT_FALSE (anExporter->Transfer (aPath, aModel, aStatus));
    EXPECT_FALSE (QFileInfo::exists (aPath));
    EXPECT_EQ (aLog.Count ("cancelled"), 1u);
}

// Options from a "-s" file reach the writer: units, p-curves under either
// key, and a file of its own for every part (mode 1) or also for every
// sub-assembly (mode 2) beside the assembly.
TEST (STEPBridge_Test, SettingsFileReachesTheWriter)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const struct
    {
        const char* myName;
        const char* mySettings;
        bool        myInches;
        bool        myPCurves;
        const char* myFiles;
    } aCases[] = {
        { "default", "", false, false, "assembly.stp" },
        { "inches", "units=3\n", true, false, "assembly.stp" },
        { "oldkey", "isWritePCurve=true\n", false, true, "assembly.stp" },
        { "newkey", "writePCurves=true\n", false, true, "assembly.stp" },
        { "perpart", "writer.extRefMode=1\n", false, false, "assembly.stp bolt.stp l-bracket.stp nut.stp plate.stp rod.stp" },
        { "perassembly", "writer.extRefMode=2\n", false, false,
          "assembly.stp bolt.stp l-bracket-assembly.stp l-bracket.stp nut-bolt-assembly.stp nut.stp plate.stp "
          "rod-assembly.stp rod.stp" },
    };
    for (const auto& aCase : aCases) {
        const QString anOutDir = aDir.path() + QStringLiteral ("/") + QString::fromLatin1 (aCase.myName);
        ASSERT_TRUE (QDir().mkpath (anOutDir));
        const QString aSettings = anOutDir + QStringLiteral (".ini");
        ASSERT_TRUE (TornavellTest::WriteText (aSettings, QStringLiteral ("[%7Bf22f6a46-2e3b-4493-b85c-adb76ac6b6c9%7D]\n")
                                                              + QString::fromLatin1 (aCase.mySettings)));
        const QString anOut = anOutDir + QStringLiteral ("/assembly.stp");
        const auto    aResult = STEPBridge_Test_Convert (
            aUser, aDir.path(),
            { QStringLiteral ("-s"), aSettings, QStringLiteral ("-i"), STEPBridge_Test_Data ("as1-oc-214-mat.stp"), QStringLiteral ("-e"), anOut });
        ASSERT_EQ (aResult.myStatus, 0) << aCase.myName << "\n" << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        const QStringList aFiles = QDir (anOutDir).entryList ({ QStringLiteral ("*.stp") }, QDir::Files);
        EXPECT_EQ (aFiles.join (QLatin1Char (' ')), QString::fromLatin1 (aCase.myFiles)) << aCase.myName;
        QString aText;
        for (const QString& aFile : aFiles) {
            aText += TornavellTest::ReadText (anOutDir + QStringLiteral ("/") + aFile);
        }
        EXPECT_EQ (aText.contains (QStringLiteral ("'INCH'")), aCase.myInches) << aCase.myName;
        EXPECT_EQ (aText.contains (QStringLiteral ("PCURVE")), aCase.myPCurves) << aCase.myName;
    }
}

// An assembly written a file per part, read back with one part file
// removed, then another cut short too: each is an ERROR naming the file,
// the run ends "Done, with losses" with status 3, and the written file OCCT
// reads keeps every placed part by name, the shapes of the others unchanged.
TEST (STEPBridge_Test, MissingExternalFilesAreLosses)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       anAssembly = aDir.path() + QStringLiteral ("/assembly.stp");
    const QString       aWhole     = aDir.path() + QStringLiteral ("/whole.stp");
    const QString       aLossy     = aDir.path() + QStringLiteral ("/lossy.stp");
    ASSERT_NO_FATAL_FAILURE (STEPBridge_Test_WritePerPart (aUser, aDir.path(), anAssembly));
    const auto aComplete = STEPBridge_Test_Convert (aUser, aDir.path(), { QStringLiteral ("-i"), anAssembly, QStringLiteral ("-e"), aWhole });
    ASSERT_EQ (aComplete.myStatus, 0) << aComplete.myErr.toStdString();
    // The nut's file removed, then the bolt's cut short as well: each run
    // names every file that gives nothing.
    const QString aBolt = aDir.path() + QStringLiteral ("/bolt.stp");
    const struct
    {
        const char*                  myName;
        std::function<bool()>        myDamage;
        std::vector<const char*>     myErrors;
    } aCases[] = {
        { "missing", [&] { return QFile::remove (aDir.path() + QStringLiteral ("/nut.stp")); },
          { "nut.stp is missing; the product it holds is left empty\n" } },
        { "cut", [&] { return TornavellTest::WriteText (aBolt, TornavellTest::ReadText (aBolt).left (300)); },
          { "nut.stp is missing; the product it holds is left empty\n", "bolt.stp cannot be read; the product it holds is left empty\n" } },
    };
    for (const auto& aCase : aCases) {
        ASSERT_TRUE (aCase.myDamage()) << aCase.myName;
        const auto aResult = STEPBridge_Test_Convert (aUser, aDir.path(), { QStringLiteral ("-i"), anAssembly, QStringLiteral ("-e"), aLossy });
        const std::string aText = aResult.myOut.toStdString() + aResult.myErr.toStdString();
        EXPECT_EQ (aResult.myStatus, 3) << aCase.myName << "\n" << aText;
        EXPECT_TRUE (aResult.myOut.endsWith (QStringLiteral ("Done, with losses: see the errors above\n"))) << aCase.myName << "\n" << aText;
        for (const char* anError : aCase.myErrors) {
            EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("ERROR: External file ") + aDir.path() + QStringLiteral ("/")
                                                 + QString::fromLatin1 (anError)))
                << aCase.myName << "\n" << aText;
        }
    }

    const STEPBridge_Test_Peer aBefore = STEPBridge_Test_ReadPeer (aWhole);
    const STEPBridge_Test_Peer anAfter = STEPBridge_Test_ReadPeer (aLossy);
    EXPECT_EQ (anAfter.myNames, aBefore.myNames);
    // Some solids are gone, those that remain are solids of the whole.
    EXPECT_LT (anAfter.mySolids.size(), aBefore.mySolids.size());
    EXPECT_FALSE (anAfter.mySolids.empty());
    for (const auto& aSolid : anAfter.mySolids) {
        EXPECT_TRUE (std::any_of (aBefore.mySolids.begin(), aBefore.mySolids.end(), [&aSolid] (const std::pair<double, double>& theOther) {
            return STEPBridge_Test_Near (aSolid.first, theOther.first) && STEPBridge_Test_Near (aSolid.second, theOther.second);
        })) << aSolid.first;
    }
}

// An assembly written a file per part, its references then named as
// trj4_xr1-tc-214.stp of OCCT's test data (CAx-IF round 4) names them: the
// assignment's id a record label ("#102"), the part file's name the bare
// string of its external source, EXTERNAL_SOURCE('nut.stp'). The run reads
// every part file, ends with status 0 and no ERROR, and OCCT reads the
// written file as the whole assembly's solids and names. Each part was once
// "External file .../#102 is missing" and the model left empty.
TEST (STEPBridge_Test, ExternalFilesNamedByTheirSourceAreRead)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       anAssembly = aDir.path() + QStringLiteral ("/assembly.stp");
    ASSERT_NO_FATAL_FAILURE (STEPBridge_Test_WritePerPart (aUser, aDir.path(), anAssembly));
    const QString aWhole = aDir.path() + QStringLiteral ("/whole.stp");
    ASSERT_EQ (STEPBridge_Test_Convert (aUser, aDir.path(), { QStringLiteral ("-i"), anAssembly, QStringLiteral ("-e"), aWhole }).myStatus, 0);
    std::string       aText = TornavellTest::ReadText (anAssembly).toStdString();
    const std::regex  anAssignment ("#([0-9]+)=APPLIED_EXTERNAL_IDENTIFICATION_ASSIGNMENT\\('([^']+)',(#[0-9]+),(#[0-9]+),");
    std::vector<std::pair<std::string, std::string>> aSources; // the source's record, the file's name
    for (std::sregex_iterator anIt (aText.begin(), aText.end(), anAssignment), anEnd; anIt != anEnd; ++anIt) {
        aSources.emplace_back ((*anIt)[4].str(), (*anIt)[2].str());
    }
    ASSERT_EQ (aSources.size(), 5u);
    aText = std::regex_replace (aText, std::regex ("(#([0-9]+)=APPLIED_EXTERNAL_IDENTIFICATION_ASSIGNMENT\\()'[^']+'"), "$1'#$2'");
    for (const auto& aSource : aSources) {
        const std::string aRecord = aSource.first + "=EXTERNAL_SOURCE(IDENTIFIER(''));";
        const size_t      anAt    = aText.find (aRecord);
        ASSERT_NE (anAt, std::string::npos) << aRecord;
        aText.replace (anAt, aRecord.size(), aSource.first + "=EXTERNAL_SOURCE('" + aSource.second + "');");
    }
    ASSERT_TRUE (TornavellTest::WriteBytes (anAssembly, QByteArray::fromStdString (aText)));
    const QString aRead   = aDir.path() + QStringLiteral ("/read.stp");
    const auto    aResult = STEPBridge_Test_Convert (aUser, aDir.path(), { QStringLiteral ("-i"), anAssembly, QStringLiteral ("-e"), aRead });
    const std::string aConsole = aResult.myOut.toStdString() + aResult.myErr.toStdString();
    EXPECT_EQ (aResult.myStatus, 0) << aConsole;
    EXPECT_EQ (aConsole.find ("ERROR"), std::string::npos) << aConsole;
    const STEPBridge_Test_Peer aBefore = STEPBridge_Test_ReadPeer (aWhole);
    const STEPBridge_Test_Peer anAfter = STEPBridge_Test_ReadPeer (aRead);
    EXPECT_EQ (anAfter.myNames, aBefore.myNames);
    STEPBridge_Test_ExpectSameSolids (anAfter, aBefore);
}

namespace {

//! The entities of a file's DATA section by number.
std::map<long, std::string> STEPBridge_Test_Entities (const std::string& theText)
{
    std::map<long, std::string> anEntities;
    const size_t                aData = theText.find ("DATA;");
    std::istringstream          aStream (theText.substr (aData + 5, theText.find ("ENDSEC;", aData) - aData - 5));
    for (std::string anEntity; std::getline (aStream, anEntity, ';');) {
        const size_t aHash = anEntity.find ('#');
        if (aHash != std::string::npos) {
            anEntities[std::atol (anEntity.c_str() + aHash + 1)] = anEntity.substr (aHash);
        }
    }
    return anEntities;
}

//! Written by the kit's writer from a box: the solid as the part's shape,
//! and beside it, related to it, the same box as an edge-based wireframe
//! (taken with everything it refers to from a wireframe write, renumbered).
std::string STEPBridge_Test_SolidAndWireframe()
{
    std::string aTexts[2];
    for (int aType : { 0, 4 }) {
        ModelData_Model aModel;
        aModel.AddRoot (velto::ModelData_Part (velto::ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (10., 20., 30.).Shape()),
                                               velto::Base_UTF16String ("box")));
        velto::STEP_Writer aWriter;
        aWriter.Parameters().PreferredBRepRepresentationType() = aType;
        std::ostringstream aStream;
        if (!aWriter.Transfer (aModel) || !aWriter.WriteFile (aStream)) {
            return std::string();
        }
        aTexts[aType == 0 ? 0 : 1] = aStream.str();
    }
    const std::map<long, std::string> aWire = STEPBridge_Test_Entities (aTexts[1]);
    const auto aRepresentation = std::find_if (aWire.begin(), aWire.end(), [] (const auto& theEntity) {
        return theEntity.second.find ("EDGE_BASED_WIREFRAME_SHAPE_REPRESENTATION") != std::string::npos;
    });
    const std::smatch aMain = [&aTexts] {
        std::smatch aMatch;
        static const std::regex THE_DEFINITION ("SHAPE_DEFINITION_REPRESENTATION\\(#\\d+,#(\\d+)\\)");
        std::regex_search (aTexts[0], aMatch, THE_DEFINITION);
        return aMatch;
    }();
    if (aRepresentation == aWire.end() || aMain.empty()) {
        return std::string();
    }
    const long                      aShift = 1000000;
    const std::regex                aReference ("#(\\d+)");
    std::set<long>                  aTaken;
    std::vector<long>               aQueue { aRepresentation->first };
    std::string                     anAdded;
    while (!aQueue.empty()) {
        const long anId = aQueue.back();
        aQueue.pop_back();
        if (!aTaken.insert (anId).second || !aWire.count (anId)) {
            continue;
        }
        const std::string& anEntity = aWire.at (anId);
        std::string        aRenumbered;
        auto               aLast = anEntity.cbegin();
        for (std::sregex_iterator anIt (anEntity.begin(), anEntity.end(), aReference), anEnd; anIt != anEnd; ++anIt) {
            const long aTarget = std::stol ((*anIt)[1].str());
            aQueue.push_back (aTarget);
            aRenumbered.append (aLast, (*anIt)[0].first).append ("#" + std::to_string (aTarget + aShift));
            aLast = (*anIt)[0].second;
        }
        anAdded += aRenumbered.append (aLast, anEntity.cend()) + ";\n";
    }
    anAdded += "#" + std::to_string (2 * aShift) + "=SHAPE_REPRESENTATION_RELATIONSHIP('','',#" + aMain[1].str() + ",#"
             + std::to_string (aRepresentation->first + aShift) + ");\n";
    std::string aText = aTexts[0];
    aText.insert (aText.find ("ENDSEC;", aText.find ("DATA;")), anAdded);
    return aText;
}

//! The kinds of the bodies of every part of a native file, sorted.
std::vector<int> STEPBridge_Test_BodyKinds (const QString& thePath)
{
    struct Collector : velto::ModelData_Model::VoidElementVisitor
    {
        void operator() (const velto::ModelData_Part& thePart) override
        {
            const velto::ModelData_BRepRepresentation aRep = thePart.BRepRepresentation();
            if (aRep.IsNull()) {
                return;
            }
            const velto::ModelData_BodyList& aBodies = aRep.Get();
            for (size_t i = 0; i < aBodies.Size(); ++i) {
                myKinds.push_back (static_cast<int> (aBodies.Element (i).BodyType()));
            }
        }
        std::vector<int> myKinds;
    } aCollector;
    ModelData_Model aModel;
    if (aModel.Open (velto::Base_UTF16String (thePath.toUtf8().constData()))) {
        aModel.Accept (aCollector);
    }
    std::sort (aCollector.myKinds.begin(), aCollector.myKinds.end());
    return aCollector.myKinds;
}

} // namespace

// The body type from a "-s" file reaches the reader: of a part shaped both
// as a solid and as a wireframe related to it, it chooses what the model
// gets. Read automatically, the part gets both, as all: representations
// related to the main one make up one shape (a hybrid model), they are no
// choice.
TEST (STEPBridge_Test, SettingsFileReachesTheReader)
{
    QTemporaryDir aDir;
    const QString anInput = aDir.path() + QStringLiteral ("/both.stp");
    const std::string aFixture = STEPBridge_Test_SolidAndWireframe();
    ASSERT_FALSE (aFixture.empty());
    ASSERT_TRUE (TornavellTest::WriteText (anInput, QString::fromStdString (aFixture)));

    const int aSolid = velto::ModelData_BT_Solid, aWire = velto::ModelData_BT_Wireframe;
    const struct
    {
        const char*      myName;
        const char*      mySettings;
        std::vector<int> myKinds;
    } aCases[] = {
        { "auto", "", { aWire, aSolid } },
        { "solid", "brep.type=2\n", { aSolid } },
        { "all", "brep.type=1\n", { aWire, aSolid } },
        { "wireframe", "brep.type=4\n", { aWire } },
    };
    TornavellTest::User aUser;
    for (const auto& aCase : aCases) {
        const QString aName = QString::fromLatin1 (aCase.myName);
        const QString aSettings = aDir.path() + QStringLiteral ("/") + aName + QStringLiteral (".ini");
        ASSERT_TRUE (TornavellTest::WriteText (aSettings, QStringLiteral ("[%7Bac61d53b-18dc-467b-b3d0-1f91f0d955ff%7D]\n")
                                                              + QString::fromLatin1 (aCase.mySettings)));
        const QString anOut = aDir.path() + QStringLiteral ("/") + aName + QStringLiteral (".xml");
        const auto aResult = STEPBridge_Test_Convert (aUser, aDir.path(),
                                                      { QStringLiteral ("-i"), anInput, QStringLiteral ("-s"), aSettings,
                                                        QStringLiteral ("-e"), anOut });
        ASSERT_EQ (aResult.myStatus, 0) << aCase.myName << "\n" << aResult.myOut.toStdString();
        EXPECT_EQ (STEPBridge_Test_BodyKinds (anOut), aCase.myKinds) << aCase.myName;
    }
}

// Line ends mean nothing in an exchange file: screw.step with its line
// feeds turned into CR, CR LF or nothing converts to the same solids, as
// OCCT reads them, as the file itself.
TEST (STEPBridge_Test, AnyLineEndsConvert)
{
    QFile aSource (STEPBridge_Test_Data ("screw.step"));
    ASSERT_TRUE (aSource.open (QIODevice::ReadOnly));
    const QByteArray aText = aSource.readAll();
    ASSERT_FALSE (aText.contains ('\r'));
    const STEPBridge_Test_Peer anExpected = STEPBridge_Test_ReadPeer (aSource.fileName());
    ASSERT_FALSE (anExpected.mySolids.empty());
    const std::pair<const char*, QByteArray> THE_ENDS[] = { { "CR", "\r" }, { "CRLF", "\r\n" }, { "none", "" } };
    TornavellTest::User aUser;
    for (const auto& anEnd : THE_ENDS) {
        SCOPED_TRACE (anEnd.first);
        QTemporaryDir aDir;
        const QString anInput = aDir.path() + QStringLiteral ("/in.step");
        const QString anOut = aDir.path() + QStringLiteral ("/out.step");
        QFile aFile (anInput);
        ASSERT_TRUE (aFile.open (QIODevice::WriteOnly));
        aFile.write (QByteArray (aText).replace ('\n', anEnd.second));
        aFile.close();
        const auto aResult = STEPBridge_Test_Convert (aUser, aDir.path(), { QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), anOut });
        ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("ERROR"))) << aResult.myErr.toStdString();
        STEPBridge_Test_ExpectSameSolids (STEPBridge_Test_ReadPeer (anOut), anExpected);
    }
}

// A file cut after its data section, before END-ISO-10303-21;: what is there
// converts, but the run tells the cut as an error by its byte and ends with
// losses, never a plain "Done."; OCCT reads the written solids as the whole
// file's.
TEST (STEPBridge_Test, FileCutBeforeItsEndIsAnError)
{
    QFile aSource (STEPBridge_Test_Data ("screw.step"));
    ASSERT_TRUE (aSource.open (QIODevice::ReadOnly));
    const QByteArray aWhole = aSource.readAll();
    const int anEnd = aWhole.lastIndexOf ("END-ISO-10303-21;");
    ASSERT_GT (anEnd, 0);
    const QByteArray aCut = aWhole.left (anEnd);
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       anInput = aDir.path() + QStringLiteral ("/cut.step");
    ASSERT_TRUE (TornavellTest::WriteBytes (anInput, aCut));
    const TornavellTest::Result aResult = TornavellTest::Convert (aUser.Environment(), aDir.path(), anInput, QStringLiteral ("out.step"));
    const std::string aConsole = (aResult.myOut + aResult.myErr).toStdString();
    EXPECT_EQ (aResult.myStatus, 3) << aConsole;
    EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("ERROR: Invalid file: it ends at byte %1 without END-ISO-10303-21; after its data "
                                                         "section; the file may be truncated. What could be read is kept\n")
                                             .arg (aCut.size())))
        << aConsole;
    EXPECT_TRUE (aResult.myOut.endsWith (QStringLiteral ("Done, with losses: see the errors above\n"))) << aConsole;
    STEPBridge_Test_ExpectSameSolids (STEPBridge_Test_ReadPeer (aDir.path() + QStringLiteral ("/out.step")),
                                      STEPBridge_Test_ReadPeer (aSource.fileName()));
}

// Faces cut from OCCT's public test data (LGPL 2.1 with OCCT's exception):
// two curve-bounded planes of trj4_k1_geo-tc-214.stp (the CAx-IF round 4
// key) whose boundary segments are trimmed lines and circles, each trim a
// bare real, "(0.0)" where the schema has PARAMETER_VALUE(0.0), one a square
// of 0.1 x 0.1 inch; the quarter cylinder of radius 500 and length 250 of
// bm2_pe_t4-B.stp, one of whose arcs runs against its circle,
// TRIMMED_CURVE(circle, 90, 0, .F.): the 90 degrees from 90 down to 0; and a
// face of trj4_s1-ai-214.stp on a DEGENERATE_TOROIDAL_SURFACE (a torus whose
// minor radius passes its major one). OCCT reads each face, with the area
// computed by hand where there is one; the converter's .brep holds the same
// faces, area for area, with status 0 and no ERROR. The bare trims once
// failed the export ("Failed to extract parameter for trim 1"), the reversed
// arc was read as the other 270 degrees of its circle, silently (a cylinder
// of three times the area), and the degenerate torus was an unknown type
// whose faces were lost, two solids of that file with them.
TEST (STEPBridge_Test, FacesOfOCCTsFilesAsOCCTReadsThem)
{
    struct Case
    {
        const char* Name;
        const char* Text;
        double      Area; //!< of the first face, by hand; 0 for none
    };
    static const Case THE_CASES[] = {
        { "bare trims", R"STEP(ISO-10303-21;
HEADER;
FILE_DESCRIPTION(('CAx 4th Joint Test Round - Test Model K1'),'1');
FILE_NAME('k1-tc-214_geo.stp','2000-05-31 T10:39:06',('SD Yates '),('Theorem Solutions Ltd'),'THEOREM SOLUTIONS CADDS -> AP214 DIS PREPROCESSOR 4.2.002','CADDS4X/5  - CAMU','AP Ranger   ');
FILE_SCHEMA(('AUTOMOTIVE_DESIGN { 1 2 10303 214 0 1 1 1 } '));
ENDSEC;
DATA;
#1=DIMENSIONAL_EXPONENTS(1.0,0.0,0.0,0.0,0.0,0.0,0.0);
#3=(NAMED_UNIT(*)SI_UNIT($,.STERADIAN.)SOLID_ANGLE_UNIT());
#4=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));
#5=LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(25.4),#4);
#6=(CONVERSION_BASED_UNIT('INCH',#5)LENGTH_UNIT()NAMED_UNIT(#1));
#7=(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.));
#12=APPLICATION_CONTEXT(
'Core Data for Automotive Mechanical Design Process');
#13=APPLICATION_PROTOCOL_DEFINITION('draft international standard',
'automotive_design',1999,#12);
#14=PRODUCT_CONTEXT(' ',#12,'mechanical');
#15=PRODUCT_DEFINITION_CONTEXT('part definition',#12,'design');
#16=PRODUCT('k1','key','Key for Surface Tests',(#14));
#17=PRODUCT_RELATED_PRODUCT_CATEGORY('part','',(#16));
#18=PRODUCT_DEFINITION_FORMATION_WITH_SPECIFIED_SOURCE('1',
'Initial Version',#16,.NOT_KNOWN.);
#19=PRODUCT_DEFINITION('CAx-Key','Design Definition',#18,#15);
#20=PRODUCT_DEFINITION_SHAPE('','',#19);
#491=CARTESIAN_POINT('#491',(4.3,-1.,1.0));
#492=DIRECTION('#492',(0.0,-1.,0.0));
#493=DIRECTION('#493',(-1.,0.0,0.0));
#494=AXIS2_PLACEMENT_3D('#494',#491,#492,#493);
#495=PLANE('#495',#494);
#496=CARTESIAN_POINT('#496',(4.3,-1.,0.05));
#497=DIRECTION('#497',(-1.,0.0,0.0));
#498=VECTOR('#498',#497,0.1);
#499=LINE('#499',#496,#498);
#500=TRIMMED_CURVE('#500',#499,(0.0),(1.0),.T.,.PARAMETER.);
#501=(BOUNDED_CURVE()CURVE()GEOMETRIC_REPRESENTATION_ITEM()
REPRESENTATION_ITEM('#501')SURFACE_CURVE(#500,(#495),.CURVE_3D.));
#502=COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.T.,#501);
#503=CARTESIAN_POINT('#503',(4.2,-1.,0.05));
#504=DIRECTION('#504',(0.0,0.0,-1.));
#505=VECTOR('#505',#504,0.1);
#506=LINE('#506',#503,#505);
#507=TRIMMED_CURVE('#507',#506,(0.0),(1.0),.T.,.PARAMETER.);
#508=(BOUNDED_CURVE()CURVE()GEOMETRIC_REPRESENTATION_ITEM()
REPRESENTATION_ITEM('#508')SURFACE_CURVE(#507,(#495),.CURVE_3D.));
#509=COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.T.,#508);
#510=CARTESIAN_POINT('#510',(4.3,-1.,-0.05));
#511=DIRECTION('#511',(-1.,0.0,0.0));
#512=VECTOR('#512',#511,0.1);
#513=LINE('#513',#510,#512);
#514=TRIMMED_CURVE('#514',#513,(0.0),(1.0),.T.,.PARAMETER.);
#515=(BOUNDED_CURVE()CURVE()GEOMETRIC_REPRESENTATION_ITEM()
REPRESENTATION_ITEM('#515')SURFACE_CURVE(#514,(#495),.CURVE_3D.));
#516=COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.F.,#515);
#517=CARTESIAN_POINT('#517',(4.3,-1.,0.05));
#518=DIRECTION('#518',(0.0,0.0,-1.));
#519=VECTOR('#519',#518,0.1);
#520=LINE('#520',#517,#519);
#521=TRIMMED_CURVE('#521',#520,(0.0),(1.0),.T.,.PARAMETER.);
#522=(BOUNDED_CURVE()CURVE()GEOMETRIC_REPRESENTATION_ITEM()
REPRESENTATION_ITEM('#522')SURFACE_CURVE(#521,(#495),.CURVE_3D.));
#523=COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.F.,#522);
#524=BOUNDARY_CURVE('#524',(#502,#509,#516,#523),.F.);
#525=CURVE_BOUNDED_SURFACE('#525',#495,(#524),.F.);
#526=GEOMETRIC_SET('#526',(#525));
#2719=CARTESIAN_POINT('#2719',(3.9,0.0,0.0));
#2720=DIRECTION('#2720',(1.0,0.0,0.0));
#2721=DIRECTION('#2721',(0.0,1.0,0.0));
#2722=AXIS2_PLACEMENT_3D('#2722',#2719,#2720,#2721);
#2723=PLANE('#2723',#2722);
#2724=CARTESIAN_POINT('#2724',(3.9,0.0,0.0));
#2725=DIRECTION('#2725',(1.0,0.0,0.0));
#2726=DIRECTION('#2726',(0.0,1.0,0.0));
#2727=AXIS2_PLACEMENT_3D('#2727',#2724,#2725,#2726);
#2728=CIRCLE('#2728',#2727,0.2);
#2729=TRIMMED_CURVE('#2729',#2728,(3.14159265),(6.28318531),.T.,
.PARAMETER.);
#2730=(BOUNDED_CURVE()CURVE()GEOMETRIC_REPRESENTATION_ITEM()
REPRESENTATION_ITEM('#2730')SURFACE_CURVE(#2729,(#2723),.CURVE_3D.));
#2731=COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.T.,#2730);
#2732=CARTESIAN_POINT('#2732',(3.9,0.0,0.0));
#2733=DIRECTION('#2733',(1.0,0.0,0.0));
#2734=DIRECTION('#2734',(0.0,1.0,0.0));
#2735=AXIS2_PLACEMENT_3D('#2735',#2732,#2733,#2734);
#2736=CIRCLE('#2736',#2735,0.2);
#2737=TRIMMED_CURVE('#2737',#2736,(0.0),(3.14159265),.T.,.PARAMETER.);
#2738=(BOUNDED_CURVE()CURVE()GEOMETRIC_REPRESENTATION_ITEM()
REPRESENTATION_ITEM('#2738')SURFACE_CURVE(#2737,(#2723),.CURVE_3D.));
#2739=COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.T.,#2738);
#2740=BOUNDARY_CURVE('#2740',(#2731,#2739),.F.);
#2741=CARTESIAN_POINT('#2741',(3.9,0.0,0.0));
#2742=DIRECTION('#2742',(1.0,0.0,0.0));
#2743=DIRECTION('#2743',(0.0,1.0,0.0));
#2744=AXIS2_PLACEMENT_3D('#2744',#2741,#2742,#2743);
#2745=CIRCLE('#2745',#2744,0.15);
#2746=TRIMMED_CURVE('#2746',#2745,(3.14159265),(6.28318531),.T.,
.PARAMETER.);
#2747=(BOUNDED_CURVE()CURVE()GEOMETRIC_REPRESENTATION_ITEM()
REPRESENTATION_ITEM('#2747')SURFACE_CURVE(#2746,(#2723),.CURVE_3D.));
#2748=COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.F.,#2747);
#2749=CARTESIAN_POINT('#2749',(3.9,0.0,0.0));
#2750=DIRECTION('#2750',(1.0,0.0,0.0));
#2751=DIRECTION('#2751',(0.0,1.0,0.0));
#2752=AXIS2_PLACEMENT_3D('#2752',#2749,#2750,#2751);
#2753=CIRCLE('#2753',#2752,0.15);
#2754=TRIMMED_CURVE('#2754',#2753,(6.28318531),(9.42477796),.T.,
.PARAMETER.);
#2755=(BOUNDED_CURVE()CURVE()GEOMETRIC_REPRESENTATION_ITEM()
REPRESENTATION_ITEM('#2755')SURFACE_CURVE(#2754,(#2723),.CURVE_3D.));
#2756=COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.F.,#2755);
#2757=BOUNDARY_CURVE('#2757',(#2748,#2756),.F.);
#2758=CURVE_BOUNDED_SURFACE('#2758',#2723,(#2740,#2757),.F.);
#2759=GEOMETRIC_SET('#2759',(#2758));
#5202=(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNIT_ASSIGNED_CONTEXT((
#6,#7,#3))REPRESENTATION_CONTEXT('MASTER','3D'));
#5203=GEOMETRICALLY_BOUNDED_SURFACE_SHAPE_REPRESENTATION('#5203',(#526,#2759),#5202);
#5205=SHAPE_DEFINITION_REPRESENTATION(#20,#5203);
ENDSEC;
END-ISO-10303-21;
)STEP", 2.54 * 2.54 },
        { "reversed arc", R"STEP(ISO-10303-21;
HEADER;
FILE_DESCRIPTION((''),'1');
FILE_NAME('PE_T4','1997-02-07T18:04:57',('muschik'),(''),
'PRO/ENGINEER BY PARAMETRIC TECHNOLOGY CORPORATION, 9652',
'PRO/ENGINEER BY PARAMETRIC TECHNOLOGY CORPORATION, 9652','');
FILE_SCHEMA(('AUTOMOTIVE_DESIGN_CC2 { 1 2 10303 214 -1 1 5 2 }'));
ENDSEC;
DATA;
#27=(GEOMETRIC_REPRESENTATION_CONTEXT(2)PARAMETRIC_REPRESENTATION_CONTEXT()REPRESENTATION_CONTEXT('ID1','2'));
#133=CARTESIAN_POINT('',(5.E2,0.E0,-5.E2));
#134=DIRECTION('',(0.E0,1.E0,0.E0));
#135=DIRECTION('',(0.E0,0.E0,1.E0));
#136=AXIS2_PLACEMENT_3D('',#133,#134,#135);
#139=DIRECTION('',(0.E0,-1.E0,0.E0));
#140=VECTOR('',#139,2.5E2);
#141=CARTESIAN_POINT('',(1.E3,0.E0,-5.E2));
#142=LINE('',#141,#140);
#144=CARTESIAN_POINT('',(5.E2,-2.5E2,-5.E2));
#145=DIRECTION('',(0.E0,-1.E0,0.E0));
#146=DIRECTION('',(1.E0,0.E0,0.E0));
#147=AXIS2_PLACEMENT_3D('',#144,#145,#146);
#150=DIRECTION('',(0.E0,1.E0,0.E0));
#151=VECTOR('',#150,2.5E2);
#152=CARTESIAN_POINT('',(5.E2,-2.5E2,0.E0));
#153=LINE('',#152,#151);
#155=CARTESIAN_POINT('',(5.E2,0.E0,-5.E2));
#156=DIRECTION('',(0.E0,1.E0,0.E0));
#157=DIRECTION('',(1.E0,0.E0,0.E0));
#158=AXIS2_PLACEMENT_3D('',#155,#156,#157);
#159=CYLINDRICAL_SURFACE('',#158,5.E2);
#160=DIRECTION('',(1.E0,0.E0));
#161=VECTOR('',#160,9.E1);
#162=CARTESIAN_POINT('',(2.7E2,0.E0));
#163=LINE('',#162,#161);
#164=TRIMMED_CURVE('',#163,(PARAMETER_VALUE(0.E0)),(PARAMETER_VALUE(1.E0)),.T.,.UNSPECIFIED.);
#165=DEFINITIONAL_REPRESENTATION('',(#164),#27);
#166=PCURVE('',#159,#165);
#167=DIRECTION('',(0.E0,-1.E0));
#168=VECTOR('',#167,2.5E2);
#169=CARTESIAN_POINT('',(3.6E2,0.E0));
#170=LINE('',#169,#168);
#171=TRIMMED_CURVE('',#170,(PARAMETER_VALUE(0.E0)),(PARAMETER_VALUE(1.E0)),.T.,.UNSPECIFIED.);
#172=DEFINITIONAL_REPRESENTATION('',(#171),#27);
#173=PCURVE('',#159,#172);
#174=DIRECTION('',(-1.E0,0.E0));
#175=VECTOR('',#174,9.E1);
#176=CARTESIAN_POINT('',(3.6E2,-2.5E2));
#177=LINE('',#176,#175);
#178=TRIMMED_CURVE('',#177,(PARAMETER_VALUE(0.E0)),(PARAMETER_VALUE(1.E0)),.T.,.UNSPECIFIED.);
#179=DEFINITIONAL_REPRESENTATION('',(#178),#27);
#180=PCURVE('',#159,#179);
#181=DIRECTION('',(0.E0,1.E0));
#182=VECTOR('',#181,2.5E2);
#183=CARTESIAN_POINT('',(2.7E2,-2.5E2));
#184=LINE('',#183,#182);
#185=TRIMMED_CURVE('',#184,(PARAMETER_VALUE(0.E0)),(PARAMETER_VALUE(1.E0)),.T.,.UNSPECIFIED.);
#186=DEFINITIONAL_REPRESENTATION('',(#185),#27);
#187=PCURVE('',#159,#186);
#197=CURVE_BOUNDED_SURFACE('',#159,(#196),.F.);
#69=GEOMETRIC_SET('',(#197));
#869=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));
#870=DIMENSIONAL_EXPONENTS(0.E0,0.E0,0.E0,0.E0,0.E0,0.E0,0.E0);
#871=(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.));
#872=PLANE_ANGLE_MEASURE_WITH_UNIT(PLANE_ANGLE_MEASURE(1.745329251994E-2),#871);
#873=(CONVERSION_BASED_UNIT('DEGREE',#872)NAMED_UNIT(#870)PLANE_ANGLE_UNIT());
#874=(NAMED_UNIT(*)SI_UNIT($,.STERADIAN.)SOLID_ANGLE_UNIT());
#875=UNCERTAINTY_MEASURE_WITH_UNIT(LENGTH_MEASURE(3.446599718419E-1),#869,
'distance_accuracy_value',
'Maximum model space distance between geometric entities at asserted connectivities');
#876=(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT(
(#875))GLOBAL_UNIT_ASSIGNED_CONTEXT((#869,#873,#874))REPRESENTATION_CONTEXT
('ID2','3'));
#878=APPLICATION_CONTEXT
('CONFIGURATION CONTROLLED 3D DESIGNS OF MECHANICAL PARTS AND ASSEMBLIES');
#879=APPLICATION_PROTOCOL_DEFINITION('international standard',
'automotive_design',1994,#878);
#880=DESIGN_CONTEXT('',#878,'design');
#881=MECHANICAL_CONTEXT('',#878,'mechanical');
#882=PRODUCT('PE_T4','PE_T4','NOT SPECIFIED',(#881));
#883=PRODUCT_DEFINITION_FORMATION_WITH_SPECIFIED_SOURCE('2','LAST_VERSION',#882,
.MADE.);
#137=CIRCLE('',#136,5.E2);
#138=TRIMMED_CURVE('',#137,(PARAMETER_VALUE(0.E0)),(PARAMETER_VALUE(9.E1)),.T.,.UNSPECIFIED.);
#143=TRIMMED_CURVE('',#142,(PARAMETER_VALUE(0.E0)),(PARAMETER_VALUE(1.E0)),.T.,.UNSPECIFIED.);
#148=CIRCLE('',#147,5.E2);
#149=TRIMMED_CURVE('',#148,(PARAMETER_VALUE(9.E1)),(PARAMETER_VALUE(0.E0)),.F.,.UNSPECIFIED.);
#154=TRIMMED_CURVE('',#153,(PARAMETER_VALUE(0.E0)),(PARAMETER_VALUE(1.E0)),.T.,.UNSPECIFIED.);
#188=SURFACE_CURVE('',#138,(#166),.PCURVE_S1.);
#189=COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.T.,#188);
#190=SURFACE_CURVE('',#143,(#173),.PCURVE_S1.);
#191=COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.T.,#190);
#192=SURFACE_CURVE('',#149,(#180),.PCURVE_S1.);
#193=COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.F.,#192);
#194=SURFACE_CURVE('',#154,(#187),.PCURVE_S1.);
#195=COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.F.,#194);
#196=OUTER_BOUNDARY_CURVE('',(#189,#191,#193,#195),.F.);
#877=GEOMETRICALLY_BOUNDED_SURFACE_SHAPE_REPRESENTATION('',(#69),#876);
#884=PRODUCT_DEFINITION('design','',#883,#880);
#885=PRODUCT_DEFINITION_SHAPE('','SHAPE FOR PE_T4.',#884);
#886=SHAPE_DEFINITION_REPRESENTATION(#885,#877);
ENDSEC;
END-ISO-10303-21;
)STEP", M_PI / 2. * 500. * 250. },
        { "degenerate torus", R"STEP(ISO-10303-21;
HEADER;
FILE_DESCRIPTION(('one face of trj4_s1-ai-214.stp'),'2;1');
FILE_NAME('face.stp','2000-01-01T00:00:00',(''),(''),'','','');
FILE_SCHEMA(('AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }'));
ENDSEC;
DATA;
#57=DEGENERATE_TOROIDAL_SURFACE('',#2077,2.3,5.1,.T.);
#796=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.CENTI.,.METRE.));
#805=(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.));
#814=(NAMED_UNIT(*)SI_UNIT($,.STERADIAN.)SOLID_ANGLE_UNIT());
#823=UNCERTAINTY_MEASURE_WITH_UNIT(LENGTH_MEASURE(1.E-006),#796,'DISTANCE_ACCURACY_VALUE','Maximum model space distance between geometric entities at asserted connectivities');
#832=(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT((#823))GLOBAL_UNIT_ASSIGNED_CONTEXT((#814,#805,#796))REPRESENTATION_CONTEXT('ID1','3D'));
#934=VERTEX_POINT('',#2709);
#936=VERTEX_POINT('',#2714);
#1057=CIRCLE('',#2075,7.4);
#1059=CIRCLE('',#2078,2.2);
#1134=EDGE_CURVE('',#934,#934,#1057,.T.);
#1136=EDGE_CURVE('',#936,#936,#1059,.T.);
#1335=ORIENTED_EDGE('',*,*,#1136,.F.);
#1336=ORIENTED_EDGE('',*,*,#1134,.T.);
#1647=EDGE_LOOP('',(#1335));
#1648=EDGE_LOOP('',(#1336));
#1809=FACE_BOUND('',#1647,.T.);
#1810=FACE_BOUND('',#1648,.T.);
#1948=ADVANCED_FACE('',(#1809,#1810),#57,.T.);
#2075=AXIS2_PLACEMENT_3D('',#2708,#2315,#2316);
#2077=AXIS2_PLACEMENT_3D('',#2712,#2319,$);
#2078=AXIS2_PLACEMENT_3D('',#2713,#2320,#2321);
#2315=DIRECTION('',(1.,0.,0.));
#2316=DIRECTION('',(0.,7.4,0.));
#2319=DIRECTION('',(1.,0.,0.));
#2320=DIRECTION('',(1.,0.,0.));
#2321=DIRECTION('',(0.,2.2,0.));
#2708=CARTESIAN_POINT('',(5.00400160128128,0.,0.));
#2709=CARTESIAN_POINT('',(5.00400160128128,7.4,0.));
#2712=CARTESIAN_POINT('',(5.00400160128128,0.,0.));
#2713=CARTESIAN_POINT('',(10.1030211148741,0.,0.));
#2714=CARTESIAN_POINT('',(10.1030211148741,2.2,0.));
#9000=APPLICATION_CONTEXT('automotive design');
#9001=APPLICATION_PROTOCOL_DEFINITION('international standard','automotive_design',2000,#9000);
#9002=PRODUCT_CONTEXT('',#9000,'mechanical');
#9003=PRODUCT('face','face','',(#9002));
#9004=PRODUCT_DEFINITION_FORMATION('','',#9003);
#9005=PRODUCT_DEFINITION_CONTEXT('part definition',#9000,'design');
#9006=PRODUCT_DEFINITION('design','',#9004,#9005);
#9007=PRODUCT_DEFINITION_SHAPE('','',#9006);
#9008=OPEN_SHELL('',(#1948));
#9009=SHELL_BASED_SURFACE_MODEL('',(#9008));
#9010=MANIFOLD_SURFACE_SHAPE_REPRESENTATION('',(#9009),#832);
#9011=SHAPE_DEFINITION_REPRESENTATION(#9007,#9010);
ENDSEC;
END-ISO-10303-21;
)STEP", 0. },
    };
    auto anAreas = [] (const TopoDS_Shape& theShape) {
        std::vector<double> aList;
        for (TopExp_Explorer anIt (theShape, TopAbs_FACE); anIt.More(); anIt.Next()) {
            GProp_GProps aProps;
            BRepGProp::SurfaceProperties (anIt.Current(), aProps, 1e-9);
            aList.push_back (aProps.Mass());
        }
        return aList;
    };
    TornavellTest::User aUser;
    // A failed assertion ends its case only.
    auto aCheck = [&] (const Case& aCase) {
        QTemporaryDir aDir;
        const QString anInput = aDir.path() + QStringLiteral ("/in.stp");
        ASSERT_TRUE (TornavellTest::WriteBytes (anInput, QByteArray (aCase.Text)));
        const TornavellTest::Result aResult = TornavellTest::Convert (aUser.Environment(), aDir.path(), anInput, QStringLiteral ("out.brep"));
        const std::string aConsole = (aResult.myOut + aResult.myErr).toStdString();
        EXPECT_EQ (aResult.myStatus, 0) << aConsole;
        EXPECT_FALSE (aResult.myOut.contains (QStringLiteral ("ERROR")) || aResult.myErr.contains (QStringLiteral ("ERROR"))) << aConsole;
        STEPControl_Reader aPeer;
        ASSERT_EQ (aPeer.ReadFile (anInput.toLocal8Bit().constData()), IFSelect_RetDone);
        ASSERT_GT (aPeer.TransferRoots(), 0);
        const std::vector<double> aTheirs = anAreas (aPeer.OneShape());
        ASSERT_FALSE (aTheirs.empty());
        if (aCase.Area > 0.) {
            EXPECT_NEAR (aTheirs[0], aCase.Area, 1e-9 * aCase.Area);
        }
        TopoDS_Shape aShape;
        BRep_Builder aBuilder;
        ASSERT_TRUE (BRepTools::Read (aShape, (aDir.path() + QStringLiteral ("/out.brep")).toLocal8Bit().constData(), aBuilder)) << aConsole;
        const std::vector<double> aMine = anAreas (aShape);
        ASSERT_EQ (aMine.size(), aTheirs.size()) << aConsole;
        for (size_t i = 0; i < aMine.size(); ++i) {
            EXPECT_NEAR (aMine[i], aTheirs[i], 1e-6 * aTheirs[i]) << i;
        }
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.Name);
        aCheck (aCase);
    }
}

// "NaN" or "inf" in place of a coordinate is no number of an exchange file:
// the run names the record whose parameter it reads as unset, and no vertex
// that OCCT reads from the written file stands at a place that is not one.
TEST (STEPBridge_Test, CoordinatesThatAreNoNumbersAreTold)
{
    QFile aSource (STEPBridge_Test_Data ("screw.step"));
    ASSERT_TRUE (aSource.open (QIODevice::ReadOnly));
    const QByteArray aWhole = aSource.readAll();
    const QByteArray aPoint = "#20 = CARTESIAN_POINT('',(-27.8196811084,";
    ASSERT_TRUE (aWhole.contains (aPoint));
    TornavellTest::User aUser;
    for (const char* aWord : { "NaN", "-inf" }) {
        SCOPED_TRACE (aWord);
        QTemporaryDir aDir;
        const QString anInput = aDir.path() + QStringLiteral ("/in.step");
        ASSERT_TRUE (TornavellTest::WriteBytes (
            anInput, QByteArray (aWhole).replace (aPoint, "#20 = CARTESIAN_POINT('',(" + QByteArray (aWord) + ",")));
        const TornavellTest::Result aResult = TornavellTest::Convert (aUser.Environment(), aDir.path(), anInput, QStringLiteral ("out.step"));
        const std::string aConsole = (aResult.myOut + aResult.myErr).toStdString();
        EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("WARNING: Entity #20: a parameter is not of the kind its attribute expects "
                                                             "(a number, an integer or a boolean); it is read as unset\n")))
            << aConsole;
        const STEPTest::PeerView aView = STEPTest::ReadPeer ((aDir.path() + QStringLiteral ("/out.step")).toStdString());
        int aVertices = 0;
        for (TopExp_Explorer anIt (aView.Shape, TopAbs_VERTEX); anIt.More(); anIt.Next(), ++aVertices) {
            const gp_Pnt aPnt = BRep_Tool::Pnt (TopoDS::Vertex (anIt.Current()));
            EXPECT_TRUE (std::isfinite (aPnt.X()) && std::isfinite (aPnt.Y()) && std::isfinite (aPnt.Z())) << aConsole;
        }
        EXPECT_GT (aVertices, 0) << aConsole;
    }
}

// A record lost from the file (a line deleted) that an assembly's placement
// names: the run says which number the file does not hold and which record
// needed it, an ERROR (the placement is read without its point), and OCCT
// reads the written sphere as the whole file's.
TEST (STEPBridge_Test, LostRecordThatOthersNameIsTold)
{
    QFile aSource (STEPBridge_Test_Data ("bug24283_spheres.stp"));
    ASSERT_TRUE (aSource.open (QIODevice::ReadOnly));
    QByteArray aText = aSource.readAll();
    const int  aLine = aText.indexOf ("\n#53 = CARTESIAN_POINT");
    ASSERT_GT (aLine, 0);
    aText.remove (aLine, aText.indexOf ('\n', aLine + 1) - aLine);
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       anInput = aDir.path() + QStringLiteral ("/lost.stp");
    ASSERT_TRUE (TornavellTest::WriteBytes (anInput, aText));
    const TornavellTest::Result aResult = TornavellTest::Convert (aUser.Environment(), aDir.path(), anInput, QStringLiteral ("out.step"));
    const std::string aConsole = (aResult.myOut + aResult.myErr).toStdString();
    EXPECT_EQ (aResult.myStatus, 3) << aConsole;
    EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("Reading %1:\n  ERROR: Invalid file: the file refers to 1 record number(s) that it does "
                                                         "not hold and the model needs (the first: #53, which #90 (AXIS2_PLACEMENT_3D) "
                                                         "refers to): what refers to them is read without them, and what they held is lost\n")
                                             .arg (anInput)))
        << aConsole;
    STEPBridge_Test_ExpectSameSolids (STEPBridge_Test_ReadPeer (aDir.path() + QStringLiteral ("/out.step")),
                                      STEPBridge_Test_ReadPeer (aSource.fileName()));
}

// The screw's solid with one face left out of its closed shell: the run
// says the body is read open, once, and ends with status 0; OCCT reads
// from the written file the other faces, as one shell with free edges and
// no solid. Once said without a word. The whole screw is read a solid,
// without that warning.
TEST (STEPBridge_Test, ClosedShellMissingAFaceIsTold)
{
    QFile aSource (STEPBridge_Test_Data ("screw.step"));
    ASSERT_TRUE (aSource.open (QIODevice::ReadOnly));
    const QByteArray aWhole = aSource.readAll();
    const QByteArray aShell = "#13 = CLOSED_SHELL('',(#14,#257,";
    ASSERT_TRUE (aWhole.contains (aShell));
    const QString anOpen = QStringLiteral ("WARNING: the product name: The closed shell of the body is read open: "
                                           "the faces that do not close are kept as open shells\n");
    TornavellTest::User aUser;
    int                 aWholeFaces = 0;
    for (const bool isOpen : { false, true }) {
        SCOPED_TRACE (isOpen ? "a face left out" : "whole");
        QTemporaryDir aDir;
        const QString anInput = aDir.path() + QStringLiteral ("/in.step");
        ASSERT_TRUE (TornavellTest::WriteBytes (anInput, isOpen ? QByteArray (aWhole).replace (aShell, "#13 = CLOSED_SHELL('',(#14,") : aWhole));
        const TornavellTest::Result aResult = TornavellTest::Convert (aUser.Environment(), aDir.path(), anInput, QStringLiteral ("out.step"));
        const std::string aConsole = (aResult.myOut + aResult.myErr).toStdString();
        EXPECT_EQ (aResult.myStatus, 0) << aConsole;
        EXPECT_FALSE ((aResult.myOut + aResult.myErr).contains (QStringLiteral ("ERROR"))) << aConsole;
        EXPECT_EQ (aResult.myErr.count (anOpen), isOpen ? 1 : 0) << aConsole;
        const STEPTest::PeerView aView = STEPTest::ReadPeer ((aDir.path() + QStringLiteral ("/out.step")).toStdString());
        int aFaces = 0, aSolids = 0, aFree = 0;
        for (TopExp_Explorer anIt (aView.Shape, TopAbs_FACE); anIt.More(); anIt.Next(), ++aFaces) {}
        for (TopExp_Explorer anIt (aView.Shape, TopAbs_SOLID); anIt.More(); anIt.Next(), ++aSolids) {}
        TopTools_IndexedDataMapOfShapeListOfShape aFacesOfEdges;
        TopExp::MapShapesAndAncestors (aView.Shape, TopAbs_EDGE, TopAbs_FACE, aFacesOfEdges);
        for (int i = 1; i <= aFacesOfEdges.Extent(); ++i) {
            aFree += aFacesOfEdges (i).Extent() == 1 && !BRep_Tool::Degenerated (TopoDS::Edge (aFacesOfEdges.FindKey (i))) ? 1 : 0;
        }
        if (!isOpen) {
            aWholeFaces = aFaces;
            EXPECT_EQ (aSolids, 1) << aConsole;
            EXPECT_EQ (aFree, 0) << aConsole;
        } else {
            EXPECT_EQ (aFaces, aWholeFaces - 1) << aConsole;
            EXPECT_EQ (aSolids, 0) << aConsole;
            EXPECT_GT (aFree, 0) << aConsole;
        }
    }
}

// An occurrence that puts a product inside itself, through a cycle of any
// length: the walk leaves out the occurrence that closes the cycle and names
// it, the run ends with losses, and OCCT reads from the written file the
// parts and solids of the undamaged file. The cycles through the top
// assembly left the file without a product no other places (no root), and
// so with nothing read.
TEST (STEPBridge_Test, AssemblyCycleLeavesOutTheOccurrenceThatClosesIt)
{
    QFile aSource (STEPBridge_Test_Data ("as1-oc-214-mat.stp"));
    ASSERT_TRUE (aSource.open (QIODevice::ReadOnly));
    const QByteArray aWhole = aSource.readAll();
    const int        anEnd  = aWhole.lastIndexOf ("ENDSEC;");
    ASSERT_GT (anEnd, 0);
    const STEPBridge_Test_Peer anOriginal = STEPBridge_Test_ReadPeer (aSource.fileName());
    // #5 the top assembly, #39 the rod assembly in it, #1170 a nut-bolt
    // assembly two levels below it.
    const struct
    {
        const char* myWhat;
        const char* myRecord;
        bool        myKeepsNames; //!< false: a part made an assembly by the occurrence
    } THE_CASES[] = {
        { "the top inside its rod assembly", "#39,#5", true },
        { "the top three levels below itself", "#1170,#5", true },
        { "the top inside itself", "#5,#5", true },
        { "the rod assembly inside its nut", "#742,#39", false },
    };
    TornavellTest::User aUser;
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myWhat);
        QTemporaryDir    aDir;
        const QByteArray aText = QByteArray (aWhole).insert (
            anEnd, QByteArray ("#99999 = NEXT_ASSEMBLY_USAGE_OCCURRENCE('14','back','',") + aCase.myRecord + ",$);\n");
        // The same file gives the same answer in every run.
        std::string aFirst;
        for (int aRun = 0; aRun < 2; ++aRun) {
            const TornavellTest::Result aResult =
                TornavellTest::ConvertBytes (aUser.Environment(), aDir.path(), QStringLiteral ("cycle.stp"), aText, QStringLiteral ("out.step"));
            const std::string aConsole = (aResult.myOut + aResult.myErr).toStdString();
            EXPECT_EQ (aResult.myStatus, 3) << aConsole;
            EXPECT_TRUE (aResult.myOut.endsWith (QStringLiteral ("Done, with losses: see the errors above\n"))) << aConsole;
            EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("  ERROR: STEP product structure: the occurrence #99999 ('14', 'back') places a "
                                                                 "product inside itself, closing a cycle of occurrences: it is skipped\n")))
                << aConsole;
            EXPECT_EQ (aResult.myErr.count (QStringLiteral ("closing a cycle")), 1) << aConsole;
            if (aRun == 0) {
                aFirst = aConsole;
            } else {
                EXPECT_EQ (aConsole, aFirst);
            }
        }
        const STEPBridge_Test_Peer aWritten = STEPBridge_Test_ReadPeer (aDir.path() + QStringLiteral ("/out.step"));
        if (aCase.myKeepsNames) {
            EXPECT_EQ (aWritten.myNames, anOriginal.myNames);
        }
        STEPBridge_Test_ExpectSameSolids (aWritten, anOriginal);
    }
}

//! Why the OCCT comparison of a converted file is not run here, or null.
//! The comparison of the largest files takes OCCT tens of seconds and is
//! left to the benchmark; the other is a difference of the kit's STEP
//! reader and writer themselves, which their own tests track.
//! How near OCCT's figures of the written files must come to the source's:
//! one part in a million, but where a known change of the kit's is larger.
double STEPBridge_Test_Tolerance (const QString& theInput)
{
    // The kit's reader and writer change a solid's volume by 4e-5 relative.
    return QFileInfo (theInput).fileName() == QStringLiteral ("linkrods.step") ? 1.e-4 : 1.e-6;
}

class STEPBridge_ConvertTest : public ::testing::TestWithParam<std::string>
{};

// Each shared STEP file to the native format and to STEP, the native file
// to STEP again; OCCT reads the same parts, names and solids from the
// written files as from the input.
TEST_P (STEPBridge_ConvertTest, NativeAndStepKeepTheModel)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       anInput  = STEPBridge_Test_Data (GetParam().c_str());
    const QString       aNative  = aDir.path() + QStringLiteral ("/out.xml");
    const QString       aStep    = aDir.path() + QStringLiteral ("/out.step");
    const QString       aAgain   = aDir.path() + QStringLiteral ("/again.stp");
    auto aResult = STEPBridge_Test_Convert (aUser, aDir.path(),
                                            { QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), aNative, aStep });
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    aResult = STEPBridge_Test_Convert (aUser, aDir.path(), { QStringLiteral ("-i"), aNative, QStringLiteral ("-e"), aAgain });
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();

    const double               aTolerance = STEPBridge_Test_Tolerance (anInput);
    const auto                 isNear     = [aTolerance] (double theA, double theB) {
        return std::abs (theA - theB) <= aTolerance * std::max ({ std::abs (theA), std::abs (theB), 1.e-12 });
    };
    const STEPBridge_Test_Peer anExpected = STEPBridge_Test_ReadPeer (anInput);
    for (const QString& aPath : { aStep, aAgain }) {
        SCOPED_TRACE (aPath.toStdString());
        const STEPBridge_Test_Peer aWritten = STEPBridge_Test_ReadPeer (aPath);
        EXPECT_EQ (aWritten.myNames, anExpected.myNames);
        ASSERT_EQ (aWritten.mySolids.size(), anExpected.mySolids.size());
        for (size_t i = 0; i < anExpected.mySolids.size(); ++i) {
            EXPECT_PRED2 (isNear, aWritten.mySolids[i].first, anExpected.mySolids[i].first) << "volume " << i;
            EXPECT_PRED2 (isNear, aWritten.mySolids[i].second, anExpected.mySolids[i].second) << "area " << i;
        }
    }
}

std::vector<std::string> STEPBridge_Test_Files()
{
    std::vector<std::string> aNames;
    const QDir aData (TornavellTest::DataPath (QStringLiteral ("step")));
    for (const QString& aName : aData.entryList ({ QStringLiteral ("*.stp"), QStringLiteral ("*.step") }, QDir::Files)) {
        aNames.push_back (aName.toStdString());
    }
    return aNames;
}

INSTANTIATE_TEST_SUITE_P (SharedFiles, STEPBridge_ConvertTest, ::testing::ValuesIn (STEPBridge_Test_Files()),
                          [] (const ::testing::TestParamInfo<std::string>& theInfo) {
                              std::string aName = theInfo.param;
                              for (char& aChar : aName) {
                                  aChar = std::isalnum (static_cast<unsigned char> (aChar)) ? aChar : '_';
                              }
                              return aName;
                          });

//! The number of faces OCCT reads from a STEP or .brep file.
int STEPBridge_Test_NbFaces (const QString& thePath)
{
    TopoDS_Shape aShape;
    if (QFileInfo (thePath).suffix() == QStringLiteral ("brep")) {
        BRep_Builder aBuilder;
        BRepTools::Read (aShape, thePath.toLocal8Bit().constData(), aBuilder);
    } else {
        aShape = STEPTest::ReadPeer (thePath.toStdString()).Shape;
    }
    int aNb = 0;
    for (TopExp_Explorer anIt (aShape, TopAbs_FACE); anIt.More(); anIt.Next()) {
        ++aNb;
    }
    return aNb;
}

//! The first line where two files differ, with its number, or empty.
std::string STEPBridge_Test_FirstDifference (const QString& theFirst, const QString& theSecond)
{
    QFile aFirst (theFirst), aSecond (theSecond);
    if (!aFirst.open (QIODevice::ReadOnly) || !aSecond.open (QIODevice::ReadOnly)) {
        return "unreadable output";
    }
    const QList<QByteArray> aLines = aFirst.readAll().split ('\n'), anOthers = aSecond.readAll().split ('\n');
    for (int i = 0; i < std::max (aLines.size(), anOthers.size()); ++i) {
        const QByteArray aLine  = i < aLines.size() ? aLines[i] : QByteArray ("<end>");
        const QByteArray anOther = i < anOthers.size() ? anOthers[i] : QByteArray ("<end>");
        if (aLine != anOther) {
            return "line " + std::to_string (i + 1) + ":\n  " + aLine.left (160).toStdString() + "\n  " + anOther.left (160).toStdString();
        }
    }
    return std::string();
}

class STEPBridge_RunsTest : public ::testing::TestWithParam<std::string>
{};

// A model converted again gives the same file, whatever the number of
// threads: these files have edges shared by faces with parameter curves,
// which faces converted side by side once added in the order they met.
// Two runs with threads and one without write the same .brep bytes, which
// OCCT reads with the faces it reads from the source.
TEST_P (STEPBridge_RunsTest, SameBrepInEveryRun)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       anInput = STEPBridge_Test_Data (GetParam().c_str());
    struct Run
    {
        const char* myName;
        bool        myIsOneCore;
    };
    const Run THE_RUNS[] = { { "threads", false }, { "threads again", false }, { "one thread", true } };
    QStringList aFiles;
    for (const Run& aRun : THE_RUNS) {
        const QString aPath = aDir.path() + QStringLiteral ("/out") + QString::number (aFiles.size()) + QStringLiteral (".brep");
        const QStringList anArgs { QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), aPath };
        const auto        aResult = TornavellTest::RunConverter (anArgs, aUser.Environment(), aDir.path(), aRun.myIsOneCore);
        ASSERT_EQ (aResult.myStatus, 0) << aRun.myName << ": " << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        aFiles << aPath;
    }
    const int aNbFaces = STEPBridge_Test_NbFaces (anInput);
    ASSERT_GT (aNbFaces, 0);
    EXPECT_EQ (STEPBridge_Test_NbFaces (aFiles[0]), aNbFaces);
    for (int i = 1; i < aFiles.size(); ++i) {
        EXPECT_EQ (STEPBridge_Test_FirstDifference (aFiles[0], aFiles[i]), "")
          << THE_RUNS[0].myName << " and " << THE_RUNS[i].myName << " differ";
    }
}

const std::string THE_STEPBridge_Test_SharedEdges[] = {
    "screw.step",                            // planes and a helical sweep
    "bug25381_test_assembly_invisible.step", // parts of few faces, placed twice
    "linkrods.step",
    "bspline_solid_323_faces.stp",           // one solid of B-spline faces
};

INSTANTIATE_TEST_SUITE_P (SharedFiles, STEPBridge_RunsTest, ::testing::ValuesIn (THE_STEPBridge_Test_SharedEdges),
                          [] (const ::testing::TestParamInfo<std::string>& theInfo) {
                              std::string aName = theInfo.param;
                              for (char& aChar : aName) {
                                  aChar = std::isalnum (static_cast<unsigned char> (aChar)) ? aChar : '_';
                              }
                              return aName;
                          });

// A mesh is written as triangles whose corners are the mesh's own shared
// points: the kernel joins them again, so a closed mesh comes back as one
// closed solid and an open one as one open shell (each triangle a sheet of
// its own, before). A closed mesh is a faceted B-rep; an open one is a
// surface model of one open shell (a faceted B-rep's shell is a closed
// one, which an open mesh is not).
TEST (STEPBridge_Test, MeshesKeepTheirConnections)
{
    const char THE_CORNERS[] = "v 0 0 0\nv 10 0 0\nv 10 20 0\nv 0 20 0\nv 0 0 30\nv 10 0 30\nv 10 20 30\nv 0 20 30\n";
    const char THE_SIDES[]   = "f 1 3 2\nf 1 4 3\nf 1 2 6\nf 1 6 5\nf 2 3 7\nf 2 7 6\nf 3 4 8\nf 3 8 7\nf 4 1 5\nf 4 5 8\n";
    const char THE_TOP[]     = "f 5 6 7\nf 5 7 8\n";
    // A square of two triangles apart from the box, in the same mesh (its
    // points listed with the box's: a point after a face starts a mesh).
    const char THE_SQUARE_CORNERS[] = "v 50 0 0\nv 60 0 0\nv 60 10 0\nv 50 10 0\n";
    const char THE_SQUARE[]         = "f 9 10 11\nf 9 11 12\n";
    const struct
    {
        const char* myName;
        bool        myHasTop;
        bool        myHasSquare;
        int         mySolids; //!< closed shells
        int         mySheets; //!< open shells
        double      myArea;
        int         myFaces;
    } aCases[] = { { "closed", true, false, 1, 0, 2200., 12 },
                   { "open", false, false, 0, 1, 2000., 10 },
                   { "closed and open", true, true, 1, 1, 2300., 14 } };
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    for (const auto& aCase : aCases) {
        const QString aBase  = aDir.path() + QStringLiteral ("/") + QString::fromLatin1 (aCase.myName).replace (QLatin1Char (' '), QLatin1Char ('_'));
        const QString anObj  = aBase + QStringLiteral (".obj");
        const QString aStep  = aBase + QStringLiteral (".stp");
        ASSERT_TRUE (TornavellTest::WriteText (anObj, QString::fromLatin1 (THE_CORNERS)
                                                          + (aCase.myHasSquare ? QString::fromLatin1 (THE_SQUARE_CORNERS) : QString())
                                                          + QString::fromLatin1 (THE_SIDES)
                                                          + (aCase.myHasTop ? QString::fromLatin1 (THE_TOP) : QString())
                                                          + (aCase.myHasSquare ? QString::fromLatin1 (THE_SQUARE) : QString())));
        const auto aResult = STEPBridge_Test_Convert (aUser, aDir.path(), { QStringLiteral ("-i"), anObj, QStringLiteral ("-e"), aStep });
        ASSERT_EQ (aResult.myStatus, 0) << aCase.myName << "\n" << aResult.myOut.toStdString() << aResult.myErr.toStdString();

        // Each piece of the mesh on its own: a closed one a faceted B-rep,
        // an open one an open shell of a surface model.
        const QString aText = TornavellTest::ReadText (aStep);
        EXPECT_EQ (aText.count (QStringLiteral ("FACETED_BREP(")), aCase.mySolids) << aCase.myName;
        EXPECT_EQ (aText.count (QStringLiteral ("CLOSED_SHELL(")), aCase.mySolids) << aCase.myName;
        EXPECT_EQ (aText.count (QStringLiteral ("SHELL_BASED_SURFACE_MODEL(")), aCase.mySheets) << aCase.myName;
        EXPECT_EQ (aText.count (QStringLiteral ("OPEN_SHELL(")), aCase.mySheets) << aCase.myName;

        const TopoDS_Shape aShape = STEPTest::ReadPeer (aStep.toStdString()).Shape;
        int                aClosed = 0, anOpen = 0, aSolids = 0, aFaces = 0;
        GProp_GProps       aVolume, anArea;
        for (TopExp_Explorer anIt (aShape, TopAbs_FACE); anIt.More(); anIt.Next()) {
            ++aFaces;
        }
        EXPECT_EQ (aFaces, aCase.myFaces) << aCase.myName;
        for (TopExp_Explorer anIt (aShape, TopAbs_SHELL); anIt.More(); anIt.Next()) {
            ++(BRep_Tool::IsClosed (anIt.Current()) ? aClosed : anOpen);
        }
        for (TopExp_Explorer anIt (aShape, TopAbs_SOLID); anIt.More(); anIt.Next()) {
            ++aSolids;
        }
        // The volume of the closed shells only: a sheet encloses nothing.
        BRepGProp::VolumeProperties (aShape, aVolume, Standard_True);
        EXPECT_EQ (aClosed, aCase.mySolids) << aCase.myName;
        EXPECT_EQ (anOpen, aCase.mySheets) << aCase.myName;
        EXPECT_EQ (aSolids, aCase.mySolids) << aCase.myName;
        BRepGProp::SurfaceProperties (aShape, anArea);
        EXPECT_TRUE (STEPBridge_Test_Near (anArea.Mass(), aCase.myArea)) << aCase.myName << ": " << anArea.Mass();
        if (aCase.mySolids > 0) {
            EXPECT_TRUE (STEPBridge_Test_Near (aVolume.Mass(), 6000.)) << aVolume.Mass();
        }

        // Read back by our reader, the open shells as well as the solids
        // keep every face (the open ones were lost: their polygon-bounded
        // faces failed as B-rep faces), judged against OCCT's reading above.
        const QString aBRep = aBase + QStringLiteral ("_back.brep");
        const QString aStl  = aBase + QStringLiteral ("_back.stl");
        const auto    aBack = STEPBridge_Test_Convert (aUser, aDir.path(), { QStringLiteral ("-i"), aStep, QStringLiteral ("-e"), aBRep, aStl });
        ASSERT_EQ (aBack.myStatus, 0) << aCase.myName << "\n" << aBack.myOut.toStdString() << aBack.myErr.toStdString();
        EXPECT_FALSE (aBack.myOut.contains (QStringLiteral ("ERROR"))) << aCase.myName << "\n" << aBack.myOut.toStdString();
        TopoDS_Shape aBackShape;
        BRep_Builder aBuilder;
        ASSERT_TRUE (BRepTools::Read (aBackShape, aBRep.toLocal8Bit().constData(), aBuilder)) << aCase.myName;
        int aBackFaces = 0;
        for (TopExp_Explorer anIt (aBackShape, TopAbs_FACE); anIt.More(); anIt.Next()) {
            ++aBackFaces;
        }
        EXPECT_EQ (aBackFaces, aFaces) << aCase.myName;
        GProp_GProps aBackArea;
        BRepGProp::SurfaceProperties (aBackShape, aBackArea);
        EXPECT_TRUE (STEPBridge_Test_Near (aBackArea.Mass(), anArea.Mass())) << aCase.myName << ": " << aBackArea.Mass();
        const opencascade::handle<Poly_Triangulation> aMesh = RWStl::ReadFile (aStl.toLocal8Bit().constData());
        ASSERT_FALSE (aMesh.IsNull()) << aCase.myName;
        EXPECT_EQ (aMesh->NbTriangles(), aFaces) << aCase.myName;
        double aMeshArea = 0.;
        for (int i = 1; i <= aMesh->NbTriangles(); ++i) {
            int aCorner[3];
            aMesh->Triangle (i).Get (aCorner[0], aCorner[1], aCorner[2]);
            const gp_Pnt aP0 = aMesh->Node (aCorner[0]), aP1 = aMesh->Node (aCorner[1]), aP2 = aMesh->Node (aCorner[2]);
            aMeshArea += 0.5 * gp_Vec (aP0, aP1).Crossed (gp_Vec (aP0, aP2)).Magnitude();
        }
        EXPECT_TRUE (STEPBridge_Test_Near (aMeshArea, anArea.Mass())) << aCase.myName << ": " << aMeshArea;
    }
}

// A design file's approvals, people, dates and security classes name its
// product; nothing the reader converts names them. Through the converter
// they are no warning (one INFO line in the log names them), while an
// unknown type that a face needed as its surface still warns.
TEST (STEPBridge_Test, ManagementDataIsNoWarning)
{
    const QString anInput = STEPBridge_Test_Data ("screw.step");
    if (!QFile::exists (anInput)) {
        GTEST_SKIP() << "missing test data";
    }
    const QString THE_MANAGEMENT = QStringLiteral (
        "#2001 = APPROVAL(#2002,'');\n#2002 = APPROVAL_STATUS('approved');\n#2003 = CC_DESIGN_APPROVAL(#2001,(#9));\n"
        "#2004 = APPROVAL_PERSON_ORGANIZATION(#2005,#2001,#2008);\n#2005 = PERSON_AND_ORGANIZATION(#2006,#2007);\n"
        "#2006 = PERSON('','Doe','Jane',$,$,$);\n#2007 = ORGANIZATION('','Velto Test','');\n"
        "#2008 = APPROVAL_ROLE('approver');\n#2009 = APPROVAL_DATE_TIME(#2010,#2001);\n"
        "#2010 = DATE_AND_TIME(#2011,#2012);\n#2011 = CALENDAR_DATE(2024,1,1);\n#2012 = LOCAL_TIME(12,0,0.,#2013);\n"
        "#2013 = COORDINATED_UNIVERSAL_TIME_OFFSET(0,$,.AHEAD.);\n"
        "#2014 = CC_DESIGN_PERSON_AND_ORGANIZATION_ASSIGNMENT(#2005,#2015,(#2));\n"
        "#2015 = PERSON_AND_ORGANIZATION_ROLE('design_owner');\n"
        "#2016 = CC_DESIGN_DATE_AND_TIME_ASSIGNMENT(#2010,#2017,(#8));\n#2017 = DATE_TIME_ROLE('creation_date');\n"
        "#2018 = SECURITY_CLASSIFICATION('','',#2019);\n#2019 = SECURITY_CLASSIFICATION_LEVEL('unclassified');\n"
        "#2020 = CC_DESIGN_SECURITY_CLASSIFICATION(#2018,(#9));\n");
    const QString anOriginal = TornavellTest::ReadText (anInput);
    ASSERT_TRUE (anOriginal.contains (QStringLiteral ("\nDATA;\n")));
    ASSERT_TRUE (anOriginal.contains (QStringLiteral ("#49 = PLANE('',#50);")));
    struct Case
    {
        const char* myWhat;
        QString     myText;
        const char* myWarned; //!< the one unknown type that warns, or null
        int         myStatus; //!< the face of the unknown surface is lost: the run says so
    } const aCases[] = {
        { "approval data added", QString (anOriginal).replace (QStringLiteral ("\nDATA;\n"), QStringLiteral ("\nDATA;\n") + THE_MANAGEMENT), nullptr, 0 },
        { "and a face's surface of an unknown type",
          QString (anOriginal)
              .replace (QStringLiteral ("\nDATA;\n"), QStringLiteral ("\nDATA;\n") + THE_MANAGEMENT)
              .replace (QStringLiteral ("#49 = PLANE('',#50);"), QStringLiteral ("#49 = WARPED_PLANE('',#50);")),
          "WARPED_PLANE", 3 },
    };
    const STEPBridge_Test_Peer anExpected = STEPBridge_Test_ReadPeer (anInput);
    TornavellTest::User        aUser;
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.myWhat);
        QTemporaryDir aDir;
        const QString aFile = aDir.path() + QStringLiteral ("/approved.step");
        const QString anOut = aDir.path() + QStringLiteral ("/out.step");
        const QString aLog  = aDir.path() + QStringLiteral ("/velto.log");
        ASSERT_TRUE (TornavellTest::WriteText (aFile, aCase.myText));
        QProcessEnvironment anEnv = aUser.Environment();
        anEnv.insert (QStringLiteral ("VELTO_LOG_FILE"), aLog);
        anEnv.insert (QStringLiteral ("VELTO_LOGGER_LEVEL"), QString::number (velto::Base_Logger::INFO));
        const TornavellTest::Result aResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                                  { QStringLiteral ("-i"), aFile, QStringLiteral ("-e"), anOut },
                                                                  anEnv, aDir.path());
        const std::string aConsole = (aResult.myOut + aResult.myErr).toStdString();
        ASSERT_EQ (aResult.myStatus, aCase.myStatus) << aConsole;
        // The console: for the damaged face, its surface (a type the kit
        // lacks, where the face needs one); the product's AP203 context is
        // read as the context it is.
        const std::regex THE_UNKNOWN ("Unknown entity type ([A-Z_0-9]+) \\((\\d+) times\\) kept as it stands");
        std::set<std::string> aWarned;
        for (std::sregex_iterator anIt (aConsole.begin(), aConsole.end(), THE_UNKNOWN), anEnd; anIt != anEnd; ++anIt) {
            aWarned.insert ((*anIt)[1].str());
        }
        std::set<std::string> anExpectedWarned;
        if (aCase.myWarned) {
            anExpectedWarned.insert (aCase.myWarned);
        }
        EXPECT_EQ (aWarned, anExpectedWarned) << aConsole;
        for (const char* aType : { "APPROVAL", "PERSON", "DATE_AND_TIME", "SECURITY_CLASSIFICATION" }) {
            EXPECT_EQ (aConsole.find (aType), std::string::npos) << aType << "\n" << aConsole;
        }
        // The log: one INFO line for all of them.
        const QString aText = TornavellTest::ReadText (aLog);
        const QString anInfo = QStringLiteral ("INFO - Unknown entity types that no entity of a known type refers to, kept as they stand: ");
        ASSERT_EQ (aText.count (anInfo), 1) << aText.toStdString();
        const QString aLine = aText.mid (aText.indexOf (anInfo)).section (QLatin1Char ('\n'), 0, 0);
        for (const char* aType : { "APPROVAL (1 times)", "CC_DESIGN_APPROVAL (1 times)", "PERSON (1 times)",
                                   "ORGANIZATION (1 times)", "DATE_AND_TIME (1 times)", "CC_DESIGN_SECURITY_CLASSIFICATION (1 times)" }) {
            EXPECT_TRUE (aLine.contains (QString::fromLatin1 (aType))) << aType << "\n" << aLine.toStdString();
        }
        EXPECT_FALSE (aLine.contains (QStringLiteral ("MECHANICAL_CONTEXT"))) << aLine.toStdString();
        if (!aCase.myWarned) {
            // Nothing of the part is lost: OCCT reads the same solid.
            const STEPBridge_Test_Peer aWritten = STEPBridge_Test_ReadPeer (anOut);
            ASSERT_EQ (aWritten.mySolids.size(), anExpected.mySolids.size());
            for (size_t i = 0; i < aWritten.mySolids.size(); ++i) {
                EXPECT_TRUE (STEPBridge_Test_Near (aWritten.mySolids[i].first, anExpected.mySolids[i].first));
            }
        }
    }
}

// The shared assembly hides an occurrence of Box2 and one of Edge4 by
// INVISIBILITY records; the model has no hidden instance, and the run said
// "Done." and no word. It now tells them with the number OCCT's XCAF finds
// invisible, and the STEP it writes holds every occurrence, shown, as XCAF
// reads it.
TEST (STEPBridge_Test, InvisibleOccurrencesAreTold)
{
    const QString                  anInput = TornavellTest::DataPath (QStringLiteral ("step/bug25381_test_assembly_invisible.step"));
    const std::vector<std::string> aHidden = STEPTest::XcafInvisibleComponents (anInput.toStdString());
    ASSERT_EQ (aHidden.size(), 2u);
    TornavellTest::User         aUser;
    QTemporaryDir               aDir;
    const TornavellTest::Result aRun    = TornavellTest::Convert (aUser.Environment(), aDir.path(), anInput, QStringLiteral ("out.stp"));
    const QString               aConsole = aRun.myOut + aRun.myErr;
    ASSERT_EQ (aRun.myStatus, 0) << aConsole.toStdString();
    EXPECT_EQ (aConsole.count (QStringLiteral ("  WARNING: STEP: %1 invisible occurrence(s) are read as shown, the first \"%2\"\n")
                                   .arg (aHidden.size())
                                   .arg (QString::fromStdString (aHidden.front()))),
               1)
        << aConsole.toStdString();
    const std::string aWritten = (aDir.path() + QStringLiteral ("/out.stp")).toStdString();
    EXPECT_TRUE (STEPTest::XcafInvisibleComponents (aWritten).empty());
    EXPECT_EQ (STEPTest::ReadPeer (aWritten).Leaves.size(), STEPTest::ReadPeer (anInput.toStdString()).Leaves.size());
}

// A box whose visibility OCCT's XCAF writer turned off, and a face whose
// styled item is added to the same INVISIBILITY: the model has no hidden
// body or face, and the run said "Done." and no word. It now tells each
// kind with the number and, for the body, the name OCCT's XCAF finds
// invisible; the STEP it writes holds both boxes, shown, as XCAF reads it.
TEST (STEPBridge_Test, InvisibleBodiesAndFacesAreTold)
{
    QTemporaryDir     aDir;
    const std::string anInput = (aDir.path() + QStringLiteral ("/hidden.stp")).toStdString();
    const STEPTest::HiddenBoxFile aFile = STEPTest::WriteHiddenBox (anInput);
    ASSERT_FALSE (aFile.Text.empty());
    std::ofstream (anInput, std::ios::binary) << aFile.Hiding ({ aFile.FaceStyle });
    const STEPTest::XcafHidden aHidden = STEPTest::XcafInvisibleShapes (anInput);
    ASSERT_EQ (aHidden.Shapes.size(), 1u);
    ASSERT_EQ (aHidden.SubShapes, 1);

    TornavellTest::User         aUser;
    const TornavellTest::Result aRun     = TornavellTest::Convert (aUser.Environment(), aDir.path(), QString::fromStdString (anInput),
                                                                   QStringLiteral ("out.stp"));
    const QString               aConsole = aRun.myOut + aRun.myErr;
    ASSERT_EQ (aRun.myStatus, 0) << aConsole.toStdString();
    EXPECT_EQ (aConsole.count (QStringLiteral ("  WARNING: STEP: 1 invisible body(ies) are read as shown, the first \"%1\"\n")
                                   .arg (QString::fromStdString (aHidden.Shapes.front()))),
               1)
        << aConsole.toStdString();
    EXPECT_EQ (aConsole.count (QStringLiteral ("  WARNING: STEP: 1 invisible face(s) are read as shown\n")), 1) << aConsole.toStdString();
    const std::string aWritten = (aDir.path() + QStringLiteral ("/out.stp")).toStdString();
    const STEPTest::XcafHidden aShown = STEPTest::XcafInvisibleShapes (aWritten);
    EXPECT_TRUE (aShown.Shapes.empty());
    EXPECT_EQ (aShown.SubShapes, 0);
    EXPECT_EQ (STEPTest::ReadPeer (aWritten).Leaves.size(), STEPTest::ReadPeer (anInput).Leaves.size());
}

// bug32745_pmi1.stp with an INVISIBILITY added for its callout 'Oriented
// Linear Dimension.1': the converter reads PMI, and the model has no hidden
// PMI, so the callout was read as shown with "Done." and no word. It now
// tells it; the STEP it writes has every face OCCT reads from the input.
TEST (STEPBridge_Test, InvisibleCalloutIsTold)
{
    QFile aSource (TornavellTest::DataPath (QStringLiteral ("step/bug32745_pmi1.stp")));
    ASSERT_TRUE (aSource.open (QIODevice::ReadOnly));
    QByteArray anInputText = aSource.readAll();
    ASSERT_TRUE (anInputText.contains ("#847=DRAUGHTING_CALLOUT('Oriented Linear Dimension.1',"));
    const int anEnd = anInputText.lastIndexOf ("ENDSEC;");
    ASSERT_GE (anEnd, 0);
    anInputText.insert (anEnd, "#99999=INVISIBILITY((#847));\n");
    TornavellTest::User         aUser;
    QTemporaryDir               aDir;
    const TornavellTest::Result aRun =
        TornavellTest::ConvertBytes (aUser.Environment(), aDir.path(), QStringLiteral ("hidden-callout.stp"), anInputText,
                                     QStringLiteral ("out.stp"));
    const QString aConsole = aRun.myOut + aRun.myErr;
    ASSERT_EQ (aRun.myStatus, 0) << aConsole.toStdString();
    EXPECT_EQ (aConsole.count (QStringLiteral ("  WARNING: STEP: 1 invisible draughting callout(s) are read as shown, the first "
                                               "\"Oriented Linear Dimension.1\"\n")),
               1)
        << aConsole.toStdString();
    EXPECT_EQ (aConsole.count (QStringLiteral ("invisible")), 1) << aConsole.toStdString();
    const int aTheirs = STEPTest::FaceCount (STEPTest::ReadPeer ((aDir.path() + QStringLiteral ("/hidden-callout.stp")).toStdString()).Shape);
    ASSERT_GT (aTheirs, 0);
    EXPECT_EQ (STEPTest::FaceCount (STEPTest::ReadPeer ((aDir.path() + QStringLiteral ("/out.stp")).toStdString()).Shape), aTheirs);
}

// The Unigraphics part styles its loose line, a bare curve of a geometric
// set, with a curve style of light orange red beside its blue face. The
// edge made of the line takes its colour: nothing is told lost, and the
// STEP written, as OCCT's XCAF reads it, keeps the blue and the orange red.
TEST (STEPBridge_Test, LooseCurveColoursAreKept)
{
    TornavellTest::User         aUser;
    QTemporaryDir               aDir;
    const TornavellTest::Result aRun = TornavellTest::Convert (
        aUser.Environment(), aDir.path(), TornavellTest::DataPath (QStringLiteral ("step/trj7_c2-ug-214.stp")), QStringLiteral ("ug.stp"));
    const QString aConsole = aRun.myOut + aRun.myErr;
    ASSERT_EQ (aRun.myStatus, 0) << aConsole.toStdString();
    EXPECT_EQ (aConsole.count (QStringLiteral ("styled curve(s) are not read")), 0) << aConsole.toStdString();

    Handle (TDocStd_Document) aDoc = new TDocStd_Document ("XmlXCAF");
    XCAFApp_Application::GetApplication()->InitDocument (aDoc);
    STEPCAFControl_Reader aReader;
    aReader.SetColorMode (true);
    ASSERT_EQ (aReader.ReadFile ((aDir.path() + QStringLiteral ("/ug.stp")).toLocal8Bit().constData()), IFSelect_RetDone);
    ASSERT_TRUE (aReader.Transfer (aDoc));
    Handle (XCAFDoc_ShapeTool) aShapes  = XCAFDoc_DocumentTool::ShapeTool (aDoc->Main());
    Handle (XCAFDoc_ColorTool) aColours = XCAFDoc_DocumentTool::ColorTool (aDoc->Main());
    TDF_LabelSequence          aLabels;
    aShapes->GetShapes (aLabels);
    std::set<std::string> aFound;
    const auto aCollect = [&] (const TDF_Label& theLabel) {
        for (const XCAFDoc_ColorType aType : { XCAFDoc_ColorGen, XCAFDoc_ColorSurf, XCAFDoc_ColorCurv }) {
            Quantity_Color aColour;
            if (aColours->GetColor (theLabel, aType, aColour)) {
                double aRed = 0., aGreen = 0., aBlue = 0.;
                aColour.Values (aRed, aGreen, aBlue, Quantity_TOC_sRGB);
                std::ostringstream aText;
                aText.precision (2);
                aText << std::fixed << aRed << "," << aGreen << "," << aBlue;
                aFound.insert (aText.str());
            }
        }
    };
    // Shapes and their sub-shapes, where XCAF keeps the colours of faces
    // and curves.
    for (int i = 1; i <= aLabels.Length(); ++i) {
        aCollect (aLabels.Value (i));
        TDF_LabelSequence aSubs;
        XCAFDoc_ShapeTool::GetSubShapes (aLabels.Value (i), aSubs);
        for (int k = 1; k <= aSubs.Length(); ++k) {
            aCollect (aSubs.Value (k));
        }
    }
    EXPECT_EQ (aFound, (std::set<std::string> { "0.00,0.00,1.00", "1.00,0.60,0.40" }));
}

// A curve of a geometric set styled twice in one presentation, red then
// black, as Quectel_LS550G.step of github.com/sparkfun/SparkFun-KiCad-
// Libraries styles its 1,280 wireframe curves (made here in a few records):
// the curve keeps the first colour, which the STEP written carries as OCCT's
// XCAF reads it, and the converter tells the choice (OCCT's reader takes
// the last and shows the curves black).
TEST (STEPBridge_Test, CurveStyledInTwoColoursKeepsTheFirstAndTellsIt)
{
    static const char THE_FILE[] =
        "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\n"
        "FILE_NAME('twice.stp','2027-01-05T00:00:00',(''),(''),'','','');\n"
        "FILE_SCHEMA(('AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }'));\nENDSEC;\nDATA;\n"
        "#1=APPLICATION_CONTEXT('core data for automotive mechanical design processes');\n"
        "#2=APPLICATION_PROTOCOL_DEFINITION('international standard','automotive_design',2000,#1);\n"
        "#3=PRODUCT_CONTEXT('',#1,'mechanical');\n#4=PRODUCT('wire','wire','',(#3));\n"
        "#5=PRODUCT_DEFINITION_FORMATION('',$,#4);\n#6=PRODUCT_DEFINITION_CONTEXT('part definition',#1,'design');\n"
        "#7=PRODUCT_DEFINITION('design',$,#5,#6);\n#8=PRODUCT_DEFINITION_SHAPE('',$,#7);\n"
        "#9=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));\n#10=(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.));\n"
        "#11=(NAMED_UNIT(*)SI_UNIT($,.STERADIAN.)SOLID_ANGLE_UNIT());\n"
        "#12=UNCERTAINTY_MEASURE_WITH_UNIT(LENGTH_MEASURE(1.E-07),#9,'distance_accuracy_value','');\n"
        "#13=(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT((#12))"
        "GLOBAL_UNIT_ASSIGNED_CONTEXT((#9,#10,#11))REPRESENTATION_CONTEXT('',''));\n"
        "#14=CARTESIAN_POINT('',(0.,0.,0.));\n#15=DIRECTION('',(1.,0.,0.));\n#16=VECTOR('',#15,1.);\n#17=LINE('',#14,#16);\n"
        "#18=TRIMMED_CURVE('',#17,(PARAMETER_VALUE(0.)),(PARAMETER_VALUE(10.)),.T.,.PARAMETER.);\n"
        "#19=GEOMETRIC_CURVE_SET('',(#18));\n#20=GEOMETRICALLY_BOUNDED_WIREFRAME_SHAPE_REPRESENTATION('wire',(#19),#13);\n"
        "#21=SHAPE_DEFINITION_REPRESENTATION(#8,#20);\n#22=DRAUGHTING_PRE_DEFINED_COLOUR('red');\n"
        "#23=DRAUGHTING_PRE_DEFINED_COLOUR('black');\n#24=DRAUGHTING_PRE_DEFINED_CURVE_FONT('continuous');\n"
        "#25=CURVE_STYLE('',#24,POSITIVE_LENGTH_MEASURE(0.35),#22);\n#26=CURVE_STYLE('',#24,POSITIVE_LENGTH_MEASURE(0.35),#23);\n"
        "#27=PRESENTATION_STYLE_ASSIGNMENT((#25));\n#28=PRESENTATION_STYLE_ASSIGNMENT((#26));\n"
        "#29=STYLED_ITEM('',(#27),#18);\n#30=STYLED_ITEM('',(#28),#18);\n"
        "#31=MECHANICAL_DESIGN_GEOMETRIC_PRESENTATION_REPRESENTATION('',(#29,#30),#13);\nENDSEC;\nEND-ISO-10303-21;\n";
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aSource = aDir.path() + QStringLiteral ("/twice.stp");
    ASSERT_TRUE (TornavellTest::WriteText (aSource, QString::fromLatin1 (THE_FILE)));
    const TornavellTest::Result aRun     = TornavellTest::Convert (aUser.Environment(), aDir.path(), aSource, QStringLiteral ("out.stp"));
    const QString               aConsole = aRun.myOut + aRun.myErr;
    ASSERT_EQ (aRun.myStatus, 0) << aConsole.toStdString();
    EXPECT_TRUE (aConsole.contains (QStringLiteral ("WARNING: STEP: 1 item(s) styled in several colours take the first colour given (the first #18)\n")))
        << aConsole.toStdString();
    std::set<std::string> aFound;
    ASSERT_TRUE (TornavellTest::VisitXcaf (aDir.path() + QStringLiteral ("/out.stp"), [&aFound] (const Handle (TDocStd_Document) & theDoc) {
        Handle (XCAFDoc_ShapeTool) aShapes  = XCAFDoc_DocumentTool::ShapeTool (theDoc->Main());
        Handle (XCAFDoc_ColorTool) aColours = XCAFDoc_DocumentTool::ColorTool (theDoc->Main());
        TDF_LabelSequence          aLabels;
        aShapes->GetShapes (aLabels);
        for (int i = 1; i <= aLabels.Length(); ++i) {
            TDF_LabelSequence aAll;
            XCAFDoc_ShapeTool::GetSubShapes (aLabels.Value (i), aAll);
            aAll.Prepend (aLabels.Value (i));
            for (int k = 1; k <= aAll.Length(); ++k) {
                Quantity_Color aColour;
                if (aColours->GetColor (aAll.Value (k), XCAFDoc_ColorCurv, aColour) || aColours->GetColor (aAll.Value (k), XCAFDoc_ColorGen, aColour)) {
                    aFound.insert (Quantity_Color::ColorToHex (aColour).ToCString());
                }
            }
        }
    }));
    EXPECT_EQ (aFound, (std::set<std::string> { "#FF0000" }));
}

// dm1-id-214.stp of stepcode/stepcode's data/ap214e3 (BSD 3-clause; written
// by I-DEAS) names its EDGE_CURVEs E1 to E30, and the ORIENTED_EDGEs that
// use an edge in a loop either after the edge or after their face: E13,
// E22, E25 and E28 are also used by ORIENTED_EDGEs 'F11', 'F5', 'F8', 'F9'
// and 'F10'. A use is no edge of its own: every edge keeps the name of
// its EDGE_CURVE (as OCCT's reading does), so the converter's native file
// names an edge after each of the 30 EDGE_CURVEs the file holds.
TEST (STEPBridge_Test, EdgesKeepTheNamesOfTheirEdgeCurves)
{
    const QByteArray aTests  = qgetenv ("VELTO_TESTS_DIR");
    const QString    aSource = (aTests.isEmpty() ? QStringLiteral ("Tornavell/tests") : QString::fromLocal8Bit (aTests))
                           + QStringLiteral ("/data/STEPBridge/dm1-id-214.stp");
    std::set<std::string> anEdgeCurves;
    const std::string     aText = TornavellTest::ReadText (aSource).toStdString();
    const std::regex      aCurve ("EDGE_CURVE\\('([^']*)'");
    for (auto anIt = std::sregex_iterator (aText.begin(), aText.end(), aCurve); anIt != std::sregex_iterator(); ++anIt) {
        anEdgeCurves.insert ((*anIt)[1].str());
    }
    ASSERT_EQ (anEdgeCurves.size(), 30u);
    TornavellTest::User         aUser;
    QTemporaryDir               aDir;
    const TornavellTest::Result aResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                              { QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), QStringLiteral ("dm1.xml") },
                                                              aUser.Environment(), aDir.path());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    const std::string     anXml = TornavellTest::ReadText (aDir.path() + QStringLiteral ("/dm1.xml")).toStdString();
    const std::regex      aShapeName ("<shape ref=\"[^\"]*\" name=\"(E[0-9]+)\"");
    std::set<std::string> aNamed;
    for (auto anIt = std::sregex_iterator (anXml.begin(), anXml.end(), aShapeName); anIt != std::sregex_iterator(); ++anIt) {
        aNamed.insert ((*anIt)[1].str());
    }
    std::string aLost;
    for (const std::string& aName : anEdgeCurves) {
        aLost += aNamed.count (aName) ? "" : " " + aName;
    }
    EXPECT_TRUE (aLost.empty()) << "edge names lost:" << aLost;
}

// An assembly placement beyond 1e13 mm is damage, as the other readers take
// it: as1-oc-214-mat.stp with the nut's placement point #46 moved to x =
// 1e300 (then -2e13) was read with no word and written back as a STEP file
// of volume -2.3e153. An ERROR names the occurrence, status 3, and the nut
// is placed at the origin: OCCT reads the 18 solids of the source, of its
// volume, within 200 mm of the origin. 9e12 mm is still a placement.
TEST (STEPBridge_Test, PlacementBeyondAnyModelIsRefused)
{
    const QString aSource = TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"));
    const QString aText   = TornavellTest::ReadText (aSource);
    const QString aPoint  = QStringLiteral ("#46 = CARTESIAN_POINT('',(-10.,-7.5,185.));");
    ASSERT_EQ (aText.count (aPoint), 1);
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const struct
    {
        const char* myX;
        bool        isRefused;
    } THE_CASES[] = { { "1.E300", true }, { "-2.E13", true }, { "9.E12", false } };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myX);
        QString aMoved = aText;
        aMoved.replace (aPoint, QStringLiteral ("#46 = CARTESIAN_POINT('',(%1,-7.5,185.));").arg (QString::fromLatin1 (aCase.myX)));
        ASSERT_TRUE (TornavellTest::WriteText (aDir.path() + QStringLiteral ("/moved.stp"), aMoved));
        QFile::remove (aDir.path() + QStringLiteral ("/back.stp"));
        const TornavellTest::Result aResult =
            TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                { QStringLiteral ("-i"), QStringLiteral ("moved.stp"), QStringLiteral ("-e"), QStringLiteral ("back.stp") },
                                aUser.Environment(), aDir.path());
        const std::string aConsole = (aResult.myOut + aResult.myErr).toStdString();
        if (!aCase.isRefused) {
            EXPECT_EQ (aResult.myStatus, 0) << aConsole;
            EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("ERROR"))) << aConsole;
            continue;
        }
        EXPECT_EQ (aResult.myStatus, 3) << aConsole;
        EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("  ERROR: STEP occurrence #751 places its product ")
                                             + QString::fromLatin1 (aCase.myX[0] == '-' ? "2e+13" : "1e+300")
                                             + QStringLiteral (" mm from the origin, beyond 1e+13 mm: it is placed at the origin\n")))
            << aConsole;
        STEPControl_Reader aReader;
        ASSERT_EQ (aReader.ReadFile ((aDir.path() + QStringLiteral ("/back.stp")).toLocal8Bit().constData()), IFSelect_RetDone);
        aReader.TransferRoots();
        int    aSolids = 0;
        double aVolume = 0., aFar = 0.;
        for (int i = 1; i <= aReader.NbShapes(); ++i) {
            for (TopExp_Explorer anIt (aReader.Shape (i), TopAbs_SOLID); anIt.More(); anIt.Next()) {
                ++aSolids;
                GProp_GProps aProps;
                BRepGProp::VolumeProperties (anIt.Current(), aProps, 1e-9);
                aVolume += aProps.Mass();
                aFar = std::max (aFar, aProps.CentreOfMass().Distance (gp_Pnt (0., 0., 0.)));
            }
        }
        EXPECT_EQ (aSolids, 18);
        EXPECT_NEAR (aVolume, 764520., 10.);
        EXPECT_LT (aFar, 200.);
    }
}
