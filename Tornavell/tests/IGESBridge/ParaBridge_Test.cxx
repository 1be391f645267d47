// The Parasolid plug-in as the applications load it: its constants, the
// files its exporter writes, and tornavellconv converting STEP to XT and
// back, checked against OCCT's reading of the STEP files.

#include <Velto/tests/common/VeltoShapeMeasures.hxx>

#include <Base_ProgressStatus.hxx>
#include <Base_Settings.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <TornavellLib_Exporter.hxx>
#include <TornavellLib_Importer.hxx>
#include <TornavellTest.hxx>
#include <TornavellTest_Plugins.hxx>
#include <UZBase_Plugin.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Poly_Triangulation.hxx>
#include <RWStl.hxx>
#include <STEPControl_Reader.hxx>
#include <TopoDS_Compound.hxx>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

const QUuid THE_ParaBridge_Test_Plugin ("995e7e96-f62e-4eb5-87a3-d261ed320c74");
const QUuid THE_ParaBridge_Test_Importer ("5e84d515-82d3-4ac8-8312-55dae48f1f97");
const QUuid THE_ParaBridge_Test_Exporter ("41f7d2d6-79dd-44a9-9de1-330e96942a01");

std::shared_ptr<velto::UZBase_Plugin> ParaBridge_Test_Plugin()
{
    return TornavellTest::LoadPlugin ("libParaBridge.so");
}

QByteArray ParaBridge_Test_Read (const QString& thePath)
{
    QFile aFile (thePath);
    return aFile.open (QIODevice::ReadOnly) ? aFile.readAll() : QByteArray();
}

//! Writes theText with theLength bytes at theAt replaced by "1e10" to
//! thePath, as a damaged file has the number; false when it cannot.
bool ParaBridge_Test_WriteDamaged (const QString& thePath, const QByteArray& theText, int theAt, size_t theLength)
{
    QFile aFile (thePath);
    return aFile.open (QIODevice::WriteOnly)
        && aFile.write (QByteArray (theText).replace (theAt, static_cast<int> (theLength), "1e10")) > 0;
}

//! OCCT's reading of a STEP file, every root in one compound.
TopoDS_Shape ParaBridge_Test_ReadStep (const QString& thePath)
{
    STEPControl_Reader aReader;
    TopoDS_Compound    aCompound;
    BRep_Builder().MakeCompound (aCompound);
    if (aReader.ReadFile (thePath.toLocal8Bit().constData()) == IFSelect_RetDone) {
        aReader.TransferRoots();
        for (int i = 1; i <= aReader.NbShapes(); ++i) {
            BRep_Builder().Add (aCompound, aReader.Shape (i));
        }
    }
    return aCompound;
}

//! The values a status takes, as the importer's steps move it.
class ParaBridge_Test_Values : public velto::Base_ProgressStatus::Observer
{
public:
    void ChangedValue (const velto::Base_ProgressStatus& theStatus) override { myValues.push_back (theStatus.Value()); }
    void Completed (const velto::Base_ProgressStatus&) override {}

    std::vector<float> myValues;
};

} // namespace

TEST (ParaBridge_Test, Constants)
{
    const auto aPlugin = ParaBridge_Test_Plugin();
    ASSERT_TRUE (aPlugin);
    EXPECT_EQ (THE_ParaBridge_Test_Plugin, aPlugin->ID());
    EXPECT_EQ (QStringLiteral ("Parasolid importer"), aPlugin->Description (THE_ParaBridge_Test_Importer));
    EXPECT_EQ (QStringLiteral ("Parasolid exporter"), aPlugin->Description (THE_ParaBridge_Test_Exporter));
    const auto anImporter = std::dynamic_pointer_cast<velto::TornavellLib_Importer> (aPlugin->Create (THE_ParaBridge_Test_Importer));
    const auto anExporter = std::dynamic_pointer_cast<velto::TornavellLib_Exporter> (aPlugin->Create (THE_ParaBridge_Test_Exporter));
    ASSERT_TRUE (anImporter);
    ASSERT_TRUE (anExporter);
    EXPECT_EQ (QStringLiteral ("Parasolid"), anImporter->Format());
    EXPECT_EQ (QStringLiteral ("ID_PARASOLID"), anImporter->IconId());
    EXPECT_EQ ((QStringList { QStringLiteral (".x_t"), QStringLiteral (".x_b"), QStringLiteral (".xmt_txt"), QStringLiteral (".xmt_bin"),
                             QStringLiteral (".xmp_txt"), QStringLiteral (".xmp_bin") }),
               anImporter->FileExtensions());
    EXPECT_FALSE (anImporter->HasOptions());
    EXPECT_EQ (1, anImporter->PreferableRepresentationMask());
    EXPECT_EQ (QStringLiteral ("Parasolid"), anExporter->Format());
    EXPECT_EQ (QStringLiteral ("ID_PARASOLID"), anExporter->IconId());
    EXPECT_EQ ((QStringList { QStringLiteral (".x_t"), QStringLiteral (".x_b") }), anExporter->FileExtensions());
    EXPECT_FALSE (anExporter->HasOptions());
    EXPECT_TRUE (anExporter->CheckBRepRep());
}

TEST (ParaBridge_Test, ExtensionPicksTheFormat)
{
    const auto aPlugin = ParaBridge_Test_Plugin();
    ASSERT_TRUE (aPlugin);
    QTemporaryDir          aDir;
    velto::ModelData_Model aModel;
    aModel.AddRoot (velto::ModelData_Part (velto::ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (1.0, 2.0, 3.0).Shape()),
                                           velto::Base_UTF16String ("box")));
    for (const QString& anExtension : { QStringLiteral (".x_t"), QStringLiteral (".x_b") }) {
        const auto anExporter = std::dynamic_pointer_cast<velto::TornavellLib_Exporter> (aPlugin->Create (THE_ParaBridge_Test_Exporter));
        ASSERT_TRUE (anExporter);
        const QString              aPath = aDir.path() + QStringLiteral ("/box") + anExtension;
        velto::Base_ProgressStatus aStatus;
        ASSERT_TRUE (anExporter->Transfer (aPath, aModel, aStatus));
        const QByteArray aBytes = ParaBridge_Test_Read (aPath);
        const int        aData  = aBytes.indexOf ("**END_OF_HEADER");
        ASSERT_GT (aData, 0);
        const QByteArray aFirst = aBytes.mid (aBytes.indexOf ('\n', aData) + 1, 3);
        // Neutral binary starts "PS" after the header, text "T".
        EXPECT_EQ (anExtension == QStringLiteral (".x_b") ? QByteArray ("PS") : QByteArray ("T"), aFirst.left (anExtension == QStringLiteral (".x_b") ? 2 : 1));
        EXPECT_TRUE (aBytes.contains ("SCH_1200000_12006"));
    }
}

TEST (ParaBridge_Test, ConverterRoundTrips)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aConverter = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
    auto aRun = [&] (const QString& theIn, const QString& theOut) {
        const TornavellTest::Result aResult =
            TornavellTest::Run (aConverter, { QStringLiteral ("-i"), theIn, QStringLiteral ("-e"), theOut }, aUser.Environment(), aDir.path());
        EXPECT_EQ (0, aResult.myStatus) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    };
    // STEP to binary XT and back to STEP: the screw's solids, volume and area.
    const QString aScrew    = TornavellTest::DataPath (QStringLiteral ("step/screw.step"));
    const QString anXT      = aDir.path() + QStringLiteral ("/out.x_b");
    const QString aBackStep = aDir.path() + QStringLiteral ("/back.step");
    aRun (aScrew, anXT);
    EXPECT_TRUE (ParaBridge_Test_Read (anXT).contains ("**END_OF_HEADER"));
    aRun (anXT, aBackStep);
    const VeltoTest::ShapeMeasures aSource = VeltoTest::Measure (ParaBridge_Test_ReadStep (aScrew), 1e-7);
    const VeltoTest::ShapeMeasures aBack   = VeltoTest::Measure (ParaBridge_Test_ReadStep (aBackStep), 1e-7);
    EXPECT_EQ (aSource.Solids, aBack.Solids);
    EXPECT_EQ (aSource.Faces, aBack.Faces);
    EXPECT_NEAR (aSource.Volume, aBack.Volume, 1e-6 * aSource.Volume);
    EXPECT_NEAR (aSource.Area, aBack.Area, 1e-6 * aSource.Area);
    EXPECT_TRUE (aBack.IsValid);
}

// The screw written as text XT with one number of a boundary's pcurve
// changed to 1e10, as a damaged file has it: healing (the kernel's
// orientation of the solid) and the face mesher took minutes on such a
// face; now the file converts to STL at once (within the converter run's
// limit of a minute), its faces meshed but any it names as lost.
TEST (ParaBridge_Test, DamagedPCurvePoleConvertsAtOnce)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aConverter = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
    const QString       anXT       = aDir.path() + QStringLiteral ("/screw.x_t");
    TornavellTest::Result aResult = TornavellTest::Run (
        aConverter, { QStringLiteral ("-i"), TornavellTest::DataPath (QStringLiteral ("step/screw.step")), QStringLiteral ("-e"), anXT },
        aUser.Environment(), aDir.path());
    ASSERT_EQ (0, aResult.myStatus) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    const QByteArray aText = ParaBridge_Test_Read (anXT);
    // Two values of the pcurves the writer gives the screw: the first sent
    // the healing, the second the face mesher, into minutes of work.
    for (const char* aValue : { "4.463689214504", "4.103503459996" }) {
        SCOPED_TRACE (aValue);
        const int aAt = aText.indexOf (aValue);
        if (aAt < 0) {
            ADD_FAILURE() << "the XT writer no longer writes " << aValue << ": pick another value of a pcurve for this fixture";
            continue;
        }
        const QString aDamaged = aDir.path() + QStringLiteral ("/damaged.x_t");
        ASSERT_TRUE (ParaBridge_Test_WriteDamaged (aDamaged, aText, aAt, std::strlen (aValue)));
        const QString aStl = aDir.path() + QStringLiteral ("/damaged.stl");
        aResult = TornavellTest::Run (aConverter, { QStringLiteral ("-i"), aDamaged, QStringLiteral ("-e"), aStl }, aUser.Environment(),
                                      aDir.path());
        // A face the damage leaves unmeshable is a loss, named as one, and
        // only then is the status 3.
        const bool isFaceLost = aResult.myErr.contains (QRegularExpression (
            QStringLiteral ("ERROR: STL writer: face \\d+ of body \\d+ of .* could not be meshed and is missing from the mesh")));
        ASSERT_EQ (isFaceLost ? 3 : 0, aResult.myStatus) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        const Handle (Poly_Triangulation) aMesh = RWStl::ReadFile (aStl.toLocal8Bit().constData());
        ASSERT_FALSE (aMesh.IsNull());
        EXPECT_GT (aMesh->NbTriangles(), 100);
    }
}

// The screw written as text XT with the last number of one boundary
// curve's control points changed to 1e10: fitting the curve's ends to its
// edge's points searched thousands of spurious extrema for seconds (12 s
// for the file). The converter now keeps the range the file gives that
// curve, says so on the console, and writes every face: OCCT reads from
// the output as many faces as from the screw.
TEST (ParaBridge_Test, DamagedCurvePoleKeepsTheGivenRange)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aConverter = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
    const QString       aScrew     = TornavellTest::DataPath (QStringLiteral ("step/screw.step"));
    const QString       anXT       = aDir.path() + QStringLiteral ("/screw.x_t");
    TornavellTest::Result aResult =
        TornavellTest::Run (aConverter, { QStringLiteral ("-i"), aScrew, QStringLiteral ("-e"), anXT }, aUser.Environment(), aDir.path());
    ASSERT_EQ (0, aResult.myStatus) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    const QByteArray aText  = ParaBridge_Test_Read (anXT);
    const char*      aValue = "4.373349082629586";
    const int        aAt    = aText.indexOf (aValue);
    ASSERT_GE (aAt, 0) << "the XT writer no longer writes " << aValue << ": pick another control point value for this fixture";
    const QString aDamaged = aDir.path() + QStringLiteral ("/damaged.x_t");
    ASSERT_TRUE (ParaBridge_Test_WriteDamaged (aDamaged, aText, aAt, std::strlen (aValue)));
    const QString aBRep = aDir.path() + QStringLiteral ("/damaged.brep");
    aResult = TornavellTest::Run (aConverter, { QStringLiteral ("-i"), aDamaged, QStringLiteral ("-e"), aBRep }, aUser.Environment(), aDir.path());
    ASSERT_EQ (0, aResult.myStatus) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    const QString aConsole = aResult.myOut + aResult.myErr;
    EXPECT_EQ (aConsole.count (QStringLiteral ("WARNING: A curve has a control point a million times farther off")), 1)
        << aConsole.toStdString();
    TopoDS_Shape aRead;
    BRep_Builder aBuilder;
    ASSERT_TRUE (BRepTools::Read (aRead, aBRep.toLocal8Bit().constData(), aBuilder));
    EXPECT_EQ (VeltoTest::Measure (aRead, 1e-7).Faces, VeltoTest::Measure (ParaBridge_Test_ReadStep (aScrew), 1e-7).Faces);
}

TEST (ParaBridge_Test, ProgressWeights)
{
    const auto aPlugin = ParaBridge_Test_Plugin();
    ASSERT_TRUE (aPlugin);
    QTemporaryDir          aDir;
    const QString          aPath = aDir.path() + QStringLiteral ("/box.x_t");
    velto::ModelData_Model aSource;
    aSource.AddRoot (velto::ModelData_Part (velto::ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (1.0, 2.0, 3.0).Shape()),
                                            velto::Base_UTF16String ("box")));
    // Serial steps on a box report nothing of their own before they end, so
    // the status shows the plug-in's weights alone (a concurrent conversion
    // reports its first group of shapes early). Converting 30, writing 70.
    const auto aSettings    = velto::Base_Settings::Default();
    const bool isConcurrent = aSettings->BoolValue (velto::Base_Settings::Common_ConcurrentMode, true);
    const bool isDelayed    = aSettings->BoolValue (velto::Base_Settings::Reader_DelayedConversion, false);
    aSettings->SetValue (velto::Base_Settings::Common_ConcurrentMode, false);
    {
        const auto anExporter = std::dynamic_pointer_cast<velto::TornavellLib_Exporter> (aPlugin->Create (THE_ParaBridge_Test_Exporter));
        ASSERT_TRUE (anExporter);
        velto::Base_ProgressStatus aStatus;
        ParaBridge_Test_Values     aValues;
        aStatus.Register (aValues, 0.f, 0);
        ASSERT_TRUE (anExporter->Transfer (aPath, aSource, aStatus));
        aStatus.Unregister (aValues);
        EXPECT_EQ ((std::vector<float> { 30.f, 100.f }), aValues.myValues);
    }
    // Reading 90 and transferring 10 with delayed conversion, 15 and 85
    // without.
    for (const bool isDelayedNow : { true, false }) {
        SCOPED_TRACE (isDelayedNow);
        aSettings->SetValue (velto::Base_Settings::Reader_DelayedConversion, isDelayedNow);
        const auto anImporter = std::dynamic_pointer_cast<velto::TornavellLib_Importer> (aPlugin->Create (THE_ParaBridge_Test_Importer));
        ASSERT_TRUE (anImporter);
        velto::ModelData_Model     aModel;
        velto::Base_ProgressStatus aStatus;
        ParaBridge_Test_Values     aValues;
        aStatus.Register (aValues, 0.f, 0);
        EXPECT_TRUE (anImporter->Transfer (aPath, aModel, aStatus));
        aStatus.Unregister (aValues);
        EXPECT_EQ ((std::vector<float> { isDelayedNow ? 90.f : 15.f, 100.f }), aValues.myValues);
    }
    aSettings->SetValue (velto::Base_Settings::Reader_DelayedConversion, isDelayed);
    aSettings->SetValue (velto::Base_Settings::Common_ConcurrentMode, isConcurrent);
}

// Names beyond ASCII: cubes_with_names.fbx's 'Куб1' is stored in UTF-8 in
// the name attributes of the text and the binary file, and comes back from
// both (through an OBJ file of the converter).
TEST (ParaBridge_Test, NonAsciiNamesKeepTheirLetters)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aConverter = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
    const QByteArray    aName      = QStringLiteral ("Куб1").toUtf8();
    const TornavellTest::Result aWrite =
        TornavellTest::Run (aConverter,
                            { QStringLiteral ("-i"), TornavellTest::DataPath (QStringLiteral ("fbx/cubes_with_names.fbx")),
                              QStringLiteral ("-e"), QStringLiteral ("names.x_t"), QStringLiteral ("names.x_b") },
                            aUser.Environment(), aDir.path());
    ASSERT_EQ (aWrite.myStatus, 0) << aWrite.myOut.toStdString() << aWrite.myErr.toStdString();
    EXPECT_FALSE (aWrite.myErr.contains (QStringLiteral ("WARNING"))) << aWrite.myErr.toStdString();
    for (const QString& aFile : { QStringLiteral ("names.x_t"), QStringLiteral ("names.x_b") }) {
        SCOPED_TRACE (aFile.toStdString());
        QFile aWritten (aDir.path() + QLatin1Char ('/') + aFile);
        ASSERT_TRUE (aWritten.open (QIODevice::ReadOnly));
        const QByteArray aBytes = aWritten.readAll();
        EXPECT_TRUE (aBytes.contains (aName));
        EXPECT_FALSE (aBytes.contains ("???1"));

        const TornavellTest::Result aBack = TornavellTest::Run (
            aConverter, { QStringLiteral ("-i"), aFile, QStringLiteral ("-e"), QStringLiteral ("back.obj") }, aUser.Environment(), aDir.path());
        ASSERT_EQ (aBack.myStatus, 0) << aBack.myOut.toStdString() << aBack.myErr.toStdString();
        QFile anObj (aDir.path() + QStringLiteral ("/back.obj"));
        ASSERT_TRUE (anObj.open (QIODevice::ReadOnly));
        EXPECT_TRUE (anObj.readAll().contains (aName));
    }
}
