// The IFC plug-in as the applications load it: one importer without
// options, progress through the reader's own scopes, House.ifc through
// tornavellconv to the native format and to STEP, which OCCT reads to the
// same solids, the names of mapped products as assimp reads them from
// the OBJ file written, and crafted files that once crashed or hung it.

#include <Base_ProgressStatus.hxx>
#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>
#include <TornavellLib_Importer.hxx>
#include <TornavellTest.hxx>
#include <TornavellTest_Plugins.hxx>
#include <TornavellTest_Stl.hxx>
#include <TornavellTest_Xcaf.hxx>
#include <UZBase_Plugin.hxx>
#include <Velto/tests/common/VeltoNpmOracles.hxx>

#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <IGESControl_Reader.hxx>
#include <Poly_Triangulation.hxx>
#include <RWStl.hxx>
#include <STEPControl_Reader.hxx>
#include <StepData_StepModel.hxx>
#include <StepVisual_ColourRgb.hxx>
#include <StepVisual_DraughtingPreDefinedColour.hxx>
#include <StepVisual_PreDefinedItem.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <string>

namespace {

const QUuid THE_IFCBridge_Test_Plugin ("C6055663-7681-449F-A8F6-9922644D5BF8");
const QUuid THE_IFCBridge_Test_Importer ("3ECCAEA4-417A-417D-AD53-B8A7EFD4FAF8");

//! web-ifc's meshed products of theSource (ifc_oracle.js products): status
//! 2 when the oracle is not installed.
TornavellTest::Result IFCBridge_Test_WebIfcProducts (const QString& theSource)
{
    const QByteArray    aTests  = qgetenv ("VELTO_TESTS_DIR");
    const QString       aScript = QString::fromStdString ((aTests.isEmpty() ? std::string ("Tornavell/tests") : aTests.toStdString())
                                                          + "/../../IFC/tests/common/ifc_oracle.js");
    QProcessEnvironment anOracleEnv = QProcessEnvironment::systemEnvironment();
    anOracleEnv.insert (QStringLiteral ("NODE_PATH"), QString::fromStdString (VeltoNpmOracles::NodeModules ("IFC")));
    return TornavellTest::Run (QStringLiteral ("node"), { aScript, QStringLiteral ("products"), theSource }, anOracleEnv);
}

//! The volumes of a shape's solids, in increasing order.
std::vector<double> IFCBridge_Test_Volumes (const TopoDS_Shape& theShape)
{
    std::vector<double> aVolumes;
    for (TopExp_Explorer anIt (theShape, TopAbs_SOLID); anIt.More(); anIt.Next()) {
        GProp_GProps aProps;
        BRepGProp::VolumeProperties (anIt.Current(), aProps);
        aVolumes.push_back (std::abs (aProps.Mass()));
    }
    std::sort (aVolumes.begin(), aVolumes.end());
    return aVolumes;
}

//! Records the values a status goes through.
class IFCBridge_Test_Values : public velto::Base_ProgressStatus::Observer
{
public:
    void ChangedValue (const velto::Base_ProgressStatus& theStatus) override { myValues.push_back (theStatus.Value()); }
    void Completed (const velto::Base_ProgressStatus& theStatus) override { myValues.push_back (theStatus.Value()); }

    std::vector<float> myValues;
};

//! Writes the IFC text as in.ifc into the folder and converts it there with
//! tornavellconv into the named output file of the folder; a text that
//! cannot be written gives the result of no run (status -1).
TornavellTest::Result IFCBridge_Test_Convert (const QTemporaryDir& theDir, const std::string& theText, const QString& theOutput,
                                              const QProcessEnvironment& theEnv)
{
    const QString anInput = theDir.path() + QStringLiteral ("/in.ifc");
    if (!TornavellTest::WriteText (anInput, QString::fromStdString (theText))) {
        return TornavellTest::Result();
    }
    return TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                               { QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), theDir.path() + QLatin1Char ('/') + theOutput },
                               theEnv, theDir.path());
}

} // namespace

TEST (IFCBridge_Test, RootObjectAndImporter)
{
    const auto aPlugin = TornavellTest::LoadPlugin ("libIFCBridge.so");
    ASSERT_TRUE (aPlugin);
    EXPECT_EQ (aPlugin->ID(), THE_IFCBridge_Test_Plugin);
    EXPECT_EQ (aPlugin->IDs(), QList<QUuid> ({ THE_IFCBridge_Test_Importer }));
    EXPECT_EQ (aPlugin->TypeId (THE_IFCBridge_Test_Importer), velto::TornavellLib_Importer::GetTypeId());
    EXPECT_EQ (aPlugin->Description (THE_IFCBridge_Test_Importer), QStringLiteral ("IFC importer"));
    // Only the importer's id makes an object.
    for (const QUuid& anId : { THE_IFCBridge_Test_Plugin, QUuid::createUuid(), QUuid() }) {
        EXPECT_FALSE (aPlugin->Create (anId));
        EXPECT_TRUE (aPlugin->Description (anId).isEmpty());
    }
    const auto anImporter = std::dynamic_pointer_cast<velto::TornavellLib_Importer> (aPlugin->Create (THE_IFCBridge_Test_Importer));
    ASSERT_TRUE (anImporter);
    EXPECT_EQ (anImporter->Format(), QStringLiteral ("IFC"));
    EXPECT_EQ (anImporter->IconId(), QStringLiteral ("ID_IFC"));
    EXPECT_EQ (anImporter->FileExtensions(), QStringList (QStringLiteral (".ifc")));
    EXPECT_FALSE (anImporter->HasOptions());
    EXPECT_EQ (anImporter->PreferableRepresentationMask(), 1);
    QQmlEngine anEngine;
    EXPECT_EQ (anImporter->OptionsComponent (&anEngine), nullptr);
}

// The reader's progress reaches the caller's status, rising to its end; an
// unreadable file fails and leaves the model empty.
TEST (IFCBridge_Test, ImportReportsTheReadersProgress)
{
    const auto aPlugin = TornavellTest::LoadPlugin ("libIFCBridge.so");
    ASSERT_TRUE (aPlugin);
    const auto anImporter = std::dynamic_pointer_cast<velto::TornavellLib_Importer> (aPlugin->Create (THE_IFCBridge_Test_Importer));
    ASSERT_TRUE (anImporter);
    velto::ModelData_Model     aModel;
    velto::Base_ProgressStatus aStatus;
    IFCBridge_Test_Values      aValues;
    aStatus.Register (aValues, 0.f, 0);
    ASSERT_TRUE (anImporter->Transfer (TornavellTest::DataPath (QStringLiteral ("ifc/SmallModelIfc2x3.ifc")), aModel, aStatus));
    aStatus.Unregister (aValues);
    EXPECT_FALSE (aModel.IsEmpty());
    ASSERT_FALSE (aValues.myValues.empty());
    EXPECT_TRUE (std::is_sorted (aValues.myValues.begin(), aValues.myValues.end()));
    EXPECT_FLOAT_EQ (aValues.myValues.back(), 100.f);

    QTemporaryDir aDir;
    const QString aBroken = aDir.path() + QStringLiteral ("/broken.ifc");
    ASSERT_TRUE (TornavellTest::WriteText (aBroken, QStringLiteral ("ISO-10303-21;\nHEADER;\nnot a header\n")));
    velto::ModelData_Model     anEmpty;
    velto::Base_ProgressStatus anOther;
    EXPECT_FALSE (anImporter->Transfer (aBroken, anEmpty, anOther));
    EXPECT_TRUE (anEmpty.IsEmpty());
}

// House.ifc converted on the command line: OCCT reads the written STEP file
// to the solids of the native file written beside it. Nothing is lost: the
// doors' and windows' plan views ('FootPrint' curves) beside their bodies
// were once counted as 42 lost bodies, and five triangles of no area were
// told as errors of lost content. Each of those is left out with a WARNING
// that names its product, which has no name, by its number and GlobalId as
// the file's records give them, not by the storey that holds it.
TEST (IFCBridge_Test, ConverterWritesStepAndNative)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aStep = aDir.path() + QStringLiteral ("/out.step");
    const QString       aNative = aDir.path() + QStringLiteral ("/out.xml");
    const TornavellTest::Result aResult =
        TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                            { QStringLiteral ("-i"), TornavellTest::DataPath (QStringLiteral ("ifc/House.ifc")), QStringLiteral ("-e"),
                              aStep, aNative },
                            aUser.Environment(), aDir.path());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("ERROR"))) << aResult.myErr.toStdString();
    EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("could not be converted"))) << aResult.myErr.toStdString();
    EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("FootPrint"))) << aResult.myErr.toStdString();
    EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("Failed to convert representation item"))) << aResult.myErr.toStdString();
    QFile aSource (TornavellTest::DataPath (QStringLiteral ("ifc/House.ifc")));
    ASSERT_TRUE (aSource.open (QIODevice::ReadOnly));
    const QString           aRecords = QString::fromLatin1 (aSource.readAll());
    const QRegularExpression aNamed (QStringLiteral ("/#(\\d+) ([0-9A-Za-z_$]{22})/Body: "));
    // Five faces of windows and a stair are triangles of no area: each is
    // left out with a WARNING that names its product.
    int                     aNbNamed = 0;
    for (const QString& aLine : aResult.myErr.split (QLatin1Char ('\n'))) {
        if (!aLine.contains (QStringLiteral ("encloses no area"))) {
            continue;
        }
        ++aNbNamed;
        const QRegularExpressionMatch aMatch = aNamed.match (aLine);
        ASSERT_TRUE (aMatch.hasMatch()) << aLine.toStdString();
        const QString aRecord = QStringLiteral ("\n#%1= IFC").arg (aMatch.captured (1));
        const int     aStart = aRecords.indexOf (aRecord);
        ASSERT_GE (aStart, 0) << aLine.toStdString();
        const QString aHead = aRecords.mid (aStart, aRecords.indexOf (QLatin1Char ('\n'), aStart + 1) - aStart);
        EXPECT_TRUE (aHead.contains (QStringLiteral ("('%1',").arg (aMatch.captured (2)))) << aHead.toStdString();
    }
    EXPECT_EQ (aNbNamed, 5) << aResult.myErr.toStdString();

    velto::ModelData_Model aModel;
    ASSERT_TRUE (aModel.Open (velto::Base_UTF16String (aNative.toUtf8().constData())));
    velto::Base_ProgressStatus aStatus;
    TopoDS_Compound            aModelShape;
    BRep_Builder().MakeCompound (aModelShape);
    for (velto::ModelData_Model::ElementIterator anIt (aModel); anIt.HasNext();) {
        BRep_Builder().Add (aModelShape, velto::internal::ModelAlgo_SceneGraphConverter::ConvertToShape (
                                             anIt.Next(), velto::internal::ModelData_SceneGraphElementAnyFilter(), aStatus, false));
    }
    const std::vector<double> anExpected = IFCBridge_Test_Volumes (aModelShape);
    ASSERT_FALSE (anExpected.empty());

    STEPControl_Reader aReader;
    ASSERT_EQ (aReader.ReadFile (aStep.toLocal8Bit().constData()), IFSelect_RetDone);
    aReader.TransferRoots();
    const std::vector<double> aRead = IFCBridge_Test_Volumes (aReader.OneShape());
    ASSERT_EQ (aRead.size(), anExpected.size());
    for (size_t i = 0; i < aRead.size(); ++i) {
        EXPECT_NEAR (aRead[i], anExpected[i], 1e-6 * std::max (1., anExpected[i])) << i;
    }
}

// AC14-FZK-Haus.ifc styles some faces 1/1/1 and others 1/0.99998474/0.99998474:
// a threaded read must keep both, not give either set the other's colour
// by whichever came first.
TEST (IFCBridge_Test, NearlyEqualColoursStayTheFilesColours)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aStep = aDir.path() + QStringLiteral ("/out.step");
    const TornavellTest::Result aResult =
        TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                            { QStringLiteral ("-i"), TornavellTest::DataPath (QStringLiteral ("ifc/AC14-FZK-Haus.ifc")), QStringLiteral ("-e"), aStep },
                            aUser.Environment(), aDir.path());
    ASSERT_TRUE (aResult.myStatus == 0 || aResult.myStatus == 3) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("Exporting %1...Done.").arg (aStep))) << aResult.myOut.toStdString();

    STEPControl_Reader aReader;
    ASSERT_EQ (aReader.ReadFile (aStep.toLocal8Bit().constData()), IFSelect_RetDone);
    const Handle (StepData_StepModel) aModel = aReader.StepModel();
    int aNbWhite = 0, aNbNearWhite = 0;
    for (Standard_Integer i = 1; i <= aModel->NbEntities(); ++i) {
        const Handle (Standard_Transient) anEntity = aModel->Value (i);
        if (const Handle (StepVisual_ColourRgb) aRgb = Handle (StepVisual_ColourRgb)::DownCast (anEntity)) {
            if (aRgb->Red() == 1. && std::fabs (aRgb->Green() - 0.99998474) < 1e-7 && std::fabs (aRgb->Blue() - 0.99998474) < 1e-7) {
                ++aNbNearWhite;
            }
        } else if (const Handle (StepVisual_DraughtingPreDefinedColour) aNamed = Handle (StepVisual_DraughtingPreDefinedColour)::DownCast (anEntity)) {
            if (aNamed->GetPreDefinedItem()->Name()->IsSameString (new TCollection_HAsciiString ("white"))) {
                ++aNbWhite;
            }
        }
    }
    EXPECT_GT (aNbWhite, 0);
    EXPECT_GT (aNbNearWhite, 0);
}

// AC14-FZK-Haus.ifc to .x_t: the shower and the bath tub are sheets whose
// edges three faces share, the first two faces met running such an edge
// the same way. No face is left out: the .x_t file, written back to STEP,
// reads in OCCT to the 15,464 faces OCCT reads from the STEP file written
// straight from the IFC file.
TEST (IFCBridge_Test, ShellsOfThreeSidedEdgesKeepTheirFacesInXt)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       anXt   = aDir.path() + QStringLiteral ("/out.x_t");
    const QString       aStep  = aDir.path() + QStringLiteral ("/back.step");
    const QString       aConv  = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
    const TornavellTest::Result aResult =
        TornavellTest::Run (aConv, { QStringLiteral ("-i"), TornavellTest::DataPath (QStringLiteral ("ifc/AC14-FZK-Haus.ifc")), QStringLiteral ("-e"), anXt },
                            aUser.Environment(), aDir.path());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("Exporting %1...Done.").arg (anXt))) << aResult.myOut.toStdString();
    EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("ERROR"))) << aResult.myErr.toStdString();
    EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("is left out:"))) << aResult.myErr.toStdString();

    const TornavellTest::Result aBack =
        TornavellTest::Run (aConv, { QStringLiteral ("-i"), anXt, QStringLiteral ("-e"), aStep }, aUser.Environment(), aDir.path());
    ASSERT_EQ (aBack.myStatus, 0) << aBack.myOut.toStdString() << aBack.myErr.toStdString();
    STEPControl_Reader aReader;
    ASSERT_EQ (aReader.ReadFile (aStep.toLocal8Bit().constData()), IFSelect_RetDone);
    aReader.TransferRoots();
    int aNbFaces = 0;
    for (TopExp_Explorer anExp (aReader.OneShape(), TopAbs_FACE); anExp.More(); anExp.Next()) {
        ++aNbFaces;
    }
    EXPECT_EQ (aNbFaces, 15464);
}

// Line ends mean nothing in an exchange file: an IFC file with CR line
// ends, or none, converts to the solids (as OCCT reads the STEP output) of
// the file as it is stored.
TEST (IFCBridge_Test, AnyLineEndsConvert)
{
    QFile aSource (TornavellTest::DataPath (QStringLiteral ("ifc/SmallModelIfc2x3.ifc")));
    ASSERT_TRUE (aSource.open (QIODevice::ReadOnly));
    QByteArray aText = aSource.readAll();
    aText.replace ("\r\n", "\n");
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    std::vector<double> anExpected;
    const std::pair<const char*, QByteArray> THE_ENDS[] = { { "LF", "\n" }, { "CR", "\r" }, { "none", "" } };
    for (const auto& anEnd : THE_ENDS) {
        SCOPED_TRACE (anEnd.first);
        const QString anInput = aDir.path() + QStringLiteral ("/in.ifc");
        const QString aStep = aDir.path() + QStringLiteral ("/out.step");
        QFile aFile (anInput);
        ASSERT_TRUE (aFile.open (QIODevice::WriteOnly));
        aFile.write (QByteArray (aText).replace ('\n', anEnd.second));
        aFile.close();
        QFile::remove (aStep);
        const TornavellTest::Result aResult =
            TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                { QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), aStep }, aUser.Environment(), aDir.path());
        ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("ERROR"))) << aResult.myErr.toStdString();
        STEPControl_Reader aReader;
        ASSERT_EQ (aReader.ReadFile (aStep.toLocal8Bit().constData()), IFSelect_RetDone);
        aReader.TransferRoots();
        const std::vector<double> aRead = IFCBridge_Test_Volumes (aReader.OneShape());
        if (anExpected.empty()) {
            anExpected = aRead;
            ASSERT_FALSE (anExpected.empty());
            continue;
        }
        ASSERT_EQ (aRead.size(), anExpected.size());
        for (size_t i = 0; i < aRead.size(); ++i) {
            EXPECT_NEAR (aRead[i], anExpected[i], 1e-6 * std::max (1., anExpected[i])) << i;
        }
    }
}

// A wall that no containment places in the building, as a damaged record
// leaves it: tornavellconv writes it to STEP (OCCT reads the one solid of
// 2 x 1 x 0.5 m back) and says with one warning that it was read outside
// the structure; it once said done and then that the model held no shape.
TEST (IFCBridge_Test, ProductOutsideTheStructureIsConverted)
{
    const QString aText = QStringLiteral (
        "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('','',(''),(''),'','','');\nFILE_SCHEMA(('IFC2X3'));\nENDSEC;\nDATA;\n"
        "#1=IFCPROJECT('g1',$,'P',$,$,$,$,(#20),#10);\n#10=IFCUNITASSIGNMENT((#11));\n#11=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);\n"
        "#20=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-5,#21,$);\n#21=IFCAXIS2PLACEMENT3D(#22,$,$);\n"
        "#22=IFCCARTESIANPOINT((0.,0.,0.));\n#30=IFCSITE('g2',$,'Site',$,$,#31,$,$,.ELEMENT.,$,$,$,$,$);\n#31=IFCLOCALPLACEMENT($,#21);\n"
        "#40=IFCRELAGGREGATES('g0',$,$,$,#1,(#30));\n#70=IFCWALL('g5',$,'W',$,$,#31,#80,$);\n"
        "#80=IFCPRODUCTDEFINITIONSHAPE($,$,(#81));\n#81=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#82));\n"
        "#82=IFCEXTRUDEDAREASOLID(#83,#21,#86,0.5);\n#83=IFCRECTANGLEPROFILEDEF(.AREA.,$,#84,2.,1.);\n#84=IFCAXIS2PLACEMENT2D(#85,$);\n"
        "#85=IFCCARTESIANPOINT((0.,0.));\n#86=IFCDIRECTION((0.,0.,1.));\nENDSEC;\nEND-ISO-10303-21;\n");
    TornavellTest::User         aUser;
    QTemporaryDir               aDir;
    const QString               aStep   = aDir.path() + QStringLiteral ("/out.step");
    const TornavellTest::Result aResult = IFCBridge_Test_Convert (aDir, aText.toStdString(), QStringLiteral ("out.step"), aUser.Environment());
    const std::string anOut = aResult.myOut.toStdString() + aResult.myErr.toStdString();
    ASSERT_EQ (aResult.myStatus, 0) << anOut;
    EXPECT_FALSE (aResult.myOut.contains (QStringLiteral ("ERROR"))) << anOut;
    const QString aWarning = QStringLiteral ("WARNING: 1 product with a representation lies outside the spatial structure, held by no "
                                             "containment or aggregation of it: read under the project");
    EXPECT_EQ ((aResult.myOut + aResult.myErr).count (aWarning), 1) << anOut;
    STEPControl_Reader aReader;
    ASSERT_EQ (aReader.ReadFile (aStep.toLocal8Bit().constData()), IFSelect_RetDone);
    aReader.TransferRoots();
    const std::vector<double> aRead = IFCBridge_Test_Volumes (aReader.OneShape());
    ASSERT_EQ (aRead.size(), 1u);
    EXPECT_NEAR (aRead.front(), 2000. * 1000. * 500., 1e-3);
}

// Bodies the reader once lost or kept at the wrong size, each through
// tornavellconv to STEP and read back by OCCT: a column mapped with a
// non-uniform scale (a 300 x 300 profile extruded 1, Scale3 = 3000) at its
// scaled size; the products of a file without spatial structure under its
// project, with one warning, in the project's units (a file in metres was
// read in millimetres, its angles in degrees); a slab less an arc-profile tool whose edge
// lies 0.0008 off its end face, its trims to four decimals of a degree
// (the volume summed by hand over the exact arc); and a slab whose tool is
// drawn crossing itself, which the kernel cannot cut: the slab is kept
// whole, with a warning, where it was lost.
TEST (IFCBridge_Test, MappedScaledFlatAndCurvedCutBodiesConvert)
{
    const std::string aHead =
        "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('','',(''),(''),'','','');\nFILE_SCHEMA(('IFC2X3'));\nENDSEC;\nDATA;\n"
        "#1=IFCPROJECT('g1',$,'P',$,$,$,$,(#20),#10);\n#10=IFCUNITASSIGNMENT((#11,#12));\n#11=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\n"
        "#12=IFCCONVERSIONBASEDUNIT(#13,.PLANEANGLEUNIT.,'DEGREE',#14);\n#13=IFCDIMENSIONALEXPONENTS(0,0,0,0,0,0,0);\n"
        "#14=IFCMEASUREWITHUNIT(IFCPLANEANGLEMEASURE(0.017453292519943295),#15);\n#15=IFCSIUNIT(*,.PLANEANGLEUNIT.,$,.RADIAN.);\n"
        "#20=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-5,#21,$);\n#21=IFCAXIS2PLACEMENT3D(#22,$,$);\n"
        "#22=IFCCARTESIANPOINT((0.,0.,0.));\n#23=IFCDIRECTION((0.,0.,1.));\n#24=IFCAXIS2PLACEMENT2D(#25,$);\n#25=IFCCARTESIANPOINT((0.,0.));\n"
        "#31=IFCLOCALPLACEMENT($,#21);\n";
    // The same in metres, its angles in radians.
    std::string aMetreHead = aHead;
    aMetreHead.replace (aMetreHead.find ("(#11,#12)"), 9, "(#11,#15)");
    aMetreHead.replace (aMetreHead.find (".MILLI."), 7, "$");
    const std::string aSite = "#30=IFCSITE('g2',$,'Site',$,$,#31,$,$,.ELEMENT.,$,$,$,$,$);\n#40=IFCRELAGGREGATES('g0',$,$,$,#1,(#30));\n"
                              "#41=IFCRELCONTAINEDINSPATIALSTRUCTURE('g3',$,$,$,(#70),#30);\n";
    // A slab of 3,600 x 300 extruded 4,900 (#82), or of 2,095 x 350 (#83).
    const std::string aSlab = "#70=IFCSLAB('g5',$,'S',$,$,#31,#71,$,.FLOOR.);\n#71=IFCPRODUCTDEFINITIONSHAPE($,$,(#72));\n"
                              "#72=IFCSHAPEREPRESENTATION(#20,'Body','CSG',(#90));\n#73=IFCCARTESIANPOINT((1800.,0.));\n"
                              "#74=IFCAXIS2PLACEMENT2D(#73,$);\n#75=IFCRECTANGLEPROFILEDEF(.AREA.,$,#74,3600.,300.);\n"
                              "#76=IFCCARTESIANPOINT((1047.5,0.));\n#77=IFCAXIS2PLACEMENT2D(#76,$);\n"
                              "#78=IFCRECTANGLEPROFILEDEF(.AREA.,$,#77,2095.,350.);\n#82=IFCEXTRUDEDAREASOLID(#75,#21,#23,4900.);\n"
                              "#83=IFCEXTRUDEDAREASOLID(#78,#21,#23,4900.);\n";
    // The tool: its profile in the slab's XZ plane (its v the slab's -z),
    // extruded across the slab's thickness.
    auto aTool = [] (const std::string& theCorners, const std::string& theCircle, const std::string& theTrims, double theDepth) {
        return theCorners + "#120=IFCPOLYLINE((#121,#122));\n#130=IFCTRIMMEDCURVE(#131," + theTrims + ",.PARAMETER.);\n" + theCircle
               + "#132=IFCAXIS2PLACEMENT2D(#133,$);\n#140=IFCPOLYLINE((#142,#121));\n#111=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#120);\n"
                 "#112=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#130);\n#113=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#140);\n"
                 "#110=IFCCOMPOSITECURVE((#111,#112,#113),.F.);\n#101=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#110);\n"
                 "#103=IFCCARTESIANPOINT((0.,"
               + std::to_string (-0.5 * theDepth) + ",0.));\n#104=IFCDIRECTION((0.,1.,0.));\n#105=IFCDIRECTION((1.,0.,0.));\n"
                 "#102=IFCAXIS2PLACEMENT3D(#103,#104,#105);\n#100=IFCEXTRUDEDAREASOLID(#101,#102,#23,"
               + std::to_string (theDepth) + ");\n";
    };
    const struct
    {
        const char*         Name;
        std::string         Text;
        std::vector<double> Volumes;
        const char*         Told;
        int                 Status;
    } THE_CASES[] = {
        { "non-uniform mapped item",
          aHead + aSite
              + "#70=IFCCOLUMN('g5',$,'C',$,$,#31,#71,$);\n#71=IFCPRODUCTDEFINITIONSHAPE($,$,(#72));\n"
                "#72=IFCSHAPEREPRESENTATION(#20,'Body','MappedRepresentation',(#90));\n#90=IFCMAPPEDITEM(#91,#92);\n"
                "#91=IFCREPRESENTATIONMAP(#21,#93);\n#92=IFCCARTESIANTRANSFORMATIONOPERATOR3DNONUNIFORM($,$,#22,$,$,$,3000.);\n"
                "#93=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#94));\n#94=IFCEXTRUDEDAREASOLID(#95,#21,#23,1.);\n"
                "#95=IFCRECTANGLEPROFILEDEF(.AREA.,$,#24,300.,300.);\n",
          { 300. * 300. * 3000. }, nullptr, 0 },
        { "no spatial structure",
          aHead
              + "#70=IFCBEAM('g5',$,'B',$,$,#31,#71,$);\n#71=IFCPRODUCTDEFINITIONSHAPE($,$,(#72));\n"
                "#72=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#73));\n#73=IFCEXTRUDEDAREASOLID(#74,#21,#23,2000.);\n"
                "#74=IFCRECTANGLEPROFILEDEF(.AREA.,$,#24,200.,300.);\n#80=IFCWALL('g6',$,'W',$,$,#31,#81,$);\n"
                "#81=IFCPRODUCTDEFINITIONSHAPE($,$,(#82));\n#82=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#83));\n"
                "#83=IFCEXTRUDEDAREASOLID(#84,#21,#23,3000.);\n#84=IFCRECTANGLEPROFILEDEF(.AREA.,$,#24,4000.,250.);\n",
          { 200. * 300. * 2000., 4000. * 250. * 3000. },
          "WARNING: The file has no aggregation of an IfcProject: 2 products with a representation are read under the project", 0 },
        { "no spatial structure, in metres and radians",
          aMetreHead
              + "#70=IFCBEAM('g5',$,'B',$,$,#31,#71,$);\n#71=IFCPRODUCTDEFINITIONSHAPE($,$,(#72));\n"
                "#72=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#73));\n#73=IFCEXTRUDEDAREASOLID(#74,#21,#23,2.);\n"
                "#74=IFCRECTANGLEPROFILEDEF(.AREA.,$,#24,0.2,0.3);\n#80=IFCMEMBER('g6',$,'M',$,$,#31,#81,$);\n"
                "#81=IFCPRODUCTDEFINITIONSHAPE($,$,(#82));\n#82=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#83));\n"
                "#83=IFCREVOLVEDAREASOLID(#84,#21,#86,1.5707963267948966);\n#84=IFCRECTANGLEPROFILEDEF(.AREA.,$,#85,0.5,0.2);\n"
                "#85=IFCAXIS2PLACEMENT2D(#87,$);\n#87=IFCCARTESIANPOINT((1.25,0.1));\n#86=IFCAXIS1PLACEMENT(#22,#88);\n"
                "#88=IFCDIRECTION((0.,1.,0.));\n",
          { 200. * 300. * 2000., 0.5 * M_PI * 500. * 200. * 1250. },
          "WARNING: The file has no aggregation of an IfcProject: 2 products with a representation are read under the project", 0 },
        { "arc tool a hair off the end face",
          aHead + aSite + aSlab + "#90=IFCBOOLEANRESULT(.DIFFERENCE.,#82,#100);\n"
              + aTool ("#121=IFCCARTESIANPOINT((-100.,-4900.0008));\n#122=IFCCARTESIANPOINT((1500.,-4900.0008));\n"
                       "#142=IFCCARTESIANPOINT((-100.,-3700.));\n",
                       "#131=IFCCIRCLE(#132,5980.46);\n#133=IFCCARTESIANPOINT((4237.7584936594,417.0077802071));\n",
                       "(#122,IFCPARAMETERVALUE(-117.2442)),(#142,IFCPARAMETERVALUE(-136.4956)),.F.", 400.),
          { 3600. * 300. * 4900. - 732760.1028522162 * 300. }, nullptr, 0 },
        // A box tool reaches through the slab along its depth only, not
        // along its other axes.
        { "rectangular window through the slab",
          aHead + aSite + aSlab + "#90=IFCBOOLEANRESULT(.DIFFERENCE.,#82,#100);\n"
              "#100=IFCEXTRUDEDAREASOLID(#101,#102,#23,400.);\n#101=IFCRECTANGLEPROFILEDEF(.AREA.,$,#106,1000.,1000.);\n"
              "#106=IFCAXIS2PLACEMENT2D(#107,$);\n#107=IFCCARTESIANPOINT((1500.,-2500.));\n#103=IFCCARTESIANPOINT((0.,-200.,0.));\n"
              "#104=IFCDIRECTION((0.,1.,0.));\n#105=IFCDIRECTION((1.,0.,0.));\n#102=IFCAXIS2PLACEMENT3D(#103,#104,#105);\n",
          { 3600. * 300. * 4900. - 1000. * 1000. * 300. }, nullptr, 0 },
        { "tool crossing itself",
          aHead + aSite + aSlab + "#90=IFCBOOLEANRESULT(.DIFFERENCE.,#83,#100);\n"
              + aTool ("#121=IFCCARTESIANPOINT((115.,-4900.00065687042661));\n#122=IFCCARTESIANPOINT((805.,-4900.00065687042661));\n"
                       "#142=IFCCARTESIANPOINT((115.,-3370.));\n",
                       "#131=IFCCIRCLE(#132,1534.18);\n#133=IFCCARTESIANPOINT((1630.76205789097503,-3607.00982312578572));\n",
                       "(#122,IFCPARAMETERVALUE(237.4358696)),(#142,IFCPARAMETERVALUE(171.1129943)),.F.", 490.),
          { 2095. * 350. * 4900. },
          "WARNING: P/Site/Site/S: The second operand #100 of the boolean result #90 could not be cut from the first: the first operand is kept as it is", 3 },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.Name);
        TornavellTest::User         aUser;
        QTemporaryDir               aDir;
        const TornavellTest::Result aResult =
            IFCBridge_Test_Convert (aDir, aCase.Text + "ENDSEC;\nEND-ISO-10303-21;\n", QStringLiteral ("out.step"), aUser.Environment());
        const QString     anAll = aResult.myOut + aResult.myErr;
        const std::string anOut = anAll.toStdString();
        ASSERT_EQ (aResult.myStatus, aCase.Status) << anOut;
        if (aCase.Told) {
            EXPECT_EQ (anAll.count (QString::fromLatin1 (aCase.Told)), 1) << anOut;
        } else {
            EXPECT_FALSE (anAll.contains (QStringLiteral ("WARNING")) || anAll.contains (QStringLiteral ("ERROR"))) << anOut;
        }
        STEPControl_Reader aReader;
        ASSERT_EQ (aReader.ReadFile ((aDir.path() + QStringLiteral ("/out.step")).toLocal8Bit().constData()), IFSelect_RetDone) << anOut;
        aReader.TransferRoots();
        EXPECT_TRUE (BRepCheck_Analyzer (aReader.OneShape()).IsValid());
        const std::vector<double> aRead = IFCBridge_Test_Volumes (aReader.OneShape());
        std::vector<double>       anExpected = aCase.Volumes;
        std::sort (anExpected.begin(), anExpected.end());
        ASSERT_EQ (aRead.size(), anExpected.size()) << anOut;
        for (size_t i = 0; i < aRead.size(); ++i) {
            EXPECT_NEAR (aRead[i], anExpected[i], 1e-6 * anExpected[i]) << i;
        }
    }
}

namespace {

//! Converts two walls to STEP, the first of body theRepresentation over
//! its box #82 and theRecords, which leave nothing of it: the run is no
//! loss (status 0, no error, no failure, no body "could not be
//! converted"), theNotice is said once, and OCCT reads the other wall
//! alone from the STEP file.
void IFCBridge_Test_EmptiedWallIsNoLoss (const std::string& theRepresentation, const std::string& theRecords, const QString& theNotice)
{
    const std::string aText =
        "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('','',(''),(''),'','','');\nFILE_SCHEMA(('IFC2X3'));\nENDSEC;\nDATA;\n"
        "#1=IFCPROJECT('g1',$,'P',$,$,$,$,(#20),#10);\n#10=IFCUNITASSIGNMENT((#11));\n#11=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);\n"
        "#20=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-5,#21,$);\n#21=IFCAXIS2PLACEMENT3D(#22,$,$);\n"
        "#22=IFCCARTESIANPOINT((0.,0.,0.));\n#30=IFCSITE('g2',$,'Site',$,$,#31,$,$,.ELEMENT.,$,$,$,$,$);\n#31=IFCLOCALPLACEMENT($,#21);\n"
        "#40=IFCRELAGGREGATES('g0',$,$,$,#1,(#30));\n#41=IFCRELCONTAINEDINSPATIALSTRUCTURE('g3',$,$,$,(#70,#140),#30);\n"
        "#70=IFCWALL('g5',$,'W',$,$,#31,#80,$);\n"
        "#80=IFCPRODUCTDEFINITIONSHAPE($,$,(#81));\n"
        + theRepresentation
        + "#82=IFCEXTRUDEDAREASOLID(#83,#21,#86,0.5);\n#83=IFCRECTANGLEPROFILEDEF(.AREA.,$,#84,2.,1.);\n#84=IFCAXIS2PLACEMENT2D(#85,$);\n"
          "#85=IFCCARTESIANPOINT((0.,0.));\n#86=IFCDIRECTION((0.,0.,1.));\n"
        + theRecords
        + "#140=IFCWALL('g8',$,'W2',$,$,#141,#150,$);\n#141=IFCLOCALPLACEMENT(#31,#142);\n#142=IFCAXIS2PLACEMENT3D(#143,$,$);\n"
          "#143=IFCCARTESIANPOINT((10.,0.,0.));\n#150=IFCPRODUCTDEFINITIONSHAPE($,$,(#151));\n"
          "#151=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#152));\n#152=IFCEXTRUDEDAREASOLID(#83,#21,#86,0.5);\n"
          "ENDSEC;\nEND-ISO-10303-21;\n";
    TornavellTest::User         aUser;
    QTemporaryDir               aDir;
    const QString               aStep   = aDir.path() + QStringLiteral ("/out.step");
    const TornavellTest::Result aResult = IFCBridge_Test_Convert (aDir, aText, QStringLiteral ("out.step"), aUser.Environment());
    const QString     anAll = aResult.myOut + aResult.myErr;
    const std::string anOut = anAll.toStdString();
    ASSERT_EQ (aResult.myStatus, 0) << anOut;
    EXPECT_FALSE (anAll.contains (QStringLiteral ("ERROR"))) << anOut;
    EXPECT_FALSE (anAll.contains (QStringLiteral ("internal failure"))) << anOut;
    EXPECT_FALSE (anAll.contains (QStringLiteral ("could not be converted"))) << anOut;
    EXPECT_EQ (anAll.count (theNotice), 1) << anOut;
    STEPControl_Reader aReader;
    ASSERT_EQ (aReader.ReadFile (aStep.toLocal8Bit().constData()), IFSelect_RetDone);
    aReader.TransferRoots();
    const std::vector<double> aRead = IFCBridge_Test_Volumes (aReader.OneShape());
    ASSERT_EQ (aRead.size(), 1u) << anOut;
    EXPECT_NEAR (aRead.front(), 2000. * 1000. * 500., 1e-3);
}

} // namespace

// Two walls, the first with an opening larger than itself: the opening
// takes all of that wall, which is said once as what it is, and the run
// is no loss (status 0, no body "could not be converted"); OCCT reads the
// other wall alone from the STEP file.
TEST (IFCBridge_Test, WallTakenWholeByItsOpeningIsNoLoss)
{
    IFCBridge_Test_EmptiedWallIsNoLoss (
        "#81=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#82));\n",
        "#100=IFCOPENINGELEMENT('g6',$,'O',$,$,#101,#110,$);\n#101=IFCLOCALPLACEMENT(#31,#102);\n#102=IFCAXIS2PLACEMENT3D(#103,$,$);\n"
        "#103=IFCCARTESIANPOINT((0.,0.,-1.));\n#110=IFCPRODUCTDEFINITIONSHAPE($,$,(#111));\n"
        "#111=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#112));\n#112=IFCEXTRUDEDAREASOLID(#113,#21,#86,3.);\n"
        "#113=IFCRECTANGLEPROFILEDEF(.AREA.,$,#84,3.,3.);\n#120=IFCRELVOIDSELEMENT('g7',$,$,$,#70,#100);\n",
        QStringLiteral ("The openings of the element #70 take all of its body #82: the element is left empty"));
}

// Two walls, the first with an opening of its whole body, the same
// extrusion, and a second one of a closed cavity inside it (a faceted
// box): the first opening takes all of the wall, and the cavity finds
// nothing left to cut. That cut was tried on nothing and refused with an
// ERROR, "BOP failed: the cut took nothing from the body", status 3, over
// the right, empty result; it is said once as what it is, and the run is
// no loss.
TEST (IFCBridge_Test, WallTakenWholeBesideACavityIsNoLoss)
{
    IFCBridge_Test_EmptiedWallIsNoLoss (
        "#81=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#82));\n",
        "#100=IFCOPENINGELEMENT('g6',$,'O',$,$,#31,#110,$);\n#110=IFCPRODUCTDEFINITIONSHAPE($,$,(#111));\n"
        "#111=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#112));\n#112=IFCEXTRUDEDAREASOLID(#83,#21,#86,0.5);\n"
        "#120=IFCRELVOIDSELEMENT('g7',$,$,$,#70,#100);\n"
        "#130=IFCOPENINGELEMENT('g9',$,'C',$,$,#31,#131,$);\n#131=IFCPRODUCTDEFINITIONSHAPE($,$,(#132));\n"
        "#132=IFCSHAPEREPRESENTATION(#20,'Body','Brep',(#229));\n#133=IFCRELVOIDSELEMENT('g10',$,$,$,#70,#130);\n"
        "#200=IFCCARTESIANPOINT((-0.5,-0.2,0.1));\n#201=IFCCARTESIANPOINT((0.5,-0.2,0.1));\n#202=IFCCARTESIANPOINT((0.5,0.2,0.1));\n#203=IFCCARTESIANPOINT((-0.5,0.2,0.1));\n#204=IFCCARTESIANPOINT((-0.5,-0.2,0.4));\n#205=IFCCARTESIANPOINT((0.5,-0.2,0.4));\n#206=IFCCARTESIANPOINT((0.5,0.2,0.4));\n#207=IFCCARTESIANPOINT((-0.5,0.2,0.4));\n#210=IFCPOLYLOOP((#200,#203,#202,#201));\n#211=IFCFACEOUTERBOUND(#210,.T.);\n#212=IFCFACE((#211));\n#213=IFCPOLYLOOP((#204,#205,#206,#207));\n#214=IFCFACEOUTERBOUND(#213,.T.);\n#215=IFCFACE((#214));\n#216=IFCPOLYLOOP((#200,#201,#205,#204));\n#217=IFCFACEOUTERBOUND(#216,.T.);\n#218=IFCFACE((#217));\n#219=IFCPOLYLOOP((#201,#202,#206,#205));\n#220=IFCFACEOUTERBOUND(#219,.T.);\n#221=IFCFACE((#220));\n#222=IFCPOLYLOOP((#202,#203,#207,#206));\n#223=IFCFACEOUTERBOUND(#222,.T.);\n#224=IFCFACE((#223));\n#225=IFCPOLYLOOP((#203,#200,#204,#207));\n#226=IFCFACEOUTERBOUND(#225,.T.);\n#227=IFCFACE((#226));\n#228=IFCCLOSEDSHELL((#212,#215,#218,#221,#224,#227));\n#229=IFCFACETEDBREP(#228);\n",
        QStringLiteral ("The openings of the element #70 take all of its body #82: the element is left empty"));
}

// Two walls, the first's slab taken whole by two clips and then clipped by
// a bounded half space, as roof slabs clipped three times are: that takes
// nothing from nothing, which is said once as what it is, and the run is no
// loss (status 0, no failure, no body "could not be converted"); OCCT
// reads the other wall alone from the STEP file. So too where the first
// wall's body is a half space that no body bounds, on its own or as the
// first operand of a clip: no finite solid, said once.
TEST (IFCBridge_Test, WallClippedAwayWholeIsNoLoss)
{
    const struct
    {
        const char* Items;
        const char* Told;
    } THE_CASES[] = {
        { "#302", "The booleans of the element #70 take all of its body #302: the element is left empty" },
        { "#310", "The half space #310 has no body to bound it: it is no finite solid and is left out" },
        { "#303", "The half space #310 has no body to bound it: it is no finite solid and is left out" },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.Items);
        IFCBridge_Test_EmptiedWallIsNoLoss (
            std::string ("#81=IFCSHAPEREPRESENTATION(#20,'Body','Clipping',(") + aCase.Items + "));\n",
            "#300=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#82,#310);\n#301=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#300,#320);\n"
            "#302=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#301,#330);\n#303=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#310,#330);\n"
            "#310=IFCHALFSPACESOLID(#311,.F.);\n#311=IFCPLANE(#312);\n#312=IFCAXIS2PLACEMENT3D(#313,$,$);\n#313=IFCCARTESIANPOINT((0.,0.,0.3));\n"
            "#320=IFCHALFSPACESOLID(#321,.F.);\n#321=IFCPLANE(#322);\n#322=IFCAXIS2PLACEMENT3D(#323,#324,$);\n"
            "#323=IFCCARTESIANPOINT((0.,0.,0.4));\n#324=IFCDIRECTION((0.,0.,-1.));\n"
            "#330=IFCPOLYGONALBOUNDEDHALFSPACE(#311,.F.,#21,#331);\n#331=IFCPOLYLINE((#332,#333,#334,#335,#332));\n"
            "#332=IFCCARTESIANPOINT((-0.5,-0.2));\n#333=IFCCARTESIANPOINT((0.5,-0.2));\n#334=IFCCARTESIANPOINT((0.5,0.2));\n"
            "#335=IFCCARTESIANPOINT((-0.5,0.2));\n",
            QString::fromLatin1 (aCase.Told));
    }
}

// Roof-01's Window01 is a window over a mapped representation of three
// solids: its meshes carry the window's name, not the representation's
// identifier "Body", in the OBJ file that assimp reads.
TEST (IFCBridge_Test, MappedProductKeepsItsNameInObj)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       anObj = aDir.path() + QStringLiteral ("/roof.obj");
    const TornavellTest::Result aResult =
        TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                            { QStringLiteral ("-i"), TornavellTest::DataPath (QStringLiteral ("ifc/Roof-01_BCAD.ifc")), QStringLiteral ("-e"),
                              anObj },
                            aUser.Environment(), aDir.path());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    const TornavellTest::Result anInfo =
        TornavellTest::Run (QStringLiteral ("assimp"), { QStringLiteral ("info"), anObj }, QProcessEnvironment::systemEnvironment());
    ASSERT_EQ (anInfo.myStatus, 0) << anInfo.myErr.toStdString();
    const QString aTree = anInfo.myOut.mid (anInfo.myOut.indexOf (QStringLiteral ("Node hierarchy")));
    QStringList   aNodes;
    // assimp draws each node as "├╴name (mesh n)".
    const QRegularExpression aNode (QStringLiteral ("\\x{2574}(\\S+) \\(mesh \\d+\\)"));
    for (auto anIt = aNode.globalMatch (aTree); anIt.hasNext();) {
        aNodes << anIt.next().captured (1);
    }
    EXPECT_EQ (aNodes.size(), 26) << aTree.toStdString();
    EXPECT_EQ (aNodes.filter (QRegularExpression (QStringLiteral ("^Window01"))),
               QStringList ({ QStringLiteral ("Window01"), QStringLiteral ("Window01-1"), QStringLiteral ("Window01-2") }))
        << aTree.toStdString();
    EXPECT_TRUE (aNodes.filter (QRegularExpression (QStringLiteral ("^Body"))).isEmpty()) << aTree.toStdString();
}

namespace {

//! A project with one proxy of theItems (a 100 x 100 x 100 box is #51) and
//! theExtra records; millimetres.
std::string IFCBridge_Test_Project (const std::string& theItems, const std::string& theExtra)
{
    return "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('','',(''),(''),'','','');\n"
           "FILE_SCHEMA(('IFC2X3'));\nENDSEC;\nDATA;\n"
           "#1=IFCPROJECT('g1',$,'P',$,$,$,$,(#20),#10);\n#10=IFCUNITASSIGNMENT((#11));\n"
           "#11=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\n#20=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-5,#21,$);\n"
           "#21=IFCAXIS2PLACEMENT3D(#22,$,$);\n#22=IFCCARTESIANPOINT((0.,0.,0.));\n#23=IFCDIRECTION((0.,0.,1.));\n"
           "#24=IFCAXIS2PLACEMENT2D(#25,$);\n#25=IFCCARTESIANPOINT((0.,0.));\n"
           "#30=IFCSITE('g2',$,'Site',$,$,#31,$,$,.ELEMENT.,$,$,$,$,$);\n#31=IFCLOCALPLACEMENT($,#21);\n"
           "#40=IFCRELAGGREGATES('g0',$,$,$,#1,(#30));\n"
           "#50=IFCRECTANGLEPROFILEDEF(.AREA.,$,#24,100.,100.);\n#51=IFCEXTRUDEDAREASOLID(#50,#21,#23,100.);\n"
           "#60=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(" + theItems + "));\n#70=IFCPRODUCTDEFINITIONSHAPE($,$,(#60));\n"
           "#71=IFCBUILDINGELEMENTPROXY('g3',$,'Box',$,$,#31,#70,$,$);\n"
           "#72=IFCRELCONTAINEDINSPATIALSTRUCTURE('g4',$,$,$,(#71),#30);\n"
           + theExtra + "ENDSEC;\nEND-ISO-10303-21;\n";
}

//! The proxy of theItems and theExtra records through tornavellconv to
//! STEP in theDir, as a user of a home of their own: the run, and theStep
//! the path of the file written.
TornavellTest::Result IFCBridge_Test_ToStep (const QTemporaryDir& theDir, const std::string& theItems, const std::string& theExtra,
                                             QString& theStep)
{
    TornavellTest::User aUser;
    theStep = theDir.path() + QStringLiteral ("/out.step");
    return IFCBridge_Test_Convert (theDir, IFCBridge_Test_Project (theItems, theExtra), QStringLiteral ("out.step"), aUser.Environment());
}

//! The STEP file theStep as OCCT reads it: null, after the failure is told
//! with theOut, the run's output, when it reads none.
TopoDS_Shape IFCBridge_Test_ReadStep (const QString& theStep, const std::string& theOut)
{
    STEPControl_Reader aReader;
    if (aReader.ReadFile (theStep.toLocal8Bit().constData()) != IFSelect_RetDone) {
        ADD_FAILURE() << "OCCT does not read the STEP file written: " << theOut;
        return TopoDS_Shape();
    }
    aReader.TransferRoots();
    return aReader.OneShape();
}

//! The proxy's box (or theItems) and theExtra records through tornavellconv
//! to STEP, read back by OCCT: null, after the failure is told, unless the
//! run ends with status 0 and "Done." and says no ERROR.
TopoDS_Shape IFCBridge_Test_CleanStep (const std::string& theExtra, const std::string& theItems = "#51")
{
    QTemporaryDir               aDir;
    QString                     aStep;
    const TornavellTest::Result aResult = IFCBridge_Test_ToStep (aDir, theItems, theExtra, aStep);
    const std::string anOut = aResult.myOut.toStdString() + aResult.myErr.toStdString();
    if (aResult.myStatus != 0 || !aResult.myOut.contains (QStringLiteral ("Exporting %1...Done.").arg (aStep))
        || (aResult.myOut + aResult.myErr).contains (QStringLiteral ("ERROR"))) {
        ADD_FAILURE() << "status " << aResult.myStatus << ": " << anOut;
        return TopoDS_Shape();
    }
    return IFCBridge_Test_ReadStep (aStep, anOut);
}

//! The proxy's box of 100 x 100 x 100 and theRecords (a wall, its voids)
//! through tornavellconv to STEP, read back by OCCT: valid, the box and
//! the wall's solids holding the box's volume and theWall to a millionth.
void IFCBridge_Test_ExpectWall (const std::string& theRecords, double theWall)
{
    const TopoDS_Shape aShape = IFCBridge_Test_CleanStep (theRecords);
    ASSERT_FALSE (aShape.IsNull());
    EXPECT_TRUE (BRepCheck_Analyzer (aShape).IsValid());
    const std::vector<double> aRead = IFCBridge_Test_Volumes (aShape);
    ASSERT_GE (aRead.size(), 2u);
    EXPECT_NEAR (std::accumulate (aRead.begin(), aRead.end(), 0.) - 1.e6, theWall, 1e-6 * theWall);
}

} // namespace

// Crafted files through tornavellconv to STEP: the process ends well, the
// log says what was refused, and OCCT reads the box that stays. A refused
// solid is lost content (status 3); a revolution cut to a full turn and
// empty elements past the depth bound lose no geometry (status 0).
TEST (IFCBridge_Test, CraftedFilesConvertWhatCanBeRead)
{
    std::string aChain;
    for (int i = 0, aPrevious = 30; i < 30000; aPrevious = 1000 + 2 * i, ++i) {
        aChain += "#" + std::to_string (1000 + 2 * i) + "=IFCBUILDINGELEMENTPROXY('a" + std::to_string (i) + "',$,'A',$,$,#31,$,$,$);\n#"
                + std::to_string (1001 + 2 * i) + "=IFCRELAGGREGATES('r" + std::to_string (i) + "',$,$,$,#" + std::to_string (aPrevious)
                + ",(#" + std::to_string (1000 + 2 * i) + "));\n";
    }
    const struct
    {
        const char* myName;
        std::string myText;
        const char* myWarning;
        int         myStatus;
    } THE_CASES[] = {
        // Once a crash in the kernel that ended the process.
        { "circle", IFCBridge_Test_Project ("#51,#80", "#80=IFCEXTRUDEDAREASOLID(#81,#21,#23,100.);\n"
                                                         "#81=IFCCIRCLEPROFILEDEF(.AREA.,$,#24,1.E200);\n"),
          "Profile has a dimension of 1e+200 mm, beyond 1e+10 mm: it is refused as implausible", 3 },
        // Once a revolution that never ended; a full turn of a square
        // beside the box.
        { "revolution", IFCBridge_Test_Project ("#51,#80", "#80=IFCREVOLVEDAREASOLID(#81,#21,#84,1.E300);\n"
                                                             "#81=IFCRECTANGLEPROFILEDEF(.AREA.,$,#82,100.,100.);\n"
                                                             "#82=IFCAXIS2PLACEMENT2D(#83,$);\n#83=IFCCARTESIANPOINT((500.,0.));\n"
                                                             "#84=IFCAXIS1PLACEMENT(#22,#85);\n#85=IFCDIRECTION((0.,1.,0.));\n"),
          "Revolved area solid turns by more than a full turn: the full turn is used", 0 },
        // Once a stack overflow.
        { "chain", IFCBridge_Test_Project ("#51", aChain),
          "levels deep in the structure of aggregations and mapped representations: it and what it holds are left out", 0 },
    };
    for (const auto& aCase : THE_CASES) {
        TornavellTest::User aUser;
        QTemporaryDir       aDir;
        const QString       aStep = aDir.path() + QStringLiteral ("/out.step");
        const QString       aLog = aDir.path() + QStringLiteral ("/log.txt");
        QProcessEnvironment anEnv = aUser.Environment();
        anEnv.insert (QStringLiteral ("VELTO_LOG_FILE"), aLog);
        const TornavellTest::Result aResult = IFCBridge_Test_Convert (aDir, aCase.myText, QStringLiteral ("out.step"), anEnv);
        ASSERT_EQ (aResult.myStatus, aCase.myStatus) << aCase.myName << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("Exporting %1...Done.").arg (aStep))) << aResult.myOut.toStdString();
        EXPECT_TRUE (TornavellTest::ReadText (aLog).contains (QLatin1String (aCase.myWarning)))
            << aCase.myName << "\n" << TornavellTest::ReadText (aLog).toStdString();

        STEPControl_Reader aReader;
        ASSERT_EQ (aReader.ReadFile (aStep.toLocal8Bit().constData()), IFSelect_RetDone) << aCase.myName;
        aReader.TransferRoots();
        const std::vector<double> aVolumes = IFCBridge_Test_Volumes (aReader.OneShape());
        ASSERT_FALSE (aVolumes.empty()) << aCase.myName;
        EXPECT_NEAR (aVolumes.front(), 1e6, 1e-3) << aCase.myName;
        if (std::string (aCase.myName) == "revolution") {
            ASSERT_EQ (aVolumes.size(), 2u);
            EXPECT_NEAR (aVolumes.back(), 2. * M_PI * 500. * 1e4, 1e-3);
        } else {
            EXPECT_EQ (aVolumes.size(), 1u) << aCase.myName;
        }
    }
}

// A wall of 5000 x 200 x 3000 beside the proxy's box, its profile or its
// solid placed far out. Past ten million kilometres the item is refused at
// once with an ERROR naming it and its point (a profile at 1e308 mm once
// took seconds and gigabytes and wrote an STL of 227 MB); at 1e12 mm the
// B-rep is whole, but the 32-bit numbers of binary STL and glTF cannot
// hold it: their writers say so.
TEST (IFCBridge_Test, FarPlacementsAreRefusedOrToldOf)
{
    const auto aWall = [] (const char* theLocation, bool theOfSolid) {
        const std::string aPoint = std::string ("#83=IFCCARTESIANPOINT((") + theLocation + "));\n";
        return theOfSolid ? IFCBridge_Test_Project ("#51,#80", "#80=IFCEXTRUDEDAREASOLID(#81,#84,#23,3000.);\n"
                                                                "#81=IFCRECTANGLEPROFILEDEF(.AREA.,$,#24,5000.,200.);\n"
                                                                "#84=IFCAXIS2PLACEMENT3D(#83,$,$);\n" + aPoint)
                          : IFCBridge_Test_Project ("#51,#80", "#80=IFCEXTRUDEDAREASOLID(#81,#21,#23,3000.);\n"
                                                                "#81=IFCRECTANGLEPROFILEDEF(.AREA.,$,#82,5000.,200.);\n"
                                                                "#82=IFCAXIS2PLACEMENT2D(#83,$);\n" + aPoint);
    };
    const struct
    {
        const char* myName;
        std::string myText;
        int         myStatus;
        const char* myError; //!< the ERROR told, none when null
        size_t      mySolids;
    } THE_CASES[] = {
        { "profile at 1e308", aWall ("1.E308,0.", false), 3,
          "ERROR: P/Site/Site/Box: Profile #81 is placed at 1e+308 mm by the point #83, beyond 1e+13 mm from the origin: it is "
          "refused as implausible", 1 },
        { "solid at -1e308", aWall ("0.,-1.E308,0.", true), 3,
          "ERROR: P/Site/Site/Box: Solid #80 is placed at -1e+308 mm by the point #83, beyond 1e+13 mm from the origin: it is "
          "refused as implausible", 1 },
        { "product at 1e308", [] {
              std::string aText = IFCBridge_Test_Project ("#51", "#90=IFCLOCALPLACEMENT(#31,#91);\n#91=IFCAXIS2PLACEMENT3D(#83,$,$);\n"
                                                                "#83=IFCCARTESIANPOINT((1.E308,0.,0.));\n");
              const std::string aProxy = "'Box',$,$,#31,#70";
              return aText.replace (aText.find (aProxy), aProxy.size(), "'Box',$,$,#90,#70");
          }(),
          3, "ERROR: The placement #90 places its product at 1e+308 mm by the point #83, beyond 1e+13 mm from the origin: it is refused "
             "as implausible, and the product read at the origin", 1 },
        { "profile at 1e12", aWall ("1.E12,0.", false), 0, nullptr, 2 },
        { "solid at 1e12", aWall ("1.E12,0.,0.", true), 0, nullptr, 2 },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        TornavellTest::User aUser;
        QTemporaryDir       aDir;
        ASSERT_TRUE (TornavellTest::WriteText (aDir.path() + QStringLiteral ("/in.ifc"), QString::fromStdString (aCase.myText)));
        const TornavellTest::Result aResult =
            TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                { QStringLiteral ("-i"), QStringLiteral ("in.ifc"), QStringLiteral ("-e"), QStringLiteral ("out.step"),
                                  QStringLiteral ("out.stl"), QStringLiteral ("out.glb") },
                                aUser.Environment(), aDir.path());
        const std::string anOut = aResult.myOut.toStdString() + aResult.myErr.toStdString();
        ASSERT_EQ (aResult.myStatus, aCase.myStatus) << anOut;
        if (aCase.myError) {
            EXPECT_TRUE (aResult.myErr.contains (QLatin1String (aCase.myError))) << anOut;
            // What is refused is not meshed: the box alone is written.
            EXPECT_LT (QFileInfo (aDir.path() + QStringLiteral ("/out.stl")).size(), 4096) << anOut;
        } else {
            EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("ERROR"))) << anOut;
            for (const char* aWriter : { "STL", "glTF" }) {
                EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("WARNING: %1 writer: the model reaches 1e+12 mm from the origin, "
                                                                     "where the 32-bit numbers of %1 are up to 119209 mm apart, coarser "
                                                                     "than the mesh's tolerance of ")
                                                         .arg (QLatin1String (aWriter))))
                    << aWriter << "\n" << anOut;
            }
        }
        STEPControl_Reader aReader;
        ASSERT_EQ (aReader.ReadFile ((aDir.path() + QStringLiteral ("/out.step")).toLocal8Bit().constData()), IFSelect_RetDone);
        aReader.TransferRoots();
        std::vector<double> aVolumes = IFCBridge_Test_Volumes (aReader.OneShape());
        ASSERT_EQ (aVolumes.size(), aCase.mySolids) << anOut;
        std::sort (aVolumes.begin(), aVolumes.end());
        EXPECT_NEAR (aVolumes.front(), 1e6, 1e-3);
        if (aCase.mySolids == 2) {
            EXPECT_NEAR (aVolumes.back(), 5000. * 200. * 3000., 1e-3 * 3e9);
        }
    }
}

// A round bar of 100 x 100 turned by 45 degrees about z and placed along
// x, alone in the model: 32-bit steps at its farthest point pass the mesh's
// tolerance (0.004 of its box's diagonal, some 0.69 mm) past about
// 5.8e6 mm. Near that, the placed model is boxed and the warning tells its
// farthest point, x + 50 (a turned box of the bar would reach x + 70.7);
// below it there is no word, and the file holds the bar where it is.
TEST (IFCBridge_Test, SinglePrecisionIsToldPastItsBoundOnly)
{
    const auto aBar = [] (const char* theX) {
        std::string aText = IFCBridge_Test_Project (
            "#80", "#80=IFCEXTRUDEDAREASOLID(#81,#21,#23,100.);\n#81=IFCCIRCLEPROFILEDEF(.AREA.,$,#24,50.);\n"
                   "#90=IFCLOCALPLACEMENT(#31,#91);\n#91=IFCAXIS2PLACEMENT3D(#92,#23,#93);\n"
                   "#92=IFCCARTESIANPOINT((" + std::string (theX) + ",0.,0.));\n#93=IFCDIRECTION((1.,1.,0.));\n");
        const std::string aProxy = "'Box',$,$,#31,#70";
        return aText.replace (aText.find (aProxy), aProxy.size(), "'Box',$,$,#90,#70");
    };
    const struct
    {
        const char* myName;
        const char* myX;
        double      myFarthest;
        const char* myReach; //!< the farthest point told, no warning when null
    } THE_CASES[] = {
        { "past the bound", "6.2E6", 6.2e6 + 50., "6.20005e+06" },
        { "near, below it", "5.5E6", 5.5e6 + 50., nullptr },
        { "far below it", "1.E5", 1e5 + 50., nullptr },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        TornavellTest::User aUser;
        QTemporaryDir       aDir;
        ASSERT_TRUE (TornavellTest::WriteText (aDir.path() + QStringLiteral ("/in.ifc"), QString::fromStdString (aBar (aCase.myX))));
        const TornavellTest::Result aResult =
            TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                { QStringLiteral ("-i"), QStringLiteral ("in.ifc"), QStringLiteral ("-e"), QStringLiteral ("out.stl"),
                                  QStringLiteral ("out.glb") },
                                aUser.Environment(), aDir.path());
        const std::string anOut = aResult.myOut.toStdString() + aResult.myErr.toStdString();
        ASSERT_EQ (aResult.myStatus, 0) << anOut;
        EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("Exporting out.stl...Done.\nExporting out.glb...Done.\n"))) << anOut;
        for (const char* aWriter : { "STL", "glTF" }) {
            const QString aWarning = QStringLiteral ("WARNING: %1 writer: the model reaches").arg (QLatin1String (aWriter));
            if (aCase.myReach) {
                EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("%1 %2 mm from the origin, where the 32-bit numbers of %3 are up to ")
                                                         .arg (aWarning, QLatin1String (aCase.myReach), QLatin1String (aWriter))))
                    << aWriter << "\n" << anOut;
            } else {
                EXPECT_FALSE (aResult.myErr.contains (aWarning)) << aWriter << "\n" << anOut;
            }
        }
        const Handle (Poly_Triangulation) aMesh = RWStl::ReadFile ((aDir.path() + QStringLiteral ("/out.stl")).toLocal8Bit().constData());
        ASSERT_FALSE (aMesh.IsNull()) << anOut;
        ASSERT_GT (aMesh->NbTriangles(), 0) << anOut;
        double aFarthest = 0.;
        for (int i = 1; i <= aMesh->NbNodes(); ++i) {
            aFarthest = std::max (aFarthest, aMesh->Node (i).X());
        }
        // 32-bit steps there are half a millimetre.
        EXPECT_NEAR (aFarthest, aCase.myFarthest, 1.) << anOut;
    }
}

// Walls clipped by a polygonal bounded half space whose base plane lies
// 300 above the wall's top, or through its top tilted by half a radian,
// through tornavellconv to STEP: the wall loses all the boundary holds, as
// OCCT reads the written solid and web-ifc meshes the same records (2.008
// and 0.75 m3); the prism once stopped short, a layer left uncut. A slab
// with its ends clipped, then its middle by a bounded half space whose
// boundary polyline does not repeat its first point: the rectangle it
// outlines goes, the two ends stay; once the near end went too. A slab of
// a polyline profile split so, then clipped by a second bounded half space
// (agreement true) whose plane rises through the top 0.1 past the far
// piece's near edge, 0.016 over its corners: the far piece goes but for
// the sliver over that edge; it once stayed whole, with "Done.". The same
// plane on the slab whole (agreement false, from that edge on) takes the
// sliver only; the slab was once lost with "Failed to perform BOP". A slab
// clipped at its end, then by a steeper plane through its far top edge,
// keeps the wedge under it; it was once read empty.
TEST (IFCBridge_Test, BoundedHalfSpaceTakesAllItHolds)
{
    // What each clip of the slab's ends takes: a wedge 250 high, 250 times
    // the clip plane's slope deep, across the slab's width of 3000.
    const double aWedge = 0.5 * 250. * 250. * (0.308030931962 / 0.951376342440) * 3000.;
    const struct
    {
        const char*         myName;
        const char*         myRecords;
        std::vector<double> myVolumes; //!< mm3, in increasing order
    } THE_CASES[] = {
        { "plane above the top",
          "#100=IFCCARTESIANPOINT((2600.,120.));\n#101=IFCAXIS2PLACEMENT2D(#100,$);\n"
          "#102=IFCRECTANGLEPROFILEDEF(.AREA.,$,#101,5200.,240.);\n#103=IFCEXTRUDEDAREASOLID(#102,#21,#23,2750.);\n"
          "#110=IFCCARTESIANPOINT((0.,0.,3050.));\n#111=IFCAXIS2PLACEMENT3D(#110,$,$);\n#114=IFCPLANE(#111);\n"
          "#121=IFCCARTESIANPOINT((0.,-100.));\n#122=IFCCARTESIANPOINT((2157.706,-100.));\n#123=IFCCARTESIANPOINT((2157.706,340.));\n"
          "#124=IFCCARTESIANPOINT((0.,340.));\n#120=IFCPOLYLINE((#121,#122,#123,#124,#121));\n"
          "#140=IFCPOLYGONALBOUNDEDHALFSPACE(#114,.T.,#21,#120);\n#150=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#103,#140);\n",
          { (5200. - 2157.706) * 240. * 2750. } },
        { "open boundary over the middle of a clipped slab",
          "#100=IFCCARTESIANPOINT((3000.,1500.));\n#101=IFCAXIS2PLACEMENT2D(#100,$);\n"
          "#102=IFCRECTANGLEPROFILEDEF(.AREA.,$,#101,6000.,3000.);\n#103=IFCEXTRUDEDAREASOLID(#102,#21,#23,250.);\n"
          "#110=IFCDIRECTION((-0.951376342440,0.,0.308030931962));\n#111=IFCDIRECTION((0.308030931962,0.,0.951376342440));\n"
          "#112=IFCAXIS2PLACEMENT3D(#22,#110,#111);\n#113=IFCPLANE(#112);\n#114=IFCHALFSPACESOLID(#113,.F.);\n"
          "#115=IFCCARTESIANPOINT((6000.,0.,0.));\n#116=IFCDIRECTION((-0.951376342440,0.,-0.308030931962));\n"
          "#117=IFCDIRECTION((-0.308030931962,0.,0.951376342440));\n#118=IFCAXIS2PLACEMENT3D(#115,#116,#117);\n"
          "#119=IFCPLANE(#118);\n#120=IFCHALFSPACESOLID(#119,.T.);\n"
          "#121=IFCCARTESIANPOINT((6000.,0.,249.975));\n#122=IFCDIRECTION((-0.229048418427,0.,0.973415030712));\n"
          "#123=IFCDIRECTION((0.973415030712,0.,0.229048418427));\n#124=IFCAXIS2PLACEMENT3D(#121,#122,#123);\n#125=IFCPLANE(#124);\n"
          "#131=IFCCARTESIANPOINT((2061.556,0.));\n#132=IFCCARTESIANPOINT((4105.141,0.));\n#133=IFCCARTESIANPOINT((4105.141,3100.));\n"
          "#134=IFCCARTESIANPOINT((2061.556,3100.));\n#135=IFCPOLYLINE((#131,#132,#133,#134));\n"
          "#136=IFCPOLYGONALBOUNDEDHALFSPACE(#125,.F.,#21,#135);\n#137=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#103,#114);\n"
          "#138=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#137,#120);\n#150=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#138,#136);\n",
          { (6000. - 4105.141) * 3000. * 250. - aWedge, 2061.556 * 3000. * 250. - aWedge } },
        { "far piece of a split slab under a plane rising past its edge",
          "#100=IFCCARTESIANPOINT((0.,0.));\n#101=IFCCARTESIANPOINT((6000.,0.));\n#102=IFCCARTESIANPOINT((6000.,3000.));\n"
          "#104=IFCCARTESIANPOINT((0.,3000.));\n#105=IFCPOLYLINE((#100,#101,#102,#104,#100));\n"
          "#106=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#105);\n#103=IFCEXTRUDEDAREASOLID(#106,#21,#23,250.);\n"
          "#121=IFCCARTESIANPOINT((6000.,0.,249.975));\n#122=IFCDIRECTION((-0.229048418427,0.,0.973415030712));\n"
          "#123=IFCDIRECTION((0.973415030712,0.,0.229048418427));\n#124=IFCAXIS2PLACEMENT3D(#121,#122,#123);\n#125=IFCPLANE(#124);\n"
          "#131=IFCCARTESIANPOINT((2061.556,0.));\n#132=IFCCARTESIANPOINT((4105.141,0.));\n#133=IFCCARTESIANPOINT((4105.141,3100.));\n"
          "#134=IFCCARTESIANPOINT((2061.556,3100.));\n#135=IFCPOLYLINE((#131,#132,#133,#134,#131));\n"
          "#136=IFCPOLYGONALBOUNDEDHALFSPACE(#125,.F.,#21,#135);\n#137=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#103,#136);\n"
          "#141=IFCCARTESIANPOINT((4105.241,0.,250.));\n#142=IFCDIRECTION((-0.160059571385,0.,0.987107356678));\n"
          "#143=IFCDIRECTION((0.987107356678,0.,0.160059571385));\n#144=IFCAXIS2PLACEMENT3D(#141,#142,#143);\n#145=IFCPLANE(#144);\n"
          "#151=IFCCARTESIANPOINT((2061.556,-100.));\n#152=IFCCARTESIANPOINT((6100.,-100.));\n#153=IFCCARTESIANPOINT((6100.,3100.));\n"
          "#154=IFCCARTESIANPOINT((2061.556,3100.));\n#155=IFCPOLYLINE((#151,#152,#153,#154,#151));\n"
          "#156=IFCPOLYGONALBOUNDEDHALFSPACE(#145,.T.,#21,#155);\n#150=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#137,#156);\n",
          // The sliver: 0.1 long, 0.1 times the plane's slope high, 3000 wide.
          { 0.5 * 0.1 * 0.1 * (0.160059571385 / 0.987107356678) * 3000., 2061.556 * 3000. * 250. } },
        { "unclipped slab, the plane rising through the top 0.1 past the boundary",
          "#100=IFCCARTESIANPOINT((0.,0.));\n#101=IFCCARTESIANPOINT((6000.,0.));\n#102=IFCCARTESIANPOINT((6000.,3000.));\n"
          "#104=IFCCARTESIANPOINT((0.,3000.));\n#105=IFCPOLYLINE((#100,#101,#102,#104,#100));\n"
          "#106=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#105);\n#103=IFCEXTRUDEDAREASOLID(#106,#21,#23,250.);\n"
          "#141=IFCCARTESIANPOINT((4105.241,0.,250.));\n#142=IFCDIRECTION((-0.160059571385,0.,0.987107356678));\n"
          "#143=IFCDIRECTION((0.987107356678,0.,0.160059571385));\n#144=IFCAXIS2PLACEMENT3D(#141,#142,#143);\n#145=IFCPLANE(#144);\n"
          "#151=IFCCARTESIANPOINT((4105.141,-100.));\n#152=IFCCARTESIANPOINT((6100.,-100.));\n#153=IFCCARTESIANPOINT((6100.,3100.));\n"
          "#154=IFCCARTESIANPOINT((4105.141,3100.));\n#155=IFCPOLYLINE((#151,#152,#153,#154,#151));\n"
          "#156=IFCPOLYGONALBOUNDEDHALFSPACE(#145,.F.,#21,#155);\n#150=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#103,#156);\n",
          // The slab whole but for the sliver above the plane from x 4105.141
          // to its foot at 4105.241.
          { 6000. * 3000. * 250. - 0.5 * 0.1 * 0.1 * (0.160059571385 / 0.987107356678) * 3000. } },
        { "slab clipped at its end, then by a steeper plane through the far top edge",
          "#100=IFCCARTESIANPOINT((3000.,1500.));\n#101=IFCAXIS2PLACEMENT2D(#100,$);\n"
          "#102=IFCRECTANGLEPROFILEDEF(.AREA.,$,#101,6000.,3000.);\n#160=IFCCARTESIANPOINT((0.,0.,250.));\n"
          "#161=IFCAXIS2PLACEMENT3D(#160,$,$);\n#162=IFCDIRECTION((0.,0.,-1.));\n#103=IFCEXTRUDEDAREASOLID(#102,#161,#162,250.);\n"
          "#110=IFCCARTESIANPOINT((6000.,0.,249.99));\n#111=IFCDIRECTION((-0.159318206614246,0.,0.987227283375627));\n"
          "#112=IFCDIRECTION((0.987227283375627,0.,0.159318206614246));\n#113=IFCAXIS2PLACEMENT3D(#110,#111,#112);\n"
          "#114=IFCPLANE(#113);\n#115=IFCHALFSPACESOLID(#114,.F.);\n"
          "#116=IFCCARTESIANPOINT((6000.,0.,250.));\n#117=IFCDIRECTION((-0.179029573425824,0.,0.983843692788121));\n"
          "#118=IFCDIRECTION((0.983843692788121,0.,0.179029573425824));\n#119=IFCAXIS2PLACEMENT3D(#116,#117,#118);\n"
          "#120=IFCPLANE(#119);\n#121=IFCHALFSPACESOLID(#120,.F.);\n"
          "#122=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#103,#115);\n#150=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#122,#121);\n",
          // The wedge under the steeper plane, from its foot at z 0 to x 6000.
          { 0.5 * (250. * 0.983843692788121 / 0.179029573425824) * 250. * 3000. } },
        { "plane tilted through the top",
          "#100=IFCCARTESIANPOINT((1500.,100.));\n#101=IFCAXIS2PLACEMENT2D(#100,$);\n"
          "#102=IFCRECTANGLEPROFILEDEF(.AREA.,$,#101,3000.,200.);\n#103=IFCEXTRUDEDAREASOLID(#102,#21,#23,2500.);\n"
          "#110=IFCCARTESIANPOINT((0.,0.,2500.));\n#112=IFCDIRECTION((-0.479425538604203,0.,0.877582561890373));\n"
          "#113=IFCDIRECTION((0.877582561890373,0.,0.479425538604203));\n#111=IFCAXIS2PLACEMENT3D(#110,#112,#113);\n#114=IFCPLANE(#111);\n"
          "#121=IFCCARTESIANPOINT((-100.,-100.));\n#122=IFCCARTESIANPOINT((3100.,-100.));\n#123=IFCCARTESIANPOINT((3100.,100.));\n"
          "#124=IFCCARTESIANPOINT((-100.,100.));\n#120=IFCPOLYLINE((#121,#122,#123,#124,#121));\n"
          "#140=IFCPOLYGONALBOUNDEDHALFSPACE(#114,.T.,#21,#120);\n#150=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#103,#140);\n",
          { 3000. * 100. * 2500. } },
    };
    for (const auto& aCase : THE_CASES) {
        TornavellTest::User         aUser;
        QTemporaryDir               aDir;
        const QString               aStep   = aDir.path() + QStringLiteral ("/out.step");
        const TornavellTest::Result aResult = IFCBridge_Test_Convert (aDir, IFCBridge_Test_Project ("#150", aCase.myRecords),
                                                                      QStringLiteral ("out.step"), aUser.Environment());
        ASSERT_EQ (aResult.myStatus, 0) << aCase.myName << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("Exporting %1...Done.").arg (aStep))) << aResult.myOut.toStdString();
        EXPECT_FALSE (aResult.myOut.contains (QStringLiteral ("ERROR"))) << aResult.myOut.toStdString();
        STEPControl_Reader aReader;
        ASSERT_EQ (aReader.ReadFile (aStep.toLocal8Bit().constData()), IFSelect_RetDone) << aCase.myName;
        aReader.TransferRoots();
        const std::vector<double> aVolumes = IFCBridge_Test_Volumes (aReader.OneShape());
        ASSERT_EQ (aVolumes.size(), aCase.myVolumes.size()) << aCase.myName;
        for (size_t i = 0; i < aVolumes.size(); ++i) {
            EXPECT_NEAR (aVolumes[i], aCase.myVolumes[i], 1e-6 * aCase.myVolumes[i]) << aCase.myName << ", solid " << i;
        }
    }
}

namespace {

//! theItem and theRecords, a slab 3000 wide and 250 thick less its end and
//! its middle by bounded half spaces, theLength of it left from its start,
//! through tornavellconv to STEP and read back by OCCT: the run ends with
//! "Done." and no ERROR, and the file holds the sliver the end leaves over
//! the middle's plane and the slab left of the middle.
void IFCBridge_Test_ExpectHippedSlab (const char* theItem, const std::string& theRecords, double theLength)
{
    QTemporaryDir               aDir;
    QString                     aStep;
    const TornavellTest::Result aResult = IFCBridge_Test_ToStep (aDir, theItem, theRecords, aStep);
    const std::string           anOut = aResult.myOut.toStdString() + aResult.myErr.toStdString();
    ASSERT_EQ (aResult.myStatus, 0) << anOut;
    EXPECT_FALSE ((aResult.myOut + aResult.myErr).contains (QStringLiteral ("ERROR"))) << anOut;
    EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("Exporting %1...Done.").arg (aStep))) << anOut;
    STEPControl_Reader aReader;
    ASSERT_EQ (aReader.ReadFile (aStep.toLocal8Bit().constData()), IFSelect_RetDone) << anOut;
    aReader.TransferRoots();
    const std::vector<double> aVolumes = IFCBridge_Test_Volumes (aReader.OneShape());
    const double              aSliver = 0.5 * 0.025 * (0.025 * 0.973415030712 / 0.229048418427) * 3000.;
    const double              aSlab = theLength * 3000. * 250.;
    ASSERT_EQ (aVolumes.size(), 2u) << anOut;
    EXPECT_NEAR (aVolumes[0], aSliver, 1e-3 * aSliver);
    EXPECT_NEAR (aVolumes[1], aSlab, 1e-6 * aSlab);
}

} // namespace

// A roof's slab clipped three times: a hip over a triangle whose corner
// lies on the slab's far long edge at x 4105.141, then the slab's end from
// there on by a bounded half space under a plane 0.025 under the far top
// corner, then its middle, from x 2061.556 to 4105.141, by one under a
// plane falling from that corner (agreement false). What stays is the near
// piece and a sliver of 4 mm3 over the far corner, as web-ifc has it
// (1.546167 m3). The kernel's cut of the slab the hip left pinched kept
// the end, and tornavellconv said "Done." over three solids; refused, the
// clip failed. Cut again with the pinch's trace held, it takes the end.
TEST (IFCBridge_Test, HippedSlabLosesItsEndAndItsMiddle)
{
    const std::string aRecords =
        "#100=IFCCARTESIANPOINT((0.,0.));\n#101=IFCCARTESIANPOINT((6000.,0.));\n#102=IFCCARTESIANPOINT((6000.,3000.));\n"
        "#104=IFCCARTESIANPOINT((0.,3000.));\n#105=IFCPOLYLINE((#100,#101,#102,#104,#100));\n"
        "#106=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#105);\n#103=IFCEXTRUDEDAREASOLID(#106,#21,#23,250.);\n"
        // The hip, falling 60 from x 2061.556 to 4105.141.
        "#110=IFCCARTESIANPOINT((2061.556,0.,250.));\n#111=IFCDIRECTION((0.0293601685273673,0.,1.));\n"
        "#112=IFCAXIS2PLACEMENT3D(#110,#111,$);\n#113=IFCPLANE(#112);\n"
        "#114=IFCCARTESIANPOINT((2061.556,0.));\n#115=IFCCARTESIANPOINT((4105.141,0.));\n#116=IFCCARTESIANPOINT((4105.141,3000.));\n"
        "#117=IFCPOLYLINE((#114,#115,#116,#114));\n#118=IFCPOLYGONALBOUNDEDHALFSPACE(#113,.F.,#21,#117);\n"
        // The end.
        "#120=IFCCARTESIANPOINT((6000.,0.,249.975));\n#121=IFCDIRECTION((0.229048418427,0.,0.973415030712));\n"
        "#122=IFCAXIS2PLACEMENT3D(#120,#121,$);\n#123=IFCPLANE(#122);\n"
        "#124=IFCCARTESIANPOINT((4105.141,-100.));\n#125=IFCCARTESIANPOINT((6100.,-100.));\n#126=IFCCARTESIANPOINT((6100.,3100.));\n"
        "#127=IFCCARTESIANPOINT((4105.141,3100.));\n#128=IFCPOLYLINE((#124,#125,#126,#127,#124));\n"
        "#129=IFCPOLYGONALBOUNDEDHALFSPACE(#123,.T.,#21,#128);\n"
        // The middle.
        "#130=IFCDIRECTION((-0.229048418427,0.,0.973415030712));\n#131=IFCAXIS2PLACEMENT3D(#120,#130,$);\n#132=IFCPLANE(#131);\n"
        "#133=IFCCARTESIANPOINT((2061.556,3100.));\n#134=IFCPOLYLINE((#114,#115,#127,#133,#114));\n"
        "#135=IFCPOLYGONALBOUNDEDHALFSPACE(#132,.F.,#21,#134);\n"
        "#140=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#103,#118);\n#141=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#140,#129);\n"
        "#150=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#141,#135);\n";
    IFCBridge_Test_ExpectHippedSlab ("#150", aRecords, 2061.556);
}

// The hipped slab of the test above, its end, hip and middle clipped by
// bounded half spaces, in a frame tilted and turned 2,600 km from the
// origin, as a file at map coordinates gives it, through tornavellconv to
// STEP and read back by OCCT: the slab left of the middle and the sliver
// over the end. There a coordinate's last digit is wider than a corner's
// tolerance: the kernel's cut of the middle widened a corner to a metre
// over two of the slab's, a result of the right volume that passed every
// check, and the file held 1.686e9 mm3 with "Done.".
TEST (IFCBridge_Test, HippedSlabFarOutLosesItsEndAndItsMiddle)
{
    const std::string aRecords =
        "#101=IFCDIRECTION((0.,1.));\n#102=IFCCARTESIANPOINT((3000.0,1500.0));\n#103=IFCAXIS2PLACEMENT2D(#102,#101);\n"
        "#104=IFCRECTANGLEPROFILEDEF(.AREA.,$,#103,3000.0,6000.0);\n"
        "#105=IFCCARTESIANPOINT((2600000000.0,1200000000.0,450000.0));\n"
        "#106=IFCDIRECTION((-0.24999999999999986,-0.4330127018922193,0.8660254037844387));\n"
        "#107=IFCDIRECTION((-0.4330127018922192,-0.7500000000000001,-0.49999999999999994));\n"
        "#108=IFCAXIS2PLACEMENT3D(#105,#106,#107);\n#109=IFCDIRECTION((0.0,0.0,1.0));\n"
        "#110=IFCEXTRUDEDAREASOLID(#104,#108,#109,250.0);\n"
        "#111=IFCCARTESIANPOINT((2599997339.4300385,1199995391.75765,447216.48470031103));\n"
        "#112=IFCDIRECTION((-0.3425346322052226,-0.5932873863313645,0.7284779358087184));\n"
        "#113=IFCDIRECTION((-0.3642389679043591,-0.6308803985067999,-0.6850692644104456));\n"
        "#114=IFCAXIS2PLACEMENT3D(#111,#112,#113);\n#115=IFCPLANE(#114);\n"
        "#116=IFCCARTESIANPOINT((2599999850.0,1199999740.1923788,450519.61524227064));\n"
        "#117=IFCDIRECTION((0.24999999999999986,0.4330127018922193,-0.8660254037844387));\n"
        "#118=IFCDIRECTION((-0.4330127018922192,-0.7500000000000001,-0.49999999999999994));\n"
        "#119=IFCAXIS2PLACEMENT3D(#116,#117,#118);\n#120=IFCCARTESIANPOINT((4105.141,-3100.0));\n"
        "#121=IFCCARTESIANPOINT((6100.0,-3100.0));\n#122=IFCCARTESIANPOINT((6100.0,100.0));\n"
        "#123=IFCCARTESIANPOINT((4105.141,100.0));\n#124=IFCPOLYLINE((#120,#121,#122,#123,#120));\n"
        "#125=IFCPOLYGONALBOUNDEDHALFSPACE(#115,.T.,#119,#124);\n"
        "#126=IFCCARTESIANPOINT((2599999044.818767,1199998345.5775745,449185.7268509461));\n"
        "#127=IFCDIRECTION((-0.27953565539590836,-0.4841699576727787,0.8291195748801977));\n"
        "#128=IFCDIRECTION((-0.4145597874400987,-0.7180386146212053,-0.5590713107918169));\n"
        "#129=IFCAXIS2PLACEMENT3D(#126,#127,#128);\n#130=IFCPLANE(#129);\n#135=IFCCARTESIANPOINT((4105.141,-3000.0));\n"
        "#136=IFCCARTESIANPOINT((4105.141,-0.0));\n#137=IFCCARTESIANPOINT((2061.559,-0.0));\n"
        "#138=IFCPOLYLINE((#135,#136,#137,#135));\n#139=IFCPOLYGONALBOUNDEDHALFSPACE(#130,.F.,#119,#138);\n"
        "#141=IFCDIRECTION((-0.14417288315078503,-0.24971475869085072,0.9575263542357015));\n"
        "#142=IFCDIRECTION((-0.4787631771178506,-0.8292421475612148,-0.28834576630157016));\n"
        "#143=IFCAXIS2PLACEMENT3D(#111,#141,#142);\n#144=IFCPLANE(#143);\n#149=IFCCARTESIANPOINT((2061.559,3000.003));\n"
        "#150=IFCCARTESIANPOINT((4105.141,3000.003));\n#151=IFCCARTESIANPOINT((4105.141,-0.0005));\n"
        "#152=IFCCARTESIANPOINT((2061.559,-0.0005));\n#153=IFCPOLYLINE((#149,#150,#151,#152,#149));\n"
        "#154=IFCPOLYGONALBOUNDEDHALFSPACE(#144,.F.,#108,#153);\n#155=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#110,#125);\n"
        "#156=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#155,#139);\n#157=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#156,#154);\n";
    IFCBridge_Test_ExpectHippedSlab ("#157", aRecords, 2061.559);
}

// A wall of 4000 x 200 x 2500 voided by a window's opening of 1000 x 400 x
// 1200 through it, the opening a faceted brep or a shell-based surface
// model of one closed shell, each the right way out, inside out, or (the
// brep) with every other face turned, through tornavellconv to STEP and
// read back by OCCT: the wall less the hole every time, as web-ifc meshes
// it of the outward ones (of the inside-out ones it meshes more than the
// whole wall). The surface model's shell was no solid to the kernel, which
// refused the cut with an error.
TEST (IFCBridge_Test, OpeningsTurnedInwardOrOfAClosedShellCutTheirHole)
{
    // The opening's records: the box's faces, those of theTurned reversed,
    // as theItem (a faceted brep or a surface model) of the opening voiding
    // the wall.
    const auto anOpening = [] (const std::vector<int>& theTurned, const std::string& theItem) {
        const double aCorners[8][3] = { { 1500., -100., 800. }, { 2500., -100., 800. }, { 2500., 300., 800. }, { 1500., 300., 800. },
                                        { 1500., -100., 2000. }, { 2500., -100., 2000. }, { 2500., 300., 2000. }, { 1500., 300., 2000. } };
        const int    aFaces[6][4] = { { 0, 3, 2, 1 }, { 4, 5, 6, 7 }, { 0, 1, 5, 4 }, { 1, 2, 6, 5 }, { 2, 3, 7, 6 }, { 3, 0, 4, 7 } };
        std::string  aText;
        for (int i = 0; i < 8; ++i) {
            aText += "#" + std::to_string (200 + i) + "=IFCCARTESIANPOINT((" + std::to_string (aCorners[i][0]) + ","
                   + std::to_string (aCorners[i][1]) + "," + std::to_string (aCorners[i][2]) + "));\n";
        }
        std::string aShell;
        for (int f = 0; f < 6; ++f) {
            const bool  isTurned = std::find (theTurned.begin(), theTurned.end(), f) != theTurned.end();
            std::string aLoop;
            for (int k = 0; k < 4; ++k) {
                aLoop += (k ? ",#" : "#") + std::to_string (200 + aFaces[f][isTurned ? 3 - k : k]);
            }
            const std::string n = std::to_string (210 + 3 * f);
            aText += "#" + n + "=IFCPOLYLOOP((" + aLoop + "));\n#" + std::to_string (211 + 3 * f) + "=IFCFACEOUTERBOUND(#" + n
                   + ",.T.);\n#" + std::to_string (212 + 3 * f) + "=IFCFACE((#" + std::to_string (211 + 3 * f) + "));\n";
            aShell += (f ? ",#" : "#") + std::to_string (212 + 3 * f);
        }
        return aText + "#230=IFCCLOSEDSHELL((" + aShell + "));\n#231=" + theItem + "((#230));\n"
             + "#232=IFCSHAPEREPRESENTATION(#20,'Body','Brep',(#231));\n#233=IFCPRODUCTDEFINITIONSHAPE($,$,(#232));\n"
               "#234=IFCOPENINGELEMENT('o1',$,'O',$,$,#31,#233,$);\n#235=IFCRELVOIDSELEMENT('v1',$,$,$,#104,#234);\n";
    };
    const std::string aWall = "#100=IFCCARTESIANPOINT((2000.,100.));\n#101=IFCAXIS2PLACEMENT2D(#100,$);\n"
                              "#102=IFCRECTANGLEPROFILEDEF(.AREA.,$,#101,4000.,200.);\n#103=IFCEXTRUDEDAREASOLID(#102,#21,#23,2500.);\n"
                              "#104=IFCWALLSTANDARDCASE('w1',$,'Wall',$,$,#31,#105,$);\n#105=IFCPRODUCTDEFINITIONSHAPE($,$,(#106));\n"
                              "#106=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#103));\n"
                              "#107=IFCRELCONTAINEDINSPATIALSTRUCTURE('g9',$,$,$,(#104),#30);\n";
    const struct
    {
        const char*      myName;
        std::vector<int> myTurned;
        const char*      myItem;
    } THE_CASES[] = {
        { "brep", {}, "IFCFACETEDBREP" },
        { "brep inside out", { 0, 1, 2, 3, 4, 5 }, "IFCFACETEDBREP" },
        { "brep half turned", { 0, 2, 4 }, "IFCFACETEDBREP" },
        { "surface model", {}, "IFCSHELLBASEDSURFACEMODEL" },
        { "surface model inside out", { 0, 1, 2, 3, 4, 5 }, "IFCSHELLBASEDSURFACEMODEL" },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        // A brep's item holds its shell, not a list of them.
        std::string anItem = anOpening (aCase.myTurned, aCase.myItem);
        if (std::string (aCase.myItem) == "IFCFACETEDBREP") {
            anItem.replace (anItem.find ("((#230))"), 8, "(#230)");
        }
        IFCBridge_Test_ExpectWall (aWall + anItem, 4000. * 200. * 2500. - 1000. * 200. * 1200.);
    }
}

// Outlines that files give otherwise than they should, through
// tornavellconv to STEP, each solid read back by OCCT: a slab whose closed
// profile's polyline does not repeat its first point at its end, beside
// the proxy's box (the sweep once left the closing side out, a shell of
// five faces written with "Done."); a slab as a faceted brep whose every
// loop turns the wrong way (its faces facing in), less its middle by a
// bounded half space, the two ends left as web-ifc meshes them (the
// inside-out solid once lost nothing to the clip, 4.5 m3 written); a slab
// whose profile closes with a line back to its start trimmed from 0 to its
// length against the line's sense, as buildingSMART's sample of curve
// parameters writes its partial ellipse (the line once ran forwards, the
// loop broke and the slab was left out with "Profile has no curves").
TEST (IFCBridge_Test, OutlinesTurnedOrLeftOpenBoundTheSolidsTheyMean)
{
    const struct
    {
        const char*         myName;
        const char*         myItems;
        std::string         myRecords;
        std::vector<double> myVolumes; //!< mm3, in increasing order
    } THE_CASES[] = {
        { "profile not back at its start", "#51,#80",
          "#80=IFCEXTRUDEDAREASOLID(#81,#21,#23,100.);\n#81=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#82);\n"
          "#83=IFCCARTESIANPOINT((300.,0.));\n#84=IFCCARTESIANPOINT((300.,200.));\n#85=IFCCARTESIANPOINT((0.,200.));\n"
          "#82=IFCPOLYLINE((#25,#83,#84,#85));\n",
          { 1e6, 300. * 200. * 100. } },
        { "line back trimmed against its sense", "#51,#80",
          "#80=IFCEXTRUDEDAREASOLID(#81,#21,#23,100.);\n#81=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#82);\n"
          "#83=IFCCARTESIANPOINT((400.,0.));\n#84=IFCCARTESIANPOINT((400.,300.));\n#85=IFCPOLYLINE((#25,#83,#84));\n"
          "#86=IFCDIRECTION((0.8,0.6));\n#87=IFCVECTOR(#86,1.);\n#88=IFCLINE(#25,#87);\n"
          "#89=IFCTRIMMEDCURVE(#88,(IFCPARAMETERVALUE(0.)),(IFCPARAMETERVALUE(500.)),.F.,.PARAMETER.);\n"
          "#90=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#85);\n#91=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#89);\n"
          "#82=IFCCOMPOSITECURVE((#90,#91),.F.);\n",
          { 1e6, 400. * 300. / 2. * 100. } },
        { "shell inside out", "#150",
          "#101=IFCCARTESIANPOINT((0.,0.,0.));\n#102=IFCCARTESIANPOINT((6000.,0.,0.));\n#103=IFCCARTESIANPOINT((6000.,3000.,0.));\n"
          "#104=IFCCARTESIANPOINT((0.,3000.,0.));\n#105=IFCCARTESIANPOINT((0.,0.,250.));\n#106=IFCCARTESIANPOINT((6000.,0.,250.));\n"
          "#107=IFCCARTESIANPOINT((6000.,3000.,250.));\n#108=IFCCARTESIANPOINT((0.,3000.,250.));\n"
          "#111=IFCPOLYLOOP((#102,#103,#104,#101));\n#112=IFCPOLYLOOP((#108,#107,#106,#105));\n#113=IFCPOLYLOOP((#105,#106,#102,#101));\n"
          "#114=IFCPOLYLOOP((#106,#107,#103,#102));\n#115=IFCPOLYLOOP((#107,#108,#104,#103));\n#116=IFCPOLYLOOP((#108,#105,#101,#104));\n"
          "#121=IFCFACEOUTERBOUND(#111,.T.);\n#122=IFCFACEOUTERBOUND(#112,.T.);\n#123=IFCFACEOUTERBOUND(#113,.T.);\n"
          "#124=IFCFACEOUTERBOUND(#114,.T.);\n#125=IFCFACEOUTERBOUND(#115,.T.);\n#126=IFCFACEOUTERBOUND(#116,.T.);\n"
          "#131=IFCFACE((#121));\n#132=IFCFACE((#122));\n#133=IFCFACE((#123));\n#134=IFCFACE((#124));\n#135=IFCFACE((#125));\n"
          "#136=IFCFACE((#126));\n#137=IFCCLOSEDSHELL((#131,#132,#133,#134,#135,#136));\n#138=IFCFACETEDBREP(#137);\n"
          "#140=IFCCARTESIANPOINT((6000.,0.,249.975));\n#141=IFCDIRECTION((-0.229048418427,0.,0.973415030712));\n"
          "#142=IFCAXIS2PLACEMENT3D(#140,#141,$);\n#143=IFCPLANE(#142);\n#144=IFCCARTESIANPOINT((2061.556,0.));\n"
          "#145=IFCCARTESIANPOINT((4105.141,0.));\n#146=IFCCARTESIANPOINT((4105.141,3100.));\n#147=IFCCARTESIANPOINT((2061.556,3100.));\n"
          "#148=IFCPOLYLINE((#144,#145,#146,#147,#144));\n#149=IFCPOLYGONALBOUNDEDHALFSPACE(#143,.F.,#21,#148);\n"
          "#150=IFCBOOLEANRESULT(.DIFFERENCE.,#138,#149);\n",
          { (6000. - 4105.141) * 3000. * 250., 2061.556 * 3000. * 250. } },
    };
    for (const auto& aCase : THE_CASES) {
        const TopoDS_Shape aShape = IFCBridge_Test_CleanStep (aCase.myRecords, aCase.myItems);
        ASSERT_FALSE (aShape.IsNull()) << aCase.myName;
        const std::vector<double> aVolumes = IFCBridge_Test_Volumes (aShape);
        ASSERT_EQ (aVolumes.size(), aCase.myVolumes.size()) << aCase.myName;
        for (size_t i = 0; i < aVolumes.size(); ++i) {
            EXPECT_NEAR (aVolumes[i], aCase.myVolumes[i], 1e-3) << aCase.myName << ", solid " << i;
        }
    }
}

namespace {

//! Records #N.. of a faceted brep of the box from (x0, y0, z0) to (x1, y1,
//! z1), its faces facing out but those whose bit is set in theTurned (in
//! the order bottom, top, front, right, back, left) written the other way
//! round; the brep is the last record, #N+27.
std::string IFCBridge_Test_BoxBrep (int theFirst, const std::array<double, 6>& theBox, unsigned theTurned)
{
    const double x[2] = { theBox[0], theBox[3] }, y[2] = { theBox[1], theBox[4] }, z[2] = { theBox[2], theBox[5] };
    const int    aCorner[8][3] = { { 0, 0, 0 }, { 1, 0, 0 }, { 1, 1, 0 }, { 0, 1, 0 }, { 0, 0, 1 }, { 1, 0, 1 }, { 1, 1, 1 }, { 0, 1, 1 } };
    const int    aLoops[6][4] = { { 0, 3, 2, 1 }, { 4, 5, 6, 7 }, { 0, 1, 5, 4 }, { 1, 2, 6, 5 }, { 2, 3, 7, 6 }, { 3, 0, 4, 7 } };
    std::string  aText;
    auto         aRef = [theFirst] (int i) { return "#" + std::to_string (theFirst + i); };
    for (int i = 0; i < 8; ++i) {
        aText += aRef (i) + "=IFCCARTESIANPOINT((" + std::to_string (x[aCorner[i][0]]) + "," + std::to_string (y[aCorner[i][1]]) + ","
               + std::to_string (z[aCorner[i][2]]) + "));\n";
    }
    std::string aFaces;
    for (int f = 0; f < 6; ++f) {
        std::string aLoop;
        for (int k = 0; k < 4; ++k) {
            const int aPoint = (theTurned >> f) & 1u ? aLoops[f][3 - k] : aLoops[f][k];
            aLoop += (k ? "," : "") + aRef (aPoint);
        }
        aText += aRef (8 + 3 * f) + "=IFCPOLYLOOP((" + aLoop + "));\n" + aRef (9 + 3 * f) + "=IFCFACEOUTERBOUND(" + aRef (8 + 3 * f) + ",.T.);\n"
               + aRef (10 + 3 * f) + "=IFCFACE((" + aRef (9 + 3 * f) + "));\n";
        aFaces += (f ? "," : "") + aRef (10 + 3 * f);
    }
    return aText + aRef (26) + "=IFCCLOSEDSHELL((" + aFaces + "));\n" + aRef (27) + "=IFCFACETEDBREP(" + aRef (26) + ");\n";
}

//! The proxy of theItems and theRecords through tornavellconv to STEP: the
//! run must end with status 0, "Done." and no WARNING or ERROR, and OCCT
//! read a valid shape; the signed volume of each of its solids, mm3.
std::vector<double> IFCBridge_Test_CleanSolids (const std::string& theItems, const std::string& theRecords, const char* theName,
                                                TopoDS_Shape* theShape = nullptr)
{
    QTemporaryDir               aDir;
    QString                     aStep;
    const TornavellTest::Result aResult = IFCBridge_Test_ToStep (aDir, theItems, theRecords, aStep);
    const std::string           anOut = (aResult.myOut + aResult.myErr).toStdString();
    EXPECT_EQ (aResult.myStatus, 0) << theName << ": " << anOut;
    EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("Exporting %1...Done.").arg (aStep))) << theName << ": " << anOut;
    EXPECT_FALSE ((aResult.myOut + aResult.myErr).contains (QStringLiteral ("WARNING"))
                  || (aResult.myOut + aResult.myErr).contains (QStringLiteral ("ERROR")))
        << theName << ": " << anOut;
    STEPControl_Reader aReader;
    if (aReader.ReadFile (aStep.toLocal8Bit().constData()) != IFSelect_RetDone) {
        ADD_FAILURE() << theName << ": OCCT reads no STEP file: " << anOut;
        return std::vector<double>();
    }
    aReader.TransferRoots();
    EXPECT_TRUE (BRepCheck_Analyzer (aReader.OneShape()).IsValid()) << theName;
    if (theShape) {
        *theShape = aReader.OneShape();
    }
    std::vector<double> aSigned;
    for (TopExp_Explorer aSolids (aReader.OneShape(), TopAbs_SOLID); aSolids.More(); aSolids.Next()) {
        GProp_GProps aProps;
        BRepGProp::VolumeProperties (aSolids.Current(), aProps);
        aSigned.push_back (aProps.Mass());
    }
    return aSigned;
}

//! Expects theResult to end with status 0 and "Done." for each file of
//! theWritten, with no ERROR and theTold as its WARNINGs, each once.
void IFCBridge_Test_ExpectTold (const TornavellTest::Result& theResult, const QStringList& theWritten,
                                const std::vector<std::string>& theTold)
{
    const QString     anAll = theResult.myOut + theResult.myErr;
    const std::string anOut = anAll.toStdString();
    EXPECT_EQ (theResult.myStatus, 0) << anOut;
    for (const QString& aWritten : theWritten) {
        EXPECT_TRUE (theResult.myOut.contains (QStringLiteral ("Exporting %1...Done.").arg (aWritten))) << anOut;
    }
    EXPECT_FALSE (anAll.contains (QStringLiteral ("ERROR"))) << anOut;
    EXPECT_EQ (anAll.count (QStringLiteral ("WARNING")), static_cast<int> (theTold.size())) << anOut;
    for (const std::string& aTold : theTold) {
        EXPECT_EQ (anAll.count (QString::fromStdString (aTold)), 1) << aTold << "\n" << anOut;
    }
}

//! The proxy of theItem and theRecords through tornavellconv to STEP, read
//! back by OCCT: the run must end with status 0, "Done." and no ERROR, and
//! say WARNING only for theTold, each once; null where no file is read.
TopoDS_Shape IFCBridge_Test_ToldStep (const char* theItem, const std::string& theRecords, const std::vector<std::string>& theTold)
{
    QTemporaryDir               aDir;
    QString                     aStep;
    const TornavellTest::Result aResult = IFCBridge_Test_ToStep (aDir, theItem, theRecords, aStep);
    IFCBridge_Test_ExpectTold (aResult, { aStep }, theTold);
    return IFCBridge_Test_ReadStep (aStep, (aResult.myOut + aResult.myErr).toStdString());
}

} // namespace

// Faceted breps as operands of boolean results, wound as exporters write
// them (every face facing into the material, or one face's loop the other
// way round from its neighbours'), with the proxy's box of 100 x 100 x 100
// (x and y from -50 to 50): through tornavellconv to STEP, the run ends
// with status 0 and no warning, and OCCT reads one solid of the volume the
// operands bound by hand, positive. A tool bounded inside out once kept
// the box whole with an ERROR (a cut), added nothing without a word (a
// union) or left the proxy empty (a common); a face turned against the
// others, in a tool or in the first operand, made the union 1 or 0.56 of
// its volume, silently.
TEST (IFCBridge_Test, BooleanOperandsWoundInsideOutBoundWhatTheyMean)
{
    // The tool: 100 x 120 x 100 from (0, -60, 50), meeting the box in
    // 50 x 100 x 50.
    const std::array<double, 6> aTool = { 0., -60., 50., 100., 60., 150. };
    const double                aBox = 1e6, aToolVolume = 1.2e6, aCommon = 250000.;
    const unsigned              ALL = 63u, FRONT = 4u, TOP = 2u;
    const struct
    {
        const char* myName;
        const char* myOperator;
        bool        myIsToolFirst; //!< the brep is the first operand, the box the second
        unsigned    myTurned;
        double      myVolume;
    } THE_CASES[] = {
        { "box less a tool inside out", "DIFFERENCE", false, ALL, aBox - aCommon },
        { "box and a tool inside out", "UNION", false, ALL, aBox + aToolVolume - aCommon },
        { "box in common with a tool inside out", "INTERSECTION", false, ALL, aCommon },
        { "box and a tool of one face turned", "UNION", false, FRONT, aBox + aToolVolume - aCommon },
        { "box less a tool of one face turned", "DIFFERENCE", false, TOP, aBox - aCommon },
        { "brep of one face turned less the box", "DIFFERENCE", true, FRONT, aToolVolume - aCommon },
        { "brep of one face turned and the box", "UNION", true, TOP, aBox + aToolVolume - aCommon },
    };
    for (const auto& aCase : THE_CASES) {
        const std::string aFirst = aCase.myIsToolFirst ? "#227" : "#51", aSecond = aCase.myIsToolFirst ? "#51" : "#227";
        const std::string aRecords = IFCBridge_Test_BoxBrep (200, aTool, aCase.myTurned) + "#150=IFCBOOLEANRESULT(." + aCase.myOperator + ".,"
                                   + aFirst + "," + aSecond + ");\n";
        const std::vector<double> aSigned = IFCBridge_Test_CleanSolids ("#150", aRecords, aCase.myName);
        EXPECT_EQ (aSigned.size(), 1u) << aCase.myName;
        EXPECT_NEAR (std::accumulate (aSigned.begin(), aSigned.end(), 0.), aCase.myVolume, 1e-3) << aCase.myName;
    }
}

namespace {

//! Records #300.. of a 120 x 20 x 20 opening of the proxy through the left
//! and right faces of the box of 100 x 100 x 100 (x and y from -50 to 50),
//! from z = 40 to 60.
std::string IFCBridge_Test_SideOpening()
{
    return IFCBridge_Test_BoxBrep (300, { -60., -10., 40., 60., 10., 60. }, 0u)
         + "#340=IFCSHAPEREPRESENTATION(#20,'Body','Brep',(#327));\n#341=IFCPRODUCTDEFINITIONSHAPE($,$,(#340));\n"
           "#342=IFCOPENINGELEMENT('o1',$,'O',$,$,#31,#341,$);\n#343=IFCRELVOIDSELEMENT('v1',$,$,$,#71,#342);\n";
}

//! The signed volume of each solid of theShape whose shells are closed,
//! mm3, in increasing order: a shell with free edges bounds nothing.
std::vector<double> IFCBridge_Test_SignedVolumes (const TopoDS_Shape& theShape)
{
    std::vector<double> aSigned;
    for (TopExp_Explorer aSolids (theShape, TopAbs_SOLID); aSolids.More(); aSolids.Next()) {
        bool isClosed = true;
        for (TopExp_Explorer aShells (aSolids.Current(), TopAbs_SHELL); aShells.More(); aShells.Next()) {
            isClosed = isClosed && BRep_Tool::IsClosed (aShells.Current());
        }
        if (!isClosed) {
            continue;
        }
        GProp_GProps aProps;
        BRepGProp::VolumeProperties (aSolids.Current(), aProps);
        aSigned.push_back (aProps.Mass());
    }
    std::sort (aSigned.begin(), aSigned.end());
    return aSigned;
}

//! Whether theFirst and theSecond are as many values, each within a
//! millionth of the other's.
bool IFCBridge_Test_AreNear (const std::vector<double>& theFirst, const std::vector<double>& theSecond)
{
    if (theFirst.size() != theSecond.size()) {
        return false;
    }
    for (size_t i = 0; i < theFirst.size(); ++i) {
        if (!(std::abs (theFirst[i] - theSecond[i]) <= 1e-6 * std::abs (theSecond[i]))) {
            return false;
        }
    }
    return true;
}


} // namespace

// Faceted breps of the box of 100 x 100 x 100 (x and y from -50 to 50)
// wound inward, voided by a 120 x 20 x 20 opening through their sides,
// through tornavellconv to STEP and to BRep with the healing off or past
// its budget, as a user may set them: the healing, which orients solids,
// leaves such a body inside out. Both files, read by OCCT, hold the
// solids the faces bound, positive, cut by the opening (signed volumes
// to a millionth), and the WARNING names the product and the body turned;
// the run ends with status 0. Such a body once stayed inside out (the
// BRep file's volume negative) and uncut, both files keeping the
// opening's material. A closed shell that misses a face bounds no volume
// and stays uncut, told as before.
TEST (IFCBridge_Test, BodiesWoundInsideOutAreTurnedOutwardAndCut)
{
    const std::string anInward = IFCBridge_Test_BoxBrep (200, { -50., -50., 0., 50., 50., 100. }, 63u);
    const std::string anOpening = IFCBridge_Test_SideOpening();
    // The box mirrored in x by a mapped item, which a location cannot carry.
    const std::string aMirror = "#400=IFCREPRESENTATIONMAP(#21,#401);\n#401=IFCSHAPEREPRESENTATION(#20,'Body','Brep',(#227));\n"
                                "#404=IFCDIRECTION((-1.,0.,0.));\n#402=IFCCARTESIANTRANSFORMATIONOPERATOR3D(#404,$,#22,$,$);\n"
                                "#403=IFCMAPPEDITEM(#400,#402);\n";
    // A second box from x = 200 to 300 in the same shell, wound inward too:
    // a body of two lumps, which goes through the healing whole.
    std::string aLumps = anInward;
    {
        std::string aSecond = IFCBridge_Test_BoxBrep (500, { 200., -50., 0., 300., 50., 100. }, 63u);
        aSecond.erase (aSecond.find ("#526="));
        aLumps.replace (aLumps.find ("#226=IFCCLOSEDSHELL(("), 21, "#226=IFCCLOSEDSHELL((#510,#513,#516,#519,#522,#525,");
        aLumps += aSecond;
    }
    std::string anOpen = IFCBridge_Test_BoxBrep (200, { -50., -50., 0., 50., 50., 100. }, 0u);
    anOpen.replace (anOpen.find ("#226=IFCCLOSEDSHELL((#210,#213,"), 31, "#226=IFCCLOSEDSHELL((#210,");
    const char* const aNoHealing = "VELTO_APPLY_SHAPE_HEALING";
    const char* const aBudget = "VELTO_SHAPEHEALING_BODYBUDGET";
    const double      aCut = 1e6 - 100. * 20. * 20.;
    const struct
    {
        const char*              myName;
        const char*              myVariable; //!< set to 0
        const char*              myItem;
        std::string              myRecords;
        std::vector<std::string> myTold;
        std::vector<double>      mySigned; //!< in increasing order
    } THE_CASES[] = {
        { "wound inward, not healed", aNoHealing, "#227", anInward + anOpening,
          { "WARNING: P/Site/Site/Box: The body #227 bounds a negative volume: it is turned outward" }, { aCut } },
        { "wound inward and mirrored, not healed", aNoHealing, "#403", anInward + aMirror + anOpening,
          { "WARNING: P/Site/Site/Box: The body #403 bounds a negative volume: it is turned outward" }, { aCut } },
        { "two lumps wound inward, past the healing's budget", aBudget, "#227", aLumps + anOpening,
          { "past the budget of 0 s per body", "WARNING: P/Site/Site/Box: The body #227 bounds a negative volume: it is turned outward" },
          { aCut, 1e6 } },
        { "two lumps wound inward, healed", nullptr, "#227", aLumps + anOpening, {}, { aCut, 1e6 } },
        { "a face missing, not healed", aNoHealing, "#227", anOpen + anOpening,
          { "WARNING: P/Site/Site/Box: The body #227 is a closed shell that is read open",
            "WARNING: P/Site/Site/Box: The body #227 bounds no volume: its openings are not cut" },
          {} },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        TornavellTest::User aUser;
        QTemporaryDir       aDir;
        QProcessEnvironment anEnv = aUser.Environment();
        for (const char* aName : { aNoHealing, aBudget }) {
            anEnv.remove (QString::fromLatin1 (aName));
        }
        if (aCase.myVariable) {
            anEnv.insert (QString::fromLatin1 (aCase.myVariable), QStringLiteral ("0"));
        }
        const QString anInput = aDir.path() + QStringLiteral ("/in.ifc");
        const QString aStep = aDir.path() + QStringLiteral ("/out.step"), aBRep = aDir.path() + QStringLiteral ("/out.brep");
        ASSERT_TRUE (TornavellTest::WriteText (anInput, QString::fromStdString (IFCBridge_Test_Project (aCase.myItem, aCase.myRecords))));
        const TornavellTest::Result aResult = TornavellTest::Run (
            TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
            { QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), aStep, aBRep }, anEnv, aDir.path());
        const std::string anOut = (aResult.myOut + aResult.myErr).toStdString();
        IFCBridge_Test_ExpectTold (aResult, { aStep, aBRep }, aCase.myTold);
        STEPControl_Reader aReader;
        ASSERT_EQ (aReader.ReadFile (aStep.toLocal8Bit().constData()), IFSelect_RetDone) << anOut;
        aReader.TransferRoots();
        EXPECT_TRUE (BRepCheck_Analyzer (aReader.OneShape()).IsValid());
        const std::vector<double> aFromStep = IFCBridge_Test_SignedVolumes (aReader.OneShape());
        EXPECT_TRUE (IFCBridge_Test_AreNear (aFromStep, aCase.mySigned)) << ::testing::PrintToString (aFromStep);
        // The STEP reader orients the solids it reads: the BRep file shows
        // them as written.
        TopoDS_Shape aWritten;
        BRep_Builder aBuilder;
        ASSERT_TRUE (BRepTools::Read (aWritten, aBRep.toLocal8Bit().constData(), aBuilder)) << anOut;
        const std::vector<double> aFromBRep = IFCBridge_Test_SignedVolumes (aWritten);
        EXPECT_TRUE (IFCBridge_Test_AreNear (aFromBRep, aCase.mySigned)) << ::testing::PrintToString (aFromBRep);
    }
}

// A faceted brep of the box of 100 x 100 x 100 (x and y from -50 to 50)
// as the proxy's body, through tornavellconv to STEP, read back by OCCT.
// Its closed shell missing the top face is written as the open shell of
// its five faces, with a WARNING naming the product and the body, and an
// opening through its sides is not cut from it, told the same way: once
// written without a word, the cut piercing two faces and lining no hole.
// A shell the sewing or the healing closes (the top face listed twice,
// one of its corners a hair off its neighbours') is the solid, silently,
// and so is the opening's cut from the whole box. The same through a
// mapped item of the brep, and as the first operand of a boolean result
// with a 20 x 120 x 20 tool through its front and back faces: a shell
// missing its top face keeps its five faces, told by the result, whatever
// the operator and however the result is clipped further, and an opening
// of the proxy is not cut from them. The difference once made up the top
// face and wrote the cut solid without a word, the union failed with an
// ERROR and the common wrote the tool's part, silently.
TEST (IFCBridge_Test, ClosedShellsThatDoNotCloseAreTold)
{
    const std::string aBox = IFCBridge_Test_BoxBrep (200, { -50., -50., 0., 50., 50., 100. }, 0u);
    const std::string aShell = "#226=IFCCLOSEDSHELL((#210,#213,";
    auto              aWith = [&] (const std::string& theShell, const std::string& theMore = std::string()) {
        std::string aText = aBox;
        aText.replace (aText.find (aShell), aShell.size(), theShell);
        return aText + theMore;
    };
    const std::string anOpening = IFCBridge_Test_SideOpening();
    // The top face again over points of its own, one 0.0001 off.
    const std::string aHairTop = "#250=IFCCARTESIANPOINT((-49.9999,-50.,100.));\n#251=IFCCARTESIANPOINT((50.,-50.,100.));\n"
                                 "#252=IFCCARTESIANPOINT((50.,50.,100.));\n#253=IFCCARTESIANPOINT((-50.,50.,100.));\n"
                                 "#254=IFCPOLYLOOP((#250,#251,#252,#253));\n#255=IFCFACEOUTERBOUND(#254,.T.);\n#256=IFCFACE((#255));\n";
    const char* const anOpen =
        "WARNING: P/Site/Site/Box: The body #227 is a closed shell that is read open: the faces that do not close are kept as open shells";
    const char* const anUncut = "WARNING: P/Site/Site/Box: The body #227 bounds no volume: its openings are not cut";
    const std::string aMap = "#400=IFCREPRESENTATIONMAP(#21,#401);\n#401=IFCSHAPEREPRESENTATION(#20,'Body','Brep',(#227));\n"
                             "#402=IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#22,$,$);\n#403=IFCMAPPEDITEM(#400,#402);\n";
    const char* const aMappedOpen =
        "WARNING: P/Site/Site/Box: The body #403 is a closed shell that is read open: the faces that do not close are kept as open shells";
    const char* const aMappedUncut = "WARNING: P/Site/Site/Box: The body #403 bounds no volume: its openings are not cut";
    auto aBoolean = [] (const char* theOperator) {
        return IFCBridge_Test_BoxBrep (500, { -10., -60., 40., 10., 60., 60. }, 0u) + "#150=IFCBOOLEANRESULT(." + theOperator + ".,#227,#527);\n";
    };
    // The result clipped above z = 90.
    const std::string aClip = "#600=IFCPLANE(#601);\n#601=IFCAXIS2PLACEMENT3D(#602,$,$);\n#602=IFCCARTESIANPOINT((0.,0.,90.));\n"
                              "#603=IFCHALFSPACESOLID(#600,.F.);\n#604=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#150,#603);\n";
    const char* const anOperandOpen =
        "WARNING: P/Site/Site/Box: The first operand #227 of the boolean result #150 bounds no volume: its faces are kept as they are";
    const char* const aResultUncut = "WARNING: P/Site/Site/Box: The body #150 bounds no volume: its openings are not cut";
    const std::string aTopless = "#226=IFCCLOSEDSHELL((#210,";
    const struct
    {
        const char*              myName;
        const char*              myItem;
        std::string              myRecords;
        std::vector<std::string> myTold;
        int                      myFaces;
        int                      myFreeEdges;
        double                   myVolume; //!< of the solid read; 0 for none
    } THE_CASES[] = {
        { "top face missing", "#227", aWith ("#226=IFCCLOSEDSHELL((#210,"), { anOpen }, 5, 4, 0. },
        { "top face missing, voided through its sides", "#227", aWith ("#226=IFCCLOSEDSHELL((#210,", anOpening), { anOpen, anUncut }, 5, 4, 0. },
        { "top face listed twice", "#227", aWith ("#226=IFCCLOSEDSHELL((#210,#213,#213,"), {}, 6, 0, 1e6 },
        { "top face a hair off", "#227", aWith ("#226=IFCCLOSEDSHELL((#210,#256,", aHairTop), {}, 6, 0, 1e6 },
        { "whole box, voided through its sides", "#227", aWith (aShell, anOpening), {}, 10, 0, 1e6 - 100. * 20. * 20. },
        { "mapped, top face missing, voided", "#403", aWith ("#226=IFCCLOSEDSHELL((#210,", aMap + anOpening), { aMappedOpen, aMappedUncut }, 5, 4, 0. },
        { "mapped whole box, voided", "#403", aWith (aShell, aMap + anOpening), {}, 10, 0, 1e6 - 100. * 20. * 20. },
        { "top face missing, less a tool", "#150", aWith (aTopless, aBoolean ("DIFFERENCE")), { anOperandOpen }, 5, 4, 0. },
        { "top face missing, and a tool", "#150", aWith (aTopless, aBoolean ("UNION")), { anOperandOpen }, 5, 4, 0. },
        { "top face missing, in common with a tool", "#150", aWith (aTopless, aBoolean ("INTERSECTION")), { anOperandOpen }, 5, 4, 0. },
        { "top face missing, less a tool, clipped", "#604", aWith (aTopless, aBoolean ("DIFFERENCE") + aClip), { anOperandOpen }, 5, 4, 0. },
        { "top face missing, less a tool, voided", "#150", aWith (aTopless, aBoolean ("DIFFERENCE") + anOpening),
          { anOperandOpen, aResultUncut }, 5, 4, 0. },
        { "top face listed twice, less a tool", "#150", aWith ("#226=IFCCLOSEDSHELL((#210,#213,#213,", aBoolean ("DIFFERENCE")), {}, 10, 0,
          1e6 - 100. * 20. * 20. },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        const TopoDS_Shape aShape = IFCBridge_Test_ToldStep (aCase.myItem, aCase.myRecords, aCase.myTold);
        ASSERT_FALSE (aShape.IsNull());
        EXPECT_TRUE (BRepCheck_Analyzer (aShape).IsValid());
        TopTools_IndexedDataMapOfShapeListOfShape aFacesOfEdges;
        TopExp::MapShapesAndAncestors (aShape, TopAbs_EDGE, TopAbs_FACE, aFacesOfEdges);
        int aFree = 0;
        for (int i = 1; i <= aFacesOfEdges.Extent(); ++i) {
            aFree += aFacesOfEdges (i).Extent() == 1 ? 1 : 0;
        }
        int aFaces = 0;
        for (TopExp_Explorer anIt (aShape, TopAbs_FACE); anIt.More(); anIt.Next()) {
            ++aFaces;
        }
        EXPECT_EQ (aFaces, aCase.myFaces);
        EXPECT_EQ (aFree, aCase.myFreeEdges);
        const std::vector<double> aVolumes = IFCBridge_Test_Volumes (aShape);
        if (aCase.myVolume == 0.) {
            EXPECT_TRUE (aVolumes.empty());
        } else {
            ASSERT_EQ (aVolumes.size(), 1u);
            EXPECT_NEAR (aVolumes.front(), aCase.myVolume, 1e-6 * aCase.myVolume);
        }
    }
}

// Profiles off their axis turned by less than a full turn, through
// tornavellconv to STEP: the run ends with status 0 and no warning, and OCCT
// reads one solid of the volume by hand (the angle times the profile's area
// times the distance of its centroid from the axis). Every such revolution
// was written as three open shells and no solid, without a word: its last
// face is its first turned, over the same edges placed elsewhere, and the
// body was parted there as if three faces met at each of them.
TEST (IFCBridge_Test, RevolutionsShortOfAFullTurnAreSolids)
{
    // A rectangle 500 x 200 from 1000 off the axis, the profile's Y.
    const std::string aRectangle = "#81=IFCRECTANGLEPROFILEDEF(.AREA.,$,#82,500.,200.);\n#82=IFCAXIS2PLACEMENT2D(#83,$);\n"
                                   "#83=IFCCARTESIANPOINT((1250.,100.));\n";
    const std::string aPolyline = "#81=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#82);\n#82=IFCPOLYLINE((#83,#84,#85,#86,#83));\n"
                                  "#83=IFCCARTESIANPOINT((1000.,0.));\n#84=IFCCARTESIANPOINT((1500.,0.));\n"
                                  "#85=IFCCARTESIANPOINT((1500.,200.));\n#86=IFCCARTESIANPOINT((1000.,200.));\n";
    const double aMoment = 500. * 200. * 1250.;
    const struct
    {
        const char*        myName;
        const std::string* myProfile;
        const char*        myAngle; //!< degrees, the file giving no unit
        const char*        myAxis;  //!< the axis's direction
        double             myDegrees;
    } THE_CASES[] = {
        { "rectangle, a quarter turn", &aRectangle, "90.", "(0.,1.,0.)", 90. },
        { "rectangle, an eighth of a turn about the axis reversed", &aRectangle, "45.", "(0.,-1.,0.)", 45. },
        { "polyline, three quarters of a turn", &aPolyline, "270.", "(0.,1.,0.)", 270. },
        { "polyline, a half turn the other way", &aPolyline, "-180.", "(0.,1.,0.)", 180. },
    };
    for (const auto& aCase : THE_CASES) {
        const std::string aRecords = std::string ("#80=IFCREVOLVEDAREASOLID(#81,#21,#87,") + aCase.myAngle + ");\n" + *aCase.myProfile
                                   + "#87=IFCAXIS1PLACEMENT(#22,#88);\n#88=IFCDIRECTION(" + aCase.myAxis + ");\n";
        const std::vector<double> aSigned = IFCBridge_Test_CleanSolids ("#80", aRecords, aCase.myName);
        EXPECT_EQ (aSigned.size(), 1u) << aCase.myName;
        const double aVolume = aCase.myDegrees * M_PI / 180. * aMoment;
        EXPECT_NEAR (std::accumulate (aSigned.begin(), aSigned.end(), 0.), aVolume, 1e-6 * aVolume) << aCase.myName;
    }
}

//! A faceted brep, theBrep, of one closed shell holding the faces of each
//! of theBoxes (x, y, z from and to), each face two triangles when
//! theIsTriangles, all of them wound inside out when theIsTurned; a point
//! where boxes meet is one point of the file. Two boxes of theFused (by
//! their indices, the lower first) are one body: the face they share is
//! listed by neither. Its records number from theFirst.
std::string IFCBridge_Test_BoxesBrep (int theFirst, const std::vector<std::array<double, 6>>& theBoxes, bool theIsTriangles, bool theIsTurned,
                                      std::string& theBrep, const std::set<std::pair<size_t, size_t>>& theFused = {})
{
    const int aCorner[8][3] = { { 0, 0, 0 }, { 1, 0, 0 }, { 1, 1, 0 }, { 0, 1, 0 }, { 0, 0, 1 }, { 1, 0, 1 }, { 1, 1, 1 }, { 0, 1, 1 } };
    const int aLoops[6][4] = { { 0, 3, 2, 1 }, { 4, 5, 6, 7 }, { 0, 1, 5, 4 }, { 1, 2, 6, 5 }, { 2, 3, 7, 6 }, { 3, 0, 4, 7 } };
    typedef std::array<std::array<double, 3>, 4> Corners;
    auto aCornersOf = [&] (size_t theBox, const int* theLoop) {
        Corners aCorners;
        for (int k = 0; k < 4; ++k) {
            const int* c = aCorner[theLoop[k]];
            aCorners[k] = { theBoxes[theBox][3 * c[0]], theBoxes[theBox][1 + 3 * c[1]], theBoxes[theBox][2 + 3 * c[2]] };
        }
        return aCorners;
    };
    // The boxes that have each face, by its corners in order.
    std::multimap<Corners, size_t> aFacesOf;
    for (size_t b = 0; b < theBoxes.size(); ++b) {
        for (const auto& aLoop : aLoops) {
            Corners aCorners = aCornersOf (b, aLoop);
            std::sort (aCorners.begin(), aCorners.end());
            aFacesOf.emplace (aCorners, b);
        }
    }
    auto isFused = [&] (size_t theBox, const int* theLoop) {
        Corners aCorners = aCornersOf (theBox, theLoop);
        std::sort (aCorners.begin(), aCorners.end());
        const auto aRange = aFacesOf.equal_range (aCorners);
        for (auto anIt = aRange.first; anIt != aRange.second; ++anIt) {
            if (theFused.count ({ std::min (theBox, anIt->second), std::max (theBox, anIt->second) })) {
                return true;
            }
        }
        return false;
    };
    std::map<std::array<double, 3>, int> aPoints;
    std::string                          aText, aFaces;
    int                                  aNext = theFirst;
    auto                                 aPoint = [&] (const std::array<double, 3>& theXYZ) {
        const auto anEntry = aPoints.emplace (theXYZ, aNext);
        if (anEntry.second) {
            aText += "#" + std::to_string (aNext++) + "=IFCCARTESIANPOINT((" + std::to_string (theXYZ[0]) + "," + std::to_string (theXYZ[1]) + ","
                   + std::to_string (theXYZ[2]) + "));\n";
        }
        return "#" + std::to_string (anEntry.first->second);
    };
    auto aFace = [&] (const std::vector<std::string>& theLoop) {
        std::string aLoop;
        for (size_t k = 0; k < theLoop.size(); ++k) {
            aLoop += (k ? "," : "") + theLoop[theIsTurned ? theLoop.size() - 1 - k : k];
        }
        const std::string aRef = "#" + std::to_string (aNext);
        aText += aRef + "=IFCPOLYLOOP((" + aLoop + "));\n#" + std::to_string (aNext + 1) + "=IFCFACEOUTERBOUND(" + aRef + ",.T.);\n#"
               + std::to_string (aNext + 2) + "=IFCFACE((#" + std::to_string (aNext + 1) + "));\n";
        aFaces += (aFaces.empty() ? "#" : ",#") + std::to_string (aNext + 2);
        aNext += 3;
    };
    for (size_t b = 0; b < theBoxes.size(); ++b) {
        const std::array<double, 6>& aBox = theBoxes[b];
        for (const auto& aLoop : aLoops) {
            if (isFused (b, aLoop)) {
                continue;
            }
            std::vector<std::string> aRefs;
            for (const int aCornerIndex : aLoop) {
                const int* c = aCorner[aCornerIndex];
                aRefs.push_back (aPoint ({ aBox[3 * c[0]], aBox[1 + 3 * c[1]], aBox[2 + 3 * c[2]] }));
            }
            if (theIsTriangles) {
                aFace ({ aRefs[0], aRefs[1], aRefs[2] });
                aFace ({ aRefs[0], aRefs[2], aRefs[3] });
            } else {
                aFace (aRefs);
            }
        }
    }
    theBrep = "#" + std::to_string (aNext + 1);
    return aText + "#" + std::to_string (aNext) + "=IFCCLOSEDSHELL((" + aFaces + "));\n" + theBrep + "=IFCFACETEDBREP(#" + std::to_string (aNext)
         + ");\n";
}

// Boxes of 100 x 100 x 100 in one faceted brep, meeting at edges of four
// faces or more, through tornavellconv to STEP: the run ends with status 0
// and no warning, and OCCT reads a valid solid of positive volume for each
// body, no shell outside them, their sum the boxes' volume by hand. Boxes
// whose shared face each lists in the same two triangles (a railing drawn
// post by post) were read as the solid of both and open shells of the
// shared triangles, or as pieces that do not close, with a WARNING: the
// faces were parted at every edge of four faces, and a face all of whose
// edges are such edges stood alone. A body that touches itself at such
// edges (a ring of boxes whose ends each list the face between them, as a
// stair's handrail whose ends meet; a ring whose ends touch at an edge)
// was read as open shells with a WARNING: its faces part into one piece
// that runs through each edge twice, and its openings were not cut. Each
// such pair of faces now has an edge of its own, and the body is one
// solid; the same placed by a mapped item, voided by an opening across the
// faces its ends list, and two such rings stacked, each listing the faces
// between them.
TEST (IFCBridge_Test, ShellsBranchingAtEdgesPartIntoSolids)
{
    typedef std::array<double, 6> Box;
    typedef std::set<std::pair<size_t, size_t>> Fused;
    const Box                     aBase = { 0., 0., 0., 100., 100., 100. };
    // Boxes of the cells (x, y) at height z, each two that share a face
    // fused but for the last and the first where theIsWalled.
    auto aRing = [] (const std::vector<std::pair<int, int>>& theCells, int theZ, bool theIsWalled, std::vector<Box>& theBoxes, Fused& theFused) {
        const size_t aFirst = theBoxes.size();
        for (size_t i = 0; i < theCells.size(); ++i) {
            for (size_t j = 0; j < i; ++j) {
                const bool isWall = theIsWalled && j == 0 && i + 1 == theCells.size();
                if (!isWall && std::abs (theCells[i].first - theCells[j].first) + std::abs (theCells[i].second - theCells[j].second) == 1) {
                    theFused.insert ({ aFirst + j, aFirst + i });
                }
            }
            const double x = 100. * theCells[i].first, y = 100. * theCells[i].second, z = 100. * theZ;
            theBoxes.push_back ({ x, y, z, x + 100., y + 100., z + 100. });
        }
    };
    // Round a post of one cell; and round three sides of one, its ends
    // touching at the post's corner.
    const std::vector<std::pair<int, int>> aRound = { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 2, 1 }, { 2, 2 }, { 1, 2 }, { 0, 2 }, { 0, 1 } };
    const std::vector<std::pair<int, int>> aTouching = { { 1, 1 }, { 1, 2 }, { 0, 2 }, { -1, 2 }, { -1, 1 }, { -1, 0 }, { -1, -1 }, { 0, -1 }, { 0, 0 } };
    std::vector<Box>                       aRoundBoxes, aTouchingBoxes, aStackedBoxes;
    Fused                                  aRoundFused, aTouchingFused, aStackedFused;
    aRing (aRound, 0, true, aRoundBoxes, aRoundFused);
    aRing (aTouching, 0, false, aTouchingBoxes, aTouchingFused);
    aRing (aRound, 0, true, aStackedBoxes, aStackedFused);
    aRing (aRound, 1, true, aStackedBoxes, aStackedFused);
    const struct
    {
        const char*      myName;
        std::vector<Box> myBoxes;
        bool             myIsTriangles;
        bool             myIsTurned;
        Fused            myFused;
        size_t           mySolids;
        bool             myIsMapped; //!< placed by a mapped item, 1000 along x
        bool             myIsVoided; //!< by an opening of 40 x 40 round (50, 100), through
    } THE_CASES[] = {
        { "two boxes on one edge", { aBase, { 100., 0., 100., 200., 100., 200. } }, false, false, {}, 2, false, false },
        { "two boxes on one edge, inside out", { aBase, { 100., 0., 100., 200., 100., 200. } }, false, true, {}, 2, false, false },
        { "two boxes stacked, each listing the face between", { aBase, { 0., 0., 100., 100., 100., 200. } }, true, false, {}, 2, false, false },
        { "two boxes stacked in triangles, inside out", { aBase, { 0., 0., 100., 100., 100., 200. } }, true, true, {}, 2, false, false },
        { "stair: a step beside the first, a third on its edge",
          { aBase, { 100., 0., 0., 200., 100., 100. }, { 200., 0., 100., 300., 100., 200. } },
          true,
          false,
          {},
          3,
          false,
          false },
        { "four boxes round one edge, two by faces and two by edges",
          { aBase, { 100., 0., 0., 200., 100., 100. }, { 100., 0., 100., 200., 100., 200. }, { 0., 0., -100., 100., 100., 0. } },
          true,
          false,
          {},
          4,
          false,
          false },
        { "ring round a post, its ends each listing the face between them", aRoundBoxes, false, false, aRoundFused, 1, false, false },
        { "the same ring in triangles, inside out", aRoundBoxes, true, true, aRoundFused, 1, false, false },
        { "the same ring placed by a mapped item", aRoundBoxes, false, false, aRoundFused, 1, true, false },
        { "the same ring voided across the faces between its ends", aRoundBoxes, false, false, aRoundFused, 1, false, true },
        { "ring whose ends touch at an edge", aTouchingBoxes, false, false, aTouchingFused, 1, false, false },
        { "two such rings stacked, each listing the faces between them", aStackedBoxes, false, false, aStackedFused, 2, false, false },
    };
    for (const auto& aCase : THE_CASES) {
        std::string       aBrep;
        std::string       aRecords = IFCBridge_Test_BoxesBrep (200, aCase.myBoxes, aCase.myIsTriangles, aCase.myIsTurned, aBrep, aCase.myFused);
        if (aCase.myIsMapped) {
            aRecords += "#90000=IFCREPRESENTATIONMAP(#21,#90001);\n#90001=IFCSHAPEREPRESENTATION(#20,'Body','Brep',(" + aBrep
                      + "));\n#90002=IFCCARTESIANPOINT((1000.,0.,0.));\n#90003=IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#90002,$,$);\n"
                        "#90004=IFCMAPPEDITEM(#90000,#90003);\n";
            aBrep = "#90004";
        }
        if (aCase.myIsVoided) {
            aRecords += "#90010=IFCCARTESIANPOINT((50.,100.));\n#90011=IFCAXIS2PLACEMENT2D(#90010,$);\n"
                        "#90012=IFCRECTANGLEPROFILEDEF(.AREA.,$,#90011,40.,40.);\n#90013=IFCCARTESIANPOINT((0.,0.,-10.));\n"
                        "#90014=IFCAXIS2PLACEMENT3D(#90013,$,$);\n#90015=IFCEXTRUDEDAREASOLID(#90012,#90014,#23,120.);\n"
                        "#90016=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#90015));\n#90017=IFCPRODUCTDEFINITIONSHAPE($,$,(#90016));\n"
                        "#90018=IFCOPENINGELEMENT('o1',$,'O',$,$,#31,#90017,$);\n#90019=IFCRELVOIDSELEMENT('v1',$,$,$,#71,#90018);\n";
        }
        TopoDS_Shape              aShape;
        const std::vector<double> aSigned = IFCBridge_Test_CleanSolids (aBrep, aRecords, aCase.myName, &aShape);
        EXPECT_EQ (aSigned.size(), aCase.mySolids) << aCase.myName;
        for (const double aVolume : aSigned) {
            EXPECT_GT (aVolume, 0.) << aCase.myName;
        }
        const double aVolume = 1e6 * aCase.myBoxes.size() - (aCase.myIsVoided ? 40. * 40. * 100. : 0.);
        EXPECT_NEAR (std::accumulate (aSigned.begin(), aSigned.end(), 0.), aVolume, 1e-3) << aCase.myName;
        EXPECT_FALSE (TopExp_Explorer (aShape, TopAbs_SHELL, TopAbs_SOLID).More()) << aCase.myName;
        if (aCase.myIsMapped) {
            Bnd_Box aBox;
            BRepBndLib::Add (aShape, aBox);
            EXPECT_NEAR (aBox.CornerMin().X(), 1000., 1e-3) << aCase.myName;
        }
    }
}

// AC14-FZK-Haus.ifc through tornavellconv to STEP: the spiral stair's round
// bar (#157516), a closed shell of 2,082 faces whose two ends close it by
// faces that lie on one another, so that four faces meet at each of the 16
// edges of the ring where the ends meet. It was read as open shells, with
// a WARNING naming the body. Now the run says nothing of the stair, and
// OCCT reads every body of the stair as valid solids of positive volume
// with no shell outside them and no edge that one face of a shell alone
// uses, their sum the volume web-ifc meshes for the stair.
TEST (IFCBridge_Test, StairWhoseBarEndsMeetIsSolid)
{
    const QString aSource = TornavellTest::DataPath (QStringLiteral ("ifc/AC14-FZK-Haus.ifc"));
    // web-ifc's volume of the stair, in m3.
    const TornavellTest::Result anOracle = IFCBridge_Test_WebIfcProducts (aSource);
    ASSERT_EQ (anOracle.myStatus, 0) << (anOracle.myStatus == 2 ? VeltoNpmOracles::Missing ("IFC", "web-ifc") + "\n" : std::string())
                                     << anOracle.myErr.toStdString();
    double aMeshed = 0.;
    for (const QString& aLine : anOracle.myOut.split (QLatin1Char ('\n'))) {
        const QStringList aFields = aLine.split (QLatin1Char ('\t'));
        if (aFields.size() > 7 && aFields.front() == QStringLiteral ("M") && aFields.back().endsWith (QStringLiteral (" Wendeltreppe"))) {
            aMeshed = aFields[3].toDouble();
        }
    }
    ASSERT_GT (aMeshed, 0.) << anOracle.myOut.toStdString();

    TornavellTest::User         aUser;
    QTemporaryDir               aDir;
    const QString               aStep = aDir.path() + QStringLiteral ("/out.step");
    const TornavellTest::Result aResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                              { QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), aStep }, aUser.Environment(),
                                                              aDir.path());
    const QString     anAll = aResult.myOut + aResult.myErr;
    const std::string anOut = anAll.toStdString();
    ASSERT_EQ (aResult.myStatus, 0) << anOut;
    EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("Exporting %1...Done.").arg (aStep))) << anOut;
    EXPECT_FALSE (anAll.contains (QStringLiteral ("Wendeltreppe"))) << anOut;
    EXPECT_FALSE (anAll.contains (QStringLiteral ("#157516"))) << anOut;

    size_t aStairs = 0, aSolids = 0, anOpenShells = 0, aFreeEdges = 0, anInvalid = 0;
    double aVolume = 0.;
    const bool isRead = TornavellTest::VisitXcaf (aStep, [&] (const Handle (TDocStd_Document) & theDoc) {
        const Handle (XCAFDoc_ShapeTool) aShapes = XCAFDoc_DocumentTool::ShapeTool (theDoc->Main());
        // The stair is an instance of the assembly's tree, named by its occurrence.
        std::function<void (const TDF_Label&)> aWalk = [&] (const TDF_Label& theLabel) {
            Handle (TDataStd_Name) aName;
            if (theLabel.FindAttribute (TDataStd_Name::GetID(), aName) && TCollection_AsciiString (aName->Get()) == "Wendeltreppe") {
                ++aStairs;
                const TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape (theLabel);
                for (TopExp_Explorer aSolid (aShape, TopAbs_SOLID); aSolid.More(); aSolid.Next()) {
                    ++aSolids;
                    anInvalid += BRepCheck_Analyzer (aSolid.Current()).IsValid() ? 0 : 1;
                    GProp_GProps aProps;
                    BRepGProp::VolumeProperties (aSolid.Current(), aProps);
                    anInvalid += aProps.Mass() > 0. ? 0 : 1;
                    aVolume += aProps.Mass();
                }
                for (TopExp_Explorer aShell (aShape, TopAbs_SHELL, TopAbs_SOLID); aShell.More(); aShell.Next()) {
                    ++anOpenShells;
                }
                for (TopExp_Explorer aShell (aShape, TopAbs_SHELL); aShell.More(); aShell.Next()) {
                    TopTools_IndexedDataMapOfShapeListOfShape aFacesOfEdges;
                    TopExp::MapShapesAndAncestors (aShell.Current(), TopAbs_EDGE, TopAbs_FACE, aFacesOfEdges);
                    for (int i = 1; i <= aFacesOfEdges.Extent(); ++i) {
                        aFreeEdges += aFacesOfEdges (i).Extent() == 1 ? 1 : 0;
                    }
                }
            }
            TDF_Label aReferred;
            if (XCAFDoc_ShapeTool::IsReference (theLabel) && XCAFDoc_ShapeTool::GetReferredShape (theLabel, aReferred)) {
                aWalk (aReferred);
            }
            TDF_LabelSequence aComponents;
            if (XCAFDoc_ShapeTool::GetComponents (theLabel, aComponents)) {
                for (int i = 1; i <= aComponents.Length(); ++i) {
                    aWalk (aComponents (i));
                }
            }
        };
        TDF_LabelSequence aRoots;
        aShapes->GetFreeShapes (aRoots);
        for (int i = 1; i <= aRoots.Length(); ++i) {
            aWalk (aRoots (i));
        }
    });
    ASSERT_TRUE (isRead) << anOut;
    EXPECT_EQ (aStairs, 1u);
    EXPECT_GT (aSolids, 0u);
    EXPECT_EQ (anInvalid, 0u);
    EXPECT_EQ (anOpenShells, 0u);
    EXPECT_EQ (aFreeEdges, 0u);
    // The file is in metres, the STEP file in millimetres.
    EXPECT_NEAR (aVolume * 1e-9, aMeshed, 1e-6 * aMeshed);
}

// Faceted breps with voids as the proxy's body, through tornavellconv to
// STEP: OCCT reads one valid solid of the outer box of 100 x 100 x 100 (x
// and y from -50 to 50) less its voids, each void an inner shell of it,
// however the file winds the outer shell or a void, and the openings are
// cut from it. A void that is not closed, lies outside the outer shell or
// across it, touches it or meets another void is told, naming the product,
// the body and the void, and left out of the solid. Such a body was left
// out whole, its product holding no shape, with only the file-level
// warning of records without a reader.
TEST (IFCBridge_Test, VoidsOfFacetedBrepsAreInnerShells)
{
    typedef std::array<double, 6> Box;
    const Box   anOuterBox = { -50., -50., 0., 50., 50., 100. };
    const Box   aCube = { -20., -20., 20., 20., 20., 60. };     // 64,000
    const Box   aSmall = { 25., 25., 70., 45., 45., 90. };      // 8,000
    const double anOuter = 1e6, aCubeVolume = 64000., aSmallVolume = 8000.;
    const unsigned ALL = 63u, BOTTOM = 1u;
    // The outer shell is #226, the voids #326 and #426.
    auto aBody = [] (const std::string& theVoids) { return "#500=IFCFACETEDBREPWITHVOIDS(#226,(" + theVoids + "));\n"; };
    const std::string aBox = IFCBridge_Test_BoxBrep (200, anOuterBox, 0u);
    auto aVoids = [&] (const Box& theFirst, unsigned theTurned = 0u) { return aBox + IFCBridge_Test_BoxBrep (300, theFirst, theTurned); };
    const std::string aTwo = aVoids (aCube) + IFCBridge_Test_BoxBrep (400, aSmall, 0u);
    // An opening of 10 x 10 in section along x, at the cube void's middle
    // height: #627 from x = theFrom to theTo.
    auto anOpening = [] (double theFrom, double theTo, double theY) {
        return IFCBridge_Test_BoxBrep (600, { theFrom, theY - 5., 35., theTo, theY + 5., 45. }, 0u)
             + "#640=IFCSHAPEREPRESENTATION(#20,'Body','Brep',(#627));\n#641=IFCPRODUCTDEFINITIONSHAPE($,$,(#640));\n"
               "#642=IFCOPENINGELEMENT('o1',$,'O',$,$,#31,#641,$);\n#643=IFCRELVOIDSELEMENT('v1',$,$,$,#71,#642);\n";
    };
    // The cube void without its top face.
    std::string anOpenVoid = aVoids (aCube);
    anOpenVoid.replace (anOpenVoid.find ("#326=IFCCLOSEDSHELL((#310,#313,"), 31, "#326=IFCCLOSEDSHELL((#310,");
    // The outer shell without its top face.
    std::string anOpenOuter = aVoids (aCube);
    anOpenOuter.replace (anOpenOuter.find ("#226=IFCCLOSEDSHELL((#210,#213,"), 31, "#226=IFCCLOSEDSHELL((#210,");
    // The outer shell's top face over points of its own, one 0.0001 off:
    // the shell is sewn and healed with its void.
    std::string aHairTop = aVoids (aCube);
    aHairTop.replace (aHairTop.find ("#226=IFCCLOSEDSHELL((#210,#213,"), 31,
                      "#250=IFCCARTESIANPOINT((-49.9999,-50.,100.));\n#251=IFCCARTESIANPOINT((50.,-50.,100.));\n"
                      "#252=IFCCARTESIANPOINT((50.,50.,100.));\n#253=IFCCARTESIANPOINT((-50.,50.,100.));\n"
                      "#254=IFCPOLYLOOP((#250,#251,#252,#253));\n#255=IFCFACEOUTERBOUND(#254,.T.);\n#256=IFCFACE((#255));\n"
                      "#226=IFCCLOSEDSHELL((#210,#256,");
    // An outer shell of two boxes apart, the void in the second.
    std::string       aLumpsBrep;
    const std::string aLumps = IFCBridge_Test_BoxesBrep (200, { anOuterBox, { 100., -50., 0., 200., 50., 100. } }, false, false, aLumpsBrep)
                             + IFCBridge_Test_BoxBrep (700, { 130., -20., 20., 170., 20., 60. }, 0u);
    const std::string aLumpsShell = "#" + std::to_string (std::stoi (aLumpsBrep.substr (1)) - 1);
    const std::string aMap = "#800=IFCREPRESENTATIONMAP(#21,#801);\n#801=IFCSHAPEREPRESENTATION(#20,'Body','Brep',(#500));\n"
                             "#802=IFCCARTESIANPOINT((1000.,0.,0.));\n#803=IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#802,$,$);\n"
                             "#804=IFCMAPPEDITEM(#800,#803);\n";
    auto aTold = [] (int theVoid, const char* theWhy) {
        return "WARNING: P/Site/Site/Box: The void #" + std::to_string (theVoid) + " of the body #500 " + theWhy
             + ": it is left out of the solid";
    };
    const struct
    {
        const char*              myName;
        const char*              myItem;
        std::string              myRecords;
        std::vector<std::string> myTold;
        double                   myVolume; //!< signed, of the solids read
        size_t                   mySolids;
        int                      myShells; //!< of the solids read
    } THE_CASES[] = {
        { "one cubic void, wound outward", "#500", aVoids (aCube) + aBody ("#326"), {}, anOuter - aCubeVolume, 1u, 2 },
        { "two voids", "#500", aTwo + aBody ("#326,#426"), {}, anOuter - aCubeVolume - aSmallVolume, 1u, 3 },
        { "void wound inward", "#500", aVoids (aCube, ALL) + aBody ("#326"), {}, anOuter - aCubeVolume, 1u, 2 },
        { "void with one face turned against the others", "#500", aVoids (aCube, BOTTOM) + aBody ("#326"), {}, anOuter - aCubeVolume, 1u, 2 },
        { "outer shell wound inward", "#500", IFCBridge_Test_BoxBrep (200, anOuterBox, ALL) + IFCBridge_Test_BoxBrep (300, aCube, 0u) + aBody ("#326"),
          {}, anOuter - aCubeVolume, 1u, 2 },
        { "outer shell healed", "#500", aHairTop + aBody ("#326"), {}, anOuter - aCubeVolume, 1u, 2 },
        { "placed by a mapped item", "#804", aVoids (aCube) + aBody ("#326") + aMap, {}, anOuter - aCubeVolume, 1u, 2 },
        { "outer of two lumps, the void in the second", "#500",
          aLumps + "#500=IFCFACETEDBREPWITHVOIDS(" + aLumpsShell + ",(#726));\n", {}, 2. * anOuter - aCubeVolume, 2u, 3 },
        { "opening through the void", "#500", aVoids (aCube) + aBody ("#326") + anOpening (-60., 60., 0.), {},
          anOuter - aCubeVolume - 60. * 10. * 10., 1u, 1 },
        { "opening ending in the void", "#500", aVoids (aCube) + aBody ("#326") + anOpening (-60., 0., 0.), {},
          anOuter - aCubeVolume - 30. * 10. * 10., 1u, 1 },
        { "opening beside the void", "#500", aVoids (aCube) + aBody ("#326") + anOpening (-60., 60., 35.), {},
          anOuter - aCubeVolume - 100. * 10. * 10., 1u, 2 },
        { "void outside the outer shell", "#500", aVoids ({ 60., -20., 20., 90., 20., 60. }) + aBody ("#326"),
          { aTold (326, "does not lie inside the outer shell") }, anOuter, 1u, 1 },
        { "void across the outer shell", "#500", aVoids ({ 30., -20., 20., 70., 20., 60. }) + aBody ("#326"),
          { aTold (326, "does not lie inside the outer shell") }, anOuter, 1u, 1 },
        { "void on the outer shell's bottom", "#500", aVoids ({ -20., -20., 0., 20., 20., 40. }) + aBody ("#326"),
          { aTold (326, "does not lie inside the outer shell") }, anOuter, 1u, 1 },
        { "void that is not closed", "#500", anOpenVoid + aBody ("#326"), { aTold (326, "is not a closed shell") }, anOuter, 1u, 1 },
        { "outer shell that does not close", "#500", anOpenOuter + aBody ("#326"),
          { aTold (326, "lies in an outer shell that does not close"),
            "WARNING: P/Site/Site/Box: The body #500 is a closed shell that is read open: the faces that do not close are kept as open shells" },
          0., 0u, 0 },
        { "void meeting another", "#500", aVoids (aCube) + IFCBridge_Test_BoxBrep (400, { 0., 0., 40., 30., 30., 80. }, 0u) + aBody ("#326,#426"),
          { aTold (426, "meets another void of the body") }, anOuter - aCubeVolume, 1u, 2 },
        { "void inside another", "#500", aVoids (aCube) + IFCBridge_Test_BoxBrep (400, { -10., -10., 30., 10., 10., 50. }, 0u) + aBody ("#326,#426"),
          { aTold (426, "meets another void of the body") }, anOuter - aCubeVolume, 1u, 2 },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        const TopoDS_Shape aShape = IFCBridge_Test_ToldStep (aCase.myItem, aCase.myRecords, aCase.myTold);
        ASSERT_FALSE (aShape.IsNull());
        EXPECT_TRUE (BRepCheck_Analyzer (aShape).IsValid());
        std::vector<double> aSigned;
        int                 aShells = 0;
        for (TopExp_Explorer aSolids (aShape, TopAbs_SOLID); aSolids.More(); aSolids.Next()) {
            GProp_GProps aProps;
            BRepGProp::VolumeProperties (aSolids.Current(), aProps);
            aSigned.push_back (aProps.Mass());
            for (TopExp_Explorer anIt (aSolids.Current(), TopAbs_SHELL); anIt.More(); anIt.Next()) {
                ++aShells;
            }
        }
        ASSERT_EQ (aSigned.size(), aCase.mySolids);
        EXPECT_NEAR (std::accumulate (aSigned.begin(), aSigned.end(), 0.), aCase.myVolume, 1e-6 * aCase.myVolume);
        EXPECT_EQ (aShells, aCase.myShells);
    }
}

// A slab whose profile is a polyline of many sides (a curved outline drawn
// point by point) through tornavellconv to STL: assimp reads the two caps
// without inner nodes and two triangles on every side, 4 N - 4 for N sides.
TEST (IFCBridge_Test, SlabOfManySidesConvertsToItsMesh)
{
    const int   aSides = 5000;
    std::string aPoints;
    std::string aList;
    for (int i = 0; i < aSides; ++i) {
        const double anAngle  = 2. * M_PI * i / aSides;
        const double aRadius = 1000. * (1. + 0.05 * std::sin (8. * anAngle));
        char         aPoint[128];
        std::snprintf (aPoint, sizeof (aPoint), "#%d=IFCCARTESIANPOINT((%.6f,%.6f));\n", 1000 + i, aRadius * std::cos (anAngle),
                       aRadius * std::sin (anAngle));
        aPoints += aPoint;
        aList += "#" + std::to_string (1000 + i) + ",";
    }
    const std::string aText = IFCBridge_Test_Project ("#80", "#80=IFCEXTRUDEDAREASOLID(#81,#21,#23,200.);\n"
                                                              "#81=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#82);\n"
                                                              "#82=IFCPOLYLINE(("
                                                                  + aList + "#1000));\n" + aPoints);
    TornavellTest::User         aUser;
    QTemporaryDir               aDir;
    const QString               anStl   = aDir.path() + QStringLiteral ("/slab.stl");
    const TornavellTest::Result aResult = IFCBridge_Test_Convert (aDir, aText, QStringLiteral ("slab.stl"), aUser.Environment());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("Exporting %1...Done.").arg (anStl))) << aResult.myOut.toStdString();
    const TornavellTest::Result anInfo =
        TornavellTest::Run (QStringLiteral ("assimp"), { QStringLiteral ("info"), anStl }, QProcessEnvironment::systemEnvironment());
    ASSERT_EQ (anInfo.myStatus, 0) << anInfo.myErr.toStdString();
    const QRegularExpressionMatch aFaces = QRegularExpression (QStringLiteral ("\\nFaces:\\s+(\\d+)")).match (anInfo.myOut);
    ASSERT_TRUE (aFaces.hasMatch()) << anInfo.myOut.toStdString();
    EXPECT_EQ (aFaces.captured (1).toInt(), 4 * aSides - 4) << anInfo.myOut.toStdString();
}

// A wall of 100 openings through tornavellconv to STEP, every second one
// sharing a side with the one before it, at its height or 500 lower (a door
// beside a window in one frame): OCCT reads the one solid of the wall less
// all of them, of the volume worked out by hand. The openings of a body are
// cut in one pass, those sharing a side too.
TEST (IFCBridge_Test, WallOfManyOpeningsConverts)
{
    for (const double aLower : { 0., 500. }) {
        SCOPED_TRACE (aLower);
        const int   aCount = 100;
        std::string aRecords = "#100=IFCCARTESIANPOINT((" + std::to_string (500. * aCount + 250.) + ",100.));\n#101=IFCAXIS2PLACEMENT2D(#100,$);\n"
                             + "#102=IFCRECTANGLEPROFILEDEF(.AREA.,$,#101," + std::to_string (1000. * aCount + 500.) + ",200.);\n"
                             + "#103=IFCEXTRUDEDAREASOLID(#102,#21,#23,3000.);\n"
                               // One opening 400 wide, 1000 high, drawn 400 through the wall from y = -100.
                               "#110=IFCRECTANGLEPROFILEDEF(.AREA.,$,#24,400.,1000.);\n#111=IFCDIRECTION((0.,1.,0.));\n"
                               "#112=IFCDIRECTION((1.,0.,0.));\n#113=IFCCARTESIANPOINT((0.,-100.,0.));\n#114=IFCAXIS2PLACEMENT3D(#113,#111,#112);\n"
                               "#115=IFCEXTRUDEDAREASOLID(#110,#114,#23,400.);\n#116=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#115));\n"
                               "#117=IFCPRODUCTDEFINITIONSHAPE($,$,(#116));\n#118=IFCWALL('w1',$,'Wall',$,$,#31,#119,$);\n"
                               "#119=IFCPRODUCTDEFINITIONSHAPE($,$,(#120));\n#120=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#103));\n"
                               "#121=IFCRELCONTAINEDINSPATIALSTRUCTURE('g9',$,$,$,(#118),#30);\n";
        for (int i = 0, k = 1000; i < aCount; ++i, k += 5) {
            // In pairs: the second 400 along from the first, on its side.
            const double x = 1000. * (i / 2) + 1000. + 400. * (i % 2), z = 1500. - aLower * (i % 2);
            aRecords += "#" + std::to_string (k) + "=IFCCARTESIANPOINT((" + std::to_string (x) + ",0.," + std::to_string (z) + "));\n#"
                      + std::to_string (k + 1)
                      + "=IFCAXIS2PLACEMENT3D(#" + std::to_string (k) + ",$,$);\n#" + std::to_string (k + 2) + "=IFCLOCALPLACEMENT(#31,#"
                      + std::to_string (k + 1) + ");\n#" + std::to_string (k + 3) + "=IFCOPENINGELEMENT('o" + std::to_string (i) + "',$,'O',$,$,#"
                      + std::to_string (k + 2) + ",#117,$);\n#" + std::to_string (k + 4) + "=IFCRELVOIDSELEMENT('v" + std::to_string (i)
                      + "',$,$,$,#118,#" + std::to_string (k + 3) + ");\n";
        }
        const TopoDS_Shape aShape = IFCBridge_Test_CleanStep (aRecords);
        ASSERT_FALSE (aShape.IsNull());
        const std::vector<double> aRead = IFCBridge_Test_Volumes (aShape);
        // The proxy's box of 100 x 100 x 100 and the wall.
        ASSERT_EQ (aRead.size(), 2u);
        const double aWall = (1000. * aCount + 500.) * 200. * 3000. - aCount * 400. * 1000. * 200.;
        EXPECT_NEAR (aRead.front(), 1e6, 1e-3);
        EXPECT_NEAR (aRead.back(), aWall, 1e-9 * aWall);
    }
}

// A wall 200 thick with an opening drawn 0.01 or 0.015 deeper than the
// wall through its near face, or 0.01 less deep, through tornavellconv to
// STEP: OCCT reads one valid solid of the wall less the hole through it,
// of the volume worked out by hand, each of its faces meshed by OCCT's
// mesher. The boolean once took the far side for lying on the wall's far
// face and moved the hole's corners there, leaving another volume.
TEST (IFCBridge_Test, OpeningNearTheFarFaceCutsTheHole)
{
    for (const double aDepth : { 300.01, 300.015, 299.99 }) {
        const std::string aRecords = "#100=IFCCARTESIANPOINT((2000.,100.));\n#101=IFCAXIS2PLACEMENT2D(#100,$);\n"
                                     "#102=IFCRECTANGLEPROFILEDEF(.AREA.,$,#101,4000.,200.);\n#103=IFCEXTRUDEDAREASOLID(#102,#21,#23,3000.);\n"
                                     // The opening 400 wide, 1000 high, drawn from y = -100.
                                     "#110=IFCRECTANGLEPROFILEDEF(.AREA.,$,#24,400.,1000.);\n#111=IFCDIRECTION((0.,1.,0.));\n"
                                     "#112=IFCDIRECTION((1.,0.,0.));\n#113=IFCCARTESIANPOINT((0.,-100.,0.));\n"
                                     "#114=IFCAXIS2PLACEMENT3D(#113,#111,#112);\n#115=IFCEXTRUDEDAREASOLID(#110,#114,#23,"
                                   + std::to_string (aDepth)
                                   + ");\n#116=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#115));\n"
                                     "#117=IFCPRODUCTDEFINITIONSHAPE($,$,(#116));\n#118=IFCWALL('w1',$,'Wall',$,$,#31,#119,$);\n"
                                     "#119=IFCPRODUCTDEFINITIONSHAPE($,$,(#120));\n#120=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#103));\n"
                                     "#121=IFCRELCONTAINEDINSPATIALSTRUCTURE('g9',$,$,$,(#118),#30);\n"
                                     "#130=IFCCARTESIANPOINT((1500.,0.,1500.));\n#131=IFCAXIS2PLACEMENT3D(#130,$,$);\n"
                                     "#132=IFCLOCALPLACEMENT(#31,#131);\n#133=IFCOPENINGELEMENT('o1',$,'O',$,$,#132,#117,$);\n"
                                     "#134=IFCRELVOIDSELEMENT('v1',$,$,$,#118,#133);\n";
        SCOPED_TRACE (aDepth);
        const TopoDS_Shape aShape = IFCBridge_Test_CleanStep (aRecords);
        ASSERT_FALSE (aShape.IsNull());
        const std::vector<double> aRead = IFCBridge_Test_Volumes (aShape);
        // The proxy's box of 100 x 100 x 100 and the wall.
        ASSERT_EQ (aRead.size(), 2u) << aDepth;
        const double aWall = 4000. * 200. * 3000. - 400. * 1000. * 200.;
        EXPECT_NEAR (aRead.back(), aWall, 1e-9 * aWall) << aDepth;
        EXPECT_TRUE (BRepCheck_Analyzer (aShape).IsValid()) << aDepth;
        BRepMesh_IncrementalMesh (aShape, 1.);
        for (TopExp_Explorer anExp (aShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
            TopLoc_Location                               aPlace;
            const opencascade::handle<Poly_Triangulation> aMesh = BRep_Tool::Triangulation (TopoDS::Face (anExp.Current()), aPlace);
            EXPECT_TRUE (!aMesh.IsNull() && aMesh->NbTriangles() > 0) << aDepth;
        }
    }
}

namespace {

//! The bytes of a written file with the time stamps of its header blanked:
//! the one part that rightly changes from run to run (a STEP file's in its
//! FILE_NAME record, a Parasolid text file's DATE line, a SAT file's in its
//! second line, an IGES file's two dates in its global section).
QByteArray IFCBridge_Test_WithoutStamp (const QString& thePath)
{
    QFile aFile (thePath);
    if (!aFile.open (QIODevice::ReadOnly)) {
        return QByteArray();
    }
    QByteArray aBytes = aFile.readAll();
    struct Stamp
    {
        const char* myBefore; //!< what the stamp follows
        char        myEnd;    //!< what ends it
    };
    const Stamp THE_STAMPS[] = { { "FILE_NAME('", '\'' }, { "\nDATE=", ';' }, { " @24 ", '\n' } };
    for (const Stamp& aStamp : THE_STAMPS) {
        int aStart = aBytes.indexOf (aStamp.myBefore);
        if (aStart < 0) {
            continue;
        }
        aStart += static_cast<int> (qstrlen (aStamp.myBefore));
        if (aStamp.myEnd == '\'') {
            // FILE_NAME('name','stamp': the stamp is the second string.
            aStart = aBytes.indexOf ("','", aStart);
            if (aStart < 0) {
                continue;
            }
            aStart += 3;
        }
        const int anEnd = aBytes.indexOf (aStamp.myEnd, aStart);
        if (anEnd > aStart) {
            aBytes.remove (aStart, anEnd - aStart);
        }
    }
    if (thePath.endsWith (QStringLiteral (".igs"))) {
        // The global section's lines (a G in column 73) wrap its strings, the
        // dates too: joined into one line, the dates' digits taken out.
        QByteArray aGlobal, aRest;
        for (const QByteArray& aLine : aBytes.split ('\n')) {
            if (aLine.size() >= 73 && aLine[72] == 'G') {
                aGlobal += aLine.left (72);
            } else {
                aRest += aLine + '\n';
            }
        }
        const QString aBlanked = QString::fromLatin1 (aGlobal).replace (QRegularExpression (QStringLiteral ("15H\\d{8}\\.\\d{6}")),
                                                                         QStringLiteral ("15H"));
        aBytes = aBlanked.toLatin1() + '\n' + aRest;
    }
    return aBytes;
}

//! The first line where two texts differ, both sides shown; empty when
//! they are the same.
std::string IFCBridge_Test_FirstDifference (const QByteArray& theFirst, const QByteArray& theSecond)
{
    const QList<QByteArray> aLines = theFirst.split ('\n'), anOthers = theSecond.split ('\n');
    for (int i = 0; i < std::max (aLines.size(), anOthers.size()); ++i) {
        const QByteArray aLine   = i < aLines.size() ? aLines[i] : QByteArray ("<end>");
        const QByteArray anOther = i < anOthers.size() ? anOthers[i] : QByteArray ("<end>");
        if (aLine != anOther) {
            return "line " + std::to_string (i + 1) + ":\n  " + aLine.left (160).toStdString() + "\n  " + anOther.left (160).toStdString();
        }
    }
    return std::string();
}

} // namespace

//! A shared IFC file and the format it is converted to.
struct IFCBridge_Test_Runs
{
    const char* myFile;
    const char* myOutput; //!< the output file's name
    bool        myIsSameBytes = true; //!< false: the format names its parts by new GUIDs in every run
};

class IFCBridge_RunsTest : public ::testing::TestWithParam<IFCBridge_Test_Runs>
{};

// A model converted again gives the same file, whatever the number of
// threads: the faceted solids of House.ifc whose edges branch (three faces
// or more on one edge) went to the healing whole, whose grouping of their
// faces into shells followed where the edges lay in memory. Five runs with
// threads and one without write the same bytes (but for the header's time
// stamp), as STEP and in the other formats users convert IFC to, and end
// the same way, telling the same reasons in the same order (the export
// errors of House.ifc's parts came in the order their threads finished);
// OCCT reads the STEP files.
TEST_P (IFCBridge_RunsTest, SameFileInEveryRun)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       anInput = TornavellTest::DataPath (QStringLiteral ("ifc/") + QString::fromLatin1 (GetParam().myFile));
    const QString       anOutput = QString::fromLatin1 (GetParam().myOutput);
    struct Run
    {
        const char* myName;
        bool        myIsOneCore;
    };
    const Run THE_RUNS[] = { { "threads", false },       { "threads again", false }, { "threads a third time", false },
                             { "threads a fourth time", false }, { "threads a fifth time", false }, { "one thread", true } };
    std::vector<TornavellTest::Result> aResults;
    std::vector<QByteArray>            aTexts;
    for (const Run& aRun : THE_RUNS) {
        // The same name in a folder of its own: the console text names it.
        const QString aFolder = aDir.path() + QStringLiteral ("/run") + QString::number (aTexts.size());
        ASSERT_TRUE (QDir().mkpath (aFolder));
        aResults.push_back (TornavellTest::RunConverter ({ QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), anOutput },
                                                         aUser.Environment(), aFolder, aRun.myIsOneCore));
        const TornavellTest::Result& aResult = aResults.back();
        // House.ifc has bodies that cannot be converted: done with losses.
        ASSERT_TRUE (aResult.myStatus == 0 || aResult.myStatus == 3)
          << aRun.myName << ": " << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("Exporting %1...Done.").arg (anOutput))) << aResult.myOut.toStdString();
        aTexts.push_back (IFCBridge_Test_WithoutStamp (aFolder + QLatin1Char ('/') + anOutput));
        ASSERT_FALSE (aTexts.back().isEmpty()) << aRun.myName;
    }
    for (size_t i = 1; i < aTexts.size(); ++i) {
        if (GetParam().myIsSameBytes) {
            EXPECT_EQ (IFCBridge_Test_FirstDifference (aTexts[0], aTexts[i]), "")
              << THE_RUNS[0].myName << " and " << THE_RUNS[i].myName << " differ";
        }
        EXPECT_EQ (aResults[i].myStatus, aResults[0].myStatus) << THE_RUNS[i].myName;
        EXPECT_EQ (aResults[i].myOut.toStdString(), aResults[0].myOut.toStdString()) << THE_RUNS[i].myName;
        // The reasons of a threaded export come in the model's order.
        EXPECT_EQ (aResults[i].myErr.toStdString(), aResults[0].myErr.toStdString()) << THE_RUNS[i].myName;
    }
    if (anOutput.endsWith (QStringLiteral (".step"))) {
        STEPControl_Reader aReader;
        ASSERT_EQ (aReader.ReadFile ((aDir.path() + QStringLiteral ("/run0/") + anOutput).toLocal8Bit().constData()), IFSelect_RetDone);
        aReader.TransferRoots();
        EXPECT_TRUE (TopExp_Explorer (aReader.OneShape(), TopAbs_FACE).More());
    }
}

const IFCBridge_Test_Runs THE_IFCBridge_Test_Runs[] = {
    { "House.ifc", "out.step" }, // faceted solids whose edges branch, placed by mapped items; errors in several parts
    { "House.ifc", "out.stl" },
    { "House.ifc", "out.glb" },
    // The Parasolid writer redoes a body on one thread when its faces must
    // come in order; only the messages of the attempt that is kept are told.
    { "House.ifc", "out.x_t" },
    { "House.ifc", "out.jt", false }, // its bodies go through the Parasolid writer too
    { "House.ifc", "out.sat" },
    { "House.ifc", "out.igs" },
    { "AC14-FZK-Haus.ifc", "out.step" }, // the largest shared IFC file
    { "Roof-01_BCAD.ifc", "out.step" },
    { "SmallModelIfc2x3.ifc", "out.step" },
};

INSTANTIATE_TEST_SUITE_P (SharedFiles, IFCBridge_RunsTest, ::testing::ValuesIn (THE_IFCBridge_Test_Runs),
                          [] (const ::testing::TestParamInfo<IFCBridge_Test_Runs>& theInfo) {
                              std::string aName = std::string (theInfo.param.myFile) + "_" + theInfo.param.myOutput;
                              for (char& aChar : aName) {
                                  aChar = std::isalnum (static_cast<unsigned char> (aChar)) ? aChar : '_';
                              }
                              return aName;
                          });

// Faces that lie on one another on an edge they share, as in the slab
// of IfcOpenShell's files 377--slab--segfault--accept-errors.ifc (up to
// nine on one edge): eight copies of one quad in a surface model, through
// tornavellconv to STEP with the p-curves written. Each copy gives the
// same curve at the same place of the same plane, and the SURFACE_CURVE
// listed them in the order the faces' threads got there, the planes'
// numbers following. Five runs with threads and one on one core write the
// same bytes (but for the header's time stamp); OCCT reads the eight faces.
TEST (IFCBridge_Test, CoincidentFacesListTheirPCurvesInOneOrder)
{
    std::string aRecords = "#300=IFCCARTESIANPOINT((0.,0.,0.));\n#301=IFCCARTESIANPOINT((1000.,0.,0.));\n"
                           "#302=IFCCARTESIANPOINT((1000.,500.,0.));\n#303=IFCCARTESIANPOINT((0.,500.,0.));\n";
    std::string aFaces;
    for (int f = 0; f < 8; ++f) {
        const std::string n = std::to_string (310 + 3 * f);
        aRecords += "#" + n + "=IFCPOLYLOOP((#300,#301,#302,#303));\n#" + std::to_string (311 + 3 * f) + "=IFCFACEOUTERBOUND(#" + n
                  + ",.T.);\n#" + std::to_string (312 + 3 * f) + "=IFCFACE((#" + std::to_string (311 + 3 * f) + "));\n";
        aFaces += (f ? ",#" : "#") + std::to_string (312 + 3 * f);
    }
    aRecords += "#340=IFCOPENSHELL((" + aFaces + "));\n#341=IFCSHELLBASEDSURFACEMODEL((#340));\n";
    QTemporaryDir aDir;
    const QString anInput = aDir.path() + QStringLiteral ("/faces.ifc");
    ASSERT_TRUE (TornavellTest::WriteBytes (anInput, QByteArray::fromStdString (IFCBridge_Test_Project ("#341", aRecords))));
    TornavellTest::User aUser;
    QProcessEnvironment anEnv = aUser.Environment();
    anEnv.insert (QStringLiteral ("VELTO_STEP_WRITE_PCURVES"), QStringLiteral ("1"));
    std::vector<QByteArray> aTexts;
    for (int aRun = 0; aRun < 6; ++aRun) {
        const bool    isOneCore = aRun == 5;
        const QString aFolder   = aDir.path() + QStringLiteral ("/run") + QString::number (aRun);
        ASSERT_TRUE (QDir().mkpath (aFolder));
        const TornavellTest::Result aResult = TornavellTest::RunConverter (
          { QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), QStringLiteral ("out.step") }, anEnv, aFolder, isOneCore);
        ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        aTexts.push_back (IFCBridge_Test_WithoutStamp (aFolder + QStringLiteral ("/out.step")));
        ASSERT_TRUE (aTexts.back().contains ("PCURVE(")) << "run " << aRun;
        EXPECT_EQ (IFCBridge_Test_FirstDifference (aTexts.front(), aTexts.back()), "")
          << "run 1 and run " << aRun + 1 << (isOneCore ? " (one core)" : "") << " differ";
    }
    const TopoDS_Shape aShape = IFCBridge_Test_ReadStep (aDir.path() + QStringLiteral ("/run0/out.step"), std::string());
    int aNbFaces = 0;
    for (TopExp_Explorer anExp (aShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        ++aNbFaces;
    }
    EXPECT_EQ (aNbFaces, 8);
}

// A wall 200 thick with a blind opening whose trapezoid profile has a
// corner on the wall's end face, so that the opening touches that face
// along a line, through tornavellconv to STEP: OCCT reads one valid solid
// of the wall less the pocket, of the volume worked out by hand, and the
// log has no error. The cut's result was once refused for the edge it
// leaves inside the end face, and the wall came out whole.
TEST (IFCBridge_Test, OpeningTouchingAnEndFaceAlongALineIsCut)
{
    const std::string aRecords = "#100=IFCCARTESIANPOINT((1000.,0.));\n#101=IFCAXIS2PLACEMENT2D(#100,$);\n"
                                 "#102=IFCRECTANGLEPROFILEDEF(.AREA.,$,#101,2000.,200.);\n#103=IFCEXTRUDEDAREASOLID(#102,#21,#23,2000.);\n"
                                 // Its local Y runs down the wall: the trapezoid spans z = 1000 to 1400,
                                 // its wide side from the wall's end, x = 0, to 1400.
                                 "#104=IFCCARTESIANPOINT((0.,-1400.));\n#105=IFCCARTESIANPOINT((1400.,-1400.));\n"
                                 "#106=IFCCARTESIANPOINT((1000.,-1000.));\n#107=IFCCARTESIANPOINT((400.,-1000.));\n"
                                 "#108=IFCPOLYLINE((#104,#105,#106,#107,#104));\n#110=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#108);\n"
                                 "#111=IFCDIRECTION((0.,1.,0.));\n#112=IFCDIRECTION((1.,0.,0.));\n#113=IFCCARTESIANPOINT((0.,-200.,0.));\n"
                                 "#114=IFCAXIS2PLACEMENT3D(#113,#111,#112);\n"
                                 // From 100 before the wall's face at y = -100, 50 into it.
                                 "#115=IFCEXTRUDEDAREASOLID(#110,#21,#23,150.);\n"
                                 "#116=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#115));\n"
                                 "#117=IFCPRODUCTDEFINITIONSHAPE($,$,(#116));\n#118=IFCWALL('w1',$,'Wall',$,$,#31,#119,$);\n"
                                 "#119=IFCPRODUCTDEFINITIONSHAPE($,$,(#120));\n#120=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#103));\n"
                                 "#121=IFCRELCONTAINEDINSPATIALSTRUCTURE('g9',$,$,$,(#118),#30);\n"
                                 "#132=IFCLOCALPLACEMENT(#31,#114);\n#133=IFCOPENINGELEMENT('o1',$,'O',$,$,#132,#117,$);\n"
                                 "#134=IFCRELVOIDSELEMENT('v1',$,$,$,#118,#133);\n";
    const TopoDS_Shape aShape = IFCBridge_Test_CleanStep (aRecords);
    ASSERT_FALSE (aShape.IsNull());
    const std::vector<double> aRead = IFCBridge_Test_Volumes (aShape);
    // The proxy's box of 100 x 100 x 100 and the wall, less the pocket:
    // the trapezoid's 400 000 by 50.
    ASSERT_EQ (aRead.size(), 2u);
    const double aWall = 2000. * 200. * 2000. - 0.5 * (1400. + 600.) * 400. * 50.;
    EXPECT_NEAR (aRead.back(), aWall, 1e-9 * aWall);
    EXPECT_TRUE (BRepCheck_Analyzer (aShape).IsValid());
}

// A door drawn as a 'Body' placed by a mapped item, and a slab whose 'Body'
// is in its one part, each with a 'FootPrint' of plan curves beside it (a
// geometric curve set, which the reader does not convert), as House.ifc's
// doors and windows have, through tornavellconv to STEP: the plan is a view
// of the product, no body of it. The run ends with status 0 and no error,
// and OCCT reads the proxy's box and each body at its volume worked out by
// hand. The plan was once told as an error ("Failed to convert
// representation item") and counted as a lost body.
TEST (IFCBridge_Test, PlanViewsBesideTheBodyAreNoBodies)
{
    const std::string aPlan = "#200=IFCCARTESIANPOINT((0.,0.));\n#201=IFCCARTESIANPOINT((900.,0.));\n"
                              "#202=IFCPOLYLINE((#200,#201));\n#203=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#202);\n"
                              "#204=IFCCOMPOSITECURVE((#203),.F.);\n#205=IFCGEOMETRICCURVESET((#204));\n"
                              "#206=IFCSHAPEREPRESENTATION(#20,'FootPrint','GeometricCurveSet',(#205));\n"
                              "#210=IFCRECTANGLEPROFILEDEF(.AREA.,$,#24,900.,100.);\n#211=IFCEXTRUDEDAREASOLID(#210,#21,#23,2000.);\n";
    const struct
    {
        const char* myName;
        const char* myRecords;
        double      myVolume; //!< mm3
    } THE_CASES[] = {
        { "mapped body",
          "#212=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#211));\n#213=IFCREPRESENTATIONMAP(#21,#212);\n"
          "#214=IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#22,$,$);\n#215=IFCMAPPEDITEM(#213,#214);\n"
          "#216=IFCSHAPEREPRESENTATION(#20,'Body','MappedRepresentation',(#215));\n#217=IFCPRODUCTDEFINITIONSHAPE($,$,(#206,#216));\n"
          "#218=IFCDOOR('d1',$,'Door',$,$,#31,#217,$,2000.,900.);\n",
          900. * 100. * 2000. },
        { "body in the part",
          "#212=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#211));\n#217=IFCPRODUCTDEFINITIONSHAPE($,$,(#206,#212));\n"
          "#218=IFCSLAB('s1',$,'Slab',$,$,#31,#217,$,.FLOOR.);\n",
          900. * 100. * 2000. },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        const TopoDS_Shape aShape = IFCBridge_Test_CleanStep (aPlan + aCase.myRecords
                                                              + "#219=IFCRELCONTAINEDINSPATIALSTRUCTURE('g9',$,$,$,(#218),#30);\n");
        if (aShape.IsNull()) {
            continue; // told by the conversion
        }
        const std::vector<double> aRead = IFCBridge_Test_Volumes (aShape);
        ASSERT_EQ (aRead.size(), 2u);
        EXPECT_NEAR (aRead.front(), 100. * 100. * 100., 1e-9 * 1e6);
        EXPECT_NEAR (aRead.back(), aCase.myVolume, 1e-9 * aCase.myVolume);
    }
}

// A product without a name whose body holds a face that cannot be
// converted, through tornavellconv to STEP: the error names the product by
// its number and GlobalId; without a name of its own it once took the name
// of the site that holds it, and errors of several such products read as
// one.
TEST (IFCBridge_Test, ErrorsNameAProductWithoutName)
{
    const std::string aText = IFCBridge_Test_Project (
        "#51",
        "#300=IFCCARTESIANPOINT((0.,0.,0.));\n#301=IFCCARTESIANPOINT((100.,0.,0.));\n#302=IFCCARTESIANPOINT((100.,100.,0.));\n"
        "#303=IFCCARTESIANPOINT((0.,100.,50.));\n#304=IFCPOLYLOOP((#300,#301,#302));\n#305=IFCPOLYLOOP((#300,#302,#301,#303));\n"
        "#306=IFCFACEOUTERBOUND(#304,.T.);\n#307=IFCFACEOUTERBOUND(#305,.T.);\n#308=IFCFACE((#306));\n#309=IFCFACE((#307));\n"
        "#310=IFCCONNECTEDFACESET((#308,#309));\n#311=IFCFACEBASEDSURFACEMODEL((#310));\n"
        "#312=IFCSHAPEREPRESENTATION(#20,'Body','SurfaceModel',(#311));\n#313=IFCPRODUCTDEFINITIONSHAPE($,$,(#312));\n"
        "#314=IFCBUILDINGELEMENTPROXY('0hjUgGeBz2JuyyJFQDPuJ8',$,$,$,$,#31,#313,$,$);\n"
        "#315=IFCRELCONTAINEDINSPATIALSTRUCTURE('g9',$,$,$,(#314),#30);\n");
    TornavellTest::User         aUser;
    QTemporaryDir               aDir;
    const TornavellTest::Result aResult = IFCBridge_Test_Convert (aDir, aText, QStringLiteral ("out.step"), aUser.Environment());
    ASSERT_EQ (aResult.myStatus, 3) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    EXPECT_TRUE (aResult.myErr.contains (
      QStringLiteral ("ERROR: P/Site/Site/#314 0hjUgGeBz2JuyyJFQDPuJ8: Failed to convert face due to its bound being non-planar")))
      << aResult.myErr.toStdString();
    EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("/: "))) << aResult.myErr.toStdString();

    STEPControl_Reader aReader;
    ASSERT_EQ (aReader.ReadFile ((aDir.path() + QStringLiteral ("/out.step")).toLocal8Bit().constData()), IFSelect_RetDone);
    aReader.TransferRoots();
    // The proxy's box, and the planar face that stays of the other body.
    EXPECT_EQ (IFCBridge_Test_Volumes (aReader.OneShape()).size(), 1u);
}

// A closed faceted brep whose shell also holds a triangle of three corners
// on one line (Revit writes such faces): the triangle bounds no area, so
// leaving it out loses nothing; it is told by a WARNING, the brep stays a
// closed solid, and the run is no loss.
TEST (IFCBridge_Test, FaceOfNoAreaIsLeftOutWithoutLoss)
{
    const std::string aText = IFCBridge_Test_Project (
        "#51",
        "#400=IFCCARTESIANPOINT((0.,0.,0.));\n#401=IFCCARTESIANPOINT((100.,0.,0.));\n#402=IFCCARTESIANPOINT((100.,100.,0.));\n"
        "#403=IFCCARTESIANPOINT((0.,100.,0.));\n#404=IFCCARTESIANPOINT((0.,0.,100.));\n#405=IFCCARTESIANPOINT((100.,0.,100.));\n"
        "#406=IFCCARTESIANPOINT((100.,100.,100.));\n#407=IFCCARTESIANPOINT((0.,100.,100.));\n#408=IFCCARTESIANPOINT((50.,0.,0.));\n"
        "#410=IFCPOLYLOOP((#400,#403,#402,#401));\n#411=IFCPOLYLOOP((#404,#405,#406,#407));\n"
        "#412=IFCPOLYLOOP((#400,#401,#405,#404));\n#413=IFCPOLYLOOP((#402,#403,#407,#406));\n"
        "#414=IFCPOLYLOOP((#400,#404,#407,#403));\n#415=IFCPOLYLOOP((#401,#402,#406,#405));\n"
        "#416=IFCPOLYLOOP((#400,#408,#401));\n"
        "#420=IFCFACEOUTERBOUND(#410,.T.);\n#421=IFCFACEOUTERBOUND(#411,.T.);\n#422=IFCFACEOUTERBOUND(#412,.T.);\n"
        "#423=IFCFACEOUTERBOUND(#413,.T.);\n#424=IFCFACEOUTERBOUND(#414,.T.);\n#425=IFCFACEOUTERBOUND(#415,.T.);\n"
        "#426=IFCFACEOUTERBOUND(#416,.T.);\n"
        "#430=IFCFACE((#420));\n#431=IFCFACE((#421));\n#432=IFCFACE((#422));\n#433=IFCFACE((#423));\n"
        "#434=IFCFACE((#424));\n#435=IFCFACE((#425));\n#436=IFCFACE((#426));\n"
        "#440=IFCCLOSEDSHELL((#430,#431,#432,#436,#433,#434,#435));\n#441=IFCFACETEDBREP(#440);\n"
        "#442=IFCSHAPEREPRESENTATION(#20,'Body','Brep',(#441));\n#443=IFCPRODUCTDEFINITIONSHAPE($,$,(#442));\n"
        "#444=IFCBUILDINGELEMENTPROXY('1hjUgGeBz2JuyyJFQDPuJ8',$,'Brep',$,$,#31,#443,$,$);\n"
        "#445=IFCRELCONTAINEDINSPATIALSTRUCTURE('g9',$,$,$,(#444),#30);\n");
    TornavellTest::User         aUser;
    QTemporaryDir               aDir;
    const TornavellTest::Result aResult = IFCBridge_Test_Convert (aDir, aText, QStringLiteral ("out.step"), aUser.Environment());
    const std::string           aConsole = (aResult.myOut + aResult.myErr).toStdString();
    EXPECT_EQ (aResult.myStatus, 0) << aConsole;
    EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("ERROR"))) << aConsole;
    EXPECT_EQ (aResult.myErr.count (QStringLiteral ("WARNING: P/Site/Site/Brep: The face's bound encloses no area: the face is left out")), 1)
        << aConsole;

    STEPControl_Reader aReader;
    ASSERT_EQ (aReader.ReadFile ((aDir.path() + QStringLiteral ("/out.step")).toLocal8Bit().constData()), IFSelect_RetDone);
    aReader.TransferRoots();
    // The proxy's extruded box and the brep's box, both whole.
    const std::vector<double> aVolumes = IFCBridge_Test_Volumes (aReader.OneShape());
    ASSERT_EQ (aVolumes.size(), 2u) << aConsole;
    for (const double aVolume : aVolumes) {
        EXPECT_NEAR (aVolume, 1.e6, 1e-3) << aConsole;
    }
}

// A wall clipped by bounded half spaces, less a box turned about the
// vertical whose edge lies in the wall's front face, with openings flush
// with that face, one across the box's edge (a generated case), through
// tornavellconv to STEP: OCCT reads the wall with the volume of OCCT's
// exact booleans of the same operands, and the log has no error. The cut
// of the opening across the box's edge once took 49.4 litres of the 68.7
// it should, and the wall was written as "Done." with the wrong volume.
TEST (IFCBridge_Test, OpeningAcrossAPinchedWallIsCutWhole)
{
    const std::string aRecords =
        "#100=IFCCARTESIANPOINT((-8300.,12970.,0.));\n#101=IFCDIRECTION((0.,0.,1.));\n"
        "#102=IFCDIRECTION((-0.25991214838405,-0.96563226702632,0.));\n#103=IFCAXIS2PLACEMENT3D(#100,#101,#102);\n"
        "#104=IFCLOCALPLACEMENT(#31,#103);\n#105=IFCCARTESIANPOINT((1297.5,0.));\n#106=IFCAXIS2PLACEMENT2D(#105,$);\n"
        "#107=IFCRECTANGLEPROFILEDEF(.AREA.,$,#106,2595.,105.);\n#108=IFCEXTRUDEDAREASOLID(#107,#21,#23,3015.);\n"
        "#109=IFCCARTESIANPOINT((2370.,0.,3175.));\n#110=IFCDIRECTION((0.,0.,-1.));\n#111=IFCDIRECTION((1.,0.,0.));\n"
        "#112=IFCAXIS2PLACEMENT3D(#109,#110,#111);\n#113=IFCPLANE(#112);\n#115=IFCCARTESIANPOINT((2370.,0.,3175.));\n"
        "#116=IFCAXIS2PLACEMENT3D(#115,$,$);\n#117=IFCCARTESIANPOINT((-2370.,-347.5));\n"
        "#118=IFCCARTESIANPOINT((225.,-347.5));\n#119=IFCCARTESIANPOINT((225.,52.5));\n#120=IFCCARTESIANPOINT((-2370.,52.5));\n"
        "#121=IFCCARTESIANPOINT((-2370.,-347.5));\n#122=IFCPOLYLINE((#117,#118,#119,#120,#121));\n"
        "#114=IFCPOLYGONALBOUNDEDHALFSPACE(#113,.T.,#116,#122);\n#123=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#108,#114);\n"
        "#124=IFCCARTESIANPOINT((1425.,0.,3015.));\n#125=IFCDIRECTION((0.08427112795053,-0.11807927950612,0.9894218820833));\n"
        "#126=IFCDIRECTION((0.,0.99295395645204,0.1185008032304));\n#127=IFCAXIS2PLACEMENT3D(#124,#125,#126);\n"
        "#128=IFCPLANE(#127);\n#130=IFCCARTESIANPOINT((0.,0.,0.));\n#131=IFCAXIS2PLACEMENT3D(#130,$,$);\n"
        "#132=IFCCARTESIANPOINT((750.,-292.5));\n#133=IFCCARTESIANPOINT((2595.,-292.5));\n"
        "#134=IFCCARTESIANPOINT((2595.,147.5));\n#135=IFCCARTESIANPOINT((750.,147.5));\n"
        "#136=IFCCARTESIANPOINT((750.,-292.5));\n#137=IFCPOLYLINE((#132,#133,#134,#135,#136));\n"
        "#129=IFCPOLYGONALBOUNDEDHALFSPACE(#128,.F.,#131,#137);\n#138=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#123,#129);\n"
        "#139=IFCCARTESIANPOINT((2265.,0.,2310.));\n#140=IFCDIRECTION((-0.84916760233042,0.,0.52812345446156));\n"
        "#141=IFCDIRECTION((-0.52812345446156,0.,-0.84916760233042));\n#142=IFCAXIS2PLACEMENT3D(#139,#140,#141);\n"
        "#143=IFCPLANE(#142);\n#144=IFCHALFSPACESOLID(#143,.T.);\n#145=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#138,#144);\n"
        "#146=IFCCARTESIANPOINT((352.5,42.5));\n#147=IFCAXIS2PLACEMENT2D(#146,$);\n"
        "#148=IFCRECTANGLEPROFILEDEF(.AREA.,$,#147,705.,85.);\n#149=IFCCARTESIANPOINT((0.,-32.5,1100.));\n"
        "#150=IFCAXIS2PLACEMENT3D(#149,$,$);\n#151=IFCEXTRUDEDAREASOLID(#148,#150,#23,1725.);\n"
        "#152=IFCBOOLEANRESULT(.DIFFERENCE.,#145,#151);\n#153=IFCCARTESIANPOINT((437.5,110.));\n"
        "#154=IFCAXIS2PLACEMENT2D(#153,$);\n#155=IFCRECTANGLEPROFILEDEF(.AREA.,$,#154,875.,220.);\n"
        "#156=IFCCARTESIANPOINT((485.,-52.5,1070.));\n#157=IFCDIRECTION((0.,0.,1.));\n"
        "#158=IFCDIRECTION((0.88853145069208,0.45881571587187,0.));\n#159=IFCAXIS2PLACEMENT3D(#156,#157,#158);\n"
        "#160=IFCEXTRUDEDAREASOLID(#155,#159,#23,2035.);\n#161=IFCBOOLEANRESULT(.DIFFERENCE.,#152,#160);\n"
        "#162=IFCSHAPEREPRESENTATION(#20,'Body','CSG',(#161));\n#163=IFCPRODUCTDEFINITIONSHAPE($,$,(#162));\n"
        "#164=IFCWALL('e1',$,'E',$,$,#104,#163,$);\n#165=IFCCARTESIANPOINT((0.,0.));\n#166=IFCAXIS2PLACEMENT2D(#165,$);\n"
        "#167=IFCRECTANGLEPROFILEDEF(.AREA.,$,#166,425.,2105.);\n#168=IFCEXTRUDEDAREASOLID(#167,#21,#23,185.);\n"
        "#169=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#168));\n#170=IFCPRODUCTDEFINITIONSHAPE($,$,(#169));\n"
        "#171=IFCCARTESIANPOINT((922.5,132.5,1932.5));\n#172=IFCDIRECTION((0.,-1.,0.));\n#173=IFCDIRECTION((1.,0.,0.));\n"
        "#174=IFCAXIS2PLACEMENT3D(#171,#172,#173);\n#175=IFCLOCALPLACEMENT(#104,#174);\n"
        "#176=IFCOPENINGELEMENT('o176',$,'O',$,$,#175,#170,$);\n#177=IFCRELVOIDSELEMENT('v176',$,$,$,#164,#176);\n"
        "#178=IFCCARTESIANPOINT((230.,880.));\n#179=IFCCARTESIANPOINT((1575.,880.));\n#180=IFCCARTESIANPOINT((1395.,2300.));\n"
        "#181=IFCCARTESIANPOINT((410.,2300.));\n#182=IFCCARTESIANPOINT((230.,880.));\n"
        "#183=IFCPOLYLINE((#178,#179,#180,#181,#182));\n#184=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#183);\n"
        "#185=IFCEXTRUDEDAREASOLID(#184,#21,#23,145.);\n#186=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#185));\n"
        "#187=IFCPRODUCTDEFINITIONSHAPE($,$,(#186));\n#188=IFCCARTESIANPOINT((0.,92.5,0.));\n#189=IFCDIRECTION((0.,-1.,0.));\n"
        "#190=IFCDIRECTION((1.,0.,0.));\n#191=IFCAXIS2PLACEMENT3D(#188,#189,#190);\n#192=IFCLOCALPLACEMENT(#104,#191);\n"
        "#193=IFCOPENINGELEMENT('o193',$,'O',$,$,#192,#187,$);\n#194=IFCRELVOIDSELEMENT('v193',$,$,$,#164,#193);\n"
        "#195=IFCRELCONTAINEDINSPATIALSTRUCTURE('g9',$,$,$,(#164,#176,#193),#30);\n";
    // The edge across the wall's far end lies on the half space's plane
    // only as far as the file's reals keep that plane where it is. OCCT's
    // cuts of the same box, half spaces, boxes and openings, one after
    // another, leave 282 085 559.18 of it.
    IFCBridge_Test_ExpectWall (aRecords, 282085559.18);
}

// A wall clipped by a tilted top, less a niche and a box turned about the
// vertical whose edge lies 0.003 inside the back face, and two openings
// (a generated case, in millimetres). The kernel's fuzzy cut of the box
// joins that edge to the back face at the wall's foot, leaving one corner
// for both, 0.0016 off the planes of the faces it bounds. The openings'
// planar cut rebuilt those faces through it: they no longer met, and the
// body read 1,269 mm3 short of OCCT's exact cuts.
TEST (IFCBridge_Test, OpeningsInAWallWithACornerOffItsFacesTakeTheirVolume)
{
    const std::string aRecords =
        "#100=IFCCARTESIANPOINT((2105.,-575.,3140.));\n#101=IFCAXIS2PLACEMENT3D(#100,$,$);\n#102=IFCLOCALPLACEMENT(#31,#101);\n"
        "#103=IFCCARTESIANPOINT((1100.,0.));\n#104=IFCAXIS2PLACEMENT2D(#103,$);\n"
        "#105=IFCRECTANGLEPROFILEDEF(.AREA.,$,#104,2200.,195.);\n#106=IFCEXTRUDEDAREASOLID(#105,#21,#23,3145.);\n"
        "#107=IFCCARTESIANPOINT((1745.,0.,2660.));\n#108=IFCDIRECTION((0.,-0.41556459922022,-0.90956366675178));\n"
        "#109=IFCDIRECTION((1.,0.,0.));\n#110=IFCAXIS2PLACEMENT3D(#107,#108,#109);\n#111=IFCPLANE(#110);\n"
        "#112=IFCHALFSPACESOLID(#111,.T.);\n#113=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#106,#112);\n"
        "#114=IFCCARTESIANPOINT((337.5,50.));\n#115=IFCAXIS2PLACEMENT2D(#114,$);\n"
        "#116=IFCRECTANGLEPROFILEDEF(.AREA.,$,#115,675.,100.);\n#117=IFCCARTESIANPOINT((300.,-97.5,1535.));\n"
        "#118=IFCAXIS2PLACEMENT3D(#117,$,$);\n#119=IFCEXTRUDEDAREASOLID(#116,#118,#23,835.);\n"
        "#120=IFCBOOLEANRESULT(.DIFFERENCE.,#113,#119);\n#121=IFCCARTESIANPOINT((212.5,160.));\n"
        "#122=IFCAXIS2PLACEMENT2D(#121,$);\n#123=IFCRECTANGLEPROFILEDEF(.AREA.,$,#122,425.,320.);\n"
        "#124=IFCCARTESIANPOINT((95.,-222.5,-165.));\n#125=IFCDIRECTION((0.,0.,1.));\n"
        "#126=IFCDIRECTION((0.99999017667966,-0.00443244223781,0.));\n#127=IFCAXIS2PLACEMENT3D(#124,#125,#126);\n"
        "#128=IFCEXTRUDEDAREASOLID(#123,#127,#23,1445.);\n#129=IFCBOOLEANRESULT(.DIFFERENCE.,#120,#128);\n"
        "#130=IFCSHAPEREPRESENTATION(#20,'Body','CSG',(#129));\n#131=IFCPRODUCTDEFINITIONSHAPE($,$,(#130));\n"
        "#132=IFCWALL('e1',$,'E',$,$,#102,#131,$);\n#133=IFCCARTESIANPOINT((1430.,962.5));\n#134=IFCAXIS2PLACEMENT2D(#133,$);\n"
        "#135=IFCRECTANGLEPROFILEDEF(.AREA.,$,#134,1280.,1195.);\n#136=IFCEXTRUDEDAREASOLID(#135,#21,#23,85.);\n"
        "#137=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#136));\n#138=IFCPRODUCTDEFINITIONSHAPE($,$,(#137));\n"
        "#139=IFCCARTESIANPOINT((0.,122.5,0.));\n#140=IFCDIRECTION((0.,-1.,0.));\n#141=IFCDIRECTION((1.,0.,0.));\n"
        "#142=IFCAXIS2PLACEMENT3D(#139,#140,#141);\n#143=IFCLOCALPLACEMENT(#102,#142);\n"
        "#144=IFCOPENINGELEMENT('o144',$,'O',$,$,#143,#138,$);\n#145=IFCRELVOIDSELEMENT('v144',$,$,$,#132,#144);\n"
        "#146=IFCCARTESIANPOINT((0.,0.));\n#147=IFCAXIS2PLACEMENT2D(#146,$);\n"
        "#148=IFCRECTANGLEPROFILEDEF(.AREA.,$,#147,810.,900.);\n#149=IFCEXTRUDEDAREASOLID(#148,#21,#23,140.);\n"
        "#150=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#149));\n#151=IFCPRODUCTDEFINITIONSHAPE($,$,(#150));\n"
        "#152=IFCCARTESIANPOINT((1675.,97.5,2235.));\n#153=IFCDIRECTION((0.,-1.,0.));\n#154=IFCDIRECTION((1.,0.,0.));\n"
        "#155=IFCAXIS2PLACEMENT3D(#152,#153,#154);\n#156=IFCLOCALPLACEMENT(#102,#155);\n"
        "#157=IFCOPENINGELEMENT('o157',$,'O',$,$,#156,#151,$);\n#158=IFCRELVOIDSELEMENT('v157',$,$,$,#132,#157);\n"
        "#159=IFCRELCONTAINEDINSPATIALSTRUCTURE('g9',$,$,$,(#132,#144,#157),#30);\n";
    // OCCT's cuts of the same box, half space, boxes and openings without
    // a fuzzy value, one after another, leave 789 634 354.43 of it.
    IFCBridge_Test_ExpectWall (aRecords, 789634354.43);
}

// Elements turned about the vertical by directions of fourteen digits,
// through tornavellconv to IGES: OCCT reads valid bodies. With directions cut
// to nine decimals, an edge 100.76 long across the slab lay 1.6e-7 off its
// face in the file, and an edge of the clipped wall off its own
// (BRepCheck_InvalidCurveOnSurface).
TEST (IFCBridge_Test, TurnedElementsKeepTheirEdgesOnTheirFacesInIges)
{
    struct Case
    {
        const char* myName;
        std::string myRecords;
    };
    const Case THE_CASES[] = {
        { "slab with four openings",
            "#100=IFCCARTESIANPOINT((10650.,8385.,860.));\n#101=IFCDIRECTION((0.,0.,1.));\n"
            "#102=IFCDIRECTION((-0.247010114839,0.96901290144519,0.));\n"
            "#103=IFCAXIS2PLACEMENT3D(#100,#101,#102);\n#104=IFCLOCALPLACEMENT(#31,#103);\n"
            "#105=IFCCARTESIANPOINT((2147.5,0.));\n#106=IFCAXIS2PLACEMENT2D(#105,$);\n"
            "#107=IFCRECTANGLEPROFILEDEF(.AREA.,$,#106,4295.,2825.);\n"
            "#108=IFCEXTRUDEDAREASOLID(#107,#21,#23,240.);\n"
            "#109=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#108));\n"
            "#110=IFCPRODUCTDEFINITIONSHAPE($,$,(#109));\n#111=IFCSLAB('e1',$,'E',$,$,#104,#110,$,.FLOOR.);\n"
            "#112=IFCCARTESIANPOINT((225.,420.));\n#113=IFCCARTESIANPOINT((820.,420.));\n"
            "#114=IFCCARTESIANPOINT((700.,1390.));\n#115=IFCCARTESIANPOINT((345.,1390.));\n"
            "#116=IFCCARTESIANPOINT((225.,420.));\n#117=IFCPOLYLINE((#112,#113,#114,#115,#116));\n"
            "#118=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#117);\n#119=IFCEXTRUDEDAREASOLID(#118,#21,#23,85.);\n"
            "#120=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#119));\n"
            "#121=IFCPRODUCTDEFINITIONSHAPE($,$,(#120));\n#122=IFCCARTESIANPOINT((0.,0.,265.));\n"
            "#123=IFCDIRECTION((0.,0.,-1.));\n#124=IFCDIRECTION((1.,0.,0.));\n"
            "#125=IFCAXIS2PLACEMENT3D(#122,#123,#124);\n#126=IFCLOCALPLACEMENT(#104,#125);\n"
            "#127=IFCOPENINGELEMENT('o127',$,'O',$,$,#126,#121,$);\n"
            "#128=IFCRELVOIDSELEMENT('v127',$,$,$,#111,#127);\n#129=IFCCARTESIANPOINT((0.,0.));\n"
            "#130=IFCAXIS2PLACEMENT2D(#129,$);\n#131=IFCRECTANGLEPROFILEDEF(.AREA.,$,#130,575.,970.);\n"
            "#132=IFCEXTRUDEDAREASOLID(#131,#21,#23,360.);\n"
            "#133=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#132));\n"
            "#134=IFCPRODUCTDEFINITIONSHAPE($,$,(#133));\n#135=IFCCARTESIANPOINT((287.5,-1005.,-45.));\n"
            "#136=IFCAXIS2PLACEMENT3D(#135,$,$);\n#137=IFCLOCALPLACEMENT(#104,#136);\n"
            "#138=IFCOPENINGELEMENT('o138',$,'O',$,$,#137,#134,$);\n"
            "#139=IFCRELVOIDSELEMENT('v138',$,$,$,#111,#138);\n#140=IFCCARTESIANPOINT((3692.5,142.5));\n"
            "#141=IFCAXIS2PLACEMENT2D(#140,$);\n#142=IFCRECTANGLEPROFILEDEF(.AREA.,$,#141,1175.,1105.);\n"
            "#143=IFCEXTRUDEDAREASOLID(#142,#21,#23,460.);\n"
            "#144=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#143));\n"
            "#145=IFCPRODUCTDEFINITIONSHAPE($,$,(#144));\n#146=IFCCARTESIANPOINT((0.,0.,335.));\n"
            "#147=IFCDIRECTION((0.,0.,-1.));\n#148=IFCDIRECTION((1.,0.,0.));\n"
            "#149=IFCAXIS2PLACEMENT3D(#146,#147,#148);\n#150=IFCLOCALPLACEMENT(#104,#149);\n"
            "#151=IFCOPENINGELEMENT('o151',$,'O',$,$,#150,#145,$);\n"
            "#152=IFCRELVOIDSELEMENT('v151',$,$,$,#111,#151);\n#153=IFCCARTESIANPOINT((3795.,-695.));\n"
            "#154=IFCCARTESIANPOINT((4295.,-695.));\n#155=IFCCARTESIANPOINT((4295.,135.));\n"
            "#156=IFCCARTESIANPOINT((3990.,135.));\n#157=IFCCARTESIANPOINT((3990.,560.));\n"
            "#158=IFCCARTESIANPOINT((3795.,560.));\n#159=IFCCARTESIANPOINT((3795.,-695.));\n"
            "#160=IFCPOLYLINE((#153,#154,#155,#156,#157,#158,#159));\n"
            "#161=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#160);\n#162=IFCEXTRUDEDAREASOLID(#161,#21,#23,495.);\n"
            "#163=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#162));\n"
            "#164=IFCPRODUCTDEFINITIONSHAPE($,$,(#163));\n#165=IFCCARTESIANPOINT((0.,0.,-80.));\n"
            "#166=IFCAXIS2PLACEMENT3D(#165,$,$);\n#167=IFCLOCALPLACEMENT(#104,#166);\n"
            "#168=IFCOPENINGELEMENT('o168',$,'O',$,$,#167,#164,$);\n"
            "#169=IFCRELVOIDSELEMENT('v168',$,$,$,#111,#168);\n"
            "#170=IFCRELCONTAINEDINSPATIALSTRUCTURE('g9',$,$,$,(#111,#127,#138,#151,#168),#30);\n" },
        { "wall clipped by half spaces, with openings",
            "#100=IFCCARTESIANPOINT((9605.,8090.,3920.));\n#101=IFCDIRECTION((0.,0.,1.));\n"
            "#102=IFCDIRECTION((0.19481331529711,0.98084033980202,0.));\n"
            "#103=IFCAXIS2PLACEMENT3D(#100,#101,#102);\n#104=IFCLOCALPLACEMENT(#31,#103);\n"
            "#105=IFCCARTESIANPOINT((1332.5,0.));\n#106=IFCAXIS2PLACEMENT2D(#105,$);\n"
            "#107=IFCRECTANGLEPROFILEDEF(.AREA.,$,#106,2665.,375.);\n"
            "#108=IFCEXTRUDEDAREASOLID(#107,#21,#23,3430.);\n#109=IFCCARTESIANPOINT((2635.,0.,3430.));\n"
            "#110=IFCDIRECTION((0.2903905313668,0.,0.95690821884468));\n"
            "#111=IFCDIRECTION((0.95690821884468,0.,-0.2903905313668));\n"
            "#112=IFCAXIS2PLACEMENT3D(#109,#110,#111);\n#113=IFCPLANE(#112);\n"
            "#115=IFCCARTESIANPOINT((2635.,0.,3430.));\n#116=IFCAXIS2PLACEMENT3D(#115,$,$);\n"
            "#117=IFCCARTESIANPOINT((-2635.,-467.5));\n#118=IFCCARTESIANPOINT((30.,-467.5));\n"
            "#119=IFCCARTESIANPOINT((30.,252.5));\n#120=IFCCARTESIANPOINT((-2635.,252.5));\n"
            "#121=IFCCARTESIANPOINT((-2635.,-467.5));\n#122=IFCPOLYLINE((#117,#118,#119,#120,#121));\n"
            "#114=IFCPOLYGONALBOUNDEDHALFSPACE(#113,.F.,#116,#122);\n"
            "#123=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#108,#114);\n#124=IFCCARTESIANPOINT((2070.,0.,3180.));\n"
            "#125=IFCDIRECTION((0.92841101730401,0.,0.37155481822812));\n"
            "#126=IFCDIRECTION((-0.37155481822812,0.,0.92841101730401));\n"
            "#127=IFCAXIS2PLACEMENT3D(#124,#125,#126);\n#128=IFCPLANE(#127);\n#129=IFCHALFSPACESOLID(#128,.F.);\n"
            "#130=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#123,#129);\n#131=IFCCARTESIANPOINT((465.,0.,3430.));\n"
            "#132=IFCDIRECTION((-0.27431951082897,0.,-0.96163860466318));\n"
            "#133=IFCDIRECTION((-0.96163860466318,0.,0.27431951082897));\n"
            "#134=IFCAXIS2PLACEMENT3D(#131,#132,#133);\n#135=IFCPLANE(#134);\n"
            "#137=IFCCARTESIANPOINT((0.,0.,0.));\n#138=IFCAXIS2PLACEMENT3D(#137,$,$);\n"
            "#139=IFCCARTESIANPOINT((-490.,-187.5));\n#140=IFCCARTESIANPOINT((3155.,-187.5));\n"
            "#141=IFCCARTESIANPOINT((3155.,452.5));\n#142=IFCCARTESIANPOINT((-490.,452.5));\n"
            "#143=IFCCARTESIANPOINT((-490.,-187.5));\n#144=IFCPOLYLINE((#139,#140,#141,#142,#143));\n"
            "#136=IFCPOLYGONALBOUNDEDHALFSPACE(#135,.T.,#138,#144);\n"
            "#145=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#130,#136);\n"
            "#146=IFCSHAPEREPRESENTATION(#20,'Body','Clipping',(#145));\n"
            "#147=IFCPRODUCTDEFINITIONSHAPE($,$,(#146));\n#148=IFCWALL('e1',$,'E',$,$,#104,#147,$);\n"
            "#149=IFCCARTESIANPOINT((2422.5,3405.));\n#150=IFCAXIS2PLACEMENT2D(#149,$);\n"
            "#151=IFCRECTANGLEPROFILEDEF(.AREA.,$,#150,755.,380.);\n"
            "#152=IFCEXTRUDEDAREASOLID(#151,#21,#23,150.);\n"
            "#153=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#152));\n"
            "#154=IFCPRODUCTDEFINITIONSHAPE($,$,(#153));\n#155=IFCCARTESIANPOINT((0.,187.5,0.));\n"
            "#156=IFCDIRECTION((0.,-1.,0.));\n#157=IFCDIRECTION((1.,0.,0.));\n"
            "#158=IFCAXIS2PLACEMENT3D(#155,#156,#157);\n#159=IFCLOCALPLACEMENT(#104,#158);\n"
            "#160=IFCOPENINGELEMENT('o160',$,'O',$,$,#159,#154,$);\n"
            "#161=IFCRELVOIDSELEMENT('v160',$,$,$,#148,#160);\n#162=IFCCARTESIANPOINT((1480.,2730.));\n"
            "#163=IFCCARTESIANPOINT((2470.,2730.));\n#164=IFCCARTESIANPOINT((2325.,3620.));\n"
            "#165=IFCCARTESIANPOINT((1625.,3620.));\n#166=IFCCARTESIANPOINT((1480.,2730.));\n"
            "#167=IFCPOLYLINE((#162,#163,#164,#165,#166));\n#168=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#167);\n"
            "#169=IFCEXTRUDEDAREASOLID(#168,#21,#23,440.);\n"
            "#170=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#169));\n"
            "#171=IFCPRODUCTDEFINITIONSHAPE($,$,(#170));\n#172=IFCCARTESIANPOINT((0.,187.5,0.));\n"
            "#173=IFCDIRECTION((0.,-1.,0.));\n#174=IFCDIRECTION((1.,0.,0.));\n"
            "#175=IFCAXIS2PLACEMENT3D(#172,#173,#174);\n#176=IFCLOCALPLACEMENT(#104,#175);\n"
            "#177=IFCOPENINGELEMENT('o177',$,'O',$,$,#176,#171,$);\n"
            "#178=IFCRELVOIDSELEMENT('v177',$,$,$,#148,#177);\n#179=IFCCARTESIANPOINT((2445.,3125.));\n"
            "#180=IFCAXIS2PLACEMENT2D(#179,$);\n#181=IFCRECTANGLEPROFILEDEF(.AREA.,$,#180,1220.,610.);\n"
            "#182=IFCEXTRUDEDAREASOLID(#181,#21,#23,535.);\n"
            "#183=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#182));\n"
            "#184=IFCPRODUCTDEFINITIONSHAPE($,$,(#183));\n#185=IFCCARTESIANPOINT((0.,187.5,0.));\n"
            "#186=IFCDIRECTION((0.,-1.,0.));\n#187=IFCDIRECTION((1.,0.,0.));\n"
            "#188=IFCAXIS2PLACEMENT3D(#185,#186,#187);\n#189=IFCLOCALPLACEMENT(#104,#188);\n"
            "#190=IFCOPENINGELEMENT('o190',$,'O',$,$,#189,#184,$);\n"
            "#191=IFCRELVOIDSELEMENT('v190',$,$,$,#148,#190);\n"
            "#192=IFCRELCONTAINEDINSPATIALSTRUCTURE('g9',$,$,$,(#148,#160,#177,#190),#30);\n" },
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        TornavellTest::User         aUser;
        QTemporaryDir               aDir;
        const QString               anIges = aDir.path() + QStringLiteral ("/out.igs");
        const TornavellTest::Result aResult = IFCBridge_Test_Convert (aDir, IFCBridge_Test_Project ("#51", aCase.myRecords),
                                                                      QStringLiteral ("out.igs"), aUser.Environment());
        const std::string anOut = aResult.myOut.toStdString() + aResult.myErr.toStdString();
        ASSERT_EQ (aResult.myStatus, 0) << anOut;
        EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("Exporting %1...Done.").arg (anIges))) << anOut;
        IGESControl_Reader aReader;
        ASSERT_EQ (aReader.ReadFile (anIges.toLocal8Bit().constData()), IFSelect_RetDone);
        aReader.TransferRoots();
        const TopoDS_Shape aShape = aReader.OneShape();
        ASSERT_FALSE (aShape.IsNull());
        EXPECT_TRUE (BRepCheck_Analyzer (aShape).IsValid());
        // The proxy's box and the element.
        EXPECT_EQ (IFCBridge_Test_Volumes (aShape).size(), 2u);
    }
}


namespace {

//! Converts theText to STEP with tornavellconv: the run ends well (status
//! 0, no ERROR), and OCCT reads a valid shape back from the STEP file; the
//! volumes of its solids, in increasing order (none where the run or the
//! read failed). theOut receives the run's output.
std::vector<double> IFCBridge_Test_ConvertedVolumes (const std::string& theText, std::string& theOut)
{
    TornavellTest::User         aUser;
    QTemporaryDir               aDir;
    const QString               aStep   = aDir.path() + QStringLiteral ("/out.step");
    const TornavellTest::Result aResult = IFCBridge_Test_Convert (aDir, theText, QStringLiteral ("out.step"), aUser.Environment());
    theOut = aResult.myOut.toStdString() + aResult.myErr.toStdString();
    EXPECT_EQ (aResult.myStatus, 0) << theOut;
    EXPECT_FALSE (aResult.myOut.contains (QStringLiteral ("ERROR"))) << theOut;
    STEPControl_Reader aReader;
    if (aResult.myStatus != 0 || aReader.ReadFile (aStep.toLocal8Bit().constData()) != IFSelect_RetDone) {
        ADD_FAILURE() << "no STEP file read: " << theOut;
        return std::vector<double>();
    }
    aReader.TransferRoots();
    EXPECT_TRUE (BRepCheck_Analyzer (aReader.OneShape()).IsValid());
    return IFCBridge_Test_Volumes (aReader.OneShape());
}

} // namespace

// A generated wall, clipped by three half spaces, with two L-shaped
// openings overlapping, one from 0.0001 inside its face to 0.01 past the
// other, the other from 0.01 outside to 0.0001 short: through
// tornavellconv to STEP, OCCT reads the two solids the openings part the
// wall in, of the volume OCCT's exact cut of the same operands leaves
// (0.556534 m3, to the skins of 0.0001). The kernel's cut of both openings
// at once kept what the second holds as a third solid, valid and without
// a word: 0.672 m3.
TEST (IFCBridge_Test, OverlappingOpeningsAHairFromTheFacesAreBothCut)
{
    const std::string aText =
        "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('','',(''),(''),'','','');\nFILE_SCHEMA(('IFC2X3'));\nENDSEC;\nDATA;\n"
        "#1=IFCPROJECT('g1',$,'P',$,$,$,$,(#20),#10);\n#10=IFCUNITASSIGNMENT((#11));\n#11=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);\n"
        "#20=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-5,#21,$);\n#21=IFCAXIS2PLACEMENT3D(#22,$,$);\n"
        "#22=IFCCARTESIANPOINT((0.,0.,0.));\n#23=IFCDIRECTION((0.,0.,1.));\n"
        "#30=IFCSITE('g2',$,'Site',$,$,#31,$,$,.ELEMENT.,$,$,$,$,$);\n#31=IFCLOCALPLACEMENT($,#21);\n"
        "#40=IFCRELAGGREGATES('g3',$,$,$,#1,(#30));\n#100=IFCCARTESIANPOINT((8.155,8.8,0.));\n"
        "#101=IFCAXIS2PLACEMENT3D(#100,$,$);\n#102=IFCLOCALPLACEMENT(#31,#101);\n#103=IFCCARTESIANPOINT((1.76,0.));\n"
        "#104=IFCAXIS2PLACEMENT2D(#103,$);\n#105=IFCRECTANGLEPROFILEDEF(.AREA.,$,#104,3.52,0.12);\n"
        "#106=IFCEXTRUDEDAREASOLID(#105,#21,#23,3.47);\n#107=IFCCARTESIANPOINT((0.085,0.,3.04));\n"
        "#108=IFCDIRECTION((0.92372638744672,0.,0.38305294821295));\n"
        "#109=IFCDIRECTION((-0.38305294821295,0.,0.92372638744672));\n#110=IFCAXIS2PLACEMENT3D(#107,#108,#109);\n"
        "#111=IFCPLANE(#110);\n#112=IFCHALFSPACESOLID(#111,.T.);\n#113=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#106,#112);\n"
        "#114=IFCCARTESIANPOINT((0.46,0.,3.205));\n#115=IFCDIRECTION((0.,0.64327353393598,0.76563644149003));\n"
        "#116=IFCDIRECTION((-1.,0.,0.));\n#117=IFCAXIS2PLACEMENT3D(#114,#115,#116);\n#118=IFCPLANE(#117);\n"
        "#119=IFCHALFSPACESOLID(#118,.F.);\n#120=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#113,#119);\n"
        "#121=IFCCARTESIANPOINT((1.715,0.,2.105));\n#122=IFCDIRECTION((0.28575395751198,0.,-0.95830301876089));\n"
        "#123=IFCDIRECTION((0.95830301876089,0.,0.28575395751198));\n#124=IFCAXIS2PLACEMENT3D(#121,#122,#123);\n"
        "#125=IFCPLANE(#124);\n#126=IFCHALFSPACESOLID(#125,.T.);\n#127=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#120,#126);\n"
        "#128=IFCSHAPEREPRESENTATION(#20,'Body','Clipping',(#127));\n#129=IFCPRODUCTDEFINITIONSHAPE($,$,(#128));\n"
        "#130=IFCWALL('e1',$,'E',$,$,#102,#129,$);\n#131=IFCCARTESIANPOINT((1.15,-2.22));\n"
        "#132=IFCCARTESIANPOINT((2.04,-2.22));\n#133=IFCCARTESIANPOINT((2.04,-1.075));\n#134=IFCCARTESIANPOINT((1.435,-1.075));\n"
        "#135=IFCCARTESIANPOINT((1.435,-0.06));\n#136=IFCCARTESIANPOINT((1.15,-0.06));\n#137=IFCCARTESIANPOINT((1.15,-2.22));\n"
        "#138=IFCPOLYLINE((#131,#132,#133,#134,#135,#136,#137));\n#139=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#138);\n"
        "#140=IFCEXTRUDEDAREASOLID(#139,#21,#23,0.1200099);\n#141=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#140));\n"
        "#142=IFCPRODUCTDEFINITIONSHAPE($,$,(#141));\n#143=IFCCARTESIANPOINT((0.,-0.0599999,0.));\n"
        "#144=IFCDIRECTION((0.,1.,0.));\n#145=IFCDIRECTION((1.,0.,0.));\n#146=IFCAXIS2PLACEMENT3D(#143,#144,#145);\n"
        "#147=IFCLOCALPLACEMENT(#102,#146);\n#148=IFCOPENINGELEMENT('o148',$,'O',$,$,#147,#142,$);\n"
        "#149=IFCRELVOIDSELEMENT('v148',$,$,$,#130,#148);\n#150=IFCCARTESIANPOINT((1.535,-3.625));\n"
        "#151=IFCCARTESIANPOINT((2.425,-3.625));\n#152=IFCCARTESIANPOINT((2.425,-2.48));\n#153=IFCCARTESIANPOINT((1.82,-2.48));\n"
        "#154=IFCCARTESIANPOINT((1.82,-1.465));\n#155=IFCCARTESIANPOINT((1.535,-1.465));\n"
        "#156=IFCCARTESIANPOINT((1.535,-3.625));\n#157=IFCPOLYLINE((#150,#151,#152,#153,#154,#155,#156));\n"
        "#158=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#157);\n#159=IFCEXTRUDEDAREASOLID(#158,#21,#23,0.1200099);\n"
        "#160=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#159));\n#161=IFCPRODUCTDEFINITIONSHAPE($,$,(#160));\n"
        "#162=IFCCARTESIANPOINT((0.,-0.06001,0.));\n#163=IFCDIRECTION((0.,1.,0.));\n#164=IFCDIRECTION((1.,0.,0.));\n"
        "#165=IFCAXIS2PLACEMENT3D(#162,#163,#164);\n#166=IFCLOCALPLACEMENT(#102,#165);\n"
        "#167=IFCOPENINGELEMENT('o167',$,'O',$,$,#166,#161,$);\n#168=IFCRELVOIDSELEMENT('v167',$,$,$,#130,#167);\n"
        "#169=IFCRELCONTAINEDINSPATIALSTRUCTURE('g4',$,$,$,(#130,#148,#167),#30);\n"
        "ENDSEC;\nEND-ISO-10303-21;\n";
    std::string               anOut;
    const std::vector<double> aRead = IFCBridge_Test_ConvertedVolumes (aText, anOut);
    // The openings part the clipped wall in two.
    ASSERT_EQ (aRead.size(), 2u) << anOut;
    EXPECT_NEAR (aRead[0] + aRead[1], 556534252.2, 1e-5 * 556534252.2);
}

// A member of a wall, a faceted brep 120 thick of 19 faces: a nine-sided
// outline whose front and back faces hold two rectangular holes each, the
// bound of each hole with a corner midway along its lower side that the
// face lining that side has not, as exporters write them. The wall
// aggregates the member and is voided by two openings that match the
// holes, flush with the member's faces or 0.01 past them. Through
// tornavellconv to STEP, OCCT reads one closed solid of 19 faces and the
// volume of the brep, 744,600,000 mm3 (the outline's 6,225,000 mm2 less
// the holes' 1,620,000, through 120). The shell, open at those corners,
// was cut as a surface: the faces lining the holes went, and a shell of 11
// faces was read, no solid.
TEST (IFCBridge_Test, MemberHoldingItsHolesKeepsThemWhenTheOpeningsAreCut)
{
    const double T = 120.;
    const std::vector<std::pair<double, double>> anOutline = { { 0., 0. },       { 3000., 0. },    { 3000., 2200. },
                                                               { 2800., 2500. }, { 2000., 2700. }, { 1500., 2750. },
                                                               { 1000., 2700. }, { 200., 2500. },  { 0., 2200. } };
    const double THE_HOLES[2][4] = { { 400., 600., 1000., 1800. }, { 1700., 500., 2600., 1500. } };
    for (const double aPast : { 0., 0.01 }) {
        std::string aText =
            "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('','',(''),(''),'','','');\nFILE_SCHEMA(('IFC2X3'));\nENDSEC;\nDATA;\n"
            "#1=IFCPROJECT('g1',$,'P',$,$,$,$,(#20),#10);\n#10=IFCUNITASSIGNMENT((#11));\n"
            "#11=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\n#20=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-5,#21,$);\n"
            "#21=IFCAXIS2PLACEMENT3D(#22,$,$);\n#22=IFCCARTESIANPOINT((0.,0.,0.));\n#23=IFCDIRECTION((0.,0.,1.));\n"
            "#30=IFCSITE('g2',$,'Site',$,$,#31,$,$,.ELEMENT.,$,$,$,$,$);\n#31=IFCLOCALPLACEMENT($,#21);\n"
            "#40=IFCRELAGGREGATES('g3',$,$,$,#1,(#30));\n#41=IFCDIRECTION((0.,1.,0.));\n#42=IFCDIRECTION((1.,0.,0.));\n"
            "#100=IFCCARTESIANPOINT((5000.,2000.,0.));\n#101=IFCAXIS2PLACEMENT3D(#100,$,$);\n#102=IFCLOCALPLACEMENT(#31,#101);\n"
            "#103=IFCWALL('w1',$,'W',$,$,#102,$,$);\n#104=IFCLOCALPLACEMENT(#102,#21);\n";
        int        aNext = 200;
        const auto aRecord = [&] (const std::string& theBody) {
            aText += "#" + std::to_string (aNext) + "=" + theBody + ";\n";
            return "#" + std::to_string (aNext++);
        };
        // A loop of points (x, y, z) of the wall, the member's faces along x
        // and up z, its thickness along y.
        const auto aLoop = [&] (const std::vector<std::array<double, 3>>& thePoints) {
            std::string aPoints;
            for (const std::array<double, 3>& aPoint : thePoints) {
                aPoints += (aPoints.empty() ? "" : ",")
                         + aRecord ("IFCCARTESIANPOINT((" + std::to_string (aPoint[0]) + "," + std::to_string (aPoint[1]) + ","
                                    + std::to_string (aPoint[2]) + "))");
            }
            return aRecord ("IFCPOLYLOOP((" + aPoints + "))");
        };
        std::vector<std::string> aFaces;
        const auto aFace = [&] (const std::vector<std::array<double, 3>>& theOuter, const std::vector<std::vector<std::array<double, 3>>>& theHoles) {
            std::string aBounds = aRecord ("IFCFACEOUTERBOUND(" + aLoop (theOuter) + ",.T.)");
            for (const std::vector<std::array<double, 3>>& aHole : theHoles) {
                aBounds += "," + aRecord ("IFCFACEBOUND(" + aLoop (aHole) + ",.T.)");
            }
            aFaces.push_back (aRecord ("IFCFACE((" + aBounds + "))"));
        };
        // The holes' bounds turn against the outline's, each with a corner
        // midway along its lower side.
        const auto aHoles = [&] (double theY, bool theIsFront) {
            std::vector<std::vector<std::array<double, 3>>> aBounds;
            for (const auto& h : THE_HOLES) {
                std::vector<std::array<double, 3>> aBound = { { h[0], theY, h[1] },
                                                              { 0.5 * (h[0] + h[2]), theY, h[1] },
                                                              { h[2], theY, h[1] },
                                                              { h[2], theY, h[3] },
                                                              { h[0], theY, h[3] } };
                if (theIsFront) {
                    std::reverse (aBound.begin(), aBound.end());
                }
                aBounds.push_back (aBound);
            }
            return aBounds;
        };
        std::vector<std::array<double, 3>> aFront, aBack;
        for (const auto& aCorner : anOutline) {
            aFront.push_back ({ aCorner.first, 0., aCorner.second });
            aBack.insert (aBack.begin(), { aCorner.first, T, aCorner.second });
        }
        aFace (aFront, aHoles (0., true));
        aFace (aBack, aHoles (T, false));
        for (size_t i = 0; i < anOutline.size(); ++i) {
            const auto& a = anOutline[i];
            const auto& b = anOutline[(i + 1) % anOutline.size()];
            aFace ({ { b.first, 0., b.second }, { b.first, T, b.second }, { a.first, T, a.second }, { a.first, 0., a.second } }, {});
        }
        for (const auto& h : THE_HOLES) {
            const std::pair<double, double> c[4] = { { h[0], h[1] }, { h[2], h[1] }, { h[2], h[3] }, { h[0], h[3] } };
            for (int i = 0; i < 4; ++i) {
                const auto& a = c[i];
                const auto& b = c[(i + 1) % 4];
                aFace ({ { a.first, T, a.second }, { b.first, T, b.second }, { b.first, 0., b.second }, { a.first, 0., a.second } }, {});
            }
        }
        std::string aShellFaces;
        for (const std::string& aFaceRef : aFaces) {
            aShellFaces += (aShellFaces.empty() ? "" : ",") + aFaceRef;
        }
        const std::string aBrep = aRecord ("IFCFACETEDBREP(" + aRecord ("IFCCLOSEDSHELL((" + aShellFaces + "))") + ")");
        const std::string aShape = aRecord ("IFCPRODUCTDEFINITIONSHAPE($,$,(" + aRecord ("IFCSHAPEREPRESENTATION(#20,'Body','Brep',(" + aBrep + "))") + "))");
        const std::string aMember = aRecord ("IFCMEMBER('m1',$,'Member',$,$,#104," + aShape + ",$)");
        aRecord ("IFCRELAGGREGATES('a1',$,$,$,#103,(" + aMember + "))");
        // The openings along y, their profiles in the wall's x and z.
        std::string aContained = "#103";
        for (const auto& h : THE_HOLES) {
            const std::string aCentre = aRecord ("IFCCARTESIANPOINT((" + std::to_string (0.5 * (h[0] + h[2])) + "," + std::to_string (-0.5 * (h[1] + h[3])) + "))");
            const std::string aProfile = aRecord ("IFCRECTANGLEPROFILEDEF(.AREA.,$," + aRecord ("IFCAXIS2PLACEMENT2D(" + aCentre + ",$)") + ","
                                                  + std::to_string (h[2] - h[0]) + "," + std::to_string (h[3] - h[1]) + ")");
            const std::string aSolid = aRecord ("IFCEXTRUDEDAREASOLID(" + aProfile + ",#21,#23," + std::to_string (T + 2. * aPast) + ")");
            const std::string aBody = aRecord ("IFCPRODUCTDEFINITIONSHAPE($,$,(" + aRecord ("IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(" + aSolid + "))") + "))");
            const std::string aPlace = aRecord ("IFCLOCALPLACEMENT(#102," + aRecord ("IFCAXIS2PLACEMENT3D(" + aRecord ("IFCCARTESIANPOINT((0.," + std::to_string (-aPast) + ",0.))") + ",#41,#42)") + ")");
            const std::string anOpening = aRecord ("IFCOPENINGELEMENT('o" + std::to_string (aNext) + "',$,'O',$,$," + aPlace + "," + aBody + ",$)");
            aRecord ("IFCRELVOIDSELEMENT('v" + std::to_string (aNext) + "',$,$,$,#103," + anOpening + ")");
            aContained += "," + anOpening;
        }
        aRecord ("IFCRELCONTAINEDINSPATIALSTRUCTURE('c1',$,$,$,(" + aContained + "),#30)");
        aText += "ENDSEC;\nEND-ISO-10303-21;\n";
        std::string               anOut;
        const std::vector<double> aRead = IFCBridge_Test_ConvertedVolumes (aText, anOut);
        ASSERT_EQ (aRead.size(), 1u) << "openings " << aPast << " past: " << anOut;
        EXPECT_NEAR (aRead[0], 744600000., 1e-6 * 744600000.) << "openings " << aPast << " past";
    }
}

// A wall 4,975 x 275 x 2,520 of three layer parts (105, 90 and 80 thick),
// voided by two L-shaped openings that overlap, the first from its front
// face to 0.0001 past its back, the second from 0.0001 before its front to
// 0.01 short of its back, reaching past its end (a generated case): through
// tornavellconv to STEP, OCCT reads the three parts, holding what the
// wall less the two openings holds by hand, 3,296,989,450 mm3 (the union
// of the two 547,950 mm2 through 275, a skin of 0.01 over the second's own
// 70,000 mm2 kept), as OCCT's exact cut gives it. The kernel's cut of both
// from a layer warned and took nothing, and was taken: 43.8 litres more.
TEST (IFCBridge_Test, EveryPartOfAWallIsCutByItsOpenings)
{
    const std::string aText =
        "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('','',(''),(''),'','','');\nFILE_SCHEMA(('IFC2X3'));\nENDSEC;\nDATA;\n"
        "#1=IFCPROJECT('g1',$,'P',$,$,$,$,(#20),#10);\n#10=IFCUNITASSIGNMENT((#11));\n"
        "#11=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\n#20=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-5,#21,$);\n"
        "#21=IFCAXIS2PLACEMENT3D(#22,$,$);\n#22=IFCCARTESIANPOINT((0.,0.,0.));\n#23=IFCDIRECTION((0.,0.,1.));\n"
        "#30=IFCSITE('g2',$,'Site',$,$,#31,$,$,.ELEMENT.,$,$,$,$,$);\n#31=IFCLOCALPLACEMENT($,#21);\n"
        "#40=IFCRELAGGREGATES('g3',$,$,$,#1,(#30));\n#100=IFCCARTESIANPOINT((-45.,-4770.,0.));\n"
        "#101=IFCAXIS2PLACEMENT3D(#100,$,$);\n#102=IFCLOCALPLACEMENT(#31,#101);\n#103=IFCWALL('e1',$,'E',$,$,#102,$,$);\n"
        "#104=IFCCARTESIANPOINT((2487.5,-85.));\n#105=IFCAXIS2PLACEMENT2D(#104,$);\n"
        "#106=IFCRECTANGLEPROFILEDEF(.AREA.,$,#105,4975.,105.);\n#107=IFCEXTRUDEDAREASOLID(#106,#21,#23,2520.);\n"
        "#108=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#107));\n#109=IFCPRODUCTDEFINITIONSHAPE($,$,(#108));\n"
        "#110=IFCLOCALPLACEMENT(#102,#21);\n#111=IFCBUILDINGELEMENTPART('p111',$,'Layer',$,$,#110,#109,$);\n"
        "#112=IFCCARTESIANPOINT((2487.5,12.5));\n#113=IFCAXIS2PLACEMENT2D(#112,$);\n"
        "#114=IFCRECTANGLEPROFILEDEF(.AREA.,$,#113,4975.,90.);\n#115=IFCEXTRUDEDAREASOLID(#114,#21,#23,2520.);\n"
        "#116=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#115));\n#117=IFCPRODUCTDEFINITIONSHAPE($,$,(#116));\n"
        "#118=IFCLOCALPLACEMENT(#102,#21);\n#119=IFCBUILDINGELEMENTPART('p119',$,'Layer',$,$,#118,#117,$);\n"
        "#120=IFCCARTESIANPOINT((2487.5,97.5));\n#121=IFCAXIS2PLACEMENT2D(#120,$);\n"
        "#122=IFCRECTANGLEPROFILEDEF(.AREA.,$,#121,4975.,80.);\n#123=IFCEXTRUDEDAREASOLID(#122,#21,#23,2520.);\n"
        "#124=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#123));\n#125=IFCPRODUCTDEFINITIONSHAPE($,$,(#124));\n"
        "#126=IFCLOCALPLACEMENT(#102,#21);\n#127=IFCBUILDINGELEMENTPART('p127',$,'Layer',$,$,#126,#125,$);\n"
        "#128=IFCRELAGGREGATES('a1',$,$,$,#103,(#111,#119,#127));\n#129=IFCCARTESIANPOINT((4585.,-2395.));\n"
        "#130=IFCCARTESIANPOINT((4975.,-2395.));\n#131=IFCCARTESIANPOINT((4975.,-1490.));\n"
        "#132=IFCCARTESIANPOINT((4835.,-1490.));\n#133=IFCCARTESIANPOINT((4835.,-990.));\n"
        "#134=IFCCARTESIANPOINT((4585.,-990.));\n#135=IFCCARTESIANPOINT((4585.,-2395.));\n"
        "#136=IFCPOLYLINE((#129,#130,#131,#132,#133,#134,#135));\n#137=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#136);\n"
        "#138=IFCEXTRUDEDAREASOLID(#137,#21,#23,275.00009999999997);\n"
        "#139=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#138));\n#140=IFCPRODUCTDEFINITIONSHAPE($,$,(#139));\n"
        "#141=IFCCARTESIANPOINT((0.,-137.5,0.));\n#142=IFCDIRECTION((0.,1.,0.));\n#143=IFCDIRECTION((1.,0.,0.));\n"
        "#144=IFCAXIS2PLACEMENT3D(#141,#142,#143);\n#145=IFCLOCALPLACEMENT(#102,#144);\n"
        "#146=IFCOPENINGELEMENT('o146',$,'O',$,$,#145,#140,$);\n#147=IFCRELVOIDSELEMENT('v146',$,$,$,#103,#146);\n"
        "#148=IFCCARTESIANPOINT((4830.,-2395.));\n#149=IFCCARTESIANPOINT((5220.,-2395.));\n"
        "#150=IFCCARTESIANPOINT((5220.,-1490.));\n#151=IFCCARTESIANPOINT((5080.,-1490.));\n"
        "#152=IFCCARTESIANPOINT((5080.,-990.));\n#153=IFCCARTESIANPOINT((4830.,-990.));\n"
        "#154=IFCCARTESIANPOINT((4830.,-2395.));\n#155=IFCPOLYLINE((#148,#149,#150,#151,#152,#153,#154));\n"
        "#156=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#155);\n#157=IFCEXTRUDEDAREASOLID(#156,#21,#23,274.99009999999998);\n"
        "#158=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#157));\n#159=IFCPRODUCTDEFINITIONSHAPE($,$,(#158));\n"
        "#160=IFCCARTESIANPOINT((0.,-137.5001,0.));\n#161=IFCDIRECTION((0.,1.,0.));\n#162=IFCDIRECTION((1.,0.,0.));\n"
        "#163=IFCAXIS2PLACEMENT3D(#160,#161,#162);\n#164=IFCLOCALPLACEMENT(#102,#163);\n"
        "#165=IFCOPENINGELEMENT('o165',$,'O',$,$,#164,#159,$);\n#166=IFCRELVOIDSELEMENT('v165',$,$,$,#103,#165);\n"
        "#167=IFCRELCONTAINEDINSPATIALSTRUCTURE('g4',$,$,$,(#103,#146,#165),#30);\n"
        "ENDSEC;\nEND-ISO-10303-21;\n";
    std::string               anOut;
    const std::vector<double> aRead = IFCBridge_Test_ConvertedVolumes (aText, anOut);
    ASSERT_EQ (aRead.size(), 3u) << anOut;
    EXPECT_NEAR (std::accumulate (aRead.begin(), aRead.end(), 0.), 3296989450., 1e-6 * 3296989450.);
}

namespace {

//! The start of an IFC2X3 file in metres: a project, its site, and the
//! placement #109 at the site's origin for a product to use.
std::string IFCBridge_Test_MetreSite()
{
    return "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('','',(''),(''),'','','');\nFILE_SCHEMA(('IFC2X3'));\nENDSEC;\n"
           "DATA;\n#1=IFCPROJECT('g1',$,'P',$,$,$,$,(#20),#10);\n#10=IFCUNITASSIGNMENT((#11));\n"
           "#11=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);\n#20=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-5,#21,$);\n"
           "#21=IFCAXIS2PLACEMENT3D(#22,$,$);\n#22=IFCCARTESIANPOINT((0.,0.,0.));\n"
           "#30=IFCSITE('g2',$,'Site',$,$,#31,$,$,.ELEMENT.,$,$,$,$,$);\n#31=IFCLOCALPLACEMENT($,#21);\n"
           "#40=IFCRELAGGREGATES('g3',$,$,$,#1,(#30));\n#109=IFCLOCALPLACEMENT(#31,#21);\n";
}

} // namespace

// Star-shaped slabs, extruded polylines of full-precision corners, clipped
// by half spaces through corners of their top or bottom, each plane's
// location rounded to six to ten digits as exporters write it (a hair off
// the corner), its axis not of unit length. Through tornavellconv to STEP,
// OCCT reads one solid of the exact volume of the clips, computed by hand
// (the integral of the kept height over the profile). The cut of the last
// clip was refused, and the slab kept unclipped with a warning: in the
// first, the first clip, rounded, leaves a skin thinner than its fuzzy
// value along the top edge, and the kernel's classifier put a corner 42 mm
// inside the second clip on that skin; in the second (its polyline left
// open, its last point doubled, extruded askew), the last plane passes a
// hair off a corner and an edge, and the cut of either fuzzy value took
// nothing, which only the exact cut takes right.
TEST (IFCBridge_Test, StarSlabsClippedAHairOffTheirCornersKeepTheExactVolume)
{
    struct Case
    {
        const char* Name;
        const char* Records;
        double      Volume; //!< mm3
    };
    const Case THE_CASES[] = {
        { "two clips, a skin left by the first",
          "#110=IFCCARTESIANPOINT((-1.272345771634503,0.6890769354014332));\n"
          "#111=IFCCARTESIANPOINT((-0.27391742756342374,0.8769814607994298));\n"
          "#112=IFCCARTESIANPOINT((0.4113420969806944,1.2656579807516928));\n"
          "#113=IFCCARTESIANPOINT((0.7241321615616274,0.3892715930236399));\n"
          "#114=IFCCARTESIANPOINT((1.3439571205128307,-0.20295383560604902));\n"
          "#115=IFCCARTESIANPOINT((0.44535814465091766,-0.3968869140457703));\n"
          "#116=IFCCARTESIANPOINT((0.3047498788495199,-1.5183512828215164));\n"
          "#117=IFCCARTESIANPOINT((-0.18761984452413674,-0.9048895410497803));\n"
          "#118=IFCCARTESIANPOINT((-0.3332834274921785,-0.7234018681116281));\n"
          "#119=IFCCARTESIANPOINT((-1.1708650036690602,-0.7766673804897198));\n"
          "#120=IFCCARTESIANPOINT((-0.8790799336895299,-0.025270863704860553));\n"
          "#121=IFCPOLYLINE((#110,#111,#112,#113,#114,#115,#116,#117,#118,#119,#120));\n"
          "#122=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#121);\n"
          "#123=IFCCARTESIANPOINT((-1.443335204777013,1.024159240129175,0.2983254652866825));\n"
          "#124=IFCDIRECTION((0.,0.,1.0));\n#125=IFCDIRECTION((0.28974755049901174,-0.9571031067653174,0.));\n"
          "#126=IFCAXIS2PLACEMENT3D(#123,#124,#125);\n#127=IFCDIRECTION((0.,0.,1.0));\n"
          "#128=IFCEXTRUDEDAREASOLID(#122,#126,#127,0.3314659166147462);\n"
          "#129=IFCCARTESIANPOINT((-0.68334,1.54043,0.629791));\n#130=IFCDIRECTION((-0.497,-0.522,0.693));\n"
          "#131=IFCAXIS2PLACEMENT3D(#129,#130,$);\n#132=IFCPLANE(#131);\n#133=IFCHALFSPACESOLID(#132,.T.);\n"
          "#134=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#128,#133);\n"
          "#135=IFCCARTESIANPOINT((-2.5259412343451313,1.919760301694237,0.2983254652866825));\n"
          "#136=IFCDIRECTION((0.7116100634,1.698566603,-1.690704768));\n"
          "#137=IFCDIRECTION((-0.6764104411,0.6422479809,0.3605363314));\n#138=IFCAXIS2PLACEMENT3D(#135,#136,#137);\n"
          "#139=IFCPLANE(#138);\n#140=IFCHALFSPACESOLID(#139,.F.);\n#141=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#134,#140);\n"
          "#160=IFCSHAPEREPRESENTATION(#20,'Body','Clipping',(#141));\n",
          870161925.605 },
        { "three clips, the last a hair off a corner and an edge",
          "#120=IFCCARTESIANPOINT((0.2838536591067156,1.3304191490450783));\n"
          "#121=IFCCARTESIANPOINT((0.7841880332406747,0.47715385650622416));\n"
          "#122=IFCCARTESIANPOINT((1.621742437783335,-0.041946429482576236));\n"
          "#123=IFCCARTESIANPOINT((1.0750331697039512,-0.9565925342976814));\n"
          "#124=IFCCARTESIANPOINT((0.20929761065061203,-0.6361165995118155));\n"
          "#125=IFCCARTESIANPOINT((-0.6038473911961165,-1.5287574464243074));\n"
          "#126=IFCCARTESIANPOINT((-1.0763782432764917,-0.2607137714206024));\n"
          "#127=IFCCARTESIANPOINT((-1.3311043846248536,0.35402388865924983));\n"
          "#128=IFCCARTESIANPOINT((-0.3115153912904543,0.6410149720525938));\n"
          "#129=IFCCARTESIANPOINT((-0.3115153912904543,0.6410149720525938));\n"
          "#130=IFCPOLYLINE((#120,#121,#122,#123,#124,#125,#126,#127,#128,#129));\n"
          "#131=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#130);\n"
          "#132=IFCCARTESIANPOINT((1.6216052359483784,-1.2865962914436366,0.4333397054341215));\n"
          "#133=IFCDIRECTION((0.,0.,1.));\n#134=IFCDIRECTION((0.098441222,0.99514287,0.));\n"
          "#135=IFCAXIS2PLACEMENT3D(#132,#133,#134);\n#136=IFCDIRECTION((0.178552,0.419051,0.890233));\n"
          "#137=IFCEXTRUDEDAREASOLID(#131,#135,#136,0.16225458866143502);\n"
          "#138=IFCCARTESIANPOINT((0.888227,-1.49797,0.577784));\n#139=IFCDIRECTION((632.,600.,-490.));\n"
          "#140=IFCDIRECTION((-0.685,0.728,0.00867));\n#141=IFCAXIS2PLACEMENT3D(#138,#139,#140);\n#142=IFCPLANE(#141);\n"
          "#143=IFCHALFSPACESOLID(#142,.F.);\n#144=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#137,#143);\n"
          "#145=IFCCARTESIANPOINT((1.710281908,-2.347887918,0.5777841415));\n#146=IFCDIRECTION((172.031,-567.716,805.049));\n"
          "#147=IFCDIRECTION((-0.762833,-0.593856,-0.255774));\n#148=IFCAXIS2PLACEMENT3D(#145,#146,#147);\n"
          "#149=IFCPLANE(#148);\n#150=IFCHALFSPACESOLID(#149,.F.);\n#151=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#144,#150);\n"
          "#152=IFCCARTESIANPOINT((0.888227014,-1.49797283,0.577784141));\n"
          "#153=IFCDIRECTION((6.825500964543388,-754.8291342505852,655.8859585500326));\n"
          "#154=IFCDIRECTION((0.021316157651387363,-0.8821289227728011,-0.5580270468630337));\n"
          "#155=IFCAXIS2PLACEMENT3D(#152,#153,#154);\n#156=IFCPLANE(#155);\n#157=IFCHALFSPACESOLID(#156,.F.);\n"
          "#158=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#151,#157);\n"
          "#160=IFCSHAPEREPRESENTATION(#20,'Body','Clipping',(#158));\n",
          32.769909 },
    };
    for (const Case& aCase : THE_CASES) {
        const std::string aText =
            IFCBridge_Test_MetreSite() + aCase.Records
            + "#161=IFCPRODUCTDEFINITIONSHAPE($,$,(#160));\n#162=IFCSLAB('s1',$,'S',$,$,#109,#161,$,.FLOOR.);\n"
              "#164=IFCRELCONTAINEDINSPATIALSTRUCTURE('g4',$,$,$,(#162),#30);\nENDSEC;\nEND-ISO-10303-21;\n";
        std::string               anOut;
        const std::vector<double> aRead = IFCBridge_Test_ConvertedVolumes (aText, anOut);
        ASSERT_EQ (aRead.size(), 1u) << aCase.Name << ": " << anOut;
        EXPECT_NEAR (aRead[0], aCase.Volume, 1e-6 * aCase.Volume + 1.) << aCase.Name << ": " << anOut;
        EXPECT_FALSE (QString::fromStdString (anOut).contains (QStringLiteral ("WARNING"))) << aCase.Name << ": " << anOut;
    }
}

// A star-shaped slab, its clip's location rounded as exporters write it,
// parted by the clip in two, and voided by two box openings, one flush with
// both faces, the other 0.01 m past the bottom and flush with the top.
// Through tornavellconv to STEP, OCCT reads the two solids of the exact
// volume, computed by hand (112,886,713.5 mm3). The kernel's cut of both
// openings at once kept what the second holds, valid and without a word
// (113,405,677.7 mm3): the centre of that opening, and of where its box
// and the slab's meet, lie where the clip took the slab, and no check
// looked there.
TEST (IFCBridge_Test, ClippedStarSlabIsCutByEachOfItsOpenings)
{
    std::string aText =
        IFCBridge_Test_MetreSite()
        + "#110=IFCCARTESIANPOINT((0.1954685974588101,-0.4175029818516826));\n"
        "#111=IFCCARTESIANPOINT((0.6787596854340261,0.10455568818839824));\n"
        "#112=IFCCARTESIANPOINT((0.4846876652970655,0.15988754246888562));\n"
        "#113=IFCCARTESIANPOINT((0.20241374207069848,0.24036663253101995));\n"
        "#114=IFCCARTESIANPOINT((-0.48314332363404566,0.5320520863163397));\n"
        "#115=IFCCARTESIANPOINT((-0.42296966773163924,-0.04347059565408182));\n"
        "#116=IFCCARTESIANPOINT((-0.48107993378319963,-0.5187846997203012));\n"
        "#117=IFCPOLYLINE((#110,#111,#112,#113,#114,#115,#116));\n#118=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#117);\n"
        "#119=IFCCARTESIANPOINT((0.8030346096477451,1.0118750611588343,-0.218787523280929));\n#120=IFCDIRECTION((0.,0.,1.));\n"
        "#121=IFCDIRECTION((0.32603794,0.94535668,0.));\n#122=IFCAXIS2PLACEMENT3D(#119,#120,#121);\n"
        "#123=IFCDIRECTION((0.,0.,1.0));\n#124=IFCEXTRUDEDAREASOLID(#118,#122,#123,0.2032);\n"
        "#125=IFCCARTESIANPOINT((1.13662,0.387939,-0.0155875));\n#126=IFCDIRECTION((0.314,0.645,0.697));\n"
        "#127=IFCAXIS2PLACEMENT3D(#125,#126,$);\n#128=IFCPLANE(#127);\n#129=IFCHALFSPACESOLID(#128,.T.);\n"
        "#130=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#124,#129);\n"
        "#173=IFCSHAPEREPRESENTATION(#20,'Body','Clipping',(#130));\n#174=IFCPRODUCTDEFINITIONSHAPE($,$,(#173));\n"
        "#175=IFCSLAB('s1',$,'S',$,$,#109,#174,$,.FLOOR.);\n";
    // Each opening: a rectangle through the slab's position, lowered by the
    // depth it starts below the bottom.
    const char* THE_OPENINGS[][6] = {
        { "(-0.31008897068922453,0.16733758818262276)", "(-0.17092860798553794,0.19634619232432204)",
          "(-0.2263644080120233,0.46228336050972124)", "(-0.36552477071570993,0.43327475636802193)", "-0.218787523280929", "0.2032" },
        { "(-0.5537899923384828,-0.530197924935635)", "(-0.3536320605194577,-0.41116304570527656)",
          "(-0.4464660166708329,-0.25506213825714813)", "(-0.6466239484898582,-0.3740970174875066)", "-0.22878752328092902", "0.2132" },
    };
    std::string aContained = "#175";
    int         n = 200;
    for (const auto& anOpening : THE_OPENINGS) {
        const int aFirst = n;
        for (int i = 0; i < 4; ++i) {
            aText += "#" + std::to_string (n++) + "=IFCCARTESIANPOINT(" + anOpening[i] + ");\n";
        }
        const std::string p = std::to_string (n);
        aText += "#" + p + "=IFCPOLYLINE((#" + std::to_string (aFirst) + ",#" + std::to_string (aFirst + 1) + ",#" + std::to_string (aFirst + 2)
               + ",#" + std::to_string (aFirst + 3) + ",#" + std::to_string (aFirst) + "));\n";
        aText += "#" + std::to_string (n + 1) + "=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#" + p + ");\n";
        aText += "#" + std::to_string (n + 2) + "=IFCCARTESIANPOINT((0.8030346096477451,1.0118750611588343," + anOpening[4] + "));\n";
        aText += "#" + std::to_string (n + 3) + "=IFCAXIS2PLACEMENT3D(#" + std::to_string (n + 2) + ",#120,#121);\n";
        aText += "#" + std::to_string (n + 4) + "=IFCEXTRUDEDAREASOLID(#" + std::to_string (n + 1) + ",#" + std::to_string (n + 3) + ",#123,"
               + anOpening[5] + ");\n";
        aText += "#" + std::to_string (n + 5) + "=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#" + std::to_string (n + 4) + "));\n";
        aText += "#" + std::to_string (n + 6) + "=IFCPRODUCTDEFINITIONSHAPE($,$,(#" + std::to_string (n + 5) + "));\n";
        aText += "#" + std::to_string (n + 7) + "=IFCLOCALPLACEMENT(#109,#21);\n";
        aText += "#" + std::to_string (n + 8) + "=IFCOPENINGELEMENT('o" + std::to_string (n) + "',$,'O',$,$,#" + std::to_string (n + 7) + ",#"
               + std::to_string (n + 6) + ",$);\n";
        aText += "#" + std::to_string (n + 9) + "=IFCRELVOIDSELEMENT('v" + std::to_string (n) + "',$,$,$,#175,#" + std::to_string (n + 8) + ");\n";
        aContained += ",#" + std::to_string (n + 8);
        n += 10;
    }
    aText += "#" + std::to_string (n) + "=IFCRELCONTAINEDINSPATIALSTRUCTURE('g4',$,$,$,(" + aContained + "),#30);\nENDSEC;\nEND-ISO-10303-21;\n";
    std::string               anOut;
    const std::vector<double> aRead = IFCBridge_Test_ConvertedVolumes (aText, anOut);
    ASSERT_EQ (aRead.size(), 2u) << anOut;
    EXPECT_NEAR (aRead[0] + aRead[1], 112886713.5, 1e-6 * 112886713.5) << anOut;
}

// An IFC4 file is read as IFC2X3, and its damage was told as no loss: a
// "#" followed by no record number ("#inf" among a representation's items,
// "#1e308" for a wall's shape) was only a WARNING, and the wall lost with
// it left status 0 where its file said nothing else. Such a reference is
// damage in any schema: an ERROR names the record, the attribute and the
// token where the model loses content by it, and the status tells the
// loss; one in the file's management data (the owner history's user) is a
// WARNING that costs nothing. The fixture, two walls written by hand in
// IFC4 (kept in data/), read whole by web-ifc: the STL keeps the volume of
// the walls web-ifc meshes, less the one that lost its body.
TEST (IFCBridge_Test, MalformedReferenceOfAnIfc4FileIsTold)
{
    const QString aSource = TornavellTest::Fixture (QStringLiteral ("STEPBridge/data/two_walls_ifc4.ifc"));
    const QByteArray anIntact = TornavellTest::ReadBytes (aSource);
    ASSERT_TRUE (anIntact.contains ("FILE_SCHEMA(('IFC4'));"));
    const TornavellTest::Result anOracle = IFCBridge_Test_WebIfcProducts (aSource);
    ASSERT_EQ (anOracle.myStatus, 0) << (anOracle.myStatus == 2 ? VeltoNpmOracles::Missing ("IFC", "web-ifc") + "\n" : std::string())
                                     << anOracle.myErr.toStdString();
    std::map<QString, double> aVolumes; // mm3, by product number
    for (const QString& aLine : anOracle.myOut.split (QLatin1Char ('\n'))) {
        const QStringList aFields = aLine.split (QLatin1Char ('\t'));
        if (aFields.size() > 3 && aFields.front() == QStringLiteral ("M")) {
            aVolumes[aFields[1]] = aFields[3].toDouble() * 1e9;
        }
    }
    ASSERT_EQ (aVolumes.size(), 2u) << anOracle.myOut.toStdString();
    const double aWalls = aVolumes[QStringLiteral ("40")] + aVolumes[QStringLiteral ("57")];

    const struct
    {
        const char* myIntact;
        const char* myDamaged;
        const char* myTold; //!< after "ERROR: Invalid file: " or "WARNING: "
        bool        myIsLoss;
        double      myLost; //!< mm3
    } THE_CASES[] = {
        { "(#51)", "(#inf)", "the record #52 (IFCSHAPEREPRESENTATION) holds \"#inf\" in a list of its attribute Items", true,
          aVolumes[QStringLiteral ("57")] },
        { ",#56,#53,", ",#56,#1e308,", "the record #57 (IFCWALL) holds \"#1e308\" in its attribute Representation", true,
          aVolumes[QStringLiteral ("57")] },
        { "IFCOWNERHISTORY(#3,", "IFCOWNERHISTORY(#-0.,", "the record #5 (IFCOWNERHISTORY) holds \"#-0.\" in its attribute OwningUser", false,
          0. },
    };
    TornavellTest::User aUser;
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myDamaged);
        ASSERT_EQ (anIntact.count (aCase.myIntact), 1);
        QTemporaryDir aDir;
        const QString anInput = aDir.path() + QStringLiteral ("/walls.ifc");
        ASSERT_TRUE (TornavellTest::WriteBytes (anInput, QByteArray (anIntact).replace (aCase.myIntact, aCase.myDamaged)));
        const TornavellTest::Result aResult = TornavellTest::Convert (aUser.Environment(), aDir.path(), anInput, QStringLiteral ("out.stl"));
        const std::string           aLog    = aResult.myOut.toStdString() + aResult.myErr.toStdString();
        const QString aTold = (aCase.myIsLoss ? QStringLiteral ("ERROR: Invalid file: ") : QStringLiteral ("WARNING: ")) + QString::fromLatin1 (aCase.myTold)
                            + QStringLiteral (", a \"#\" followed by no record number: the reference is read unset, and what it names is lost\n");
        EXPECT_TRUE (aResult.myErr.contains (aTold)) << aLog;
        EXPECT_EQ (aResult.myStatus, aCase.myIsLoss ? 3 : 0) << aLog;
        EXPECT_EQ (aResult.myOut.contains (QStringLiteral ("Done, with losses: see the errors above")), aCase.myIsLoss) << aLog;
        const TornavellTest::StlFigures aFigures = TornavellTest::MeasureStl (aDir.path() + QStringLiteral ("/out.stl"));
        ASSERT_TRUE (aFigures.myIsRead) << aLog;
        EXPECT_NEAR (aFigures.myVolume, aWalls - aCase.myLost, 1e-6 * aWalls) << aLog;
    }
}

// Products of IFC4 types that the IFC2X3 reader has no reader for were
// left out with their shapes, named only in the WARNING of the file's
// schema, status 0: SampleHouse.ifc of jyrkioraskari/IFCtoLBD
// (src/test/resources, Apache-2.0) lost its 14 IfcFurniture so. The
// fixture is cut from it (kept in data/): the project down to its ground
// floor, a wall and two IfcFurniture, each with its faceted shape. The
// products web-ifc meshes and the converter leaves out are named in an
// ERROR, status 3; the wall is converted, its volume web-ifc's. (The
// annotations of AC14-FZK-Haus.ifc, left out too, have no body: they stay
// told by the warning alone, StairWhoseBarEndsMeetIsSolid.)
TEST (IFCBridge_Test, ProductsOfTypesWithoutAReaderAreToldLost)
{
    const QString aSource =
      TornavellTest::Fixture (QStringLiteral ("STEPBridge/data/SampleHouse_furniture_cut.ifc"));
    const TornavellTest::Result anOracle = IFCBridge_Test_WebIfcProducts (aSource);
    ASSERT_EQ (anOracle.myStatus, 0) << (anOracle.myStatus == 2 ? VeltoNpmOracles::Missing ("IFC", "web-ifc") + "\n" : std::string())
                                     << anOracle.myErr.toStdString();
    const QString anIfc4Products[] = { QStringLiteral ("37554"), QStringLiteral ("38397") };
    const QString aWall            = QStringLiteral ("4705");
    double        aWallVolume      = 0.;
    QStringList   aMeshed;
    for (const QString& aLine : anOracle.myOut.split (QLatin1Char ('\n'))) {
        const QStringList aFields = aLine.split (QLatin1Char ('\t'));
        if (aFields.size() > 3 && aFields.front() == QStringLiteral ("M")) {
            aMeshed << aFields[1];
            if (aFields[1] == aWall) {
                aWallVolume = aFields[3].toDouble() * 1e9; // m3 to mm3
            }
        }
    }
    ASSERT_GT (aWallVolume, 0.) << anOracle.myOut.toStdString();

    TornavellTest::User         aUser;
    QTemporaryDir               aDir;
    const QString               aStl    = aDir.path() + QStringLiteral ("/out.stl");
    const TornavellTest::Result aResult = TornavellTest::Convert (aUser.Environment(), aDir.path(), aSource, QStringLiteral ("out.stl"));
    EXPECT_EQ (aResult.myStatus, 3) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("ERROR: IFC: 2 product(s) with a body are of types without an IFC2X3 reader "
                                                         "(the file's schema is IFC4, read as IFC2X3): they are left out, and their shapes "
                                                         "with them: IFCFURNITURE (2: ")))
      << aResult.myErr.toStdString();
    for (const QString& aProduct : anIfc4Products) {
        EXPECT_TRUE (aMeshed.contains (aProduct)) << anOracle.myOut.toStdString();
        EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("#") + aProduct)) << aResult.myErr.toStdString();
    }
    const TornavellTest::StlFigures aFigures = TornavellTest::MeasureStl (aStl);
    ASSERT_TRUE (aFigures.myIsRead);
    EXPECT_NEAR (aFigures.myVolume, aWallVolume, 1e-6 * aWallVolume);
}

// IFC text shares the STEP reader's decoding: a name whose bytes are not
// UTF-8 as a whole (GBK's "\xD4\xB2\xBD\xC7", its first pair well-formed
// UTF-8) is read as ISO 8859-1 byte by byte, and told as the STEP reader
// tells it; the IFC reader once said nothing and took the pair as UTF-8.
// The proxy's name through tornavellconv to OBJ, judged by assimp's reading.
TEST (IFCBridge_Test, NamesNotUTF8AreReadAsISO88591AndTold)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    std::string         aText = IFCBridge_Test_Project ("#51", "");
    aText.replace (aText.find ("'Box'"), 5, "'\xD4\xB2\xBD\xC7'");
    QFile anInput (aDir.path() + QStringLiteral ("/in.ifc"));
    ASSERT_TRUE (anInput.open (QIODevice::WriteOnly));
    anInput.write (aText.data(), static_cast<qint64> (aText.size()));
    anInput.close();
    const QString               anObj = aDir.path() + QStringLiteral ("/out.obj");
    const TornavellTest::Result aResult =
        TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"), { QStringLiteral ("-i"), anInput.fileName(), QStringLiteral ("-e"), anObj },
                            aUser.Environment(), aDir.path());
    const std::string anOut = (aResult.myOut + aResult.myErr).toStdString();
    ASSERT_EQ (aResult.myStatus, 0) << anOut;
    const QString aName = QString::fromUtf8 ("\xC3\x94\xC2\xB2\xC2\xBD\xC3\x87"); // D4 B2 BD C7 in ISO 8859-1
    EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("WARNING: IFC text with bytes that are not UTF-8 is read as ISO 8859-1: ") + aName))
        << anOut;
    const TornavellTest::Result anInfo =
        TornavellTest::Run (QStringLiteral ("assimp"), { QStringLiteral ("info"), anObj }, QProcessEnvironment::systemEnvironment());
    ASSERT_EQ (anInfo.myStatus, 0) << anInfo.myErr.toStdString();
    // assimp draws each node as "\u2514\u2574name (mesh n)".
    const QString aTree = anInfo.myOut.mid (anInfo.myOut.indexOf (QStringLiteral ("Node hierarchy")));
    EXPECT_TRUE (aTree.contains (QChar (0x2574) + aName + QStringLiteral (" (mesh "))) << aTree.toStdString() << anOut;
}
