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
#include <STEPCAFControl_Reader.hxx>
#include <STEPControl_Reader.hxx>
#include <TCollection_AsciiString.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <Geom2dConvert.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp_Vec2d.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <string>
#include <vector>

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

//! The offsets of the pointer values of the first SAB record of theType, in
//! their order: after its name, five bytes each (a tag, then four), among
//! them the history number (tag 4), which is skipped. Empty when absent.
std::vector<int> ACISBridge_Test_SabPointers (const QByteArray& theSab, const char* theType)
{
    std::vector<int> anOffsets;
    const QByteArray aName = QByteArray (1, 13) + QByteArray (1, static_cast<char> (std::strlen (theType))) + theType;
    const int        aFound = theSab.indexOf (aName);
    if (aFound < 0) {
        return anOffsets;
    }
    for (int i = aFound + aName.size(); i + 5 <= theSab.size() && (theSab[i] == 12 || theSab[i] == 4); i += 5) {
        if (theSab[i] == 12) {
            anOffsets.push_back (i + 1);
        }
    }
    return anOffsets;
}

//! The prism as ezdxf writes it in SAB (no shared file is SAB), made in
//! theDir by the ACIS tests' oracle; empty when the oracle fails.
QByteArray ACISBridge_Test_SabPrism (const QString& theDir)
{
    const QByteArray aTests   = qgetenv ("VELTO_TESTS_DIR");
    const QString    anOracle = (aTests.isEmpty() ? QStringLiteral ("Tornavell/tests") : QString::fromLocal8Bit (aTests))
                           + QStringLiteral ("/../../ACIS/tests/oracle/acis_oracle.py");
    QProcess aFixtures;
    aFixtures.start (QStringLiteral ("/usr/bin/python3"), { anOracle, QStringLiteral ("fixtures"), theDir });
    EXPECT_TRUE (aFixtures.waitForFinished (60000));
    EXPECT_EQ (aFixtures.exitCode(), 0) << aFixtures.readAllStandardError().toStdString();
    return TornavellTest::ReadBytes (theDir + QStringLiteral ("/prism_21800.sab"));
}

//! Converts theFixture (of the tests' data/ACISBridge) to SAT and back to
//! BRep with tornavellconv; theShapes are OCCT's reading of the fixture as
//! a BRep file (the converter's, for another format) and of the file read
//! back, theConsole the second run's. Each run must end with status 0 or,
//! where isLossAllowed, with a loss told.
void ACISBridge_Test_ThroughSat (const QString& aSource, bool isLossAllowed, TopoDS_Shape theShapes[2], std::string& theConsole)
{
    const bool          isBRep  = aSource.endsWith (QStringLiteral (".brep"));
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aConverter = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
    const QString       aBRep      = isBRep ? aSource : aDir.path() + QStringLiteral ("/source.brep");
    const QString       aSat       = aDir.path() + QStringLiteral ("/source.sat");
    const QString       aBack      = aDir.path() + QStringLiteral ("/back.brep");
    QStringList         aFirst { QStringLiteral ("-i"), aSource, QStringLiteral ("-e") };
    if (!isBRep) {
        aFirst << aBRep;
    }
    aFirst << aSat;
    for (const QStringList& anArguments : { aFirst, QStringList { QStringLiteral ("-i"), aSat, QStringLiteral ("-e"), aBack } }) {
        const TornavellTest::Result aResult = TornavellTest::Run (aConverter, anArguments, aUser.Environment(), aDir.path());
        theConsole                          = aResult.myOut.toStdString() + aResult.myErr.toStdString();
        if (isLossAllowed) {
            ASSERT_NE (aResult.myStatus, 1) << theConsole;
        } else {
            ASSERT_EQ (aResult.myStatus, 0) << theConsole;
        }
    }
    BRep_Builder aBuilder;
    ASSERT_TRUE (BRepTools::Read (theShapes[0], aBRep.toLocal8Bit().constData(), aBuilder));
    ASSERT_TRUE (BRepTools::Read (theShapes[1], aBack.toLocal8Bit().constData(), aBuilder));
}

void ACISBridge_Test_ThroughSat (const char* theFixture, bool isLossAllowed, TopoDS_Shape theShapes[2], std::string& theConsole)
{
    const QByteArray aTests = qgetenv ("VELTO_TESTS_DIR");
    ACISBridge_Test_ThroughSat ((aTests.isEmpty() ? QStringLiteral ("Tornavell/tests") : QString::fromLocal8Bit (aTests))
                                    + QStringLiteral ("/data/ACISBridge/") + QLatin1String (theFixture),
                                isLossAllowed, theShapes, theConsole);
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

// Face 7 of the lid of openNURBS's example_files/V5/v5_teapot.3dm
// (openNURBS licence, permissive), alone in the converter's 3dm file of it:
// a band around a closed B-spline surface between two closed edges. The
// parameter curve written for the 172 mm loop ends 2e-5 off its vertex;
// the reader projected that vertex onto the loop twice, found two passes
// 5.6 apart and kept only the rest: healed, the loop became a degenerated
// edge of tolerance 44.5 mm and the face grew by 12.4 %. Read back, the
// face keeps the area and the edges of the 3dm file's own.
TEST (ACISBridge_Test, ClosedEdgeKeepsItsWholeLoop)
{
    TopoDS_Shape aShapes[2];
    std::string  aConsole;
    ACISBridge_Test_ThroughSat ("teapot_lid_face7.3dm", true, aShapes, aConsole);
    if (HasFatalFailure()) {
        return;
    }
    const VeltoTest::ShapeMeasures aSourceMeasures = VeltoTest::Measure (aShapes[0], 1e-9);
    const VeltoTest::ShapeMeasures aBackMeasures   = VeltoTest::Measure (aShapes[1], 1e-9);
    ASSERT_EQ (aSourceMeasures.Faces, 1);
    EXPECT_EQ (aBackMeasures.Faces, 1);
    EXPECT_NEAR (aBackMeasures.Area, aSourceMeasures.Area, 1e-5 * aSourceMeasures.Area);
    // The loops: closed edges of their own length, none degenerated.
    std::vector<double> aLoops[2];
    for (int k = 0; k < 2; ++k) {
        TopTools_IndexedMapOfShape anEdges;
        TopExp::MapShapes (aShapes[k], TopAbs_EDGE, anEdges);
        for (int i = 1; i <= anEdges.Extent(); ++i) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anEdges (i));
            EXPECT_FALSE (BRep_Tool::Degenerated (anEdge)) << "edge " << i << " of " << (k == 0 ? "the source" : "the SAT file");
            TopoDS_Vertex aFirst, aLast;
            TopExp::Vertices (anEdge, aFirst, aLast);
            if (aFirst.IsSame (aLast) && !BRep_Tool::Degenerated (anEdge)) {
                aLoops[k].push_back (GCPnts_AbscissaPoint::Length (BRepAdaptor_Curve (anEdge), 1e-9));
            }
        }
        std::sort (aLoops[k].begin(), aLoops[k].end());
    }
    ASSERT_EQ (aLoops[0].size(), 2u);
    ASSERT_EQ (aLoops[1].size(), aLoops[0].size());
    for (size_t i = 0; i < aLoops[0].size(); ++i) {
        EXPECT_NEAR (aLoops[1][i], aLoops[0][i], 1e-6 * aLoops[0][i]);
    }
}

// OCCT's BUC60861_gap1.brep (its test data at 284acce0, LGPL-2.1 with the
// OCCT exception): two faces of 10 x 10 mm near (25680, 21428, 10000), each
// a small piece of a B-spline surface whose poles reach x = 52158. The
// writer stores the whole surface; the reader judged its far poles by the
// small box of the file's vertices alone, refused the surface and lost one
// face. Read back, both faces keep their areas.
TEST (ACISBridge_Test, SmallFacesOfALargeSurfaceAreKept)
{
    TopoDS_Shape aShapes[2];
    std::string  aConsole;
    ACISBridge_Test_ThroughSat ("BUC60861_gap1.brep", false, aShapes, aConsole);
    if (HasFatalFailure()) {
        return;
    }
    EXPECT_EQ (aConsole.find ("WARNING"), std::string::npos) << aConsole;
    EXPECT_EQ (aConsole.find ("ERROR"), std::string::npos) << aConsole;
    const VeltoTest::ShapeMeasures aSourceMeasures = VeltoTest::Measure (aShapes[0], 1e-9);
    const VeltoTest::ShapeMeasures aBackMeasures   = VeltoTest::Measure (aShapes[1], 1e-9);
    ASSERT_EQ (aSourceMeasures.Faces, 2);
    EXPECT_EQ (aBackMeasures.Faces, 2);
    EXPECT_NEAR (aBackMeasures.Area, aSourceMeasures.Area, 1e-5 * aSourceMeasures.Area);
    EXPECT_TRUE (aBackMeasures.IsValid);
}

// A vertex as wide as the gap between it and its edge's end: the SAT file
// carries no tolerances, the reader widens each vertex to the gap it
// measures, and healing then moved an arc's end by a rounding, so the vertex
// fell short of it by 1e-12 and the solid read back invalid. The file is
// buildingSMART's IFC 4.3 sample of curve parameters in degrees (in
// xBimTeam/XbimEssentials' tests, read in place from the public corpora):
// a column on a partial ellipse closed by a line trimmed against its sense.
TEST (ACISBridge_Test, VertexAsWideAsItsGapStaysValidAfterHealing)
{
    const QString aSource = TornavellTest::CorpusPath (QStringLiteral ("xbim/Tests__TestFiles__IFC4x3_ADD2__curve-parameters-in-degrees.ifc"));
    ASSERT_TRUE (QFileInfo::exists (aSource)) << "no " << aSource.toStdString();
    TopoDS_Shape aShapes[2];
    std::string  aConsole;
    ACISBridge_Test_ThroughSat (aSource, false, aShapes, aConsole);
    if (HasFatalFailure()) {
        return;
    }
    const VeltoTest::ShapeMeasures aSourceMeasures = VeltoTest::Measure (aShapes[0], 1e-9);
    const VeltoTest::ShapeMeasures aBackMeasures   = VeltoTest::Measure (aShapes[1], 1e-9);
    ASSERT_EQ (aSourceMeasures.Solids, 3);
    ASSERT_TRUE (aSourceMeasures.IsValid);
    EXPECT_EQ (aBackMeasures.Solids, 3);
    EXPECT_NEAR (aBackMeasures.Volume, aSourceMeasures.Volume, 1e-9 * aSourceMeasures.Volume);
    EXPECT_TRUE (aBackMeasures.IsValid) << aConsole;
}

// A face on an extrusion of an ellipse whose parameter curves, B-splines as
// the key models of OCCT's test data have them, run a period away from the
// ellipse's first one: across its seam, from -1.4 to 4.5 (trj4_k1_top-md-203
// has one so), or wholly in the next period, or in the first. The writer
// makes the extrusion a B-spline over the face's range moved into the first
// period; before, it moved only some of the face's curves with it and the
// face read back invalid, 16 to 32 times as large. Read back, the face keeps
// OCCT's area of it: the length of its arc of the ellipse times its height.
// The kernel's integration of the extrusion itself is off by percents, and
// the writer, which measured each face by it, named every such face at
// ERROR as one that reads back with another area; it names none now.
// The extrusion of an arc, a trimmed ellipse, has no period, but the arc's
// parameter is the ellipse's: trj4_k1_geo-tc-214 has an arc from just short
// of one period to 1.5 periods and a face on its second half. The B-spline
// made of it runs in the first period; the face's curves did not move with
// it, and the face read back 56 times as large.
TEST (ACISBridge_Test, FaceAcrossThePeriodOfAnExtrusionKeepsItsBoundary)
{
    struct Case
    {
        const char* myName;
        double      myFirst, myLast; // the arc of the ellipse
        double      myPeriods;       // where the face's curves run
        bool        myIsArc;         // the extrusion is of the arc from just short of a period to 1.5 periods
    };
    const Case aCases[] = {
        { "across the seam", 2. * M_PI - 1.4, 2. * M_PI + 4.5, -1., false },
        { "in the next period", 1., 4., 1., false },
        { "in the first period", 0.5, 4.5, 0., false },
        { "on an arc a period on", 2. * M_PI + 1.8, 3. * M_PI, 0., true },
    };
    const double aHeight = 10.;
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.myName);
        const opencascade::handle<Geom_Ellipse> anEllipse = new Geom_Ellipse (gp_Ax2 (gp::Origin(), gp::DZ()), 30., 12.);
        const opencascade::handle<Geom_Curve>   aBasis =
            aCase.myIsArc ? opencascade::handle<Geom_Curve> (new Geom_TrimmedCurve (anEllipse, 2. * M_PI - 1e-9, 3. * M_PI))
                          : opencascade::handle<Geom_Curve> (anEllipse);
        const TopoDS_Face aFace =
            BRepBuilderAPI_MakeFace (new Geom_SurfaceOfLinearExtrusion (aBasis, gp::DZ()), aCase.myFirst, aCase.myLast, 0., aHeight, 1e-7);
        for (TopExp_Explorer anExp (aFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            const TopoDS_Edge&                      anEdge = TopoDS::Edge (anExp.Current());
            double                                  aFirst = 0., aLast = 0.;
            const opencascade::handle<Geom2d_Curve> aLine  = BRep_Tool::CurveOnSurface (anEdge, aFace, aFirst, aLast);
            const opencascade::handle<Geom2d_BSplineCurve> aCurve =
                Geom2dConvert::CurveToBSplineCurve (new Geom2d_TrimmedCurve (aLine, aFirst, aLast));
            aCurve->Translate (gp_Vec2d (aCase.myPeriods * 2. * M_PI, 0.));
            BRep_Builder().UpdateEdge (anEdge, aCurve, aFace, 1e-7);
        }
        const double anArea =
            GCPnts_AbscissaPoint::Length (GeomAdaptor_Curve (anEllipse), aCase.myFirst, aCase.myLast, 1e-12) * aHeight;

        TornavellTest::User aUser;
        QTemporaryDir       aDir;
        const QString       aConverter = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
        const QString       aSource    = aDir.path() + QStringLiteral ("/face.brep");
        const QString       aSat       = aDir.path() + QStringLiteral ("/face.sat");
        const QString       aBack      = aDir.path() + QStringLiteral ("/back.brep");
        ASSERT_TRUE (BRepTools::Write (aFace, aSource.toLocal8Bit().constData()));
        for (const QStringList& anArguments : { QStringList { QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), aSat },
                                                QStringList { QStringLiteral ("-i"), aSat, QStringLiteral ("-e"), aBack } }) {
            const TornavellTest::Result aResult = TornavellTest::Run (aConverter, anArguments, aUser.Environment(), aDir.path());
            ASSERT_NE (aResult.myStatus, 1) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
            EXPECT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
            EXPECT_FALSE (aResult.myOut.contains (QStringLiteral ("ERROR"))) << aResult.myOut.toStdString();
        }
        TopoDS_Shape aRead;
        BRep_Builder aBuilder;
        ASSERT_TRUE (BRepTools::Read (aRead, aBack.toLocal8Bit().constData(), aBuilder));
        const VeltoTest::ShapeMeasures aMeasures = VeltoTest::Measure (aRead, 1e-9);
        EXPECT_EQ (aMeasures.Faces, 1);
        EXPECT_NEAR (aMeasures.Area, anArea, 1e-6 * anArea);
        EXPECT_TRUE (aMeasures.IsValid);
    }
}

// A SAT file holds bodies, no assemblies: the assembly of STEP becomes one
// body per placement of a part, and the converter names the assemblies it
// loses, once, instead of a bare "Done."; a single part loses none. Back to
// STEP, OCCT's XCAF finds none of those names.
TEST (ACISBridge_Test, ConverterNamesTheAssembliesItLoses)
{
    struct Case
    {
        const char* Source;
        const char* Warning; //!< null: no assembly is lost
    };
    const Case aCases[] = {
        { "step/as1-oc-214-mat.stp", "WARNING: SAT writer: the file keeps no assemblies; each placement of a part is written as a body of "
                                     "its own, and the assemblies \"as1\", \"rod-assembly\", \"l-bracket-assembly\", "
                                     "\"nut-bolt-assembly\" are lost" },
        { "step/trj7_c2-ug-214.stp", nullptr },
    };
    const QString aConverter = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Source);
        TornavellTest::User         aUser;
        QTemporaryDir               aDir;
        const TornavellTest::Result aResult = TornavellTest::Run (
            aConverter, { QStringLiteral ("-i"), TornavellTest::DataPath (QString::fromLatin1 (aCase.Source)), QStringLiteral ("-e"), QStringLiteral ("out.sat") },
            aUser.Environment(), aDir.path());
        ASSERT_EQ (0, aResult.myStatus) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        const std::string aText = (aResult.myOut + aResult.myErr).toStdString();
        EXPECT_NE (aText.find ("Exporting out.sat...Done."), std::string::npos) << aText;
        const size_t aFirst = aText.find ("SAT writer: the file keeps no assemblies");
        if (!aCase.Warning) {
            EXPECT_EQ (aFirst, std::string::npos) << aText;
            continue;
        }
        EXPECT_NE (aText.find (aCase.Warning), std::string::npos) << aText;
        EXPECT_EQ (aText.find ("SAT writer: the file keeps no assemblies", aFirst + 1), std::string::npos) << "told once\n" << aText;

        const TornavellTest::Result aBack = TornavellTest::Run (
            aConverter, { QStringLiteral ("-i"), QStringLiteral ("out.sat"), QStringLiteral ("-e"), QStringLiteral ("back.step") }, aUser.Environment(),
            aDir.path());
        ASSERT_EQ (0, aBack.myStatus) << aBack.myOut.toStdString() << aBack.myErr.toStdString();
        Handle (XCAFApp_Application) anApp = XCAFApp_Application::GetApplication();
        Handle (TDocStd_Document)    aDoc;
        anApp->NewDocument ("MDTV-XCAF", aDoc);
        STEPCAFControl_Reader aReader;
        aReader.SetNameMode (true);
        ASSERT_EQ (aReader.ReadFile ((aDir.path() + QStringLiteral ("/back.step")).toUtf8().constData()), IFSelect_RetDone);
        ASSERT_TRUE (aReader.Transfer (aDoc));
        TDF_LabelSequence aLabels;
        XCAFDoc_DocumentTool::ShapeTool (aDoc->Main())->GetShapes (aLabels);
        std::set<std::string> aNames;
        for (TDF_LabelSequence::Iterator anIt (aLabels); anIt.More(); anIt.Next()) {
            Handle (TDataStd_Name) aName;
            if (anIt.Value().FindAttribute (TDataStd_Name::GetID(), aName)) {
                aNames.insert (TCollection_AsciiString (aName->Get()).ToCString());
            }
        }
        anApp->Close (aDoc);
        EXPECT_TRUE (aNames.count ("bolt")) << "the parts keep their names";
        for (const char* anAssembly : { "as1", "rod-assembly", "l-bracket-assembly", "nut-bolt-assembly" }) {
            EXPECT_FALSE (aNames.count (anAssembly)) << anAssembly;
        }
    }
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
        // The first writer reads the body, and its heading says so.
        EXPECT_TRUE (anEmpty.myErr.contains (QStringLiteral ("Writing %1%2 failed:\n  ERROR: the model holds no shape this format can "
                                                             "write: its one body could not be converted\n")
                                                 .arg (anOutput, anOutput == anOutputs.first() ? QStringLiteral (" (reading the bodies of cut.sat on the way)")
                                                                                               : QString())))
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
    EXPECT_EQ (1, aPart.myErr.count (QStringLiteral ("ERROR: both.step: 1 of 2 bodies could not be converted and are left out")))
        << aPart.myErr.toStdString();
    const VeltoTest::ShapeMeasures aBoth = VeltoTest::Measure (ACISBridge_Test_ReadStep (aDir.path() + QStringLiteral ("/both.step")), 1e-7);
    EXPECT_EQ (1, aBoth.Solids);
    EXPECT_GT (aBoth.Faces, 0);
    EXPECT_GT (aBoth.Volume, 0.0);
}

// Copies of the prism with one face link changed through the converter: the
// console names the record and what went with it, the faces the shell's
// chain no longer reaches are told as lost (status 3), and OCCT reads the
// faces that are left from the STEP file written. A link turned back to a
// face of the chain, of the type it must name, lost them untold.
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
        { "$3", nullptr },
    };
    // What the shell tells when the chain leaves faces behind.
    const auto aLost = [] (const char* theNext) {
        return std::strcmp (theNext, "$3") == 0
                 ? QStringLiteral ("ERROR: ACIS record 2 (shell): 9 of its 10 faces are not reached along its chain of faces, which turns "
                                   "back at record 3 (face) to record 3; they are lost\n")
                 : QStringLiteral ("ERROR: ACIS record 2 (shell): 9 of its 10 faces are not reached along its chain of faces, which ends at "
                                   "record 3 (face); they are lost\n");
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
        const bool isWhole = std::strcmp (aCase.myNext, "$4") == 0;
        EXPECT_EQ (isWhole ? 0 : 3, aResult.myStatus) << aConsole;
        EXPECT_EQ ((aCase.myWarning ? 1 : 0) + (isWhole ? 0 : 1), aResult.myErr.count (QStringLiteral ("ACIS record "))) << aConsole;
        if (aCase.myWarning) {
            EXPECT_TRUE (aResult.myErr.contains (QString::fromLatin1 (aCase.myWarning))) << aConsole;
        }
        if (!isWhole) {
            EXPECT_TRUE (aResult.myErr.contains (aLost (aCase.myNext))) << aConsole;
            EXPECT_TRUE (aResult.myOut.endsWith (QStringLiteral ("Done, with losses: see the errors above\n"))) << aConsole;
        }
        const int aFaces = VeltoTest::Measure (ACISBridge_Test_ReadStep (aDir.path() + QLatin1Char ('/') + aName + QStringLiteral (".step")), 1e-7).Faces;
        if (isWhole) {
            aWhole = aFaces;
            EXPECT_EQ (aWhole, 10);
        } else {
            EXPECT_GT (aFaces, 0);
            EXPECT_LT (aFaces, aWhole);
        }
    }
}

// The prism as ezdxf writes it in SAB (no shared file is SAB), with one face
// or coedge link changed in its bytes: the SAB reader warns as the SAT one
// does, naming the record by its SAB number (the header record is record 0),
// the run ends as the SAT copies' do, and OCCT reads from the STEP file
// written the faces that are left.
TEST (ACISBridge_Test, BrokenLinksOfSabAreNamed)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aConverter = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
    const QByteArray    aPrism     = ACISBridge_Test_SabPrism (aDir.path());
    ASSERT_FALSE (aPrism.isEmpty());

    // Pointers of a face: attributes, (none), next face, loop, shell; of a
    // coedge: attributes, (none), next, previous, partner, edge.
    const struct
    {
        const char* myType;     //!< of the record changed; null: none
        size_t      mySlot;     //!< its pointer changed
        int         myFrom;     //!< the pointer whose value it takes; -1: myNumber
        int32_t     myNumber;
        const char* myWarning;
        bool        myDropsFaces;
    } aCases[] = {
        { nullptr, 0, -1, 0, nullptr, false },
        { "face", 2, 3, 0,
          "WARNING: ACIS record 4 (face): its next face link names record 6 (loop), not a face; dropped: the faces after it in "
          "its shell",
          true },
        { "face", 2, -1, 400,
          "WARNING: ACIS record 4 (face): its next face link names record 400, which the file does not hold; dropped: the faces "
          "after it in its shell",
          true },
        { "coedge", 2, 5, 0,
          "WARNING: ACIS record 11 (coedge): its next coedge link names record 19 (edge), not a coedge; dropped: the coedges "
          "after it in its loop, which stays open",
          false },
    };
    int aWhole = 0;
    for (const auto& aCase : aCases) {
        const int aNumber = static_cast<int> (&aCase - aCases);
        SCOPED_TRACE (aNumber);
        QByteArray aSab = aPrism;
        if (aCase.myType) {
            const std::vector<int> aPointers = ACISBridge_Test_SabPointers (aSab, aCase.myType);
            ASSERT_GT (aPointers.size(), static_cast<size_t> (std::max<int> (aCase.myFrom, static_cast<int> (aCase.mySlot))));
            QByteArray aValue = aSab.mid (aPointers[static_cast<size_t> (std::max (aCase.myFrom, 0))], 4);
            for (int i = 0; aCase.myFrom < 0 && i < 4; ++i) {
                aValue[i] = static_cast<char> ((static_cast<uint32_t> (aCase.myNumber) >> (8 * i)) & 0xFF);
            }
            aSab.replace (aPointers[aCase.mySlot], 4, aValue);
        }
        const QString aName = QStringLiteral ("link%1").arg (aNumber);
        QFile         aCopy (aDir.path() + QLatin1Char ('/') + aName + QStringLiteral (".sab"));
        ASSERT_TRUE (aCopy.open (QIODevice::WriteOnly));
        ASSERT_EQ (aCopy.write (aSab), aSab.size());
        aCopy.close();
        const TornavellTest::Result aResult =
            TornavellTest::Run (aConverter, { QStringLiteral ("-i"), aName + QStringLiteral (".sab"), QStringLiteral ("-e"), aName + QStringLiteral (".step") },
                                aUser.Environment(), aDir.path());
        const std::string aConsole = (aResult.myOut + aResult.myErr).toStdString();
        // Faces the shell's chain no longer reaches are lost content.
        EXPECT_EQ (aCase.myDropsFaces ? 3 : 0, aResult.myStatus) << aConsole;
        EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("Exporting %1.step...Done.").arg (aName))) << aConsole;
        EXPECT_EQ ((aCase.myWarning ? 1 : 0) + (aCase.myDropsFaces ? 1 : 0), aResult.myErr.count (QStringLiteral ("ACIS record ")))
            << aConsole;
        EXPECT_EQ (aCase.myDropsFaces ? 1 : 0, aResult.myErr.count (QStringLiteral (" faces are not reached along its chain of faces, which ")))
            << aConsole;
        if (aCase.myWarning) {
            EXPECT_TRUE (aResult.myErr.contains (QString::fromLatin1 (aCase.myWarning))) << aConsole;
        }
        const int aFaces = VeltoTest::Measure (ACISBridge_Test_ReadStep (aDir.path() + QLatin1Char ('/') + aName + QStringLiteral (".step")), 1e-7).Faces;
        if (!aCase.myType) {
            aWhole = aFaces;
            EXPECT_EQ (aWhole, 10);
        } else if (aCase.myDropsFaces) {
            EXPECT_GT (aFaces, 0);
            EXPECT_LT (aFaces, aWhole);
        } else {
            EXPECT_EQ (aFaces, aWhole);
        }
    }
}

// Copies of the prism with one number made "nan", "-inf" or "1e999" (SAT)
// or NaN bits (SAB) in a point, a curve's direction, a plane's normal and an
// edge's parameter, through the converter: the console names the record and
// its field, and the STEP file written, as OCCT reads it, holds faces of
// the prism and no vertex that is not finite. Read as they stood, such
// numbers reached the geometry unnamed, or not at all with "Done.". An
// edge's parameter is one the converter does without: the edge is kept
// with its range rebuilt from its vertices and curve, and the prism is
// written whole, with "Done.".
TEST (ACISBridge_Test, NumberThatIsNotFiniteIsNamed)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aConverter = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
    const QByteArray    aPrism     = TornavellTest::ReadBytes (TornavellTest::DataPath (QStringLiteral ("sat/prism.sat")));
    const struct
    {
        const char* myOld;    //!< text of the record, once in the file
        const char* myNumber; //!< the number in it changed
        const char* myRecord; //!< as the warning names it
        const char* myField;
        bool        isUnset; //!< the record is kept, the field read as unset
    } aPlaces[] = {
        { "point $-1 -1 $-1 -4.7139395277244951 -1.8595248078233979 0 #", "-4.7139395277244951", "55 (point)", "position", false },
        { "0.74654296021490529", "0.74654296021490529", "34 (straight-curve)", "direction", false },
        { "-0.21225108629643399", "-0.21225108629643399", "6 (plane-surface)", "normal", false },
        { "3.7701727831654939", "3.7701727831654939", "18 (edge)", "endParameter", true },
        { "$45 0 $33", "0", "54 (edge)", "startParameter", true },
    };
    std::vector<std::pair<QString, QByteArray>> aCases; // the warning, the file
    std::vector<bool>                           isWhole; // by case: the prism is written whole
    for (const auto& aPlace : aPlaces) {
        ASSERT_EQ (aPrism.count (aPlace.myOld), 1) << aPlace.myOld;
        for (const char* aWord : { "nan", "-inf", "1e999" }) {
            const QByteArray anOld (aPlace.myOld);
            aCases.emplace_back (QStringLiteral ("WARNING: ACIS record %1: its field %2 holds no finite number (\"%3\"); %4")
                                     .arg (QString::fromLatin1 (aPlace.myRecord), QString::fromLatin1 (aPlace.myField), QString::fromLatin1 (aWord),
                                           aPlace.isUnset ? QStringLiteral ("it is read as unset") : QStringLiteral ("the record is skipped")),
                                 QByteArray (aPrism).replace (anOld, QByteArray (anOld).replace (aPlace.myNumber, aWord)));
            isWhole.push_back (aPlace.isUnset);
        }
    }
    // The prism as ezdxf writes it in SAB, its first point made NaN.
    QByteArray aSab = ACISBridge_Test_SabPrism (aDir.path());
    ASSERT_FALSE (aSab.isEmpty());
    const int  aPoint = aSab.indexOf (QByteArray ("\x0d\x05point", 7));
    const int  aPosition = aSab.indexOf ('\x13', aPoint);
    ASSERT_GT (aPoint, 0);
    ASSERT_GT (aPosition, aPoint);
    const double aNan = std::numeric_limits<double>::quiet_NaN();
    aSab.replace (aPosition + 1, 8, QByteArray (reinterpret_cast<const char*> (&aNan), 8));
    aCases.emplace_back (QStringLiteral ("WARNING: ACIS record 56 (point): its field position holds no finite number (\"nan\"); the record is skipped"),
                         aSab);
    isWhole.push_back (false);

    const TornavellTest::Result aPlain = TornavellTest::Run (
        aConverter, { QStringLiteral ("-i"), TornavellTest::DataPath (QStringLiteral ("sat/prism.sat")), QStringLiteral ("-e"), QStringLiteral ("whole.step") },
        aUser.Environment(), aDir.path());
    ASSERT_EQ (aPlain.myStatus, 0) << (aPlain.myOut + aPlain.myErr).toStdString();
    const TopoDS_Shape             aWholeShape = ACISBridge_Test_ReadStep (aDir.path() + QStringLiteral ("/whole.step"));
    const VeltoTest::ShapeMeasures aWhole      = VeltoTest::Measure (aWholeShape, 1e-7);
    TopTools_IndexedMapOfShape     aWholeEdges;
    TopExp::MapShapes (aWholeShape, TopAbs_EDGE, aWholeEdges);
    ASSERT_EQ (aWhole.Solids, 1);
    ASSERT_EQ (aWhole.Faces, 10);

    for (const auto& aCase : aCases) {
        const int aNumber = static_cast<int> (&aCase - aCases.data());
        SCOPED_TRACE (aCase.first.toStdString());
        const bool    isSab = aCase.second.startsWith ("ACIS BinaryFile");
        const QString aName = QStringLiteral ("damaged%1").arg (aNumber);
        const QString anInput = aName + (isSab ? QStringLiteral (".sab") : QStringLiteral (".sat"));
        QFile         aCopy (aDir.path() + QLatin1Char ('/') + anInput);
        ASSERT_TRUE (aCopy.open (QIODevice::WriteOnly));
        ASSERT_EQ (aCopy.write (aCase.second), aCase.second.size());
        aCopy.close();
        const TornavellTest::Result aResult =
            TornavellTest::Run (aConverter, { QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), aName + QStringLiteral (".step") },
                                aUser.Environment(), aDir.path());
        const std::string aConsole = (aResult.myOut + aResult.myErr).toStdString();
        EXPECT_TRUE (aResult.myErr.contains (aCase.first)) << aConsole;
        EXPECT_EQ (1, aResult.myErr.count (QStringLiteral ("holds no finite number"))) << aConsole;
        const TopoDS_Shape aWritten = ACISBridge_Test_ReadStep (aDir.path() + QLatin1Char ('/') + aName + QStringLiteral (".step"));
        const int          aFaces   = VeltoTest::Measure (aWritten, 1e-7).Faces;
        EXPECT_GT (aFaces, 0) << aConsole;
        EXPECT_LE (aFaces, 10) << aConsole;
        if (isWhole[aNumber]) {
            // The prism as the undamaged file gives it, told as done.
            const VeltoTest::ShapeMeasures aMeasures = VeltoTest::Measure (aWritten, 1e-7);
            TopTools_IndexedMapOfShape     anEdges;
            TopExp::MapShapes (aWritten, TopAbs_EDGE, anEdges);
            EXPECT_EQ (aMeasures.Faces, aWhole.Faces) << aConsole;
            EXPECT_EQ (anEdges.Extent(), aWholeEdges.Extent()) << aConsole;
            EXPECT_EQ (aMeasures.Solids, 1) << aConsole;
            EXPECT_TRUE (aMeasures.IsValid) << aConsole;
            EXPECT_NEAR (aMeasures.Volume, aWhole.Volume, 1e-6 * aWhole.Volume) << aConsole;
            EXPECT_EQ (aResult.myStatus, 0) << aConsole;
            EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("Exporting %1.step...Done.").arg (aName))) << aConsole;
            EXPECT_FALSE (aResult.myOut.contains (QStringLiteral ("losses"))) << aConsole;
        } else if (aFaces < 10) {
            // A face lost with the record is no plain "Done.".
            EXPECT_NE (aResult.myStatus, 0) << aConsole;
            EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("Done, with losses: see the errors above"))) << aConsole;
        }
        for (TopExp_Explorer anIt (aWritten, TopAbs_VERTEX); anIt.More(); anIt.Next()) {
            const gp_Pnt aPnt = BRep_Tool::Pnt (TopoDS::Vertex (anIt.Current()));
            EXPECT_TRUE (std::isfinite (aPnt.X()) && std::isfinite (aPnt.Y()) && std::isfinite (aPnt.Z())) << aConsole;
        }
    }
}

// Three faces of the spout of openNURBS's example_files/V5/v5_teapot.3dm
// (openNURBS licence, permissive), in the converter's SAT file of them.
// The middle one (139 mm2) is bounded below by a closed edge, a loop
// around the spout, whose parameter curve in the file runs the surface's
// whole width, its ends 0.0065 mm off the loop's one vertex. The reader
// projected the far end anywhere on the curve, found the start and turned
// the curve back there: the face's boundary crossed it, and OCCT read the
// converter's STEP file of it as 828.3 mm2 (on one core; on more, as
// often as not). Each face OCCT reads from the STEP file, on one core and
// on all, has the area OCCT finds in the converter's BRep file of the same
// SAT file (within the 2e-6 the kernel's reading of a B-spline face gives),
// and the reader's faces are valid.
TEST (ACISBridge_Test, ClosedEdgeCurveEndsAtItsOwnEnd)
{
    const QByteArray    aTests  = qgetenv ("VELTO_TESTS_DIR");
    const QString       aSource = (aTests.isEmpty() ? QStringLiteral ("Tornavell/tests") : QString::fromLocal8Bit (aTests))
                           + QStringLiteral ("/data/ACISBridge/teapot_spout_faces.sat");
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const auto aFaceAreas = [] (const TopoDS_Shape& theShape) {
        std::vector<double> anAreas;
        for (TopExp_Explorer anIt (theShape, TopAbs_FACE); anIt.More(); anIt.Next()) {
            anAreas.push_back (VeltoTest::Measure (anIt.Current(), 1e-9).Area);
        }
        std::sort (anAreas.begin(), anAreas.end());
        return anAreas;
    };
    for (const bool isOneCore : { true, false }) {
        SCOPED_TRACE (isOneCore ? "one core" : "all cores");
        const TornavellTest::Result aResult = TornavellTest::RunConverter (
            { QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), QStringLiteral ("spout.stp"), QStringLiteral ("spout.brep") },
            aUser.Environment(), aDir.path(), isOneCore);
        ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        TopoDS_Shape aRead;
        ASSERT_TRUE (BRepTools::Read (aRead, (aDir.path() + QStringLiteral ("/spout.brep")).toLocal8Bit().constData(), BRep_Builder()));
        const VeltoTest::ShapeMeasures aReader = VeltoTest::Measure (aRead, 1e-9);
        EXPECT_TRUE (aReader.IsValid);
        const std::vector<double> anExpected = aFaceAreas (aRead);
        const std::vector<double> aStep      = aFaceAreas (ACISBridge_Test_ReadStep (aDir.path() + QStringLiteral ("/spout.stp")));
        ASSERT_EQ (anExpected.size(), 3u);
        ASSERT_EQ (aStep.size(), anExpected.size());
        EXPECT_NEAR (anExpected[0], 139.26, 0.01);
        for (size_t i = 0; i < aStep.size(); ++i) {
            // The kernel's reading of a B-spline face's boundary within 2e-6.
            EXPECT_NEAR (aStep[i], anExpected[i], 1e-5 * anExpected[i]) << "face " << i;
        }
    }
}
