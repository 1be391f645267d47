// The IGES plug-in as the applications load it: its objects and settings,
// and conversions of every shared IGES file through tornavellconv, to the
// native format and to STEP (checked against OCCT's reading of both); the
// exporter's conversions of the shared IGES and STEP files checked against
// OCCT's reading of input and output.

#include <Velto/tests/common/VeltoShapeMeasures.hxx>

#include <Base_ProgressStatus.hxx>
#include <ModelData_Model.hxx>
#include <TornavellLib_Importer.hxx>
#include <TornavellTest.hxx>
#include <TornavellTest_Stl.hxx>
#include <TornavellTest_Plugins.hxx>
#include <TornavellTest_Xcaf.hxx>
#include <UZBase_Plugin.hxx>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <IGESCAFControl_Reader.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TDocStd_Document.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <XCAFApp_Application.hxx>
#include <Quantity_Color.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <TCollection_AsciiString.hxx>
#include <TDataStd_Name.hxx>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BSplCLib.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <BRepTools.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <GProp_GProps.hxx>
#include <IGESControl_Reader.hxx>
#include <ShapeFix_Wire.hxx>
#include <ShapeBuild_ReShape.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <Poly_Triangulation.hxx>
#include <RWStl.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Part.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TornavellLib_Exporter.hxx>
#include <TornavellLib_Tornavell.hxx>
#include <XSControl_Reader.hxx>

#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>


namespace {

const QUuid THE_IGESBridge_Test_Plugin ("785e732f-f9de-4cac-b37e-1ff751c12e36");
const QUuid THE_IGESBridge_Test_Importer ("d6f6ce88-394e-498c-ba1e-392bd2fb47ad");
const QUuid THE_IGESBridge_ExporterTest_Exporter ("212ba5d0-1b69-4aaf-9509-44f406db9301");




std::shared_ptr<velto::TornavellLib_Exporter> IGESBridge_ExporterTest_Exporter()
{
    const auto aPlugin = TornavellTest::LoadPlugin ("libIGESBridge.so");
    return aPlugin ? std::dynamic_pointer_cast<velto::TornavellLib_Exporter> (aPlugin->Create (THE_IGESBridge_ExporterTest_Exporter))
                   : nullptr;
}

//! Faces, and solids with their volumes and areas in ascending order, as
//! OCCT reads the file.
struct IGESBridge_ExporterTest_Peer
{
    int                                    myFaces = 0;
    double                                 myArea  = 0.;
    std::vector<std::pair<double, double>> mySolids;
};

//! Areas and volumes are integrated to this relative accuracy: the kernel's
//! default fixed-order rule is off by up to 1e-3 on these models, and by
//! different amounts for two files of one model.
const double THE_IGESBridge_ExporterTest_Accuracy = 1e-7;

IGESBridge_ExporterTest_Peer IGESBridge_ExporterTest_Read (const QString& thePath)
{
    Message::DefaultMessenger()->RemovePrinters (STANDARD_TYPE (Message_PrinterOStream));
    const bool isIges = thePath.endsWith (QStringLiteral (".igs")) || thePath.endsWith (QStringLiteral (".iges"));
    IGESControl_Reader anIges;
    STEPControl_Reader aStep;
    XSControl_Reader&  aReader = isIges ? static_cast<XSControl_Reader&> (anIges) : static_cast<XSControl_Reader&> (aStep);
    IGESBridge_ExporterTest_Peer aPeer;
    if (aReader.ReadFile (thePath.toLocal8Bit().constData()) != IFSelect_RetDone) {
        return aPeer;
    }
    aReader.TransferRoots();
    const TopoDS_Shape aShape = aReader.OneShape();
    for (TopExp_Explorer anIt (aShape, TopAbs_FACE); anIt.More(); anIt.Next()) {
        ++aPeer.myFaces;
    }
    GProp_GProps anArea;
    BRepGProp::SurfaceProperties (aShape, anArea, THE_IGESBridge_ExporterTest_Accuracy);
    aPeer.myArea = anArea.Mass();
    for (TopExp_Explorer anIt (aShape, TopAbs_SOLID); anIt.More(); anIt.Next()) {
        GProp_GProps aVolume, aSolidArea;
        BRepGProp::VolumeProperties (anIt.Current(), aVolume, THE_IGESBridge_ExporterTest_Accuracy);
        BRepGProp::SurfaceProperties (anIt.Current(), aSolidArea, THE_IGESBridge_ExporterTest_Accuracy);
        aPeer.mySolids.emplace_back (std::abs (aVolume.Mass()), aSolidArea.Mass());
    }
    std::sort (aPeer.mySolids.begin(), aPeer.mySolids.end());
    return aPeer;
}

} // namespace

TEST (IGESBridge_Test, ImporterConstantsAndSettings)
{
    const auto aPlugin = TornavellTest::LoadPlugin ("libIGESBridge.so");
    ASSERT_TRUE (aPlugin);
    EXPECT_EQ (aPlugin->ID(), THE_IGESBridge_Test_Plugin);
    EXPECT_EQ (aPlugin->IDs(), QList<QUuid> ({ THE_IGESBridge_Test_Importer, THE_IGESBridge_ExporterTest_Exporter }));
    EXPECT_EQ (aPlugin->Description (THE_IGESBridge_Test_Importer), QStringLiteral ("IGES importer"));
    const auto anImporter = std::dynamic_pointer_cast<velto::TornavellLib_Importer> (aPlugin->Create (THE_IGESBridge_Test_Importer));
    ASSERT_TRUE (anImporter);
    EXPECT_EQ (anImporter->Format(), QStringLiteral ("IGES"));
    EXPECT_EQ (anImporter->IconId(), QStringLiteral ("ID_IGES"));
    EXPECT_EQ (anImporter->FileExtensions(), QStringList ({ QStringLiteral (".igs"), QStringLiteral (".iges") }));
    EXPECT_FALSE (anImporter->HasOptions());
    EXPECT_EQ (anImporter->PreferableRepresentationMask(), 1);

    // The reader version is kept in the settings and on the page.
    QTemporaryDir aDir;
    const QString aFile = aDir.path() + QStringLiteral ("/settings.ini");
    {
        QSettings aSettings (aFile, QSettings::IniFormat);
        anImporter->WriteSettings (&aSettings);
    }
    EXPECT_EQ (QSettings (aFile, QSettings::IniFormat).value (QStringLiteral ("reader.version")).toString(), QStringLiteral ("2"));
    {
        QSettings aSettings (aFile, QSettings::IniFormat);
        aSettings.setValue (QStringLiteral ("reader.version"), 3);
    }
    QSettings aSettings (aFile, QSettings::IniFormat);
    anImporter->ReadSettings (&aSettings);
    QObject aPage;
    anImporter->Reset (&aPage);
    EXPECT_EQ (aPage.property ("versionIndex").toInt(), 3);
}

TEST (IGESBridge_Test, ConverterConvertsEveryFile)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QDir          aData (TornavellTest::DataPath (QStringLiteral ("iges")));
    const QStringList   aNames = aData.entryList ({ QStringLiteral ("*.igs"), QStringLiteral ("*.iges") }, QDir::Files);
    ASSERT_GE (aNames.size(), 5);
    for (const QString& aName : aNames) {
        const QString anOut = aDir.path() + QStringLiteral ("/") + QFileInfo (aName).completeBaseName() + QStringLiteral (".xml");
        const TornavellTest::Result aResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                                  { QStringLiteral ("-i"), aData.filePath (aName), QStringLiteral ("-e"), anOut },
                                                                  aUser.Environment(), aDir.path());
        EXPECT_EQ (aResult.myStatus, 0) << aName.toStdString() << "\n" << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        EXPECT_GT (QFileInfo (anOut).size(), 0) << anOut.toStdString();
    }
}

namespace {

//! OCCT's reading of an IGES or STEP file, every free shape in one
//! compound.
template <typename Reader>
TopoDS_Shape IGESBridge_Test_ReadPeer (const QString& thePath)
{
    Handle (XCAFApp_Application) anApp = XCAFApp_Application::GetApplication();
    Handle (TDocStd_Document) aDoc;
    anApp->NewDocument ("MDTV-XCAF", aDoc);
    Reader aReader;
    aReader.SetNameMode (true);
    aReader.SetColorMode (true);
    aReader.SetLayerMode (true);
    TopoDS_Compound aCompound;
    BRep_Builder().MakeCompound (aCompound);
    if (aReader.ReadFile (thePath.toLocal8Bit().constData()) == IFSelect_RetDone && aReader.Transfer (aDoc)) {
        TDF_LabelSequence aFree;
        XCAFDoc_DocumentTool::ShapeTool (aDoc->Main())->GetFreeShapes (aFree);
        for (TDF_LabelSequence::Iterator anIt (aFree); anIt.More(); anIt.Next()) {
            BRep_Builder().Add (aCompound, XCAFDoc_ShapeTool::GetShape (anIt.Value()));
        }
    }
    anApp->Close (aDoc);
    return aCompound;
}

} // namespace

TEST (IGESBridge_Test, StepOutputReadsLikeTheIgesInput)
{
    // Each shared IGES file to STEP, with p-curves (without them OCCT
    // projects the edges again, and faces bounded by curves that hug their
    // surface's boundary come out up to 2e-4 larger or smaller): OCCT reads
    // from the written file the solids, faces, volume and area it reads
    // from the input, and valid bodies. Faces that are no solid's are
    // written in shells of their own, so shells are not compared.
    // Within 1e-5: the STEP writer and OCCT's STEP reader move areas by up
    // to 5e-6 (bearing, PRO20359-L1); the spring within 5e-4, as in the
    // reader's own file comparison (OCCT keeps a folded boundary the reader
    // cuts off).
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aSettings = aDir.path() + QStringLiteral ("/pcurves.ini");
    ASSERT_TRUE (TornavellTest::WriteText (aSettings, QStringLiteral ("[%7Bf22f6a46-2e3b-4493-b85c-adb76ac6b6c9%7D]\nwritePCurves=true\n")));
    const QDir        aData (TornavellTest::DataPath (QStringLiteral ("iges")));
    const QStringList aNames = aData.entryList ({ QStringLiteral ("*.igs"), QStringLiteral ("*.iges") }, QDir::Files);
    ASSERT_GE (aNames.size(), 5);
    for (const QString& aName : aNames) {
        SCOPED_TRACE (aName.toStdString());
        const QString anOut = aDir.path() + QStringLiteral ("/") + QFileInfo (aName).completeBaseName() + QStringLiteral (".step");
        const TornavellTest::Result aResult =
            TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                { QStringLiteral ("-s"), aSettings, QStringLiteral ("-i"), aData.filePath (aName), QStringLiteral ("-e"), anOut },
                                aUser.Environment(), aDir.path());
        ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        const double aTolerance = aName.startsWith (QStringLiteral ("bug22869_Spring")) ? 5e-4 : 1e-5;
        const VeltoTest::ShapeMeasures anInput = VeltoTest::Measure (IGESBridge_Test_ReadPeer<IGESCAFControl_Reader> (aData.filePath (aName)), 1e-7);
        const VeltoTest::ShapeMeasures aWritten = VeltoTest::Measure (IGESBridge_Test_ReadPeer<STEPCAFControl_Reader> (anOut), 1e-7);
        EXPECT_EQ (aWritten.Solids, anInput.Solids);
        EXPECT_EQ (aWritten.Faces, anInput.Faces);
        EXPECT_NEAR (aWritten.Volume, anInput.Volume, aTolerance * std::max (1., anInput.Volume));
        EXPECT_NEAR (aWritten.Area, anInput.Area, aTolerance * anInput.Area);
        EXPECT_TRUE (aWritten.IsValid);
    }
}

// PRO20359-L1.igs with its one face blanked (status "01"): the run said
// "Done." and no word. It now tells it; the face is read as shown, as
// OCCT reads it too, and reaches the written STEP: OCCT reads there the
// faces and area it reads from the blanked IGES file.
TEST (IGESBridge_Test, BlankedEntityIsToldAsShown)
{
    QFile aSource (TornavellTest::DataPath (QStringLiteral ("iges/PRO20359-L1.igs")));
    ASSERT_TRUE (aSource.open (QIODevice::ReadOnly));
    QByteArray       aText = aSource.readAll();
    const QByteArray aFace ("       0       0       000000001D0000001");
    const int        aPos = aText.indexOf (aFace);
    ASSERT_GE (aPos, 0);
    aText.replace (aPos + aFace.size() - 16, 2, "01");
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       anIn = aDir.path() + QStringLiteral ("/blanked.igs");
    ASSERT_TRUE (TornavellTest::WriteText (anIn, QString::fromLatin1 (aText)));
    // With p-curves, as StepOutputReadsLikeTheIgesInput writes them.
    const QString aSettings = aDir.path() + QStringLiteral ("/pcurves.ini");
    ASSERT_TRUE (TornavellTest::WriteText (aSettings, QStringLiteral ("[%7Bf22f6a46-2e3b-4493-b85c-adb76ac6b6c9%7D]\nwritePCurves=true\n")));
    const QString               anOut   = aDir.path() + QStringLiteral ("/blanked.step");
    const TornavellTest::Result aResult = TornavellTest::Run (
        TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
        { QStringLiteral ("-s"), aSettings, QStringLiteral ("-i"), anIn, QStringLiteral ("-e"), anOut }, aUser.Environment(), aDir.path());
    const QString aConsole = aResult.myOut + aResult.myErr;
    ASSERT_EQ (aResult.myStatus, 0) << aConsole.toStdString();
    EXPECT_EQ (aConsole.count (QStringLiteral ("  WARNING: IGES: 1 blanked entity(ies) are read as shown, the first \"FAC4181681\"\n")), 1)
        << aConsole.toStdString();
    const IGESBridge_ExporterTest_Peer aTheirs  = IGESBridge_ExporterTest_Read (anIn);
    const IGESBridge_ExporterTest_Peer aWritten = IGESBridge_ExporterTest_Read (anOut);
    ASSERT_EQ (aTheirs.myFaces, 1);
    EXPECT_EQ (aWritten.myFaces, aTheirs.myFaces);
    EXPECT_NEAR (aWritten.myArea, aTheirs.myArea, 1e-5 * aTheirs.myArea);
}

// The spring to the kernel's own B-rep format: as the kernel reads the
// written file, no edge and no vertex is wider than the widest of the
// kernel's reading of the IGES file (its healing widened edges along the
// folded boundaries, and the pieces of edges cut at the folds kept their
// whole's tolerance, as did their vertices), and the body is valid.
TEST (IGESBridge_Test, BRepOutputNoWiderThanOcctReading)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       anInput = TornavellTest::DataPath (QStringLiteral ("iges/bug22869_Spring.igs"));
    const QString       anOut = aDir.path() + QStringLiteral ("/spring.brep");
    const TornavellTest::Result aResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                              { QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), anOut },
                                                              aUser.Environment(), aDir.path());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("Exporting %1...Done.").arg (anOut))) << aResult.myOut.toStdString();
    TopoDS_Shape aWritten;
    ASSERT_TRUE (BRepTools::Read (aWritten, anOut.toLocal8Bit().constData(), BRep_Builder()));
    const auto aWidest = [] (const TopoDS_Shape& theShape, TopAbs_ShapeEnum theKind) {
        double aMax = 0.;
        for (TopExp_Explorer anIt (theShape, theKind); anIt.More(); anIt.Next()) {
            aMax = std::max (aMax, theKind == TopAbs_EDGE ? BRep_Tool::Tolerance (TopoDS::Edge (anIt.Current()))
                                                          : BRep_Tool::Tolerance (TopoDS::Vertex (anIt.Current())));
        }
        return aMax;
    };
    const TopoDS_Shape aPeer = IGESBridge_Test_ReadPeer<IGESCAFControl_Reader> (anInput);
    for (const TopAbs_ShapeEnum aKind : { TopAbs_EDGE, TopAbs_VERTEX }) {
        SCOPED_TRACE (aKind == TopAbs_EDGE ? "edges" : "vertices");
        EXPECT_GT (aWidest (aWritten, aKind), 0.);
        EXPECT_LE (aWidest (aWritten, aKind), aWidest (aPeer, aKind));
    }
    const VeltoTest::ShapeMeasures aMeasures = VeltoTest::Measure (aWritten, 1e-7);
    EXPECT_EQ (aMeasures.Faces, VeltoTest::Measure (aPeer, 1e-7).Faces);
    EXPECT_TRUE (aMeasures.IsValid);
}

// OCCT's bug23591_VZ-387.igs (its test data at 284acce0, LGPL-2.1 with
// the Open CASCADE exception, kept in data/): one trimmed B-spline surface
// (Rhino) whose boundary gives each edge a model space curve and a p-curve
// that run along one path within the file's resolution (0.01 mm) with
// other parameters (101 mm apart at one parameter). The p-curves bound the
// face; the curves are built from them, as OCCT's reading has them: the
// face is OCCT's to its area, no edge wider than OCCT's. Healing once
// refitted one p-curve onto its model curve instead: 0.021 mm off the
// file's, the edge widened to 0.067 mm and the area 2e-4 larger.
namespace {

//! The path of theName in data/.
QString IGESBridge_Test_Data (const char* theName)
{
    return TornavellTest::Fixture (QStringLiteral ("IGESBridge/data/")) + QString::fromLatin1 (theName);
}

//! The converter run on theInput, writing theOut.
TornavellTest::Result IGESBridge_Test_Convert (const QString& theInput, const QString& theOut, const QTemporaryDir& theDir)
{
    TornavellTest::User aUser;
    return TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                               { QStringLiteral ("-i"), theInput, QStringLiteral ("-e"), theOut }, aUser.Environment(), theDir.path());
}

} // namespace

TEST (IGESBridge_Test, PCurvesBoundTheFaceTheirCurvesFollow)
{
    QTemporaryDir               aDir;
    const QString               anInput = IGESBridge_Test_Data ("bug23591_VZ-387.igs");
    const QString               anOut   = aDir.path() + QStringLiteral ("/face.brep");
    const TornavellTest::Result aResult = IGESBridge_Test_Convert (anInput, anOut, aDir);
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    TopoDS_Shape aWritten;
    ASSERT_TRUE (BRepTools::Read (aWritten, anOut.toLocal8Bit().constData(), BRep_Builder()));
    const TopoDS_Shape             aPeer     = IGESBridge_Test_ReadPeer<IGESCAFControl_Reader> (anInput);
    const VeltoTest::ShapeMeasures aMeasures = VeltoTest::Measure (aWritten, 1e-9);
    const VeltoTest::ShapeMeasures aPeerMeasures = VeltoTest::Measure (aPeer, 1e-9);
    ASSERT_EQ (aMeasures.Faces, 1);
    EXPECT_NEAR (aMeasures.Area, aPeerMeasures.Area, 1e-8 * aPeerMeasures.Area);
    EXPECT_TRUE (aMeasures.IsValid);
    const auto aWidest = [] (const TopoDS_Shape& theShape) {
        double aTolerance = 0.;
        for (TopExp_Explorer anIt (theShape, TopAbs_EDGE); anIt.More(); anIt.Next()) {
            aTolerance = std::max (aTolerance, BRep_Tool::Tolerance (TopoDS::Edge (anIt.Current())));
        }
        return aTolerance;
    };
    EXPECT_LE (aWidest (aWritten), aWidest (aPeer));
}

// Faces 119 and 120 of 3dmodels/Switch.3dshapes/Tactal Switch -
// THRU(12mmx12mm - Illuminated - Red.stp of
// github.com/sparkfun/SparkFun-KiCad-Libraries (CC-BY-4.0), as the
// converter reads it, kept in data/: a plane and a B-spline face sharing an
// edge on a periodic B-spline whose range, [0.79, 1.36], runs across the end
// of its period [0, 1]. The writer gave the curve's entity the curve's first
// period and the edge's range past it; OCCT's reader crashed on the file
// (SIGSEGV), also on the whole switch. The curve is written over the edge's
// range: OCCT reads the two faces, valid, with the source's area to 1e-4
// (2.2e-5 apart: the kernel's integral of the source plane, whose p-curves
// run past their period, is 3.5e-4 over a fine mesh of it, which the face
// read agrees with). The reading runs in a child process, so that a crash
// fails this test alone.
TEST (IGESBridge_Test, PeriodicCurveAcrossItsPeriodEndReadsInOcct)
{
    QTemporaryDir               aDir;
    const QString               anInput = IGESBridge_Test_Data ("tactal_switch_periodic_edges.brep");
    const QString               anOut   = aDir.path() + QStringLiteral ("/faces.igs");
    const TornavellTest::Result aResult = IGESBridge_Test_Convert (anInput, anOut, aDir);
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    EXPECT_FALSE ((aResult.myOut + aResult.myErr).contains (QStringLiteral ("ERROR"))) << aResult.myOut.toStdString();
    TopoDS_Shape aSource;
    ASSERT_TRUE (BRepTools::Read (aSource, anInput.toLocal8Bit().constData(), BRep_Builder()));
    const double aSourceArea = VeltoTest::Measure (aSource, 1e-9).Area;
    ASSERT_GT (aSourceArea, 4.8);
    GTEST_FLAG_SET (death_test_style, "threadsafe");
    EXPECT_EXIT (
        {
            const VeltoTest::ShapeMeasures aPeer = VeltoTest::Measure (IGESBridge_Test_ReadPeer<IGESCAFControl_Reader> (anOut), 1e-9);
            std::exit (aPeer.Faces == 2 && aPeer.IsValid && std::abs (aPeer.Area - aSourceArea) <= 1e-4 * aSourceArea ? 0 : 1);
        },
        testing::ExitedWithCode (0), "");
}

// OCCT's bug8363_f45.igs (its test data at 284acce0, LGPL-2.1 with the
// Open CASCADE exception, kept in data/): one trimmed surface whose
// boundary is open, its model space curves 0.1 mm apart at the worst (ten
// times the file's resolution) and its p-curves 0.0016 apart in u, and that
// turns back on itself in a slit. Left open, the loop bounds no region: the
// kernel's area of it depends on where its integral starts (the face read
// 962.896, OCCT reads 959.722), and the slit's sides crossed (the face
// invalid), silently. The reader closes the loop, leaves the slit out and
// says so; the face is then valid and bounds the area of OCCT's face of the
// file's p-curves with their gaps closed by the kernel's own repair. Also
// the same file with the surface placed by a transformation matrix (a 124
// of a turn and a shift added as D71, named by the 144): the face is then
// placed, and its wires are read and replaced unplaced. The edges' model
// curves follow the closed p-curves: written to STEP (without p-curves) and
// SAT, which bound the face by its edges' curves, the face reads back with
// the same area (the curves left where the file's ended, 0.1 mm apart, gave
// OCCT's reading of the STEP file 8e-4 more, silently, and SAT 2.5e-3 less).
TEST (IGESBridge_Test, OpenBoundaryIsClosedAndTold)
{
    for (const char* aName : { "bug8363_f45.igs", "bug8363_f45_placed.igs" }) {
        SCOPED_TRACE (aName);
        QTemporaryDir               aDir;
        const QString               anInput = IGESBridge_Test_Data (aName);
        const QString               anOut   = aDir.path() + QStringLiteral ("/face.brep");
        const QString               aStep   = aDir.path() + QStringLiteral ("/face.stp");
        TornavellTest::User         aUser;
        const TornavellTest::Result aResult =
          TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                              { QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), anOut, aStep, aDir.path() + QStringLiteral ("/face.sat") },
                              aUser.Environment(), aDir.path());
        const std::string aConsole = (aResult.myOut + aResult.myErr).toStdString();
        ASSERT_EQ (aResult.myStatus, 0) << aConsole;
        EXPECT_EQ (aConsole.find ("ERROR"), std::string::npos) << aConsole;
        EXPECT_NE (aConsole.find ("  WARNING: Entity #1 (type 144): its boundary does not close in its surface's parameter space, with gaps "
                                  "of up to 0.099"),
                   std::string::npos)
          << aConsole;
        EXPECT_NE (aConsole.find ("; the gaps are closed, and the slit where the boundary turns back on itself is left out\n"),
                   std::string::npos)
          << aConsole;
        TopoDS_Shape aWritten;
        ASSERT_TRUE (BRepTools::Read (aWritten, anOut.toLocal8Bit().constData(), BRep_Builder()));
        const VeltoTest::ShapeMeasures aMeasures = VeltoTest::Measure (aWritten, 1e-9);
        ASSERT_EQ (aMeasures.Faces, 1);
        EXPECT_TRUE (aMeasures.IsValid);

        // OCCT's face of the p-curves alone, its loop closed.
        IGESControl_Reader aReader;
        ASSERT_EQ (aReader.ReadFile (anInput.toLocal8Bit().constData()), IFSelect_RetDone);
        const int aMode = Interface_Static::IVal ("read.surfacecurve.mode");
        Interface_Static::SetIVal ("read.surfacecurve.mode", -2);
        aReader.TransferRoots();
        Interface_Static::SetIVal ("read.surfacecurve.mode", aMode);
        const TopExp_Explorer aFaces (aReader.OneShape(), TopAbs_FACE);
        ASSERT_TRUE (aFaces.More());
        const TopoDS_Face                             aPeer    = TopoDS::Face (aFaces.Current());
        const opencascade::handle<ShapeBuild_ReShape> aContext = new ShapeBuild_ReShape();
        const opencascade::handle<ShapeFix_Wire>      aFixer   = new ShapeFix_Wire (BRepTools::OuterWire (aPeer), aPeer, 0.01);
        aFixer->SetContext (aContext);
        ASSERT_TRUE (aFixer->FixGaps2d());
        const VeltoTest::ShapeMeasures aClosed = VeltoTest::Measure (aContext->Apply (aPeer), 1e-9);
        EXPECT_NEAR (aMeasures.Area, aClosed.Area, 1e-4 * aClosed.Area);

        const VeltoTest::ShapeMeasures aStepMeasures = VeltoTest::Measure (IGESBridge_Test_ReadPeer<STEPCAFControl_Reader> (aStep), 1e-9);
        ASSERT_EQ (aStepMeasures.Faces, 1);
        EXPECT_TRUE (aStepMeasures.IsValid);
        EXPECT_NEAR (aStepMeasures.Area, aMeasures.Area, 1e-5 * aMeasures.Area);
    }
}

namespace {

//! An IGES file of the entities given as their parameter texts (each
//! beginning with its type number, form 0), numbered 1, 3, 5, ... in order.
QByteArray IGESBridge_Test_IgesFile (const std::vector<std::string>& theEntities)
{
    const auto aRecord = [] (const std::string& theText, char theSection, int theNumber) {
        char aTail[16];
        std::snprintf (aTail, sizeof (aTail), "%c%7d", theSection, theNumber);
        return (theText + std::string (72, ' ')).substr (0, 72) + aTail + "\n";
    };
    const std::string aGlobal = "1H,,1H;,4Htest,8Htest.igs,4Htest,3H1.0,32,38,6,308,15,4Htest,1.0,2,2HMM,1,0.02,"
                                "15H20200101.000000,1.0E-6,1000.0,,,11,0,15H20200101.000000;";
    std::string aStart = aRecord ("test", 'S', 1), aGlobals, aDirectory, aParameters;
    int         aGlobalCount = 0, aParameterCount = 0;
    for (size_t i = 0; i < aGlobal.size(); i += 72) {
        aGlobals += aRecord (aGlobal.substr (i, 72), 'G', ++aGlobalCount);
    }
    for (size_t e = 0; e < theEntities.size(); ++e) {
        const int   aNumber = static_cast<int> (2 * e + 1), aFirst = aParameterCount + 1;
        const int   aType = std::atoi (theEntities[e].c_str());
        std::string aLine;
        char        aPointer[16];
        std::snprintf (aPointer, sizeof (aPointer), "%8d", aNumber);
        // Records break after a delimiter, never inside a number.
        for (size_t aPos = 0; aPos < theEntities[e].size();) {
            const size_t anEnd = theEntities[e].find_first_of (",;", aPos);
            const std::string aPiece = theEntities[e].substr (aPos, anEnd - aPos + 1);
            if (aLine.size() + aPiece.size() > 64) {
                aParameters += aRecord ((aLine + std::string (64, ' ')).substr (0, 64) + aPointer, 'P', ++aParameterCount);
                aLine.clear();
            }
            aLine += aPiece;
            aPos = anEnd + 1;
        }
        aParameters += aRecord ((aLine + std::string (64, ' ')).substr (0, 64) + aPointer, 'P', ++aParameterCount);
        char aFields[200];
        std::snprintf (aFields, sizeof (aFields), "%8d%8d%8d%8d%8d%8d%8d%8d%8s", aType, aFirst, 0, 0, 0, 0, 0, 0, "00000000");
        aDirectory += aRecord (aFields, 'D', aNumber);
        std::snprintf (aFields, sizeof (aFields), "%8d%8d%8d%8d%8d%8s%8s%8s%8d", aType, 0, 0, aParameterCount - aFirst + 1, 0, "", "", "", 0);
        aDirectory += aRecord (aFields, 'D', aNumber + 1);
    }
    char aTerminate[80];
    std::snprintf (aTerminate, sizeof (aTerminate), "S%7dG%7dD%7dP%7d", 1, aGlobalCount, static_cast<int> (2 * theEntities.size()),
                   aParameterCount);
    return QByteArray::fromStdString (aStart + aGlobals + aDirectory + aParameters + aRecord (aTerminate, 'T', 1));
}

//! One trimmed surface (entity 25): a flat bicubic B-spline surface, a
//! square of 8 mm over its parameters [0, 8] x [0, 8], bounded by the four
//! lines of its border and by degree 1 p-curves along the square [theLow,
//! theHigh] x [theLow, theHigh] of parameters, both alike preferred.
QByteArray IGESBridge_Test_ScaledSquareFile (double theLow, double theHigh)
{
    const auto aNumber = [] (double theValue) {
        char aText[32];
        std::snprintf (aText, sizeof (aText), "%.15g", theValue);
        return std::string (aText) + (std::string (aText).find_first_of (".e") == std::string::npos ? "." : "");
    };
    std::vector<std::string> anEntities;
    std::string              aSurface = "128,3,3,3,3,0,0,1,0,0,0.,0.,0.,0.,8.,8.,8.,8.,0.,0.,0.,0.,8.,8.,8.,8.";
    for (int i = 0; i < 16; ++i) {
        aSurface += ",1.";
    }
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
            aSurface += "," + aNumber (100. + 8. * i / 3.) + "," + aNumber (200. + 8. * j / 3.) + ",300.";
        }
    }
    anEntities.push_back (aSurface + ",0.,8.,0.,8.;");
    const double aCorners[5][2] = { { 0., 0. }, { 1., 0. }, { 1., 1. }, { 0., 1. }, { 0., 0. } };
    std::string  aPCurves = "102,4", aLines = "102,4";
    for (int k = 0; k < 4; ++k) {
        const double* a = aCorners[k];
        const double* b = aCorners[k + 1];
        const auto    aParameter = [&] (double theValue) { return aNumber (theLow + (theHigh - theLow) * theValue); };
        anEntities.push_back ("126,1,1,1,0,1,0,0.,0.,1.,1.,1.,1.," + aParameter (a[0]) + "," + aParameter (a[1]) + ",0.," + aParameter (b[0])
                              + "," + aParameter (b[1]) + ",0.,0.,1.,0.,0.,1.;");
        aPCurves += "," + std::to_string (2 * anEntities.size() - 1);
        anEntities.push_back ("110," + aNumber (100. + 8. * a[0]) + "," + aNumber (200. + 8. * a[1]) + ",300.," + aNumber (100. + 8. * b[0])
                              + "," + aNumber (200. + 8. * b[1]) + ",300.;");
        aLines += "," + std::to_string (2 * anEntities.size() - 1);
    }
    anEntities.push_back (aPCurves + ";");
    anEntities.push_back (aLines + ";");
    anEntities.push_back ("142,0,1,19,21,3;");
    anEntities.push_back ("144,1,1,0,23;");
    return IGESBridge_Test_IgesFile (anEntities);
}

//! One trimmed surface (entity 25) as a sloppy writer of 1998 gave it: a
//! B-spline surface arched along x (degree 2, [0, 200] x [0, 200] mm over
//! the unit square of parameters, 50 mm high), bounded by model space
//! curves theOffset above the rectangle [20, 180] x [20, 180] of the surface
//! (two arcs and two lines), and by p-curves in model units rather than in
//! parameters; thePreference is the representation the file prefers.
QByteArray IGESBridge_Test_ArchFile (double theOffset, int thePreference)
{
    const auto aNumber = [] (double theValue) {
        char aText[32];
        std::snprintf (aText, sizeof (aText), "%.15g", theValue);
        return std::string (aText) + (std::string (aText).find_first_of (".e") == std::string::npos ? "." : "");
    };
    const double             aHeight = 50.;
    std::vector<std::string> anEntities;
    anEntities.push_back ("128,2,1,2,1,0,0,1,0,0,0.,0.,0.,1.,1.,1.,0.,0.,1.,1.,1.,1.,1.,1.,1.,1.,0.,0.,0.,100.,0.," + aNumber (aHeight)
                          + ",200.,0.,0.,0.,200.,0.,100.,200.," + aNumber (aHeight) + ",200.,200.,0.,0.,1.,0.,1.;");
    // The arch's height at the parameters 0.1 and 0.9 of its border.
    const double aSide = 2. * 0.1 * 0.9 * aHeight + theOffset;
    const auto   anArc = [&] (double theY, double theFromX) {
        return "126,2,2,0,0,1,0,0.,0.,0.,1.,1.,1.,1.,1.,1.," + aNumber (theFromX) + "," + aNumber (theY) + "," + aNumber (theOffset) + ",100.,"
             + aNumber (theY) + "," + aNumber (aHeight + theOffset) + "," + aNumber (200. - theFromX) + "," + aNumber (theY) + ","
             + aNumber (theOffset) + ",0.1,0.9,0.,0.,0.;";
    };
    const auto aLine = [&] (double theX, double theFromY, double theToY) {
        return "110," + aNumber (theX) + "," + aNumber (theFromY) + "," + aNumber (aSide) + "," + aNumber (theX) + "," + aNumber (theToY) + ","
             + aNumber (aSide) + ";";
    };
    anEntities.push_back (anArc (20., 0.));
    anEntities.push_back (aLine (180., 20., 180.));
    anEntities.push_back (anArc (180., 200.));
    anEntities.push_back (aLine (20., 180., 20.));
    anEntities.push_back ("102,4,3,5,7,9;");
    const double aCorners[5][2] = { { 20., 20. }, { 180., 20. }, { 180., 180. }, { 20., 180. }, { 20., 20. } };
    for (int k = 0; k < 4; ++k) {
        anEntities.push_back ("126,1,1,1,0,1,0,0.,0.,1.,1.,1.,1.," + aNumber (aCorners[k][0]) + "," + aNumber (aCorners[k][1]) + ",0.,"
                              + aNumber (aCorners[k + 1][0]) + "," + aNumber (aCorners[k + 1][1]) + ",0.,0.,1.,0.,0.,1.;");
    }
    anEntities.push_back ("102,4,13,15,17,19;");
    anEntities.push_back ("142,1,1,21,11," + std::to_string (thePreference) + ";");
    anEntities.push_back ("144,1,1,0,23;");
    return IGESBridge_Test_IgesFile (anEntities);
}

double IGESBridge_Test_MaxEdgeTolerance (const TopoDS_Shape& theShape)
{
    double aMax = 0.;
    for (TopExp_Explorer anExp (theShape, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        aMax = std::max (aMax, BRep_Tool::Tolerance (TopoDS::Edge (anExp.Current())));
    }
    return aMax;
}

} // namespace

struct IGESBridge_Test_ScaledCase
{
    const char* myName;
    double      myLow;
    double      myHigh;
    const char* myMessage;
};

class IGESBridge_ScaledPCurvesTest : public ::testing::TestWithParam<IGESBridge_Test_ScaledCase>
{};

// A trimmed surface whose p-curves some writer gave in the unit square of
// a surface ranged over [0, 8], converted to STEP with p-curves and to the
// kernel's B-rep: OCCT reads from both the full 64 mm^2 face with edges
// within the file's resolution, where the B-rep held a face of 1/64 of that
// with edges 9.9 mm wide. P-curves that lie elsewhere still are left out
// and the lines bound the face. The console names the trimmed surface and
// says what was done.
TEST_P (IGESBridge_ScaledPCurvesTest, OutputHasTheFullFace)
{
    const IGESBridge_Test_ScaledCase& aCase = GetParam();
    TornavellTest::User               aUser;
    QTemporaryDir                     aDir;
    const QString                     aSettings = aDir.path() + QStringLiteral ("/pcurves.ini");
    ASSERT_TRUE (TornavellTest::WriteText (aSettings, QStringLiteral ("[%7Bf22f6a46-2e3b-4493-b85c-adb76ac6b6c9%7D]\nwritePCurves=true\n")));
    const QString    anInput = aDir.path() + QStringLiteral ("/square.igs");
    QFile            aFile (anInput);
    const QByteArray aBytes = IGESBridge_Test_ScaledSquareFile (aCase.myLow, aCase.myHigh);
    ASSERT_TRUE (aFile.open (QIODevice::WriteOnly) && aFile.write (aBytes) == aBytes.size());
    aFile.close();
    for (const QString& anExtension : { QStringLiteral ("step"), QStringLiteral ("brep") }) {
        SCOPED_TRACE (anExtension.toStdString());
        const QString               anOut = aDir.path() + QStringLiteral ("/square.") + anExtension;
        const TornavellTest::Result aResult = TornavellTest::Run (
            TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
            { QStringLiteral ("-s"), aSettings, QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), anOut }, aUser.Environment(), aDir.path());
        const std::string aConsole = (aResult.myOut + aResult.myErr).toStdString();
        ASSERT_EQ (aResult.myStatus, 0) << aConsole;
        EXPECT_NE (aConsole.find (std::string ("WARNING: ") + aCase.myMessage), std::string::npos) << aConsole;
        TopoDS_Shape aWritten;
        if (anExtension == QStringLiteral ("step")) {
            aWritten = IGESBridge_Test_ReadPeer<STEPCAFControl_Reader> (anOut);
        } else {
            BRep_Builder aBuilder;
            ASSERT_TRUE (BRepTools::Read (aWritten, anOut.toLocal8Bit().constData(), aBuilder));
        }
        const VeltoTest::ShapeMeasures aMeasures = VeltoTest::Measure (aWritten, 1e-7);
        EXPECT_EQ (aMeasures.Faces, 1);
        EXPECT_NEAR (aMeasures.Area, 64., 1e-6 * 64.);
        EXPECT_TRUE (aMeasures.IsValid);
        EXPECT_LE (IGESBridge_Test_MaxEdgeTolerance (aWritten), 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P (
    Cases, IGESBridge_ScaledPCurvesTest,
    ::testing::Values (
        IGESBridge_Test_ScaledCase { "UnitSquare", 0., 1.,
                                     "Entity #25 (type 144): its parameter space curves are given in the unit square, not in its surface's "
                                     "parameter range; they are scaled onto that range" },
        IGESBridge_Test_ScaledCase { "InsideTheUnitSquare", 0., 0.5,
                                     "Entity #25 (type 144): its parameter space curves do not lie on its surface where its model space "
                                     "curves lie; they are ignored, and the model space curves are projected onto the surface" }),
    [] (const ::testing::TestParamInfo<IGESBridge_Test_ScaledCase>& theInfo) { return std::string (theInfo.param.myName); });

// The arched trimmed surface with p-curves off their surface and model space
// curves 10 mm beside it (4 % of the boundary's size), through the
// converter: the reader says the p-curves are ignored and the curves lie
// off the surface, projects them and keeps the face, of the area OCCT reads
// from the model space curves. The check for damaged files refused
// such a face ("Boundary curves lie far from the surface", status 1);
// curves further off than the boundary's whole size still fail it.
TEST (IGESBridge_Test, BoundaryBesideItsSurfaceIsProjected)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aConverter = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
    const struct
    {
        double      myOffset;
        int         myStatus;
        const char* myMessage;
    } THE_CASES[] = {
        { 10., 0,
          "  WARNING: Entity #25 (type 144): its parameter space curves do not lie on its surface where its model space curves lie; they "
          "are ignored, and the model space curves are projected onto the surface\n  WARNING: Boundary curves lie off the surface, by up to " },
        { 1000., 1, "  ERROR: Entity #25 (type 144): Boundary curves lie far from the surface. Face not converted: the face is lost\n" },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myOffset);
        const QString    anInput = aDir.path() + QStringLiteral ("/arch.igs");
        const QByteArray aBytes  = IGESBridge_Test_ArchFile (aCase.myOffset, 1);
        ASSERT_TRUE (TornavellTest::WriteBytes (anInput, aBytes));
        const QString               anOut   = aDir.path() + QStringLiteral ("/arch.step");
        const TornavellTest::Result aResult = TornavellTest::Run (aConverter, { QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), anOut },
                                                                  aUser.Environment(), aDir.path());
        const std::string aConsole = (aResult.myOut + aResult.myErr).toStdString();
        EXPECT_EQ (aResult.myStatus, aCase.myStatus) << aConsole;
        EXPECT_NE (aConsole.find (aCase.myMessage), std::string::npos) << aConsole;
        if (aCase.myStatus != 0) {
            continue;
        }
        EXPECT_TRUE (aResult.myOut.endsWith (QStringLiteral ("Exporting %1...Done.\n").arg (anOut))) << aConsole;
        const VeltoTest::ShapeMeasures aWritten = VeltoTest::Measure (IGESBridge_Test_ReadPeer<STEPCAFControl_Reader> (anOut), 1e-7);
        // OCCT takes the p-curves where the file prefers them: it reads the
        // face the model space curves bound from the file that prefers them.
        const QString aModelPreferred = aDir.path() + QStringLiteral ("/model.igs");
        ASSERT_TRUE (TornavellTest::WriteBytes (aModelPreferred, IGESBridge_Test_ArchFile (aCase.myOffset, 2)));
        const VeltoTest::ShapeMeasures anOcct = VeltoTest::Measure (IGESBridge_Test_ReadPeer<IGESCAFControl_Reader> (aModelPreferred), 1e-7);
        EXPECT_EQ (aWritten.Faces, 1) << aConsole;
        ASSERT_EQ (anOcct.Faces, 1);
        EXPECT_NEAR (aWritten.Area, anOcct.Area, 1e-3 * anOcct.Area) << aConsole;
    }
}

// A subfigure holding a line and an instance that places the subfigure
// inside itself, through the converter to the kernel's B-rep: the reader
// drops the reference that closes the cycle, and the instance of nothing
// left no longer makes an assembly of the subfigure, which would show none
// of its other members: the line is written, where the cycle emptied the
// file ("the model holds no shape", status 1). A subfigure of a line and
// an instance of another subfigure still shows that instance alone, as an
// assembly does.
TEST (IGESBridge_Test, SubfigureCycleKeepsTheSubfigure)
{
    // Entity number, status: physically dependent (01) or a definition (02).
    const auto aDependent = [] (QByteArray theFile, const std::vector<std::pair<int, const char*>>& theStatuses) {
        for (const auto& aStatus : theStatuses) {
            char aTail[16];
            std::snprintf (aTail, sizeof (aTail), "D%7d\n", aStatus.first);
            const int anEnd = theFile.indexOf (aTail);
            if (anEnd >= 8) {
                theFile.replace (anEnd - 8, 8, aStatus.second);
            }
        }
        return theFile;
    };
    const struct
    {
        const char* myWhat;
        QByteArray  myFile;
        int         myEdges;
        const char* myMessage;
    } THE_CASES[] = {
        { "inside itself",
          aDependent (IGESBridge_Test_IgesFile ({ "110,0.,0.,0.,1.,0.,0.;", "308,0,4HSUBF,2,1,5;", "408,3,0.,0.,1.,1.;", "408,3,10.,0.,0.,1.;" }),
                      { { 1, "00010000" }, { 3, "00020000" }, { 5, "00010000" } }),
          1, "WARNING: The reference of entity #5 to entity #3 closes a cycle of references and is dropped" },
        { "beside another subfigure",
          aDependent (IGESBridge_Test_IgesFile ({ "110,0.,0.,0.,1.,0.,0.;", "308,0,2HS2,1,5;", "110,0.,1.,0.,1.,1.,0.;", "408,3,0.,0.,0.,1.;",
                                                  "308,1,2HS1,2,1,7;", "408,9,10.,0.,0.,1.;" }),
                      { { 1, "00010000" }, { 3, "00020000" }, { 5, "00010000" }, { 7, "00010000" }, { 9, "00020000" } }),
          1, "Exporting " },
    };
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myWhat);
        const QString anInput = aDir.path() + QStringLiteral ("/subfigure.igs");
        ASSERT_TRUE (TornavellTest::WriteBytes (anInput, aCase.myFile));
        const QString               anOut   = aDir.path() + QStringLiteral ("/subfigure.brep");
        const TornavellTest::Result aResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                                  { QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), anOut }, aUser.Environment(),
                                                                  aDir.path());
        const std::string aConsole = (aResult.myOut + aResult.myErr).toStdString();
        EXPECT_EQ (aResult.myStatus, 0) << aConsole;
        EXPECT_NE (aConsole.find (aCase.myMessage), std::string::npos) << aConsole;
        TopoDS_Shape aWritten;
        BRep_Builder aBuilder;
        ASSERT_TRUE (BRepTools::Read (aWritten, anOut.toLocal8Bit().constData(), aBuilder)) << aConsole;
        int aNbEdges = 0;
        for (TopExp_Explorer anIt (aWritten, TopAbs_EDGE); anIt.More(); anIt.Next()) {
            ++aNbEdges;
        }
        EXPECT_EQ (aNbEdges, aCase.myEdges) << aConsole;
    }
}

// A subfigure of two lines placed by an instance, its second line blanked
// (status "01") and labelled: the run said "Done." and no word, as the line
// is no root. The same subfigure placed by a blanked bare instance (at the
// origin, no name), which the reader takes as its definition: only the
// definition's status was checked, and nothing was said either. Both runs
// now tell it once, the instance under the subfigure's name; both lines are
// read as shown, as OCCT reads them too, and reach the written STEP: OCCT
// reads there the edges it reads from the IGES file.
TEST (IGESBridge_Test, BlankedSubfigureMemberIsToldAsShown)
{
    const struct
    {
        const char* myWhat;
        const char* myPlacement;
        int         myBlankedRecord; //!< the first Directory Entry record of the blanked entity
        const char* myLabel;         //!< the label given to it, or empty
        const char* myFirst;         //!< the name told
    } THE_CASES[] = {
        { "member", "10.,0.,0.,1.", 3, "MEMBER", "MEMBER" },
        { "bare instance", "0.,0.,0.,1.", 7, "", "PART" },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myWhat);
        QByteArray aText = IGESBridge_Test_IgesFile (
            { "110,0.,0.,0.,10.,0.,0.;", "110,0.,5.,0.,10.,5.,0.;", "308,0,4HPART,2,1,3;", std::string ("408,5,") + aCase.myPlacement + ";" });
        // One 8-column field of Directory Entry record theRecord.
        const auto aSetField = [&aText] (int theRecord, int theField, const QByteArray& theValue) {
            const int anEnd = aText.indexOf (QByteArray ("D") + QByteArray::number (theRecord).rightJustified (7, ' ') + '\n');
            ASSERT_GE (anEnd, 72);
            aText.replace (anEnd - 72 + 8 * (theField - 1), 8, theValue.rightJustified (8, ' '));
        };
        aSetField (aCase.myBlankedRecord, 9, "01000000");
        if (*aCase.myLabel) {
            aSetField (aCase.myBlankedRecord + 1, 8, aCase.myLabel);
        }
        TornavellTest::User aUser;
        QTemporaryDir       aDir;
        const QString       anIn = aDir.path() + QStringLiteral ("/placed.igs");
        ASSERT_TRUE (TornavellTest::WriteBytes (anIn, aText));
        const TornavellTest::Result aResult = TornavellTest::Convert (aUser.Environment(), aDir.path(), anIn, QStringLiteral ("placed.step"));
        const QString aConsole = aResult.myOut + aResult.myErr;
        ASSERT_EQ (aResult.myStatus, 0) << aConsole.toStdString();
        EXPECT_EQ (aConsole.count (QStringLiteral ("blanked")), 1) << aConsole.toStdString();
        EXPECT_EQ (aConsole.count (QStringLiteral ("  WARNING: IGES: 1 blanked entity(ies) are read as shown, the first \"%1\"\n")
                                       .arg (QLatin1String (aCase.myFirst))),
                   1)
            << aConsole.toStdString();
        const auto anEdges = [] (const TopoDS_Shape& theShape) {
            TopTools_IndexedMapOfShape aMap;
            TopExp::MapShapes (theShape, TopAbs_EDGE, aMap);
            return aMap.Extent();
        };
        const int aTheirs = anEdges (IGESBridge_Test_ReadPeer<IGESCAFControl_Reader> (anIn));
        ASSERT_EQ (aTheirs, 2);
        EXPECT_EQ (anEdges (IGESBridge_Test_ReadPeer<STEPCAFControl_Reader> (aDir.path() + QStringLiteral ("/placed.step"))), aTheirs);
    }
}

// The spring with the records of its first curve's last poles taken out:
// the converter names the curve whose parameters end early, refuses it
// rather than padding it with its last pole, and still writes the rest.
TEST (IGESBridge_Test, CurveCutShortIsNamedAtTheConsole)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    QFile               aSource (TornavellTest::DataPath (QStringLiteral ("iges/bug22869_Spring.igs")));
    ASSERT_TRUE (aSource.open (QIODevice::ReadOnly));
    QByteArray aCut;
    for (const QByteArray& aLine : aSource.readAll().split ('\n')) {
        const int aSequence = aLine.size() >= 80 && aLine[72] == 'P' ? aLine.mid (73, 7).trimmed().toInt() : 0;
        if (aSequence < 1090 || aSequence > 1423) {
            aCut += aLine + '\n';
        }
    }
    const QString anInput = aDir.path() + QStringLiteral ("/spring-cut.igs");
    const QString anOut = aDir.path() + QStringLiteral ("/spring-cut.step");
    ASSERT_TRUE (TornavellTest::WriteBytes (anInput, aCut));
    const TornavellTest::Result aResult = TornavellTest::Convert (aUser.Environment(), aDir.path(), anInput, QStringLiteral ("spring-cut.step"));
    const std::string aConsole = (aResult.myOut + aResult.myErr).toStdString();
    // Records of the cut file are left out: the run says it lost content.
    ASSERT_EQ (aResult.myStatus, 3) << aConsole;
    EXPECT_NE (aConsole.find ("WARNING: Entity #9 (type 126) could not be read completely: its parameters end after 19 of the 92 values"),
               std::string::npos)
        << aConsole;
    const VeltoTest::ShapeMeasures aWritten = VeltoTest::Measure (IGESBridge_Test_ReadPeer<STEPCAFControl_Reader> (anOut));
    const VeltoTest::ShapeMeasures aWhole =
        VeltoTest::Measure (IGESBridge_Test_ReadPeer<IGESCAFControl_Reader> (TornavellTest::DataPath (QStringLiteral ("iges/bug22869_Spring.igs"))));
    EXPECT_GT (aWritten.Faces, 0);
    EXPECT_LE (aWritten.Faces, aWhole.Faces);
}

// A coordinate of the cone's axis made "nan", "inf" or "1e999" (the record
// kept 80 columns wide): the run names the entity whose real it reads as
// unset, and the STEP written, as OCCT reads it, has every face OCCT reads
// from the undamaged file, every vertex finite. Read as they stood, "nan"
// lost the cone's face to an axis of no place and 1e999 to one beyond any
// place, without naming the entity.
TEST (IGESBridge_Test, RealThatIsNoFiniteNumberIsTold)
{
    TornavellTest::User aUser;
    const QString       aWholePath = TornavellTest::DataPath (QStringLiteral ("iges/OCC8842_cone_CATIA.igs"));
    const QByteArray    aWhole     = TornavellTest::ReadBytes (aWholePath);
    // The first Parameter Data record: entity 1, a line.
    const QByteArray aLine = "110,0.0,0.0,80.0,0.0,0.0,79.0,0,0;" + QByteArray (37, ' ') + "1P      1";
    ASSERT_EQ (aWhole.count (aLine), 1);
    const VeltoTest::ShapeMeasures aRead = VeltoTest::Measure (IGESBridge_Test_ReadPeer<IGESCAFControl_Reader> (aWholePath));
    ASSERT_GT (aRead.Faces, 0);
    for (const char* aWord : { "nan", "-inf", "1e999" }) {
        SCOPED_TRACE (aWord);
        QByteArray aDamaged = "110,0.0," + QByteArray (aWord) + ",80.0,0.0,0.0,79.0,0,0;";
        aDamaged += QByteArray (aLine.size() - 9 - aDamaged.size(), ' ') + "1P      1";
        QTemporaryDir aDir;
        const QString anInput = aDir.path() + QStringLiteral ("/cone.igs");
        const QString anOut   = aDir.path() + QStringLiteral ("/cone.step");
        ASSERT_TRUE (TornavellTest::WriteBytes (anInput, QByteArray (aWhole).replace (aLine, aDamaged)));
        const TornavellTest::Result aResult = TornavellTest::Convert (aUser.Environment(), aDir.path(), anInput, QStringLiteral ("cone.step"));
        const std::string aConsole = (aResult.myOut + aResult.myErr).toStdString();
        EXPECT_EQ (aResult.myStatus, 0) << aConsole;
        EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("WARNING: Entity #1 (type 110): 1 real parameter(s) hold no finite number; they are read "
                                                             "as unset\n")))
            << aConsole;
        const TopoDS_Shape aWritten = IGESBridge_Test_ReadPeer<STEPCAFControl_Reader> (anOut);
        EXPECT_EQ (VeltoTest::Measure (aWritten).Faces, aRead.Faces) << aConsole;
        for (TopExp_Explorer anIt (aWritten, TopAbs_VERTEX); anIt.More(); anIt.Next()) {
            const gp_Pnt aPnt = BRep_Tool::Pnt (TopoDS::Vertex (anIt.Current()));
            EXPECT_TRUE (std::isfinite (aPnt.X()) && std::isfinite (aPnt.Y()) && std::isfinite (aPnt.Z())) << aConsole;
        }
    }
}

namespace {

//! theDamaged, a damaged copy of the shared file theWholePath, converted
//! to STEP: the run must end with losses, telling theError. The faces OCCT
//! reads from the written file (first) and from the whole one.
std::pair<int, int> IGESBridge_Test_ConvertDamaged (const QString& theWholePath, const QByteArray& theDamaged, const QString& theError)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       anInput = aDir.path() + QStringLiteral ("/damaged.igs");
    const QString       anOut   = aDir.path() + QStringLiteral ("/damaged.step");
    EXPECT_TRUE (TornavellTest::WriteBytes (anInput, theDamaged));
    const TornavellTest::Result aResult = TornavellTest::Convert (aUser.Environment(), aDir.path(), anInput, QStringLiteral ("damaged.step"));
    const std::string aConsole = (aResult.myOut + aResult.myErr).toStdString();
    EXPECT_EQ (aResult.myStatus, 3) << aConsole;
    EXPECT_TRUE (aResult.myErr.contains (theError)) << aConsole;
    EXPECT_TRUE (aResult.myOut.endsWith (QStringLiteral ("Done, with losses: see the errors above\n"))) << aConsole;
    return { VeltoTest::Measure (IGESBridge_Test_ReadPeer<STEPCAFControl_Reader> (anOut)).Faces,
             VeltoTest::Measure (IGESBridge_Test_ReadPeer<IGESCAFControl_Reader> (theWholePath)).Faces };
}

} // namespace

// A file cut before its Terminate record, at the end of a record, so that
// what is left still parses and converts: the run tells the cut as an error
// by its byte and ends with losses, never a plain "Done."; what was read is
// written, as OCCT reads it.
TEST (IGESBridge_Test, FileCutBeforeItsEndIsAnError)
{
    const QString    aWholePath = TornavellTest::DataPath (QStringLiteral ("iges/PRO20359-L1.igs"));
    const QByteArray aWhole     = TornavellTest::ReadBytes (aWholePath);
    ASSERT_FALSE (aWhole.isEmpty());
    // The last Parameter Data record and the Terminate record are cut off.
    const int aLastData = aWhole.lastIndexOf ('\n', aWhole.lastIndexOf ('\n', aWhole.size() - 2) - 1) + 1;
    ASSERT_GT (aLastData, 0);
    const QByteArray aCut = aWhole.left (aLastData);
    ASSERT_EQ (aCut.at (aCut.size() - 9), 'P');
    const std::pair<int, int> aFaces = IGESBridge_Test_ConvertDamaged (
        aWholePath, aCut,
        QStringLiteral ("ERROR: The file ends at byte %1 before its Terminate record (T in column 73); "
                        "it may be truncated. What could be read is kept\n")
            .arg (aCut.size()));
    EXPECT_GT (aFaces.first, 0);
    EXPECT_EQ (aFaces.first, aFaces.second);
}

// A Directory Entry record deleted from the middle of the section: the
// entries after it pair up wrong and the last record is left alone. The run
// tells that record's drop as an error by its byte and ends with losses;
// what was read is written, OCCT reading fewer faces than in the whole file.
TEST (IGESBridge_Test, DirectoryRecordDeletedIsAnError)
{
    const QString     aWholePath = TornavellTest::DataPath (QStringLiteral ("iges/OCC8842_cone_CATIA.igs"));
    const QByteArray  aWhole     = TornavellTest::ReadBytes (aWholePath);
    QList<QByteArray> aLines     = aWhole.split ('\n');
    const int         aMiddle    = aLines.size() / 2;
    ASSERT_EQ (aLines[aMiddle].at (72), 'D');
    aLines.removeAt (aMiddle);
    const QByteArray aDamaged = aLines.join ('\n');
    // The record left alone: the last one of the section.
    const int aFirstData = aDamaged.indexOf (QByteArray ("P      1"));
    ASSERT_GT (aFirstData, 0);
    const int aLeftAlone = aDamaged.lastIndexOf ('\n', aDamaged.lastIndexOf ('\n', aFirstData) - 1) + 1;
    const std::pair<int, int> aFaces = IGESBridge_Test_ConvertDamaged (
        aWholePath, aDamaged,
        QStringLiteral ("ERROR: The Directory Entry section has an odd number of records: its last record, "
                        "at byte %1, is dropped\n")
            .arg (aLeftAlone));
    EXPECT_GT (aFaces.first, 0);
    EXPECT_LT (aFaces.first, aFaces.second);
}

// One character deleted from the fields of a record of the shared cone (its
// 31st column), so that the record is 79 characters long and its section
// letter stands in column 72: its fields are read misplaced. A Directory
// Entry record so damaged went with 19 of 70 triangles, a Parameter Data
// record with 5,708, each with status 0 and a warning that the record is
// read as 80 characters; the run now tells the misplaced record as an
// error by its byte and ends with losses. OCCT reads fewer faces from the
// STEP written than from the whole file for the first.
TEST (IGESBridge_Test, RecordThatLostACharacterIsAnError)
{
    const QString     aWholePath = TornavellTest::DataPath (QStringLiteral ("iges/OCC8842_cone_CATIA.igs"));
    const QByteArray  aWhole     = TornavellTest::ReadBytes (aWholePath);
    for (const int aLine : { 11, 64 }) {
        SCOPED_TRACE (aLine);
        QList<QByteArray> aLines = aWhole.split ('\n');
        ASSERT_GT (aLines.size(), aLine);
        ASSERT_EQ (aLines[aLine].size(), 80);
        aLines[aLine].remove (30, 1);
        int aByte = 0;
        for (int i = 0; i < aLine; ++i) {
            aByte += aLines[i].size() + 1;
        }
        const std::pair<int, int> aFaces = IGESBridge_Test_ConvertDamaged (
            aWholePath, aLines.join ('\n'),
            QStringLiteral ("ERROR: IGES: the record of 79 characters at byte %1 holds its section letter in column 72, not 73: "
                            "characters among its fields were lost or added, and they are read misplaced; what its entity holds may be "
                            "lost or wrong\n")
                .arg (aByte));
        if (aLine == 11) {
            EXPECT_LT (aFaces.first, aFaces.second);
        }
    }
}

// bearing.iges to STL: the faces the kit's face mesher refuses (edges it
// cannot place on their faces' domains) are meshed by the kernel's mesher,
// so the STL, as OCCT reads it, covers the area OCCT finds in the IGES file.
// The console says so of its one such face in the singular.
TEST (IGESBridge_Test, StlOutputCoversEveryFace)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       anInput = TornavellTest::DataPath (QStringLiteral ("iges/bearing.iges"));
    const QString       anOut   = aDir.path() + QStringLiteral ("/bearing.stl");
    const TornavellTest::Result aResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                              { QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), anOut },
                                                              aUser.Environment(), aDir.path());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    EXPECT_TRUE (aResult.myErr.contains (
        QStringLiteral ("WARNING: Face mesher: 1 face that the kit's mesher could not mesh was meshed by the kernel's mesher")))
        << aResult.myErr.toStdString();
    const Handle (Poly_Triangulation) aMesh = RWStl::ReadFile (anOut.toLocal8Bit().constData());
    ASSERT_FALSE (aMesh.IsNull());
    double anArea = 0.;
    for (int t = 1; t <= aMesh->NbTriangles(); ++t) {
        int i1, i2, i3;
        aMesh->Triangle (t).Get (i1, i2, i3);
        const gp_XYZ aP1 = aMesh->Node (i1).XYZ();
        anArea += 0.5 * (aMesh->Node (i2).XYZ() - aP1).Crossed (aMesh->Node (i3).XYZ() - aP1).Modulus();
    }
    const IGESBridge_ExporterTest_Peer aPeer = IGESBridge_ExporterTest_Read (anInput);
    ASSERT_GT (aPeer.myArea, 0.);
    // A mesh of planes and gently curved faces lies within a few 1e-3 of
    // the surfaces' area; each missing face took about 1 % away.
    EXPECT_NEAR (anArea, aPeer.myArea, 5e-3 * aPeer.myArea);
}

// A solid the IGES writer cannot write whole (one of its shells has no
// faces) is told by the body and its part, the way the other writers name
// them, never by the writer's class names; the file that is written still
// holds the faces of its other shell, as OCCT reads it.
TEST (IGESBridge_Test, UnwrittenSolidsAreNamedByTheirBody)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       anInput = aDir.path() + QStringLiteral ("/hollow.brep");
    const QString       anOut   = aDir.path() + QStringLiteral ("/hollow.igs");
    {
        BRep_Builder aBuilder;
        TopoDS_Solid aSolid;
        TopoDS_Shell anEmpty;
        aBuilder.MakeSolid (aSolid);
        aBuilder.Add (aSolid, BRepPrimAPI_MakeBox (10., 20., 30.).Shell());
        aBuilder.MakeShell (anEmpty);
        aBuilder.Add (aSolid, anEmpty);
        ASSERT_TRUE (BRepTools::Write (aSolid, anInput.toLocal8Bit().constData()));
    }
    const TornavellTest::Result aResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                              { QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), anOut },
                                                              aUser.Environment(), aDir.path());
    const std::string aConsole = (aResult.myOut + aResult.myErr).toStdString();
    ASSERT_EQ (aResult.myStatus, 3) << aConsole;
    EXPECT_TRUE (aResult.myErr.contains (
        QRegularExpression (QStringLiteral ("\n  ERROR: The solid of body \\d+ of an unnamed part could not be written whole\n"))))
        << aConsole;
    EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("\n  ERROR: A shell of the solid could not be written\n"))) << aConsole;
    for (const char* aClassText : { "BodyConverter", "for solid", "ConvertAsBoundedSurface" }) {
        EXPECT_FALSE (aResult.myErr.contains (QLatin1String (aClassText))) << aConsole;
    }
    EXPECT_GT (VeltoTest::Measure (IGESBridge_Test_ReadPeer<IGESCAFControl_Reader> (anOut)).Faces, 0);
}

// Disc.igs of OCCT's test data (github.com/Open-Cascade-SAS/OCCT, data/iges
// at 284acce0; LGPL-2.1 with the OCCT exception) holds its records one after
// another on one line, a line end after the last only. Cut here to its level
// property, two lines and two arcs, renumbered: the converter reads the 27
// records of 80 columns as OCCT does, and the .brep written holds the four
// edges, their length that of the file by hand (two lines of 111.6, arcs of
// radius 31 and 12.0357 over 0.41197 and 0.93556 radians: 247.231292) and
// their box as OCCT reads them. The line was read as one record and no
// Directory Entry found.
TEST (IGESBridge_Test, RecordsOnOneLineAreReadAsRecords)
{
    static const char THE_DISC[] =
        "HP ME IGES 2D Translator  Windows  Rev. 09.00                           S      1"
        ",,,12HH:\\IGES\\DISC,45HHP ME IGES 2D Translator  Windows  Rev. 09.00,    G      1"
        "19HWindows  Rev. 09.00,32,308,15,308,15,,1.0,2,2HMM,32767,3.2767D1,13H01G      2"
        "0508.094340,7.130824143792539D-10,7.130824143792539D2,,,9,0,13H010508.09G      3"
        "4338;                                                                   G      4"
        "     406       1       0       1       0       0       0       000000201D      1"
        "     406       0       0       1       1       0       0  LEVELS       0D      2"
        "     110       2       0       4      -1       0       0       000010201D      3"
        "     110       0       5       2       0       0       0    LINE       0D      4"
        "     110       4       0       4      -1       0       0       000010201D      5"
        "     110       0       5       2       0       0       0    LINE       0D      6"
        "     100       6       0       1      -1       0       0       000010201D      7"
        "     100       0       8       3       0       0       0     ARC       0D      8"
        "     100       9       0       1      -1       0       0       000010201D      9"
        "     100       0       8       3       0       0       0     ARC       0D     10"
        "406,2,1,2,0,0;                                                         1P      1"
        "110,-5.00716327947665D2,-6.57282414379254D2,0.0,                       3P      2"
        "-6.123163279476649D2,-6.57282414379254D2,0.0,0,0;                      3P      3"
        "110,-5.56516327947665D2,-6.01482414379254D2,0.0,                       5P      4"
        "-5.56516327947665D2,-7.130824143792539D2,0.0,0,0;                      5P      5"
        "100,0.0,-5.218753117962876D2,-5.972824143792539D2,                     7P      6"
        "-5.373753117962876D2,-6.241292018965712D2,-5.253286330122081D2,        7P      7"
        "-6.280894683211625D2,0,0;                                              7P      8"
        "100,0.0,-5.266693809958085D2,-6.40050271522111D2,                      9P      9"
        "-5.162461466716886D2,-6.340324143792539D2,-5.253286330122081D2,        9P     10"
        "-6.280894683211625D2,0,0;                                              9P     11"
        "S      1G      4D     10P     11                                        T      1"
        "\n";
    TornavellTest::User         aUser;
    QTemporaryDir               aDir;
    const TornavellTest::Result aResult =
        TornavellTest::ConvertBytes (aUser.Environment(), aDir.path(), QStringLiteral ("disc.igs"), QByteArray (THE_DISC), QStringLiteral ("disc.brep"));
    const std::string aConsole = (aResult.myOut + aResult.myErr).toStdString();
    ASSERT_EQ (aResult.myStatus, 0) << aConsole;
    EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("ERROR"))) << aConsole;
    EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("80 characters"))) << aConsole;
    IGESControl_Reader aReader;
    ASSERT_EQ (aReader.ReadFile ((aDir.path() + QStringLiteral ("/disc.igs")).toLocal8Bit().constData()), IFSelect_RetDone);
    ASSERT_GT (aReader.TransferRoots(), 0);
    const TopoDS_Shape anOcct = aReader.OneShape();
    TopoDS_Shape       aWritten;
    ASSERT_TRUE (BRepTools::Read (aWritten, (aDir.path() + QStringLiteral ("/disc.brep")).toLocal8Bit().constData(), BRep_Builder()));
    for (const TopoDS_Shape& aShape : { anOcct, aWritten }) {
        TopTools_IndexedMapOfShape anEdges;
        TopExp::MapShapes (aShape, TopAbs_EDGE, anEdges);
        EXPECT_EQ (anEdges.Extent(), 4);
        GProp_GProps aLength;
        BRepGProp::LinearProperties (aShape, aLength);
        EXPECT_NEAR (aLength.Mass(), 247.231292341, 1e-6);
    }
    Bnd_Box aBoxes[2];
    BRepBndLib::Add (anOcct, aBoxes[0], false);
    BRepBndLib::Add (aWritten, aBoxes[1], false);
    double aCorners[2][6];
    for (int i = 0; i < 2; ++i) {
        aBoxes[i].Get (aCorners[i][0], aCorners[i][1], aCorners[i][2], aCorners[i][3], aCorners[i][4], aCorners[i][5]);
    }
    for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR (aCorners[1][k], aCorners[0][k], 1e-6) << k;
    }
}

// A trimmed surface bounded by its surface's own boundary, the colour set
// on the surface it trims (a colour definition) and not on the trimmed
// surface, as in OCCT's bug23591_VZ-387.igs and PRO20359-L*.igs: the face
// is made from the trimmed surface, and the colour reached no shape (the
// native XML held none). The face now takes the surface's colour, one that
// OCCT reads from the file; a colour of the trimmed surface's own wins.
TEST (IGESBridge_Test, FaceTakesTheColourOfTheSurfaceItTrims)
{
    // Entity number, colour field of its Directory Entry.
    const auto aColoured = [] (QByteArray theFile, const std::vector<std::pair<int, int>>& theColours) {
        for (const auto& aColour : theColours) {
            char aTail[16];
            std::snprintf (aTail, sizeof (aTail), "D%7d\n", aColour.first + 1);
            const int aStart = theFile.indexOf (aTail) - 72;
            if (aStart >= 0) {
                theFile.replace (aStart + 16, 8, QByteArray::number (aColour.second).rightJustified (8, ' '));
            }
        }
        return theFile;
    };
    const QByteArray aFile = IGESBridge_Test_IgesFile (
        { "314,0.,100.,0.;",
          "128,1,1,1,1,0,0,1,0,0,0.,0.,1.,1.,0.,0.,1.,1.,1.,1.,1.,1.,0.,0.,0.,10.,0.,0.,0.,10.,0.,10.,10.,0.,0.,1.,0.,1.;",
          "144,3,0,0,0;" });
    const struct
    {
        const char* myWhat;
        int         myOwnColour; //!< the trimmed surface's colour field
        const char* myColour;    //!< the face's colour in the native XML
        const char* myHex;       //!< the same as OCCT writes it
    } THE_CASES[] = {
        { "the surface's colour", 0, "0 1 0 1", "#00FF00" },
        { "its own colour", 2, "1 0 0 1", "#FF0000" },
    };
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myWhat);
        const QByteArray            aBytes = aColoured (aFile, { { 3, -1 }, { 5, aCase.myOwnColour } });
        const TornavellTest::Result aResult =
            TornavellTest::ConvertBytes (aUser.Environment(), aDir.path(), QStringLiteral ("trimmed.igs"), aBytes, QStringLiteral ("trimmed.xml"));
        const std::string aConsole = (aResult.myOut + aResult.myErr).toStdString();
        ASSERT_EQ (aResult.myStatus, 0) << aConsole;
        // The colour of the face's appearance.
        const QString aXml = TornavellTest::ReadText (aDir.path() + QStringLiteral ("/trimmed.xml"));
        const QRegularExpressionMatch aShape = QRegularExpression (QStringLiteral ("<shape ref=\"F[0-9]+\"[^>]* appearance=\"([0-9]+)\"")).match (aXml);
        ASSERT_TRUE (aShape.hasMatch()) << aXml.toStdString();
        const QRegularExpressionMatch anAppearance =
            QRegularExpression (QStringLiteral ("<appearance id=\"%1\" color=\"([0-9]+)\"").arg (aShape.captured (1))).match (aXml);
        ASSERT_TRUE (anAppearance.hasMatch()) << aXml.toStdString();
        const QRegularExpressionMatch aColour =
            QRegularExpression (QStringLiteral ("<color id=\"%1\" value=\"([^\"]*)\"").arg (anAppearance.captured (1))).match (aXml);
        ASSERT_TRUE (aColour.hasMatch()) << aXml.toStdString();
        EXPECT_EQ (aColour.captured (1).toStdString(), aCase.myColour);
        // OCCT reads the colour from the file too.
        Handle (XCAFApp_Application) anApp = XCAFApp_Application::GetApplication();
        Handle (TDocStd_Document) aDoc;
        anApp->NewDocument ("MDTV-XCAF", aDoc);
        IGESCAFControl_Reader aReader;
        aReader.SetColorMode (true);
        ASSERT_EQ (aReader.ReadFile ((aDir.path() + QStringLiteral ("/trimmed.igs")).toLocal8Bit().constData()), IFSelect_RetDone);
        ASSERT_TRUE (aReader.Transfer (aDoc));
        TDF_LabelSequence aLabels;
        XCAFDoc_DocumentTool::ColorTool (aDoc->Main())->GetColors (aLabels);
        std::vector<std::string> anOcct;
        for (const TDF_Label& aLabel : aLabels) {
            Quantity_Color anOcctColour;
            if (XCAFDoc_DocumentTool::ColorTool (aDoc->Main())->GetColor (aLabel, anOcctColour)) {
                anOcct.push_back (Quantity_Color::ColorToHex (anOcctColour).ToCString());
            }
        }
        anApp->Close (aDoc);
        EXPECT_NE (std::find (anOcct.begin(), anOcct.end(), aCase.myHex), anOcct.end());
    }
}


TEST (IGESBridge_ExporterTest, ConstantsAndSettings)
{
    const auto aPlugin = TornavellTest::LoadPlugin ("libIGESBridge.so");
    ASSERT_TRUE (aPlugin);
    EXPECT_TRUE (aPlugin->IDs().contains (THE_IGESBridge_ExporterTest_Exporter));
    EXPECT_EQ (aPlugin->Description (THE_IGESBridge_ExporterTest_Exporter), QStringLiteral ("IGES exporter"));
    const auto anExporter = std::dynamic_pointer_cast<velto::TornavellLib_Exporter> (aPlugin->Create (THE_IGESBridge_ExporterTest_Exporter));
    ASSERT_TRUE (anExporter);
    EXPECT_EQ (anExporter->Format(), QStringLiteral ("IGES"));
    EXPECT_EQ (anExporter->IconId(), QStringLiteral ("ID_IGES"));
    EXPECT_EQ (anExporter->FileExtensions(), QStringList ({ QStringLiteral (".igs"), QStringLiteral (".iges") }));
    EXPECT_TRUE (anExporter->HasOptions());
    EXPECT_TRUE (anExporter->CheckBRepRep());
    const QString aPageFile = QStringLiteral ("qml/desktop/options/IGESBridge_ExporterOptions.qml");
    EXPECT_TRUE (QFile::exists (QStringLiteral (":/") + aPageFile));
    QQmlEngine                     anEngine;
    std::unique_ptr<QQmlComponent> aComponent (anExporter->OptionsComponent (&anEngine));
    ASSERT_TRUE (aComponent);
    EXPECT_EQ (aComponent->url(), QUrl (QStringLiteral ("qrc:/") + aPageFile));

    QTemporaryDir aDir;
    const QString aFile = aDir.path() + QStringLiteral ("/settings.ini");
    {
        QSettings aSettings (aFile, QSettings::IniFormat);
        anExporter->WriteSettings (&aSettings);
    }
    {
        QSettings aSettings (aFile, QSettings::IniFormat);
        EXPECT_EQ (aSettings.value (QStringLiteral ("writer.writemode")).toInt(), 1);
        EXPECT_EQ (aSettings.value (QStringLiteral ("units")).toInt(), 0);
        aSettings.setValue (QStringLiteral ("writer.writemode"), 0);
        aSettings.setValue (QStringLiteral ("units"), 3);
    }
    QObject aPage;
    {
        QSettings aSettings (aFile, QSettings::IniFormat);
        anExporter->ReadSettings (&aSettings);
        anExporter->Reset (&aPage);
    }
    EXPECT_EQ (aPage.property ("writeModeIndex").toInt(), 0);
    EXPECT_EQ (aPage.property ("unitIndex").toInt(), 3);
    // A stored unit past the table is read as millimetres.
    {
        QSettings aSettings (aFile, QSettings::IniFormat);
        aSettings.setValue (QStringLiteral ("units"), 11);
    }
    {
        QSettings aSettings (aFile, QSettings::IniFormat);
        anExporter->ReadSettings (&aSettings);
        anExporter->Reset (&aPage);
    }
    EXPECT_EQ (aPage.property ("unitIndex").toInt(), 0);
}

TEST (IGESBridge_ExporterTest, DefaultsWriteSolidsInMillimetres)
{
    const auto anExporter = IGESBridge_ExporterTest_Exporter();
    ASSERT_TRUE (anExporter);
    velto::ModelData_Model aModel;
    aModel.AddRoot (velto::ModelData_Part (velto::ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (10., 20., 30.).Shape()),
                                           velto::Base_UTF16String ("box")));
    QTemporaryDir aDir;
    const QString aPath = aDir.path() + QStringLiteral ("/box.igs");
    velto::Base_ProgressStatus aStatus;
    ASSERT_TRUE (anExporter->Transfer (aPath, aModel, aStatus));
    const QString aText = TornavellTest::ReadText (aPath);
    EXPECT_TRUE (aText.contains (QStringLiteral ("2HMM"))) << aText.left (400).toStdString();
    EXPECT_TRUE (aText.contains (QRegExp (QStringLiteral ("\\n     186 ")))) << aText.left (800).toStdString();
    const IGESBridge_ExporterTest_Peer aPeer = IGESBridge_ExporterTest_Read (aPath);
    ASSERT_EQ (aPeer.mySolids.size(), 1u);
    EXPECT_NEAR (aPeer.mySolids.front().first, 6000., 6000. * 1e-9);
}

class IGESBridge_ExporterConvertTest : public ::testing::TestWithParam<std::string>
{};

// Each shared IGES file and each smaller shared STEP file to IGES, and the
// IGES files to STEP; OCCT reads the outputs to what it reads from the input.
TEST_P (IGESBridge_ExporterConvertTest, OutputsReadAsTheInput)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       anInput = TornavellTest::DataPath (QString::fromStdString (GetParam()));
    const bool          isIges  = anInput.endsWith (QStringLiteral (".igs")) || anInput.endsWith (QStringLiteral (".iges"));
    const QString       aNative = aDir.path() + QStringLiteral ("/out.xml");
    QStringList         anOutputs { aDir.path() + QStringLiteral ("/out.igs") };
    if (isIges) {
        anOutputs << aDir.path() + QStringLiteral ("/out.step");
    }
    const QString aConverter = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
    TornavellTest::Result aResult = TornavellTest::Run (
        aConverter, QStringList { QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), aNative } + anOutputs, aUser.Environment(), aDir.path());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    // The native file to IGES again.
    const QString anAgain = aDir.path() + QStringLiteral ("/again.igs");
    aResult = TornavellTest::Run (aConverter, { QStringLiteral ("-i"), aNative, QStringLiteral ("-e"), anAgain }, aUser.Environment(), aDir.path());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    anOutputs << anAgain;
    // The kit's IGES reader keeps its own known differences from the kernel's
    // on these files (the spring's face the kernel reads invalid: 2.7e-4 of
    // a volume). A STEP file goes through exact geometry; its edges are
    // written without parameter-space curves (the default), so an edge lying
    // off its surface is projected again: 1.7e-5 of a volume on pmi1.
    const double aTolerance = isIges ? 5e-4 : 3e-5;
    const IGESBridge_ExporterTest_Peer anExpected = IGESBridge_ExporterTest_Read (anInput);
    for (const QString& anOutput : anOutputs) {
        SCOPED_TRACE (anOutput.toStdString());
        const IGESBridge_ExporterTest_Peer aWritten = IGESBridge_ExporterTest_Read (anOutput);
        EXPECT_EQ (aWritten.myFaces, anExpected.myFaces);
        EXPECT_NEAR (aWritten.myArea, anExpected.myArea, aTolerance * anExpected.myArea);
        ASSERT_EQ (aWritten.mySolids.size(), anExpected.mySolids.size());
        for (size_t i = 0; i < anExpected.mySolids.size(); ++i) {
            EXPECT_NEAR (aWritten.mySolids[i].first, anExpected.mySolids[i].first, aTolerance * anExpected.mySolids[i].first) << "volume " << i;
        }
    }
}

// A face on a surface of linear extrusion goes to a tabulated cylinder,
// whose u and v both run over [0, 1] (u along the directrix's range). A tube
// around its seam carries parameter-space curves, preferred to the model's:
// they are written in that parametrisation, and the kernel's reader bounds
// the same face. Before, u was the directrix's own parameter, and the kernel
// read the key models of its own test data up to seven times larger. The
// second directrix's range is as long as the extrusion, so that both
// directions are scaled alike.
TEST (IGESBridge_ExporterTest, TubeOnALinearExtrusionKeepsItsBoundary)
{
    struct Case
    {
        const char* myName;
        double      myFirst, myLast; // the directrix's range
        double      myV1, myV2;      // the tube's extent along the extrusion
    };
    const Case aCases[] = {
        { "range of 3", 1., 4., 5., 25. },
        { "range as long as the extrusion", 5., 25., 3., 23. },
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.myName);
        opencascade::handle<Geom_BSplineCurve> aDirectrix =
            GeomConvert::CurveToBSplineCurve (new Geom_Ellipse (gp_Ax2 (gp_Pnt (0., 0., 0.), gp::DZ()), 30., 12.));
        TColStd_Array1OfReal aKnots (1, aDirectrix->NbKnots());
        aDirectrix->Knots (aKnots);
        BSplCLib::Reparametrize (aCase.myFirst, aCase.myLast, aKnots);
        aDirectrix->SetKnots (aKnots);
        const opencascade::handle<Geom_Surface> aSurface = new Geom_SurfaceOfLinearExtrusion (aDirectrix, gp_Dir (0.2, 0., 1.));
        const TopoDS_Face aFace = BRepBuilderAPI_MakeFace (aSurface, aCase.myFirst, aCase.myLast, aCase.myV1, aCase.myV2, 1e-7);
        GProp_GProps      anArea;
        BRepGProp::SurfaceProperties (aFace, anArea, THE_IGESBridge_ExporterTest_Accuracy);
        ASSERT_GT (anArea.Mass(), 1000.);

        TornavellTest::User aUser;
        QTemporaryDir       aDir;
        const QString       anInput = aDir.path() + QStringLiteral ("/tube.brep");
        ASSERT_TRUE (BRepTools::Write (aFace, anInput.toLocal8Bit().constData()));
        const TornavellTest::Result aResult = TornavellTest::Convert (aUser.Environment(), aDir.path(), anInput, QStringLiteral ("tube.igs"));
        ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("Done."))) << aResult.myOut.toStdString();
        const IGESBridge_ExporterTest_Peer aWritten = IGESBridge_ExporterTest_Read (aDir.path() + QStringLiteral ("/tube.igs"));
        EXPECT_EQ (aWritten.myFaces, 1);
        EXPECT_NEAR (aWritten.myArea, anArea.Mass(), 1e-6 * anArea.Mass());
    }
}

std::vector<std::string> IGESBridge_ExporterTest_Files()
{
    std::vector<std::string> aNames;
    const QDir anIges (TornavellTest::DataPath (QStringLiteral ("iges")));
    for (const QString& aName : anIges.entryList ({ QStringLiteral ("*.igs"), QStringLiteral ("*.iges") }, QDir::Files)) {
        aNames.push_back ("iges/" + aName.toStdString());
    }
    const QDir aStep (TornavellTest::DataPath (QStringLiteral ("step")));
    for (const QFileInfo& aFile : aStep.entryInfoList ({ QStringLiteral ("*.stp"), QStringLiteral ("*.step") }, QDir::Files)) {
        // The largest files are converted by the benchmark.
        if (aFile.size() < 1024 * 1024) {
            aNames.push_back ("step/" + aFile.fileName().toStdString());
        }
    }
    return aNames;
}

INSTANTIATE_TEST_SUITE_P (SharedFiles, IGESBridge_ExporterConvertTest, ::testing::ValuesIn (IGESBridge_ExporterTest_Files()),
                          [] (const ::testing::TestParamInfo<std::string>& theInfo) {
                              std::string aName = theInfo.param;
                              for (char& aChar : aName) {
                                  aChar = std::isalnum (static_cast<unsigned char> (aChar)) ? aChar : '_';
                              }
                              return aName;
                          });

// A planar face in inches, test/test_io/testfile.igs of pythonocc-core
// (github.com/tpaviot/pythonocc-core, LGPL-3.0), kept in data/ three ways:
// with the Hollerith count of its file name mended (h_in.igs, unit flag 1
// and name "IN"), that file with unit flag 77 (h_f77.igs), and the file as
// pythonocc-core has it, its count 38 for a name of 32 characters
// (testfile_in.igs), which shifted every Global parameter after it. Both
// damaged files were read in millimetres, 645 times too small in area,
// silently: the name is taken where the flag is none of IGES's, the string
// is read up to its delimiter, and each says the unit it reads. The STL's
// area is OCCT's area of the mended file.
TEST (IGESBridge_Test, UnitOfADamagedGlobalSectionIsReadAndTold)
{
    const struct
    {
        const char* myName;
        const char* myWarning;
    } THE_CASES[] = {
        { "h_f77.igs", "WARNING: The Global section's unit flag 77 is none of IGES's (1 to 11); its unit name \"IN\" is taken: "
                       "lengths are read in inches" },
        { "testfile_in.igs", "WARNING: The Global section's parameter 4, a string of 38 characters by its count, does not end at a "
                             "delimiter: it is read as the 32 characters up to the next one, and lengths in inches" },
    };
    const VeltoTest::ShapeMeasures aPeer = VeltoTest::Measure (IGESBridge_Test_ReadPeer<IGESCAFControl_Reader> (IGESBridge_Test_Data ("h_in.igs")), 1e-9);
    ASSERT_EQ (aPeer.Faces, 1);
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        QTemporaryDir               aDir;
        const QString               anOut   = aDir.path() + QStringLiteral ("/face.stl");
        const TornavellTest::Result aResult = IGESBridge_Test_Convert (IGESBridge_Test_Data (aCase.myName), anOut, aDir);
        ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        EXPECT_TRUE (aResult.myErr.contains (QString::fromLatin1 (aCase.myWarning))) << aResult.myErr.toStdString();
        EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("ERROR"))) << aResult.myErr.toStdString();
        EXPECT_NEAR (TornavellTest::StlArea (anOut), aPeer.Area, 1e-6 * aPeer.Area);
    }
}

// A pointer that is no sequence number of a Directory Entry ("inf", "-3",
// an even number, one past the directory) was read as none, silently: a
// face lost its name (the property pointer) or its colour (the negated
// pointer of its directory entry's colour field) with status 0, and a
// trimmed surface its surface with only the converter's own ERROR that it
// found none. Such a pointer is damage: an ERROR names the entity, the
// parameter (or the directory field) and what it holds, and the status says
// the loss; an associativity's pointer, which the reader passes over, is a
// WARNING. A legal negated colour pointer and an empty parameter (none) say
// nothing, nor does "+3", an IGES integer, which is now read as the
// pointer it is, nor the colour's name (a string holding a delimiter, once
// read as the count of associativities after it). The file: a green plate
// named by a property, as OCCT reads it; what OCCT reads of the STEP
// written keeps the name and the colour but where their pointer is damaged.
TEST (IGESBridge_Test, MalformedPointerIsToldWithItsEntityAndParameter)
{
    const auto aPlate = [] (const char* theProperties, const char* theColour) {
        QByteArray aFile = IGESBridge_Test_IgesFile (
          { "314,0.,100.,0.,8Hgreen,ok;", "406,1,5Hplate;",
            std::string ("128,1,1,1,1,0,0,1,0,0,0.,0.,1.,1.,0.,0.,1.,1.,1.,1.,1.,1.,0.,0.,0.,10.,0.,0.,0.,10.,0.,10.,10.,0.,0.,1.,0.,1.,")
              + theProperties });
        // The name property is of form 15; the plate's colour field points to the colour.
        aFile.replace (aFile.indexOf ("D      4\n") - 72 + 32, 8, "      15");
        aFile.replace (aFile.indexOf ("D      6\n") - 72 + 16, 8, QByteArray (theColour).rightJustified (8, ' '));
        return aFile;
    };
    // The names and colours OCCT reads from a file.
    const auto aNamesAndColours = [] (const QString& thePath) {
        std::set<std::string> aFound;
        TornavellTest::VisitXcaf (thePath, [&] (const Handle (TDocStd_Document)& theDoc) {
            TDF_LabelSequence aShapes;
            XCAFDoc_DocumentTool::ShapeTool (theDoc->Main())->GetShapes (aShapes);
            for (const TDF_Label& aLabel : aShapes) {
                Handle (TDataStd_Name) aName;
                if (aLabel.FindAttribute (TDataStd_Name::GetID(), aName)) {
                    aFound.insert (TCollection_AsciiString (aName->Get()).ToCString());
                }
            }
            TDF_LabelSequence aColours;
            XCAFDoc_DocumentTool::ColorTool (theDoc->Main())->GetColors (aColours);
            for (const TDF_Label& aLabel : aColours) {
                Quantity_Color aColour;
                if (XCAFDoc_DocumentTool::ColorTool (theDoc->Main())->GetColor (aLabel, aColour)) {
                    aFound.insert (Quantity_Color::ColorToHex (aColour).ToCString());
                }
            }
        });
        return aFound;
    };
    TornavellTest::User aUser;
    {
        QTemporaryDir aDir;
        const QString anIntact = aDir.path() + QStringLiteral ("/plate.igs");
        ASSERT_TRUE (TornavellTest::WriteBytes (anIntact, aPlate ("0,1,3;", "-1")));
        const std::set<std::string> aPeer = aNamesAndColours (anIntact);
        ASSERT_TRUE (aPeer.count ("plate") && aPeer.count ("#00FF00")) << ::testing::PrintToString (aPeer);
    }
    const char* const THE_PROPERTY = "Entity #5 (type 128): its parameter 40 (a property) holds ";
    const struct
    {
        const char* myProperties;
        const char* myColour;
        std::string myTold; //!< empty: nothing told
        bool        myIsLoss;
        bool        myHasName;
        bool        myHasColour;
    } THE_CASES[] = {
        { "0,1,inf;", "-1", THE_PROPERTY + std::string ("\"inf\", which is no pointer"), true, false, true },
        { "0,1,-3;", "-1", THE_PROPERTY + std::string ("\"-3\", which is no pointer"), true, false, true },
        { "0,1,9;", "-1", THE_PROPERTY + std::string ("\"9\", which names no directory entry of the file (the last is #5)"), true, false, true },
        { "0,1,4;", "-1", THE_PROPERTY + std::string ("\"4\", which names no directory entry of the file (the last is #5)"), true, false, true },
        { "0,1,3;", "-7",
          "Entity #5 (type 128): the colour field of its directory entry holds \"-7\", which names no directory entry of the file (the last is #5)",
          true, true, false },
        { "0,1,3;", "inf", "Entity #5 (type 128): the colour field of its directory entry holds \"inf\", which is no number", true, true, false },
        { "1,inf,1,3;", "-1", "Entity #5 (type 128): its parameter 39 (an associativity) holds \"inf\", which is no pointer", false, true, true },
        { "0,1,+3;", "-1", "", false, true, true },
        { "0,2,,3;", "-1", "", false, true, true },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (std::string (aCase.myProperties) + " " + aCase.myColour);
        QTemporaryDir               aDir;
        const TornavellTest::Result aResult = TornavellTest::ConvertBytes (aUser.Environment(), aDir.path(), QStringLiteral ("plate.igs"),
                                                                           aPlate (aCase.myProperties, aCase.myColour), QStringLiteral ("plate.step"));
        const std::string aConsole = (aResult.myOut + aResult.myErr).toStdString();
        EXPECT_EQ (aResult.myStatus, aCase.myIsLoss ? 3 : 0) << aConsole;
        if (aCase.myTold.empty()) {
            EXPECT_TRUE (aResult.myErr.isEmpty()) << aConsole;
        } else if (aCase.myIsLoss) {
            EXPECT_TRUE (aResult.myErr.contains (QString::fromStdString ("ERROR: Invalid file: " + aCase.myTold
                                                                         + ": it is read as none, and what it points to is lost\n")))
              << aConsole;
        } else {
            EXPECT_TRUE (aResult.myErr.contains (QString::fromStdString ("WARNING: " + aCase.myTold + ": the reader passes it over, and nothing is lost\n")))
              << aConsole;
            EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("ERROR"))) << aConsole;
        }
        const std::set<std::string> aRead = aNamesAndColours (aDir.path() + QStringLiteral ("/plate.step"));
        EXPECT_EQ (aRead.count ("plate") != 0, aCase.myHasName) << ::testing::PrintToString (aRead);
        EXPECT_EQ (aRead.count ("#00FF00") != 0, aCase.myHasColour) << ::testing::PrintToString (aRead);
    }

    // A trimmed surface of the shared cone whose surface pointer is damaged:
    // the face is lost, and the pointer is named before the conversion's
    // own error.
    const QString    aConePath = TornavellTest::DataPath (QStringLiteral ("iges/OCC8842_cone_CATIA.igs"));
    const QByteArray aCone     = TornavellTest::ReadBytes (aConePath);
    const QByteArray aTrimmed  = "144,5,1,0,17,0,0;   ";
    ASSERT_EQ (aCone.count (aTrimmed), 1);
    QTemporaryDir               aDir;
    const TornavellTest::Result aResult = TornavellTest::ConvertBytes (aUser.Environment(), aDir.path(), QStringLiteral ("cone.igs"),
                                                                       QByteArray (aCone).replace (aTrimmed, "144,inf,1,0,17,0,0; "),
                                                                       QStringLiteral ("cone.step"));
    const std::string aConsole = (aResult.myOut + aResult.myErr).toStdString();
    EXPECT_EQ (aResult.myStatus, 3) << aConsole;
    EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("ERROR: Invalid file: Entity #19 (type 144): its parameter 1 (surface) holds \"inf\", "
                                                         "which is no pointer: it is read as none, and what it points to is lost\n")))
      << aConsole;
    EXPECT_EQ (VeltoTest::Measure (IGESBridge_Test_ReadPeer<STEPCAFControl_Reader> (aDir.path() + QStringLiteral ("/cone.step"))).Faces + 1,
               VeltoTest::Measure (IGESBridge_Test_ReadPeer<IGESCAFControl_Reader> (aConePath)).Faces);
}
