/*
 * Drives the native import and export through two routes: in process, by calling the plugin,
 * exporter and importer objects directly, and from outside, by running the converter program in a
 * temporary folder and reading its status, console text and output files. Round trips are judged
 * by walking both models with one visitor and comparing element names and summed part volumes. The
 * damage tests first convert a sound file, alter one spot of the result, and convert that again,
 * so each expectation is measured against a run known to work. Triangle counts come from OCCT's
 * own STL reader, with -1 for a file it cannot read.
 */
#include <ModelAlgo_ValidationProperty.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_Transformation.hxx>
#include <TornavellTest.hxx>
#include <VeltoBridge_Exporter.hxx>
#include <VeltoBridge_Importer.hxx>
#include <VeltoBridge_Plugin.hxx>

#include <BRepBndLib.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Bnd_Box.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp_Explorer.hxx>
#include <gp_Pnt.hxx>
#include <Poly_Triangulation.hxx>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <RWStl.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <cstring>

using velto::Base_UTF16String;
using velto::ModelData_Model;
using velto::VeltoBridge_Exporter;
using velto::VeltoBridge_Importer;
using velto::VeltoBridge_Plugin;

namespace {

// Goes by way of UTF-8 bytes. The temporary byte array lives until the end of the full expression,
// so the pointer stays valid while the string is being built.
Base_UTF16String VeltoBridge_Test_Path (const QString& thePath)
{
    return Base_UTF16String (thePath.toUtf8().constData());
}

//! An assembly holding a box part twice and a cylinder part once.
ModelData_Model VeltoBridge_Test_Model()
{
    // The volumes are easy to work out by hand: the box has 10 * 20 * 30 = 6000, the cylinder
    // below pi * 25 * 10, about 785.4.
    velto::ModelData_Part aBox (velto::ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (10., 20., 30.).Shape()), Base_UTF16String ("box"));
    velto::ModelData_Part aCylinder (velto::ModelData_BRepRepresentation (BRepPrimAPI_MakeCylinder (5., 10.).Shape()),
                                     Base_UTF16String ("cylinder"));
    velto::ModelData_Assembly anAssembly (Base_UTF16String ("assembly"));
    gp_Trsf aShift;
    // The shift of 100 along X exceeds the box's width of 10, so the second box spans 100 to 110
    // and stays clear of the first.
    aShift.SetTranslation (gp_Vec (100., 0., 0.));
    // The same part object goes into both box instances, which gives the native forms a part
    // referred to twice to carry across.
    anAssembly.AddInstance (aBox, velto::ModelData_Transformation(), Base_UTF16String ("box 1"));
    anAssembly.AddInstance (aBox, velto::ModelData_Transformation (aShift), Base_UTF16String ("box 2"));
    anAssembly.AddInstance (aCylinder, velto::ModelData_Transformation(), Base_UTF16String ("cylinder 1"));
    ModelData_Model aModel (Base_UTF16String ("model"));
    aModel.AddRoot (anAssembly);
    return aModel;
}

//! The names of the elements in visit order, with the part volumes.
class VeltoBridge_Test_Structure : public ModelData_Model::CombinedElementVisitor
{
public:
    // Returning true lets the walk go down into the element's children. Were it false, the names
    // below an assembly would be missing from the list.
    bool VisitEnter (const velto::ModelData_SceneGraphElement& theElement) override
    {
        // No length is passed, so the text is read up to its terminating zero. An element with an
        // empty name still adds an entry, which keeps the positions of two lists comparable.
        myNames.append (QString::fromUtf16 (reinterpret_cast<const char16_t*> (theElement.Name().Data())));
        return true;
    }
    void operator() (const velto::ModelData_Part& thePart) override
    {
        // Parts arrive through this operator, so their name is recorded by a direct call; that
        // puts it in the same list, at its place in the visit order.
        VisitEnter (thePart);
        // The cast picks the overload that takes a general representation. The volume is that of
        // the part's own shape: the transformation of the instance that places it does not enter
        // the sum.
        myVolume += velto::ModelAlgo_ValidationProperty::ComputeVolume (static_cast<const velto::ModelData_Representation&> (thePart.BRepRepresentation()));
    }
    QStringList myNames;
    double      myVolume = 0.;
};

// Five bytes are exactly the length of "<?xml", which the callers compare with. A file that cannot
// be opened gives an empty string, so a test for equality with that text fails on a missing file
// too.
QString VeltoBridge_Test_Head (const QString& thePath)
{
    QFile aFile (thePath);
    return aFile.open (QIODevice::ReadOnly) ? QString::fromLatin1 (aFile.read (5)) : QString();
}

} // namespace

TEST (VeltoBridge_Test, RootObject)
{
    VeltoBridge_Plugin aPlugin;
    EXPECT_EQ (aPlugin.ID(), QUuid (QStringLiteral ("8edf0daf-4916-4e78-a3bd-312fd759c418")));
    EXPECT_EQ (aPlugin.Version(), 198400);
    // The list is compared with its order: the importer's id has to come first.
    EXPECT_EQ (aPlugin.IDs(), QList<QUuid> ({ VeltoBridge_Plugin::ImporterId(), VeltoBridge_Plugin::ExporterId() }));
    EXPECT_EQ (aPlugin.TypeId (VeltoBridge_Plugin::ImporterId()), 777777);
    EXPECT_EQ (aPlugin.TypeId (VeltoBridge_Plugin::ExporterId()), 777778);
    EXPECT_EQ (aPlugin.Version (VeltoBridge_Plugin::ExporterId()), 198400);
    EXPECT_EQ (aPlugin.Description (VeltoBridge_Plugin::ImporterId()), QStringLiteral ("CAD Tornavell native importer"));
    EXPECT_EQ (aPlugin.Description (VeltoBridge_Plugin::ExporterId()), QStringLiteral ("CAD Tornavell native exporter"));
    // An id the plugin does not own must be turned down by each of the calls below: no object, an
    // empty description and version 0.
    const QUuid aStepImporter (QStringLiteral ("ac61d53b-18dc-467b-b3d0-1f91f0d955ff"));
    EXPECT_FALSE (aPlugin.Create (aStepImporter));
    EXPECT_TRUE (aPlugin.Description (aStepImporter).isEmpty());
    EXPECT_EQ (aPlugin.Version (aStepImporter), 0);

    // The cast checks two things at once: that an object was made and that it has the expected
    // class. The assertion after it stops the test before a null pointer is used.
    const auto anImporter = std::dynamic_pointer_cast<VeltoBridge_Importer> (aPlugin.Create (VeltoBridge_Plugin::ImporterId()));
    ASSERT_TRUE (anImporter);
    EXPECT_EQ (anImporter->DisplayName(), QStringLiteral ("CAD Tornavell native"));
    EXPECT_EQ (anImporter->FileExtensions(), QStringList ({ QStringLiteral (".xml"), QStringLiteral (".vnr") }));
    EXPECT_EQ (anImporter->PreferableRepresentationMask(), 1);
    EXPECT_EQ (anImporter->CategoryNames(), QStringList (QStringLiteral ("BndlNeut")));
    EXPECT_FALSE (anImporter->HasOptions());
    const auto anExporter = std::dynamic_pointer_cast<VeltoBridge_Exporter> (aPlugin.Create (VeltoBridge_Plugin::ExporterId()));
    ASSERT_TRUE (anExporter);
    EXPECT_EQ (anExporter->FileExtensions(), QStringList (QStringLiteral (".xml")));
    EXPECT_EQ (anExporter->IconId(), QStringLiteral ("ID_VELTO"));
}

// Each case writes its keys to an INI file, reads them back through a second settings object and
// checks the two writer parameters the exporter sets from them.
TEST (VeltoBridge_Test, ExporterSwitchesComeFromTheSettings)
{
    QTemporaryDir aDir;
    // The masks can be checked against each other: "medium" alone gives 32, coarse with fine gives
    // 80, and 32 + 80 = 112, the value for no key and for "any". The cases also fix that names
    // match in either letter case, that an unknown name adds nothing, and that a Boolean may come
    // as text.
    const struct { const char* myName; std::initializer_list<std::pair<const char*, QVariant> > myKeys; int myMask; bool myBRep; } THE_CASES[] = {
        { "nothing", {}, 112, true },
        { "coarse and fine", { { "preferredlod", QStringList ({ "coarse", "FINE" }) } }, 80, true },
        { "one unknown name", { { "preferredlod", QStringList ({ "medium", "unknown" }) } }, 32, true },
        { "a single name", { { "preferredlod", QStringLiteral ("any") } }, 112, true },
        { "no B-rep", { { "savebrep", false } }, 112, false },
        { "a text Boolean", { { "savebrep", QStringLiteral ("false") } }, 112, false },
    };
    int aCount = 0;
    for (const auto& aCase : THE_CASES) {
        // The counter gives each case a file of its own, s1.ini, s2.ini and so on, so a key set by
        // one case cannot reach the next.
        QSettings aSettings (aDir.path() + QStringLiteral ("/s%1.ini").arg (++aCount), QSettings::IniFormat);
        for (const auto& aKey : aCase.myKeys) {
            aSettings.setValue (QLatin1String (aKey.first), aKey.second);
        }
        // Writes the pending values out before another object opens the same file.
        aSettings.sync();
        QSettings aRead (aSettings.fileName(), QSettings::IniFormat);
        // A new exporter for each case starts from the defaults again. The "nothing" case relies
        // on this, as it expects what holds when no key is present.
        VeltoBridge_Exporter anExporter;
        anExporter.ReadSettings (&aRead);
        EXPECT_EQ (anExporter.WriterParameters().PreferredLOD(), aCase.myMask) << aCase.myName;
        EXPECT_EQ (anExporter.WriterParameters().WriteBRepRepresentation(), aCase.myBRep) << aCase.myName;
    }
}

// The suffix alone chooses the form, as the same exporter and model serve each call. The first
// bytes of each file then show which form was really written.
TEST (VeltoBridge_Test, ExportFormByTheSuffix)
{
    QTemporaryDir aDir;
    ModelData_Model aModel = VeltoBridge_Test_Model();
    VeltoBridge_Exporter anExporter;
    velto::Base_ProgressStatus aStatus;
    const QString aRoot = aDir.path() + QLatin1Char ('/');
    // "txt" stands for a suffix with no form of its own, which falls back to XML, and "JSON" in
    // capitals shows that letter case does not matter.
    for (const char* aName : { "out.xml", "out.txt", "out.JSON", "out.vnr" }) {
        EXPECT_TRUE (anExporter.Transfer (aRoot + QLatin1String (aName), aModel, aStatus)) << aName;
    }
    EXPECT_EQ (VeltoBridge_Test_Head (aRoot + QStringLiteral ("out.xml")), QStringLiteral ("<?xml"));
    EXPECT_EQ (VeltoBridge_Test_Head (aRoot + QStringLiteral ("out.txt")), QStringLiteral ("<?xml"));
    EXPECT_TRUE (VeltoBridge_Test_Head (aRoot + QStringLiteral ("out.JSON")).startsWith (QLatin1Char ('{')));
    EXPECT_NE (VeltoBridge_Test_Head (aRoot + QStringLiteral ("out.vnr")), QStringLiteral ("<?xml"));

    // A bundle becomes a folder, new or existing; an existing file takes it whole.
    EXPECT_TRUE (anExporter.Transfer (aRoot + QStringLiteral ("new/deep/out.vnrfb"), aModel, aStatus));
    EXPECT_TRUE (QFileInfo (aRoot + QStringLiteral ("new/deep/out.vnrfb/scenegraph.vnrfb")).isFile());
    QDir().mkpath (aRoot + QStringLiteral ("folder.vnrfb"));
    EXPECT_TRUE (anExporter.Transfer (aRoot + QStringLiteral ("folder.vnrfb"), aModel, aStatus));
    EXPECT_TRUE (QFileInfo (aRoot + QStringLiteral ("folder.vnrfb/scenegraph.vnrfb")).isFile());
    // The old content is 3 bytes long, so the size check further down, greater than 3, shows that
    // the bundle was written over it.
    ASSERT_TRUE (TornavellTest::WriteText (aRoot + QStringLiteral ("file.vnrfb"), QStringLiteral ("old")));
    EXPECT_TRUE (anExporter.Transfer (aRoot + QStringLiteral ("file.vnrfb"), aModel, aStatus));
    EXPECT_TRUE (QFileInfo (aRoot + QStringLiteral ("file.vnrfb")).isFile());
    EXPECT_GT (QFileInfo (aRoot + QStringLiteral ("file.vnrfb")).size(), 3);

    // Both native readable forms come back, one added to the other.
    VeltoBridge_Importer anImporter;
    // One model takes both reads. The exported model has one root, so XML and then binary give 1 +
    // 1 = 2; an importer that cleared its target would leave 1.
    ModelData_Model aRead;
    EXPECT_TRUE (anImporter.Transfer (aRoot + QStringLiteral ("out.xml"), aRead, aStatus));
    EXPECT_TRUE (anImporter.Transfer (aRoot + QStringLiteral ("out.vnr"), aRead, aStatus));
    EXPECT_EQ (aRead.NumberOfRoots(), 2u);
    // JSON can be written but not read back. The refusal must also leave the model as it was,
    // hence the same count of 2 after it.
    EXPECT_FALSE (anImporter.Transfer (aRoot + QStringLiteral ("out.JSON"), aRead, aStatus));
    EXPECT_EQ (aRead.NumberOfRoots(), 2u);
}

// Takes the model from XML to binary and back to XML in two runs of the program, so the reader and
// the writer of both forms take part, and whatever any of the four steps loses shows at the end.
TEST (VeltoBridge_Test, RoundTripThroughTheConverterKeepsTheModel)
{
    TornavellTest::User aUser;
    QTemporaryDir aDir;
    const QString aRoot = aDir.path() + QLatin1Char ('/');
    ModelData_Model anOriginal = VeltoBridge_Test_Model();
    // The model saves itself here, without the exporter, so the input does not depend on the code
    // under test in the converter.
    ASSERT_TRUE (anOriginal.Save (VeltoBridge_Test_Path (aRoot + QStringLiteral ("in.xml"))));

    const QString aConverter = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
    // The last argument is the working folder, which is why the file names in the argument list
    // can be relative.
    TornavellTest::Result aResult = TornavellTest::Run (aConverter, { QStringLiteral ("-i"), QStringLiteral ("in.xml"), QStringLiteral ("-e"),
                                                                      QStringLiteral ("mid.vnr") }, aUser.Environment(), aDir.path());
    // Stops here on failure, as the next run reads the file this one writes; the console text goes
    // into the failure message.
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString();
    aResult = TornavellTest::Run (aConverter, { QStringLiteral ("-i"), QStringLiteral ("mid.vnr"), QStringLiteral ("-e"),
                                                QStringLiteral ("out.xml") }, aUser.Environment(), aDir.path());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString();

    ModelData_Model aBack;
    ASSERT_TRUE (aBack.Open (VeltoBridge_Test_Path (aRoot + QStringLiteral ("out.xml"))));
    VeltoBridge_Test_Structure anExpected, anActual;
    anOriginal.Accept (anExpected);
    aBack.Accept (anActual);
    // The lists are equal only if the same names come in the same visit order, so a lost, added or
    // moved element is noticed even where the volume agrees.
    EXPECT_EQ (anActual.myNames, anExpected.myNames);
    // The tolerance is relative: for a total of 10000 the two sums may differ by 0.01.
    EXPECT_NEAR (anActual.myVolume, anExpected.myVolume, 1e-6 * anExpected.myVolume);
    // Without this, two models with no volume at all would agree, since both the difference and
    // the tolerance would be 0.
    EXPECT_GT (anExpected.myVolume, 0.);
}

TEST (VeltoBridge_Test, RealSampleThroughEveryNativeForm)
{
    const QString aSample = TornavellTest::DataPath (QStringLiteral ("step/screw.step"));
    // The sample is optional data: where it is absent the test counts as skipped, not as failed.
    if (!QFileInfo::exists (aSample)) {
        GTEST_SKIP() << "missing test data " << aSample.toStdString();
    }
    TornavellTest::User aUser;
    QTemporaryDir aDir;
    const QString aRoot = aDir.path() + QLatin1Char ('/');
    // The kernel's STEP reader makes the native file the converter starts from.
    TornavellTest::Result aResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/TornavellTest_MakeNative"),
                                                        { aSample, aRoot + QStringLiteral ("screw.xml") }, aUser.Environment());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myErr.toStdString();
    const QString aConverter = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
    // One input and three outputs in a single run: the names after "-e" are all written from the
    // same read.
    aResult = TornavellTest::Run (aConverter, { QStringLiteral ("-i"), QStringLiteral ("screw.xml"), QStringLiteral ("-e"),
                                                QStringLiteral ("screw.vnr"), QStringLiteral ("screw.json"), QStringLiteral ("screw.vnrfb") },
                                  aUser.Environment(), aDir.path());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString();
    EXPECT_TRUE (QFileInfo (aRoot + QStringLiteral ("screw.vnrfb/scenegraph.vnrfb")).isFile());
    EXPECT_GT (QFileInfo (aRoot + QStringLiteral ("screw.json")).size(), 1000);
    // Only the binary file is taken back to XML; the bundle and the JSON file are checked by their
    // presence and size above.
    aResult = TornavellTest::Run (aConverter, { QStringLiteral ("-i"), QStringLiteral ("screw.vnr"), QStringLiteral ("-e"),
                                                QStringLiteral ("back.xml") }, aUser.Environment(), aDir.path());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString();

    ModelData_Model aStart, aBack;
    ASSERT_TRUE (aStart.Open (VeltoBridge_Test_Path (aRoot + QStringLiteral ("screw.xml"))));
    ASSERT_TRUE (aBack.Open (VeltoBridge_Test_Path (aRoot + QStringLiteral ("back.xml"))));
    VeltoBridge_Test_Structure anExpected, anActual;
    aStart.Accept (anExpected);
    aBack.Accept (anActual);
    EXPECT_EQ (anActual.myNames, anExpected.myNames);
    EXPECT_GT (anExpected.myVolume, 0.);
    EXPECT_NEAR (anActual.myVolume, anExpected.myVolume, 1e-6 * anExpected.myVolume);
}

// The shared conrod written to both native forms, then its first instance's
// reference damaged to -1 in each. The part it placed was dropped with status
// 0 and no word; now the run tells the damage and ends with losses, and OCCT
// reads from the STL the other parts' triangles, the same in both forms.
TEST (VeltoBridge_Test, ReferenceNamingNothingIsALoss)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aConverter = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
    const auto aConvert = [&] (const QString& theIn, const QString& theOut) {
        return TornavellTest::Run (aConverter, { QStringLiteral ("-i"), theIn, QStringLiteral ("-e"), theOut }, aUser.Environment(), aDir.path());
    };
    // Gives -1 when the STL cannot be read, so the checks for more than 0 triangles fail on a
    // missing or broken file as well as on an empty one.
    const auto aTriangles = [&] (const QString& theName) {
        const Handle (Poly_Triangulation) aMesh = RWStl::ReadFile ((aDir.path() + QLatin1Char ('/') + theName).toLocal8Bit().constData());
        return aMesh.IsNull() ? -1 : aMesh->NbTriangles();
    };
    TornavellTest::Result aResult = TornavellTest::Run (
        aConverter, { QStringLiteral ("-i"), TornavellTest::DataPath (QStringLiteral ("jt/conrod.jt")), QStringLiteral ("-e"), QStringLiteral ("conrod.xml"),
                      QStringLiteral ("conrod.vnr"), QStringLiteral ("whole.stl") },
        aUser.Environment(), aDir.path());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myErr.toStdString();
    // The triangle count of the undamaged model is the upper mark: after the damage there must be
    // fewer than this, but still some.
    const int aWhole = aTriangles (QStringLiteral ("whole.stl"));
    ASSERT_GT (aWhole, 0);

    // The XML form: the first instance, of the first part.
    QByteArray       anXml = TornavellTest::ReadBytes (aDir.path() + QStringLiteral ("/conrod.xml"));
    const QByteArray anInstance ("<instance id=\"7\" ref=\"0\"/>");
    // The replacement below changes every match, so exactly one is required; otherwise the single
    // reference in the expected message would not fit.
    ASSERT_EQ (anXml.count (anInstance), 1);
    ASSERT_TRUE (TornavellTest::WriteBytes (aDir.path() + QStringLiteral ("/damaged.xml"), anXml.replace (anInstance, "<instance id=\"7\" ref=\"-1\"/>")));
    // The binary form: the header's directory gives the scene graph's table
    // of element offsets; its second element is that instance, a kind byte
    // (3) and then its reference.
    QByteArray aBinary = TornavellTest::ReadBytes (aDir.path() + QStringLiteral ("/conrod.vnr"));
    // Copies the bytes out because a value may start at any position in the file, where reading
    // through an int pointer could be misaligned. The bytes are taken in the machine's own order.
    const auto anInt = [&aBinary] (qsizetype thePos) {
        int32_t aValue = 0;
        std::memcpy (&aValue, aBinary.constData() + thePos, 4);
        return aValue;
    };
    const auto aLong = [&aBinary] (qsizetype thePos) {
        int64_t aValue = 0;
        std::memcpy (&aValue, aBinary.constData() + thePos, 8);
        return aValue;
    };
    // The walk starts at byte 93, where the first of two counted strings begins. From there on
    // positions depend on the text lengths and have to be computed.
    qsizetype aPos = 80 + 4 + 1 + 8;
    for (int i = 0; i < 2; ++i) {
        // A string is a 4-byte count of UTF-16 units and then 2 bytes for each: a name of 5 units
        // moves the position on by 4 + 10 = 14.
        aPos += 4 + 2 * qsizetype (anInt (aPos)); // generator, name: UTF-16
    }
    aPos += 4 + 4 * qsizetype (anInt (aPos)); // table sizes
    // The position is now at the directory, which opens with its number of entries. Any value but
    // 10 means that the walk went astray or the layout changed, and the offsets below would point
    // at unrelated bytes.
    ASSERT_EQ (anInt (aPos), 10);
    // Skips the 4-byte count and eight entries of 8 bytes, so it reads the ninth, 68 bytes in. The
    // value is used as a position from the start of the file.
    const qsizetype aSceneGraph = aLong (aPos + 4 + 8 * 8);
    // The number of elements follows 2 bytes into the table and must be at least 2, or there is no
    // second offset to read.
    ASSERT_GT (anInt (aSceneGraph + 2), 1);
    // 2 bytes, the 4-byte count and the first element's 8-byte offset come before it, so the
    // second offset lies 14 bytes in.
    const qsizetype aSecond = aLong (aSceneGraph + 2 + 4 + 8);
    // This and the next check confirm that the place found is an instance with reference 0, the
    // same one changed in the XML, before anything is overwritten.
    ASSERT_EQ (aBinary.at (aSecond), 3);
    ASSERT_EQ (anInt (aSecond + 1), 0);
    const int32_t aMinusOne = -1;
    // Four bytes take the place of four, so the file keeps its length and all the offsets stored
    // in it still hold.
    aBinary.replace (aSecond + 1, 4, QByteArray (reinterpret_cast<const char*> (&aMinusOne), 4));
    ASSERT_TRUE (TornavellTest::WriteBytes (aDir.path() + QStringLiteral ("/damaged.vnr"), aBinary));

    for (const char* anInput : { "damaged.xml", "damaged.vnr" }) {
        SCOPED_TRACE (anInput);
        // Both turns write the same output name. Without the removal, a second run that wrote
        // nothing would be judged by the first run's triangles.
        QFile::remove (aDir.path() + QStringLiteral ("/damaged.stl"));
        aResult = aConvert (QString::fromLatin1 (anInput), QStringLiteral ("damaged.stl"));
        const std::string aConsole = (aResult.myOut + aResult.myErr).toStdString();
        EXPECT_EQ (aResult.myStatus, 3) << aConsole;
        // Counts the line instead of just looking for it, so a message given twice fails as well.
        EXPECT_EQ (aResult.myErr.count (QStringLiteral ("  ERROR: The native file is damaged: 1 reference(s) of its scene graph name no element or "
                                                        "representation read before them; what they place is left out\n")),
                   1)
            << aConsole;
        EXPECT_TRUE (aResult.myOut.endsWith (QStringLiteral ("Done, with losses: see the errors above\n"))) << aConsole;
        const int aLeft = aTriangles (QStringLiteral ("damaged.stl"));
        EXPECT_GT (aLeft, 0) << aConsole;
        // Fewer than the whole shows that the damaged instance is gone; more than 0, above, shows
        // that the others were still written.
        EXPECT_LT (aLeft, aWhole) << aConsole;
    }
}

// A B-rep's root in the native XML form given as "F<n>e300", a number with
// text after it, was read as shape n of the set: here an edge of the shared
// B-rep, so the body was written as lines and its faces were lost with
// status 0. It names no shape now: the body is told as not converted, and
// the STL holds the triangles of the mesh read beside it alone.
TEST (VeltoBridge_Test, ShapeNumberFollowedByTextNamesNoShape)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aConverter = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
    const QString       aMesh = TornavellTest::DataPath (QStringLiteral ("3dm/v7_my_mesh_with_material.3dm"));
    const auto aRun = [&] (const QStringList& theArgs) { return TornavellTest::Run (aConverter, theArgs, aUser.Environment(), aDir.path()); };
    const auto aTriangles = [&] (const QString& theName) {
        const Handle (Poly_Triangulation) aSet = RWStl::ReadFile ((aDir.path() + QLatin1Char ('/') + theName).toLocal8Bit().constData());
        return aSet.IsNull() ? -1 : aSet->NbTriangles();
    };
    TornavellTest::Result aResult = aRun ({ QStringLiteral ("-i"), TornavellTest::DataPath (QStringLiteral ("3dm/v7_my_brep.3dm")), QStringLiteral ("-e"),
                                            QStringLiteral ("brep.xml") });
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myErr.toStdString();
    // The mesh converted alone gives the number of triangles to expect later, when it is read
    // together with the damaged body.
    aResult = aRun ({ QStringLiteral ("-i"), aMesh, QStringLiteral ("-e"), QStringLiteral ("mesh.stl") });
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myErr.toStdString();
    const int aMeshTriangles = aTriangles (QStringLiteral ("mesh.stl"));
    ASSERT_GT (aMeshTriangles, 0);

    QString                       anXml = QString::fromUtf8 (TornavellTest::ReadBytes (aDir.path() + QStringLiteral ("/brep.xml")));
    // The capture keeps the shape's number, so the altered text starts with a number that does
    // name a shape: "F12" becomes "F12e300".
    const QRegularExpression      aRoots (QStringLiteral ("roots=\"F(\\d+)\""));
    const QRegularExpressionMatch aRoot = aRoots.match (anXml);
    ASSERT_TRUE (aRoot.hasMatch());
    // Works on the matched range, so just this one attribute changes even if the same text occurs
    // again further on.
    anXml.replace (aRoot.capturedStart(), aRoot.capturedLength(), QStringLiteral ("roots=\"F%1e300\"").arg (aRoot.captured (1)));
    ASSERT_TRUE (TornavellTest::WriteBytes (aDir.path() + QStringLiteral ("/damaged.xml"), anXml.toUtf8()));
    // Two inputs go into one output. The sound mesh gives the STL something to hold, so the run
    // can report the lost body and still write a file.
    aResult = aRun ({ QStringLiteral ("-i"), QStringLiteral ("damaged.xml"), aMesh, QStringLiteral ("-e"), QStringLiteral ("both.stl") });
    const std::string aConsole = (aResult.myOut + aResult.myErr).toStdString();
    EXPECT_EQ (aResult.myStatus, 3) << aConsole;
    EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("  ERROR: both.stl: its one body could not be converted\n"))) << aConsole;
    EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("polyline"))) << aConsole;
    // Equality with the mesh's own count shows both sides: the mesh came through complete, and the
    // damaged body added no triangle.
    EXPECT_EQ (aTriangles (QStringLiteral ("both.stl")), aMeshTriangles) << aConsole;
}

// The converter's native XML of as1 (18 solids, 6,472 triangles), changed
// in one place each: its root listed twice is read once (told at WARNING),
// not as a second model on the first; an id taken by two instances, and an
// instance moved beyond 1e13 mm, are damage (an ERROR naming the id or the
// instance, status 3), and the instance so far out is placed at the origin
// rather than written at 1e300 mm. 9e12 mm is still a placement. OCCT
// reads the STEP file of each: every solid of the source.
TEST (VeltoBridge_Test, RootsIdsAndPlacementsOfTheFileAreChecked)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aConverter = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
    TornavellTest::Result aResult = TornavellTest::Run (
        aConverter, { QStringLiteral ("-i"), TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp")), QStringLiteral ("-e"),
                      QStringLiteral ("as1.xml") },
        aUser.Environment(), aDir.path());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myErr.toStdString();
    const QByteArray anXml = TornavellTest::ReadBytes (aDir.path() + QStringLiteral ("/as1.xml"));
    // The pattern takes a graph with a single root: the quote must follow the first number
    // directly.
    const QRegularExpressionMatch aRoots = QRegularExpression (QStringLiteral ("<graph size=\"[0-9]+\" roots=\"([0-9]+)\">")).match (QString::fromUtf8 (anXml));
    ASSERT_TRUE (aRoots.hasMatch());
    // Group 1 is everything up to the first coordinate of the translation, group 2 the instance's
    // id, group 3 that coordinate, which ends at the space before the next one.
    const QRegularExpressionMatch aPlaced =
        QRegularExpression (QStringLiteral ("(<instance id=\"([0-9]+)\" ref=\"[0-9]+\">\\s*<transformation rotation=\"[^\"]*\" translation=\")([^ ]+)"))
            .match (QString::fromUtf8 (anXml));
    ASSERT_TRUE (aPlaced.hasMatch());
    // An instance closed at once, without a transformation, so its whole text is one short tag
    // that can be repeated under the same id.
    const QRegularExpressionMatch aPlain = QRegularExpression (QStringLiteral ("<instance id=\"([0-9]+)\" ref=\"([0-9]+)\"/>")).match (QString::fromUtf8 (anXml));
    ASSERT_TRUE (aPlain.hasMatch());
    const QByteArray aRootsText = aRoots.captured (0).toUtf8();
    const QByteArray aPlacedText = aPlaced.captured (0).toUtf8();
    // Puts another X in place of the first coordinate and leaves Y and Z as they are, since the
    // replaced text ends before them. The replacement is done on a copy, and the lambda returns by
    // value, so nothing refers to that copy after the call.
    const auto aMoved = [&] (const char* theX) {
        QByteArray aText = anXml;
        return aText.replace (aPlacedText, aPlaced.captured (1).toUtf8() + theX);
    };
    // An empty Message means that no error is expected; such a case ends after the console check,
    // without a look at the geometry.
    struct Case
    {
        const char* Name;
        QByteArray  Bytes;
        int         Status;
        QString     Message; //!< a line of the console
    };
    // Replacing changes a byte array in place, so these two cases get copies and anXml stays the
    // unaltered text the others start from.
    QByteArray aTwice = anXml, aTaken = anXml;
    // For the doubled root, the last two characters, the quote and the bracket, are cut off and
    // set again after the number: roots="5"> becomes roots="5 5">. The limit of 1e13 is tried from
    // both signs, and 9e12 lies just inside it.
    const Case aCases[] = {
        { "root_twice", aTwice.replace (aRootsText, aRootsText.left (aRootsText.size() - 2) + " " + aRoots.captured (1).toUtf8() + "\">"), 0,
          QStringLiteral ("  WARNING: The native file lists root %1 more than once in its scene graph (1 repeat(s) in all); each root is read once\n")
              .arg (aRoots.captured (1)) },
        // An instance of another part before the one of that id: what names
        // the id would get the first.
        { "dup_id", aTaken.replace (aPlain.captured (0).toUtf8(), "<instance id=\"" + aPlain.captured (1).toUtf8() + "\" ref=\"0\"/>\n    "
                                                                  + aPlain.captured (0).toUtf8()),
          3, QStringLiteral ("  ERROR: The native file is damaged: 1 object(s) take an id another object holds (the first, id %1); they are left out, "
                             "and what names the id gets the first object of it\n")
                 .arg (aPlain.captured (1)) },
        { "t1e300", aMoved ("1e300"), 3,
          QStringLiteral ("  ERROR: The native file is damaged: instance %1 is placed 1e+300 mm from the origin, beyond 1e+13 mm; it is placed at the "
                          "origin\n")
              .arg (aPlaced.captured (2)) },
        { "t-2e13", aMoved ("-2e13"), 3,
          QStringLiteral ("  ERROR: The native file is damaged: instance %1 is placed -2e+13 mm from the origin, beyond 1e+13 mm; it is placed at the "
                          "origin\n")
              .arg (aPlaced.captured (2)) },
        { "t9e12", aMoved ("9e12"), 0, QString() },
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE (c.Name);
        const QString aName = QString::fromLatin1 (c.Name);
        // A replacement that finds nothing returns the text unchanged; the case would then test
        // the sound file without notice.
        ASSERT_NE (c.Bytes, anXml);
        ASSERT_TRUE (TornavellTest::WriteBytes (aDir.path() + QLatin1Char ('/') + aName + QStringLiteral (".xml"), c.Bytes));
        aResult = TornavellTest::Run (aConverter,
                                      { QStringLiteral ("-i"), aName + QStringLiteral (".xml"), QStringLiteral ("-e"), aName + QStringLiteral (".stl"),
                                        aName + QStringLiteral (".stp") },
                                      aUser.Environment(), aDir.path());
        const std::string aConsole = (aResult.myOut + aResult.myErr).toStdString();
        ASSERT_EQ (aResult.myStatus, c.Status) << aConsole;
        if (c.Message.isEmpty()) {
            // The STL writer still tells of its 32-bit numbers so far out.
            EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("ERROR"))) << aConsole;
            // The checks below cannot apply here: a solid kept at 9e12 mm would break the limit of
            // 1000 mm on the bounding box.
            continue;
        }
        EXPECT_TRUE (aResult.myErr.startsWith (QStringLiteral ("Reading %1.xml:\n").arg (aName))) << aConsole;
        EXPECT_TRUE (aResult.myErr.contains (c.Message)) << aConsole;
        if (c.Status == 3) {
            EXPECT_TRUE (aResult.myOut.endsWith (QStringLiteral ("Done, with losses: see the errors above\n"))) << aConsole;
        }
        // The comparison goes through std::string so that it compares the characters, not two
        // pointers.
        if (c.Name == std::string ("dup_id")) {
            continue; // another part in place of the one meant
        }
        // The whole error stream has to be the file's heading and this one message, so any further
        // warning or error fails the case.
        EXPECT_EQ (aResult.myErr, QStringLiteral ("Reading %1.xml:\n").arg (aName) + c.Message) << aConsole;
        const Handle (Poly_Triangulation) aMesh = RWStl::ReadFile ((aDir.path() + QLatin1Char ('/') + aName + QStringLiteral (".stl")).toLocal8Bit().constData());
        ASSERT_FALSE (aMesh.IsNull());
        EXPECT_EQ (aMesh->NbTriangles(), 6472);
        STEPControl_Reader aReader;
        ASSERT_EQ (aReader.ReadFile ((aDir.path() + QLatin1Char ('/') + aName + QStringLiteral (".stp")).toLocal8Bit().constData()), IFSelect_RetDone);
        // The shapes counted below exist only after this transfer; reading the file alone loads
        // the entities.
        aReader.TransferRoots();
        int     aSolids = 0;
        Bnd_Box aBox;
        // The reader numbers its shapes from 1. One shape may hold many solids, so they are
        // explored and counted one by one while the box grows over all of them.
        for (int i = 1; i <= aReader.NbShapes(); ++i) {
            for (TopExp_Explorer anIt (aReader.Shape (i), TopAbs_SOLID); anIt.More(); anIt.Next()) {
                ++aSolids;
                BRepBndLib::Add (anIt.Current(), aBox);
            }
        }
        EXPECT_EQ (aSolids, 18);
        // A void box has no corners and asking for one raises an exception, so this must come
        // before the distance check.
        ASSERT_FALSE (aBox.IsVoid());
        // The source lies within 1000 mm of the origin, so an instance left at 1e300 mm would push
        // the corner far past the limit.
        EXPECT_LT (aBox.CornerMax().Distance (gp_Pnt (0., 0., 0.)), 1000.);
    }
}

// The JSON mesh form names each mesh by a GUID that readers key it by: a
// mesh without one got a random one, and two runs over one model wrote two
// files. Derived from the mesh's points and its place in the file, the
// GUIDs are the same in every run, on one core and on all, and no two
// meshes of the file share one (Qt's JSON reader reads them).
TEST (VeltoBridge_Test, JsonMeshesAreNamedByWhatTheyHold)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    QByteArray          aFirst;
    for (const bool isOneCore : { true, false }) {
        SCOPED_TRACE (isOneCore ? "one core" : "all cores");
        // The two runs write as1_1.json and as1_0.json, so neither can be mistaken for the other's
        // output.
        const QString               anOut   = QStringLiteral ("as1_%1.json").arg (isOneCore ? 1 : 0);
        const TornavellTest::Result aResult = TornavellTest::RunConverter (
            { QStringLiteral ("-i"), TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp")), QStringLiteral ("-e"), anOut },
            aUser.Environment(), aDir.path(), isOneCore);
        ASSERT_EQ (aResult.myStatus, 0) << aResult.myErr.toStdString();
        const QByteArray aBytes = TornavellTest::ReadBytes (aDir.path() + QLatin1Char ('/') + anOut);
        // The header's creation time is the second the file was written.
        const QByteArray aTimeless = QString::fromUtf8 (aBytes).remove (QRegularExpression (QStringLiteral ("\"creation time\": -?[0-9]+"))).toUtf8();
        // The first turn, on one core, stores its bytes; the second, on all cores, is compared
        // with them.
        if (aFirst.isEmpty()) {
            aFirst = aTimeless;
        } else {
            EXPECT_TRUE (aTimeless == aFirst) << "a second run wrote other bytes";
        }
        QJsonParseError     anError;
        const QJsonDocument aDocument = QJsonDocument::fromJson (aBytes, &anError);
        ASSERT_EQ (anError.error, QJsonParseError::NoError) << anError.errorString().toStdString();
        // The GUIDs are searched in the raw text, in the lower-case form of 36 hexadecimal digits
        // and hyphens.
        const QRegularExpression aGuid (QStringLiteral ("\"uuid\": \"([0-9a-f-]{36})\""));
        QSet<QString>            aGuids;
        int                      aNbGuids = 0;
        for (QRegularExpressionMatchIterator anIt = aGuid.globalMatch (QString::fromUtf8 (aBytes)); anIt.hasNext();) {
            // The set drops repeats while the counter does not: 5 matches with one GUID used twice
            // give a set of 4, and the last check fails.
            aGuids.insert (anIt.next().captured (1));
            ++aNbGuids;
        }
        // With fewer than two GUIDs the comparison after it would hold without proving anything.
        EXPECT_GT (aNbGuids, 1);
        EXPECT_EQ (aGuids.size(), aNbGuids) << "two meshes share a GUID";
    }
}
