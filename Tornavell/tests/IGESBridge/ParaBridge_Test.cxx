// The Parasolid plug-in as the applications load it: its constants, the
// files its exporter writes, and tornavellconv converting STEP to XT and
// back, checked against OCCT's reading of the STEP files.

#include <Velto/tests/common/VeltoShapeMeasures.hxx>
#include <Velto/tests/common/VeltoTestShapes.hxx>

#include <Base_ProgressStatus.hxx>
#include <Base_Settings.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ParaBase_Model.hxx>
#include <ParaBase_Types.hxx>
#include <ParaSchema_EDGE.hxx>
#include <ParaSchema_VERTEX.hxx>
#include <Para_Reader_Private.hxx>
#include <TornavellLib_Exporter.hxx>
#include <TornavellLib_Importer.hxx>
#include <TornavellTest.hxx>
#include <TornavellTest_Models.hxx>
#include <TornavellTest_Plugins.hxx>
#include <UZBase_Plugin.hxx>

#include <BRepAdaptor_Surface.hxx>
#include <Geom_Surface.hxx>
#include <Bnd_Box.hxx>
#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRepLProp_SLProps.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Circle.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Poly_Triangulation.hxx>
#include <Quantity_ColorRGBA.hxx>
#include <RWStl.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <STEPControl_Reader.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Wire.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFPrs.hxx>
#include <XCAFPrs_DocumentExplorer.hxx>
#include <XCAFPrs_IndexedDataMapOfShapeStyle.hxx>
#include <XCAFPrs_Style.hxx>
#include <gp_Pln.hxx>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <tuple>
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

//! Where the number theValue, a whole token, lies in the text of an XT
//! file, and its length there: the writer may break a line inside a token.
//! -1 when it is not there.
int ParaBridge_Test_FindNumber (const QByteArray& theText, const char* theValue, size_t& theLength)
{
    QString aPattern;
    for (const char* p = theValue; *p; ++p) {
        aPattern += QRegularExpression::escape (QString (QLatin1Char (*p))) + (p[1] ? QStringLiteral ("\\n?") : QString());
    }
    const QRegularExpressionMatch aMatch =
        QRegularExpression (QStringLiteral ("(?<![0-9.e+-])") + aPattern + QStringLiteral ("(?=\\n? )")).match (QString::fromLatin1 (theText));
    theLength = aMatch.hasMatch() ? static_cast<size_t> (aMatch.capturedLength()) : 0;
    return aMatch.hasMatch() ? aMatch.capturedStart() : -1;
}

//! Writes theText with theLength bytes at theAt replaced by theValue to
//! thePath, as a damaged file has the number; false when it cannot.
bool ParaBridge_Test_WriteDamaged (const QString& thePath, const QByteArray& theText, int theAt, size_t theLength,
                                   const char* theValue = "1e10")
{
    QFile aFile (thePath);
    return aFile.open (QIODevice::WriteOnly)
        && aFile.write (QByteArray (theText).replace (theAt, static_cast<int> (theLength), theValue)) > 0;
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

//! TornavellTest::MoebiusBand as a sheet body named "plate body", red, its
//! second face blue, in a part named "plate", saved as a native file to
//! thePath; false when it cannot.
bool ParaBridge_Test_WriteSplitPlate (const QString& thePath)
{
    const TopoDS_Shell aShell = TornavellTest::MoebiusBand();
    TopoDS_Iterator    aFaces (aShell);
    aFaces.Next();
    const TopoDS_Shape                  aBlue = aFaces.Value();
    velto::ModelData_BRepRepresentation aRep (aShell);
    const velto::ModelData_Body         aBody = aRep.Get().Element (0);
    aRep.SetName (aBody, velto::Base_UTF16String ("plate body"));
    aRep.SetAppearance (aBody, velto::ModelData_Appearance (velto::ModelData_Color (1.f, 0.f, 0.f)));
    aRep.SetAppearance (aBlue, velto::ModelData_Appearance (velto::ModelData_Color (0.f, 0.f, 1.f)));
    velto::ModelData_Model aModel;
    aModel.AddRoot (velto::ModelData_Part (aRep, velto::Base_UTF16String ("plate")));
    return aModel.Save (velto::Base_UTF16String (thePath.toUtf8().constData()));
}

//! The kernel's XDE reading of a STEP file: the names of the parts and
//! the colour each face shows (its own, else the nearest one above it).
struct ParaBridge_Test_Styles
{
    std::multiset<std::string> myParts;
    std::multiset<std::string> myFaces;
};

ParaBridge_Test_Styles ParaBridge_Test_ReadStyles (const QString& thePath)
{
    ParaBridge_Test_Styles aResult;
    Handle (TDocStd_Document) aDoc;
    XCAFApp_Application::GetApplication()->NewDocument ("MDTV-XCAF", aDoc);
    STEPCAFControl_Reader aReader;
    aReader.SetNameMode (true);
    aReader.SetColorMode (true);
    if (aReader.ReadFile (thePath.toLocal8Bit().constData()) != IFSelect_RetDone || !aReader.Transfer (aDoc)) {
        XCAFApp_Application::GetApplication()->Close (aDoc);
        return aResult;
    }
    for (XCAFPrs_DocumentExplorer anExp (aDoc, XCAFPrs_DocumentExplorerFlags_OnlyLeafNodes); anExp.More(); anExp.Next()) {
        const XCAFPrs_DocumentNode& aNode = anExp.Current();
        Handle (TDataStd_Name)      aName;
        aResult.myParts.insert (aNode.RefLabel.FindAttribute (TDataStd_Name::GetID(), aName)
                                    ? TCollection_AsciiString (aName->Get()).ToCString() : "");
        XCAFPrs_IndexedDataMapOfShapeStyle aStyles;
        XCAFPrs::CollectStyleSettings (aNode.RefLabel, TopLoc_Location(), aStyles);
        TopTools_IndexedMapOfShape aFaces;
        TopExp::MapShapes (XCAFDoc_ShapeTool::GetShape (aNode.RefLabel), TopAbs_FACE, aFaces);
        std::vector<XCAFPrs_Style> aFaceStyles (static_cast<size_t> (aFaces.Extent()), aNode.Style);
        // Larger shapes first, so that a face's own style is applied last.
        for (const TopAbs_ShapeEnum aKind : { TopAbs_COMPOUND, TopAbs_SOLID, TopAbs_SHELL, TopAbs_FACE }) {
            for (int s = 1; s <= aStyles.Extent(); ++s) {
                if (aStyles.FindKey (s).ShapeType() != aKind && !(aKind == TopAbs_COMPOUND && aStyles.FindKey (s).ShapeType() < TopAbs_SOLID)) {
                    continue;
                }
                TopTools_IndexedMapOfShape aCovered;
                TopExp::MapShapes (aStyles.FindKey (s), TopAbs_FACE, aCovered);
                for (int f = 1; f <= aCovered.Extent(); ++f) {
                    const int anIndex = aFaces.FindIndex (aCovered (f));
                    if (anIndex > 0 && aStyles (s).IsSetColorSurf()) {
                        aFaceStyles[static_cast<size_t> (anIndex - 1)] = aStyles (s);
                    }
                }
            }
        }
        for (const XCAFPrs_Style& aStyle : aFaceStyles) {
            char aText[64] = "none";
            if (aStyle.IsSetColorSurf()) {
                double aR = 0., aG = 0., aB = 0.;
                aStyle.GetColorSurf().Values (aR, aG, aB, Quantity_TOC_sRGB);
                std::snprintf (aText, sizeof (aText), "%.3f %.3f %.3f", aR, aG, aB);
            }
            aResult.myFaces.insert (aText);
        }
    }
    XCAFApp_Application::GetApplication()->Close (aDoc);
    return aResult;
}

//! The run of the converter on theBox with theOld replaced by theNew, to
//! box.stl in theDir, and the triangles OCCT reads from it (-1 unread).
TornavellTest::Result ParaBridge_Test_ConvertDamaged (const TornavellTest::User& theUser,
                                                      const QTemporaryDir&       theDir,
                                                      const QByteArray&          theBox,
                                                      const QByteArray&          theOld,
                                                      const QByteArray&          theNew,
                                                      int&                       theTriangles)
{
    const QString anInput = theDir.path() + QStringLiteral ("/box.x_t");
    const QString anOutput = theDir.path() + QStringLiteral ("/box.stl");
    QFile::remove (anOutput);
    EXPECT_TRUE (TornavellTest::WriteBytes (anInput, QByteArray (theBox).replace (theOld, theNew)));
    const TornavellTest::Result aResult =
        TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                            { QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), QStringLiteral ("box.stl") }, theUser.Environment(), theDir.path());
    const Handle (Poly_Triangulation) aMesh = RWStl::ReadFile (anOutput.toLocal8Bit().constData());
    theTriangles = aMesh.IsNull() ? -1 : aMesh->NbTriangles();
    return aResult;
}

//! The values a status takes, as the importer's steps move it.
class ParaBridge_Test_Values : public velto::Base_ProgressStatus::Observer
{
public:
    void ChangedValue (const velto::Base_ProgressStatus& theStatus) override { myValues.push_back (theStatus.Value()); }
    void Completed (const velto::Base_ProgressStatus&) override {}

    std::vector<float> myValues;
};

//! The face's normal, as its orientation turns it, at the middle of its
//! parameter range.
gp_Dir ParaBridge_Test_MiddleNormal (const TopoDS_Face& theFace)
{
    double aU1 = 0., aU2 = 0., aV1 = 0., aV2 = 0.;
    BRepTools::UVBounds (theFace, aU1, aU2, aV1, aV2);
    const BRepAdaptor_Surface aSurface (theFace);
    BRepLProp_SLProps         aProps (aSurface, 0.5 * (aU1 + aU2), 0.5 * (aV1 + aV2), 1, 1e-9);
    gp_Dir                    aNormal = aProps.Normal();
    return theFace.Orientation() == TopAbs_REVERSED ? aNormal.Reversed() : aNormal;
}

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
        size_t    aLength = 0;
        const int aAt     = ParaBridge_Test_FindNumber (aText, aValue, aLength);
        if (aAt < 0) {
            ADD_FAILURE() << "the XT writer no longer writes " << aValue << ": pick another value of a pcurve for this fixture";
            continue;
        }
        const QString aDamaged = aDir.path() + QStringLiteral ("/damaged.x_t");
        ASSERT_TRUE (ParaBridge_Test_WriteDamaged (aDamaged, aText, aAt, aLength));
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
// the output as many faces as from the screw. The torus that curve bounds
// is healed 71 mm tolerant on a face 20 mm across (OCCT measures it 5.7e13
// mm2 against 138): a loss, told naming its face.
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
    size_t           aLength = 0;
    const int        aAt    = ParaBridge_Test_FindNumber (aText, aValue, aLength);
    ASSERT_GE (aAt, 0) << "the XT writer no longer writes " << aValue << ": pick another control point value for this fixture";
    const QString aDamaged = aDir.path() + QStringLiteral ("/damaged.x_t");
    ASSERT_TRUE (ParaBridge_Test_WriteDamaged (aDamaged, aText, aAt, aLength));
    const QString aBRep = aDir.path() + QStringLiteral ("/damaged.brep");
    aResult = TornavellTest::Run (aConverter, { QStringLiteral ("-i"), aDamaged, QStringLiteral ("-e"), aBRep }, aUser.Environment(), aDir.path());
    ASSERT_EQ (3, aResult.myStatus) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    const QString aConsole = aResult.myOut + aResult.myErr;
    EXPECT_EQ (aConsole.count (QRegularExpression (QStringLiteral ("ERROR: XT node \\d+ \\(FACE\\): healing left its edges up to 0\\.07\\d* m "
                                                                   "tolerant, more than the 0\\.02\\d* m across the face"))),
               1)
        << aConsole.toStdString();
    EXPECT_EQ (aConsole.count (QStringLiteral ("WARNING: A curve has a control point a million times farther off")), 1)
        << aConsole.toStdString();
    TopoDS_Shape aRead;
    BRep_Builder aBuilder;
    ASSERT_TRUE (BRepTools::Read (aRead, aBRep.toLocal8Bit().constData(), aBuilder));
    EXPECT_EQ (VeltoTest::Measure (aRead, 1e-7).Faces, VeltoTest::Measure (ParaBridge_Test_ReadStep (aScrew), 1e-7).Faces);
}

// PRO20359-L1.igs written as text XT with one control point value of the
// parameter-space curve of an edge on a B-spline surface ([0, 8] by
// [0, 4]) changed from 3.99243 to 2147483648: the edge's curve, the
// surface extended that far, reached 1e43 mm, and its meshing ran past 400 s
// and 9 GB. The curve is refused naming its node, and the rest of the face
// is written.
// A solid of two shells holding the same 24 faces (the prism of a base of 22
// sides, and a shell of its faces), written as XT by the converter and read
// back under a cap of the address space: the healing built its solids anew
// for each shared face, doubling them each time (2^24), past any memory.
// Now the copy is left out: OCCT reads from the output the prism, valid,
// of the prism's volume.
TEST (ParaBridge_Test, ShellsSharingAllFacesHealInBoundedMemory)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const TopoDS_Shape aPrism = VeltoTest::PrismOf24Faces();
    const TopoDS_Shape aShell = TopoDS_Iterator (aPrism).Value();
    const TopoDS_Shape aSolid = VeltoTest::SolidOfShells ({ aShell, VeltoTest::ShellOfFaces (aShell, 24) });
    BRep_Builder       aBuilder;
    const QString aSource = aDir.path() + QStringLiteral ("/shared.brep");
    ASSERT_TRUE (BRepTools::Write (aSolid, aSource.toLocal8Bit().constData()));
    const QString         anXT    = aDir.path() + QStringLiteral ("/shared.x_t");
    TornavellTest::Result aResult = TornavellTest::Convert (aUser.Environment(), aDir.path(), aSource, QStringLiteral ("shared.x_t"));
    ASSERT_EQ (0, aResult.myStatus) << aResult.myOut.toStdString() << aResult.myErr.toStdString();

    const QString aBack      = aDir.path() + QStringLiteral ("/back.brep");
    const QString aConverter = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
    const QString aPrlimit   = QStandardPaths::findExecutable (QStringLiteral ("prlimit"));
    const QStringList anArgs { QStringLiteral ("-i"), anXT, QStringLiteral ("-e"), aBack };
    aResult = aPrlimit.isEmpty() ? TornavellTest::Run (aConverter, anArgs, aUser.Environment(), aDir.path())
                                 : TornavellTest::Run (aPrlimit, QStringList { QStringLiteral ("--as=1500000000"), aConverter } + anArgs,
                                                       aUser.Environment(), aDir.path());
    ASSERT_EQ (0, aResult.myStatus) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("Importing ") + anXT + QStringLiteral ("...Done.")))
        << aResult.myOut.toStdString();
    EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("Exporting ") + aBack + QStringLiteral ("...Done.")))
        << aResult.myOut.toStdString();
    EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("ERROR"))) << aResult.myErr.toStdString();
    TopoDS_Shape aRead;
    ASSERT_TRUE (BRepTools::Read (aRead, aBack.toLocal8Bit().constData(), aBuilder));
    const VeltoTest::ShapeMeasures aMeasures = VeltoTest::Measure (aRead);
    const VeltoTest::ShapeMeasures anExpected = VeltoTest::Measure (aPrism);
    EXPECT_EQ (aMeasures.Solids, 1);
    EXPECT_EQ (aMeasures.Shells, 1);
    EXPECT_EQ (aMeasures.Faces, 24);
    EXPECT_TRUE (aMeasures.IsValid);
    EXPECT_NEAR (aMeasures.Volume, anExpected.Volume, 1e-6 * anExpected.Volume);
}

class ParaBridge_ConvertTest : public ::testing::Test, public TornavellTest::Workspace
{};

TEST_F (ParaBridge_ConvertTest, PCurveFarOutsideItsSurfaceIsRefused)
{
    TornavellTest::Result aResult =
        Convert ({ QStringLiteral ("-i"), TornavellTest::DataPath (QStringLiteral ("iges/PRO20359-L1.igs")), QStringLiteral ("-e"), Path ("part.x_t") });
    ASSERT_EQ (0, aResult.myStatus) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    const QByteArray aText   = ParaBridge_Test_Read (Path ("part.x_t"));
    size_t           aLength = 0;
    const int        aAt     = ParaBridge_Test_FindNumber (aText, "3.99243", aLength);
    ASSERT_GE (aAt, 0) << "the XT writer no longer writes 3.99243: pick another value of a pcurve for this fixture";
    ASSERT_TRUE (ParaBridge_Test_WriteDamaged (Path ("damaged.x_t"), aText, aAt, aLength, "2147483648"));
    aResult = Convert ({ QStringLiteral ("-i"), Path ("damaged.x_t"), QStringLiteral ("-e"), Path ("damaged.stl") });
    const std::string aConsole = (aResult.myOut + aResult.myErr).toStdString();
    ASSERT_EQ (3, aResult.myStatus) << aConsole;
    EXPECT_TRUE (aResult.myErr.contains (QRegularExpression (QStringLiteral (
        "ERROR: XT node \\d+ \\(SP_CURVE\\): its curve reaches u = 2\\.15e\\+09, far outside the range \\[0, 8\\] of its surface: "
        "the edges on it are lost, and their faces misshapen or lost"))))
        << aConsole;
    const Handle (Poly_Triangulation) aMesh = RWStl::ReadFile (Path ("damaged.stl").toLocal8Bit().constData());
    ASSERT_FALSE (aMesh.IsNull());
    EXPECT_GT (aMesh->NbTriangles(), 0);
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

// Bodies the XT writer splits, through the converter: a sheet whose faces
// no turning makes agree along their shared edges (a Moebius band) becomes
// sheet bodies of faces that agree, and the IFC slab's loose faces one
// sheet body each. Every
// piece carries its body's name and colour, and a face's own colour stays
// on it: written to XT and converted on to STEP, the kernel reads the same
// face colours and part names as in the STEP written from the source at
// once.
TEST (ParaBridge_Test, SplitBodiesKeepNamesAndColours)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aPlate = aDir.path() + QStringLiteral ("/plate.xml");
    ASSERT_TRUE (ParaBridge_Test_WriteSplitPlate (aPlate));
    // The source, a line the XT writer logs, the name of each read part
    // (empty: one of those the direct conversion shows).
    const std::tuple<QString, QString, std::string> aSources[] = {
        { aPlate, QStringLiteral ("WARNING: XT writer: body 1 of \"plate\": its faces run the same way along a shared edge however they are turned"),
          "plate body" },
        { TornavellTest::DataPath (QStringLiteral ("ifc/SmallModelIfc2x3.ifc")), QString(), "" },
    };
    for (const auto& aCase : aSources) {
        const QString&     aSource = std::get<0> (aCase);
        const std::string& aPiece  = std::get<2> (aCase);
        SCOPED_TRACE (aSource.toStdString());
        const TornavellTest::Result aDirect = TornavellTest::Convert (aUser.Environment(), aDir.path(), aSource, QStringLiteral ("direct.step"));
        ASSERT_EQ (0, aDirect.myStatus) << aDirect.myOut.toStdString() << aDirect.myErr.toStdString();
        const ParaBridge_Test_Styles anExpected = ParaBridge_Test_ReadStyles (aDir.path() + QStringLiteral ("/direct.step"));
        ASSERT_FALSE (anExpected.myFaces.empty());
        EXPECT_NE (anExpected.myFaces.count ("none"), anExpected.myFaces.size());
        for (const QString& anXT : { QStringLiteral ("split.x_t"), QStringLiteral ("split.x_b") }) {
            SCOPED_TRACE (anXT.toStdString());
            const TornavellTest::Result aWrite = TornavellTest::Convert (aUser.Environment(), aDir.path(), aSource, anXT);
            ASSERT_EQ (0, aWrite.myStatus) << aWrite.myOut.toStdString() << aWrite.myErr.toStdString();
            EXPECT_TRUE (aWrite.myErr.contains (std::get<1> (aCase))) << aWrite.myErr.toStdString();
            const TornavellTest::Result aBack =
                TornavellTest::Convert (aUser.Environment(), aDir.path(), aDir.path() + QLatin1Char ('/') + anXT, QStringLiteral ("back.step"));
            ASSERT_EQ (0, aBack.myStatus) << aBack.myOut.toStdString() << aBack.myErr.toStdString();
            const ParaBridge_Test_Styles aRead = ParaBridge_Test_ReadStyles (aDir.path() + QStringLiteral ("/back.step"));
            EXPECT_EQ (anExpected.myFaces, aRead.myFaces);
            for (const std::string& aName : aRead.myParts) {
                EXPECT_TRUE (aPiece.empty() ? anExpected.myParts.count (aName) > 0 : aName == aPiece) << aName;
            }
        }
    }
}

// The shared box with one link of its topology replaced by 2147483648, a
// tag no record carries, through the converter: the reader names the node
// whose link is lost, the node whose face is left open is told as lost
// content, and the run ends with losses; OCCT reads from the STL file
// written fewer than the undamaged box's 12 triangles. Each lost a face's
// triangles with status 0 (10 or 11 of the 12).
TEST (ParaBridge_Test, LostTopologyLinkIsALoss)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QByteArray    aBox = ParaBridge_Test_Read (TornavellTest::DataPath (QStringLiteral ("xt/native-rgb-box.x_t")));
    // Edge 40: its first fin, its second fin, its curve; fin 42 (of loop
    // 28): loop, forward, backward, vertex, other, edge, curve, next, sense.
    const QByteArray anEdge = "16 40 40 0 ?42 0 43 41 0 0 1";
    const QByteArray aFin   = "17 42 0 28 45 51 7 83 40 0 79 +";
    ASSERT_EQ (aBox.count (anEdge), 1);
    ASSERT_EQ (aBox.count (aFin), 1);
    const struct
    {
        const char* myWhat;
        QByteArray  myOld;
        QByteArray  myNew;
        const char* myNode; //!< the tag whose link the reader names
        const char* myLost;
    } aCases[] = {
        { "the edge's curve", anEdge, "16 40 40 0 ?42 0 43 2147483648 0 0 1", "tag 40 (EDGE)",
          "ERROR: XT node 40 (EDGE) has no curve, nor any fin of it: the edge and the faces it bounds are lost" },
        { "a fin's vertex", aFin, "17 42 0 28 45 51 2147483648 83 40 0 79 +", "tag 42 (HALFEDGE)",
          "ERROR: XT node 40 (EDGE) has lost one of its vertices: the faces it bounds are left open" },
        { "a fin's other fin", aFin, "17 42 0 28 45 51 7 2147483648 40 0 79 +", "tag 42 (HALFEDGE)",
          "ERROR: XT node 40 (EDGE) has lost one of its vertices: the faces it bounds are left open" },
        { "a fin's edge", aFin, "17 42 0 28 45 51 7 83 2147483648 0 79 +", "tag 42 (HALFEDGE)",
          "ERROR: XT node 28 (LOOP): 1 of its 4 fins give no edge: its face is left open" },
        { "a fin's forward fin", aFin, "17 42 0 28 2147483648 51 7 83 40 0 79 +", "tag 42 (HALFEDGE)",
          "ERROR: XT node 28 (LOOP): its fins do not close in a ring (after 1 of them): its face is left open" },
    };
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.myWhat);
        int                         aTriangles = 0;
        const TornavellTest::Result aResult    = ParaBridge_Test_ConvertDamaged (aUser, aDir, aBox, aCase.myOld, aCase.myNew, aTriangles);
        const std::string           aConsole   = (aResult.myOut + aResult.myErr).toStdString();
        EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("WARNING: XT data: 1 nodes refer to tags that no record carries (the first: %1); "
                                                             "those references are left empty")
                                                 .arg (QString::fromLatin1 (aCase.myNode))))
            << aConsole;
        EXPECT_TRUE (aResult.myErr.contains (QString::fromLatin1 (aCase.myLost))) << aConsole;
        EXPECT_EQ (3, aResult.myStatus) << aConsole;
        EXPECT_TRUE (aResult.myOut.endsWith (QStringLiteral ("Done, with losses: see the errors above\n"))) << aConsole;
        EXPECT_GT (aTriangles, 0) << aConsole;
        EXPECT_LT (aTriangles, 12) << aConsole;
    }
}

// The shared box with one number of its geometry or one link of its chains
// damaged, through the converter. A vertex that lies off its edge's line, an
// edge whose line runs against it, an edge that lost both vertices, faces
// its shell's chain does not reach, a face whose plane misses its edges and
// a fin whose edge is read as a record of another type (its type number
// damaged): each is an error naming the node, and the run ends with losses;
// OCCT reads from the STL file written fewer than the box's 12 triangles,
// but for the plane's face, which the mesher lays along its edges (as the
// same damage of a disc's plane loses triangles, it is no less an error).
// Each kept 2 to 10 triangles with status 0 and no word (the point with a
// warning of the mesher only, the other type with a warning of tags no
// record carries), the plane's face 12 with no word. The shared three-body
// cone, written to XT by the converter, loses a body by its shell link, its
// one face or the list of parts: the node is named at error level, so are
// the bodies not converted, and OCCT reads fewer triangles than from the
// undamaged file; each ended with status 0, the body told as a warning or,
// for the list, not at all. A circle of the cone whose centre or radius is
// 1e300 or nan is refused, naming the circle or the edge left without a
// curve; with 1e300 the run crashed in the healing of the edges and hung.
// A direction of a circle, a line or a spun surface that is no unit vector
// or not square to its reference direction is told naming the node, and so
// is a face on a spun line whose edges the damage left off it.
TEST (ParaBridge_Test, DamagedGeometryOrChainIsTold)
{
    TornavellTest::User         aUser;
    QTemporaryDir               aDir;
    const QByteArray            aBox = ParaBridge_Test_Read (TornavellTest::DataPath (QStringLiteral ("xt/native-rgb-box.x_t")));
    const TornavellTest::Result aWrite =
        TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                            { QStringLiteral ("-i"), TornavellTest::DataPath (QStringLiteral ("iges/OCC8842_cone_CATIA.igs")), QStringLiteral ("-e"),
                              QStringLiteral ("cone.x_t") },
                            aUser.Environment(), aDir.path());
    ASSERT_EQ (0, aWrite.myStatus) << aWrite.myOut.toStdString() << aWrite.myErr.toStdString();
    const QByteArray aCone = ParaBridge_Test_Read (aDir.path() + QStringLiteral ("/cone.x_t"));
    // The cone's list of parts (tag 1): its length, the next block, the
    // bodies 2, 28 and 54. Body 2: ... next, previous, type, shell. Face 5:
    // shell, sense, tolerance.
    const char* const aList  = "\n 3 1 3 0 2 28 54 ";
    const char* const aShell = " 1 0 3 1 4 6 7 12 3 ";
    const char* const aFace  = " 5 14 5 3 0 1e-08 0 0 9 ";
    const char* const aCentre = "3 70 0 0 +0 0 -0.07 0 0 1 ";
    const char* const aRadius = "582561894354 0 0.06 17 71 ";
    const char* const aCircleAxes = "-0 0 -1 -0.47942553859691556 -0.877582561894354 0";
    const char* const aSpun       = "-7 0 0 0.08 0 0 -1 ?????";
    const char* const aNoCurve63 = "ERROR: XT node 63 (EDGE) has no curve, nor any fin of it: the edge and the faces it bounds are lost";
    const char* const aNoCurve69 = "ERROR: XT node 69 (EDGE) has no curve, nor any fin of it: the edge and the faces it bounds are lost";
    const char* const aBody  = "ERROR: XT node 2 (BODY): none of its shells could be converted (a link or record of it is damaged): the body is lost";
    const char* const aNone  = "ERROR: box.stl: 1 of 3 bodies could not be converted and are left out";
    const struct
    {
        const char* myWhat;
        const char* myOld;
        const char* myNew;
        const char* myMessage;
        int         myTriangles;        //!< 0: fewer than the undamaged file's; -1: as many
        bool        myIsCone = false;   //!< else the box
        const char* myAlso   = nullptr; //!< a second message
    } aCases[] = {
        // Point 15 (of vertex 7): x, y, z.
        { "a point's coordinate", "29 15 15 0 7 16 14 0 0.03 0 ", "29 15 15 0 7 16 14 0 2147483648 0 ",
          "ERROR: XT node 72 (EDGE): its vertex, XT node 7, lies 2.15e+09 m from the edge's curve: the faces the edge bounds are misshapen or lost", 0 },
        // Line 41 (of edge 40): sense, point, direction.
        { "a line's direction", "30 41 41 0 40 44 0 0 +0 0 0 0 1 0 ", "30 41 41 0 40 44 0 0 +0 0 0 0 -1 0 ",
          "ERROR: XT node 40 (EDGE): its end vertex comes before its start along its line: the faces it bounds are lost", 0 },
        // Face 22: its tolerance (none) and the next face of the shell.
        { "a face's next face", "14 22 22 95 ?23 ", "14 22 22 95 ?0 ",
          "ERROR: XT node 4 (SHELL): 5 of the faces that name it (the first: XT node 26) are not reached along its chain of faces, which ends "
          "at XT node 22 (FACE): they are lost",
          0 },
        // Edge 40: its tolerance (none) and its first fin.
        { "an edge's fin", "16 40 40 0 ?42 ", "16 40 40 0 ?0 ", "ERROR: XT node 40 (EDGE) has lost both of its vertices: the faces it bounds are left open",
          0 },
        // Plane 34 (of face 22): sense, point, normal.
        { "a plane's point", "50 34 34 0 22 35 0 0 +0 0 0 0 0 -1 ", "50 34 34 0 22 35 0 0 +0 0 -1 0 0 -1 ",
          "ERROR: XT node 22 (FACE): 4 of its 4 edges lie off its surface, by up to 1 m: the face is misshapen or lost", 12 },
        // Edge 55 after fin 52's sense, and edge 69 after fin 54's: a type
        // number 0 is passed over, and the tag is read as the type.
        { "an edge read as a pipe", "67 +16 55 55 0 ?57 ", "67 +0 55 55 0 ?57 ",
          "ERROR: XT node 57 (HALFEDGE): its edge link names XT node 55 (PIPE), a record of another type: the edge is lost, and its face is "
          "misshapen or lost",
          0 },
        { "an edge read as a CPS", "80 -16 69 69 0 ?71 ", "80 -0 69 69 0 ?71 ",
          "ERROR: XT node 71 (HALFEDGE): its edge link names XT node 69 (CPS), a record of another type: the edge is lost, and its face is "
          "misshapen or lost",
          0 },
        // The cone's bodies: one lost by its shell link, or by its one face
        // skipped, or by the list of parts.
        { "a body's shell", aShell, " 1 0 3 1 0 6 7 12 3 ", aBody, 0, true, aNone },
        { "a tag no record carries for a body's shell", aShell, " 1 0 3 1 2147483648 6 7 12 3 ", aBody, 0, true, aNone },
        { "a body's one face skipped", aFace, " 5 14 5 3 0 nan 0 0 9 ", aBody, 0, true, aNone },
        // Circles 64 (of edge 63) and 70 (of edge 69): sense, centre,
        // normal, x_axis, radius. A centre or radius no model holds is
        // refused, naming the circle; one that is no number skips the
        // record where it is read.
        { "a circle's centre beyond any size", aCentre, "3 70 0 0 +0 1e300 -0.07 0 0 1 ",
          "ERROR: XT node 64 (CIRCLE): its centre 1e+300 is beyond any model's size: the edges and faces on it are lost", 0, true },
        { "a circle's radius beyond any size", aRadius, "582561894354 0 1e300 17 71 ",
          "ERROR: XT node 70 (CIRCLE): its radius 1e+300 is beyond any model's size: the edges and faces on it are lost", 0, true },
        // Circle 22: its normal (0 0 -1), x_axis, radius; spun surface 6 (of
        // face 5): its profile, line 7, base and axis; line 7: its point and
        // direction. Each was read with status 0, the geometry turned,
        // tilted or moved unseen, or its face's edges left off it.
        { "a circle's x_axis not of unit length", aCircleAxes, "-0 0 -1 -0.47942553859691556 -0.5 0",
          "ERROR: XT node 22 (CIRCLE): its x_axis (-0.479426 -0.5 0) is not of unit length: the edges and faces on it may be misshapen", -1,
          true },
        { "a circle's x_axis beyond any length", aCircleAxes, "-0 0 -1 1e300 -0.877582561894354 0",
          "ERROR: XT node 22 (CIRCLE): its x_axis (1e+300 -0.877583 0) is not of unit length: the edges and faces on it may be misshapen", 0,
          true },
        { "a circle's x_axis not square to its normal", aCircleAxes, "-0 0 -1 -0.38354043087753245 -0.7020660495154832 0.6",
          "ERROR: XT node 22 (CIRCLE): its x_axis is not square to its normal (the cosine of their angle is -0.6): the edges and faces on it "
          "may be misshapen",
          -1, true },
        { "a spun surface's axis", aSpun, "-7 0 0 0.08 0 0.5 -1 ?????",
          "ERROR: XT node 6 (SPUN_SURF): its axis (0 0.5 -1) is not of unit length: the edges and faces on it may be misshapen", 0, true },
        { "a spun surface's base", aSpun, "-7 -1 0 0.08 0 0 -1 ?????",
          "ERROR: XT node 5 (FACE): 2 of its 3 edges lie off its surface, by up to 0.0566 m: the face is misshapen or lost", 0, true },
        { "a spun line's direction", "-0.3259259811967528 -0.9284766908878348 141 8", "-0.3259259811967528 -0.5 141 8",
          "ERROR: XT node 7 (LINE): its direction (-0.178054 -0.325926 -0.5) is not of unit length: the edges and faces on it may be misshapen",
          0, true },
        { "a circle's centre not a number", aCentre, "3 70 0 0 +0 nan -0.07 0 0 1 ", aNoCurve63, 0, true },
        { "a circle's radius not a number", aRadius, "582561894354 0 nan 17 71 ", aNoCurve69, 0, true },
        { "the list's first entry", aList, "\n 3 1 3 0 0 28 54 ",
          "ERROR: XT node 1 (POINTER_LIS_BLOCK), the file's list of parts: 1 of its 3 entries name no node (the first: entry 1), a link "
          "damaged: the parts they listed are lost",
          0, true },
        { "a tag no record carries in the list", aList, "\n 3 1 3 0 2 2147483648 54 ",
          "ERROR: XT node 1 (POINTER_LIS_BLOCK), the file's list of parts: 1 of its 3 entries name no node (the first: entry 2), a link "
          "damaged: the parts they listed are lost",
          0, true },
    };
    int                         aWholeCone = 0;
    const TornavellTest::Result aWhole     = ParaBridge_Test_ConvertDamaged (aUser, aDir, aCone, aList, aList, aWholeCone);
    ASSERT_EQ (0, aWhole.myStatus) << aWhole.myErr.toStdString();
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.myWhat);
        const QByteArray& aSource = aCase.myIsCone ? aCone : aBox;
        ASSERT_EQ (aSource.count (aCase.myOld), 1);
        int                         aTriangles = 0;
        const TornavellTest::Result aResult    = ParaBridge_Test_ConvertDamaged (aUser, aDir, aSource, aCase.myOld, aCase.myNew, aTriangles);
        const std::string           aConsole   = (aResult.myOut + aResult.myErr).toStdString();
        EXPECT_EQ (3, aResult.myStatus) << aConsole;
        EXPECT_TRUE (aResult.myErr.contains (QString::fromLatin1 (aCase.myMessage))) << aConsole;
        EXPECT_TRUE (!aCase.myAlso || aResult.myErr.contains (QString::fromLatin1 (aCase.myAlso))) << aConsole;
        EXPECT_TRUE (aResult.myOut.endsWith (QStringLiteral ("Done, with losses: see the errors above\n"))) << aConsole;
        if (aCase.myTriangles == 0) {
            EXPECT_GT (aTriangles, 0) << aConsole;
            EXPECT_LT (aTriangles, aCase.myIsCone ? aWholeCone : 12) << aConsole;
        } else if (aCase.myTriangles < 0) {
            EXPECT_EQ (aCase.myIsCone ? aWholeCone : 12, aTriangles) << aConsole;
        } else {
            EXPECT_EQ (aCase.myTriangles, aTriangles) << aConsole;
        }
    }
}

// The shared box with a coordinate of its point with tag 15 made "nan",
// "-inf" or "1e999", through the converter: the console names the record,
// the run ends with losses, and the STEP file written, as OCCT reads it,
// holds faces of the box and no vertex that is not finite. Read as they
// stood, such numbers went into the point unnamed.
TEST (ParaBridge_Test, NumberThatIsNotFiniteIsNamed)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aConverter = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
    const QByteArray    aBox       = ParaBridge_Test_Read (TornavellTest::DataPath (QStringLiteral ("xt/native-rgb-box.x_t")));
    const QByteArray    aPoint     = "29 15 15 0 7 16 14 0 0.03 0 ";
    ASSERT_EQ (aBox.count (aPoint), 1);
    for (const char* aWord : { "nan", "-inf", "1e999" }) {
        SCOPED_TRACE (aWord);
        const QString anInput = aDir.path() + QStringLiteral ("/box.x_t");
        QFile         aFile (anInput);
        ASSERT_TRUE (aFile.open (QIODevice::WriteOnly));
        aFile.write (QByteArray (aBox).replace (aPoint, "29 15 15 0 7 16 14 0 " + QByteArray (aWord) + " 0 "));
        aFile.close();
        const TornavellTest::Result aResult = TornavellTest::Run (
            aConverter, { QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), QStringLiteral ("box.step") }, aUser.Environment(), aDir.path());
        const std::string aConsole = (aResult.myOut + aResult.myErr).toStdString();
        EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("WARNING: XT data: the record type 29 (POINT) with tag 15 from byte 466: its field number 6 "
                                                             "holds no finite number (\"%1\"); the record is skipped")
                                                 .arg (QString::fromLatin1 (aWord))))
            << aConsole;
        EXPECT_EQ (3, aResult.myStatus) << aConsole;
        EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("Done, with losses: see the errors above"))) << aConsole;
        const TopoDS_Shape aWritten = ParaBridge_Test_ReadStep (aDir.path() + QStringLiteral ("/box.step"));
        EXPECT_GT (VeltoTest::Measure (aWritten, 1e-7).Faces, 0) << aConsole;
        for (TopExp_Explorer anIt (aWritten, TopAbs_VERTEX); anIt.More(); anIt.Next()) {
            const gp_Pnt aPnt = BRep_Tool::Pnt (TopoDS::Vertex (anIt.Current()));
            EXPECT_TRUE (std::isfinite (aPnt.X()) && std::isfinite (aPnt.Y()) && std::isfinite (aPnt.Z())) << aConsole;
        }
    }
}

namespace {

//! The edges of theShape that one face side alone bounds.
int ParaBridge_Test_FreeEdges (const TopoDS_Shape& theShape)
{
    TopTools_IndexedDataMapOfShapeListOfShape aFacesOfEdges;
    TopExp::MapShapesAndAncestors (theShape, TopAbs_EDGE, TopAbs_FACE, aFacesOfEdges);
    int aCount = 0;
    for (int i = 1; i <= aFacesOfEdges.Extent(); ++i) {
        aCount += !BRep_Tool::Degenerated (TopoDS::Edge (aFacesOfEdges.FindKey (i))) && aFacesOfEdges (i).Extent() == 1 ? 1 : 0;
    }
    return aCount;
}

//! Two face sets of one IFC surface model that cross along one edge, four
//! faces on it (the way furniture in Revit's duplex is modelled): a strip
//! of four squares on the plane z = 0 whose third square runs its edges
//! against the others (the writer turns it over), and two squares on the
//! plane y = 0. Each set runs the common edge both ways.
std::string ParaBridge_Test_CrossingFaceSets()
{
    struct Point { const char* myName; int myX, myY, myZ; };
    const Point THE_POINTS[] = { { "P0", 0, 0, 0 },     { "P1", 100, 0, 0 },    { "A1", 100, 100, 0 },  { "A0", 0, 100, 0 },
                                 { "M0", 0, -100, 0 },  { "M1", 100, -100, 0 }, { "N0", 0, -200, 0 },   { "N1", 100, -200, 0 },
                                 { "Q0", 0, -300, 0 },  { "Q1", 100, -300, 0 }, { "Z1", 100, 0, 100 },  { "Z0", 0, 0, 100 },
                                 { "W0", 0, 0, -100 },  { "W1", 100, 0, -100 } };
    const std::vector<std::vector<std::string>> THE_SETS = {
        { "P0 P1 A1 A0", "P1 P0 M0 M1", "M0 M1 N1 N0", "N0 N1 Q1 Q0" }, { "P0 P1 Z1 Z0", "P1 P0 W0 W1" } };
    std::map<std::string, int> anIds;
    std::string                aText;
    int                        anId = 300;
    for (const Point& aPoint : THE_POINTS) {
        anIds[aPoint.myName] = anId;
        aText += "#" + std::to_string (anId++) + "=IFCCARTESIANPOINT((" + std::to_string (aPoint.myX) + ".," + std::to_string (aPoint.myY)
               + ".," + std::to_string (aPoint.myZ) + ".));\n";
    }
    std::string aSets;
    for (const std::vector<std::string>& aSet : THE_SETS) {
        std::string aFaces;
        for (const std::string& aLoop : aSet) {
            std::string aRefs;
            for (size_t i = 0; i < aLoop.size(); i += 3) {
                aRefs += (aRefs.empty() ? "#" : ",#") + std::to_string (anIds[aLoop.substr (i, 2)]);
            }
            aText += "#" + std::to_string (anId) + "=IFCPOLYLOOP((" + aRefs + "));\n#" + std::to_string (anId + 1) + "=IFCFACEOUTERBOUND(#"
                   + std::to_string (anId) + ",.T.);\n#" + std::to_string (anId + 2) + "=IFCFACE((#" + std::to_string (anId + 1) + "));\n";
            aFaces += (aFaces.empty() ? "#" : ",#") + std::to_string (anId + 2);
            anId += 3;
        }
        aText += "#" + std::to_string (anId) + "=IFCCONNECTEDFACESET((" + aFaces + "));\n";
        aSets += (aSets.empty() ? "#" : ",#") + std::to_string (anId++);
    }
    return "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('','',(''),(''),'','','');\nFILE_SCHEMA(('IFC2X3'));\nENDSEC;\nDATA;\n"
           "#1=IFCPROJECT('g1',$,'P',$,$,$,$,(#20),#10);\n#10=IFCUNITASSIGNMENT((#11));\n#11=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\n"
           "#20=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-5,#21,$);\n#21=IFCAXIS2PLACEMENT3D(#22,$,$);\n"
           "#22=IFCCARTESIANPOINT((0.,0.,0.));\n#30=IFCSITE('g2',$,'Site',$,$,#31,$,$,.ELEMENT.,$,$,$,$,$);\n"
           "#31=IFCLOCALPLACEMENT($,#21);\n#40=IFCRELAGGREGATES('g0',$,$,$,#1,(#30));\n"
           + aText + "#" + std::to_string (anId) + "=IFCFACEBASEDSURFACEMODEL((" + aSets + "));\n"
           "#60=IFCSHAPEREPRESENTATION(#20,'Body','SurfaceModel',(#" + std::to_string (anId) + "));\n"
           "#70=IFCPRODUCTDEFINITIONSHAPE($,$,(#60));\n#71=IFCBUILDINGELEMENTPROXY('g3',$,'Fins',$,$,#31,#70,$,$);\n"
           "#72=IFCRELCONTAINEDINSPATIALSTRUCTURE('g4',$,$,$,(#71),#30);\nENDSEC;\nEND-ISO-10303-21;\n";
}

} // namespace

// Face sets of one surface model that cross along edges of four faces:
// XT and JT join two faces on an edge, so the writer keeps together the
// two of one set there, turned to run the edge opposite ways as they do in
// the source. Read back (our reader to .brep, judged by the kernel), the
// faces bound as many free edges as the source does (as STEP keeps them):
// none of the crossing edges is left free. The crafted sets, and web-ifc's
// duplex (ThatOpen/engine_web-ifc tests/ifcfiles, MPL-2.0, read in place
// from the public corpora), whose furniture is
// modelled so.
TEST (ParaBridge_Test, FaceSetsCrossingOnAnEdgeStayJoined)
{
    QTemporaryDir       aDir;
    TornavellTest::User aUser;
    const QString       aCrafted = aDir.path() + QStringLiteral ("/fins.ifc");
    {
        QFile aFile (aCrafted);
        ASSERT_TRUE (aFile.open (QIODevice::WriteOnly));
        aFile.write (QByteArray::fromStdString (ParaBridge_Test_CrossingFaceSets()));
    }
    const QString aDuplex = TornavellTest::CorpusPath (QStringLiteral ("webifc/public/duplex.ifc"));
    // The faces, and the free edges of the source (as the kernel counts them
    // in the source read to .brep, and in its STEP read back).
    const struct { QString myInput; int myFaces, myFreeEdges; } THE_CASES[] = { { aCrafted, 6, 16 }, { aDuplex, 12124, 2644 } };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myInput.toStdString());
        if (!QFileInfo::exists (aCase.myInput)) {
            ADD_FAILURE() << "no " << aCase.myInput.toStdString();
            continue;
        }
        for (const QString& anExtension : { QStringLiteral (".x_t"), QStringLiteral (".jt") }) {
            SCOPED_TRACE (anExtension.toStdString());
            const QString anOut  = aDir.path() + QStringLiteral ("/out") + anExtension;
            const auto    aWrite = TornavellTest::Convert (aUser.Environment(), aDir.path(), aCase.myInput, QStringLiteral ("out") + anExtension);
            ASSERT_EQ (0, aWrite.myStatus) << aWrite.myOut.toStdString() << aWrite.myErr.toStdString();
            EXPECT_TRUE (aWrite.myErr.contains (QStringLiteral ("shared by more than two faces, which the format cannot hold")))
                << aWrite.myErr.toStdString();
            EXPECT_FALSE (aWrite.myErr.contains (QStringLiteral ("ERROR"))) << aWrite.myErr.toStdString();
            const auto aRead = TornavellTest::Convert (aUser.Environment(), aDir.path(), anOut, QStringLiteral ("back.brep"));
            ASSERT_EQ (0, aRead.myStatus) << aRead.myOut.toStdString() << aRead.myErr.toStdString();
            TopoDS_Shape aShape;
            BRep_Builder aBuilder;
            ASSERT_TRUE (BRepTools::Read (aShape, (aDir.path() + QStringLiteral ("/back.brep")).toLocal8Bit().constData(), aBuilder));
            EXPECT_EQ (aCase.myFaces, VeltoTest::Measure (aShape).Faces);
            EXPECT_EQ (aCase.myFreeEdges, ParaBridge_Test_FreeEdges (aShape));
        }
    }
}

// Two flat sheets crossing along one edge, four faces on it: XT and JT
// join at most two faces on an edge, so the writer puts the other two on
// an edge of their own. That parts the faces there, and the console says
// so; the faces and their area still read back whole (our reader to
// .brep, judged by the kernel).
TEST (ParaBridge_Test, EdgeOfFourFacesIsToldAndFacesKept)
{
    BRep_Builder  aBuilder;
    const gp_Pnt  aStart (0., 0., 0.), anEnd (1., 0., 0.);
    const TopoDS_Edge aCommon = BRepBuilderAPI_MakeEdge (aStart, anEnd);
    TopoDS_Vertex aFirst, aLast;
    TopExp::Vertices (aCommon, aFirst, aLast);
    // A unit square on the common edge, reaching out along theSide.
    const auto aSquare = [&] (const gp_Vec& theSide, bool theIsReversed) {
        const TopoDS_Vertex aFar1 = BRepBuilderAPI_MakeVertex (anEnd.Translated (theSide));
        const TopoDS_Vertex aFar0 = BRepBuilderAPI_MakeVertex (aStart.Translated (theSide));
        TopoDS_Wire aWire;
        aBuilder.MakeWire (aWire);
        aBuilder.Add (aWire, aCommon);
        aBuilder.Add (aWire, BRepBuilderAPI_MakeEdge (aLast, aFar1).Edge());
        aBuilder.Add (aWire, BRepBuilderAPI_MakeEdge (aFar1, aFar0).Edge());
        aBuilder.Add (aWire, BRepBuilderAPI_MakeEdge (aFar0, aFirst).Edge());
        const TopoDS_Face aFace = BRepBuilderAPI_MakeFace (aWire, true);
        return theIsReversed ? TopoDS::Face (aFace.Reversed()) : aFace;
    };
    // One shell, as a mesh's reader makes it: each sheet's two faces run
    // the common edge opposite ways.
    TopoDS_Shell aCompound;
    aBuilder.MakeShell (aCompound);
    for (const gp_Vec& aSide : { gp_Vec (0., 1., 0.), gp_Vec (0., 0., 1.) }) {
        aBuilder.Add (aCompound, aSquare (aSide, false));
        aBuilder.Add (aCompound, aSquare (-aSide, true));
    }
    QTemporaryDir       aDir;
    TornavellTest::User aUser;
    const QString       anInput = aDir.path() + QStringLiteral ("/cross.brep");
    ASSERT_TRUE (BRepTools::Write (aCompound, anInput.toLocal8Bit().constData()));
    for (const QString& anExtension : { QStringLiteral (".x_t"), QStringLiteral (".jt") }) {
        SCOPED_TRACE (anExtension.toStdString());
        const QString anOut  = aDir.path() + QStringLiteral ("/cross") + anExtension;
        const QString aBack  = aDir.path() + QStringLiteral ("/back.brep");
        const auto    aWrite = TornavellTest::Convert (aUser.Environment(), aDir.path(), anInput, QStringLiteral ("cross") + anExtension);
        ASSERT_EQ (0, aWrite.myStatus) << aWrite.myOut.toStdString() << aWrite.myErr.toStdString();
        const QString aWriter = anExtension == QStringLiteral (".jt") ? QStringLiteral ("JT writer") : QStringLiteral ("XT writer");
        EXPECT_TRUE (aWrite.myErr.contains (QStringLiteral ("WARNING: ") + aWriter
                                            + QStringLiteral (": body 1 of an unnamed part: 1 edge is shared by more than two faces, which the "
                                                             "format cannot hold; each is written as separate edges, and the faces on it "
                                                             "are no longer joined there")))
            << aWrite.myOut.toStdString() << aWrite.myErr.toStdString();
        const auto aRead = TornavellTest::Convert (aUser.Environment(), aDir.path(), anOut, QStringLiteral ("back.brep"));
        ASSERT_EQ (0, aRead.myStatus) << aRead.myOut.toStdString() << aRead.myErr.toStdString();
        TopoDS_Shape aShape;
        ASSERT_TRUE (BRepTools::Read (aShape, aBack.toLocal8Bit().constData(), aBuilder));
        const VeltoTest::ShapeMeasures aMeasures = VeltoTest::Measure (aShape, 1e-7);
        EXPECT_EQ (4, aMeasures.Faces);
        EXPECT_NEAR (4., aMeasures.Area, 1e-6);
        // Each sheet stays one: the two faces left off the edge are joined
        // on the edge of their own.
        EXPECT_EQ (2, aMeasures.Shells);
    }
}

// Faces of revolution through .x_t and .jt and back: a band and a lune
// between two meridians, whose arc ends on the axis. XT's own normal of a
// spun surface, along the profile crossed with around the axis, is the
// kernel's reversed, and the writer's sense '-' turns it back; the reader
// took both senses alike, so every face of revolution came back turned over
// and the lune, which reaches its poles with no edge there, as the rest of
// its turn: three times its area on OCCT's key models.
TEST (ParaBridge_Test, FacesOfRevolutionKeepTheirSide)
{
    struct Case
    {
        const char* myName;
        double      myCentre; // the arc's centre from the axis
    };
    const Case aCases[] = { { "band", 20. }, { "lune", 0. } };
    for (const Case& aCase : aCases) {
        // An arc in the XY plane revolved about the Y axis over a third of a turn.
        const opencascade::handle<Geom_Curve> anArc = new Geom_TrimmedCurve (
            new Geom_Circle (gp_Ax2 (gp_Pnt (aCase.myCentre, 0., 0.), gp::DZ(), gp::DX()), 10.), -M_PI / 2., M_PI / 2.);
        const opencascade::handle<Geom_Surface> aSurface = new Geom_SurfaceOfRevolution (anArc, gp_Ax1 (gp_Pnt (0., 0., 0.), gp::DY()));
        const TopoDS_Face aFace = BRepBuilderAPI_MakeFace (aSurface, 1., 1. + 2. * M_PI / 3., -M_PI / 2., M_PI / 2., 1e-7);
        const VeltoTest::ShapeMeasures aSource = VeltoTest::Measure (aFace, 1e-7);
        const gp_Dir aNormal = ParaBridge_Test_MiddleNormal (aFace);
        QTemporaryDir       aDir;
        TornavellTest::User aUser;
        const QString       anInput = aDir.path() + QStringLiteral ("/face.brep");
        ASSERT_TRUE (BRepTools::Write (aFace, anInput.toLocal8Bit().constData()));
        for (const QString& anExtension : { QStringLiteral (".x_t"), QStringLiteral (".jt") }) {
            SCOPED_TRACE (std::string (aCase.myName) + anExtension.toStdString());
            const auto aWrite = TornavellTest::Convert (aUser.Environment(), aDir.path(), anInput, QStringLiteral ("face") + anExtension);
            ASSERT_EQ (0, aWrite.myStatus) << aWrite.myOut.toStdString() << aWrite.myErr.toStdString();
            const auto aRead = TornavellTest::Convert (aUser.Environment(), aDir.path(), aDir.path() + QStringLiteral ("/face") + anExtension,
                                                       QStringLiteral ("back.brep"));
            ASSERT_EQ (0, aRead.myStatus) << aRead.myOut.toStdString() << aRead.myErr.toStdString();
            TopoDS_Shape aBack;
            BRep_Builder aBuilder;
            ASSERT_TRUE (BRepTools::Read (aBack, (aDir.path() + QStringLiteral ("/back.brep")).toLocal8Bit().constData(), aBuilder));
            const VeltoTest::ShapeMeasures aMeasures = VeltoTest::Measure (aBack, 1e-7);
            ASSERT_EQ (1, aMeasures.Faces);
            EXPECT_NEAR (aSource.Area, aMeasures.Area, 1e-6 * aSource.Area);
            TopExp_Explorer anIt (aBack, TopAbs_FACE);
            EXPECT_GT (ParaBridge_Test_MiddleNormal (TopoDS::Face (anIt.Current())).Dot (aNormal), 0.999);
        }
    }
}

namespace {

//! A fixture by its path under the folder of these tests.
QString ParaBridge_Test_Fixture (const QString& thePath)
{
    const QByteArray aTests = qgetenv ("VELTO_TESTS_DIR");
    return QFileInfo ((aTests.isEmpty() ? QStringLiteral ("Tornavell/tests") : QString::fromLocal8Bit (aTests)) + thePath).absoluteFilePath();
}

//! The fixture of face 15 of OCCT's OCC25712_comp16.brep.
QString ParaBridge_Test_Face15()
{
    return ParaBridge_Test_Fixture (QStringLiteral ("/../../Velto/tests/data/AlgoTolerance/occ25712_comp16_face15.brep"));
}

} // namespace

// A face of OCCT's test file OCC25712_comp16.brep (OCCT test data, LGPL-2.1
// with the OCCT exception) whose edges' face-side curves stray from them, by
// 0.86 mm and 20 mm at most (OCCT's projection of the edges' points onto
// them), written to XT by the converter: 44.77 mm and 50.34 mm were written
// as the edges' and vertices' tolerances. Every written tolerance is within
// OCCT's largest deviation, and the seam is still written tolerant.
TEST (ParaBridge_Test, ToleranceOfFaceSideCurvesAstrayAsOcctMeasures)
{
    const QString aSource = ParaBridge_Test_Face15();
    TopoDS_Shape  aShape;
    BRep_Builder  aBuilder;
    ASSERT_TRUE (BRepTools::Read (aShape, aSource.toLocal8Bit().constData(), aBuilder)) << aSource.toStdString();
    // OCCT's measure of each edge, in mm.
    const TopoDS_Face aFace = TopoDS::Face (TopExp_Explorer (aShape, TopAbs_FACE).Current());
    double anOcct = 0.;
    for (TopExp_Explorer anExp (aFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        anOcct = std::max (anOcct, VeltoTest::FaceSideDeviation (TopoDS::Edge (anExp.Current()), aFace));
    }
    ASSERT_GT (anOcct, 10.);

    TornavellTest::User         aUser;
    QTemporaryDir               aDir;
    const TornavellTest::Result aWrite = TornavellTest::RunConverter (
      { QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), QStringLiteral ("face.x_t") }, aUser.Environment(), aDir.path(), false);
    ASSERT_EQ (0, aWrite.myStatus) << aWrite.myOut.toStdString() << aWrite.myErr.toStdString();
    EXPECT_EQ (std::string::npos, (aWrite.myOut + aWrite.myErr).toStdString().find ("ERROR")) << aWrite.myOut.toStdString();
    std::shared_ptr<velto::internal::ParaBase_Model> aModel;
    ASSERT_TRUE (velto::internal::Para_Reader_Private::ReadFile (
      TCollection_ExtendedString ((aDir.path() + QStringLiteral ("/face.x_t")).toUtf8().constData(), true), aModel, false,
      velto::Base_ProgressStatus()));
    ASSERT_TRUE (aModel);
    // The file's lengths are in metres.
    double aLargest = 0.;
    for (int i = 1; i < aModel->NbSlots(); ++i) {
        const opencascade::handle<Standard_Transient>& aNode = aModel->Entities().Value (i);
        double aTolerance = velto::internal::ParaBase::THE_NULL_REAL;
        if (const opencascade::handle<velto::internal::VERTEX> aVertex = opencascade::handle<velto::internal::VERTEX>::DownCast (aNode)) {
            aTolerance = aVertex->tolerance;
        } else if (const opencascade::handle<velto::internal::EDGE> anEdge = opencascade::handle<velto::internal::EDGE>::DownCast (aNode)) {
            aTolerance = anEdge->tolerance;
        }
        if (aTolerance != velto::internal::ParaBase::THE_NULL_REAL) {
            EXPECT_LE (aTolerance * 1000., anOcct + 1e-6) << "node slot " << i;
            aLargest = std::max (aLargest, aTolerance * 1000.);
        }
    }
    EXPECT_GE (aLargest, 0.5);
}

// The same face read back from the XT the converter writes of it. Its seam's
// two face-side curves are alike and wander off the seam across the face,
// and the curve of a closed edge does likewise: written so, the face read
// back with a seam side off its surface, its edges 2,545 mm tolerant on a
// face 74 mm across, and an area of 1.2e31 mm2. Its edges run round the
// bounds of its surface's parameters: OCCT's face of the whole surface is
// the answer.
TEST (ParaBridge_Test, SeamAstrayReadsBackOnItsFace)
{
    const QString aSource = ParaBridge_Test_Face15();
    TopoDS_Shape  aShape;
    BRep_Builder  aBuilder;
    ASSERT_TRUE (BRepTools::Read (aShape, aSource.toLocal8Bit().constData(), aBuilder)) << aSource.toStdString();
    const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (TopoDS::Face (TopExp_Explorer (aShape, TopAbs_FACE).Current()));
    double aU1 = 0., aU2 = 0., aV1 = 0., aV2 = 0.;
    aSurface->Bounds (aU1, aU2, aV1, aV2);
    const double aWhole = VeltoTest::Measure (BRepBuilderAPI_MakeFace (aSurface, aU1, aU2, aV1, aV2, 1e-7).Face(), 1e-7).Area;
    Bnd_Box      aBox;
    BRepBndLib::Add (aShape, aBox);
    const double aSize = std::sqrt (aBox.SquareExtent());

    for (const char* aFormat : { "x_t", "x_b" }) {
        SCOPED_TRACE (aFormat);
        TornavellTest::User aUser;
        QTemporaryDir       aDir;
        const QString       aWritten = QStringLiteral ("face.") + QString::fromLatin1 (aFormat);
        for (const QStringList& anArguments : { QStringList { QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), aWritten },
                                                QStringList { QStringLiteral ("-i"), aWritten, QStringLiteral ("-e"), QStringLiteral ("back.brep") } }) {
            const TornavellTest::Result aRun = TornavellTest::RunConverter (anArguments, aUser.Environment(), aDir.path(), false);
            ASSERT_EQ (0, aRun.myStatus) << aRun.myOut.toStdString() << aRun.myErr.toStdString();
            EXPECT_EQ (std::string::npos, (aRun.myOut + aRun.myErr).toStdString().find ("ERROR")) << aRun.myOut.toStdString();
        }
        TopoDS_Shape aBack;
        ASSERT_TRUE (BRepTools::Read (aBack, (aDir.path() + QStringLiteral ("/back.brep")).toLocal8Bit().constData(), aBuilder));
        const VeltoTest::ShapeMeasures aMeasures = VeltoTest::Measure (aBack, 1e-7);
        ASSERT_EQ (1, aMeasures.Faces);
        EXPECT_TRUE (BRepCheck_Analyzer (aBack).IsValid());
        EXPECT_NEAR (aWhole, aMeasures.Area, 1e-5 * aWhole);
        // A hundredth of the face: its edges' curves are the edges'.
        for (TopExp_Explorer anExp (aBack, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            EXPECT_LE (BRep_Tool::Tolerance (TopoDS::Edge (anExp.Current())), 0.01 * aSize);
        }
    }
}

// The same face as the converter wrote it to XT before its seam's curves on
// the face were made anew (data/ParaBridge/occ25712_comp16_face15_seam_astray.x_t):
// both of the seam's face-side curves wander across the face, and the edges
// carry no curves of their own. Healing puts one side of the seam off the
// surface and leaves the edges 2,545 mm tolerant on a face 74 mm across:
// the reader tells the face, and OCCT finds the tolerance it tells.
TEST (ParaBridge_Test, FaceHealedLooserThanItsSizeIsTold)
{
    TornavellTest::User         aUser;
    QTemporaryDir               aDir;
    const TornavellTest::Result aRun = TornavellTest::RunConverter (
      { QStringLiteral ("-i"), ParaBridge_Test_Fixture (QStringLiteral ("/data/ParaBridge/occ25712_comp16_face15_seam_astray.x_t")),
        QStringLiteral ("-e"), QStringLiteral ("back.brep") },
      aUser.Environment(), aDir.path(), false);
    const std::string aConsole = (aRun.myOut + aRun.myErr).toStdString();
    EXPECT_NE (std::string::npos, aConsole.find ("ERROR: XT node 4 (FACE): healing left its edges up to 2.55 m tolerant, more than the "
                                                 "0.0737 m across the face"))
      << aConsole;
    TopoDS_Shape aBack;
    BRep_Builder aBuilder;
    ASSERT_TRUE (BRepTools::Read (aBack, (aDir.path() + QStringLiteral ("/back.brep")).toLocal8Bit().constData(), aBuilder)) << aConsole;
    double aLargest = 0.;
    for (TopExp_Explorer anExp (aBack, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        aLargest = std::max (aLargest, BRep_Tool::Tolerance (TopoDS::Edge (anExp.Current())));
    }
    EXPECT_NEAR (2545.78, aLargest, 0.01);
}

// conrod.jt (shared test data), meshes of parts in inches placed at a scale
// of 25.4, through .x_t and .x_b and back (our reader to .brep, judged by
// the kernel): the XT writer makes each part's faces in the part's inches
// and left out as of no area 2 slivers of 4.6e-7 mm2 that the converter's
// .brep keeps (8 faces of the four placements, their free edges, all
// unsaid). Now the faces and free edges read back are those of the .brep of
// the source, the area alike, and the console leaves out what it does.
TEST (ParaBridge_Test, MeshPlacedScaledKeepsItsFaces)
{
    const QString aConrod = TornavellTest::DataPath (QStringLiteral ("jt/conrod.jt"));
    if (!QFileInfo::exists (aConrod)) {
        GTEST_SKIP() << "no " << aConrod.toStdString();
    }
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    // The kernel's reading of a .brep of the folder, and the converter's
    // lines on the triangles it left out.
    const auto aRead = [&aDir] (const QString& theName) {
        TopoDS_Shape aShape;
        BRep_Builder aBuilder;
        EXPECT_TRUE (BRepTools::Read (aShape, (aDir.path() + QLatin1Char ('/') + theName).toLocal8Bit().constData(), aBuilder));
        return aShape;
    };
    const auto aLeftOut = [] (const QString& theConsole) {
        QStringList aLines = theConsole.split (QLatin1Char ('\n')).filter (QStringLiteral ("Mesh to B-rep:"));
        aLines.sort();
        return aLines.join (QLatin1Char ('\n')).toStdString();
    };
    const TornavellTest::Result aDirect = TornavellTest::Convert (aUser.Environment(), aDir.path(), aConrod, QStringLiteral ("source.brep"));
    ASSERT_EQ (0, aDirect.myStatus) << aDirect.myOut.toStdString() << aDirect.myErr.toStdString();
    const TopoDS_Shape aSource = aRead (QStringLiteral ("source.brep"));
    const VeltoTest::ShapeMeasures aSourceMeasures = VeltoTest::Measure (aSource);
    EXPECT_EQ (49102, aSourceMeasures.Faces);
    for (const QString& anExtension : { QStringLiteral (".x_t"), QStringLiteral (".x_b") }) {
        SCOPED_TRACE (anExtension.toStdString());
        const TornavellTest::Result aWrite =
            TornavellTest::Convert (aUser.Environment(), aDir.path(), aConrod, QStringLiteral ("conrod") + anExtension);
        ASSERT_EQ (0, aWrite.myStatus) << aWrite.myOut.toStdString() << aWrite.myErr.toStdString();
        EXPECT_EQ (aLeftOut (aDirect.myOut + aDirect.myErr), aLeftOut (aWrite.myOut + aWrite.myErr));
        const TornavellTest::Result aBack = TornavellTest::Convert (aUser.Environment(), aDir.path(),
                                                                    aDir.path() + QStringLiteral ("/conrod") + anExtension, QStringLiteral ("back.brep"));
        ASSERT_EQ (0, aBack.myStatus) << aBack.myOut.toStdString() << aBack.myErr.toStdString();
        EXPECT_FALSE ((aBack.myOut + aBack.myErr).contains (QStringLiteral ("WARNING"))) << aBack.myErr.toStdString();
        const TopoDS_Shape aShape = aRead (QStringLiteral ("back.brep"));
        const VeltoTest::ShapeMeasures aMeasures = VeltoTest::Measure (aShape);
        EXPECT_EQ (aSourceMeasures.Faces, aMeasures.Faces);
        EXPECT_EQ (ParaBridge_Test_FreeEdges (aSource), ParaBridge_Test_FreeEdges (aShape));
        EXPECT_NEAR (aSourceMeasures.Area, aMeasures.Area, 1e-9 * aSourceMeasures.Area);
    }
}

// Under the "VELTO_DETERMINISTIC_WRITE" setting every writer gives one
// model the same bytes, as the STEP and IGES writers did: the XT, SAT and
// FBX headers wrote the time of writing whatever the setting said, and two
// runs a second apart differed. They write 1 January 2000 now; without the
// setting, the time of writing as before.
TEST (ParaBridge_Test, DeterministicWritesGiveTheSameBytes)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    QProcessEnvironment anEnv = aUser.Environment();
    anEnv.insert (QStringLiteral ("VELTO_DETERMINISTIC_WRITE"), QStringLiteral ("1"));
    const QStringList anOutputs = { QStringLiteral ("o.x_t"), QStringLiteral ("o.x_b"), QStringLiteral ("o.sat"), QStringLiteral ("o.fbx") };
    QByteArray        aFirst[4];
    for (int aRun = 0; aRun < 2; ++aRun) {
        if (aRun == 1) {
            QThread::msleep (1100); // the headers' times are of seconds
        }
        QStringList anArguments = { QStringLiteral ("-i"), TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp")), QStringLiteral ("-e") };
        anArguments << anOutputs;
        const TornavellTest::Result aResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"), anArguments,
                                                                  anEnv, aDir.path());
        ASSERT_EQ (aResult.myStatus, 0) << aResult.myErr.toStdString();
        for (int i = 0; i < anOutputs.size(); ++i) {
            const QByteArray aBytes = TornavellTest::ReadBytes (aDir.path() + QLatin1Char ('/') + anOutputs[i]);
            ASSERT_FALSE (aBytes.isEmpty()) << anOutputs[i].toStdString();
            if (aRun == 0) {
                aFirst[i] = aBytes;
            } else {
                EXPECT_TRUE (aBytes == aFirst[i]) << anOutputs[i].toStdString() << " differs in a second run";
            }
        }
    }
    EXPECT_TRUE (aFirst[0].contains ("DATE=Sat Jan  1 00:00:00 2000;")) << aFirst[0].left (600).toStdString();
    EXPECT_TRUE (aFirst[2].contains ("@24 Sat Jan  1 00:00:00 2000")) << aFirst[2].left (300).toStdString();
    const TornavellTest::Result aNow =
        TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                            { QStringLiteral ("-i"), TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp")), QStringLiteral ("-e"),
                              QStringLiteral ("now.x_t") },
                            aUser.Environment(), aDir.path());
    ASSERT_EQ (aNow.myStatus, 0) << aNow.myErr.toStdString();
    const QByteArray aHeader = TornavellTest::ReadBytes (aDir.path() + QStringLiteral ("/now.x_t")).left (800);
    EXPECT_TRUE (aHeader.contains ("DATE=") && !aHeader.contains ("DATE=Sat Jan  1 00:00:00 2000;")) << aHeader.toStdString();
}
