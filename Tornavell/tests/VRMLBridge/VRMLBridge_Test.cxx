// The VRML plug-in as the applications load it: its importer and exporter,
// their options and settings, and conversions through tornavellconv.

#include <STL/tests/common/MeshTestSummary.hxx>
#include <Velto/tests/common/Base_TestChild.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <Base_ProgressStatus.hxx>
#include <Base_Settings.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <TornavellLib_Exporter.hxx>
#include <TornavellLib_Importer.hxx>
#include <TornavellTest.hxx>
#include <TornavellTest_Colours.hxx>
#include <TornavellTest_Plugins.hxx>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <set>
#include <string>

using velto::Base_ProgressStatus;
using velto::ModelData_Model;
using velto::TornavellLib_Exporter;
using velto::TornavellLib_Importer;

namespace {

const QUuid THE_VRMLBridge_Test_Plugin ("82241183-87cb-4b96-93d1-2ab711990903");
const QUuid THE_VRMLBridge_Test_Importer ("d8cac077-fb49-4572-a6f4-6470c1c6a8da");
const QUuid THE_VRMLBridge_Test_Exporter ("d13caad8-9ef2-4403-88d7-cc365cd77461");

std::shared_ptr<TornavellLib_Exporter> VRMLBridge_Test_MakeExporter()
{
    const auto aPlugin = TornavellTest::LoadPlugin ("libVRMLBridge.so");
    return aPlugin ? std::dynamic_pointer_cast<TornavellLib_Exporter> (aPlugin->Create (THE_VRMLBridge_Test_Exporter)) : nullptr;
}

//! X of the second point of the first part's first triangle set, wherever
//! the part stands (placements left aside); -1 when there is none.
double VRMLBridge_Test_SecondX (const ModelData_Model& theModel)
{
    struct FirstPart : ModelData_Model::VoidElementVisitor
    {
        void operator() (const velto::ModelData_Part& thePart) override
        {
            const auto aRep = thePart.PolyRepresentation (velto::ModelData_RM_Any);
            if (myX < 0. && !aRep.IsNull() && aRep.Get().Size() > 0) {
                myX = static_cast<const velto::ModelData_IndexedTriangleSet&> (aRep.Get().Element (0)).Coordinate (0, 1).X();
            }
        }
        double myX = -1.;
    } aVisitor;
    theModel.Accept (aVisitor);
    return aVisitor.myX;
}

} // namespace

TEST (VRMLBridge_Test, RootObjectAndImporter)
{
    const auto aPlugin = TornavellTest::LoadPlugin ("libVRMLBridge.so");
    ASSERT_TRUE (aPlugin);
    EXPECT_EQ (aPlugin->ID(), THE_VRMLBridge_Test_Plugin);
    EXPECT_EQ (aPlugin->IDs(), QList<QUuid> ({ THE_VRMLBridge_Test_Importer, THE_VRMLBridge_Test_Exporter }));
    EXPECT_EQ (aPlugin->Description (THE_VRMLBridge_Test_Importer), QStringLiteral ("Virtual Reality Mark-up Language importer"));
    EXPECT_EQ (aPlugin->Description (THE_VRMLBridge_Test_Exporter), QStringLiteral ("Virtual Reality Mark-up Language exporter"));
    const auto anImporter = std::dynamic_pointer_cast<TornavellLib_Importer> (aPlugin->Create (THE_VRMLBridge_Test_Importer));
    ASSERT_TRUE (anImporter);
    EXPECT_EQ (anImporter->Format(), QStringLiteral ("VRML"));
    EXPECT_EQ (anImporter->DisplayName(), QStringLiteral ("VRML"));
    EXPECT_EQ (anImporter->IconId(), QStringLiteral ("ID_VRML"));
    EXPECT_EQ (anImporter->FileExtensions(), QStringList ({ QStringLiteral (".wrl") }));
    EXPECT_TRUE (anImporter->HasOptions());
    QQmlEngine                     anEngine;
    std::unique_ptr<QQmlComponent> aComponent (anImporter->OptionsComponent (&anEngine));
    ASSERT_TRUE (aComponent);
    EXPECT_EQ (aComponent->url(), QUrl (QStringLiteral ("qrc:/qml/desktop/options/VRMLBridge_ImporterOptions.qml")));

    const auto anExporter = std::dynamic_pointer_cast<TornavellLib_Exporter> (aPlugin->Create (THE_VRMLBridge_Test_Exporter));
    ASSERT_TRUE (anExporter);
    EXPECT_EQ (anExporter->Format(), QStringLiteral ("VRML"));
    EXPECT_EQ (anExporter->DisplayName(), QStringLiteral ("VRML"));
    EXPECT_EQ (anExporter->IconId(), QStringLiteral ("ID_VRML"));
    EXPECT_EQ (anExporter->FileExtensions(), QStringList ({ QStringLiteral (".wrl") }));
    EXPECT_TRUE (anExporter->HasOptions());
    EXPECT_FALSE (anExporter->CheckBRepRep());
    std::unique_ptr<QQmlComponent> anExportPage (anExporter->OptionsComponent (&anEngine));
    ASSERT_TRUE (anExportPage);
    EXPECT_EQ (anExportPage->url(), QUrl (QStringLiteral ("qrc:/qml/desktop/options/VRMLBridge_ExporterOptions.qml")));
}

TEST (VRMLBridge_Test, ExporterOptionsAndTheViewpointSwitch)
{
    {
        const auto anExporter = VRMLBridge_Test_MakeExporter();
        ASSERT_TRUE (anExporter);
        EXPECT_EQ (TornavellTest::SettingsOf (*anExporter),
                   (std::map<QString, QString> { { "saveviewpoint", "false" }, { "units", "2" } }));
    }
    TornavellTest::ViewpointSetting aViewpoint (true);
    const auto                anExporter = VRMLBridge_Test_MakeExporter();
    ASSERT_TRUE (anExporter);
    EXPECT_EQ (TornavellTest::SettingsOf (*anExporter)["saveviewpoint"], QStringLiteral ("true"));

    // A page never changes the switch; it has no property for it.
    QObject aPage;
    aPage.setProperty ("unitIndex", 0);
    anExporter->Synch (&aPage);
    EXPECT_EQ (TornavellTest::SettingsOf (*anExporter),
               (std::map<QString, QString> { { "saveviewpoint", "true" }, { "units", "0" } }));
    QObject aReset;
    anExporter->Reset (&aReset);
    EXPECT_EQ (aReset.property ("unitIndex").toInt(), 0);
    EXPECT_FALSE (aReset.property ("saveviewpoint").isValid());

    // Stored settings without the key keep the process-wide switch; a unit
    // outside the table gives metres with a warning.
    {
        VeltoTest::LogCapture aLog;
        TornavellTest::ReadSettings (*anExporter, QStringLiteral ("units=42\n"));
        EXPECT_EQ (aLog.Count ("is outside 0..10"), 1u);
    }
    EXPECT_EQ (TornavellTest::SettingsOf (*anExporter),
               (std::map<QString, QString> { { "saveviewpoint", "true" }, { "units", "2" } }));

    // What the writer gets, and what reads back through the importer: the
    // corner at 1000 mm written in each unit, with or without the viewpoint.
    const auto anImporter = [] {
        const auto aPlugin = TornavellTest::LoadPlugin ("libVRMLBridge.so");
        return std::dynamic_pointer_cast<TornavellLib_Importer> (aPlugin->Create (THE_VRMLBridge_Test_Importer));
    }();
    ASSERT_TRUE (anImporter);
    const struct
    {
        const char* mySettings;
        const char* myCorner;
        bool        myViewpoint;
    } aCases[] = {
        { "", "1 0 0", true },
        { "saveviewpoint=true\nunits=0\n", "1000 0 0", true },
        { "saveviewpoint=false\nunits=3\n", "39.3700787", false },
    };
    QTemporaryDir aDir;
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.mySettings);
        TornavellTest::ReadSettings (*anExporter, QString::fromLatin1 (aCase.mySettings));
        const QString       aPath  = aDir.path() + QStringLiteral ("/tri.wrl");
        ModelData_Model     aModel = TornavellTest::TriangleModel();
        Base_ProgressStatus aStatus;
        ASSERT_TRUE (anExporter->Transfer (aPath, aModel, aStatus));
        const QString aText = TornavellTest::ReadText (aPath);
        EXPECT_TRUE (aText.startsWith (QStringLiteral ("#VRML V2.0 utf8")));
        EXPECT_TRUE (aText.contains (QString::fromLatin1 (aCase.myCorner))) << aText.toStdString();
        EXPECT_EQ (aText.contains (QStringLiteral ("Viewpoint")), aCase.myViewpoint);

        TornavellTest::ReadSettings (*anImporter, QString::fromLatin1 (aCase.mySettings));
        ModelData_Model aBack;
        ASSERT_TRUE (anImporter->Transfer (aPath, aBack, aStatus));
        EXPECT_NEAR (VRMLBridge_Test_SecondX (aBack), 1000., 1e-4);
    }

    // A folder that cannot be written fails the export.
    ModelData_Model     aModel = TornavellTest::TriangleModel();
    Base_ProgressStatus aStatus;
    EXPECT_FALSE (anExporter->Transfer (aDir.path() + QStringLiteral ("/missing/tri.wrl"), aModel, aStatus));
}

// The process-wide switch is read from the environment once per process.
TEST (VRMLBridge_Test, ViewpointSwitchFromTheEnvironment)
{
    int               aStatus = -1;
    const std::string anOut   = Base_TestChild::Run ("VRMLBridge_Test.ViewpointSwitchFromTheEnvironmentChild",
                                                     "VELTO_SAVE_VIEWPOINT=true", &aStatus);
    EXPECT_EQ (aStatus, 0) << anOut;
    EXPECT_NE (anOut.find ("[  PASSED  ] 1 test"), std::string::npos) << anOut;
}

TEST (VRMLBridge_Test, ViewpointSwitchFromTheEnvironmentChild)
{
    VELTO_CHILD_ONLY();
    const auto anExporter = VRMLBridge_Test_MakeExporter();
    ASSERT_TRUE (anExporter);
    EXPECT_EQ (TornavellTest::SettingsOf (*anExporter)["saveviewpoint"], QStringLiteral ("true"));
    // Stored settings without the key (the converter reads the user's
    // before every run) keep it; the key itself still turns it off.
    TornavellTest::ReadSettings (*anExporter, QStringLiteral ("units=2\n"));
    EXPECT_EQ (TornavellTest::SettingsOf (*anExporter)["saveviewpoint"], QStringLiteral ("true"));
    TornavellTest::ReadSettings (*anExporter, QStringLiteral ("saveviewpoint=false\nunits=2\n"));
    EXPECT_EQ (TornavellTest::SettingsOf (*anExporter)["saveviewpoint"], QStringLiteral ("false"));
}

TEST (VRMLBridge_Test, UnitOptionReachesTheReader)
{
    const auto aPlugin = TornavellTest::LoadPlugin ("libVRMLBridge.so");
    ASSERT_TRUE (aPlugin);
    const auto anImporter = std::dynamic_pointer_cast<TornavellLib_Importer> (aPlugin->Create (THE_VRMLBridge_Test_Importer));
    ASSERT_TRUE (anImporter);
    EXPECT_EQ (TornavellTest::SettingsOf (*anImporter), (std::map<QString, QString> { { "units", "2" } }));

    QTemporaryDir aDir;
    const QString aPath = aDir.path() + QStringLiteral ("/tri.wrl");
    ASSERT_TRUE (TornavellTest::WriteText (aPath, QStringLiteral ("#VRML V2.0 utf8\nShape { geometry IndexedFaceSet {\n"
                                                                  "  coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0 ] }\n"
                                                                  "  coordIndex [ 0 1 2 -1 ] } }\n")));
    // The stored unit as the reader's; an index past the unit table (or
    // below it) gives metres and a warning, never a read past the table.
    const struct
    {
        const char* mySettings;
        double      myX;
        size_t      myWarnings;
    } aCases[] = {
        { "", 1000., 0 }, { "units=0\n", 1., 0 }, { "units=3\n", 25.4, 0 }, { "units=11\n", 1000., 1 }, { "units=-1\n", 1000., 1 },
    };
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.mySettings);
        VeltoTest::LogCapture aLog;
        TornavellTest::ReadSettings (*anImporter, QString::fromLatin1 (aCase.mySettings));
        EXPECT_EQ (aLog.Count ("is outside 0..10"), aCase.myWarnings);
        ModelData_Model     aModel;
        Base_ProgressStatus aStatus;
        ASSERT_TRUE (anImporter->Transfer (aPath, aModel, aStatus));
        EXPECT_NEAR (VRMLBridge_Test_SecondX (aModel), aCase.myX, 1e-4);
    }

    // The page's unit, and back onto a page.
    QObject aPage;
    aPage.setProperty ("unitIndex", 8);
    anImporter->Synch (&aPage);
    EXPECT_EQ (TornavellTest::SettingsOf (*anImporter), (std::map<QString, QString> { { "units", "8" } }));
    QObject aReset;
    anImporter->Reset (&aReset);
    EXPECT_EQ (aReset.property ("unitIndex").toInt(), 8);

    // A file the reader refuses fails the import.
    const QString aBad = aDir.path() + QStringLiteral ("/old.wrl");
    ASSERT_TRUE (TornavellTest::WriteText (aBad, QStringLiteral ("#VRML V3.0 utf8\nGroup { }\n")));
    ModelData_Model     aModel;
    Base_ProgressStatus aStatus;
    EXPECT_FALSE (anImporter->Transfer (aBad, aModel, aStatus));

    // VRML 1.0 reads too (in metres again).
    TornavellTest::ReadSettings (*anImporter, QStringLiteral ("units=2\n"));
    const QString anOld = aDir.path() + QStringLiteral ("/old.wrl");
    ASSERT_TRUE (TornavellTest::WriteText (anOld, QStringLiteral ("#VRML V1.0 ascii\nSeparator { Coordinate3 { point [ 0 0 0, 1 0 0, 0 1 0 ] }\n"
                                                                  "  IndexedFaceSet { coordIndex [ 0, 1, 2, -1 ] } }\n")));
    ModelData_Model anOldModel;
    EXPECT_TRUE (anImporter->Transfer (anOld, anOldModel, aStatus));
    EXPECT_NEAR (VRMLBridge_Test_SecondX (anOldModel), 1000., 1e-4);
}

TEST (VRMLBridge_Test, ConverterReadsAndWritesVRML)
{
    const QString anInput = TornavellTest::DataPath (QStringLiteral ("vrml/Wuson.wrl"));
    if (!QFile::exists (anInput)) {
        GTEST_SKIP() << "missing test data";
    }
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    for (const char* aName : { "out.xml", "out.wrl" }) {
        SCOPED_TRACE (aName);
        const QString               anOut   = aDir.path() + QStringLiteral ("/") + QString::fromLatin1 (aName);
        const TornavellTest::Result aResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                                  { QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), anOut },
                                                                  aUser.Environment(), aDir.path());
        EXPECT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        EXPECT_GT (QFileInfo (anOut).size(), 10000);
    }
    // The written VRML reads back through the plug-in.
    const auto aPlugin    = TornavellTest::LoadPlugin ("libVRMLBridge.so");
    const auto anImporter = std::dynamic_pointer_cast<TornavellLib_Importer> (aPlugin->Create (THE_VRMLBridge_Test_Importer));
    ASSERT_TRUE (anImporter);
    ModelData_Model     aModel;
    Base_ProgressStatus aStatus;
    EXPECT_TRUE (anImporter->Transfer (aDir.path() + QStringLiteral ("/out.wrl"), aModel, aStatus));
    EXPECT_TRUE (ModelData_Model::ElementIterator (aModel).HasNext());
}

// The model is Z up; VRML, X3D and glTF are +Y up and Collada says its own:
// the same 1 x 10 m column drawn along +Y as VRML and as Collada Y_UP (as
// /work/shared/cases/vrml/col.wrl and dae/col.dae) stands on the model's Z
// in STL and stands along +Y again in GLB, X3D and Collada (which assimp
// reads turned to its own +Y up), and VRML written from VRML keeps the
// file's numbers without a turn of ours.
TEST (VRMLBridge_Test, ConverterStandsAYUpColumnOnTheModelsZ)
{
    const QByteArray aVrml = "#VRML V2.0 utf8\n"
                             "Shape { geometry IndexedFaceSet { coord Coordinate { point [0 0 0, 1 0 0, 1 10 0, 0 10 0] } coordIndex [0 1 2 3 -1] } }\n";
    const QByteArray aDae =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<COLLADA xmlns=\"http://www.collada.org/2005/11/COLLADASchema\" version=\"1.4.1\">\n"
        "<asset><unit name=\"meter\" meter=\"1\"/><up_axis>Y_UP</up_axis></asset>\n"
        "<library_geometries><geometry id=\"g\" name=\"g\"><mesh>\n"
        "<source id=\"p\"><float_array id=\"pa\" count=\"12\">0 0 0 1 0 0 1 10 0 0 10 0</float_array><technique_common>"
        "<accessor source=\"#pa\" count=\"4\" stride=\"3\"><param name=\"X\" type=\"float\"/><param name=\"Y\" type=\"float\"/>"
        "<param name=\"Z\" type=\"float\"/></accessor></technique_common></source>\n"
        "<vertices id=\"v\"><input semantic=\"POSITION\" source=\"#p\"/></vertices>\n"
        "<triangles count=\"2\"><input semantic=\"VERTEX\" source=\"#v\" offset=\"0\"/><p>0 1 2 0 2 3</p></triangles>\n"
        "</mesh></geometry></library_geometries>\n"
        "<library_visual_scenes><visual_scene id=\"s\"><node id=\"n\" name=\"n\"><instance_geometry url=\"#g\"/></node>"
        "</visual_scene></library_visual_scenes>\n"
        "<scene><instance_visual_scene url=\"#s\"/></scene>\n</COLLADA>\n";
    struct Output
    {
        const char* myName;
        const char* myFlags; //!< assimp's, to place every vertex by its nodes
        int         myUp;    //!< the axis the column runs along as assimp reads the file
        double      myLength;
    };
    const Output THE_OUTPUTS[] = {
        { "col.stl", "", 2, 10000. }, // millimetres, as drawn
        { "col.glb", "-ptv", 1, 10. },
        { "col.x3d", "-ptv", 1, 10. },
        { "col.dae", "-ptv", 1, 10. },
    };
    TornavellTest::User aUser;
    for (const auto& anInput : { std::make_pair ("col.wrl", aVrml), std::make_pair ("col.dae", aDae) }) {
        for (const Output& anOutput : THE_OUTPUTS) {
            SCOPED_TRACE (std::string (anInput.first) + " to " + anOutput.myName);
            QTemporaryDir               aDir;
            const QString               anOut   = QStringLiteral ("out_") + QString::fromLatin1 (anOutput.myName);
            const TornavellTest::Result aResult = TornavellTest::ConvertBytes (aUser.Environment(), aDir.path(), QString::fromLatin1 (anInput.first),
                                                                               anInput.second, anOut);
            ASSERT_EQ (aResult.myStatus, 0) << (aResult.myOut + aResult.myErr).toStdString();
            MeshTest::AssimpInfo anInfo;
            ASSERT_TRUE (MeshTest::RunAssimpInfo (aDir.filePath (anOut).toStdString(), anInfo, anOutput.myFlags));
            for (int k = 0; k < 3; ++k) {
                const double anExtent = anInfo.myMax[k] - anInfo.myMin[k];
                const double anExpected = k == anOutput.myUp ? anOutput.myLength : (k == 0 ? anOutput.myLength / 10. : 0.);
                EXPECT_NEAR (anExtent, anExpected, 1e-4 * anOutput.myLength) << "axis " << k;
            }
        }
    }
    QTemporaryDir               aDir;
    const TornavellTest::Result aResult =
        TornavellTest::ConvertBytes (aUser.Environment(), aDir.path(), QStringLiteral ("col.wrl"), aVrml, QStringLiteral ("back.wrl"));
    ASSERT_EQ (aResult.myStatus, 0);
    const QString aBack = QString::fromUtf8 (MeshTest::FileText (aDir.filePath (QStringLiteral ("back.wrl")).toStdString()).c_str());
    EXPECT_FALSE (aBack.contains (QStringLiteral ("rotation"))) << aBack.toStdString();
    EXPECT_TRUE (aBack.contains (QStringLiteral ("1 10 0,"))) << aBack.toStdString();
}

// Every shared VRML file named as the plug-in's files are (".wrl") converts
// through the converter into the native form; HelloWorld.wrl's Text is
// geometry not read (status 3).
TEST (VRMLBridge_Test, ConverterConvertsEverySharedFile)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    for (const char* aName : { "HelloWorld.wrl", "Infineon_EasyPIM-2B.wrl", "MotionCaptureROM.WRL", "R_0603_1608Metric.wrl",
                               "Wuson.wrl" }) {
        const int anExpected = std::string (aName) == "HelloWorld.wrl" ? 3 : 0;
        SCOPED_TRACE (aName);
        const QString anInput = TornavellTest::DataPath (QStringLiteral ("vrml/") + QString::fromLatin1 (aName));
        if (!QFile::exists (anInput)) {
            continue;
        }
        const QString               anOut   = aDir.path() + QStringLiteral ("/out.xml");
        const TornavellTest::Result aResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                                  { QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), anOut },
                                                                  aUser.Environment(), aDir.path());
        EXPECT_EQ (aResult.myStatus, anExpected) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        EXPECT_TRUE (QFileInfo (anOut).isFile());
    }
}

// A VRML file cut in the middle of a node converts what comes before the
// cut and says the run lost content: an error record, status 3 and "Done,
// with losses", never a plain "Done.". The faces kept are counted by
// assimp in the written OBJ file: fewer than the whole file's, more than
// none.
TEST (VRMLBridge_Test, ConverterTellsACutFileAsALoss)
{
    QFile aSource (TornavellTest::DataPath (QStringLiteral ("vrml/R_0603_1608Metric.wrl")));
    ASSERT_TRUE (aSource.open (QIODevice::ReadOnly));
    const QByteArray    aBytes = aSource.readAll();
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aWhole = aDir.filePath (QStringLiteral ("whole.obj"));
    const QString       aCutObj = aDir.filePath (QStringLiteral ("cut.obj"));
    const QString       aCut    = aDir.filePath (QStringLiteral ("cut.wrl"));
    {
        QFile aFile (aCut);
        ASSERT_TRUE (aFile.open (QIODevice::WriteOnly));
        aFile.write (aBytes.left (aBytes.size() / 2));
    }
    const QString               aProgram = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
    const TornavellTest::Result aFull    = TornavellTest::Run (aProgram, { QStringLiteral ("-i"), aSource.fileName(), QStringLiteral ("-e"), aWhole },
                                                               aUser.Environment(), aDir.path());
    ASSERT_EQ (aFull.myStatus, 0) << aFull.myOut.toStdString() << aFull.myErr.toStdString();
    const TornavellTest::Result aResult = TornavellTest::Run (aProgram, { QStringLiteral ("-i"), aCut, QStringLiteral ("-e"), aCutObj },
                                                              aUser.Environment(), aDir.path());
    const std::string aText = aResult.myOut.toStdString() + aResult.myErr.toStdString();
    EXPECT_EQ (aResult.myStatus, 3) << aText;
    EXPECT_TRUE (aResult.myOut.endsWith (QStringLiteral ("Done, with losses: see the errors above\n"))) << aText;
    EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("  ERROR: VRML: the file ends at byte %1 inside a node").arg (aBytes.size() / 2))) << aText;
    MeshTest::AssimpInfo aWholeInfo, aCutInfo;
    ASSERT_TRUE (MeshTest::RunAssimpInfo (aWhole.toStdString(), aWholeInfo));
    ASSERT_TRUE (MeshTest::RunAssimpInfo (aCutObj.toStdString(), aCutInfo));
    EXPECT_GT (aCutInfo.myFaces, 0u);
    EXPECT_LT (aCutInfo.myFaces, aWholeInfo.myFaces);
}

// The shared resistor (276 triangles) with two of its 512-byte pieces
// swapped, as a damaged copy has them: the faces that name points the set
// does not hold, or the nodes whose type name the swap cut, are left out
// with an error naming the set or the type, status 3 and "Done, with
// losses"; assimp counts in the written OBJ file fewer faces than in the
// whole file's. The first lost 78 triangles (198 read) with status 0, as
// did the last three (182, 182 and 230 read).
TEST (VRMLBridge_Test, ConverterTellsSwappedPiecesAsALoss)
{
    QFile aSource (TornavellTest::DataPath (QStringLiteral ("vrml/R_0603_1608Metric.wrl")));
    ASSERT_TRUE (aSource.open (QIODevice::ReadOnly));
    const QByteArray    aBytes = aSource.readAll();
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aProgram = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
    const QString       aWhole   = aDir.filePath (QStringLiteral ("whole.obj"));
    ASSERT_EQ (TornavellTest::Run (aProgram, { QStringLiteral ("-i"), aSource.fileName(), QStringLiteral ("-e"), aWhole }, aUser.Environment(), aDir.path())
                   .myStatus,
               0);
    MeshTest::AssimpInfo aWholeInfo;
    ASSERT_TRUE (MeshTest::RunAssimpInfo (aWhole.toStdString(), aWholeInfo));
    const int THE_PIECE = 512;
    const struct
    {
        int         myFirst, mySecond; //!< the pieces swapped
        const char* myError;
    } THE_CASES[] = {
        { 6, 9, "  ERROR: VRML: IndexedFaceSet number 2 of the scene (32 faces): 18 faces naming values that do not exist are left out\n" },
        { 3, 9, "  ERROR: VRML: 1 node(s) of a type the language does not have and no PROTO declares (the first: \"ape\") are left out with "
                "all they hold\n" },
        // A field name cut, its value a node body; a comment that runs over a
        // Shape's head, its body then no node's; a bracket that closes nothing
        // after a list cut short. Each lost 46 to 94 triangles with status 0.
        { 4, 9, "  ERROR: VRML: a node body at byte 2052 (line 53), after \"creaseAnape\", which names no node or field read there, is passed "
                "over: the nodes in it are lost\n" },
        { 1, 9, "  ERROR: VRML: a node body at byte 543 (line 10) that follows no node or field is passed over: the nodes in it are lost\n" },
        { 6, 17, "  ERROR: VRML: a '}' at byte 9046 (line 124) closes no node or list: the nodes around it are cut, and what they held may be "
                 "lost\n" },
        // Index lists cut and joined across four sets: the one sign left is
        // a face of two corners naming a point its set does not hold. It
        // lost 1 triangle with status 0.
        { 7, 24, "  ERROR: VRML: IndexedFaceSet number 21 of the scene (4 faces): 1 faces naming values that do not exist are left out\n" },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myFirst * 100 + aCase.mySecond);
        ASSERT_LE ((aCase.mySecond + 1) * THE_PIECE, aBytes.size());
        QByteArray aSwapped = aBytes;
        aSwapped.replace (aCase.myFirst * THE_PIECE, THE_PIECE, aBytes.mid (aCase.mySecond * THE_PIECE, THE_PIECE));
        aSwapped.replace (aCase.mySecond * THE_PIECE, THE_PIECE, aBytes.mid (aCase.myFirst * THE_PIECE, THE_PIECE));
        const QString aName = QStringLiteral ("swapped%1.obj").arg (aCase.myFirst);
        const TornavellTest::Result aResult =
            TornavellTest::ConvertBytes (aUser.Environment(), aDir.path(), QStringLiteral ("swapped.wrl"), aSwapped, aName);
        const std::string aText = aResult.myOut.toStdString() + aResult.myErr.toStdString();
        EXPECT_EQ (aResult.myStatus, 3) << aText;
        EXPECT_TRUE (aResult.myOut.endsWith (QStringLiteral ("Done, with losses: see the errors above\n"))) << aText;
        EXPECT_TRUE (aResult.myErr.contains (QString::fromLatin1 (aCase.myError))) << aText;
        MeshTest::AssimpInfo anInfo;
        ASSERT_TRUE (MeshTest::RunAssimpInfo (aDir.filePath (aName).toStdString(), anInfo)) << aText;
        EXPECT_GT (anInfo.myFaces, 0u);
        EXPECT_LT (anInfo.myFaces, aWholeInfo.myFaces);
    }
}

// A shared file's first face set with a -1, VRML's polygon separator, put
// where an index was: it cuts its triangle into pieces of fewer than 3
// corners, which are left out. A piece of a single point is what no
// exporter writes, a damaged list: an ERROR, status 3 and "Done, with
// losses", in either version. A piece of two corners alone is a loose
// edge, as exporters write them: a WARNING and status 0. Each lost its
// triangle with no word and status 0; assimp counts the triangles of the
// OBJ written.
TEST (VRMLBridge_Test, ConverterTellsPolygonsCutBySeparators)
{
    const struct
    {
        const char* myFile;
        const char* myList;
        const char* myDamaged;
        int         myStatus;
        const char* myLine;
    } THE_CASES[] = {
        { "vrml/R_0603_1608Metric.wrl", "coordIndex [0,1,2,-1,2,1,3,-1]", "coordIndex [0,-1,2,-1,2,1,3,-1]", 3,
          "  ERROR: VRML: IndexedFaceSet number 1 of the scene (3 faces): 2 polygon(s) of fewer than 3 corners left out, 2 of them of a "
          "single point: the polygon list is damaged, and faces are lost there\n" },
        { "vrml/R_0603_1608Metric.wrl", "coordIndex [0,1,2,-1,2,1,3,-1]", "coordIndex [0,1,-1,-1,2,1,3,-1]", 0,
          "  WARNING: VRML: IndexedFaceSet number 1 of the scene (3 faces): 1 polygon(s) of fewer than 3 corners left out\n" },
        { "vrml/R_0603_1608Metric.wrl", "coordIndex [0,1,2,-1,2,1,3,-1]", "coordIndex [-1,1,2,-1,2,1,3,-1]", 0,
          "  WARNING: VRML: IndexedFaceSet number 1 of the scene (3 faces): 1 polygon(s) of fewer than 3 corners left out\n" },
        { "vrml/face.vrml", "\t49,33,32,-1,", "\t49,-1,32,-1,", 3, // version 1
          "  ERROR: VRML: IndexedFaceSet number 1 of the scene (82 faces): 2 polygon(s) of fewer than 3 corners left out, 2 of them of a "
          "single point: the polygon list is damaged, and faces are lost there\n" },
    };
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myDamaged);
        QFile aSource (TornavellTest::DataPath (QString::fromLatin1 (aCase.myFile)));
        ASSERT_TRUE (aSource.open (QIODevice::ReadOnly));
        const QByteArray aBytes = aSource.readAll();
        const QByteArray aList (aCase.myList);
        ASSERT_GE (aBytes.count (aList), 1);
        const TornavellTest::Result aWholeRun =
            TornavellTest::ConvertBytes (aUser.Environment(), aDir.path(), QStringLiteral ("whole.wrl"), aBytes, QStringLiteral ("whole.obj"));
        ASSERT_EQ (aWholeRun.myStatus, 0) << aWholeRun.myErr.toStdString();
        EXPECT_FALSE (aWholeRun.myErr.contains (QStringLiteral ("polygon(s)"))) << aWholeRun.myErr.toStdString();
        MeshTest::AssimpInfo aWholeInfo;
        ASSERT_TRUE (MeshTest::RunAssimpInfo (aDir.filePath (QStringLiteral ("whole.obj")).toStdString(), aWholeInfo));
        QByteArray aDamaged = aBytes;
        aDamaged.replace (aBytes.indexOf (aList), aList.size(), QByteArray (aCase.myDamaged));
        QFile::remove (aDir.filePath (QStringLiteral ("damaged.obj")));
        const TornavellTest::Result aRun =
            TornavellTest::ConvertBytes (aUser.Environment(), aDir.path(), QStringLiteral ("damaged.wrl"), aDamaged, QStringLiteral ("damaged.obj"));
        const std::string aText = (aRun.myOut + aRun.myErr).toStdString();
        EXPECT_EQ (aRun.myStatus, aCase.myStatus) << aText;
        EXPECT_EQ (aRun.myErr.count (QString::fromLatin1 (aCase.myLine)), 1) << aText;
        EXPECT_EQ (aRun.myOut.endsWith (QStringLiteral ("Done, with losses: see the errors above\n")), aCase.myStatus == 3) << aText;
        MeshTest::AssimpInfo anInfo;
        ASSERT_TRUE (MeshTest::RunAssimpInfo (aDir.filePath (QStringLiteral ("damaged.obj")).toStdString(), anInfo)) << aText;
        EXPECT_EQ (anInfo.myFaces + 1, aWholeInfo.myFaces) << aText;
    }
}

// A material colour of "NaN" or "inf" in a shared file, of either version:
// the run names the field that keeps its default, and the written STEP, as
// OCCT reads it, holds the default grey alone, not the black or white such
// numbers gave.
TEST (VRMLBridge_Test, ConverterTellsAColourThatIsNoNumber)
{
    const struct
    {
        const char* myFile;
        const char* myColour; // each of its places is made "diffuseColor W W W"
        int         myStatus; // HelloWorld.wrl's Text is geometry not read
    } THE_FILES[] = {
        { "vrml/HelloWorld.wrl", "diffuseColor 0.980392 0.976471 0.964706", 3 }, // version 2
        { "vrml/face.vrml", "diffuseColor [\n\t0.75 0.75 0.75 ]", 0 },            // version 1, a list of one
    };
    TornavellTest::User aUser;
    for (const auto& aFile : THE_FILES) {
        QFile aSource (TornavellTest::DataPath (QString::fromLatin1 (aFile.myFile)));
        ASSERT_TRUE (aSource.open (QIODevice::ReadOnly));
        const QByteArray aBytes  = aSource.readAll();
        const QByteArray aColour = aFile.myColour;
        ASSERT_GE (aBytes.count (aColour), 1) << aFile.myFile;
        for (const char* aWord : { "NaN", "inf" }) {
            SCOPED_TRACE (std::string (aFile.myFile) + " " + aWord);
            QTemporaryDir aDir;
            const QString anInput = aDir.filePath (QStringLiteral ("colour.wrl"));
            const QString anOut   = aDir.filePath (QStringLiteral ("colour.step"));
            const QByteArray aNumber (aWord);
            ASSERT_TRUE (TornavellTest::WriteBytes (anInput, QByteArray (aBytes).replace (aColour, "diffuseColor " + aNumber + " " + aNumber + " " + aNumber)));
            const TornavellTest::Result aResult = TornavellTest::Convert (aUser.Environment(), aDir.path(), anInput, QStringLiteral ("colour.step"));
            const std::string aText = aResult.myOut.toStdString() + aResult.myErr.toStdString();
            EXPECT_EQ (aResult.myStatus, aFile.myStatus) << aText;
            EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("Reading %1:\n  WARNING: VRML: a Material's diffuseColor holds a number that is not finite; "
                                                                 "the field keeps its default\n")
                                                     .arg (anInput)))
                << aText;
            std::set<std::string> aColours;
            ASSERT_TRUE (TornavellTest::StepColours (anOut.toUtf8().toStdString(), aColours)) << aText;
            EXPECT_EQ (aColours, std::set<std::string> { "204,204,204" }) << aText;
        }
    }
}

// Text, lights and viewpoints of the shared files went with "Done." and no
// word. Each type is told once with its number; the shapes beside them are
// written, as OCCT reads them back from the STEP output, colours included.
TEST (VRMLBridge_Test, ConverterTellsTheNodesItDoesNotRead)
{
    const struct
    {
        const char*           myFile;
        QStringList           myWarnings;
        std::set<std::string> myColours;
        QString               myError; // geometry not read, with status 3
    } THE_FILES[] = {
        { "vrml/HelloWorld.wrl",
          { QStringLiteral ("VRML: the texture file \"earth-topo.png\" is not found from the file's folder; the texture is left out"),
            QStringLiteral ("VRML: 1 Viewpoint node(s) are not read") },
          { "250,249,246" },
          QStringLiteral ("  ERROR: VRML: 1 Text node(s) are not read: the geometry they hold is lost\n") },
        { "vrml/Wuson.wrl", { QStringLiteral ("VRML: 1 PointLight node(s) are not read"), QStringLiteral ("VRML: 1 Viewpoint node(s) are not read") }, {}, QString() },
        { "vrml/R_0603_1608Metric.wrl", {}, { "21,22,24", "210,209,199", "228,227,207" }, QString() },
        { "vrml/face.vrml", // version 1
          { QStringLiteral ("VRML: 1 DirectionalLight node(s) are not read"), QStringLiteral ("VRML: 1 OrthographicCamera node(s) are not read"),
            QStringLiteral ("VRML: 1 PerspectiveCamera node(s) are not read") },
          { "191,191,191" }, QString() },
    };
    TornavellTest::User aUser;
    for (const auto& aFile : THE_FILES) {
        SCOPED_TRACE (aFile.myFile);
        QTemporaryDir aDir;
        // The converter knows VRML files by ".wrl".
        const QString anInput = aDir.filePath (QStringLiteral ("in.wrl"));
        ASSERT_TRUE (QFile::copy (TornavellTest::DataPath (QString::fromLatin1 (aFile.myFile)), anInput));
        const TornavellTest::Result aResult = TornavellTest::Convert (aUser.Environment(), aDir.path(), anInput, QStringLiteral ("out.step"));
        const std::string           aText   = aResult.myOut.toStdString() + aResult.myErr.toStdString();
        EXPECT_EQ (aResult.myStatus, aFile.myError.isEmpty() ? 0 : 3) << aText;
        EXPECT_TRUE (aResult.myErr.contains (aFile.myError)) << aText;
        EXPECT_EQ (aResult.myErr.count (QStringLiteral ("WARNING: VRML: ")), aFile.myWarnings.size()) << aText;
        if (!aFile.myWarnings.isEmpty()) {
            EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("Reading %1:\n  WARNING: %2\n").arg (anInput, aFile.myWarnings.join (QStringLiteral ("\n  WARNING: ")))))
                << aText;
        }
        std::set<std::string> aColours;
        EXPECT_TRUE (TornavellTest::StepColours (aDir.filePath (QStringLiteral ("out.step")).toStdString(), aColours)) << aText;
        EXPECT_EQ (aColours, aFile.myColours) << aText;
    }
}

// A Switch that shows none of its choices went with "Done." and no word:
// the converter tells its hidden choice, and the OBJ it writes holds the
// shown box only, as assimp reads it (12 triangles up to 1 m).
TEST (VRMLBridge_Test, ConverterTellsHiddenSwitchChoices)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       anInput = aDir.filePath (QStringLiteral ("switch.wrl"));
    MeshTest::WriteText (anInput.toStdString(), "#VRML V2.0 utf8\nShape { geometry Box { } }\n"
                                                "Switch { whichChoice -1 choice Shape { geometry Box { size 10 10 10 } } }\n");
    const TornavellTest::Result aResult = TornavellTest::Convert (aUser.Environment(), aDir.path(), anInput, QStringLiteral ("out.obj"));
    const std::string           aText   = aResult.myOut.toStdString() + aResult.myErr.toStdString();
    ASSERT_EQ (aResult.myStatus, 0) << aText;
    EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("  WARNING: VRML: 1 hidden Switch choice(s) are not read\n"))) << aText;
    MeshTest::AssimpInfo anInfo;
    ASSERT_TRUE (MeshTest::RunAssimpInfo (aDir.filePath (QStringLiteral ("out.obj")).toStdString(), anInfo)) << aText;
    EXPECT_EQ (anInfo.myFaces, 12u);
    EXPECT_NEAR (anInfo.myMax[0], 1000., 1e-3);
}

// Valid VRML 2.0 whose strings hold brackets and braces, with PROTO
// interfaces, SFNode values of PROTO instances, an EXTERNPROTO, a Script, a
// UTF-8 byte order mark and nodes that carry no geometry: each converts with
// status 0 and no ERROR to the OBJ assimp reads. The first six are the files
// of /work/shared/cases/vrml (iso_mfbr, iso_protoiface, iso_protonest,
// iso_extp, v2_script_route, v2_nongeom): each went with status 3, the last
// with "Nothing was read", and a file with the mark was refused. Where
// tovrmlx3d (view3dscene) reads the file whole its X3D, as assimp reads it,
// gives the faces and the box; its X3D of PROTO instances assimp does not
// read, and tovrmlx3d stops at a VRML 2.0 LOD's "level", so the faces of
// those files are counted by hand: a box is 12 triangles, the unit square 2.
TEST (VRMLBridge_Test, ConverterReadsBracketsInStringsAndPrototypes)
{
    const std::string aSquare = "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 1 0 0, 1 1 0, 0 1 0 ] } "
                                "coordIndex [ 0 1 2 3 -1 ] } }\n";
    auto aCube = [] (const char* theTranslation) {
        return std::string ("Transform { translation ") + theTranslation
             + " children [ Shape { appearance Appearance { material Material { diffuseColor 1 0 0 } }\n"
               "  geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 1 0 0, 1 1 0, 0 1 0, 0 0 1, 1 0 1, 1 1 1, 0 1 1 ] }\n"
               "    coordIndex [ 0 3 2 1 -1, 4 5 6 7 -1, 0 1 5 4 -1, 1 2 6 5 -1, 2 3 7 6 -1, 3 0 4 7 -1 ] } } ] }\n";
    };
    const std::string aHeader = "#VRML V2.0 utf8\n";
    const struct
    {
        const char* myName;
        std::string myText;
        size_t      myFaces;   //!< by hand; 0: as tovrmlx3d gives them
        QString     myWarning; //!< one the run must give, or empty
    } THE_FILES[] = {
        { "iso_mfbr", aHeader + "WorldInfo { info [ \"line ] one\", \"line { two\" ] }\n" + aSquare, 0, QString() },
        { "iso_protoiface",
          aHeader + "PROTO A [ eventIn SFTime t exposedField SFFloat f 1 eventOut SFBool b field MFString s [ \"x ] {\" ] ] { Group { } } A { }\n"
              + aSquare,
          0, QString() },
        { "iso_protonest", aHeader + "PROTO A [ field SFNode n NULL ] { Group { children IS n } } A { n Shape { geometry Box { } } }\n" + aSquare,
          14, QString() },
        { "iso_extp", aHeader + "EXTERNPROTO Gear [ field SFFloat teeth ] \"gear.wrl#Gear\"\n" + aSquare, 0, QString() },
        { "v2_script_route",
          aHeader + "DEF TS TimeSensor { cycleInterval 2 loop TRUE }\n"
                    "DEF PI PositionInterpolator { key [ 0, 1 ] keyValue [ 0 0 0, 1 0 0 ] }\n"
                    "DEF SC Script { eventIn SFFloat f eventOut SFVec3f v field SFNode me USE PI\n"
                    "  url [ \"javascript: function f(x) { v = new SFVec3f(x, 0, 0); } // ] } [ {\", \"vrmlscript: function f(x) {}\" ] "
                    "directOutput TRUE }\n"
                    "DEF MOVE " + aCube ("0 0 0")
              + "ROUTE TS.fraction_changed TO PI.set_fraction\nROUTE PI.value_changed TO MOVE.set_translation\n"
                "ROUTE TS.fraction_changed TO SC.f\n",
          0, QString() },
        { "v2_nongeom",
          aHeader + "WorldInfo { title \"A [title] with { braces }\" info [ \"line ] one\", \"line { two\", \"a \\\"quoted ] word\\\"\" ] }\n"
                    "NavigationInfo { type [ \"EXAMINE\", \"ANY\" ] } Background { skyColor [ 0 0 1 ] } Viewpoint { description \"view [1]\" }\n"
                    "DirectionalLight { direction 0 0 -1 } Fog { visibilityRange 100 } Sound { source AudioClip { url \"a.wav\" } }\n"
                    "# a comment with ] and } and [ and {\n"
                    "DEF TOUCH TouchSensor { } Anchor { url \"x.wrl\" description \"go ] there\" children [ " + aCube ("0 0 0") + " ] }\n"
              + "Billboard { children [ " + aCube ("2 0 0") + " ] } Collision { children [ " + aCube ("4 0 0") + " ] }\n"
              + "Switch { whichChoice 0 choice [ " + aCube ("6 0 0") + " ] } LOD { level [ " + aCube ("8 0 0") + " ] }\n"
              + "Group { children [ Inline { url \"missing.wrl\" } ] }\n",
          60, QStringLiteral ("  WARNING: VRML: 1 Inline node(s) are not read: no file they name is in the model's folder (the first: \"missing.wrl\")\n") },
        { "byte order mark", "\xEF\xBB\xBF" + aHeader + "WorldInfo { info [ \"line ] one\", \"line { two\" ] }\n" + aSquare, 0, QString() },
        { "escaped quotes", aHeader + "WorldInfo { title \"a \\\" ] \\\" b\" info [ \"c # } d\", \"e [ { f\" ] }\n" + aSquare, 0, QString() },
        { "SFNode value",
          aHeader + "PROTO A [ field SFNode n NULL ] { Shape { geometry IS n } } A { n Box { size 2 2 2 } }\n" + aSquare, 14, QString() },
        { "PROTO strings",
          aHeader + "PROTO T [ field SFString t \"a ] b\" field SFVec3f s 1 1 1 ] { Transform { scale IS s children Shape { geometry Box { } } } }\n"
                    "T { t \"x } [ y\" s 2 2 2 }\n" + aSquare,
          14, QString() },
        { "EXTERNPROTO instances",
          aHeader + "EXTERNPROTO Gear [ field SFFloat teeth ] [ \"gear.wrl#Gear\", \"http://example.com/gear.wrl#Gear\" ]\n"
                    "Gear { teeth 12 } Transform { children [ Gear { } " + aSquare + " ] }\n",
          2, QStringLiteral ("  WARNING: VRML: 2 instance(s) of EXTERNPROTO Gear are not read: its body lies in another file "
                             "(\"gear.wrl#Gear\"), which is not fetched\n") },
    };
    const bool          hasPeer = std::system ("command -v tovrmlx3d > /dev/null 2>&1") == 0;
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    for (const auto& aFile : THE_FILES) {
        SCOPED_TRACE (aFile.myName);
        const QString anInput = aDir.filePath (QStringLiteral ("valid.wrl"));
        MeshTest::WriteText (anInput.toStdString(), aFile.myText);
        QFile::remove (aDir.filePath (QStringLiteral ("valid.obj")));
        const TornavellTest::Result aResult = TornavellTest::Convert (aUser.Environment(), aDir.path(), anInput, QStringLiteral ("valid.obj"));
        const std::string           aText   = (aResult.myOut + aResult.myErr).toStdString();
        EXPECT_EQ (aResult.myStatus, 0) << aText;
        EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("ERROR"))) << aText;
        EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("passed over"))) << aText;
        if (!aFile.myWarning.isEmpty()) {
            EXPECT_EQ (aResult.myErr.count (aFile.myWarning), 1) << aText;
        }
        MeshTest::AssimpInfo anInfo;
        ASSERT_TRUE (MeshTest::RunAssimpInfo (aDir.filePath (QStringLiteral ("valid.obj")).toStdString(), anInfo)) << aText;
        if (aFile.myFaces != 0) {
            EXPECT_EQ (anInfo.myFaces, aFile.myFaces) << aText;
            continue;
        }
        if (!hasPeer) {
            continue;
        }
        const std::string anX3D = aDir.filePath (QStringLiteral ("peer.x3d")).toStdString();
        ASSERT_EQ (std::system (("tovrmlx3d '" + anInput.toStdString() + "' --encoding xml > '" + anX3D + "' 2> /dev/null").c_str()), 0);
        MeshTest::AssimpInfo aPeer;
        ASSERT_TRUE (MeshTest::RunAssimpInfo (anX3D, aPeer));
        EXPECT_EQ (anInfo.myFaces, aPeer.myFaces) << aText;
        // Ours in millimetres and Z up, the peer's in the file's metres and
        // +Y up: its (x, y, z) is our (x, -z, y).
        const double aPeerMin[3] = { aPeer.myMin[0], -aPeer.myMax[2], aPeer.myMin[1] };
        const double aPeerMax[3] = { aPeer.myMax[0], -aPeer.myMin[2], aPeer.myMax[1] };
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR (anInfo.myMin[k], 1000. * aPeerMin[k], 1e-3) << k;
            EXPECT_NEAR (anInfo.myMax[k], 1000. * aPeerMax[k], 1e-3) << k;
        }
    }
}

// The shared resistor with the line that opens an IndexedFaceSet's body
// deleted, as /work/shared/cases/vrml/R_0603_face_set_body_deleted.wrl has
// it: the set's coordinates are read as its fields and its faces are lost.
// It went with 244 of 276 triangles, status 0 and no word; the run now
// tells the node with the body that does not open, status 3, and assimp
// counts in the written OBJ the faces of the rest.
TEST (VRMLBridge_Test, ConverterTellsANodeWithoutTheOpeningOfItsBody)
{
    const QByteArray aBytes = TornavellTest::ReadBytes (TornavellTest::DataPath (QStringLiteral ("vrml/R_0603_1608Metric.wrl")));
    const QByteArray aLine ("\n{ creaseAngle 0.50 coordIndex [0,1,2,-1,0,3,1,-1,0,4,5,-1,");
    ASSERT_EQ (aBytes.count (aLine), 1);
    const int  aStart   = aBytes.indexOf (aLine) + 1;
    QByteArray aDamaged = aBytes;
    aDamaged.remove (aStart, aBytes.indexOf ('\n', aStart) + 1 - aStart);
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const TornavellTest::Result aWhole =
        TornavellTest::ConvertBytes (aUser.Environment(), aDir.path(), QStringLiteral ("whole.wrl"), aBytes, QStringLiteral ("whole.obj"));
    ASSERT_EQ (aWhole.myStatus, 0) << aWhole.myErr.toStdString();
    const TornavellTest::Result aResult =
        TornavellTest::ConvertBytes (aUser.Environment(), aDir.path(), QStringLiteral ("damaged.wrl"), aDamaged, QStringLiteral ("damaged.obj"));
    const std::string aText = (aResult.myOut + aResult.myErr).toStdString();
    EXPECT_EQ (aResult.myStatus, 3) << aText;
    EXPECT_TRUE (aResult.myOut.endsWith (QStringLiteral ("Done, with losses: see the errors above\n"))) << aText;
    EXPECT_EQ (aResult.myErr.count (QStringLiteral ("  ERROR: VRML: a '{' is missing at byte 4639 (line 77) to open the body of the IndexedFaceSet: "
                                                    "the text from there is read as its fields, and what it held may be lost\n")),
               1)
        << aText;
    MeshTest::AssimpInfo aWholeInfo, anInfo;
    ASSERT_TRUE (MeshTest::RunAssimpInfo (aDir.filePath (QStringLiteral ("whole.obj")).toStdString(), aWholeInfo));
    ASSERT_TRUE (MeshTest::RunAssimpInfo (aDir.filePath (QStringLiteral ("damaged.obj")).toStdString(), anInfo)) << aText;
    EXPECT_EQ (aWholeInfo.myFaces, 276u);
    EXPECT_EQ (anInfo.myFaces, 244u);
}

// A line vertex naming a point that does not exist, or one whose
// coordinates are no finite number, is left out and breaks its line there:
// the run ends with losses, and the segments assimp reads from the written
// Collada are the file's own, none joining the neighbours of the vertex.
TEST (VRMLBridge_Test, ConverterBreaksLinesAtVerticesItLeavesOut)
{
    const struct
    {
        const char*           myWhat;
        const char*           myPoints;
        const char*           myLoss;
        std::set<std::string> mySegments; //!< "x y z x y z" in whole metres
    } THE_CASES[] = {
        { "point 9 of 4", "0 0 0, 1 0 0, 1 1 0, 0 1 0", "line vertices naming points that do not exist are left out",
          { "0 0 0 1 0 0", "1 0 0 1 1 0", "1 1 0 0 1 0" } },
        // Point 9 exists here, at infinity: the line 0 9 2 loses both segments.
        { "point 9 not finite", "0 0 0, 1 0 0, 1 1 0, 0 1 0, 0 0 0, 0 0 0, 0 0 0, 0 0 0, 0 0 0, 1e309 0 0",
          "line vertices whose coordinates are not finite numbers are left out", { "0 0 0 1 0 0", "1 0 0 1 1 0", "1 1 0 0 1 0" } },
    };
    TornavellTest::User aUser;
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myWhat);
        QTemporaryDir    aDir;
        const QByteArray aText = QByteArray ("#VRML V2.0 utf8\nShape { geometry IndexedLineSet { coord Coordinate { point [ ") + aCase.myPoints
                               + " ] } coordIndex [ 0 1 2 3 -1 0 9 2 -1 ] } }\n";
        const TornavellTest::Result aRun =
            TornavellTest::ConvertBytes (aUser.Environment(), aDir.path(), QStringLiteral ("lines.wrl"), aText, QStringLiteral ("lines.dae"));
        const std::string aConsole = aRun.myOut.toStdString() + aRun.myErr.toStdString();
        EXPECT_EQ (aRun.myStatus, 3) << aConsole;
        EXPECT_NE (aConsole.find (std::string ("ERROR: VRML: ") + aCase.myLoss), std::string::npos) << aConsole;
        EXPECT_TRUE (aRun.myOut.endsWith (QStringLiteral ("Done, with losses: see the errors above\n"))) << aConsole;

        const QString               aJson    = aDir.filePath (QStringLiteral ("lines.json"));
        const TornavellTest::Result anAssimp = TornavellTest::Run (
            QStringLiteral ("assimp"), { QStringLiteral ("export"), aDir.filePath (QStringLiteral ("lines.dae")), aJson, QStringLiteral ("-fassjson") },
            QProcessEnvironment::systemEnvironment(), aDir.path());
        ASSERT_EQ (anAssimp.myStatus, 0) << anAssimp.myOut.toStdString() << anAssimp.myErr.toStdString();
        std::set<std::string> aSegments;
        for (const QJsonValue& aMesh : QJsonDocument::fromJson (TornavellTest::ReadBytes (aJson)).object().value (QStringLiteral ("meshes")).toArray()) {
            const QJsonArray aVertices = aMesh.toObject().value (QStringLiteral ("vertices")).toArray();
            for (const QJsonValue& aFace : aMesh.toObject().value (QStringLiteral ("faces")).toArray()) {
                std::string aSegment;
                for (const QJsonValue& aCorner : aFace.toArray()) {
                    for (int k = 0; k < 3; ++k) {
                        aSegment += (aSegment.empty() ? "" : " ") + std::to_string (std::lround (aVertices[3 * aCorner.toInt() + k].toDouble()));
                    }
                }
                aSegments.insert (aSegment);
            }
        }
        EXPECT_EQ (aSegments, aCase.mySegments);
    }
}

// A value that places or shapes geometry (a transformation's field, the size
// of a box, sphere, cone or cylinder, the choice of a VRML 2.0 Switch) whose
// numbers do not read, or that has none, or a VRML 1.0 matrix of fewer than
// 16 numbers, went with status 0, no word and "Done.", the part placed or
// shaped by defaults. The run now tells the field and where it stands, once
// per file, and ends with losses; the rest of the file is read: assimp finds
// in the written OBJ the box the file places after it (up to x = 21 m,
// z = 11 m), and the damaged part with what read of the value (a box from
// x = myMinX).
TEST (VRMLBridge_Test, ConverterTellsAPlacementOrSizeThatDoesNotRead)
{
    const char* const THE_V2 = "#VRML V2.0 utf8\n";
    const char* const THE_V1 = "#VRML V1.0 ascii\n";
    const char* const THE_V2_REST = "\nTransform { translation 20 0 10 children Shape { geometry Box { } } }\n";
    const char* const THE_V1_REST = "\nSeparator { Translation { translation 20 0 10 } Cube { } }\n";
    const double      THE_ANY     = 1.e9; // a curved surface: its tessellation decides the bounds
    const struct
    {
        const char* myHeader;
        const char* myDamaged;
        const char* myRest;
        const char* myError; // null: the file is whole
        double      myMinX;
        bool        myIsLeftOut = false; // the whole value, not the numbers from the damage on
    } THE_CASES[] = {
        { THE_V2, "Transform { translation 5 x 0 children Shape { geometry Box { } } }", THE_V2_REST,
          "the \"translation\" of a Transform at byte 42 (line 2)", 4000. },
        { THE_V2, "Transform { translation children Shape { geometry Box { } } }", THE_V2_REST, "the \"translation\" of a Transform", -1000. },
        { THE_V2, "Transform { rotation 0 0 1 y children Shape { geometry Box { } } }", THE_V2_REST, "the \"rotation\" of a Transform", -1000. },
        { THE_V2, "Transform { scale 2 2 z children Shape { geometry Box { } } }", THE_V2_REST, "the \"scale\" of a Transform", -2000. },
        { THE_V2, "Transform { scale 2 2 2 center 1 c 0 children Shape { geometry Box { } } }", THE_V2_REST, "the \"center\" of a Transform", -3000. },
        { THE_V2, "Transform { scaleOrientation 0 0 1 o children Shape { geometry Box { } } }", THE_V2_REST,
          "the \"scaleOrientation\" of a Transform", -1000. },
        { THE_V2, "Shape { geometry Box { size 4 q 4 } }", THE_V2_REST, "the \"size\" of a Box", -2000. },
        { THE_V2, "Shape { geometry Sphere { radius r } }", THE_V2_REST, "the \"radius\" of a Sphere", THE_ANY },
        { THE_V2, "Shape { geometry Cylinder { radius r } }", THE_V2_REST, "the \"radius\" of a Cylinder", THE_ANY },
        { THE_V2, "Shape { geometry Cone { height h } }", THE_V2_REST, "the \"height\" of a Cone", THE_ANY },
        // The choice of a Switch decides which geometry is there: its box is gone.
        { THE_V2, "Switch { whichChoice z choice [ Shape { geometry Box { } } ] }", THE_V2_REST, "the \"whichChoice\" of a Switch", 19000. },
        { THE_V2, "Switch { whichChoice 0 choice [ Shape { geometry Box { } } ] }", THE_V2_REST, nullptr, -1000. },
        // A node where the number belongs: the choice and the size are told.
        { THE_V2, "Switch { whichChoice DEF a Shape { geometry Box { } } choice [ USE a ] }", THE_V2_REST,
          "the \"whichChoice\" of a Switch at byte 37 (line 2)", 19000. },
        { THE_V1, "Separator { DEF b Cube { } Cube { width USE b } }", THE_V1_REST, "the \"width\" of a Cube", -1000. },
        // Two damaged values: the first is told.
        { THE_V2, "Transform { translation 5 x 0 children Shape { geometry Box { size 4 q 4 } } }", THE_V2_REST,
          "the \"translation\" of a Transform", 3000. },
        { THE_V2, "Transform { translation 5, 0, 0 # moved\n children Shape { geometry Box { } } }", THE_V2_REST, nullptr, 4000. },
        // In a PROTO: a damaged default is told where it is used (the text of
        // an instance stands in no line of the file); an IS of an eventIn,
        // which has no value, leaves the field at its default without a word.
        { THE_V2, "PROTO Mover [ field SFVec3f pos 5 x 0 ] { Transform { translation IS pos children Shape { geometry Box { } } } }\nMover { }",
          THE_V2_REST, "the \"translation\" of a Transform does not read", 4000. },
        { THE_V2, "PROTO Mover [ eventIn SFVec3f set_pos field SFFloat r 2 ] "
                  "{ Transform { translation IS set_pos children Shape { geometry Sphere { radius IS r } } } }\nMover { }",
          THE_V2_REST, nullptr, THE_ANY },
        { THE_V1, "Separator { Transform { translation 5 x 0 } Cube { } }", THE_V1_REST, "the \"translation\" of a Transform at byte 55 (line 2)",
          4000. },
        { THE_V1, "Separator { Transform { scaleFactor 2 s 2 } Cube { } }", THE_V1_REST, "the \"scaleFactor\" of a Transform", -2000. },
        { THE_V1, "Separator { Translation { translation 5 x 0 } Cube { } }", THE_V1_REST, "the \"translation\" of a Translation", 4000. },
        { THE_V1, "Separator { Rotation { rotation 0 0 1 y } Cube { } }", THE_V1_REST, "the \"rotation\" of a Rotation", -1000. },
        { THE_V1, "Separator { Scale { scaleFactor 2 s 2 } Cube { } }", THE_V1_REST, "the \"scaleFactor\" of a Scale", -2000. },
        { THE_V1, "Separator { Cube { width w } }", THE_V1_REST, "the \"width\" of a Cube", -1000. },
        { THE_V1, "Separator { Sphere { radius r } }", THE_V1_REST, "the \"radius\" of a Sphere", THE_ANY },
        { THE_V1, "Separator { Cylinder { height h } }", THE_V1_REST, "the \"height\" of a Cylinder", THE_ANY },
        { THE_V1, "Separator { Cone { bottomRadius b } }", THE_V1_REST, "the \"bottomRadius\" of a Cone", THE_ANY },
        { THE_V1, "Separator { Translation { translation 5 0 0 } Cube { } }", THE_V1_REST, nullptr, 4000. },
        // A word for the choice is no node type of the next child: the box
        // stays hidden, as by the default choice, and the damage is told.
        { THE_V1, "Separator { Switch { whichChild w Cube { } } }", THE_V1_REST, "the \"whichChild\" of a Switch at byte 49 (line 2)", 19000. },
        { THE_V1, "Separator { Switch { whichChild Cube { } } }", THE_V1_REST, "the \"whichChild\" of a Switch", 19000. },
        // The same before a DEF or USE child, told at its keyword: the child
        // is read, hidden by the default choice (the box defined before the
        // Switch stays where it is).
        { THE_V1, "Separator { Switch { whichChild DEF a Cube { } } }", THE_V1_REST, "the \"whichChild\" of a Switch at byte 49 (line 2)", 19000. },
        { THE_V1, "Separator { DEF b Cube { } Switch { whichChild USE b } }", THE_V1_REST, "the \"whichChild\" of a Switch at byte 64 (line 2)",
          -1000. },
        { THE_V1, "Separator { Switch { whichChild 0 Cube { } } }", THE_V1_REST, nullptr, -1000. },
        // Fewer than 16 numbers are no matrix.
        { THE_V1, "Separator { MatrixTransform { matrix 1 0 0 0 0 1 0 0 0 0 1 0 5 x 0 1 } Cube { } }", THE_V1_REST,
          "the \"matrix\" of a MatrixTransform at byte 80 (line 2)", -1000., true },
        { THE_V1, "Separator { MatrixTransform { matrix 1 0 0 0 0 1 0 0 0 0 1 0 5 0 0 1 } Cube { } }", THE_V1_REST, nullptr, 4000. },
    };
    TornavellTest::User aUser;
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myDamaged);
        QTemporaryDir               aDir;
        const QByteArray            aBytes  = QByteArray (aCase.myHeader) + aCase.myDamaged + aCase.myRest;
        const TornavellTest::Result aResult = TornavellTest::ConvertBytes (aUser.Environment(), aDir.path(), QStringLiteral ("in.wrl"), aBytes,
                                                                           QStringLiteral ("out.obj"));
        const std::string           aText   = (aResult.myOut + aResult.myErr).toStdString();
        if (aCase.myError) {
            EXPECT_EQ (aResult.myStatus, 3) << aText;
            EXPECT_TRUE (aResult.myOut.endsWith (QStringLiteral ("Done, with losses: see the errors above\n"))) << aText;
            EXPECT_EQ (aResult.myErr.count (QStringLiteral ("  ERROR: VRML: %1").arg (QString::fromLatin1 (aCase.myError))), 1) << aText;
            EXPECT_EQ (aResult.myErr.count (QStringLiteral (" does not read: %1, and the geometry it places or shapes may be wrong\n")
                                                .arg (aCase.myIsLeftOut ? QStringLiteral ("it is left out")
                                                                        : QStringLiteral ("its numbers from there keep their defaults"))),
                       1)
                << aText;
        } else {
            EXPECT_EQ (aResult.myStatus, 0) << aText;
            EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("ERROR"))) << aText;
        }
        MeshTest::AssimpInfo anInfo;
        ASSERT_TRUE (MeshTest::RunAssimpInfo (aDir.filePath (QStringLiteral ("out.obj")).toStdString(), anInfo)) << aText;
        EXPECT_GE (anInfo.myFaces, 12u) << aText;
        EXPECT_NEAR (anInfo.myMax[0], 21000., 1e-3) << aText;
        EXPECT_NEAR (anInfo.myMin[1], -11000., 1e-3) << aText; // the file's +Z is the model's -Y
        if (aCase.myMinX != THE_ANY) {
            EXPECT_NEAR (anInfo.myMin[0], aCase.myMinX, 1e-3) << aText;
        } else {
            EXPECT_LT (anInfo.myMin[0], 19000.) << aText; // the damaged part is there, left of the box after it
        }
    }
}

// NULL, the value of a node field that holds no node, was taken for a node
// type the language does not have: three.js's house.wrl (its exporter
// writes "texture NULL", "color NULL" and the like, 160 of them) went with
// "88 node(s) of a type the language does not have ... (the first: "NULL")"
// and status 3. Each file now converts with status 0 and no ERROR, to the
// OBJ that assimp reads as it reads the OBJ of the same file without its
// NULL fields (faces, materials, box). The fixture holds the fields house.wrl
// sets to NULL, and a Shape's appearance and geometry; house.wrl (three.js
// example models, MIT) is read in place from the public corpora.
TEST (VRMLBridge_Test, ConverterReadsNullNodeValues)
{
    const std::string aFixture = "#VRML V2.0 utf8\n"
                                 "Shape {\n"
                                 "  appearance Appearance { material Material { diffuseColor 1 .5 .3 } texture NULL textureTransform NULL }\n"
                                 "  geometry IndexedFaceSet {\n"
                                 "    color NULL\n"
                                 "    coord Coordinate { point [ 0 0 0, 1 0 0, 1 1 0, 0 1 0 ] }\n"
                                 "    normal NULL\n"
                                 "    texCoord NULL\n"
                                 "    coordIndex [ 0 1 2 3 -1 ]\n"
                                 "  }\n"
                                 "}\n"
                                 "Transform { translation 2 0 0 children Shape { appearance NULL geometry Box { } } }\n"
                                 "Shape { geometry NULL }\n";
    const QString aHouse = TornavellTest::CorpusPath (QStringLiteral ("threejs/examples/models/vrml/house.wrl"));
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aFixtureFile = aDir.filePath (QStringLiteral ("nulls.wrl"));
    MeshTest::WriteText (aFixtureFile.toStdString(), aFixture);
    for (const QString& aSource : { aFixtureFile, aHouse }) {
        SCOPED_TRACE (aSource.toStdString());
        if (!QFileInfo::exists (aSource)) {
            ADD_FAILURE() << "no " << aSource.toStdString();
            continue;
        }
        QFile aFile (aSource);
        ASSERT_TRUE (aFile.open (QIODevice::ReadOnly));
        // A field set to NULL holds what it holds when not given.
        const QString aWithout = aDir.filePath (QStringLiteral ("without.wrl"));
        MeshTest::WriteText (aWithout.toStdString(),
                             QString::fromUtf8 (aFile.readAll()).remove (QRegularExpression (QStringLiteral ("\\b[A-Za-z]+ NULL\\b"))).toStdString());
        const TornavellTest::Result aResult = TornavellTest::Convert (aUser.Environment(), aDir.path(), aSource, QStringLiteral ("nulls.obj"));
        const std::string           aText   = aResult.myOut.toStdString() + aResult.myErr.toStdString();
        EXPECT_EQ (aResult.myStatus, 0) << aText;
        EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("ERROR"))) << aText;
        EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("NULL"))) << aText;
        const TornavellTest::Result aPlain = TornavellTest::Convert (aUser.Environment(), aDir.path(), aWithout, QStringLiteral ("without.obj"));
        ASSERT_EQ (aPlain.myStatus, 0) << aPlain.myOut.toStdString() << aPlain.myErr.toStdString();
        MeshTest::AssimpInfo anInfo, aPlainInfo;
        ASSERT_TRUE (MeshTest::RunAssimpInfo (aDir.filePath (QStringLiteral ("nulls.obj")).toStdString(), anInfo)) << aText;
        ASSERT_TRUE (MeshTest::RunAssimpInfo (aDir.filePath (QStringLiteral ("without.obj")).toStdString(), aPlainInfo));
        EXPECT_EQ (anInfo.myFaces, aPlainInfo.myFaces);
        EXPECT_EQ (anInfo.myMaterials, aPlainInfo.myMaterials);
        for (int k = 0; k < 3; ++k) {
            EXPECT_DOUBLE_EQ (anInfo.myMin[k], aPlainInfo.myMin[k]);
            EXPECT_DOUBLE_EQ (anInfo.myMax[k], aPlainInfo.myMax[k]);
        }
        if (aSource == aFixtureFile) {
            // The square's two triangles and the box's twelve, the box of 2 m centred 2 m to the right.
            EXPECT_EQ (anInfo.myFaces, 14u);
            EXPECT_NEAR (anInfo.myMax[0], 3000., 1e-3);
        } else {
            EXPECT_EQ (anInfo.myFaces, 3572u);
        }
    }
}
