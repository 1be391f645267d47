// The OBJ and STL plug-ins as the applications load them: their objects,
// options and settings, and conversions through them and tornavellconv.

#include <Velto/tests/common/VeltoLogCapture.hxx>
#include <Velto/tests/common/VeltoNpmOracles.hxx>

#include <Base_ProgressStatus.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_ShapeFactory.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_Vector.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <STL_Reader.hxx>
#include <TornavellLib_Exporter.hxx>
#include <TornavellLib_Importer.hxx>
#include <TornavellTest.hxx>
#include <TornavellTest_Colours.hxx>
#include <TornavellTest_Models.hxx>
#include <TornavellTest_Plugins.hxx>
#include <UZBase_Plugin.hxx>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <BRepCheck_Analyzer.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TCollection_AsciiString.hxx>
#include <TDF_ChildIterator.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <IGESControl_Reader.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <BRep_Tool.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Shape.hxx>
#include <Poly_Triangulation.hxx>
#include <RWObj.hxx>
#include <RWStl.hxx>

#include <assimp/Importer.hpp>
#include <assimp/material.h>
#include <assimp/scene.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>



using velto::Base_ProgressStatus;
using velto::ModelData_Model;
using velto::TornavellLib_Exporter;
using velto::TornavellLib_Importer;
using velto::TornavellLib_PluginObject;

namespace {

struct MeshBridge_Test_Ids
{
    const char* myLibrary;
    QUuid       myPlugin;
    QUuid       myImporter;
    QUuid       myExporter;
    const char* myFormat;
    const char* myIcon;
    const char* myExtension;
    const char* myImporterText;
    const char* myExporterText;
};

const MeshBridge_Test_Ids THE_MeshBridge_Test_OBJ = {
    "libOBJBridge.so", QUuid ("45C2A0F4-9FF6-4125-812A-888424409439"), QUuid ("3BAFD3B1-B3ED-4B97-B396-6218CEBF4D6D"),
    QUuid ("8D6BE5E6-C724-4D69-822E-C11DF1FAAC7F"), "OBJ", "ID_OBJ", ".obj", "OBJ importer", "OBJ exporter"
};
const MeshBridge_Test_Ids THE_MeshBridge_Test_STL = {
    "libSTLBridge.so", QUuid ("81c925ce-d16b-4854-a51c-08da47b7fb41"), QUuid ("823eabbe-9ee7-4ad1-a195-12252fb3623e"),
    QUuid ("ef0714ca-fd0e-4d98-9fd5-94648099af56"), "STL", "ID_STL", ".stl", "Stereolithography importer",
    "Stereolithography exporter"
};

ModelData_Model MeshBridge_Test_TwoParts()
{
    ModelData_Model aModel;
    for (int i = 0; i < 2; ++i) {
        const velto::ModelData_Point aPoints[] = { { 10. * i, 0., 0. }, { 10. * i + 10., 0., 0. }, { 10. * i, 10., 0. } };
        velto::ModelData_IndexedTriangleSet aSet ((velto::ModelData_BaseObject::initialized()));
        aSet.AddCoordinates (aPoints, 3);
        aModel.AddRoot (velto::ModelData_Part (velto::ModelData_PolyRepresentation (aSet),
                                               velto::Base_UTF16String (i == 0 ? "first" : "second")));
    }
    return aModel;
}

} // namespace

TEST (MeshBridge_Test, RootObjectsAndObjects)
{
    for (const MeshBridge_Test_Ids* anIds : { &THE_MeshBridge_Test_OBJ, &THE_MeshBridge_Test_STL }) {
        const auto aPlugin = TornavellTest::LoadPlugin (anIds->myLibrary);
        ASSERT_TRUE (aPlugin);
        EXPECT_EQ (aPlugin->ID(), anIds->myPlugin);
        EXPECT_EQ (aPlugin->IDs(), QList<QUuid> ({ anIds->myImporter, anIds->myExporter }));
        EXPECT_EQ (aPlugin->Description (anIds->myImporter), QString::fromLatin1 (anIds->myImporterText));
        EXPECT_EQ (aPlugin->Description (anIds->myExporter), QString::fromLatin1 (anIds->myExporterText));
        QQmlEngine anEngine;
        for (const QUuid& anId : { anIds->myImporter, anIds->myExporter }) {
            const auto anObject = std::dynamic_pointer_cast<velto::TornavellLib_Tornavell> (aPlugin->Create (anId));
            ASSERT_TRUE (anObject) << anIds->myLibrary;
            EXPECT_EQ (anObject->Format(), QString::fromLatin1 (anIds->myFormat));
            EXPECT_EQ (anObject->DisplayName(), QString::fromLatin1 (anIds->myFormat));
            EXPECT_EQ (anObject->IconId(), QString::fromLatin1 (anIds->myIcon));
            EXPECT_EQ (anObject->FileExtensions(), QStringList (QString::fromLatin1 (anIds->myExtension)));
            EXPECT_TRUE (anObject->HasOptions());
            const bool    isImporter = anId == anIds->myImporter;
            const QString aPage = QStringLiteral ("qml/desktop/options/") + QString::fromLatin1 (anIds->myFormat)
                                + (isImporter ? QStringLiteral ("Bridge_ImporterOptions.qml") : QStringLiteral ("Bridge_ExporterOptions.qml"));
            EXPECT_TRUE (QFile::exists (QStringLiteral (":/") + aPage)) << aPage.toStdString();
            std::unique_ptr<QQmlComponent> aComponent (anObject->OptionsComponent (&anEngine));
            ASSERT_TRUE (aComponent);
            EXPECT_EQ (aComponent->url(), QUrl (QStringLiteral ("qrc:/") + aPage));
            if (isImporter) {
                EXPECT_EQ (std::dynamic_pointer_cast<TornavellLib_Importer> (anObject)->PreferableRepresentationMask(), 112);
            } else {
                EXPECT_FALSE (std::dynamic_pointer_cast<TornavellLib_Exporter> (anObject)->CheckBRepRep());
            }
        }
    }
}

// Defaults, the settings round trip and the options page for all four objects.
TEST (MeshBridge_Test, SettingsAndPages)
{
    const auto anOBJ = TornavellTest::LoadPlugin (THE_MeshBridge_Test_OBJ.myLibrary);
    const auto anSTL = TornavellTest::LoadPlugin (THE_MeshBridge_Test_STL.myLibrary);
    ASSERT_TRUE (anOBJ && anSTL);
    const struct
    {
        std::shared_ptr<TornavellLib_PluginObject> myObject;
        std::map<QString, QString>                 myDefaults;
        QString                                    myStored;
        std::map<QString, QVariant>                myPage;
    } aCases[] = {
        { std::dynamic_pointer_cast<TornavellLib_PluginObject> (anOBJ->Create (THE_MeshBridge_Test_OBJ.myExporter)),
          { { "normals.mode", "true" }, { "mtlgeneration.mode", "true" }, { "overrideduplicatenames.mode", "true" },
            { "units", "0" }, { "replaceSpacesInNames", "false" } },
          "normals.mode=false\nmtlgeneration.mode=false\noverrideduplicatenames.mode=false\nunits=4\nreplaceSpacesInNames=true\n",
          { { "saveNormals", false }, { "generateMtlFile", false }, { "overrideDuplicateNames", false }, { "unitIndex", 4 },
            { "replaceSpacesInNames", true } } },
        { std::dynamic_pointer_cast<TornavellLib_PluginObject> (anOBJ->Create (THE_MeshBridge_Test_OBJ.myImporter)),
          { { "units", "0" }, { "enforceGrouping", "false" } },
          "units=3\nenforceGrouping=true\n",
          { { "unitIndex", 3 }, { "enforceGrouping", true } } },
        { std::dynamic_pointer_cast<TornavellLib_PluginObject> (anSTL->Create (THE_MeshBridge_Test_STL.myExporter)),
          { { "ascii.mode", "false" }, { "units", "0" }, { "ismultiPart.mode", "true" } },
          "ascii.mode=true\nunits=10\nismultiPart.mode=false\n",
          { { "isAscii", true }, { "unitIndex", 10 }, { "ismultiPart", false } } },
        { std::dynamic_pointer_cast<TornavellLib_PluginObject> (anSTL->Create (THE_MeshBridge_Test_STL.myImporter)),
          { { "units", "0" } }, "units=3\n", { { "unitIndex", 3 } } },
    };
    for (const auto& aCase : aCases) {
        ASSERT_TRUE (aCase.myObject);
        EXPECT_EQ (TornavellTest::SettingsOf (*aCase.myObject), aCase.myDefaults);
        TornavellTest::ReadSettings (*aCase.myObject, aCase.myStored);
        const auto aStored = TornavellTest::SettingsOf (*aCase.myObject);
        EXPECT_NE (aStored, aCase.myDefaults);
        QObject aPage;
        aCase.myObject->Reset (&aPage);
        for (const auto& aProperty : aCase.myPage) {
            EXPECT_EQ (aPage.property (aProperty.first.toLatin1().constData()).toString(), aProperty.second.toString())
                << aProperty.first.toStdString();
        }
        // A missing key gives the default; the page gives its values back.
        TornavellTest::ReadSettings (*aCase.myObject, QString());
        EXPECT_EQ (TornavellTest::SettingsOf (*aCase.myObject), aCase.myDefaults);
        aCase.myObject->Synch (&aPage);
        EXPECT_EQ (TornavellTest::SettingsOf (*aCase.myObject), aStored);
    }

    // A stored unit outside the table would read past it: the default, with a WARNING.
    const auto anImporter = std::dynamic_pointer_cast<TornavellLib_PluginObject> (anSTL->Create (THE_MeshBridge_Test_STL.myImporter));
    VeltoTest::LogCapture aLog;
    TornavellTest::ReadSettings (*anImporter, QStringLiteral ("units=11\n"));
    EXPECT_EQ (TornavellTest::SettingsOf (*anImporter).at (QStringLiteral ("units")), QStringLiteral ("0"));
    EXPECT_EQ (aLog.Count ("units"), 1u) << aLog.All();
}

// What the options make the readers and writers do.
TEST (MeshBridge_Test, OptionsReachReadersAndWriters)
{
    const auto anSTL = TornavellTest::LoadPlugin (THE_MeshBridge_Test_STL.myLibrary);
    const auto anOBJ = TornavellTest::LoadPlugin (THE_MeshBridge_Test_OBJ.myLibrary);
    ASSERT_TRUE (anSTL && anOBJ);
    QTemporaryDir       aDir;
    Base_ProgressStatus aStatus;
    const ModelData_Model aModel = MeshBridge_Test_TwoParts();

    // No stored settings: binary STL (one header and one count: every
    // body's facets in one solid), millimetres.
    const auto anSTLExporter = std::dynamic_pointer_cast<TornavellLib_Exporter> (anSTL->Create (THE_MeshBridge_Test_STL.myExporter));
    const QString aBinary = aDir.path() + QStringLiteral ("/out.stl");
    ASSERT_TRUE (anSTLExporter->Transfer (aBinary, const_cast<ModelData_Model&> (aModel), aStatus));
    EXPECT_EQ (QFileInfo (aBinary).size(), 84 + 2 * 50);
    const auto anSTLImporter = std::dynamic_pointer_cast<TornavellLib_Importer> (anSTL->Create (THE_MeshBridge_Test_STL.myImporter));
    {
        ModelData_Model aBack;
        ASSERT_TRUE (anSTLImporter->Transfer (aBinary, aBack, aStatus));
        EXPECT_EQ (aBack.NumberOfRoots(), 1u);
    }
    // ascii.mode=true: text, and the page shows "Text".
    TornavellTest::ReadSettings (*anSTLExporter, QStringLiteral ("ascii.mode=true\n"));
    const QString aText = aDir.path() + QStringLiteral ("/text.stl");
    ASSERT_TRUE (anSTLExporter->Transfer (aText, const_cast<ModelData_Model&> (aModel), aStatus));
    EXPECT_TRUE (TornavellTest::ReadText (aText).startsWith (QStringLiteral ("solid first\n")));
    QObject aPage;
    anSTLExporter->Reset (&aPage);
    EXPECT_EQ (aPage.property ("isAscii"), QVariant (true));

    // units=3: the importer reads inches.
    TornavellTest::ReadSettings (*anSTLImporter, QStringLiteral ("units=3\n"));
    {
        ModelData_Model aBack;
        ASSERT_TRUE (anSTLImporter->Transfer (aText, aBack, aStatus));
        const auto& aPart = static_cast<const velto::ModelData_Part&> (*[&] {
            ModelData_Model::ElementIterator anIt (aBack);
            return &anIt.Next();
        }());
        const auto& aSet = static_cast<const velto::ModelData_IndexedTriangleSet&> (
            aPart.PolyRepresentation (velto::ModelData_RM_Any).Get().Element (0));
        EXPECT_DOUBLE_EQ (aSet.Coordinate (0, 1).X(), 254.);
    }

    // No stored settings: OBJ with normals, the MTL file and distinct names, in millimetres.
    const auto anOBJExporter = std::dynamic_pointer_cast<TornavellLib_Exporter> (anOBJ->Create (THE_MeshBridge_Test_OBJ.myExporter));
    const QString anObj = aDir.path() + QStringLiteral ("/out.obj");
    ASSERT_TRUE (anOBJExporter->Transfer (anObj, const_cast<ModelData_Model&> (aModel), aStatus));
    const QString anObjText = TornavellTest::ReadText (anObj);
    EXPECT_TRUE (anObjText.contains (QStringLiteral ("mtllib out.mtl\n")));
    EXPECT_TRUE (anObjText.contains (QStringLiteral ("v 20.000000 0.000000 0.000000\n")));
    EXPECT_TRUE (QFile::exists (aDir.path() + QStringLiteral ("/out.mtl")));
    const auto anOBJImporter = std::dynamic_pointer_cast<TornavellLib_Importer> (anOBJ->Create (THE_MeshBridge_Test_OBJ.myImporter));
    ModelData_Model aBack;
    ASSERT_TRUE (anOBJImporter->Transfer (anObj, aBack, aStatus));
    EXPECT_EQ (aBack.NumberOfRoots(), 2u);
}

// Two fillets of trj8_b1-ec-214.stp (Open-Cascade-SAS/OCCT data/step, LGPL
// 2.1 with the OCCT exception: tubes of 1.5 mm radius along long arcs, as
// the kit's STEP reader makes them) through the converter's mesh writers,
// read by OCCT: their triangles stood steeply across the tubes, 3.4 % more
// area than the faces (the whole part's STL 0.76 %, one face 38 %).
TEST (MeshBridge_Test, MeshesOfFilletsKeepTheirArea)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QByteArray    aTests  = qgetenv ("VELTO_TESTS_DIR");
    const QString       aSource = (aTests.isEmpty() ? QStringLiteral ("Tornavell/tests") : QString::fromLocal8Bit (aTests))
                          + QStringLiteral ("/../../Velto/tests/data/AlgoMesh/trj8_fillets.brep");
    TopoDS_Shape aShape;
    BRep_Builder aBuilder;
    ASSERT_TRUE (BRepTools::Read (aShape, aSource.toLocal8Bit().constData(), aBuilder));
    GProp_GProps aProps;
    BRepGProp::SurfaceProperties (aShape, aProps, 1e-9);
    const double anArea = aProps.Mass();
    const QString aStl = aDir.path() + QStringLiteral ("/out.stl");
    const QString anObj = aDir.path() + QStringLiteral ("/out.obj");
    const TornavellTest::Result aResult =
        TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                            { QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), aStl, anObj }, aUser.Environment(), aDir.path());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    for (const QString& aPath : { aStl, anObj }) {
        SCOPED_TRACE (aPath.toStdString());
        const opencascade::handle<Poly_Triangulation> aMesh = aPath.endsWith (QStringLiteral (".stl"))
                                                                  ? RWStl::ReadFile (aPath.toLocal8Bit().constData())
                                                                  : RWObj::ReadFile (aPath.toLocal8Bit().constData());
        ASSERT_FALSE (aMesh.IsNull());
        double aMeshArea = 0.;
        for (int t = 1; t <= aMesh->NbTriangles(); ++t) {
            int n1, n2, n3;
            aMesh->Triangle (t).Get (n1, n2, n3);
            const gp_Pnt aP1 = aMesh->Node (n1);
            aMeshArea += 0.5 * gp_Vec (aP1, aMesh->Node (n2)).Crossed (gp_Vec (aP1, aMesh->Node (n3))).Magnitude();
        }
        EXPECT_NEAR (aMeshArea, anArea, 0.02 * anArea);
    }
}

// Names holding line ends, and one ending in a backslash (which joins an
// OBJ line to the next), through the converter's writers of line-based
// text: each name stays on its line, written with blanks, and the writer
// says so once. OCCT reads every triangle of the OBJ file (it read 175 of
// 180 of a STEP sample's names), meshio the ASCII STL file (it refused the
// line that began with the name's second half), and the SAT file reads
// back with the name whole. The other line-based writers keep such names
// on their lines too: STEP and IFC encode the line end, IGES and XT write
// a blank, VRML and DXF names keep to letters, digits and underscores.
TEST (MeshBridge_Test, NamesWithLineEndsStayOnTheirLines)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aSource = aDir.path() + QStringLiteral ("/names.xml");
    {
        ModelData_Model aModel;
        const char* THE_NAMES[] = { "line one\nline two", "carriage\r\nreturn", "ends in a\\" };
        for (int i = 0; i < 3; ++i) {
            const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (gp_Pnt (20. * i, 0., 0.), 10., 10., 10.).Shape();
            aModel.AddRoot (velto::ModelData_Part (velto::ModelData_BRepRepresentation (velto::ModelData_ShapeFactory::Create (aBox)),
                                                   velto::Base_UTF16String (THE_NAMES[i])));
        }
        ASSERT_TRUE (aModel.Save (velto::Base_UTF16String (aSource.toUtf8().constData())));
    }
    const QString aSettings = aDir.path() + QStringLiteral ("/ascii.ini");
    ASSERT_TRUE (TornavellTest::WriteText (aSettings, QStringLiteral ("[%7Bef0714ca-fd0e-4d98-9fd5-94648099af56%7D]\nascii.mode=true\n")));
    QStringList aTargets;
    for (const char* aWriter : { "obj", "stl", "sat", "x_t", "igs", "stp", "wrl", "dxf" }) {
        aTargets << aDir.path() + QStringLiteral ("/out.") + QLatin1String (aWriter);
    }
    const TornavellTest::Result aResult =
        TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                            QStringList { QStringLiteral ("-s"), aSettings, QStringLiteral ("-i"), aSource, QStringLiteral ("-e") } + aTargets,
                            aUser.Environment(), aDir.path());
    const QString aConsole = aResult.myOut + aResult.myErr;
    ASSERT_EQ (aResult.myStatus, 0) << aConsole.toStdString();
    for (const char* aLine : { "OBJ writer: a name holding line ends, or ending in a backslash, is written with blanks in their places",
                               "STL writer: a name holding line ends is written with blanks in their places",
                               "SAT writer: a text holding line ends is written with blanks in their places" }) {
        EXPECT_EQ (aConsole.count (QString::fromUtf8 (aLine)), 1) << aConsole.toStdString();
    }
    for (const QString& aTarget : aTargets) {
        SCOPED_TRACE (aTarget.toStdString());
        const QString aText = TornavellTest::ReadText (aTarget);
        ASSERT_FALSE (aText.isEmpty());
        for (const char* aSecondHalf : { "line two", "return" }) {
            EXPECT_FALSE (aText.contains (QRegularExpression (QStringLiteral ("(^|[\r\n])") + QLatin1String (aSecondHalf))));
        }
    }

    // 3 boxes of 12 triangles.
    const opencascade::handle<Poly_Triangulation> anObj = RWObj::ReadFile (aTargets[0].toLocal8Bit().constData());
    ASSERT_FALSE (anObj.IsNull());
    EXPECT_EQ (anObj->NbTriangles(), 36);
    const QString aMeshio = aTargets[1] + QStringLiteral (".meshio");
    const std::string aCommand = "/usr/bin/python3 -W ignore -c \"import meshio, sys; m = meshio.read(sys.argv[1]); "
                                 "print(sum(len(c.data) for c in m.cells))\" '"
                               + aTargets[1].toStdString() + "' > '" + aMeshio.toStdString() + "' 2>&1";
    EXPECT_EQ (std::system (aCommand.c_str()), 0) << TornavellTest::ReadText (aMeshio).toStdString();
    EXPECT_EQ (TornavellTest::ReadText (aMeshio).trimmed(), QStringLiteral ("36"));

    // The SAT file as our reader takes it, written on as STEP for OCCT.
    const QString aBack = aDir.path() + QStringLiteral ("/back.stp");
    const TornavellTest::Result aRead = TornavellTest::Convert (aUser.Environment(), aDir.path(), aTargets[2], QStringLiteral ("back.stp"));
    ASSERT_EQ (aRead.myStatus, 0) << aRead.myOut.toStdString() << aRead.myErr.toStdString();
    STEPCAFControl_Reader aReader;
    aReader.SetNameMode (true);
    Handle (TDocStd_Document) aDoc;
    XCAFApp_Application::GetApplication()->NewDocument ("MDTV-XCAF", aDoc);
    ASSERT_EQ (aReader.ReadFile (aBack.toLocal8Bit().constData()), IFSelect_RetDone);
    ASSERT_TRUE (aReader.Transfer (aDoc));
    std::set<std::string> aNames;
    TDF_LabelSequence     aLabels;
    XCAFDoc_DocumentTool::ShapeTool (aDoc->Main())->GetFreeShapes (aLabels);
    for (const TDF_Label& aLabel : aLabels) {
        for (TDF_ChildIterator anIt (aLabel, true); anIt.More(); anIt.Next()) {
            Handle (TDataStd_Name) aName;
            if (anIt.Value().FindAttribute (TDataStd_Name::GetID(), aName)) {
                aNames.insert (TCollection_AsciiString (aName->Get()).ToCString());
            }
        }
        Handle (TDataStd_Name) aName;
        if (aLabel.FindAttribute (TDataStd_Name::GetID(), aName)) {
            aNames.insert (TCollection_AsciiString (aName->Get()).ToCString());
        }
    }
    XCAFApp_Application::GetApplication()->Close (aDoc);
    EXPECT_EQ (aNames.count ("line one line two"), 1u) << ::testing::PrintToString (aNames);
    EXPECT_EQ (aNames.count ("carriage  return"), 1u) << ::testing::PrintToString (aNames);
}

// Every shared OBJ and STL file converts through the command-line converter.
TEST (MeshBridge_Test, ConverterConvertsEveryFile)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    QStringList         anInputs;
    for (const QString& aFolder : { QStringLiteral ("stl"), QStringLiteral ("obj") }) {
        const QDir aData (TornavellTest::DataPath (aFolder));
        for (const QString& aName : aData.entryList ({ QStringLiteral ("*.stl"), QStringLiteral ("*.STL"), QStringLiteral ("*.obj") }, QDir::Files)) {
            anInputs << aData.filePath (aName);
        }
    }
    ASSERT_GE (anInputs.size(), 11);
    for (const QString& anInput : anInputs) {
        const QString anOut = aDir.path() + QStringLiteral ("/") + QFileInfo (anInput).completeBaseName()
                            + (anInput.endsWith (QStringLiteral (".obj")) ? QStringLiteral (".stl") : QStringLiteral (".obj"));
        const TornavellTest::Result aResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                                  { QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), anOut },
                                                                  aUser.Environment(), aDir.path());
        EXPECT_EQ (aResult.myStatus, 0) << anInput.toStdString() << "\n" << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        EXPECT_GT (QFileInfo (anOut).size(), 84) << anOut.toStdString();
    }
    // motor.stl to OBJ read back with as many triangles.
    const QString anObj = aDir.path() + QStringLiteral ("/motor.obj");
    ASSERT_TRUE (QFile::exists (anObj));
    EXPECT_EQ (TornavellTest::ReadText (anObj).count (QStringLiteral ("\nf ")), 13506);
    // spider.obj to STL: 1,368 triangles, of which the 56 without area are
    // not written.
    velto::STL_Reader aReader;
    ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String ((aDir.path() + QStringLiteral ("/spider.stl")).toStdString())));
    ModelData_Model aSpider;
    ASSERT_TRUE (aReader.Transfer (aSpider));
    size_t aTriangles = 0;
    for (ModelData_Model::ElementIterator anIt (aSpider); anIt.HasNext();) {
        const auto& aPart = static_cast<const velto::ModelData_Part&> (anIt.Next());
        aTriangles += static_cast<size_t> (static_cast<const velto::ModelData_IndexedTriangleSet&> (
            aPart.PolyRepresentation (velto::ModelData_RM_Any).Get().Element (0)).NumberOfFaces());
    }
    EXPECT_EQ (aTriangles, 1368u - 56u);
}

namespace {

//! A 100 x 200 x 50 mm box placed by a mapped item whose operator is
//! left-handed (its first axis is -X): a legal mirror.
const char* const THE_MeshBridge_Test_MirroredIfc =
    "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('m.ifc','',(''),(''),'','','');\n"
    "FILE_SCHEMA(('IFC2X3'));\nENDSEC;\nDATA;\n"
    "#1=IFCPROJECT('0YvctVUKr0kugbFTf53O9L',$,'P',$,$,$,$,(#20),#10);\n"
    "#10=IFCUNITASSIGNMENT((#11));\n#11=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\n"
    "#20=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-5,#21,$);\n"
    "#21=IFCAXIS2PLACEMENT3D(#22,$,$);\n#22=IFCCARTESIANPOINT((0.,0.,0.));\n"
    "#30=IFCSITE('1YvctVUKr0kugbFTf53O9L',$,'Site',$,$,#31,$,$,.ELEMENT.,$,$,$,$,$);\n#31=IFCLOCALPLACEMENT($,#21);\n"
    "#40=IFCRELAGGREGATES('2YvctVUKr0kugbFTf53O9L',$,$,$,#1,(#30));\n"
    "#70=IFCBUILDINGELEMENTPROXY('3YvctVUKr0kugbFTf53O9L',$,'Mirrored',$,$,#71,#80,$,$);\n#71=IFCLOCALPLACEMENT(#31,#21);\n"
    "#80=IFCPRODUCTDEFINITIONSHAPE($,$,(#81));\n#81=IFCSHAPEREPRESENTATION(#20,'Body','MappedRepresentation',(#302));\n"
    "#82=IFCEXTRUDEDAREASOLID(#83,#21,#86,50.);\n#83=IFCRECTANGLEPROFILEDEF(.AREA.,$,#84,100.,200.);\n"
    "#84=IFCAXIS2PLACEMENT2D(#85,$);\n#85=IFCCARTESIANPOINT((100.,0.));\n#86=IFCDIRECTION((0.,0.,1.));\n"
    "#90=IFCRELCONTAINEDINSPATIALSTRUCTURE('4YvctVUKr0kugbFTf53O9L',$,$,$,(#70),#30);\n"
    "#300=IFCREPRESENTATIONMAP(#21,#301);\n#301=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#82));\n"
    "#302=IFCMAPPEDITEM(#300,#304);\n#304=IFCCARTESIANTRANSFORMATIONOPERATOR3D(#305,#306,#22,1.,#307);\n"
    "#305=IFCDIRECTION((-1.,0.,0.));\n#306=IFCDIRECTION((0.,1.,0.));\n#307=IFCDIRECTION((0.,0.,1.));\n"
    "ENDSEC;\nEND-ISO-10303-21;\n";

//! The volume a closed mesh encloses, positive when its triangles face
//! outward.
double MeshBridge_Test_SignedVolume (const Handle (Poly_Triangulation)& theMesh)
{
    double aVolume = 0.;
    for (int t = 1; t <= theMesh->NbTriangles(); ++t) {
        int i1, i2, i3;
        theMesh->Triangle (t).Get (i1, i2, i3);
        aVolume += theMesh->Node (i1).XYZ().Dot (theMesh->Node (i2).XYZ().Crossed (theMesh->Node (i3).XYZ())) / 6.;
    }
    return aVolume;
}



//! How a row of the mirrored-instance test reads the converter's output:
//! with OCCT's readers, through assimp (turned into binary STL, which OCCT
//! reads; assimp's ASCII STL has blank lines that OCCT refuses) or with
//! rhino3dm, which gives the volume itself.
enum MeshBridge_Test_Reader { MeshBridge_Test_ByOCCT, MeshBridge_Test_ByAssimp, MeshBridge_Test_ByRhino };

//! rhino3dm's volume and box volume of a 3dm file's meshes.
bool MeshBridge_Test_RhinoVolume (const QString& theFile, double& theVolume, double& theBox, std::string& theError)
{
    const QString aModules = QString::fromStdString (VeltoNpmOracles::NodeModules ("Rhino"));
    const QByteArray aTests  = qgetenv ("VELTO_TESTS_DIR");
    const QString    aScript = (aTests.isEmpty() ? QStringLiteral ("Tornavell/tests") : QString::fromLocal8Bit (aTests))
                           + QStringLiteral ("/../../Rhino/tests/common/rhino_volume.js");
    QProcessEnvironment anEnv = QProcessEnvironment::systemEnvironment();
    anEnv.insert (QStringLiteral ("NODE_PATH"), aModules);
    const TornavellTest::Result aResult = TornavellTest::Run (QStringLiteral ("node"), { aScript, theFile }, anEnv, QDir::currentPath());
    const QStringList           aWords  = aResult.myOut.trimmed().split (QLatin1Char (' '));
    if (aResult.myStatus != 0 || aWords.size() != 2) {
        theError = (aResult.myStatus == 2 ? VeltoNpmOracles::Missing ("Rhino", "rhino3dm") + "\n" : std::string())
                 + (aResult.myOut + aResult.myErr).toStdString();
        return false;
    }
    theVolume = aWords[0].toDouble();
    theBox    = aWords[1].toDouble();
    return true;
}

} // namespace

// A mirrored instance written by every writer that places mesh points
// itself: the writers reverse its triangles, so that an independent reader
// finds the box's volume enclosed by outward-facing triangles. The unit and
// axes of DXF and 3dm are their writers' own: there the volume is that of
// the meshes' box.
TEST (MeshBridge_Test, MirroredInstanceFacesOutward)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       anInput = aDir.path() + QStringLiteral ("/mirrored.ifc");
    ASSERT_TRUE (TornavellTest::WriteText (anInput, QString::fromLatin1 (THE_MeshBridge_Test_MirroredIfc)));
    static const struct
    {
        const char*            myExtension;
        MeshBridge_Test_Reader myReader;
    } THE_CASES[] = { { "stl", MeshBridge_Test_ByOCCT },
                      { "obj", MeshBridge_Test_ByOCCT },
                      { "dxf", MeshBridge_Test_ByAssimp },
                      { "3dm", MeshBridge_Test_ByRhino } };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myExtension);
        const QString anOut = aDir.path() + QStringLiteral ("/mirrored.") + QLatin1String (aCase.myExtension);
        const TornavellTest::Result aResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                                  { QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), anOut },
                                                                  aUser.Environment(), aDir.path());
        ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        double aVolume = 0., aBox = 100. * 200. * 50.; // millimetres, as the IFC file gives them
        if (aCase.myReader == MeshBridge_Test_ByRhino) {
            std::string anError;
            ASSERT_TRUE (MeshBridge_Test_RhinoVolume (anOut, aVolume, aBox, anError)) << anError;
        } else {
            QString aRead = anOut;
            if (aCase.myReader == MeshBridge_Test_ByAssimp) {
                aRead = anOut + QStringLiteral (".stl");
                const TornavellTest::Result anAssimp =
                    TornavellTest::Run (QStringLiteral ("assimp"), { QStringLiteral ("export"), anOut, aRead, QStringLiteral ("-fstlb") },
                                        QProcessEnvironment::systemEnvironment(), aDir.path());
                ASSERT_EQ (anAssimp.myStatus, 0) << anAssimp.myOut.toStdString() << anAssimp.myErr.toStdString();
            }
            const QByteArray aPath = aRead.toLocal8Bit();
            const Handle (Poly_Triangulation) aMesh =
                aRead.endsWith (QStringLiteral (".stl")) ? RWStl::ReadFile (aPath.constData()) : RWObj::ReadFile (aPath.constData());
            ASSERT_FALSE (aMesh.IsNull());
            EXPECT_EQ (aMesh->NbTriangles(), 12);
            aVolume = MeshBridge_Test_SignedVolume (aMesh);
            if (aCase.myReader == MeshBridge_Test_ByAssimp) {
                Bnd_Box aBounds;
                for (int i = 1; i <= aMesh->NbNodes(); ++i) {
                    aBounds.Add (aMesh->Node (i));
                }
                double aMin[3], aMax[3];
                aBounds.Get (aMin[0], aMin[1], aMin[2], aMax[0], aMax[1], aMax[2]);
                aBox = (aMax[0] - aMin[0]) * (aMax[1] - aMin[1]) * (aMax[2] - aMin[2]);
            }
        }
        EXPECT_GT (aBox, 0.);
        EXPECT_NEAR (aVolume, aBox, 1e-6 * aBox);
    }
}

namespace {

//! A 2 x 3 x 4 box's corners, then (1, 0, 0) on an edge, the centre and
//! (5, 0, 0) on the line of that edge.
const char* const THE_MeshBridge_Test_NoAreaPoints =
    "v 0 0 0\nv 2 0 0\nv 0 3 0\nv 2 3 0\nv 0 0 4\nv 2 0 4\nv 0 3 4\nv 2 3 4\nv 1 0 0\nv 1 1.5 2\nv 5 0 0\n";

//! The box's 12 triangles, outward, with triangles of no area among them:
//! two with equal corners, two with corners in a line (one of them on a
//! side two faces share).
const char* const THE_MeshBridge_Test_BoxWithNoArea =
    "f 1 3 2\nf 2 3 4\nf 1 1 2\nf 5 6 7\nf 6 8 7\nf 1 9 2\nf 1 2 5\nf 2 6 5\nf 3 7 4\nf 4 7 4\nf 4 7 8\n"
    "f 1 5 3\nf 3 5 7\nf 1 10 8\nf 2 4 6\nf 4 8 6\n";

//! Two triangles touching at corner 9 only; the line 1, 11, 9 runs a side
//! of each and is all that links them.
const char* const THE_MeshBridge_Test_LinkOfNoArea = "f 1 9 3\nf 9 11 5\nf 1 11 9\n";

int MeshBridge_Test_Count (const TopoDS_Shape& theShape, TopAbs_ShapeEnum theType)
{
    TopTools_IndexedMapOfShape aMap;
    TopExp::MapShapes (theShape, theType, aMap);
    return aMap.Extent();
}

} // namespace

// Meshes with triangles of no area through tornavellconv to BRep and IGES,
// read back by OCCT: the triangles of no area are left out with one
// WARNING, the rest of the mesh keeps its solid or its shells, no shell or
// solid is empty, and the writers take the bodies whole.
TEST (MeshBridge_Test, TrianglesOfNoAreaAreLeftOutOfBodies)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aBox  = aDir.path() + QStringLiteral ("/box.obj");
    const QString       aLink = aDir.path() + QStringLiteral ("/link.obj");
    ASSERT_TRUE (TornavellTest::WriteText (aBox, QString::fromLatin1 (THE_MeshBridge_Test_NoAreaPoints)
                                                     + QString::fromLatin1 (THE_MeshBridge_Test_BoxWithNoArea)));
    ASSERT_TRUE (TornavellTest::WriteText (aLink, QString::fromLatin1 (THE_MeshBridge_Test_NoAreaPoints)
                                                      + QString::fromLatin1 (THE_MeshBridge_Test_LinkOfNoArea)));
    const struct
    {
        QString myInput;
        int     myLeftOut;
        int     mySolids;
        int     myShells; //!< as the BRep file holds them; IGES keeps open faces out of shells
        int     myFaces;
        double  myVolume;
    } THE_CASES[] = {
        { aBox, 4, 1, 1, 12, 24. },
        { aLink, 1, 0, 2, 2, 0. },
        // STL points are not shared, the triangles join where their corners
        // meet: the spider's closed parts are solids, 4 pieces stay open.
        { TornavellTest::DataPath (QStringLiteral ("stl/Spider_ascii.stl")), 56, 14, 18, 1312, 9.479288534872186 },
    };
    for (const auto& aCase : THE_CASES) {
        for (const char* anExtension : { "brep", "igs" }) {
            SCOPED_TRACE (aCase.myInput.toStdString() + " to " + anExtension);
            const QString anOut = aDir.path() + QStringLiteral ("/out.") + QLatin1String (anExtension);
            QFile::remove (anOut);
            const TornavellTest::Result aResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                                      { QStringLiteral ("-i"), aCase.myInput, QStringLiteral ("-e"), anOut },
                                                                      aUser.Environment(), aDir.path());
            const std::string aConsole = aResult.myOut.toStdString() + aResult.myErr.toStdString();
            EXPECT_EQ (aResult.myStatus, 0) << aConsole;
            EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("ERROR"))) << aConsole;
            EXPECT_EQ (aResult.myErr.count (QStringLiteral ("WARNING: Mesh to B-rep: %1 triangle(s) of no area were left out")
                                                .arg (aCase.myLeftOut)),
                       1)
                << aConsole;

            TopoDS_Shape aShape;
            const QByteArray aPath = anOut.toLocal8Bit();
            if (QLatin1String (anExtension) == QLatin1String ("brep")) {
                ASSERT_TRUE (BRepTools::Read (aShape, aPath.constData(), BRep_Builder())) << aConsole;
                EXPECT_EQ (MeshBridge_Test_Count (aShape, TopAbs_SHELL), aCase.myShells);
            } else {
                IGESControl_Reader aReader;
                ASSERT_EQ (aReader.ReadFile (aPath.constData()), IFSelect_RetDone) << aConsole;
                aReader.TransferRoots();
                aShape = aReader.OneShape();
            }
            ASSERT_FALSE (aShape.IsNull());
            EXPECT_EQ (MeshBridge_Test_Count (aShape, TopAbs_SOLID), aCase.mySolids);
            EXPECT_EQ (MeshBridge_Test_Count (aShape, TopAbs_FACE), aCase.myFaces);
            for (TopExp_Explorer aShells (aShape, TopAbs_SHELL); aShells.More(); aShells.Next()) {
                EXPECT_TRUE (TopExp_Explorer (aShells.Current(), TopAbs_FACE).More());
            }
            EXPECT_TRUE (BRepCheck_Analyzer (aShape).IsValid());
            if (aCase.mySolids > 0) {
                // Of the solids: the open sheets beside them enclose nothing.
                double aVolume = 0.;
                for (TopExp_Explorer aSolids (aShape, TopAbs_SOLID); aSolids.More(); aSolids.Next()) {
                    GProp_GProps aProps;
                    BRepGProp::VolumeProperties (aSolids.Current(), aProps);
                    aVolume += aProps.Mass();
                }
                EXPECT_NEAR (aVolume, aCase.myVolume, 1e-9 * aCase.myVolume);
            }
        }
    }
}

// The JT writer keeps a mesh's triangles of no area in its mesh (it only
// turns the others to one orientation per shell), so it must not tell them
// as left out: the JT read back to STL still holds them, which the STL
// writer then tells, and OCCT reads the box's 12 triangles.
TEST (MeshBridge_Test, TrianglesOfNoAreaStayInTheJtMesh)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aBox = aDir.path() + QStringLiteral ("/box.obj");
    ASSERT_TRUE (TornavellTest::WriteText (aBox, QString::fromLatin1 (THE_MeshBridge_Test_NoAreaPoints)
                                                     + QString::fromLatin1 (THE_MeshBridge_Test_BoxWithNoArea)));
    const QString aJt  = aDir.path() + QStringLiteral ("/box.jt");
    const QString aStl = aDir.path() + QStringLiteral ("/box.stl");
    const QString aConv = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");

    const TornavellTest::Result aToJt =
        TornavellTest::Run (aConv, { QStringLiteral ("-i"), aBox, QStringLiteral ("-e"), aJt }, aUser.Environment(), aDir.path());
    const std::string aJtConsole = aToJt.myOut.toStdString() + aToJt.myErr.toStdString();
    EXPECT_EQ (aToJt.myStatus, 0) << aJtConsole;
    EXPECT_FALSE (aToJt.myErr.contains (QStringLiteral ("WARNING"))) << aJtConsole;

    const TornavellTest::Result aToStl =
        TornavellTest::Run (aConv, { QStringLiteral ("-i"), aJt, QStringLiteral ("-e"), aStl }, aUser.Environment(), aDir.path());
    const std::string aStlConsole = aToStl.myOut.toStdString() + aToStl.myErr.toStdString();
    EXPECT_EQ (aToStl.myStatus, 0) << aStlConsole;
    EXPECT_EQ (aToStl.myErr.count (QStringLiteral ("WARNING: STL writer: 4 facets of no area")), 1) << aStlConsole;
    const Handle (Poly_Triangulation) aMesh = RWStl::ReadFile (aStl.toLocal8Bit().constData());
    ASSERT_FALSE (aMesh.IsNull()) << aStlConsole;
    EXPECT_EQ (aMesh->NbTriangles(), 12);
}

// The shared OBJ cube cut inside its last face statement (no line end
// after it): the run names the line of the cut as an error and ends with
// losses; the STL holds the faces before the cut, as OCCT reads it.
TEST (MeshBridge_Test, ObjCutInsideAStatementIsAnError)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aWholePath = TornavellTest::DataPath (QStringLiteral ("obj/cube_usemtl.obj"));
    const QByteArray    aWhole = TornavellTest::ReadBytes (aWholePath);
    ASSERT_FALSE (aWhole.isEmpty());
    // the last face statement, cut after its second corner
    const int aLast = aWhole.lastIndexOf ("\nf ") + 1;
    ASSERT_GT (aLast, 0);
    const int aSecond = aWhole.indexOf ("//", aWhole.indexOf ("//", aLast) + 2);
    ASSERT_GT (aSecond, aLast);
    const QByteArray aCut  = aWhole.left (aSecond);
    const int        aLine = aCut.count ('\n') + 1;
    const QString    anInput = aDir.path() + QStringLiteral ("/cut.obj");
    ASSERT_TRUE (TornavellTest::WriteBytes (anInput, aCut));
    const TornavellTest::Result aClean = TornavellTest::Convert (aUser.Environment(), aDir.path(), aWholePath, QStringLiteral ("whole.stl"));
    const TornavellTest::Result aRun   = TornavellTest::Convert (aUser.Environment(), aDir.path(), anInput, QStringLiteral ("cut.stl"));
    const std::string aConsole = (aRun.myOut + aRun.myErr).toStdString();
    EXPECT_EQ (aClean.myStatus, 0) << aClean.myErr.toStdString();
    EXPECT_EQ (aRun.myStatus, 3) << aConsole;
    EXPECT_TRUE (aRun.myErr.contains (QStringLiteral ("  ERROR: OBJ: the file ends inside the statement on line %1, which is incomplete and "
                                                      "has no line end: the file looks truncated; what could be read is kept\n")
                                          .arg (aLine)))
        << aConsole;
    EXPECT_TRUE (aRun.myOut.endsWith (QStringLiteral ("Done, with losses: see the errors above\n"))) << aConsole;
    const Handle (Poly_Triangulation) aFull = RWStl::ReadFile ((aDir.path() + QStringLiteral ("/whole.stl")).toLocal8Bit().constData());
    const Handle (Poly_Triangulation) aLess = RWStl::ReadFile ((aDir.path() + QStringLiteral ("/cut.stl")).toLocal8Bit().constData());
    ASSERT_FALSE (aFull.IsNull());
    ASSERT_FALSE (aLess.IsNull());
    EXPECT_EQ (aLess->NbTriangles(), aFull->NbTriangles() - 1);
}

// A face statement continued on the next line by a backslash at the end of
// its line, as Rhino writes long faces (trimesh's models/wallhole.obj, a
// Rhino export, does so with LF and CRLF line ends alike): read as one
// face, not refused as a face entry that is no number. A material library
// that is not beside the file is told, with the line that names it.
TEST (MeshBridge_Test, ObjContinuedLinesAndMissingLibrariesAreRead)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    for (const char* anEnd : { "\n", "\r\n" }) {
        SCOPED_TRACE (anEnd[0] == '\r' ? "CRLF" : "LF");
        const QString aLineEnd = QLatin1String (anEnd);
        const QString anInput  = aDir.path() + QStringLiteral ("/continued.obj");
        ASSERT_TRUE (TornavellTest::WriteBytes (
            anInput, QStringLiteral ("# a hexagon and a triangle\nmtllib absent.mtl\nv 0 0 0\nv 2 0 0\nv 3 1 0\nv 2 2 0\nv 0 2 0\nv -1 1 0\n"
                                     "usemtl wall\nf 1/0/0 2 3 \\\n4 5 \\ \n6\nf 1 2 4\n")
                         .replace (QStringLiteral ("\n"), aLineEnd)
                         .replace (QStringLiteral ("/0/0"), QString())
                         .toUtf8()));
        const TornavellTest::Result aRun = TornavellTest::Convert (aUser.Environment(), aDir.path(), anInput, QStringLiteral ("continued.stl"));
        const std::string aConsole = (aRun.myOut + aRun.myErr).toStdString();
        EXPECT_EQ (aRun.myStatus, 0) << aConsole;
        EXPECT_TRUE (aRun.myErr.contains (QStringLiteral ("  WARNING: OBJ: line 2: the material library absent.mtl is not in the folder of the file; "
                                                          "its materials are left out\n")))
            << aConsole;
        const Handle (Poly_Triangulation) aMesh = RWStl::ReadFile ((aDir.path() + QStringLiteral ("/continued.stl")).toLocal8Bit().constData());
        ASSERT_FALSE (aMesh.IsNull()) << aConsole;
        EXPECT_EQ (aMesh->NbTriangles(), 4 + 1) << aConsole;
    }
}

// The shared cube's material library with its first colour made "nan inf
// nan": the run names the line of the library, and the colours OCCT reads
// from the written STEP are those of the library without that line, not
// the black or green such numbers gave.
TEST (MeshBridge_Test, ObjMaterialColourThatIsNoNumberIsTold)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QByteArray    anObj = TornavellTest::ReadBytes (TornavellTest::DataPath (QStringLiteral ("obj/cube_usemtl.obj")));
    const QByteArray    aLibrary = TornavellTest::ReadBytes (TornavellTest::DataPath (QStringLiteral ("obj/cube_usemtl.mtl")));
    const QByteArray    aColour = "\nKd 1.000 1.000 1.000";
    ASSERT_TRUE (anObj.contains ("mtllib cube_usemtl.mtl") && aLibrary.indexOf (aColour) > 0);
    const int aLine = aLibrary.left (aLibrary.indexOf (aColour)).count ('\n') + 2;
    std::set<std::string> aColours[2];
    const QByteArray      THE_LIBRARIES[] = { QByteArray (aLibrary).replace (aLibrary.indexOf (aColour), aColour.size(), "\nKd nan inf nan"),
                                              QByteArray (aLibrary).remove (aLibrary.indexOf (aColour), aColour.size()) };
    for (int i = 0; i < 2; ++i) {
        const QString aFolder = aDir.path() + QStringLiteral ("/%1").arg (i);
        ASSERT_TRUE (QDir().mkpath (aFolder));
        ASSERT_TRUE (TornavellTest::WriteBytes (aFolder + QStringLiteral ("/cube.obj"), anObj));
        ASSERT_TRUE (TornavellTest::WriteBytes (aFolder + QStringLiteral ("/cube_usemtl.mtl"), THE_LIBRARIES[i]));
        const TornavellTest::Result aRun = TornavellTest::Convert (aUser.Environment(), aFolder, aFolder + QStringLiteral ("/cube.obj"), QStringLiteral ("cube.step"));
        const std::string aConsole = (aRun.myOut + aRun.myErr).toStdString();
        EXPECT_EQ (aRun.myStatus, 0) << aConsole;
        EXPECT_EQ (aRun.myErr.contains (QStringLiteral ("  WARNING: OBJ: line %1 of the material library %2/cube_usemtl.mtl: \"Kd\" holds a number that is "
                                                        "not finite; the material keeps its value\n")
                                            .arg (aLine)
                                            .arg (aFolder)),
                   i == 0)
            << aConsole;
        ASSERT_TRUE (TornavellTest::StepColours ((aFolder + QStringLiteral ("/cube.step")).toStdString(), aColours[i])) << aConsole;
    }
    EXPECT_FALSE (aColours[0].empty());
    EXPECT_EQ (aColours[0], aColours[1]);
}

// Material names padded with white space, as the test data of trimesh and
// assimp pad them: trimesh's fuze.obj.mtl writes "newmtl\ta-super-duper-
// material\t\t" for its "usemtl a-super-duper-material"; assimp's
// box_mat_with_spaces.obj and space_in_material_name.obj pad the usemtl
// line with blanks their newmtl lacks. Their faces once found no material,
// with no word. The converter's OBJ, as assimp reads it, holds each
// material by its name and colour.
TEST (MeshBridge_Test, MaterialNamesPaddedWithWhiteSpaceAreRead)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    ASSERT_TRUE (TornavellTest::WriteBytes (aDir.path() + QStringLiteral ("/padded.obj"),
                                            "mtllib padded.mtl\no box\nv 0 0 0\nv 1 0 0\nv 0 1 0\nv 0 0 1\n"
                                            "usemtl  Shiny Red   \nf 1 2 3\nusemtl Blue\nf 1 2 4\n"));
    ASSERT_TRUE (TornavellTest::WriteBytes (aDir.path() + QStringLiteral ("/padded.mtl"), "newmtl\tShiny Red\t\t\nKd 1 0 0\nnewmtl Blue \nKd 0 0 1\n"));
    const TornavellTest::Result aRun =
        TornavellTest::Convert (aUser.Environment(), aDir.path(), aDir.path() + QStringLiteral ("/padded.obj"), QStringLiteral ("out.obj"));
    const std::string aConsole = (aRun.myOut + aRun.myErr).toStdString();
    ASSERT_EQ (aRun.myStatus, 0) << aConsole;
    EXPECT_FALSE (aRun.myErr.contains (QStringLiteral ("WARNING"))) << aConsole;
    const QString               aJson    = aDir.path() + QStringLiteral ("/out.json");
    const TornavellTest::Result anAssimp = TornavellTest::Run (
        QStringLiteral ("assimp"), { QStringLiteral ("export"), aDir.path() + QStringLiteral ("/out.obj"), aJson, QStringLiteral ("-fassjson") },
        QProcessEnvironment::systemEnvironment(), aDir.path());
    ASSERT_EQ (anAssimp.myStatus, 0) << anAssimp.myOut.toStdString() << anAssimp.myErr.toStdString();
    // Every material assimp reads but its own default, by name and diffuse colour.
    std::map<std::string, std::array<int, 3>> aMaterials;
    for (const QJsonValue& aMaterial : QJsonDocument::fromJson (TornavellTest::ReadBytes (aJson)).object().value (QStringLiteral ("materials")).toArray()) {
        std::string        aName;
        std::array<int, 3> aDiffuse { -1, -1, -1 };
        for (const QJsonValue& aProperty : aMaterial.toObject().value (QStringLiteral ("properties")).toArray()) {
            const QString aKey = aProperty.toObject().value (QStringLiteral ("key")).toString();
            if (aKey == QStringLiteral ("?mat.name")) {
                aName = aProperty.toObject().value (QStringLiteral ("value")).toString().toStdString();
            } else if (aKey == QStringLiteral ("$clr.diffuse")) {
                const QJsonArray aValue = aProperty.toObject().value (QStringLiteral ("value")).toArray();
                for (int i = 0; i < 3; ++i) {
                    aDiffuse[i] = static_cast<int> (std::lround (aValue.at (i).toDouble() * 255.));
                }
            }
        }
        if (aName != "DefaultMaterial") {
            aMaterials[aName] = aDiffuse;
        }
    }
    const std::map<std::string, std::array<int, 3>> anExpected { { "Shiny Red", { 255, 0, 0 } }, { "Blue", { 0, 0, 255 } } };
    EXPECT_EQ (aMaterials, anExpected) << aConsole;
}

// A normal or texture coordinate of "nan" or "inf" in the shared spider:
// the run names its line, and the converter writes no value it made up for
// it (the OBJ writer wrote NaN as 0, a normal of no length): assimp reads
// from the written OBJ the faces of the undamaged file's, every normal and
// texture coordinate a number, and no normal of no length beyond those the
// undamaged file gives.
TEST (MeshBridge_Test, ObjNormalThatIsNoNumberIsTold)
{
    const QByteArray anObj = TornavellTest::ReadBytes (TornavellTest::DataPath (QStringLiteral ("obj/spider.obj")));
    TornavellTest::User aUser;
    struct Written
    {
        int  myFaces       = 0;
        int  myNoLength    = 0; //!< normals of no length
        bool isAllNumbers  = true;
    };
    const auto aConvert = [&] (const QString& theFolder, const QByteArray& theObj, QString& theErr) {
        Written aWritten;
        const QString anInput = theFolder + QStringLiteral ("/spider.obj");
        EXPECT_TRUE (TornavellTest::WriteBytes (anInput, theObj));
        const TornavellTest::Result aRun = TornavellTest::Convert (aUser.Environment(), theFolder, anInput, QStringLiteral ("out.obj"));
        EXPECT_EQ (aRun.myStatus, 0) << (aRun.myOut + aRun.myErr).toStdString();
        theErr = aRun.myErr;
        const QString aJson = theFolder + QStringLiteral ("/out.json");
        const TornavellTest::Result anAssimp = TornavellTest::Run (
            QStringLiteral ("assimp"), { QStringLiteral ("export"), theFolder + QStringLiteral ("/out.obj"), aJson, QStringLiteral ("-fassjson") },
            QProcessEnvironment::systemEnvironment(), theFolder);
        EXPECT_EQ (anAssimp.myStatus, 0) << anAssimp.myOut.toStdString() << anAssimp.myErr.toStdString();
        const QJsonDocument aDocument = QJsonDocument::fromJson (TornavellTest::ReadBytes (aJson));
        for (const QJsonValue& aMesh : aDocument.object().value (QStringLiteral ("meshes")).toArray()) {
            aWritten.myFaces += aMesh.toObject().value (QStringLiteral ("faces")).toArray().size();
            const QJsonArray aNormals = aMesh.toObject().value (QStringLiteral ("normals")).toArray();
            for (int i = 0; i + 2 < aNormals.size(); i += 3) {
                const double aLength = std::hypot (aNormals[i].toDouble (NAN), aNormals[i + 1].toDouble (NAN), aNormals[i + 2].toDouble (NAN));
                aWritten.isAllNumbers = aWritten.isAllNumbers && std::isfinite (aLength);
                aWritten.myNoLength += aLength < 0.5 ? 1 : 0;
            }
            for (const QJsonValue& aSet : aMesh.toObject().value (QStringLiteral ("texturecoords")).toArray()) {
                for (const QJsonValue& aValue : aSet.toArray()) {
                    aWritten.isAllNumbers = aWritten.isAllNumbers && aValue.isDouble() && std::isfinite (aValue.toDouble());
                }
            }
        }
        return aWritten;
    };
    QTemporaryDir  aWholeDir;
    QString        anErr;
    const Written  aWhole = aConvert (aWholeDir.path(), anObj, anErr);
    ASSERT_GT (aWhole.myFaces, 0);
    const struct
    {
        const char* myKeyword;
        const char* myWord;
    } THE_CASES[] = { { "vn", "nan" }, { "vn", "-inf" }, { "vt", "NaN" }, { "vt", "inf" } };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (std::string (aCase.myKeyword) + " " + aCase.myWord);
        // The first such statement, its first number made the word.
        const QByteArray aStart = "\n" + QByteArray (aCase.myKeyword) + " ";
        const int        aFrom  = anObj.indexOf (aStart);
        ASSERT_GT (aFrom, 0);
        const int aNumber = aFrom + aStart.size() + (anObj[aFrom + aStart.size()] == ' ' ? 1 : 0);
        const int aLine   = anObj.left (aFrom).count ('\n') + 2;
        QTemporaryDir aDir;
        const Written aWritten = aConvert (aDir.path(), QByteArray (anObj).replace (aNumber, anObj.indexOf (' ', aNumber) - aNumber, aCase.myWord), anErr);
        EXPECT_TRUE (anErr.contains (QStringLiteral ("  WARNING: OBJ: 1 normal or texture coordinate statement(s) hold numbers that are not finite, the "
                                                     "first on line %1: \"%2\"; each mesh that uses them is read without its normals or texture "
                                                     "coordinates\n")
                                         .arg (aLine)
                                         .arg (QLatin1String (aCase.myKeyword))))
            << anErr.toStdString();
        EXPECT_FALSE (anErr.contains (QStringLiteral ("no numbers"))) << anErr.toStdString();
        EXPECT_EQ (aWritten.myFaces, aWhole.myFaces);
        EXPECT_TRUE (aWritten.isAllNumbers);
        EXPECT_EQ (aWritten.myNoLength, aWhole.myNoLength);
    }
}

// The shared binary 3DSMaxExport.STL with a float of its facets made NaN or
// an infinity: a vertex coordinate drops its facet, told with the count; a
// normal is not used (the writers take the triangle's own), so nothing is
// told. A vertex coordinate of 1e20 (mm), beyond any model's size, drops its
// facet too, told at error level naming it; one of 1e15 mm is read. The STL
// written, as OCCT reads it, holds every other facet, every node a finite
// number. A facet left out is a loss: the run ends with status 3.
TEST (MeshBridge_Test, BinaryStlFloatsThatAreNotFiniteAreTold)
{
    const QByteArray aWhole = TornavellTest::ReadBytes (TornavellTest::DataPath (QStringLiteral ("stl/3DSMaxExport.STL")));
    ASSERT_EQ (aWhole.size(), 84 + 50 * 2000);
    const float aNaN = std::numeric_limits<float>::quiet_NaN(), anInf = std::numeric_limits<float>::infinity();
    const struct
    {
        const char* myName;
        int         myFacet;
        int         myFloat; //!< 0-2 the normal, 3-11 the vertices
        float       myValue;
        int         myDropped;
        const char* myBeyond = nullptr; //!< the ERROR of a value beyond any model's size
    } THE_CASES[] = {
        { "vertex x NaN", 0, 3, aNaN, 1 },
        { "vertex z inf", 5, 11, anInf, 1 },
        { "vertex y -inf", 1999, 7, -anInf, 1 },
        { "normal NaN", 3, 0, aNaN, 0 },
        { "vertex y 1e20", 5, 7, 1e20f, 1,
          "  ERROR: STL: the vertex of facet 6 of solid 1 'STLEXP Object01' (binary): its coordinate 1e+20 is beyond any model's size: the faces on it are lost "
          "(1 facet(s) left out)\n" },
        { "vertex y 1e15", 5, 7, 1e15f, 0 },
    };
    TornavellTest::User aUser;
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        QTemporaryDir aDir;
        QByteArray    aBytes = aWhole;
        aBytes.replace (84 + 50 * aCase.myFacet + 4 * aCase.myFloat, 4, QByteArray (reinterpret_cast<const char*> (&aCase.myValue), 4));
        const QString anInput = aDir.path() + QStringLiteral ("/damaged.stl");
        ASSERT_TRUE (TornavellTest::WriteBytes (anInput, aBytes));
        const TornavellTest::Result aRun = TornavellTest::Convert (aUser.Environment(), aDir.path(), anInput, QStringLiteral ("out.stl"));
        const std::string           aConsole = (aRun.myOut + aRun.myErr).toStdString();
        const int                   aNonFinite = aCase.myBeyond ? 0 : aCase.myDropped;
        EXPECT_EQ (aRun.myStatus, aCase.myDropped ? 3 : 0) << aConsole;
        EXPECT_EQ (aRun.myErr.count (QStringLiteral ("  ERROR: STL: 1 facet(s) with coordinates that are not finite were left out\n")),
                   aNonFinite)
            << aConsole;
        EXPECT_EQ (aRun.myErr.count (QStringLiteral ("not finite")), aNonFinite) << aConsole;
        EXPECT_EQ (aRun.myErr.count (QStringLiteral ("beyond any model's size")), aCase.myBeyond ? 1 : 0) << aConsole;
        if (aCase.myBeyond) {
            EXPECT_EQ (aRun.myErr.count (QLatin1String (aCase.myBeyond)), 1) << aConsole;
        }
        const Handle (Poly_Triangulation) aMesh = RWStl::ReadFile ((aDir.path() + QStringLiteral ("/out.stl")).toLocal8Bit().constData());
        ASSERT_FALSE (aMesh.IsNull()) << aConsole;
        EXPECT_EQ (aMesh->NbTriangles(), 2000 - aCase.myDropped) << aConsole;
        for (int i = 1; i <= aMesh->NbNodes(); ++i) {
            const gp_Pnt aNode = aMesh->Node (i);
            ASSERT_TRUE (std::isfinite (aNode.X()) && std::isfinite (aNode.Y()) && std::isfinite (aNode.Z())) << "node " << i;
        }
    }
}

namespace {

//! The faces assimp reads from thePath, or -1 where it reads none.
int MeshBridge_Test_AssimpFaces (const QString& thePath)
{
    const TornavellTest::Result anInfo =
        TornavellTest::Run (QStringLiteral ("assimp"), { QStringLiteral ("info"), thePath }, QProcessEnvironment::systemEnvironment());
    const QRegularExpressionMatch aFaces = QRegularExpression (QStringLiteral ("\\nFaces:\\s+(\\d+)")).match (anInfo.myOut);
    return anInfo.myStatus == 0 && aFaces.hasMatch() ? aFaces.captured (1).toInt() : -1;
}

} // namespace

// A solid line naming the part in UTF-8 or Latin-1 letters ("solid Räume")
// is text: the ASCII STL is read whole (it was taken for binary, and the
// run ended with no facet read). Binary files whose header begins with
// "solid" and holds such bytes stay binary: a crafted one, and trimesh's
// angle_block.STL (MIT, read in place from the public corpora where it is
// there), whose count holds a byte of 192. The OBJ, as assimp reads it,
// holds the facets assimp reads from the STL.
TEST (MeshBridge_Test, StlNamesOfLettersBeyondAsciiAreRead)
{
    const auto anAscii = [] (const QByteArray& theName) {
        QByteArray aText = "solid " + theName + "\n";
        for (int i = 0; i < 2; ++i) {
            aText += QStringLiteral ("facet normal 0 0 1\n outer loop\n  vertex %1 0 0\n  vertex %2 0 0\n  vertex %1 1 0\n endloop\nendfacet\n")
                         .arg (i)
                         .arg (i + 1)
                         .toLatin1();
        }
        return aText + "endsolid " + theName + "\n";
    };
    QByteArray aBinary ("solid R\xC3\xA4ume \xE9\xE9");
    aBinary.append (80 - aBinary.size(), '\0');
    const uint32_t aCount = 2;
    aBinary.append (reinterpret_cast<const char*> (&aCount), 4);
    for (int i = 0; i < 2; ++i) {
        const float aValues[12] = { 0, 0, 1, float (i), 0, 0, float (i + 1), 0, 0, float (i), 1, 0 };
        aBinary.append (reinterpret_cast<const char*> (aValues), sizeof (aValues));
        aBinary.append (2, '\0');
    }
    const QString aBlock = TornavellTest::CorpusPath (QStringLiteral ("trimesh/angle_block.STL"));
    const struct
    {
        const char* myWhat;
        QByteArray  myBytes;
        int         myFaces;
    } THE_CASES[] = {
        { "ASCII, UTF-8 name", anAscii ("R\xC3\xA4ume"), 2 },
        { "ASCII, Latin-1 name", anAscii ("R\xE4ume"), 2 },
        { "binary, solid and high bytes in the header", aBinary, 2 },
        { "binary angle_block.STL", TornavellTest::ReadBytes (aBlock), 704 },
    };
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myWhat);
        if (aCase.myBytes.isEmpty()) {
            ADD_FAILURE() << "no " << aBlock.toStdString();
            continue;
        }
        const QString anInput = aDir.path() + QStringLiteral ("/in.stl");
        ASSERT_TRUE (TornavellTest::WriteBytes (anInput, aCase.myBytes));
        ASSERT_EQ (MeshBridge_Test_AssimpFaces (anInput), aCase.myFaces);
        const TornavellTest::Result aRun = TornavellTest::Convert (aUser.Environment(), aDir.path(), anInput, QStringLiteral ("out.obj"));
        const std::string           aConsole = (aRun.myOut + aRun.myErr).toStdString();
        EXPECT_EQ (aRun.myStatus, 0) << aConsole;
        EXPECT_FALSE (aRun.myErr.contains (QStringLiteral ("ERROR"))) << aConsole;
        EXPECT_EQ (MeshBridge_Test_AssimpFaces (aDir.path() + QStringLiteral ("/out.obj")), aCase.myFaces) << aConsole;
        QFile::remove (aDir.path() + QStringLiteral ("/out.obj"));
    }
}

// One IFC body that maps 7,000 copies of a 10 x 10 x 5 box, each with a
// placement of its own (under 1 MB): the copies share their faces, and
// meshing them on several threads at once crashed or hung the converter.
// Its STL, as OCCT reads it, holds every copy's 12 triangles and volume.
TEST (MeshBridge_Test, BodyOfMappedCopiesMeshes)
{
    std::string aText = "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('c.ifc','',(''),(''),'','','');\n"
                        "FILE_SCHEMA(('IFC2X3'));\nENDSEC;\nDATA;\n"
                        "#1=IFCPROJECT('g1',$,'P',$,$,$,$,(#20),#10);\n"
                        "#10=IFCUNITASSIGNMENT((#11));\n#11=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\n"
                        "#20=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-5,#21,$);\n"
                        "#21=IFCAXIS2PLACEMENT3D(#22,$,$);\n#22=IFCCARTESIANPOINT((0.,0.,0.));\n"
                        "#30=IFCSITE('g2',$,'Site',$,$,#31,$,$,.ELEMENT.,$,$,$,$,$);\n#31=IFCLOCALPLACEMENT($,#21);\n"
                        "#40=IFCRELAGGREGATES('g3',$,$,$,#1,(#30));\n"
                        "#50=IFCBUILDINGELEMENTPROXY('g4',$,'Tiles',$,$,#31,#51,$,$);\n#51=IFCPRODUCTDEFINITIONSHAPE($,$,(#52));\n"
                        "#60=IFCRELCONTAINEDINSPATIALSTRUCTURE('g5',$,$,$,(#50),#30);\n"
                        "#82=IFCEXTRUDEDAREASOLID(#83,#21,#86,5.);\n#83=IFCRECTANGLEPROFILEDEF(.AREA.,$,#84,10.,10.);\n"
                        "#84=IFCAXIS2PLACEMENT2D(#85,$);\n#85=IFCCARTESIANPOINT((0.,0.));\n#86=IFCDIRECTION((0.,0.,1.));\n"
                        "#98=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#82));\n#99=IFCREPRESENTATIONMAP(#21,#98);\n"
                        "#999=IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#22,$,$);\n";
    const int   aCopies = 7000;
    std::string anItems;
    for (int i = 0, n = 1000; i < aCopies; ++i, n += 3) {
        aText += "#" + std::to_string (n) + "=IFCCARTESIANPOINT((" + std::to_string (20 * (i % 100)) + ".," + std::to_string (20 * (i / 100))
               + ".,0.));\n#" + std::to_string (n + 1) + "=IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#" + std::to_string (n) + ",$,$);\n#"
               + std::to_string (n + 2) + "=IFCMAPPEDITEM(#99,#" + std::to_string (n + 1) + ");\n";
        anItems += (i ? ",#" : "#") + std::to_string (n + 2);
    }
    // The body is no mapped representation (which would become instances):
    // the proxy's representation holds one mapped item of the copies' map.
    aText += "#900=IFCSHAPEREPRESENTATION(#20,'Body','MappedRepresentation',(" + anItems + "));\n#901=IFCREPRESENTATIONMAP(#21,#900);\n"
             "#902=IFCMAPPEDITEM(#901,#999);\n#52=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#902));\n"
             "ENDSEC;\nEND-ISO-10303-21;\n";
    ASSERT_LE (aText.size(), size_t (1) << 20);
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       anInput = aDir.path() + QStringLiteral ("/copies.ifc");
    const QString       anOut   = aDir.path() + QStringLiteral ("/copies.stl");
    ASSERT_TRUE (TornavellTest::WriteText (anInput, QString::fromLatin1 (aText.c_str())));
    const TornavellTest::Result aResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                              { QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), anOut },
                                                              aUser.Environment(), aDir.path());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    const Handle (Poly_Triangulation) aMesh = RWStl::ReadFile (anOut.toLocal8Bit().constData());
    ASSERT_FALSE (aMesh.IsNull());
    EXPECT_EQ (aMesh->NbTriangles(), 12 * aCopies);
    const double aVolume = aCopies * 10. * 10. * 5.;
    EXPECT_NEAR (MeshBridge_Test_SignedVolume (aMesh), aVolume, 1e-6 * aVolume);
}

// A custom absolute deflection that is no positive length (a settings file
// of 0, the value an absent one reads as, or of -1 or nan) meshes the
// spheres as the default settings do, with a WARNING on the console: the
// STL OCCT reads has the triangles and the volume of the default's.
TEST (MeshBridge_Test, CustomDeflectionNotPositiveMeshesAsTheDefault)
{
    QTemporaryDir aDir;
    const QString anInput = TornavellTest::DataPath (QStringLiteral ("step/bug24283_spheres.stp"));
    const auto    aConvert = [&] (const char* theDeflection, TornavellTest::Result& theResult) {
        TornavellTest::User aUser;
        if (theDeflection) {
            QDir().mkpath (aUser.SettingsDir());
            QSettings aPublic (aUser.File (QStringLiteral (" public")), QSettings::IniFormat);
            aPublic.setValue (QStringLiteral ("common/version"), 212);
            aPublic.setValue (QStringLiteral ("triangulation/granularity"), 3);
            aPublic.setValue (QStringLiteral ("triangulation/isrelative"), false);
            aPublic.setValue (QStringLiteral ("triangulation/absprecision"), QString::fromLatin1 (theDeflection));
        }
        const QString anOut = aDir.path() + QStringLiteral ("/spheres-") + QLatin1String (theDeflection ? theDeflection : "default")
                            + QStringLiteral (".stl");
        theResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                        { QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), anOut }, aUser.Environment(), aDir.path());
        return RWStl::ReadFile (anOut.toLocal8Bit().constData());
    };
    TornavellTest::Result aDefaultRun;
    const Handle (Poly_Triangulation) aDefault = aConvert (nullptr, aDefaultRun);
    ASSERT_EQ (aDefaultRun.myStatus, 0) << aDefaultRun.myOut.toStdString() << aDefaultRun.myErr.toStdString();
    ASSERT_FALSE (aDefault.IsNull());
    ASSERT_GT (aDefault->NbTriangles(), 0);
    for (const char* aDeflection : { "0", "-1", "nan" }) {
        SCOPED_TRACE (aDeflection);
        TornavellTest::Result aResult;
        const Handle (Poly_Triangulation) aMesh = aConvert (aDeflection, aResult);
        ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("WARNING: Mesher: the chordal deflection ")
                                             + QLatin1String (aDeflection == std::string ("nan") ? "nan" : aDeflection)
                                             + QStringLiteral (" is not a positive finite length: the default one, ")))
            << aResult.myErr.toStdString();
        ASSERT_FALSE (aMesh.IsNull());
        EXPECT_EQ (aMesh->NbTriangles(), aDefault->NbTriangles());
        const double aVolume = MeshBridge_Test_SignedVolume (aDefault);
        EXPECT_NEAR (MeshBridge_Test_SignedVolume (aMesh), aVolume, 1e-9 * std::fabs (aVolume));
    }
}

// FBX and Collada keep the mirror as the node's placement; their reader
// gives the node's scale to the points, and turns the polygons with it: the
// mirrored box read back from either and written as STL encloses its volume
// for OCCT's reader.
TEST (MeshBridge_Test, MirroredNodeReadFacesOutward)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       anInput = aDir.path() + QStringLiteral ("/mirrored.ifc");
    ASSERT_TRUE (TornavellTest::WriteText (anInput, QString::fromLatin1 (THE_MeshBridge_Test_MirroredIfc)));
    const QString aConverter = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
    for (const char* anExtension : { "fbx", "dae" }) {
        SCOPED_TRACE (anExtension);
        const QString anOut = aDir.path() + QStringLiteral ("/mirrored.") + QLatin1String (anExtension);
        const QString aStl  = anOut + QStringLiteral (".stl");
        for (const QStringList& anArguments : { QStringList { QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), anOut },
                                                QStringList { QStringLiteral ("-i"), anOut, QStringLiteral ("-e"), aStl } }) {
            const TornavellTest::Result aResult = TornavellTest::Run (aConverter, anArguments, aUser.Environment(), aDir.path());
            ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        }
        const Handle (Poly_Triangulation) aMesh = RWStl::ReadFile (aStl.toLocal8Bit().constData());
        ASSERT_FALSE (aMesh.IsNull());
        EXPECT_EQ (aMesh->NbTriangles(), 12);
        EXPECT_NEAR (MeshBridge_Test_SignedVolume (aMesh), 100. * 200. * 50., 1e-3);
    }
}

// Writers without instances repeat a shared part once per path: a model of
// one triangle doubled over 19 levels expands to more than 2 million
// nodes, which every such writer (STL, OBJ, DXF, ACIS with a body per
// occurrence, FBX and Collada, whose node trees repeat it) refuses, as the glTF writer does, before it writes
// anything; 10 levels are written in full (1,024 triangles, as OCCT's
// readers count them).
TEST (MeshBridge_Test, FlattenedModelIsBounded)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aLarge = aDir.path() + QStringLiteral ("/large.xml");
    const QString       aSmall = aDir.path() + QStringLiteral ("/small.xml");
    ASSERT_TRUE (TornavellTest::SharedLevels (19).Save (velto::Base_UTF16String (aLarge.toUtf8().constData())));
    ASSERT_TRUE (TornavellTest::SharedLevels (10).Save (velto::Base_UTF16String (aSmall.toUtf8().constData())));
    const struct
    {
        const char* myExtension;
        const char* myFormat;
    } THE_WRITERS[] = { { "stl", "STL" }, { "obj", "OBJ" }, { "dxf", "DXF" }, { "fbx", "FBX" }, { "dae", "Collada" }, { "sat", "ACIS" } };
    for (const auto& aWriter : THE_WRITERS) {
        const char* anExtension = aWriter.myExtension;
        SCOPED_TRACE (anExtension);
        const QString aFormat = QString::fromLatin1 (aWriter.myFormat);
        const QString anOut = aDir.path() + QStringLiteral ("/out.") + QLatin1String (anExtension);
        TornavellTest::Result aResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                            { QStringLiteral ("-i"), aLarge, QStringLiteral ("-e"), anOut },
                                                            aUser.Environment(), aDir.path());
        EXPECT_EQ (aResult.myStatus, 1) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("ERROR: Failed to export"))) << aResult.myErr.toStdString();
        EXPECT_TRUE (aResult.myErr.contains (aFormat + QStringLiteral (" writer: the model expands to more than 1048576 nodes (") + aFormat
                                             + QStringLiteral (" writes a shared part once per path); nothing is written")))
            << aResult.myErr.toStdString();
        EXPECT_LT (QFileInfo (anOut).size(), 1024) << "nothing but a header, if anything";
        if (std::string (anExtension) == "fbx" || std::string (anExtension) == "dae" || std::string (anExtension) == "sat") {
            continue; // their full writing is their own tests'
        }

        aResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                      { QStringLiteral ("-i"), aSmall, QStringLiteral ("-e"), anOut }, aUser.Environment(), aDir.path());
        ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        if (std::string (anExtension) == "dxf") {
            continue; // read back by the DXF tests' own oracle
        }
        const QByteArray aPath = anOut.toLocal8Bit();
        const Handle (Poly_Triangulation) aMesh =
            std::string (anExtension) == "stl" ? RWStl::ReadFile (aPath.constData()) : RWObj::ReadFile (aPath.constData());
        ASSERT_FALSE (aMesh.IsNull());
        EXPECT_EQ (aMesh->NbTriangles(), 1024);
    }
}

// One mesh of 1,312 triangles placed 200 times, as the native file the
// library writes, converted to one JT file (a JT case of 5,000 such
// placements, 155 KB, sent SAT to 10 GB and out of memory and Collada to
// 5 GB and a minute, while STL took half a second). With the flattening
// budget set to a million triangles (64 MB), the writers that hold the
// flattened model in memory refuse before they start, naming what they
// hold for a triangle and the setting; those that stream write it whole,
// as OCCT reads it; the XT writer, which places one assembly of the part's
// bodies per placement and walked each chain of instances to its end
// (minutes for 5,000 placements), writes the part's assembly once.
TEST (MeshBridge_Test, FlatteningWritersKeepToTheMemoryTheyHold)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aConverter = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
    const auto          aRun       = [&] (const QStringList& theArgs, bool theIsLimited) {
        QProcessEnvironment anEnv = aUser.Environment();
        if (theIsLimited) {
            anEnv.insert (QStringLiteral ("VELTO_FLATTENING_LIMIT_MTRIANGLES"), QStringLiteral ("1"));
        }
        return TornavellTest::Run (aConverter, theArgs, anEnv, aDir.path());
    };
    const QString aSettings = aDir.path() + QStringLiteral ("/one-jt.ini");
    ASSERT_TRUE (TornavellTest::WriteText (aSettings, QStringLiteral ("[%7B5129dc5b-43dc-4a18-a041-964a7440339e%7D]\nsplit=0\n")));
    for (const int aPlacements : { 1, 200 }) {
        const QString aName = QStringLiteral ("placed%1").arg (aPlacements);
        ASSERT_TRUE (TornavellTest::PlacedGrid (41, 16, aPlacements).Save (velto::Base_UTF16String ((aDir.path() + QLatin1Char ('/') + aName + QStringLiteral (".xml")).toUtf8().constData())));
        const TornavellTest::Result aJT = aRun ({ QStringLiteral ("-s"), aSettings, QStringLiteral ("-i"), aName + QStringLiteral (".xml"),
                                                  QStringLiteral ("-e"), aName + QStringLiteral (".jt") }, false);
        ASSERT_EQ (aJT.myStatus, 0) << aJT.myErr.toStdString();
    }
    const struct
    {
        const char* myFormat;
        const char* myExtension;
        int         myHeld;    //!< bytes a triangle
        int         myAllowed; //!< triangles within 64 MB
        const char* myCounted; //!< how the format counts a B-rep's face
    } THE_HOLDERS[] = { { "Collada", "dae", 800, 80000, "" }, { "DXF", "dxf", 600, 106666, "" },
                        { "ACIS", "sat", 5200, 12307, ", a face of its B-rep counted as a triangle" } };
    for (const auto& aHolder : THE_HOLDERS) {
        SCOPED_TRACE (aHolder.myExtension);
        const QString anOut = QStringLiteral ("out.") + QLatin1String (aHolder.myExtension);
        const TornavellTest::Result aResult = aRun ({ QStringLiteral ("-i"), QStringLiteral ("placed200.jt"), QStringLiteral ("-e"), anOut }, true);
        EXPECT_EQ (aResult.myStatus, 1) << aResult.myErr.toStdString();
        const QString aFormat = QLatin1String (aHolder.myFormat);
        EXPECT_TRUE (aResult.myErr.contains (
            QStringLiteral ("ERROR: %1 writer: the model expands to 262400 triangles (%1 writes a shared part once per placement%2, and holds about "
                            "%3 bytes of memory for each triangle), more than the %4 that VELTO_FLATTENING_LIMIT_MTRIANGLES=1 allows at that "
                            "cost (1000000 triangles at 64 bytes); a larger VELTO_FLATTENING_LIMIT_MTRIANGLES writes such a model; nothing is "
                            "written")
                .arg (aFormat, QLatin1String (aHolder.myCounted), QString::number (aHolder.myHeld), QString::number (aHolder.myAllowed))))
            << aResult.myErr.toStdString();
        EXPECT_FALSE (QFileInfo::exists (aDir.path() + QLatin1Char ('/') + anOut));
        EXPECT_EQ (QDir (aDir.path()).entryList (QStringList { QStringLiteral (".out.*") }, QDir::AllEntries | QDir::Hidden).size(), 0);
    }
    for (const char* anExtension : { "stl", "obj" }) {
        SCOPED_TRACE (anExtension);
        const QString anOut = aDir.path() + QStringLiteral ("/out.") + QLatin1String (anExtension);
        const TornavellTest::Result aResult = aRun ({ QStringLiteral ("-i"), QStringLiteral ("placed200.jt"), QStringLiteral ("-e"), anOut }, true);
        ASSERT_EQ (aResult.myStatus, 0) << aResult.myErr.toStdString();
        const QByteArray aPath = anOut.toLocal8Bit();
        const Handle (Poly_Triangulation) aMesh =
            std::string (anExtension) == "stl" ? RWStl::ReadFile (aPath.constData()) : RWObj::ReadFile (aPath.constData());
        ASSERT_FALSE (aMesh.IsNull());
        EXPECT_EQ (aMesh->NbTriangles(), 262400);
    }
    // XT: 200 placements cost no more than a few instances each beside the
    // one of the part, and read back whole.
    for (const char* aName : { "placed1", "placed200" }) {
        const TornavellTest::Result aResult = aRun ({ QStringLiteral ("-i"), QLatin1String (aName) + QStringLiteral (".jt"), QStringLiteral ("-e"),
                                                      QLatin1String (aName) + QStringLiteral (".x_t") }, true);
        ASSERT_EQ (aResult.myStatus, 0) << aName << aResult.myErr.toStdString();
    }
    const qint64 anOne = QFileInfo (aDir.path() + QStringLiteral ("/placed1.x_t")).size();
    EXPECT_LT (QFileInfo (aDir.path() + QStringLiteral ("/placed200.x_t")).size(), anOne + 200 * 1024) << anOne;
    const TornavellTest::Result aBack =
        aRun ({ QStringLiteral ("-i"), QStringLiteral ("placed200.x_t"), QStringLiteral ("-e"), QStringLiteral ("back.stl") }, true);
    ASSERT_EQ (aBack.myStatus, 0) << aBack.myErr.toStdString();
    const Handle (Poly_Triangulation) aBackMesh = RWStl::ReadFile ((aDir.path() + QStringLiteral ("/back.stl")).toLocal8Bit().constData());
    ASSERT_FALSE (aBackMesh.IsNull());
    EXPECT_EQ (aBackMesh->NbTriangles(), 262400);
}

// The shared STEP assembly holds a line (a wireframe body) and two free
// vertices besides its boxes. A mesh writer that cannot hold them says so
// once, naming what is left out, and its file, as assimp reads it, indeed
// lacks them; FBX, Collada and DXF keep the line and tell of the points
// only. A model of triangles alone gets no such word.
TEST (MeshBridge_Test, LinesAndPointsLeftOutAreTold)
{
    struct Case
    {
        const char* myFile;
        const char* myWarning;
        bool        myHasLines;
    };
    const Case aCases[] = {
        { "o.obj", "OBJ writer: 1 polyline set and 2 point sets of the model are left out: only triangles are written", false },
        { "o.glb", "glTF writer: 1 polyline set and 2 point sets of the model are left out: only triangles are written", false },
        { "o.stl", "STL writer: 1 polyline set and 2 point sets of the model are left out: only triangles are written", false },
        { "o.fbx", "FBX writer: 2 point sets of the model are left out: only triangles and polylines are written", true },
        { "o.dae", "Collada writer: 2 point sets of the model are left out: only triangles and polylines are written", true },
        { "o.dxf", "DXF writer: 2 point sets of the model are left out: only triangles and polylines are written", true },
    };
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       anInput = TornavellTest::DataPath (QStringLiteral ("step/bug25381_test_assembly_invisible.step"));
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.myFile);
        const TornavellTest::Result aRun = TornavellTest::Convert (aUser.Environment(), aDir.path(), anInput, QLatin1String (aCase.myFile));
        const std::string aConsole = (aRun.myOut + aRun.myErr).toStdString();
        ASSERT_EQ (aRun.myStatus, 0) << aConsole;
        EXPECT_EQ ((aRun.myOut + aRun.myErr).count (QStringLiteral ("  WARNING: %1\n").arg (QLatin1String (aCase.myWarning))), 1) << aConsole;
        const QString anOut = aDir.path() + QLatin1Char ('/') + QLatin1String (aCase.myFile);
        const TornavellTest::Result anInfo =
            TornavellTest::Run (QStringLiteral ("assimp"), { QStringLiteral ("info"), anOut }, QProcessEnvironment::systemEnvironment());
        ASSERT_EQ (anInfo.myStatus, 0) << anInfo.myErr.toStdString();
        const QRegularExpressionMatch aTypes = QRegularExpression (QStringLiteral ("Primitive Types:\\s+(\\S+)")).match (anInfo.myOut);
        ASSERT_TRUE (aTypes.hasMatch()) << anInfo.myOut.toStdString();
        EXPECT_TRUE (aTypes.captured (1).contains (QStringLiteral ("triangles"))) << anInfo.myOut.toStdString();
        EXPECT_EQ (aTypes.captured (1).contains (QStringLiteral ("lines")), aCase.myHasLines) << anInfo.myOut.toStdString();
        EXPECT_FALSE (aTypes.captured (1).contains (QStringLiteral ("points"))) << anInfo.myOut.toStdString();
    }
    const TornavellTest::Result aPlain =
        TornavellTest::Convert (aUser.Environment(), aDir.path(), TornavellTest::DataPath (QStringLiteral ("obj/box.obj")), QStringLiteral ("box.glb"));
    EXPECT_EQ (aPlain.myStatus, 0);
    EXPECT_FALSE ((aPlain.myOut + aPlain.myErr).contains (QStringLiteral ("left out"))) << (aPlain.myOut + aPlain.myErr).toStdString();
}

// The shared OBJ cube whose vertices carry colours ("v x y z r g b"): the
// colours are not read, which the run tells once with the first line; the
// cube itself, as OCCT reads the STL, is whole.
TEST (MeshBridge_Test, ObjVertexColoursNotReadAreTold)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       anInput = TornavellTest::DataPath (QStringLiteral ("obj/cube_with_vertexcolors.obj"));
    const TornavellTest::Result aRun = TornavellTest::Convert (aUser.Environment(), aDir.path(), anInput, QStringLiteral ("cube.stl"));
    const std::string aConsole = (aRun.myOut + aRun.myErr).toStdString();
    ASSERT_EQ (aRun.myStatus, 0) << aConsole;
    EXPECT_EQ ((aRun.myOut + aRun.myErr)
                   .count (QStringLiteral ("  WARNING: OBJ: 8 vertex statement(s) carry colours, which are not read, the first on line 3\n")),
               1)
        << aConsole;
    const Handle (Poly_Triangulation) aMesh = RWStl::ReadFile ((aDir.path() + QStringLiteral ("/cube.stl")).toLocal8Bit().constData());
    ASSERT_FALSE (aMesh.IsNull()) << aConsole;
    EXPECT_EQ (aMesh->NbTriangles(), 12);

    // A cube without colours says nothing of them.
    const TornavellTest::Result aPlain =
        TornavellTest::Convert (aUser.Environment(), aDir.path(), TornavellTest::DataPath (QStringLiteral ("obj/box.obj")), QStringLiteral ("box.stl"));
    EXPECT_FALSE ((aPlain.myOut + aPlain.myErr).contains (QStringLiteral ("colours"))) << (aPlain.myOut + aPlain.myErr).toStdString();
}

namespace {


//! The triangles of an STL file as OCCT reads them; -1 where it reads none.
int MeshBridge_Test_StlTriangles (const QString& thePath)
{
    if (!QFile::exists (thePath)) {
        return -1;
    }
    const Handle (Poly_Triangulation) aMesh = RWStl::ReadFile (thePath.toLocal8Bit().constData());
    return aMesh.IsNull() ? -1 : aMesh->NbTriangles();
}

} // namespace

// Text mesh files the readers cannot read whole are told, not read as
// something else. OBJ lines ("l"), points ("p") and free-form curves and
// surfaces are not read: a file of faces and lines ended "Done." with its
// lines lost, and one of lines alone was refused as holding "no face, line
// or point"; now the run names each kind, its count and first line: with
// faces, an ERROR and the run ends with losses; alone, the refusal says
// what the file holds. Text that does not start with "solid" is neither
// ASCII nor binary STL: read as binary, single_triangle_with_comments.stl
// ("# comment" lines before and inside its solid) was refused with facets
// of letters "beyond any model's size" and a facet count of 543,973,741,
// and words after an ASCII solid made the run end with losses; now the
// refusal says the file is text that does not start so, with its first
// line, and text after the last solid is a WARNING: the solid before it is
// kept whole. Online3DViewer's test files (MIT, kovacsv/Online3DViewer),
// read in place, and files made here; the STL, as OCCT reads it, holds
// what was read. A file of OBJ faces alone gets no such word, nor a binary
// STL whose header is text (stl_binary.stl, "SketchUp STL ...").
TEST (MeshBridge_Test, TextMeshFilesNotReadWholeAreTold)
{
    const QByteArray anAscii = "solid two\nfacet normal 0 0 1\n outer loop\n  vertex 0 0 0\n  vertex 1 0 0\n  vertex 0 1 0\n endloop\nendfacet\n"
                               "facet normal 0 0 1\n outer loop\n  vertex 1 0 0\n  vertex 1 1 0\n  vertex 0 1 0\n endloop\nendfacet\nendsolid two\n";
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aPoints   = aDir.path() + QStringLiteral ("/points.obj");
    const QString       aTrailing = aDir.path() + QStringLiteral ("/trailing.stl");
    ASSERT_TRUE (TornavellTest::WriteBytes (aPoints, "v 0 0 0\nv 1 0 0\nv 0 1 0\np 1 2 3\np 2\nf 1 2 3\ncstype bspline\ndeg 1\n"
                                                     "curv 0 1 1 2\nparm u 0 0 1 1\nend\n"));
    ASSERT_TRUE (TornavellTest::WriteBytes (aTrailing, anAscii + "# made by hand, for the test of text after the last solid\n"));
    const QString anObj = TornavellTest::CorpusPath (QStringLiteral ("o3dv/test/testfiles/obj/"));
    const QString aStl  = TornavellTest::CorpusPath (QStringLiteral ("o3dv/test/testfiles/stl/"));
    const struct
    {
        const char* myWhat;
        QString     myInput;
        int         myStatus;
        QString     myMessage; //!< a whole line of the console; none: no ERROR
        QString     myNever;   //!< text the console never holds
        int         myTriangles;
    } THE_CASES[] = {
        { "OBJ faces and lines", anObj + QStringLiteral ("lines_triangles_colors.obj"), 3,
          QStringLiteral ("  ERROR: OBJ: the file's 6 line statement(s) ('l', the first on line 12) are left out: the reader reads faces alone\n"),
          QString(), 6 },
        { "OBJ lines alone", anObj + QStringLiteral ("lines.obj"), 1,
          QStringLiteral ("  ERROR: OBJ: the file holds no face that could be read; its 3 line statement(s) ('l', the first on line 9) are not "
                          "read: the reader reads faces alone\n"),
          QString(), -1 },
        { "OBJ face, points and a curve", aPoints, 3,
          QStringLiteral ("  ERROR: OBJ: the file's 2 point statement(s) ('p', the first on line 4), 1 free-form curve or surface statement(s) "
                          "('curv', 'curv2', 'surf', the first on line 9) are left out: the reader reads faces alone\n"),
          QString(), 1 },
        { "OBJ faces alone", TornavellTest::DataPath (QStringLiteral ("obj/box.obj")), 0, QString(), QStringLiteral ("statement(s) ("), 12 },
        { "STL comments before the solid", aStl + QStringLiteral ("single_triangle_with_comments.stl"), 1,
          QStringLiteral ("  ERROR: STL: no facet was read: the file is text that does not start with \"solid\" (its first line: \"# comment\"): "
                          "it is neither ASCII STL, which starts with \"solid\", nor binary STL\n"),
          QStringLiteral ("beyond any model's size"), -1 },
        { "STL text after the solid", aTrailing, 0,
          QStringLiteral ("  WARNING: STL: the text after solid 1 (from byte %1, its first line \"# made by hand, for the test of text after the "
                          "last solid\") does not start with \"solid\" and is not read; the solids before it are kept\n")
              .arg (anAscii.size()),
          QStringLiteral ("beyond any model's size"), 2 },
        { "STL binary, its header text", aStl + QStringLiteral ("stl_binary.stl"), 0,
          QStringLiteral ("  WARNING: STL writer: 12 facets of no area or naming points that do not exist are left out\n"),
          QStringLiteral ("beyond any model's size"), 716 },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myWhat);
        if (!QFile::exists (aCase.myInput)) {
            ADD_FAILURE() << "no " << aCase.myInput.toStdString();
            continue;
        }
        QFile::remove (aDir.path() + QStringLiteral ("/out.stl"));
        const TornavellTest::Result aRun = TornavellTest::Convert (aUser.Environment(), aDir.path(), aCase.myInput, QStringLiteral ("out.stl"));
        const QString     aText    = aRun.myOut + aRun.myErr;
        const std::string aConsole = aText.toStdString();
        EXPECT_EQ (aRun.myStatus, aCase.myStatus) << aConsole;
        if (!aCase.myMessage.isEmpty()) {
            EXPECT_EQ (aText.count (aCase.myMessage), 1) << aConsole;
        }
        // The reader's ERROR alone where the run ends with losses; with the
        // converter's own where it fails.
        EXPECT_EQ (aText.count (QStringLiteral ("ERROR")), aCase.myStatus == 0 ? 0 : aCase.myStatus == 3 ? 1 : 2) << aConsole;
        if (!aCase.myNever.isEmpty()) {
            EXPECT_FALSE (aText.contains (aCase.myNever)) << aConsole;
        }
        EXPECT_EQ (aRun.myOut.endsWith (QStringLiteral ("Done, with losses: see the errors above\n")), aCase.myStatus == 3) << aConsole;
        EXPECT_EQ (MeshBridge_Test_StlTriangles (aDir.path() + QStringLiteral ("/out.stl")), aCase.myTriangles) << aConsole;
    }
}

// A comment after a statement's arguments ("usemtl Red # the roof"), as
// Online3DViewer's cube_with_materials_comments.obj (MIT, kovacsv/
// Online3DViewer, read in place) has on its mtllib, usemtl and vertex
// lines: the faces of such a usemtl took no material, with no word, the
// comment after the library was told as a library not found, and the words
// of a comment after a vertex as colours not read. Now the name before the
// comment names the material where the whole line names none (a name that
// holds " #" itself, "Paint #2", is still taken whole), a comment names no
// library and no colour. The colours OCCT reads from the written STEP are
// those of the same cube without comments; no WARNING.
TEST (MeshBridge_Test, ObjCommentsAfterStatementsAreComments)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    ASSERT_TRUE (TornavellTest::WriteBytes (aDir.path() + QStringLiteral ("/made.obj"),
                                            "mtllib made.mtl # the paints\no box\nv 0 0 0 # the origin, in a comment of words\n"
                                            "v 1 0 0\nv 0 1 0\nv 0 0 1\nusemtl Red # the roof\nf 1 2 3\nusemtl Paint #2\nf 1 2 4\n"
                                            "usemtl Paint #1 # the wall\nf 1 3 4\n"));
    ASSERT_TRUE (TornavellTest::WriteBytes (aDir.path() + QStringLiteral ("/made.mtl"),
                                            "newmtl Red\nKd 1 0 0\nnewmtl Paint #1\nKd 0 1 0\nnewmtl Paint #2\nKd 0 0 1\n"));
    const QString aComments = TornavellTest::CorpusPath (QStringLiteral ("o3dv/test/testfiles/obj/cube_with_materials_comments.obj"));
    const QString aPlain    = TornavellTest::CorpusPath (QStringLiteral ("o3dv/test/testfiles/obj/cube_with_materials.obj"));
    const struct
    {
        const char*           myWhat;
        QString               myInput;
        std::set<std::string> myColours;
    } THE_CASES[] = {
        { "made here", aDir.path() + QStringLiteral ("/made.obj"), { "255,0,0", "0,255,0", "0,0,255" } },
        { "the cube without comments", aPlain, { "204,0,0", "0,204,0", "0,0,204", "204,204,204" } },
        { "the cube with comments", aComments, { "204,0,0", "0,204,0", "0,0,204", "204,204,204" } },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myWhat);
        if (!QFile::exists (aCase.myInput)) {
            ADD_FAILURE() << "no " << aCase.myInput.toStdString();
            continue;
        }
        const QString               aStep = aDir.path() + QStringLiteral ("/out.step");
        const TornavellTest::Result aRun  = TornavellTest::Convert (aUser.Environment(), aDir.path(), aCase.myInput, QStringLiteral ("out.step"));
        const std::string           aConsole = (aRun.myOut + aRun.myErr).toStdString();
        EXPECT_EQ (aRun.myStatus, 0) << aConsole;
        EXPECT_FALSE (aRun.myErr.contains (QStringLiteral ("WARNING"))) << aConsole;
        std::set<std::string> aColours;
        ASSERT_TRUE (TornavellTest::StepColours (aStep.toStdString(), aColours)) << aConsole;
        EXPECT_EQ (aColours, aCase.myColours) << aConsole;
        QFile::remove (aStep);
    }
}

namespace {

//! Each mesh of a file as assimp reads it: its material's name, and its
//! diffuse texture's file after a blank where it has one; sorted. Empty
//! where assimp reads nothing.
std::vector<std::string> MeshBridge_Test_AssimpLooks (const QString& thePath)
{
    std::vector<std::string> aLooks;
    Assimp::Importer         anImporter;
    const aiScene*           aScene = anImporter.ReadFile (thePath.toLocal8Bit().constData(), 0);
    if (!aScene) {
        return aLooks;
    }
    for (unsigned i = 0; i < aScene->mNumMeshes; ++i) {
        const aiMaterial* aMaterial = aScene->mMaterials[aScene->mMeshes[i]->mMaterialIndex];
        aiString          aName, aTexture;
        aMaterial->Get (AI_MATKEY_NAME, aName);
        std::string aLook = aName.C_Str();
        if (aMaterial->GetTexture (aiTextureType_DIFFUSE, 0, &aTexture) == aiReturn_SUCCESS) {
            aLook += std::string (" ") + aTexture.C_Str();
        }
        aLooks.push_back (aLook);
    }
    std::sort (aLooks.begin(), aLooks.end());
    return aLooks;
}

} // namespace

// What a material library's statement holds beyond its name and values:
// "newmtl Red # the roof" made a material of that whole name, which the
// faces of "usemtl Red" did not find; "map_Kd wood.png # grain" looked for
// a file of the whole text; "-o 0.5 0.25 0" (three values, as
// Online3DViewer's texture_parameters.mtl has: MIT, kovacsv/Online3DViewer,
// read in place) took the third and the file name for the name, and
// "-o 0.5" (one) stopped the reading of the library; an option of values
// the reader passed over or did not know could take the file name for its
// value; and "usemap" (a texture map, not a material) was read as usemtl,
// the faces after it losing their material. Each lost the look without a
// word. Now assimp reads from the written OBJ the material and its
// texture; an option not known is told and passed over with its numbers,
// usemap and maplib are told as not read, and nothing else is said.
TEST (MeshBridge_Test, ObjMaterialNamesTexturesAndOptionsAreRead)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    QProcessEnvironment anEnv = aUser.Environment();
    anEnv.insert (QStringLiteral ("VELTO_WRITE_TEXTURES"), QStringLiteral ("1"));
    ASSERT_TRUE (TornavellTest::WriteBytes (aDir.path() + QStringLiteral ("/wood.png"), "the file is found, not opened"));
    const QByteArray aTriangle = "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 0 0 1\nvt 0 0\nvt 1 0\nvt 0 1\n";
    const QByteArray aUseRed   = "mtllib a.mtl\n" + aTriangle + "usemtl Red\nf 1/1 2/2 3/3\n";
    const QString    aCorpus   = TornavellTest::CorpusPath (QStringLiteral ("o3dv/test/testfiles/obj/texture_parameters.obj"));
    // A texture is written by its name beside the output: there already, or
    // copied (textures are written).
    const std::string aRedWood = "Red wood.png";
    const std::string aPicture = "texture.png";
    const struct
    {
        const char*              myWhat;
        QByteArray               myObj; //!< none: the file of the corpus
        QByteArray               myMtl;
        QString                  myWarning; //!< the whole line; none: no WARNING
        std::vector<std::string> myLooks;
        QString                  myWritten; //!< a line of the written library, where it matters
    } THE_CASES[] = {
        { "a comment after newmtl", aUseRed, "newmtl Red # the roof\nKd 1 0 0\nmap_Kd wood.png\n", QString(), { aRedWood }, QString() },
        { "a comment after the texture", aUseRed, "newmtl Red\nKd 1 0 0\nmap_Kd wood.png # grain\n", QString(), { aRedWood }, QString() },
        { "an offset of three values", aUseRed, "newmtl Red\nKd 1 0 0\nmap_Kd -o 0.5 0.25 0 wood.png\n", QString(), { aRedWood },
          QStringLiteral ("map_Kd -o 0.500000 0.250000 0.000000 wood.png\n") },
        { "an offset of one value", aUseRed, "newmtl Red\nKd 1 0 0\nmap_Kd -o 0.5 wood.png\n", QString(), { aRedWood },
          QStringLiteral ("map_Kd -o 0.500000 0.000000 0.000000 wood.png\n") },
        { "options passed over", aUseRed,
          "newmtl Red\nKd 1 0 0\nmap_Kd -mm 0 1 -boost 2 -cc on -t 0.1 0.1 0 -imfchan l -blendu OFF -texres 512 -bm 1 -clamp on "
          "wood.png\n",
          QString(), { aRedWood }, QString() },
        { "options not known", aUseRed, "newmtl Red\nKd 1 0 0\nmap_Kd -halo 2 1 wood.png\nmap_Ks -glow wood.png\n",
          QStringLiteral ("  WARNING: OBJ: material library %1/a.mtl: 2 texture option(s) the reader does not know, the first \"-halo\" on "
                          "line 3; each is passed over with the numbers after it, its texture kept\n")
              .arg (aDir.path()),
          { aRedWood }, QString() },
        { "usemap", "mtllib a.mtl\nmaplib wood.map\n" + aTriangle + "usemtl Red\nusemap wood\nf 1/1 2/2 3/3\nusemap off\nf 1/1 2/2 4/3\n",
          "newmtl Red\nKd 1 0 0\nmap_Kd wood.png\n",
          QStringLiteral ("  WARNING: OBJ: the file's 3 texture map statement(s) ('usemap', 'maplib', the first on line 2) are not read: "
                          "textures are read from the materials alone\n"),
          { aRedWood }, QString() },
        { "the corpus's offsets and scales", QByteArray(), QByteArray(), QString(),
          { "No Parameters " + aPicture, "Offset and scale " + aPicture, "Offset " + aPicture, "Scale " + aPicture },
          QStringLiteral ("map_Kd -o 0.100000 0.200000 0.000000 -s 2.000000 3.000000 1.000000 %1\n").arg (QString::fromStdString (aPicture)) },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myWhat);
        QString anInput = aCorpus;
        if (!aCase.myObj.isEmpty()) {
            anInput = aDir.path() + QStringLiteral ("/a.obj");
            ASSERT_TRUE (TornavellTest::WriteBytes (anInput, aCase.myObj));
            ASSERT_TRUE (TornavellTest::WriteBytes (aDir.path() + QStringLiteral ("/a.mtl"), aCase.myMtl));
        } else if (!QFile::exists (anInput)) {
            ADD_FAILURE() << "no " << anInput.toStdString();
            continue;
        }
        const QString               anOutput = aDir.path() + QStringLiteral ("/out.obj");
        const TornavellTest::Result aRun     = TornavellTest::Convert (anEnv, aDir.path(), anInput, QStringLiteral ("out.obj"));
        const QString               aText    = aRun.myOut + aRun.myErr;
        const std::string           aConsole = aText.toStdString();
        EXPECT_EQ (aRun.myStatus, 0) << aConsole;
        EXPECT_EQ (aText.count (QStringLiteral ("WARNING")), aCase.myWarning.isEmpty() ? 0 : 1) << aConsole;
        if (!aCase.myWarning.isEmpty()) {
            EXPECT_EQ (aText.count (aCase.myWarning), 1) << aConsole;
        }
        EXPECT_EQ (MeshBridge_Test_AssimpLooks (anOutput), aCase.myLooks) << aConsole;
        if (!aCase.myWritten.isEmpty()) {
            QFile aLibrary (aDir.path() + QStringLiteral ("/out.mtl"));
            ASSERT_TRUE (aLibrary.open (QIODevice::ReadOnly));
            EXPECT_EQ (QString::fromUtf8 (aLibrary.readAll()).count (aCase.myWritten), 1) << aConsole;
        }
        QFile::remove (anOutput);
    }
}

// An STL mesh to STEP, read by OCCT, holds the shells and the open sides
// that OCCT finds in the converter's BRep file of the same mesh. motor.stl
// (13,506 triangles; its two open sheets meet themselves along 162 sides,
// of four triangles each) came back as 60 shells with 246 free edges: the
// sheets were cut into 46 manifold parts of polygon loops, which share no
// edge. Such a sheet is one open shell of faces bounded by shared edges
// now. The spider's open pieces meet themselves nowhere: as before.
TEST (MeshBridge_Test, StlToStepKeepsTheShellsOfTheMesh)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const auto aFigures = [] (const TopoDS_Shape& theShape) {
        TopTools_IndexedDataMapOfShapeListOfShape aFacesOfEdges;
        TopExp::MapShapesAndAncestors (theShape, TopAbs_EDGE, TopAbs_FACE, aFacesOfEdges);
        int aFree = 0;
        for (int i = 1; i <= aFacesOfEdges.Extent(); ++i) {
            aFree += aFacesOfEdges (i).Extent() == 1 && !BRep_Tool::Degenerated (TopoDS::Edge (aFacesOfEdges.FindKey (i))) ? 1 : 0;
        }
        double aVolume = 0.;
        for (TopExp_Explorer aSolids (theShape, TopAbs_SOLID); aSolids.More(); aSolids.Next()) {
            GProp_GProps aProps;
            BRepGProp::VolumeProperties (aSolids.Current(), aProps);
            aVolume += aProps.Mass();
        }
        return std::make_tuple (MeshBridge_Test_Count (theShape, TopAbs_SOLID), MeshBridge_Test_Count (theShape, TopAbs_SHELL),
                                MeshBridge_Test_Count (theShape, TopAbs_FACE), aFree, aVolume);
    };
    for (const char* aName : { "motor.stl", "Spider_ascii.stl" }) {
        SCOPED_TRACE (aName);
        const QString               aSource = TornavellTest::DataPath (QStringLiteral ("stl/") + QString::fromLatin1 (aName));
        const TornavellTest::Result aResult =
            TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                { QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), QStringLiteral ("out.stp"), QStringLiteral ("out.brep") },
                                aUser.Environment(), aDir.path());
        const std::string aConsole = aResult.myOut.toStdString() + aResult.myErr.toStdString();
        ASSERT_EQ (aResult.myStatus, 0) << aConsole;
        EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("ERROR"))) << aConsole;
        TopoDS_Shape aBRep;
        ASSERT_TRUE (BRepTools::Read (aBRep, (aDir.path() + QStringLiteral ("/out.brep")).toLocal8Bit().constData(), BRep_Builder()));
        STEPControl_Reader aReader;
        ASSERT_EQ (aReader.ReadFile ((aDir.path() + QStringLiteral ("/out.stp")).toLocal8Bit().constData()), IFSelect_RetDone);
        aReader.TransferRoots();
        const TopoDS_Shape aStep = aReader.OneShape();
        ASSERT_FALSE (aStep.IsNull());
        const auto anExpected = aFigures (aBRep), aRead = aFigures (aStep);
        EXPECT_EQ (std::get<0> (aRead), std::get<0> (anExpected)) << "solids";
        EXPECT_EQ (std::get<1> (aRead), std::get<1> (anExpected)) << "shells";
        EXPECT_EQ (std::get<2> (aRead), std::get<2> (anExpected)) << "faces";
        EXPECT_EQ (std::get<3> (aRead), std::get<3> (anExpected)) << "free edges";
        EXPECT_NEAR (std::get<4> (aRead), std::get<4> (anExpected), 1e-9 * std::get<4> (anExpected)) << "volume";
    }
}
