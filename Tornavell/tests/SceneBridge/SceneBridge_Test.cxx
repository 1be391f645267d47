// The X3D and glTF plug-ins as the applications load them: their objects,
// the X3D exporter's options and the viewpoint switch, the glTF exporter's
// choice of form by suffix, and conversions through tornavellconv.

#include <STL/tests/common/MeshTestSummary.hxx>
#include <Velto/tests/common/Base_TestChild.hxx>

#include <Base_ProgressStatus.hxx>
#include <Base_Settings.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <TornavellLib_Exporter.hxx>
#include <TornavellTest.hxx>
#include <TornavellTest_Plugins.hxx>
#include <UZBase_Plugin.hxx>

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <BRep_Tool.hxx>
#include <Message_ProgressRange.hxx>
#include <Poly_Triangulation.hxx>
#include <RWGltf_CafReader.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>


using velto::Base_ProgressStatus;
using velto::ModelData_Model;
using velto::TornavellLib_Exporter;
using velto::TornavellLib_PluginObject;

namespace {

// The ids the plug-ins are asked for: a plug-in's own id is only compared, an exporter's id is
// handed to Create. QUuid parses the text into a number, so the capitals of the glTF ids make no
// difference.
const QUuid THE_SceneBridge_Test_X3DPlugin ("e9d50b8f-04f4-47e4-a0f5-14fc5d7a741f");
const QUuid THE_SceneBridge_Test_X3DExporter ("b2bbfe9f-5537-4d30-ac54-a85ed7a7290a");
const QUuid THE_SceneBridge_Test_GLTFPlugin ("F3FAF44A-A8FA-48CF-B3A7-DBD48B6622E0");
const QUuid THE_SceneBridge_Test_GLTFExporter ("932DC05D-683B-46D2-8B71-EEBBE8B8BFCF");

// Gives null both when the library does not load and when the created object is no
// TornavellLib_Exporter, so each caller asserts the result before using it.
std::shared_ptr<TornavellLib_Exporter> SceneBridge_Test_Exporter (const char* theLibrary, const QUuid& theId)
{
    const auto aPlugin = TornavellTest::LoadPlugin (theLibrary);
    return aPlugin ? std::dynamic_pointer_cast<TornavellLib_Exporter> (aPlugin->Create (theId)) : nullptr;
}

// A binary glTF starts with the four ASCII letters "glTF", while the text form is JSON. A file
// that cannot be opened gives an empty array, which compares as not binary, so a caller expecting
// the text form has to check by other means that the file exists.
QByteArray SceneBridge_Test_Head (const QString& thePath)
{
    QFile aFile (thePath);
    return aFile.open (QIODevice::ReadOnly) ? aFile.read (4) : QByteArray();
}

} // namespace

// Runs one table of expected facts over both plug-ins. A plug-in that fails to load ends the whole
// test, since the lines after it use the pointer.
TEST (SceneBridge_Test, RootObjectsAndObjects)
{
    struct Case
    {
        const char* myLibrary;
        QUuid       myPlugin;
        QUuid       myExporter;
        const char* myDescription;
        // Expected of both Format() and DisplayName(), which are the same word for these two
        // exporters.
        const char* myFormat;
        const char* myIcon;
        QStringList myExtensions;
        bool        myHasOptions;
    };
    const Case aCases[] = {
        { "libX3DBridge.so", THE_SceneBridge_Test_X3DPlugin, THE_SceneBridge_Test_X3DExporter, "X3D exporter", "X3D", "ID_X3D",
          { QStringLiteral (".x3d") }, true },
        { "libGLTFBridge.so", THE_SceneBridge_Test_GLTFPlugin, THE_SceneBridge_Test_GLTFExporter, "glTF exporter", "GLTF",
          "ID_GLTF", { QStringLiteral (".glb"), QStringLiteral (".gltf") }, false },
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.myLibrary);
        const auto aPlugin = TornavellTest::LoadPlugin (aCase.myLibrary);
        ASSERT_TRUE (aPlugin);
        EXPECT_EQ (aPlugin->ID(), aCase.myPlugin);
        // The whole list is compared, so a second object added to either plug-in fails here until
        // the table knows it.
        EXPECT_EQ (aPlugin->IDs(), QList<QUuid> ({ aCase.myExporter }));
        EXPECT_EQ (aPlugin->Description (aCase.myExporter), QString::fromLatin1 (aCase.myDescription));
        const auto anExporter = std::dynamic_pointer_cast<TornavellLib_Exporter> (aPlugin->Create (aCase.myExporter));
        ASSERT_TRUE (anExporter);
        EXPECT_EQ (anExporter->Format(), QString::fromLatin1 (aCase.myFormat));
        EXPECT_EQ (anExporter->DisplayName(), QString::fromLatin1 (aCase.myFormat));
        EXPECT_EQ (anExporter->IconId(), QString::fromLatin1 (aCase.myIcon));
        EXPECT_EQ (anExporter->FileExtensions(), aCase.myExtensions);
        EXPECT_EQ (anExporter->HasOptions(), aCase.myHasOptions);
        EXPECT_FALSE (anExporter->CheckBRepRep());
        // The engine is declared before the component so that it is destroyed after it. The
        // component is created against this engine, and the unique_ptr must delete it while the
        // engine still lives.
        QQmlEngine                     anEngine;
        std::unique_ptr<QQmlComponent> aComponent (anExporter->OptionsComponent (&anEngine));
        if (aCase.myHasOptions) {
            ASSERT_TRUE (aComponent);
            // The page's address is written here and not in the table, as only the X3D exporter
            // has options. Another exporter with a page would need a column of its own for it.
            EXPECT_EQ (aComponent->url(), QUrl (QStringLiteral ("qrc:/qml/desktop/options/X3DBridge_ExporterOptions.qml")));
        } else {
            EXPECT_FALSE (aComponent);
        }
    }
}

// Follows one setting through each way it can change: the defaults, the process-wide switch, an
// options page and stored settings, and at last the written file. The steps build on each other,
// because the second exporter keeps its state from one to the next.
TEST (SceneBridge_Test, X3DOptionsAndTheViewpointSwitch)
{
    {
        // This exporter lives in a block of its own, so it is released before the switch is turned
        // on below and shows the values that hold without it.
        const auto anExporter = SceneBridge_Test_Exporter ("libX3DBridge.so", THE_SceneBridge_Test_X3DExporter);
        ASSERT_TRUE (anExporter);
        // Whole maps are compared, so a setting that is added or renamed fails too. The unit is
        // stored as an index: 2 stands for metres and 0 for millimetres.
        EXPECT_EQ (TornavellTest::SettingsOf (*anExporter),
                   (std::map<QString, QString> { { "saveviewpoint", "false" }, { "units", "2" } }));
    }
    // Set before the next exporter is created, which must then start with the viewpoint on
    // although nothing was stored for it.
    TornavellTest::ViewpointSetting aViewpoint (true);
    const auto anExporter = SceneBridge_Test_Exporter ("libX3DBridge.so", THE_SceneBridge_Test_X3DExporter);
    ASSERT_TRUE (anExporter);
    EXPECT_EQ (TornavellTest::SettingsOf (*anExporter)["saveviewpoint"], QStringLiteral ("true"));

    // A page never changes the switch; it has no property for it.
    QObject aPage;
    // A plain QObject takes the place of the QML page: setting a name it does not declare makes a
    // dynamic property, which Synch can read like one of the page's own.
    aPage.setProperty ("unitIndex", 0);
    anExporter->Synch (&aPage);
    // The unit went from 2 to 0 with the page's index, while the viewpoint kept the true it got
    // from the switch.
    EXPECT_EQ (TornavellTest::SettingsOf (*anExporter),
               (std::map<QString, QString> { { "saveviewpoint", "true" }, { "units", "0" } }));
    QObject aReset;
    anExporter->Reset (&aReset);
    EXPECT_EQ (aReset.property ("unitIndex").toInt(), 0);
    // Reading a property nobody set gives an invalid QVariant, so this proves that Reset did not
    // put the switch on the page.
    EXPECT_FALSE (aReset.property ("saveviewpoint").isValid());

    // Stored settings without the key keep the process-wide switch, the key
    // turns it off; a unit outside the table gives metres.
    TornavellTest::ReadSettings (*anExporter, QStringLiteral ("units=42\n"));
    // Index 42 is not kept as read and does not leave the earlier 0 in place either: it becomes 2.
    // The viewpoint, absent from the text, is still true.
    EXPECT_EQ (TornavellTest::SettingsOf (*anExporter),
               (std::map<QString, QString> { { "saveviewpoint", "true" }, { "units", "2" } }));
    TornavellTest::ReadSettings (*anExporter, QStringLiteral ("saveviewpoint=false\n"));
    // Asking the map for a key it lacks gives an empty string, so a lost setting fails the
    // comparison instead of throwing.
    EXPECT_EQ (TornavellTest::SettingsOf (*anExporter)["saveviewpoint"], QStringLiteral ("false"));
    // Also prepares the transfer below, which needs the viewpoint on again after the false just
    // read, and the unit at 0.
    TornavellTest::ReadSettings (*anExporter, QStringLiteral ("saveviewpoint=true\nunits=0\n"));
    EXPECT_EQ (TornavellTest::SettingsOf (*anExporter),
               (std::map<QString, QString> { { "saveviewpoint", "true" }, { "units", "0" } }));

    // What the writer gets: the viewpoint and millimetres.
    QTemporaryDir       aDir;
    const QString       aPath = aDir.path() + QStringLiteral ("/tri.x3d");
    ModelData_Model     aModel = TornavellTest::TriangleModel();
    Base_ProgressStatus aStatus;
    ASSERT_TRUE (anExporter->Transfer (aPath, aModel, aStatus));
    const QString aText = TornavellTest::ReadText (aPath);
    EXPECT_TRUE (aText.contains (QStringLiteral ("<Viewpoint")));
    // The unit shows in the numbers: a corner at 1000 mm stays 1000 in millimetres, where metres
    // would give 1.
    EXPECT_TRUE (aText.contains (QStringLiteral ("1000 0 0")));
}

// Writes the same triangle under five names with one exporter, then checks the first bytes of each
// file and the list of all files in the folder.
TEST (SceneBridge_Test, GLTFFormByTheSuffix)
{
    const auto anExporter = SceneBridge_Test_Exporter ("libGLTFBridge.so", THE_SceneBridge_Test_GLTFExporter);
    ASSERT_TRUE (anExporter);
    // With no settings at all there is no stored choice of form that could interfere with the one
    // made from the file's name.
    EXPECT_TRUE (TornavellTest::SettingsOf (*anExporter).empty());
    QTemporaryDir aDir;
    // "a.GLTF" shows that the suffix is matched without regard to case. "d.dat" and "e" show that
    // binary is the fallback, for an unknown suffix as well as for none.
    const struct
    {
        const char* myName;
        bool        myIsBinary;
    } aCases[] = { { "a.GLTF", false }, { "b.gltf", false }, { "c.glb", true }, { "d.dat", true }, { "e", true } };
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.myName);
        const QString       aPath  = aDir.path() + QStringLiteral ("/") + QString::fromLatin1 (aCase.myName);
        ModelData_Model     aModel = TornavellTest::TriangleModel();
        Base_ProgressStatus aStatus;
        ASSERT_TRUE (anExporter->Transfer (aPath, aModel, aStatus));
        // Compares two truth values, so a text file that was never written would pass here. The
        // listing of the folder after the loop is what catches that.
        EXPECT_EQ (SceneBridge_Test_Head (aPath) == QByteArray ("glTF"), aCase.myIsBinary);
    }
    // The text forms wrote a buffer each beside them, named after them; the
    // binary ones nothing.
    EXPECT_EQ (QDir (aDir.path()).entryList (QDir::Files, QDir::Name | QDir::IgnoreCase),
               QStringList ({ QStringLiteral ("a.bin"), QStringLiteral ("a.GLTF"), QStringLiteral ("b.bin"), QStringLiteral ("b.gltf"),
                              QStringLiteral ("c.glb"), QStringLiteral ("d.dat"), QStringLiteral ("e") }));
}

// Goes through the converter's own process rather than the plug-in's interface, so it also covers
// how the program finds the exporter for each suffix.
TEST (SceneBridge_Test, ConverterWritesGLTFAndX3D)
{
    const QString anInput = TornavellTest::DataPath (QStringLiteral ("obj/spider.obj"));
    if (!QFile::exists (anInput)) {
        GTEST_SKIP() << "missing test data";
    }
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    for (const char* aName : { "out.glb", "out.gltf", "out.x3d" }) {
        SCOPED_TRACE (aName);
        const QString               anOut   = aDir.path() + QStringLiteral ("/") + QString::fromLatin1 (aName);
        const TornavellTest::Result aResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                                  { QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), anOut },
                                                                  aUser.Environment(), aDir.path());
        // An EXPECT and not an ASSERT, so that one failing format does not keep the others from
        // being tried.
        EXPECT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        // QFileInfo gives size 0 for a file that does not exist, so this covers a missing output
        // as well as a nearly empty one.
        EXPECT_GT (QFileInfo (anOut).size(), 1000);
    }
    EXPECT_EQ (SceneBridge_Test_Head (aDir.path() + QStringLiteral ("/out.glb")), QByteArray ("glTF"));
    // Nothing turned the viewpoint on for these runs, so the default of false must reach the
    // writer. The size check in the loop has already shown that the file holds something to count
    // in.
    EXPECT_EQ (TornavellTest::ReadText (aDir.path() + QStringLiteral ("/out.x3d")).count (QStringLiteral ("<Viewpoint")), 0);
}

// The shared binary spider holds 56 triangles of no area: the glTF writer
// leaves them out as the STL writer does, and says so; assimp reads the
// same faces from the GLB as from the STL.
TEST (SceneBridge_Test, TrianglesOfNoAreaAreLeftOutAsByTheStlWriter)
{
    const QString       anInput = TornavellTest::DataPath (QStringLiteral ("stl/Spider_binary.stl"));
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    // Both files come from one run and so from one import, which leaves the writers as the only
    // source of a difference between them.
    const QString       aGlb = aDir.path() + QStringLiteral ("/out.glb"), aStl = aDir.path() + QStringLiteral ("/out.stl");
    const TornavellTest::Result aResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                              { QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), aGlb, aStl },
                                                              aUser.Environment(), aDir.path());
    // Both streams are joined for the failure messages only; the warnings themselves are looked
    // for in the error stream.
    const std::string aConsole = (aResult.myOut + aResult.myErr).toStdString();
    ASSERT_EQ (aResult.myStatus, 0) << aConsole;
    EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("WARNING: glTF writer: 56 triangles of no area are left out\n"))) << aConsole;
    EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("WARNING: STL writer: 56 facets of no area"))) << aConsole;
    MeshTest::AssimpInfo aFromGlb, aFromStl;
    ASSERT_TRUE (MeshTest::RunAssimpInfo (aGlb.toStdString(), aFromGlb));
    ASSERT_TRUE (MeshTest::RunAssimpInfo (aStl.toStdString(), aFromStl));
    // Keeps the equality below from holding for two files that are both almost empty. The spider
    // has 1312 facets left once the 56 are gone.
    EXPECT_GT (aFromStl.myFaces, 1000u);
    EXPECT_EQ (aFromGlb.myFaces, aFromStl.myFaces);
}

// The X3D file's lengths are metres: the model's centroid, bounding box,
// area and volume (the STEP file's validation properties) are written in
// metres too, not in the model's millimetres. Each of the parts' centroids
// lies within the size assimp reads of the whole model, and each volume is
// less than that of its box.
TEST (SceneBridge_Test, X3DPropertiesAreInTheFilesUnit)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       anOut = aDir.path() + QStringLiteral ("/as1.x3d");
    const TornavellTest::Result aResult = TornavellTest::Run (
        TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
        { QStringLiteral ("-i"), TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp")), QStringLiteral ("-e"), anOut },
        aUser.Environment(), aDir.path());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    MeshTest::AssimpInfo anInfo;
    ASSERT_TRUE (MeshTest::RunAssimpInfo (anOut.toStdString(), anInfo));
    // The longest side of the bounding box assimp reads, which is the yardstick for the properties
    // below.
    double aSize = 0.;
    for (int k = 0; k < 3; ++k) {
        aSize = std::max (aSize, anInfo.myMax[k] - anInfo.myMin[k]);
    }
    // The two limits prove that the geometry itself is in metres. In millimetres the size would be
    // some 300, and the checks below would then let properties in millimetres pass.
    ASSERT_GT (aSize, 0.1); // as1 is some 0.3 m across
    ASSERT_LT (aSize, 1.);
    const QString aText = TornavellTest::ReadText (anOut);
    int           aNbCentroids = 0, aNbVolumes = 0;
    QRegularExpressionMatchIterator aCentroids =
        QRegularExpression (QStringLiteral ("name=\"VELTO_CENTROID\" value=\"(\\S+) (\\S+) (\\S+)\"")).globalMatch (aText);
    // The loop's step counts the matches, so that the test can tell afterwards whether anything
    // was checked at all.
    for (; aCentroids.hasNext(); ++aNbCentroids) {
        const QRegularExpressionMatch aMatch = aCentroids.next();
        // Group 0 is the whole match, so the three coordinates are groups 1 to 3.
        for (int k = 1; k <= 3; ++k) {
            // A centroid 100 mm from the origin is 0.1 in metres and lies within the size of about
            // 0.3; left in millimetres, its 100 would be far outside.
            EXPECT_LE (std::abs (aMatch.captured (k).toDouble()), aSize) << aMatch.captured (0).toStdString();
        }
    }
    // The optional space before the closing quote allows for a value written with a separator
    // after it.
    QRegularExpressionMatchIterator aVolumes =
        QRegularExpression (QStringLiteral ("name=\"VELTO_VOLUME\" value=\"(\\S+) ?\"")).globalMatch (aText);
    for (; aVolumes.hasNext(); ++aNbVolumes) {
        const QRegularExpressionMatch aMatch = aVolumes.next();
        // With a size of 0.3 the limit is 0.027 cubic metres. A part of 1000 cubic millimetres is
        // 0.000001 there, while the bare 1000 would fail.
        EXPECT_LE (aMatch.captured (1).toDouble(), aSize * aSize * aSize) << aMatch.captured (0).toStdString();
    }
    // Without a match the loops above check nothing and would pass, for instance after a property
    // is renamed, so at least one of each is required.
    EXPECT_GT (aNbCentroids, 0);
    EXPECT_GT (aNbVolumes, 0);
}

//! The triangles the kernel's glTF reader finds in a file; -1 when it
//! fails.
long SceneBridge_Test_KernelTriangles (const QString& thePath)
{
    Handle (TDocStd_Document) aDoc;
    // The application is one object shared by the whole process and keeps track of its open
    // documents, so both ways out of this function close the one opened here.
    XCAFApp_Application::GetApplication()->NewDocument ("BinXCAF", aDoc);
    RWGltf_CafReader aReader;
    aReader.SetDocument (aDoc);
    // The path goes to the kernel as UTF-8, which the name with accented letters below depends on.
    if (!aReader.Perform (TCollection_AsciiString (thePath.toUtf8().constData()), Message_ProgressRange())) {
        XCAFApp_Application::GetApplication()->Close (aDoc);
        return -1;
    }
    TDF_LabelSequence aRoots;
    // Free shapes are those no other shape refers to. A part used in an assembly is therefore
    // reached through the assembly and not counted once more on its own.
    XCAFDoc_DocumentTool::ShapeTool (aDoc->Main())->GetFreeShapes (aRoots);
    long aCount = 0;
    for (TDF_LabelSequence::Iterator anIt (aRoots); anIt.More(); anIt.Next()) {
        // The explorer visits a face again for each placed copy of its part, so copies add to the
        // count as they do in a displayed model.
        for (TopExp_Explorer aFaces (XCAFDoc_ShapeTool::GetShape (anIt.Value()), TopAbs_FACE); aFaces.More(); aFaces.Next()) {
            TopLoc_Location                  aLocation;
            // BRep_Tool needs somewhere to put the mesh's location, but a count does not depend on
            // it.
            const Handle (Poly_Triangulation) aMesh = BRep_Tool::Triangulation (TopoDS::Face (aFaces.Current()), aLocation);
            // A face without a mesh gives a null handle and adds nothing.
            aCount += aMesh.IsNull() ? 0 : aMesh->NbTriangles();
        }
    }
    XCAFApp_Application::GetApplication()->Close (aDoc);
    return aCount;
}

// A text glTF whose name holds a space and letters outside ASCII: its
// buffer file is named so that the uri needs no escaping (readers open the
// uri as it stands), uniquely for that name, and assimp and the kernel's
// glTF reader read the file as they read the same model under a plain name.
TEST (SceneBridge_Test, TextGLTFUnderAnyNameOpensInAssimp)
{
    const QString anInput = TornavellTest::DataPath (QStringLiteral ("obj/spider.obj"));
    if (!QFile::exists (anInput)) {
        GTEST_SKIP() << "missing test data";
    }
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    // Filled by the first pass of the loop and compared with in the later ones, so "plain.gltf"
    // has to stay first in the list.
    MeshTest::AssimpInfo aPlain;
    long                 aKernelPlain = 0;
    // The literal is split after \xAF because the "de" of "der" would otherwise be read as more
    // hexadecimal digits. The third name is the second with each space and accented letter turned
    // into an underscore ("my sp" gives "my_sp", and so on), so the two could end up claiming the
    // same buffer name.
    for (const QString& aName : { QStringLiteral ("plain.gltf"), QString::fromUtf8 ("my sp\xC3\xAF" "der \xC3\xA9t\xC3\xA9.gltf"),
                                  QStringLiteral ("my_sp_der__t_.gltf") }) {
        SCOPED_TRACE (aName.toStdString());
        const QString               anOut   = aDir.path() + QLatin1Char ('/') + aName;
        const TornavellTest::Result aResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                                  { QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), anOut },
                                                                  aUser.Environment(), aDir.path());
        ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        const QRegularExpressionMatch aUri =
            QRegularExpression (QStringLiteral ("\"uri\"\\s*:\\s*\"([^\"]*)\"")).match (TornavellTest::ReadText (anOut));
        ASSERT_TRUE (aUri.hasMatch());
        // Only characters that stand for themselves in a uri are allowed, so the name in the
        // manifest and the name on disk are the same text.
        EXPECT_TRUE (QRegularExpression (QStringLiteral ("^[A-Za-z0-9._-]+\\.bin$")).match (aUri.captured (1)).hasMatch()) << aUri.captured (1).toStdString();
        EXPECT_TRUE (QFile::exists (aDir.path() + QLatin1Char ('/') + aUri.captured (1)));
        // A buffer not named after the manifest is told, with its name.
        const bool isRenamed = aUri.captured (1) != QFileInfo (aName).completeBaseName() + QStringLiteral (".bin");
        // Checked in both directions: the warning must be there when the buffer was renamed and
        // must be absent when it was not.
        EXPECT_EQ (aResult.myErr.contains (QStringLiteral ("WARNING: glTF writer: the buffer file of %1 is named %2: ").arg (aName, aUri.captured (1))),
                   isRenamed)
            << aResult.myErr.toStdString();
        // Of the three names only the second has a space, so it alone may be renamed. The third
        // looks like a reduced name but is valid as it is and must keep its own.
        EXPECT_EQ (isRenamed, aName.contains (QLatin1Char (' '))) << aUri.captured (1).toStdString();
        MeshTest::AssimpInfo anInfo;
        ASSERT_TRUE (MeshTest::RunAssimpInfo (anOut.toStdString(), anInfo)) << "assimp cannot read " << anOut.toStdString();
        const long aKernel = SceneBridge_Test_KernelTriangles (anOut);
        if (aName == QStringLiteral ("plain.gltf")) {
            aPlain       = anInfo;
            aKernelPlain = aKernel;
            ASSERT_GT (aPlain.myFaces, 0u);
            // A positive count here also makes the comparison below reject the -1 of a failed read
            // in the later passes.
            ASSERT_GT (aKernelPlain, 0);
        }
        EXPECT_EQ (anInfo.myFaces, aPlain.myFaces);
        EXPECT_EQ (aKernel, aKernelPlain);
    }
    // The reduced name of the second is not the third's own: three buffers.
    EXPECT_EQ (QDir (aDir.path()).entryList ({ QStringLiteral ("*.bin") }, QDir::Files).size(), 3);
}

// Two models of one name ("part", from their files' names) converted to
// text glTF into one folder: each manifest names a buffer file after itself,
// so assimp reads each model as converted alone. A file already there under
// a buffer's name is replaced with a warning naming it.
TEST (SceneBridge_Test, TextGLTFOfOneNameIntoOneFolder)
{
    const QString aScrew    = TornavellTest::DataPath (QStringLiteral ("step/screw.step"));
    const QString aResistor = TornavellTest::DataPath (QStringLiteral ("step/R_0603_1608Metric.step"));
    if (!QFile::exists (aScrew) || !QFile::exists (aResistor)) {
        GTEST_SKIP() << "missing test data";
    }
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aShared = aDir.path() + QStringLiteral ("/shared");
    ASSERT_TRUE (QDir().mkpath (aShared));
    // One source model with the result of converting it by itself, kept until both have been
    // written into the shared folder.
    struct Model
    {
        QString            myInput;  //!< a copy of the file, named part.step
        QString            myOutput; //!< in the shared folder
        MeshTest::AssimpInfo myAlone;  //!< assimp's reading of it converted alone
    };
    std::vector<Model> aModels;
    const std::pair<QString, QString> aFiles[] = { { aScrew, QStringLiteral ("screw.gltf") },
                                                   { aResistor, QStringLiteral ("assembly.gltf") } };
    for (const auto& aFile : aFiles) {
        // Each copy gets a folder of its own ("screw", "assembly"), because both are to be called
        // part.step and QFile::copy does not overwrite.
        const QString aFolder = aDir.path() + QStringLiteral ("/") + QFileInfo (aFile.second).baseName();
        ASSERT_TRUE (QDir().mkpath (aFolder));
        Model aModel;
        aModel.myInput  = aFolder + QStringLiteral ("/part.step");
        aModel.myOutput = aShared + QStringLiteral ("/") + aFile.second;
        ASSERT_TRUE (QFile::copy (aFile.first, aModel.myInput));
        const QString aAlone = aFolder + QStringLiteral ("/alone.gltf");
        const TornavellTest::Result aResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                                  { QStringLiteral ("-i"), aModel.myInput, QStringLiteral ("-e"), aAlone },
                                                                  aUser.Environment(), aFolder);
        ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        ASSERT_TRUE (MeshTest::RunAssimpInfo (aAlone.toStdString(), aModel.myAlone)) << "assimp info failed";
        aModels.push_back (aModel);
    }
    // The models must differ in their number of faces, or a manifest that opened the other model's
    // buffer could go unnoticed.
    ASSERT_NE (aModels[0].myAlone.myFaces, aModels[1].myAlone.myFaces);

    // Another program's file where the second model's buffer goes.
    const QString aForeign = aShared + QStringLiteral ("/assembly.bin");
    ASSERT_TRUE (TornavellTest::WriteText (aForeign, QStringLiteral ("someone else's data")));
    // The order of the models matters: the file planted above lies where index 1, "assembly.gltf",
    // puts its buffer, so the warning is expected in that pass alone.
    for (size_t i = 0; i < aModels.size(); ++i) {
        const Model&                aModel  = aModels[i];
        const TornavellTest::Result aResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                                  { QStringLiteral ("-i"), aModel.myInput, QStringLiteral ("-e"), aModel.myOutput },
                                                                  aUser.Environment(), aShared);
        const std::string aConsole = (aResult.myOut + aResult.myErr).toStdString();
        EXPECT_EQ (aResult.myStatus, 0) << aConsole;
        const std::string aWarning = "WARNING: glTF writer: " + aForeign.toStdString() + " existed and is replaced by this model's buffer";
        EXPECT_EQ (aConsole.find (aWarning) != std::string::npos, i == 1) << aConsole;
        // "part" is the name both models share. A buffer called after the model instead of the
        // output file would be part.bin, and the second would overwrite the first.
        EXPECT_EQ (aConsole.find ("part.bin"), std::string::npos) << aConsole;
    }
    EXPECT_FALSE (QFile::exists (aShared + QStringLiteral ("/part.bin")));
    // Read back only after both conversions, so damage the second run did to the first model's
    // files would show.
    for (const Model& aModel : aModels) {
        SCOPED_TRACE (aModel.myOutput.toStdString());
        const QString aBuffer = QFileInfo (aModel.myOutput).completeBaseName() + QStringLiteral (".bin");
        EXPECT_TRUE (TornavellTest::ReadText (aModel.myOutput).contains (QStringLiteral ("\"uri\": \"") + aBuffer + QStringLiteral ("\"")))
            << TornavellTest::ReadText (aModel.myOutput).left (2000).toStdString();
        MeshTest::AssimpInfo anInfo;
        ASSERT_TRUE (MeshTest::RunAssimpInfo (aModel.myOutput.toStdString(), anInfo)) << "assimp info failed";
        EXPECT_EQ (anInfo.myFaces, aModel.myAlone.myFaces);
        for (int k = 0; k < 3; ++k) {
            // The bounds are compared besides the face count, as they would also reveal wrong
            // coordinates in a mesh with the right number of triangles.
            EXPECT_NEAR (anInfo.myMin[k], aModel.myAlone.myMin[k], 1e-9);
            EXPECT_NEAR (anInfo.myMax[k], aModel.myAlone.myMax[k], 1e-9);
        }
    }
}

// The process-wide switch is read from the environment once per process.
TEST (SceneBridge_Test, ViewpointSwitchFromTheEnvironment)
{
    // Starts at -1 so that a status that is never filled in does not look like success.
    int               aStatus = -1;
    // A child process is needed because this one may already have read the variable, and setting
    // it now would then change nothing.
    const std::string anOut   = Base_TestChild::Run ("SceneBridge_Test.ViewpointSwitchFromTheEnvironmentChild",
                                                     "VELTO_SAVE_VIEWPOINT=true", &aStatus);
    EXPECT_EQ (aStatus, 0) << anOut;
    // GoogleTest also exits with 0 when the filter matches no test or the test is skipped, so the
    // line that counts one passed test is required too.
    EXPECT_NE (anOut.find ("[  PASSED  ] 1 test"), std::string::npos) << anOut;
}

// Holds only with the variable the test above puts into the environment. That test names this one
// in a string, so the two must be renamed together.
TEST (SceneBridge_Test, ViewpointSwitchFromTheEnvironmentChild)
{
    VELTO_CHILD_ONLY();
    const auto anExporter = SceneBridge_Test_Exporter ("libX3DBridge.so", THE_SceneBridge_Test_X3DExporter);
    ASSERT_TRUE (anExporter);
    EXPECT_EQ (TornavellTest::SettingsOf (*anExporter)["saveviewpoint"], QStringLiteral ("true"));
    // Stored settings without the key (the converter reads the user's
    // before every run) keep it; the key itself still turns it off.
    TornavellTest::ReadSettings (*anExporter, QStringLiteral ("units=2\n"));
    // The text just read names the unit but not the viewpoint, so the true must still come from
    // the environment.
    EXPECT_EQ (TornavellTest::SettingsOf (*anExporter)["saveviewpoint"], QStringLiteral ("true"));
    TornavellTest::ReadSettings (*anExporter, QStringLiteral ("saveviewpoint=false\nunits=2\n"));
    EXPECT_EQ (TornavellTest::SettingsOf (*anExporter)["saveviewpoint"], QStringLiteral ("false"));
}
