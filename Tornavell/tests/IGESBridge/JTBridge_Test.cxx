// The JT plug-in as the applications load it: its constants, the
// exporter's options from the settings, and tornavellconv converting JT to
// STEP and glTF and STEP to JT in each split mode and back, checked
// against OCCT's reading of the STEP files.

#include <Velto/tests/common/VeltoLogCapture.hxx>
#include <Velto/tests/common/VeltoShapeMeasures.hxx>

#include <TornavellLib_Exporter.hxx>
#include <TornavellLib_Importer.hxx>
#include <TornavellTest.hxx>
#include <TornavellTest_Plugins.hxx>
#include <UZBase_Plugin.hxx>

#include <BRepBndLib.hxx>
#include <Poly_Triangulation.hxx>
#include <RWStl.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <STEPControl_Reader.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>

#include <QDir>
#include <QDirIterator>
#include <QJsonObject>
#include <QJsonDocument>
#include <QJsonArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

const QUuid THE_JTBridge_Test_Plugin ("225a4fa6-c9fe-4437-9721-5b604c659f6a");
const QUuid THE_JTBridge_Test_Importer ("af537d0d-3882-4e45-b947-767a4fc46a49");
const QUuid THE_JTBridge_Test_Exporter ("5129dc5b-43dc-4a18-a041-964a7440339e");

TopoDS_Shape JTBridge_Test_ReadStep (const QString& thePath)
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

TEST (JTBridge_Test, ConstantsAndOptions)
{
    const auto aPlugin = TornavellTest::LoadPlugin ("libJTBridge.so");
    ASSERT_TRUE (aPlugin);
    EXPECT_EQ (THE_JTBridge_Test_Plugin, aPlugin->ID());
    EXPECT_EQ (QStringLiteral ("JT importer"), aPlugin->Description (THE_JTBridge_Test_Importer));
    EXPECT_EQ (QStringLiteral ("JT exporter"), aPlugin->Description (THE_JTBridge_Test_Exporter));
    const auto anImporter = std::dynamic_pointer_cast<velto::TornavellLib_Importer> (aPlugin->Create (THE_JTBridge_Test_Importer));
    ASSERT_TRUE (anImporter);
    EXPECT_EQ (QStringLiteral ("JT"), anImporter->Format());
    EXPECT_EQ (QStringLiteral ("ID_JT"), anImporter->IconId());
    EXPECT_EQ (QStringList { QStringLiteral (".jt") }, anImporter->FileExtensions());
    EXPECT_FALSE (anImporter->HasOptions());
    EXPECT_EQ (112, anImporter->PreferableRepresentationMask());

    // the exporter's options: the constructor's, then the settings'
    // fallbacks (per part, instance names overridden), then stored values
    struct Case
    {
        const char* Stored;
        int         Split;
        bool        Override;
        int         Unit;
    } THE_CASES[] = {
        {nullptr, 0, false, 0}, {"", 1, true, 0}, {"split=-3\n", 0, true, 0}, {"split=7\noverrideinstances=false\n", 2, false, 0},
        {"split=2\nunits=3\n", 2, true, 3}, {"units=15\n", 1, true, 0},
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.Stored ? aCase.Stored : "(never read)");
        const auto anExporter = std::dynamic_pointer_cast<velto::TornavellLib_Exporter> (aPlugin->Create (THE_JTBridge_Test_Exporter));
        ASSERT_TRUE (anExporter);
        EXPECT_EQ (QStringLiteral ("JT"), anExporter->Format());
        EXPECT_EQ (QStringLiteral ("ID_JT"), anExporter->IconId());
        EXPECT_EQ (QStringList { QStringLiteral (".jt") }, anExporter->FileExtensions());
        EXPECT_TRUE (anExporter->HasOptions());
        EXPECT_FALSE (anExporter->CheckBRepRep());
        VeltoTest::LogCapture aLog;
        if (aCase.Stored) {
            TornavellTest::ReadSettings (*anExporter, QString::fromUtf8 (aCase.Stored));
        }
        QTemporaryDir aDir;
        const QString aPath = aDir.path() + QStringLiteral ("/out.ini");
        {
            QSettings aSettings (aPath, QSettings::IniFormat);
            anExporter->WriteSettings (&aSettings);
        }
        QSettings aWritten (aPath, QSettings::IniFormat);
        EXPECT_EQ (aCase.Split, aWritten.value (QStringLiteral ("split")).toInt());
        EXPECT_EQ (aCase.Override, aWritten.value (QStringLiteral ("overrideinstances")).toBool());
        EXPECT_EQ (aCase.Unit, aWritten.value (QStringLiteral ("units")).toInt());
        EXPECT_TRUE (aWritten.value (QStringLiteral ("savebrep")).toBool());
        EXPECT_TRUE (aWritten.value (QStringLiteral ("savepoly")).toBool());
        EXPECT_EQ (aCase.Stored && std::string (aCase.Stored).find ("units=15") != std::string::npos ? 1u : 0u, aLog.Count ("millimetres are used"));
    }
}

TEST (JTBridge_Test, ConverterReadsAndWritesJT)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aConverter = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
    auto aRun = [&] (const QStringList& theArguments) {
        const TornavellTest::Result aResult = TornavellTest::Run (aConverter, theArguments, aUser.Environment(), aDir.path());
        EXPECT_EQ (0, aResult.myStatus) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    };
    // conrod.jt (meshes only) to STEP and to GLB
    const QString aConrod = TornavellTest::DataPath (QStringLiteral ("jt/conrod.jt"));
    for (const QString& anOut : {QStringLiteral ("/conrod.step"), QStringLiteral ("/conrod.glb")}) {
        aRun ({QStringLiteral ("-i"), aConrod, QStringLiteral ("-e"), aDir.path() + anOut});
        EXPECT_GT (QFileInfo (aDir.path() + anOut).size(), 10000) << anOut.toStdString();
    }
    // its inch parts hang below placements of scale 25.4: the kernel reads
    // the faceted copies of a .brep file (its STEP reader takes a minute
    // over these 20,000 faces) at the size and place of the meshes
    {
        const QString aBRep = aDir.path() + QStringLiteral ("/conrod.brep");
        aRun ({QStringLiteral ("-i"), aConrod, QStringLiteral ("-e"), aBRep});
        TopoDS_Shape aShape;
        ASSERT_TRUE (BRepTools::Read (aShape, aBRep.toLocal8Bit().constData(), BRep_Builder()));
        Bnd_Box aBox;
        BRepBndLib::Add (aShape, aBox);
        ASSERT_FALSE (aBox.IsVoid());
        const gp_Pnt aMin = aBox.CornerMin(), aMax = aBox.CornerMax();
        const double anExpected[6] = {-77.985, -65., -77.853, 67.5, 363., 250.082};
        const double aRead[6]      = {aMin.X(), aMin.Y(), aMin.Z(), aMax.X(), aMax.Y(), aMax.Z()};
        for (int i = 0; i < 6; ++i) {
            EXPECT_NEAR (anExpected[i], aRead[i], 0.01) << i;
        }
    }
    // STEP to JT in each split mode, then JT to native XML and to STEP: the
    // solids and volume OCCT reads from the source
    const QString                  aSource  = TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"));
    const VeltoTest::ShapeMeasures aMeasure = VeltoTest::Measure (JTBridge_Test_ReadStep (aSource), 1e-7);
    const QStringList              aFiles[3] = {{QStringLiteral ("m0.jt")},
                                                {QStringLiteral ("m1.jt"), QStringLiteral ("m1/nut.jt"), QStringLiteral ("m1/rod.jt")},
                                                {QStringLiteral ("m2.jt"), QStringLiteral ("rod-assembly.jt"), QStringLiteral ("nut.jt")}};
    for (int aMode = 0; aMode < 3; ++aMode) {
        SCOPED_TRACE (aMode);
        const QString aSettings = aDir.path() + QStringLiteral ("/split%1.ini").arg (aMode);
        ASSERT_TRUE (TornavellTest::WriteText (aSettings, QStringLiteral ("[%7B5129dc5b-43dc-4a18-a041-964a7440339e%7D]\nsplit=%1\n").arg (aMode)));
        const QString aJT = aDir.path() + QStringLiteral ("/m%1.jt").arg (aMode);
        aRun ({QStringLiteral ("-s"), aSettings, QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), aJT});
        for (const QString& aFile : aFiles[aMode]) {
            EXPECT_TRUE (QFileInfo::exists (aDir.path() + QStringLiteral ("/") + aFile)) << aFile.toStdString();
        }
        const QString anXML = aDir.path() + QStringLiteral ("/m%1.xml").arg (aMode);
        aRun ({QStringLiteral ("-i"), aJT, QStringLiteral ("-e"), anXML});
        EXPECT_GT (QFileInfo (anXML).size(), 1000);
        const QString aBack = aDir.path() + QStringLiteral ("/m%1.step").arg (aMode);
        aRun ({QStringLiteral ("-i"), aJT, QStringLiteral ("-e"), aBack});
        const VeltoTest::ShapeMeasures aRead = VeltoTest::Measure (JTBridge_Test_ReadStep (aBack), 1e-7);
        EXPECT_EQ (aMeasure.Solids, aRead.Solids);
        EXPECT_NEAR (aMeasure.Volume, aRead.Volume, 1e-6 * aMeasure.Volume);
    }
}

// One model gives one JT file: the segments are named after what they
// hold, not by random identifiers, so two runs (one on one core, one on
// all) write the same bytes in each split mode, every file of the folder
// too; the time of writing is what the deterministic setting leaves out,
// as in every writer. Read back, the files hold the solids OCCT reads from
// the source.
TEST (JTBridge_Test, ConverterWritesTheSameBytesForOneModel)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    QProcessEnvironment anEnv = aUser.Environment();
    anEnv.insert (QStringLiteral ("VELTO_DETERMINISTIC_WRITE"), QStringLiteral ("1"));
    const QString                  aSource  = TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"));
    const VeltoTest::ShapeMeasures aMeasure = VeltoTest::Measure (JTBridge_Test_ReadStep (aSource), 1e-7);
    for (int aMode = 0; aMode < 3; ++aMode) {
        SCOPED_TRACE (aMode);
        const QString aSettings = aDir.path() + QStringLiteral ("/split%1.ini").arg (aMode);
        ASSERT_TRUE (TornavellTest::WriteText (aSettings, QStringLiteral ("[%7B5129dc5b-43dc-4a18-a041-964a7440339e%7D]\nsplit=%1\n").arg (aMode)));
        QString aRunDirs[2];
        for (int aRun = 0; aRun < 2; ++aRun) {
            aRunDirs[aRun] = aDir.path() + QStringLiteral ("/mode%1_run%2").arg (aMode).arg (aRun);
            ASSERT_TRUE (QDir().mkpath (aRunDirs[aRun]));
            const TornavellTest::Result aResult = TornavellTest::RunConverter (
                { QStringLiteral ("-s"), aSettings, QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), QStringLiteral ("m.jt") }, anEnv,
                aRunDirs[aRun], aRun == 0);
            ASSERT_EQ (0, aResult.myStatus) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        }
        QStringList aFiles;
        QDirIterator anIt (aRunDirs[0], QDir::Files, QDirIterator::Subdirectories);
        while (anIt.hasNext()) {
            aFiles << QDir (aRunDirs[0]).relativeFilePath (anIt.next());
        }
        ASSERT_FALSE (aFiles.isEmpty());
        for (const QString& aFile : aFiles) {
            const QByteArray aFirst = TornavellTest::ReadBytes (aRunDirs[0] + QLatin1Char ('/') + aFile);
            const QByteArray aSecond = TornavellTest::ReadBytes (aRunDirs[1] + QLatin1Char ('/') + aFile);
            int aDiffers = -1;
            for (int i = 0; aDiffers < 0 && i < std::min (aFirst.size(), aSecond.size()); ++i) {
                aDiffers = aFirst[i] != aSecond[i] ? i : -1;
            }
            EXPECT_TRUE (!aFirst.isEmpty() && aFirst == aSecond)
                << aFile.toStdString() << ": " << aFirst.size() << " and " << aSecond.size() << " bytes, differing from byte " << aDiffers;
        }
        const QString               aBack   = aRunDirs[1] + QStringLiteral ("/back.step");
        const TornavellTest::Result aResult = TornavellTest::RunConverter (
            { QStringLiteral ("-i"), QStringLiteral ("m.jt"), QStringLiteral ("-e"), aBack }, aUser.Environment(), aRunDirs[1], false);
        ASSERT_EQ (0, aResult.myStatus) << aResult.myErr.toStdString();
        const VeltoTest::ShapeMeasures aRead = VeltoTest::Measure (JTBridge_Test_ReadStep (aBack), 1e-7);
        EXPECT_EQ (aMeasure.Solids, aRead.Solids);
        EXPECT_NEAR (aMeasure.Volume, aRead.Volume, 1e-6 * aMeasure.Volume);
    }
}

// The default split mode writes each part into a folder named after the
// main file: the converter says so on standard output, a line naming the
// folder and its file count (and one for an output folder it made), and
// split=0 writes the one file alone without those lines.
TEST (JTBridge_Test, ConverterSaysWhereThePartsGo)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aSource = TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"));
    const QString       aSplit0 = aDir.path() + QStringLiteral ("/split0.ini");
    ASSERT_TRUE (TornavellTest::WriteText (aSplit0, QStringLiteral ("[%7B5129dc5b-43dc-4a18-a041-964a7440339e%7D]\nsplit=0\n")));
    const struct { QStringList myArgs; const char* myFolder; int myFiles; } THE_CASES[] = {
        { { QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), QStringLiteral ("new/as1.jt") }, "new/as1", 5 },
        { { QStringLiteral ("-s"), aSplit0, QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), QStringLiteral ("one/as1.jt") }, "one/as1", 0 },
    };
    for (const auto& aCase : THE_CASES) {
        const TornavellTest::Result aResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"), aCase.myArgs,
                                                                  aUser.Environment(), aDir.path());
        const std::string aText = aResult.myOut.toStdString() + aResult.myErr.toStdString();
        ASSERT_EQ (aResult.myStatus, 0) << aText;
        const QString aFolder = QLatin1String (aCase.myFolder);
        const QString aMade   = QFileInfo (aFolder).path();
        EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("...Done.\nCreated the folder %1 for as1.jt\n").arg (aMade))) << aText;
        const QString aLine = QStringLiteral ("%1/as1.jt refers to %2 more JT file(s), written to the folder %3 (the JT exporter's setting split=0 writes one file)\n")
                                  .arg (aMade).arg (aCase.myFiles).arg (aFolder);
        EXPECT_EQ (aResult.myOut.contains (aLine), aCase.myFiles > 0) << aText;
        EXPECT_EQ (QDir (aDir.path() + QLatin1Char ('/') + aFolder).entryList ({ QStringLiteral ("*.jt") }, QDir::Files).size(), aCase.myFiles);
        EXPECT_TRUE (QFileInfo::exists (aDir.path() + QLatin1Char ('/') + aMade + QStringLiteral ("/as1.jt")));
    }
}

// A part file that replaces a file this run did not write is told, as the
// glTF writer tells of its buffer: another program's file of a part's name
// in the folder of parts, and the files of an earlier run. The same output
// written twice in one run is told once. The written model reads back, as
// OCCT reads its STEP, with the source's solids.
TEST (JTBridge_Test, PartFileOverAnotherIsTold)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aSource = TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"));
    ASSERT_TRUE (QDir (aDir.path()).mkpath (QStringLiteral ("as1")));
    const QString aForeign = aDir.path() + QStringLiteral ("/as1/nut.jt");
    ASSERT_TRUE (TornavellTest::WriteText (aForeign, QStringLiteral ("someone else's data")));
    const auto aRun = [&] (const QStringList& theArgs) {
        const TornavellTest::Result aResult =
            TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"), theArgs, aUser.Environment(), aDir.path());
        EXPECT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        return aResult.myErr;
    };
    const QStringList anInput = { QStringLiteral ("-i"), aSource, QStringLiteral ("-e") };
    const QString aFirst = aRun (anInput + QStringList { QStringLiteral ("as1.jt") });
    EXPECT_TRUE (aFirst.contains (QStringLiteral ("  WARNING: JT writer: %1 existed and is replaced by a part file of this model\n").arg (aForeign)))
        << aFirst.toStdString();
    EXPECT_NE (TornavellTest::ReadText (aForeign), QStringLiteral ("someone else's data"));

    // Again, twice in one run: the files of the earlier run are told by the
    // first write, the second replaces only its own.
    const QString aSecond = aRun (anInput + QStringList { QStringLiteral ("as1.jt"), QStringLiteral ("as1.jt") });
    EXPECT_EQ (aSecond.count (QStringLiteral ("  WARNING: JT writer: 5 files existed and are replaced by part files of this model: ")), 1)
        << aSecond.toStdString();
    EXPECT_EQ (aSecond.count (QStringLiteral ("existed and")), 1) << aSecond.toStdString();

    // A folder of parts of its own: nothing to tell.
    const QString aFresh = aRun (anInput + QStringList { QStringLiteral ("fresh.jt") });
    EXPECT_FALSE (aFresh.contains (QStringLiteral ("existed and"))) << aFresh.toStdString();

    const QString aBack = aDir.path() + QStringLiteral ("/back.step");
    aRun ({ QStringLiteral ("-i"), aDir.path() + QStringLiteral ("/as1.jt"), QStringLiteral ("-e"), aBack });
    EXPECT_EQ (VeltoTest::Measure (JTBridge_Test_ReadStep (aBack), 1e-7).Solids, VeltoTest::Measure (JTBridge_Test_ReadStep (aSource), 1e-7).Solids);
}

namespace {

//! Writes a crafted JT file with the JT tests' generator; its path.
QString JTBridge_Test_Crafted (const QString& theDir, const QString& theName, const QStringList& theArguments)
{
    const QString aTool = TornavellTest::Fixture (QStringLiteral ("../../JT/tests/tools/jt_hostile.py"));
    const QString aPath = theDir + QStringLiteral ("/") + theName + QStringLiteral (".jt");
    QProcess      aProcess;
    aProcess.start (QStringLiteral ("/usr/bin/python3"), QStringList { aTool } + theArguments + QStringList { aPath });
    EXPECT_TRUE (aProcess.waitForFinished (120000)) << theName.toStdString();
    EXPECT_EQ (0, aProcess.exitCode()) << aProcess.readAllStandardError().toStdString();
    return aPath;
}

//! The STL file theName of theDir as OCCT reads it (null when it cannot).
Handle (Poly_Triangulation) JTBridge_Test_Stl (const QString& theDir, const QString& theName)
{
    return RWStl::ReadFile ((theDir + QLatin1Char ('/') + theName).toLocal8Bit().constData());
}

//! The triangles and normals of the OBJ file theName of theDir as assimp
//! reads it (-1, -1 when it cannot).
std::pair<int, int> JTBridge_Test_AssimpCounts (const QString& theDir, const QString& theName)
{
    const QString               aJson    = theDir + QStringLiteral ("/assimp.json");
    const TornavellTest::Result anAssimp = TornavellTest::Run (
        QStringLiteral ("assimp"), {QStringLiteral ("export"), theDir + QLatin1Char ('/') + theName, aJson, QStringLiteral ("-fassjson")},
        QProcessEnvironment::systemEnvironment(), theDir);
    if (anAssimp.myStatus != 0) {
        ADD_FAILURE() << anAssimp.myOut.toStdString() << anAssimp.myErr.toStdString();
        return {-1, -1};
    }
    int aTriangles = 0, aNormals = 0;
    for (const QJsonValue& aMesh : QJsonDocument::fromJson (TornavellTest::ReadBytes (aJson)).object().value (QStringLiteral ("meshes")).toArray()) {
        aTriangles += aMesh.toObject().value (QStringLiteral ("faces")).toArray().size();
        aNormals += aMesh.toObject().value (QStringLiteral ("normals")).toArray().size() / 3;
    }
    return {aTriangles, aNormals};
}

//! conrod.jt and, in a folder of its own, its runs of the converter: the
//! whole file to clean.stl, as OCCT reads it (what the STL of a damaged copy
//! is measured against), and damaged copies to damaged.stl.
class JTBridge_Test_Conrod
{
public:
    JTBridge_Test_Conrod() : myWhole (TornavellTest::ReadBytes (TornavellTest::DataPath (QStringLiteral ("jt/conrod.jt"))))
    {
        const TornavellTest::Result aClean = TornavellTest::Convert (myUser.Environment(), myDir.path(),
                                                                     TornavellTest::DataPath (QStringLiteral ("jt/conrod.jt")), QStringLiteral ("clean.stl"));
        EXPECT_EQ (0, aClean.myStatus) << aClean.myErr.toStdString();
        myFull = JTBridge_Test_Stl (myDir.path(), QStringLiteral ("clean.stl"));
    }

    const QByteArray&                  Whole() const { return myWhole; }
    const Handle (Poly_Triangulation)& Full() const { return myFull; }

    //! theBytes written as damaged.jt and converted to damaged.stl.
    TornavellTest::Result Convert (const QByteArray& theBytes) const
    {
        return TornavellTest::ConvertBytes (myUser.Environment(), myDir.path(), QStringLiteral ("damaged.jt"), theBytes,
                                            QStringLiteral ("damaged.stl"));
    }

    //! damaged.stl as OCCT reads it (null when it cannot).
    Handle (Poly_Triangulation) Damaged() const { return JTBridge_Test_Stl (myDir.path(), QStringLiteral ("damaged.stl")); }

private:
    TornavellTest::User         myUser;
    QTemporaryDir               myDir;
    QByteArray                  myWhole;
    Handle (Poly_Triangulation) myFull;
};

} // namespace

TEST (JTBridge_Test, ConverterOnCraftedFiles)
{
    // files an exporter rarely writes and files a broken exporter or an
    // attacker writes, through the converter: what it writes is read by
    // OCCT (STEP) or xmllint (the native XML), what it logs is checked
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aConverter = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
    const QString       aLog       = aDir.path() + QStringLiteral ("/velto.log");
    QProcessEnvironment anEnv      = aUser.Environment();
    anEnv.insert (QStringLiteral ("VELTO_LOG_FILE"), aLog);
    auto aConvert = [&] (const QString& theIn, const QString& theOut) {
        QFile::remove (aLog);
        return TornavellTest::Run (aConverter, {QStringLiteral ("-i"), theIn, QStringLiteral ("-e"), theOut}, anEnv, aDir.path());
    };
    auto anXPath = [&] (const QString& theXML, const QString& theExpression) {
        QProcess aProcess;
        aProcess.start (QStringLiteral ("xmllint"), {QStringLiteral ("--xpath"), theExpression, theXML});
        aProcess.waitForFinished (60000);
        return QString::fromUtf8 (aProcess.readAllStandardOutput()).trimmed();
    };

    // the table of contents behind the segments: the same model as conrod's
    {
        const QString aMoved = JTBridge_Test_Crafted (
            aDir.path(), QStringLiteral ("toc_last"), {QStringLiteral ("toc-behind"), TornavellTest::DataPath (QStringLiteral ("jt/conrod.jt"))});
        const QString aMovedXML = aDir.path() + QStringLiteral ("/moved.xml");
        const QString aSourceXML = aDir.path() + QStringLiteral ("/conrod.xml");
        const TornavellTest::Result aMovedRun = aConvert (aMoved, aMovedXML);
        EXPECT_EQ (0, aMovedRun.myStatus) << aMovedRun.myErr.toStdString();
        const TornavellTest::Result aRun = aConvert (TornavellTest::DataPath (QStringLiteral ("jt/conrod.jt")), aSourceXML);
        EXPECT_EQ (0, aRun.myStatus) << aRun.myErr.toStdString();
        for (const QString& anExpression : {QStringLiteral ("count(//part)"), QStringLiteral ("count(//instance)"),
                                            QStringLiteral ("count(//vertexset)"), QStringLiteral ("string(//header/property[@name='name']/@value)")}) {
            EXPECT_EQ (anXPath (aSourceXML, anExpression).toStdString(), anXPath (aMovedXML, anExpression).toStdString()) << anExpression.toStdString();
        }
        EXPECT_EQ ("8", anXPath (aMovedXML, QStringLiteral ("count(//part)")).toStdString());
    }

    // a hundred thousand group nodes nested one in the other, or instance
    // nodes each naming the next: converted as deep as the reader follows
    // a scene graph (2,058 nodes: 1,025 levels of an instance and a node),
    // the rest left out with an ERROR (status 3: content lost)
    for (const char* aKind : {"nested", "chained"}) {
        SCOPED_TRACE (aKind);
        for (int aDepth : {1000, 2000, 100000}) {
            const QString aName = QStringLiteral ("%1_%2").arg (QLatin1String (aKind)).arg (aDepth);
            const QString aPath = JTBridge_Test_Crafted (aDir.path(), aName, {QLatin1String (aKind), QString::number (aDepth)});
            const QString anXML = aDir.path() + QStringLiteral ("/") + aName + QStringLiteral (".xml");
            const TornavellTest::Result aRun = aConvert (aPath, anXML);
            const bool isCut = aDepth > 2058;
            ASSERT_EQ (isCut ? 3 : 0, aRun.myStatus) << aRun.myErr.toStdString();
            EXPECT_EQ (isCut, TornavellTest::ReadText (aLog).contains (QStringLiteral ("nests deeper than 2058 nodes"))) << aDepth;
            EXPECT_EQ (isCut ? "0" : "1", anXPath (anXML, QStringLiteral ("count(//part)")).toStdString()) << aDepth;
            const int anAssemblies = anXPath (anXML, QStringLiteral ("count(//assembly)")).toInt();
            EXPECT_LE (std::min (aDepth, 1000), anAssemblies);
            EXPECT_GE (isCut ? 2064 : aDepth + 2, anAssemblies);
        }
    }

    // one segment of 64 MiB named by twenty table entries: inflated once;
    // with a budget of 16 MiB for the file, refused with the sizes named
    {
        const QString aBomb = JTBridge_Test_Crafted (aDir.path(), QStringLiteral ("bomb"), {QStringLiteral ("bomb"), QStringLiteral ("64"), QStringLiteral ("20")});
        const TornavellTest::Result aRun = aConvert (aBomb, aDir.path() + QStringLiteral ("/bomb.xml"));
        EXPECT_EQ (0, aRun.myStatus) << aRun.myErr.toStdString();
        EXPECT_EQ (19, TornavellTest::ReadText (aLog).count (QStringLiteral ("again; the segment is read once")));
        EXPECT_EQ ("1", anXPath (aDir.path() + QStringLiteral ("/bomb.xml"), QStringLiteral ("count(//part)")).toStdString());
        anEnv.insert (QStringLiteral ("VELTO_DECOMPRESSION_LIMIT_MB"), QStringLiteral ("16"));
        const TornavellTest::Result aRefused = aConvert (aBomb, aDir.path() + QStringLiteral ("/refused.xml"));
        anEnv.remove (QStringLiteral ("VELTO_DECOMPRESSION_LIMIT_MB"));
        EXPECT_NE (0, aRefused.myStatus);
        EXPECT_FALSE (QFileInfo::exists (aDir.path() + QStringLiteral ("/refused.xml")));
        EXPECT_TRUE (TornavellTest::ReadText (aLog).contains (QStringLiteral ("would inflate to more than 16777216 bytes, where the file of ")));
    }

    // damage that was silent or said too little: a shape whose LOD segment
    // is missing is a WARNING, and as it was the file's only geometry the
    // import fails; a damaged scene graph fails with the reason its zlib
    // data give
    {
        const QString aMissing = JTBridge_Test_Crafted (aDir.path(), QStringLiteral ("lod_missing"), {QStringLiteral ("lod-missing")});
        const TornavellTest::Result aRun = aConvert (aMissing, aDir.path() + QStringLiteral ("/lod_missing.xml"));
        EXPECT_NE (0, aRun.myStatus) << aRun.myErr.toStdString();
        EXPECT_TRUE (aRun.myErr.contains (QStringLiteral ("WARNING: Shape node 3 names no shape LOD segment that the file holds; its mesh is missing")))
            << aRun.myErr.toStdString();
        EXPECT_TRUE (aRun.myErr.contains (QStringLiteral ("ERROR: Nothing was read from lod_missing.jt"))) << aRun.myErr.toStdString();
        EXPECT_FALSE (QFileInfo::exists (aDir.path() + QStringLiteral ("/lod_missing.xml")));

        const QString aDamaged = JTBridge_Test_Crafted (aDir.path(), QStringLiteral ("lsg_damaged"), {QStringLiteral ("lsg-damaged")});
        const TornavellTest::Result aFailed = aConvert (aDamaged, aDir.path() + QStringLiteral ("/lsg_damaged.xml"));
        EXPECT_NE (0, aFailed.myStatus);
        const QString aText = TornavellTest::ReadText (aLog);
        EXPECT_TRUE (aText.contains (QRegularExpression (QStringLiteral (
            "ERROR - The logical scene graph segment [-0-9a-f]+ could not be read: JT: the compressed data at byte [0-9]+ \\([0-9]+ bytes, in the segment at byte [0-9]+\\): zlib: "))))
            << aText.toStdString();

        // a vector count of -1 in a scene graph element is read as an empty
        // vector with a WARNING saying where; a count the element's bytes
        // cannot hold ends the scene graph, and the user reads which
        // element, what was wrong and where reading stopped
        const QString aNegative = JTBridge_Test_Crafted (aDir.path(), QStringLiteral ("negative_count"), {QStringLiteral ("bad-count"), QStringLiteral ("-1")});
        const TornavellTest::Result aWarned = aConvert (aNegative, aDir.path() + QStringLiteral ("/negative_count.xml"));
        EXPECT_TRUE (aWarned.myErr.contains (QRegularExpression (QStringLiteral (
            "WARNING: The vector count -1 read before byte [0-9]+ of the element's data is negative, where 0 or more is expected"))))
            << aWarned.myErr.toStdString();
        const QString aLarge = JTBridge_Test_Crafted (aDir.path(), QStringLiteral ("large_count"), {QStringLiteral ("bad-count"), QStringLiteral ("1000000")});
        const TornavellTest::Result aRefused = aConvert (aLarge, aDir.path() + QStringLiteral ("/large_count.xml"));
        EXPECT_NE (0, aRefused.myStatus);
        EXPECT_FALSE (QFileInfo::exists (aDir.path() + QStringLiteral ("/large_count.xml")));
        EXPECT_TRUE (aRefused.myErr.contains (QRegularExpression (QStringLiteral (
            "WARNING: Failed to read an element of type [-0-9a-f]+: the count 1000000 read before byte [0-9]+ needs 4 bytes per item, [0-9]+ bytes are left"))))
            << aRefused.myErr.toStdString();
        EXPECT_TRUE (aRefused.myErr.contains (QRegularExpression (QStringLiteral (
            "ERROR: The logical scene graph segment [-0-9a-f]+ could not be read: .* \\(reading stopped at byte [0-9]+ of the data of the segment at byte [0-9]+\\)"))))
            << aRefused.myErr.toStdString();
    }
}

TEST (JTBridge_Test, ConverterWritesALODSharedByPartsOnce)
{
    // forty part nodes "part i", each moved by 200 i along x, whose shape
    // nodes all name conrod's first LOD: the native XML holds one part and
    // its mesh once, placed by instances carrying the other names (read by
    // xmllint); the STL flattens them into forty copies at their places
    // (read by OCCT), each what one such part alone writes
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const int           aCount = 40;
    const double        aStep  = 200.;
    const QString       aConrod = TornavellTest::DataPath (QStringLiteral ("jt/conrod.jt"));
    auto aConvert = [&] (int theCount) {
        const QString aName   = QStringLiteral ("shared_%1").arg (theCount);
        const QString aSource = JTBridge_Test_Crafted (aDir.path(), aName,
                                                       {QStringLiteral ("shared-placed"), QString::number (theCount), QString::number (aStep), aConrod});
        const QString aBase   = aDir.path() + QStringLiteral ("/") + aName;
        const TornavellTest::Result aRun = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                               {QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), aBase + QStringLiteral (".xml"),
                                                                aBase + QStringLiteral (".stl")},
                                                               aUser.Environment(), aDir.path());
        EXPECT_EQ (0, aRun.myStatus) << aRun.myOut.toStdString() << aRun.myErr.toStdString();
        return aBase;
    };
    const QString aOne  = aConvert (1);
    const QString aMany = aConvert (aCount);
    auto anXPath = [&] (const QString& theExpression) {
        QProcess aProcess;
        aProcess.start (QStringLiteral ("xmllint"), {QStringLiteral ("--xpath"), theExpression, aMany + QStringLiteral (".xml")});
        aProcess.waitForFinished (60000);
        return QString::fromUtf8 (aProcess.readAllStandardOutput()).trimmed().toStdString();
    };
    EXPECT_EQ ("1", anXPath (QStringLiteral ("count(//part)")));
    EXPECT_EQ ("1", anXPath (QStringLiteral ("count(//vertexset)")));
    EXPECT_EQ ("part 0", anXPath (QStringLiteral ("string(//part/@name)")));
    EXPECT_EQ (std::to_string (aCount - 1), anXPath (QStringLiteral ("count(//instance[@ref=//part/@id])")));
    EXPECT_EQ ("part 39", anXPath (QStringLiteral ("string(//instance[last()]/@name)")));
    EXPECT_EQ ("7800 0 0", anXPath (QStringLiteral ("string(//instance[last()]/transformation/@translation)")));
    EXPECT_LT (QFileInfo (aMany + QStringLiteral (".xml")).size(), 2 * QFileInfo (aOne + QStringLiteral (".xml")).size());

    const Handle (Poly_Triangulation) aSingle = RWStl::ReadFile ((aOne + QStringLiteral (".stl")).toLocal8Bit().constData());
    const Handle (Poly_Triangulation) aCopies = RWStl::ReadFile ((aMany + QStringLiteral (".stl")).toLocal8Bit().constData());
    ASSERT_FALSE (aSingle.IsNull());
    ASSERT_FALSE (aCopies.IsNull());
    ASSERT_GT (aSingle->NbTriangles(), 100);
    Bnd_Box aBox;
    for (int i = 1; i <= aSingle->NbNodes(); ++i) {
        aBox.Add (aSingle->Node (i));
    }
    double aMin[3], aMax[3];
    aBox.Get (aMin[0], aMin[1], aMin[2], aMax[0], aMax[1], aMax[2]);
    ASSERT_LT (aMax[0] - aMin[0], aStep);
    aBox.SetGap (1e-3);
    // each triangle of the copies lies in the box of the single part moved
    // by a whole step, and every step holds as many as the single part
    std::vector<int> aPerCopy (aCount, 0);
    int              anOutside = 0;
    for (int t = 1; t <= aCopies->NbTriangles(); ++t) {
        int n[3];
        aCopies->Triangle (t).Get (n[0], n[1], n[2]);
        gp_XYZ aCentre;
        for (int k = 0; k < 3; ++k) {
            aCentre += aCopies->Node (n[k]).XYZ() / 3.;
        }
        const int aCopy = static_cast<int> (std::floor ((aCentre.X() - aMin[0] + 1e-3) / aStep));
        const gp_XYZ aBack = aCentre - gp_XYZ (aCopy * aStep, 0., 0.);
        if (aCopy < 0 || aCopy >= aCount || aBox.IsOut (gp_Pnt (aBack))) {
            ++anOutside;
        } else {
            ++aPerCopy[static_cast<size_t> (aCopy)];
        }
    }
    EXPECT_EQ (0, anOutside);
    for (int i = 0; i < aCount; ++i) {
        EXPECT_EQ (aSingle->NbTriangles(), aPerCopy[static_cast<size_t> (i)]) << "copy " << i;
    }
}

// conrod.jt with one shape LOD segment damaged: four bytes of its tri-strip
// data set to 0xFF, so that it does not decode; or sixteen bytes at the head
// of its vertex data zeroed, so that it decodes to no vertex while its shape
// node counts 6217. Either way its part has no mesh: the run tells the
// segment, its byte and the part as an error and ends with losses; the STL
// holds the other parts' triangles, as OCCT reads it.
TEST (JTBridge_Test, ConverterTellsAShapeLODThatDoesNotRead)
{
    struct Case
    {
        int         Offset;
        int         Length;
        char        Fill;
        const char* Told;
    };
    const Case aCases[] = {
        {52404, 4, '\xFF', " at byte 48810 could not be read; the mesh of '[^']+' is missing\n"},
        {11164, 16, '\0', " at byte 11102 decodes to 0 of the 6217 vertices its shape node counts; the mesh of '[^']+' is missing\n"},
    };
    const JTBridge_Test_Conrod aConrod;
    ASSERT_FALSE (aConrod.Full().IsNull());
    for (const Case& aCase : aCases) {
        ASSERT_GT (aConrod.Whole().size(), aCase.Offset + aCase.Length);
        QByteArray aBytes = aConrod.Whole();
        aBytes.replace (aCase.Offset, aCase.Length, QByteArray (aCase.Length, aCase.Fill));
        const TornavellTest::Result aRun     = aConrod.Convert (aBytes);
        const std::string           aConsole = (aRun.myOut + aRun.myErr).toStdString();
        EXPECT_EQ (3, aRun.myStatus) << aConsole;
        EXPECT_EQ (1, aRun.myErr.count (QRegularExpression (QStringLiteral ("  ERROR: JT: the shape LOD segment [-0-9a-f]+") + QLatin1String (aCase.Told))))
            << aConsole;
        EXPECT_EQ (1, aRun.myErr.count (QStringLiteral ("ERROR:"))) << aConsole;
        EXPECT_TRUE (aRun.myOut.endsWith (QStringLiteral ("Done, with losses: see the errors above\n"))) << aConsole;
        const Handle (Poly_Triangulation) aLess = aConrod.Damaged();
        ASSERT_FALSE (aLess.IsNull());
        EXPECT_GT (aLess->NbTriangles(), 0);
        EXPECT_LT (aLess->NbTriangles(), aConrod.Full()->NbTriangles());
    }
}

// conrod.jt with an end of the coordinate range of its first shape LOD
// (the segment at byte 7905, a range stored as three minimum, maximum and
// bit count triples from byte 8008) made NaN, an infinity or 1e20: every
// position of that LOD is no number, or the farthest beyond any model's
// size. The run tells the shape left out and the part whose mesh is then
// missing, and ends with losses; the STL holds the other parts' triangles,
// every vertex finite, as OCCT reads it. A range end of 1e6 stretches the
// LOD but keeps it within any model's size: read without a word of it.
TEST (JTBridge_Test, ConverterLeavesOutAShapeLODWhosePositionsAreNotFinite)
{
    struct Case
    {
        int         Offset;
        float       Value;
        const char* Name;
        const char* Told; //!< the line that leaves the shape out (a pattern), or null for none
    };
    const char* const aNonFinite = "  ERROR: A shape LOD holds 735 of 735 vertex coordinates that are not finite numbers; the shape is left out\n";
    const char* const aBeyond =
        "  ERROR: A shape LOD of 735 vertices: its vertex coordinate in millimetres [-+.e0-9]+ is beyond any model's size; the shape is left out\n";
    const Case aCases[] = {
        {8008, std::numeric_limits<float>::quiet_NaN(), "x minimum NaN", aNonFinite},
        {8017, -std::numeric_limits<float>::infinity(), "y minimum -inf", aNonFinite},
        {8030, std::numeric_limits<float>::infinity(), "z maximum inf", aNonFinite},
        {8030, 1e20f, "z maximum 1e20", aBeyond},
        {8030, 1e6f, "z maximum 1e6", nullptr},
    };
    const JTBridge_Test_Conrod aConrod;
    ASSERT_FALSE (aConrod.Full().IsNull());
    for (const Case& aCase : aCases) {
        ASSERT_GT (aConrod.Whole().size(), aCase.Offset + 4);
        QByteArray aBytes = aConrod.Whole();
        aBytes.replace (aCase.Offset, 4, QByteArray (reinterpret_cast<const char*> (&aCase.Value), 4)); // little-endian file, host
        const TornavellTest::Result aRun     = aConrod.Convert (aBytes);
        const std::string           aConsole = aCase.Name + std::string ("\n") + (aRun.myOut + aRun.myErr).toStdString();
        const Handle (Poly_Triangulation) aLess = aConrod.Damaged();
        ASSERT_FALSE (aLess.IsNull()) << aConsole;
        EXPECT_GT (aLess->NbTriangles(), 0) << aConsole;
        if (!aCase.Told) {
            EXPECT_EQ (0, aRun.myStatus) << aConsole;
            EXPECT_FALSE (aRun.myErr.contains (QStringLiteral ("beyond any model's size"))) << aConsole;
            continue;
        }
        EXPECT_EQ (3, aRun.myStatus) << aConsole;
        EXPECT_EQ (1, aRun.myErr.count (QRegularExpression (QString::fromLatin1 (aCase.Told)))) << aConsole;
        EXPECT_EQ (1, aRun.myErr.count (QRegularExpression (QStringLiteral ("  ERROR: JT: the shape LOD segment [-0-9a-f]+ at byte 7905 decodes to 0 "
                                                                            "of the \\d+ vertices its shape node counts; the mesh of '[^']+' is missing\n"))))
            << aConsole;
        EXPECT_TRUE (aRun.myOut.endsWith (QStringLiteral ("Done, with losses: see the errors above\n"))) << aConsole;
        EXPECT_LT (aLess->NbTriangles(), aConrod.Full()->NbTriangles()) << aConsole;
        for (int i = 1; i <= aLess->NbNodes(); ++i) {
            const gp_Pnt aNode = aLess->Node (i);
            ASSERT_TRUE (std::isfinite (aNode.X()) && std::isfinite (aNode.Y()) && std::isfinite (aNode.Z())) << aConsole << " node " << i;
        }
    }
}

// A JT 8 tri-strip whose primitive list runs past the vertices it holds:
// the triangles naming vertices that are not there are told as lost and the
// others are written, as OCCT reads the STL.
TEST (JTBridge_Test, ConverterTellsTrianglesOfMissingVertices)
{
    const struct
    {
        const char* myList;      //!< the primitive list
        int         myTriangles; //!< those kept
        int         myLost;
    } aCases[] = {
        {"0,4", 2, 0},
        {"1,5", 1, 1},   // vertices 0 to 3; the second triangle names 4
        {"2,6,9", 2, 1}, // vertices 0 to 6; the second strip names 7 and 8
    };
    TornavellTest::User aUser;
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.myList);
        QTemporaryDir               aDir;
        const QString               aJt  = JTBridge_Test_Crafted (aDir.path(), QStringLiteral ("strips"), {QStringLiteral ("strips"), QString::fromLatin1 (aCase.myList)});
        const TornavellTest::Result aRun = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                               {QStringLiteral ("-i"), aJt, QStringLiteral ("-e"), aDir.path() + QStringLiteral ("/out.stl")},
                                                               aUser.Environment(), aDir.path());
        const std::string aText = aRun.myOut.toStdString() + aRun.myErr.toStdString();
        const QRegularExpression aLost (QStringLiteral ("  ERROR: A shape LOD's tri-strip set \\(\\d+ triangles\\): %1 triangles naming vertices that do not exist are left out\n")
                                            .arg (aCase.myLost));
        EXPECT_EQ (aCase.myLost != 0 ? 3 : 0, aRun.myStatus) << aText;
        EXPECT_EQ (aCase.myLost != 0 ? 1 : 0, aRun.myErr.count (aLost)) << aText;
        EXPECT_EQ (aCase.myLost != 0, aRun.myOut.endsWith (QStringLiteral ("Done, with losses: see the errors above\n"))) << aText;
        const Handle (Poly_Triangulation) aMesh = JTBridge_Test_Stl (aDir.path(), QStringLiteral ("out.stl"));
        ASSERT_FALSE (aMesh.IsNull()) << aText;
        EXPECT_EQ (aCase.myTriangles, aMesh->NbTriangles()) << aText;
    }
}

// JT 8 point and polyline sets of lossy positions whose vertex data indices
// name positions the file does not hold (beyond the coordinates, below 0, or
// past the end of the index list): a point set leaves out those points, a
// polyline set the polylines naming them; the loss is told and what is sound
// is written, as assimp reads the X3D.
TEST (JTBridge_Test, ConverterTellsPointsAndPolylinesOfMissingVertices)
{
    const struct
    {
        const char* myKind;      //!< points or polylines
        const char* myList;      //!< the primitive list
        const char* myIndices;   //!< the position of each vertex (4 positions, x 0 to 3 mm)
        int         myStatus;
        const char* myLost;      //!< the error told; empty: none
        int         myVertices;  //!< as assimp reads them
        int         myFaces;
        const char* myMaximum;   //!< the largest point, in metres
    } aCases[] = {
        {"points", "0,4", "0,1,2,3", 0, "", 4, 4, "(0.003000 0.000000 0.000000)"},
        {"points", "0,4", "0,-1,9,3", 3, "point set (4 points): 2 points", 2, 2, "(0.003000 0.000000 0.000000)"},
        {"points", "0,4", "3,1,2", 3, "point set (4 points): 1 points", 3, 3, "(0.003000 0.000000 0.000000)"},
        {"polylines", "0,2,4", "0,1,2,3", 0, "", 4, 2, "(0.003000 0.000000 0.000000)"},
        {"polylines", "0,2,4", "0,1,2,9", 3, "polyline set (2 polylines): 1 polylines", 2, 1, "(0.001000 0.000000 0.000000)"},
        // nothing left to write: the loss is still told
        {"points", "0,4", "4,4,4,4", 1, "point set (4 points): 4 points", 0, 0, ""},
    };
    TornavellTest::User aUser;
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (std::string (aCase.myKind) + " " + aCase.myIndices);
        QTemporaryDir aDir;
        const QString aJt  = JTBridge_Test_Crafted (aDir.path(), QStringLiteral ("points"),
                                                    {QString::fromLatin1 (aCase.myKind), QString::fromLatin1 (aCase.myList),
                                                     QStringLiteral ("0,1,2,3"), QString::fromLatin1 (aCase.myIndices)});
        const QString aX3d = aDir.path() + QStringLiteral ("/out.x3d");
        const TornavellTest::Result aRun = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                               {QStringLiteral ("-i"), aJt, QStringLiteral ("-e"), aX3d}, aUser.Environment(),
                                                               aDir.path());
        const std::string aText = aRun.myOut.toStdString() + aRun.myErr.toStdString();
        EXPECT_EQ (aCase.myStatus, aRun.myStatus) << aText;
        if (*aCase.myLost) {
            const QString aLost = QStringLiteral ("  ERROR: A shape LOD's %1 naming vertices that do not exist are left out\n").arg (QString::fromLatin1 (aCase.myLost));
            EXPECT_EQ (1, aRun.myErr.count (aLost)) << aText;
        } else {
            EXPECT_FALSE (aRun.myErr.contains (QStringLiteral ("ERROR"))) << aText;
        }
        EXPECT_EQ (aCase.myStatus == 3, aRun.myOut.endsWith (QStringLiteral ("Done, with losses: see the errors above\n"))) << aText;
        if (aCase.myVertices == 0) {
            EXPECT_FALSE (QFileInfo::exists (aX3d)) << aText;
            continue;
        }
        if (!QFileInfo::exists (aX3d)) {
            ADD_FAILURE() << "no X3D written\n" << aText;
            continue;
        }
        const TornavellTest::Result anInfo =
            TornavellTest::Run (QStringLiteral ("assimp"), {QStringLiteral ("info"), aX3d}, QProcessEnvironment::systemEnvironment());
        ASSERT_EQ (0, anInfo.myStatus) << anInfo.myErr.toStdString();
        const std::string anOut = anInfo.myOut.toStdString();
        EXPECT_TRUE (anInfo.myOut.contains (QRegularExpression (QStringLiteral ("Vertices:\\s+%1\\n").arg (aCase.myVertices)))) << anOut;
        EXPECT_TRUE (anInfo.myOut.contains (QRegularExpression (QStringLiteral ("Faces:\\s+%1\\n").arg (aCase.myFaces)))) << anOut;
        EXPECT_TRUE (anInfo.myOut.contains (QRegularExpression (QStringLiteral ("Primitive Types:\\s+%1\\n")
                                                                    .arg (std::strcmp (aCase.myKind, "points") == 0 ? "points" : "lines"))))
            << anOut;
        EXPECT_TRUE (anInfo.myOut.contains (QStringLiteral ("Maximum point      ") + QLatin1String (aCase.myMaximum))) << anOut;
    }
}

// JT 8 point and polyline sets whose colours or primitive lists are out of
// the common: lossy points whose vertex data indices name colours the file
// does not hold lose their colours, told, and keep their points; lossless
// vertices are the positions from the primitive list's first entry to its
// last, whatever that first entry is, and are all read. As assimp reads
// the X3D: the points, the lines and the colours kept.
TEST (JTBridge_Test, ConverterTellsColoursOfPointsAndReadsListsNotFromZero)
{
    const struct
    {
        const char* myArguments; //!< of the generator, space-separated
        int         myStatus;
        const char* myLost;      //!< the error told after "A shape LOD's "; empty: none
        int         myVertices;
        int         myFaces;     //!< points, or lines
        int         myColours;
    } aCases[] = {
        {"coloured-points 0,4 0,1,2,3 0,1,2,3 4", 0, "", 4, 4, 4},
        // 6 positions, 4 colours: the last point names colour 5
        {"coloured-points 0,4 0,1,2,3,3,3 0,1,2,5 4", 3, "point set (4 points): 1 of 4 vertices name colours that do not exist; its colours are left out",
         4, 4, 0},
        {"coloured-points 0,4 0,1,2,3 0,1,2,3 3", 3, "point set (4 points): 1 of 4 vertices name colours that do not exist; its colours are left out",
         4, 4, 0},
        {"coloured-points 0,4 0,1,2,3 0,1,2,3 5", 3, "point set (4 points): 5 colours are not one per vertex position; its colours are left out", 4, 4,
         0},
        {"lossless-points points 0,4", 0, "", 4, 4, 0},
        {"lossless-points points 2,6", 0, "", 4, 4, 0},
        {"lossless-points polylines 2,4,6", 0, "", 4, 2, 0},
    };
    TornavellTest::User aUser;
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.myArguments);
        QTemporaryDir               aDir;
        const QString               aJt  = JTBridge_Test_Crafted (aDir.path(), QStringLiteral ("points"), QString::fromLatin1 (aCase.myArguments).split (QLatin1Char (' ')));
        const TornavellTest::Result aRun = TornavellTest::Convert (aUser.Environment(), aDir.path(), aJt, QStringLiteral ("out.x3d"));
        const std::string           aText = aRun.myOut.toStdString() + aRun.myErr.toStdString();
        EXPECT_EQ (aCase.myStatus, aRun.myStatus) << aText;
        if (*aCase.myLost) {
            EXPECT_EQ (1, aRun.myErr.count (QStringLiteral ("  ERROR: A shape LOD's ") + QLatin1String (aCase.myLost) + QLatin1Char ('\n'))) << aText;
        } else {
            EXPECT_FALSE (aRun.myErr.contains (QStringLiteral ("ERROR"))) << aText;
        }
        EXPECT_EQ (aCase.myStatus == 3, aRun.myOut.endsWith (QStringLiteral ("Done, with losses: see the errors above\n"))) << aText;
        const QString aJson = aDir.path() + QStringLiteral ("/out.json");
        const TornavellTest::Result anAssimp =
            TornavellTest::Run (QStringLiteral ("assimp"), {QStringLiteral ("export"), aDir.path() + QStringLiteral ("/out.x3d"), aJson, QStringLiteral ("-fassjson")},
                                QProcessEnvironment::systemEnvironment(), aDir.path());
        ASSERT_EQ (0, anAssimp.myStatus) << aText << anAssimp.myErr.toStdString();
        int aVertices = 0, aFaces = 0, aColours = 0;
        for (const QJsonValue& aMesh : QJsonDocument::fromJson (TornavellTest::ReadBytes (aJson)).object().value (QStringLiteral ("meshes")).toArray()) {
            aVertices += aMesh.toObject().value (QStringLiteral ("vertices")).toArray().size() / 3;
            aFaces += aMesh.toObject().value (QStringLiteral ("faces")).toArray().size();
            for (const QJsonValue& aSet : aMesh.toObject().value (QStringLiteral ("colors")).toArray()) {
                aColours += aSet.toArray().size() / 4;
            }
        }
        EXPECT_EQ (aCase.myVertices, aVertices) << aText;
        EXPECT_EQ (aCase.myFaces, aFaces) << aText;
        EXPECT_EQ (aCase.myColours, aColours) << aText;
    }
}

// Tri-strip sets whose vertices or attributes are cut short: a JT 9
// topologically compressed one (a square of two triangles as this library
// writes it, its coordinates or normals cut to the first few) and a JT 8
// one of lossy positions (a strip over 4 points, its vertex data indices or
// normals too few). The triangles naming vertices that are not there are
// left out, and the attributes some vertex or corner has none of; each loss
// is told and what is sound is written, as assimp reads the OBJ.
TEST (JTBridge_Test, ConverterTellsStripsOfMissingVerticesAndAttributes)
{
    const struct
    {
        const char* myArguments; //!< of the generator, space-separated; SRC: the square written as JT 9
        int         myStatus;
        const char* myLost;      //!< the error told after "A shape LOD's tri-strip set (2 triangles): "; empty: none
        int         myTriangles;
        int         myNormals;   //!< as assimp reads them, one per corner
    } aCases[] = {
        {"topo-cut SRC coordinates 6", 0, "", 2, 6},
        {"topo-cut SRC coordinates 5", 3, "1 triangles naming vertices that do not exist are left out", 1, 3},
        // nothing left to write: the loss is still told
        {"topo-cut SRC coordinates 2", 1, "2 triangles naming vertices that do not exist are left out", 0, 0},
        {"topo-cut SRC normals 5", 3, "1 of 6 corners name normals that do not exist; its normals are left out", 2, 0},
        {"lossy-strips 0,4 0,1,2,3 0,1,2,3 4", 0, "", 2, 6},
        {"lossy-strips 0,4 0,1,2,3 0,1,2 -", 3, "1 triangles naming vertices that do not exist are left out", 1, 0},
        {"lossy-strips 0,4 0,1,2,3 0,1,2,3 3", 3, "1 of 4 vertices have no normal; its normals are left out", 2, 0},
    };
    TornavellTest::User aUser;
    QTemporaryDir       aSource;
    const QByteArray    aSquare ("solid square\n"
                                 "facet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 1 1 0\nendloop\nendfacet\n"
                                 "facet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 1 0\nvertex 0 1 0\nendloop\nendfacet\n"
                                 "endsolid square\n");
    const TornavellTest::Result aWritten =
        TornavellTest::ConvertBytes (aUser.Environment(), aSource.path(), QStringLiteral ("square.stl"), aSquare, QStringLiteral ("square.jt"));
    ASSERT_EQ (0, aWritten.myStatus) << (aWritten.myOut + aWritten.myErr).toStdString();
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.myArguments);
        QTemporaryDir aDir;
        QStringList   anArguments = QString::fromLatin1 (aCase.myArguments).split (QLatin1Char (' '));
        anArguments.replaceInStrings (QStringLiteral ("SRC"), aSource.path() + QStringLiteral ("/square.jt"));
        const QString               aJt   = JTBridge_Test_Crafted (aDir.path(), QStringLiteral ("cut"), anArguments);
        const TornavellTest::Result aRun  = TornavellTest::Convert (aUser.Environment(), aDir.path(), aJt, QStringLiteral ("out.obj"));
        const std::string           aText = aRun.myOut.toStdString() + aRun.myErr.toStdString();
        EXPECT_EQ (aCase.myStatus, aRun.myStatus) << aText;
        if (*aCase.myLost) {
            EXPECT_EQ (1, aRun.myErr.count (QStringLiteral ("  ERROR: A shape LOD's tri-strip set (2 triangles): ") + QLatin1String (aCase.myLost)
                                            + QLatin1Char ('\n')))
                << aText;
        } else {
            EXPECT_FALSE (aRun.myErr.contains (QStringLiteral ("ERROR"))) << aText;
        }
        EXPECT_EQ (aCase.myStatus == 3, aRun.myOut.endsWith (QStringLiteral ("Done, with losses: see the errors above\n"))) << aText;
        const QString anObj = aDir.path() + QStringLiteral ("/out.obj");
        if (aCase.myTriangles == 0) {
            EXPECT_FALSE (QFileInfo::exists (anObj)) << aText;
            continue;
        }
        if (!QFileInfo::exists (anObj)) {
            ADD_FAILURE() << "no OBJ written\n" << aText;
            continue;
        }
        const auto [aTriangles, aNormals] = JTBridge_Test_AssimpCounts (aDir.path(), QStringLiteral ("out.obj"));
        EXPECT_EQ (aCase.myTriangles, aTriangles) << aText;
        EXPECT_EQ (aCase.myNormals, aNormals) << aText;
    }
}

TEST (JTBridge_Test, ConverterMakesMaterialsFinite)
{
    // a material whose diffuse colour holds NaN, inf and -inf and whose
    // shininess is infinite: one WARNING names the element, and no output
    // holds a number that is not finite
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aSource = JTBridge_Test_Crafted (aDir.path(), QStringLiteral ("material_nan"),
                                                         {QStringLiteral ("material-nan"), TornavellTest::DataPath (QStringLiteral ("jt/conrod.jt"))});
    const QString       anOBJ   = aDir.path() + QStringLiteral ("/out.obj");
    const QString       aSTEP   = aDir.path() + QStringLiteral ("/out.step");
    const QString       anXML   = aDir.path() + QStringLiteral ("/out.xml");
    const TornavellTest::Result aRun = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                           {QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), anOBJ, aSTEP, anXML},
                                                           aUser.Environment(), aDir.path());
    ASSERT_EQ (0, aRun.myStatus) << aRun.myOut.toStdString() << aRun.myErr.toStdString();
    EXPECT_EQ (1, aRun.myErr.count (QStringLiteral ("WARNING: Material attribute element 99 "))) << aRun.myErr.toStdString();
    EXPECT_TRUE (aRun.myErr.contains (QStringLiteral ("not finite numbers in its diffuse colour, shininess"))) << aRun.myErr.toStdString();
    const QRegularExpression aNonFinite (QStringLiteral ("\\b(nan|inf|infinity)\\b"), QRegularExpression::CaseInsensitiveOption);
    const QString            aMTL = aDir.path() + QStringLiteral ("/out.mtl");
    for (const QString& aFile : {anOBJ, aMTL, aSTEP}) {
        const QString aText = TornavellTest::ReadText (aFile);
        EXPECT_GT (aText.size(), 100) << aFile.toStdString();
        EXPECT_FALSE (aText.contains (aNonFinite)) << aFile.toStdString();
    }
    // NaN takes the default material's diffuse red (0.8), inf and -inf the
    // ends of the range
    EXPECT_TRUE (TornavellTest::ReadText (aMTL).contains (QStringLiteral ("Kd 0.800000 1.000000 0.000000"))) << TornavellTest::ReadText (aMTL).toStdString();
    QProcess anXPath;
    anXPath.start (QStringLiteral ("xmllint"), {QStringLiteral ("--xpath"), QStringLiteral ("concat(//material/@diffuse, '/', //material/@shininess)"), anXML});
    ASSERT_TRUE (anXPath.waitForFinished (60000));
    EXPECT_EQ ("0.8 1 0 1/128", QString::fromUtf8 (anXPath.readAllStandardOutput()).trimmed().toStdString());
}

TEST (JTBridge_Test, ConverterTellsExternalFilesThatGiveNothing)
{
    // a part beside a partition naming gone.jt: the file missing, then
    // standing but no JT file; each an ERROR naming it, the run "Done, with
    // losses" and status 3, and the STEP file written still one OCCT reads
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aMaster = JTBridge_Test_Crafted (aDir.path(), QStringLiteral ("master"), {QStringLiteral ("external"), QStringLiteral ("gone.jt")});
    const QString       aGone   = aDir.path() + QStringLiteral ("/gone.jt");
    const struct
    {
        const char* myName;
        const char* myBytes; //!< of gone.jt; none: no such file
        QString     myError;
    } aCases[] = {
        {"missing", nullptr, QStringLiteral ("ERROR: External JT file gone.jt is not read: it was not found; left empty\n")},
        {"no JT", "garbage\n", QStringLiteral ("ERROR: Unable to read external JT file ") + QFileInfo (aDir.path()).canonicalFilePath() + QStringLiteral ("/gone.jt; left empty\n")},
    };
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.myName);
        QFile::remove (aGone);
        if (aCase.myBytes) {
            ASSERT_TRUE (TornavellTest::WriteText (aGone, QString::fromLatin1 (aCase.myBytes)));
        }
        const QString               aStep   = aDir.path() + QStringLiteral ("/out.stp");
        const TornavellTest::Result aResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                                  {QStringLiteral ("-i"), aMaster, QStringLiteral ("-e"), aStep},
                                                                  aUser.Environment(), aDir.path());
        const std::string aText = aResult.myOut.toStdString() + aResult.myErr.toStdString();
        EXPECT_EQ (3, aResult.myStatus) << aText;
        EXPECT_TRUE (aResult.myOut.endsWith (QStringLiteral ("Done, with losses: see the errors above\n"))) << aText;
        EXPECT_TRUE (aResult.myErr.contains (aCase.myError)) << aCase.myError.toStdString() << "\n" << aText;
        STEPControl_Reader aReader;
        EXPECT_EQ (IFSelect_RetDone, aReader.ReadFile (aStep.toLocal8Bit().constData()));
    }
}
