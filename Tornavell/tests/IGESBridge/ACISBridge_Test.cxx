// The ACIS plug-in as the applications load it: its constants, the format
// option and the versions it writes, a cancelled import, and conversions
// through tornavellconv checked against OCCT's reading of STEP files.

#include <Velto/tests/common/VeltoShapeMeasures.hxx>

#include <Base_ProgressStatus.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <TornavellLib_Exporter.hxx>
#include <TornavellLib_Importer.hxx>
#include <TornavellTest.hxx>
#include <TornavellTest_Plugins.hxx>
#include <UZBase_Plugin.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <STEPControl_Reader.hxx>
#include <TopoDS_Compound.hxx>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QUuid THE_ACISBridge_Test_Plugin ("19b6289f-29a0-46d2-b74e-7688e2e5ca19");
const QUuid THE_ACISBridge_Test_Importer ("693077cd-6689-4a6c-ae9c-844d48d8c400");
const QUuid THE_ACISBridge_Test_Exporter ("62c7c279-ae3a-47ac-9342-d471ec37c2b8");

std::shared_ptr<velto::UZBase_Plugin> ACISBridge_Test_Plugin()
{
    return TornavellTest::LoadPlugin ("libACISBridge.so");
}

//! The first line of a written SAT file.
std::string ACISBridge_Test_FirstLine (const QString& thePath)
{
    QFile aFile (thePath);
    if (!aFile.open (QIODevice::ReadOnly)) {
        return std::string();
    }
    return aFile.readLine().trimmed().toStdString();
}

//! OCCT's reading of a STEP file, every root in one compound.
TopoDS_Shape ACISBridge_Test_ReadStep (const QString& thePath)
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

} // namespace

TEST (ACISBridge_Test, Constants)
{
    const auto aPlugin = ACISBridge_Test_Plugin();
    ASSERT_TRUE (aPlugin);
    EXPECT_EQ (THE_ACISBridge_Test_Plugin, aPlugin->ID());
    EXPECT_EQ (QStringLiteral ("ACIS importer"), aPlugin->Description (THE_ACISBridge_Test_Importer));
    EXPECT_EQ (QStringLiteral ("ACIS exporter"), aPlugin->Description (THE_ACISBridge_Test_Exporter));
    const auto anImporter = std::dynamic_pointer_cast<velto::TornavellLib_Importer> (aPlugin->Create (THE_ACISBridge_Test_Importer));
    const auto anExporter = std::dynamic_pointer_cast<velto::TornavellLib_Exporter> (aPlugin->Create (THE_ACISBridge_Test_Exporter));
    ASSERT_TRUE (anImporter);
    ASSERT_TRUE (anExporter);
    EXPECT_EQ (QStringLiteral ("ACIS"), anImporter->Format());
    EXPECT_EQ (QStringLiteral ("ACIS"), anExporter->Format());
    EXPECT_EQ (QStringLiteral ("ID_ACIS"), anImporter->IconId());
    EXPECT_EQ (QStringLiteral ("ID_ACIS"), anExporter->IconId());
    EXPECT_EQ ((QStringList { QStringLiteral (".sat"), QStringLiteral (".sab") }), anImporter->FileExtensions());
    EXPECT_EQ ((QStringList { QStringLiteral (".sat") }), anExporter->FileExtensions());
    EXPECT_FALSE (anImporter->HasOptions());
    EXPECT_TRUE (anExporter->HasOptions());
    EXPECT_EQ (1, anImporter->PreferableRepresentationMask());
    EXPECT_TRUE (anExporter->CheckBRepRep());
}

TEST (ACISBridge_Test, FormatOptionPicksTheVersion)
{
    const auto aPlugin = ACISBridge_Test_Plugin();
    ASSERT_TRUE (aPlugin);
    QTemporaryDir aDir;
    // No setting, the two choices and a stored index outside them.
    const std::vector<std::pair<QString, std::string>> aCases = {
        { QString(), "700" }, { QStringLiteral ("format=0\n"), "400" }, { QStringLiteral ("format=1\n"), "700" },
        { QStringLiteral ("format=5\n"), "700" } };
    for (const auto& aCase : aCases) {
        const auto anExporter = std::dynamic_pointer_cast<velto::TornavellLib_Exporter> (aPlugin->Create (THE_ACISBridge_Test_Exporter));
        ASSERT_TRUE (anExporter);
        TornavellTest::ReadSettings (*anExporter, aCase.first);
        velto::ModelData_Model aModel;
        const velto::ModelData_BRepRepresentation aRep (BRepPrimAPI_MakeBox (1.0, 2.0, 3.0).Shape());
        aModel.AddRoot (velto::ModelData_Part (aRep, velto::Base_UTF16String ("box")));
        const QString             aPath = aDir.path() + QStringLiteral ("/box.sat");
        velto::Base_ProgressStatus aStatus;
        ASSERT_TRUE (anExporter->Transfer (aPath, aModel, aStatus)) << aCase.first.toStdString();
        EXPECT_EQ (0u, ACISBridge_Test_FirstLine (aPath).rfind (aCase.second + " ", 0)) << aCase.first.toStdString();
    }
}

TEST (ACISBridge_Test, CancelledImportKeepsTheModel)
{
    const auto aPlugin = ACISBridge_Test_Plugin();
    ASSERT_TRUE (aPlugin);
    const auto anImporter = std::dynamic_pointer_cast<velto::TornavellLib_Importer> (aPlugin->Create (THE_ACISBridge_Test_Importer));
    ASSERT_TRUE (anImporter);
    velto::ModelData_Model     aModel;
    velto::Base_ProgressStatus aStatus;
    aStatus.Cancel();
    // Reading ignores the cancel; the transfer does not start.
    EXPECT_TRUE (anImporter->Transfer (TornavellTest::DataPath (QStringLiteral ("sat/prism.sat")), aModel, aStatus));
    EXPECT_TRUE (aModel.IsEmpty());
}

TEST (ACISBridge_Test, ConverterRoundTrips)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aConverter = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
    auto aRun = [&] (const QString& theIn, const QString& theOut) {
        const TornavellTest::Result aResult =
            TornavellTest::Run (aConverter, { QStringLiteral ("-i"), theIn, QStringLiteral ("-e"), theOut }, aUser.Environment(), aDir.path());
        EXPECT_EQ (0, aResult.myStatus) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    };

    // SAT in, STEP out: the prism's volume.
    const QString aPrismStep = aDir.path() + QStringLiteral ("/prism.step");
    aRun (TornavellTest::DataPath (QStringLiteral ("sat/prism.sat")), aPrismStep);
    const VeltoTest::ShapeMeasures aPrism = VeltoTest::Measure (ACISBridge_Test_ReadStep (aPrismStep), 1e-7);
    EXPECT_EQ (1, aPrism.Solids);
    EXPECT_GT (aPrism.Volume, 0.0);

    // STEP to SAT and back to STEP: the screw's volume and area.
    const QString aScrew    = TornavellTest::DataPath (QStringLiteral ("step/screw.step"));
    const QString aSat      = aDir.path() + QStringLiteral ("/screw.sat");
    const QString aBackStep = aDir.path() + QStringLiteral ("/back.step");
    aRun (aScrew, aSat);
    aRun (aSat, aBackStep);
    const VeltoTest::ShapeMeasures aSource = VeltoTest::Measure (ACISBridge_Test_ReadStep (aScrew), 1e-7);
    const VeltoTest::ShapeMeasures aBack   = VeltoTest::Measure (ACISBridge_Test_ReadStep (aBackStep), 1e-7);
    EXPECT_EQ (aSource.Solids, aBack.Solids);
    EXPECT_EQ (aSource.Faces, aBack.Faces);
    EXPECT_NEAR (aSource.Volume, aBack.Volume, 1e-6 * aSource.Volume);
    EXPECT_NEAR (aSource.Area, aBack.Area, 1e-6 * aSource.Area);
    EXPECT_TRUE (aBack.IsValid);
}

// A cut SAT file is read in part (its one body's edges are missing), and
// the body is converted only when a writer asks for it: every B-rep and
// mesh writer then fails with the reason and the conversion's records,
// and leaves no file; beside a whole body the export is done, with a
// warning, and holds the whole body.
TEST (ACISBridge_Test, CutBodiesAreNoConversion)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aConverter = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
    const QString       aPrism     = TornavellTest::DataPath (QStringLiteral ("sat/prism.sat"));
    QFile               aWhole (aPrism);
    ASSERT_TRUE (aWhole.open (QIODevice::ReadOnly));
    QFile aCut (aDir.path() + QStringLiteral ("/cut.sat"));
    ASSERT_TRUE (aCut.open (QIODevice::WriteOnly));
    aCut.write (aWhole.read (3000));
    aCut.close();

    const QStringList anOutputs = { QStringLiteral ("out.step"), QStringLiteral ("out.igs"), QStringLiteral ("out.brep"),
                                    QStringLiteral ("out.sat"),  QStringLiteral ("out.x_t"), QStringLiteral ("out.jt"),
                                    QStringLiteral ("out.3dm"),  QStringLiteral ("out.stl"), QStringLiteral ("out.obj") };
    const TornavellTest::Result anEmpty = TornavellTest::Run (
        aConverter, QStringList { QStringLiteral ("-i"), QStringLiteral ("cut.sat"), QStringLiteral ("-e") } + anOutputs, aUser.Environment(),
        aDir.path());
    const std::string aText = anEmpty.myOut.toStdString() + anEmpty.myErr.toStdString();
    EXPECT_EQ (1, anEmpty.myStatus) << aText;
    EXPECT_TRUE (anEmpty.myErr.contains (QStringLiteral ("ERROR: The ACIS data ends without its end marker"))) << aText;
    for (const QString& anOutput : anOutputs) {
        EXPECT_TRUE (anEmpty.myErr.contains (QStringLiteral ("ERROR: Failed to export %1.").arg (anOutput))) << aText;
        EXPECT_FALSE (anEmpty.myOut.contains (QStringLiteral ("Exporting %1...Done.").arg (anOutput))) << aText;
        EXPECT_TRUE (anEmpty.myErr.contains (QStringLiteral ("Writing %1 failed:\n  ERROR: the model holds no shape this format can "
                                                             "write: its one body could not be converted\n")
                                                 .arg (anOutput)))
            << aText;
        EXPECT_FALSE (QFile::exists (aDir.path() + QLatin1Char ('/') + anOutput)) << anOutput.toStdString();
    }
    // The writer's own records follow the reason.
    EXPECT_TRUE (anEmpty.myErr.contains (QStringLiteral ("ERROR: Failed to convert body contents"))) << aText;

    const TornavellTest::Result aPart = TornavellTest::Run (
        aConverter, { QStringLiteral ("-i"), QStringLiteral ("cut.sat"), aPrism, QStringLiteral ("-e"), QStringLiteral ("both.step") },
        aUser.Environment(), aDir.path());
    // The cut file's loss is the run's: status 3.
    EXPECT_EQ (3, aPart.myStatus) << aPart.myOut.toStdString() << aPart.myErr.toStdString();
    EXPECT_TRUE (aPart.myOut.contains (QStringLiteral ("Exporting both.step...Done."))) << aPart.myOut.toStdString();
    EXPECT_EQ (1, aPart.myErr.count (QStringLiteral ("WARNING: both.step: 1 of 2 bodies could not be converted and are left out")))
        << aPart.myErr.toStdString();
    const VeltoTest::ShapeMeasures aBoth = VeltoTest::Measure (ACISBridge_Test_ReadStep (aDir.path() + QStringLiteral ("/both.step")), 1e-7);
    EXPECT_EQ (1, aBoth.Solids);
    EXPECT_GT (aBoth.Faces, 0);
    EXPECT_GT (aBoth.Volume, 0.0);
}

// Copies of the prism with one face link changed through the converter: the
// console names the record and what went with it, and OCCT reads the faces
// that are left from the STEP file written.
TEST (ACISBridge_Test, BrokenFaceLinkIsNamed)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aConverter = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
    const QString       aPrism     = TornavellTest::ReadText (TornavellTest::DataPath (QStringLiteral ("sat/prism.sat")));
    const QString       aFace      = QStringLiteral ("face $-1 -1 $-1 $4 $5 $2 $-1 $6 forward single #");
    ASSERT_EQ (aPrism.count (aFace), 1);
    const struct
    {
        const char* myNext;
        const char* myWarning; //!< null: none
    } aCases[] = {
        { "$4", nullptr },
        { "$5", "WARNING: ACIS record 3 (face): its next face link names record 5 (loop), not a face; dropped: the faces after "
                "it in its shell" },
        { "$400", "WARNING: ACIS record 3 (face): its next face link names record 400, which the file does not hold; dropped: "
                  "the faces after it in its shell" },
    };
    int aWhole = 0;
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.myNext);
        const QString aName = QStringLiteral ("next%1").arg (QString::fromLatin1 (aCase.myNext + 1));
        ASSERT_TRUE (TornavellTest::WriteText (aDir.path() + QLatin1Char ('/') + aName + QStringLiteral (".sat"),
                                               QString (aPrism).replace (aFace, QString (aFace).replace (QStringLiteral ("$4 $5"),
                                                        QString::fromLatin1 (aCase.myNext) + QStringLiteral (" $5")))));
        const TornavellTest::Result aResult =
            TornavellTest::Run (aConverter, { QStringLiteral ("-i"), aName + QStringLiteral (".sat"), QStringLiteral ("-e"), aName + QStringLiteral (".step") },
                                aUser.Environment(), aDir.path());
        const std::string aConsole = (aResult.myOut + aResult.myErr).toStdString();
        EXPECT_EQ (0, aResult.myStatus) << aConsole;
        EXPECT_EQ (aCase.myWarning ? 1 : 0, aResult.myErr.count (QStringLiteral ("ACIS record "))) << aConsole;
        if (aCase.myWarning) {
            EXPECT_TRUE (aResult.myErr.contains (QString::fromLatin1 (aCase.myWarning))) << aConsole;
        }
        const int aFaces = VeltoTest::Measure (ACISBridge_Test_ReadStep (aDir.path() + QLatin1Char ('/') + aName + QStringLiteral (".step")), 1e-7).Faces;
        if (!aCase.myWarning) {
            aWhole = aFaces;
            EXPECT_EQ (aWhole, 10);
        } else {
            EXPECT_GT (aFaces, 0);
            EXPECT_LT (aFaces, aWhole);
        }
    }
}
