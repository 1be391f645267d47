#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>
#include <TornavellLib_Document.hxx>
#include <TornavellLib_Exporter.hxx>
#include <TornavellLib_Importer.hxx>
#include <TornavellLib_PluginCache.hxx>
#include <TornavellTest.hxx>
#include <TornavellTest_Plugins.hxx>
#include <TornavellTest_Objects.hxx>
#include <UZBase_Plugin.hxx>

#include <BRepAlgoAPI_BuilderAlgo.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Poly_Triangulation.hxx>
#include <RWStl.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>

#include <gtest/gtest.h>


using velto::Base_ProgressStatus;
using velto::ModelData_Model;
using velto::TornavellLib_Exporter;
using velto::TornavellLib_Importer;

namespace {

const QUuid THE_BRepBridge_Test_Plugin ("2b8d38bd-c4fd-481f-ae5a-e2ce2236fa60");
const QUuid THE_BRepBridge_Test_Importer ("633d57ab-5714-4900-8264-71f48d840cfc");
const QUuid THE_BRepBridge_Test_Exporter ("1ee77af1-f872-4387-9f13-3b3d685d23f5");

std::shared_ptr<TornavellLib_Importer> BRepBridge_Test_Importer (velto::UZBase_Plugin& thePlugin)
{
    return std::dynamic_pointer_cast<TornavellLib_Importer> (thePlugin.Create (THE_BRepBridge_Test_Importer));
}

bool BRepBridge_Test_Flag (const velto::TornavellLib_PluginObject& theObject, bool theUnset = false)
{
    QTemporaryDir aDir;
    QSettings     aSettings (aDir.path() + QStringLiteral ("/out.ini"), QSettings::IniFormat);
    theObject.WriteSettings (&aSettings);
    return aSettings.value (QStringLiteral ("breaksharing"), theUnset).toBool();
}

//! Two boxes side by side cut at their common face: two solids sharing it.
TopoDS_Shape BRepBridge_Test_SharingSolids()
{
    TopTools_ListOfShape anArguments;
    anArguments.Append (BRepPrimAPI_MakeBox (gp_Pnt (0., 0., 0.), 1., 1., 1.).Shape());
    anArguments.Append (BRepPrimAPI_MakeBox (gp_Pnt (1., 0., 0.), 1., 1., 1.).Shape());
    BRepAlgoAPI_BuilderAlgo aBuilder;
    aBuilder.SetArguments (anArguments);
    aBuilder.Build();
    return aBuilder.Shape();
}

//! Faces of one root that are partners of faces of another.
int BRepBridge_Test_SharedFaces (const ModelData_Model& theModel)
{
    std::vector<TopTools_IndexedMapOfShape> aRoots;
    Base_ProgressStatus                     aStatus;
    for (ModelData_Model::ElementIterator anIt (theModel); anIt.HasNext();) {
        const velto::ModelData_SceneGraphElement& aRoot = anIt.Next();
        for (ModelData_Model::ElementIterator aChild (aRoot); aChild.HasNext();) {
            aRoots.emplace_back();
            TopExp::MapShapes (velto::internal::ModelAlgo_SceneGraphConverter::ConvertToShape (
                                   aChild.Next(), velto::internal::ModelData_SceneGraphElementAnyFilter(), aStatus, false),
                               TopAbs_FACE, aRoots.back());
        }
    }
    int aShared = 0;
    for (size_t i = 0; i < aRoots.size(); ++i) {
        for (size_t j = i + 1; j < aRoots.size(); ++j) {
            for (int a = 1; a <= aRoots[i].Extent(); ++a) {
                for (int b = 1; b <= aRoots[j].Extent(); ++b) {
                    aShared += aRoots[i] (a).IsPartner (aRoots[j] (b)) ? 1 : 0;
                }
            }
        }
    }
    return aShared;
}

} // namespace

TEST (BRepBridge_Test, RootObjectAndObjects)
{
    const auto aPlugin = TornavellTest::LoadPlugin ("libBRepBridge.so");
    ASSERT_TRUE (aPlugin);
    EXPECT_EQ (aPlugin->ID(), THE_BRepBridge_Test_Plugin);
    EXPECT_EQ (aPlugin->Version(), 198400);
    EXPECT_EQ (aPlugin->IDs(), QList<QUuid> ({ THE_BRepBridge_Test_Importer, THE_BRepBridge_Test_Exporter }));
    EXPECT_EQ (&aPlugin->IDs(), &aPlugin->IDs());
    const struct { QUuid myId; int myType; const char* myDescription; } THE_OBJECTS[] = {
        { THE_BRepBridge_Test_Importer, 777777, "Open CASCADE BRep importer" },
        { THE_BRepBridge_Test_Exporter, 777778, "Open CASCADE BRep exporter" },
    };
    for (const auto& anObject : THE_OBJECTS) {
        EXPECT_EQ (aPlugin->TypeId (anObject.myId), anObject.myType);
        EXPECT_EQ (aPlugin->Version (anObject.myId), 198400);
        EXPECT_EQ (aPlugin->Description (anObject.myId), QString::fromUtf8 (anObject.myDescription));
        const auto aFirst  = std::dynamic_pointer_cast<velto::TornavellLib_Tornavell> (aPlugin->Create (anObject.myId));
        const auto aSecond = aPlugin->Create (anObject.myId);
        ASSERT_TRUE (aFirst && aSecond);
        EXPECT_NE (aFirst.get(), aSecond.get());
        EXPECT_EQ (aFirst->TypeId(), anObject.myType);
        EXPECT_EQ (aFirst->Format(), QStringLiteral ("BRep"));
        EXPECT_EQ (aFirst->DisplayName(), QStringLiteral ("BRep"));
        EXPECT_EQ (aFirst->IconId(), QStringLiteral ("ID_BREP"));
        EXPECT_EQ (aFirst->FileExtensions(), QStringList (QStringLiteral (".brep")));
    }
    // Unknown ids, the plug-in's own among them.
    for (const QUuid& anId : { THE_BRepBridge_Test_Plugin, QUuid::createUuid(), QUuid() }) {
        EXPECT_EQ (aPlugin->TypeId (anId), 0);
        EXPECT_EQ (aPlugin->Version (anId), 0);
        EXPECT_TRUE (aPlugin->Description (anId).isEmpty());
        EXPECT_FALSE (aPlugin->Create (anId));
    }

    const auto anImporter = BRepBridge_Test_Importer (*aPlugin);
    ASSERT_TRUE (anImporter);
    EXPECT_TRUE (anImporter->HasOptions());
    EXPECT_EQ (anImporter->PreferableRepresentationMask(), 1);
    const auto anExporter = std::dynamic_pointer_cast<TornavellLib_Exporter> (aPlugin->Create (THE_BRepBridge_Test_Exporter));
    ASSERT_TRUE (anExporter);
    EXPECT_FALSE (anExporter->HasOptions());
    EXPECT_TRUE (anExporter->CheckBRepRep());

    // The options page is a resource of the library.
    const QString aPage = QStringLiteral ("qml/desktop/options/BRepBridge_ImporterOptions.qml");
    EXPECT_TRUE (QFile::exists (QStringLiteral (":/") + aPage));
    QQmlEngine anEngine;
    std::unique_ptr<QQmlComponent> aComponent (anImporter->OptionsComponent (&anEngine));
    ASSERT_TRUE (aComponent);
    EXPECT_EQ (aComponent->url(), QUrl (QStringLiteral ("qrc:/") + aPage));
    EXPECT_EQ (aComponent->parent(), nullptr);
    EXPECT_EQ (anImporter->OptionsComponent (nullptr), nullptr);
    EXPECT_EQ (anExporter->OptionsComponent (&anEngine), nullptr);
}

TEST (BRepBridge_Test, SettingsAndOptionsPage)
{
    const auto aPlugin = TornavellTest::LoadPlugin ("libBRepBridge.so");
    ASSERT_TRUE (aPlugin);
    const auto anImporter = BRepBridge_Test_Importer (*aPlugin);
    ASSERT_TRUE (anImporter);
    EXPECT_TRUE (BRepBridge_Test_Flag (*anImporter));

    QTemporaryDir aDir;
    {
        // An empty group keeps the default.
        QSettings anEmpty (aDir.path() + QStringLiteral ("/empty.ini"), QSettings::IniFormat);
        anImporter->ReadSettings (&anEmpty);
        EXPECT_TRUE (BRepBridge_Test_Flag (*anImporter));
    }
    const QString aFile = aDir.path() + QStringLiteral ("/brep.ini");
    TornavellTest::WriteText (aFile, QStringLiteral ("[group]\nbreaksharing=false\n"));
    {
        QSettings aSettings (aFile, QSettings::IniFormat);
        aSettings.beginGroup (QStringLiteral ("group"));
        anImporter->ReadSettings (&aSettings);
    }
    EXPECT_FALSE (BRepBridge_Test_Flag (*anImporter, true));
    {
        // Written and read back through another object.
        QSettings aSettings (aDir.path() + QStringLiteral ("/round.ini"), QSettings::IniFormat);
        anImporter->WriteSettings (&aSettings);
        aSettings.sync();
        const auto anOther = BRepBridge_Test_Importer (*aPlugin);
        anOther->ReadSettings (&aSettings);
        EXPECT_FALSE (BRepBridge_Test_Flag (*anOther, true));
        EXPECT_EQ (aSettings.value (QStringLiteral ("breaksharing")).type(), QVariant::Bool);
    }

    // The page carries the option as its property breakSharing.
    QObject aPage;
    anImporter->Reset (&aPage);
    EXPECT_EQ (aPage.property ("breakSharing"), QVariant (false));
    aPage.setProperty ("breakSharing", true);
    anImporter->Synch (&aPage);
    EXPECT_TRUE (BRepBridge_Test_Flag (*anImporter));
    anImporter->Synch (nullptr);
    anImporter->Reset (nullptr);
    EXPECT_TRUE (BRepBridge_Test_Flag (*anImporter));
}

class BRepBridge_DocumentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        myDocument.OnNewDocument();
        myDocument.myUIProxy = &myProxy;
        myFile = myDir.path() + QStringLiteral ("/sharing.brep");
        ASSERT_TRUE (BRepTools::Write (BRepBridge_Test_SharingSolids(), myFile.toLocal8Bit().constData()));
    }

    //! The cache's importer and exporter, with a public settings file holding theSettings.
    void Load (const QString& theSettings)
    {
        const QString aFile = myDir.path() + QStringLiteral ("/public.ini");
        ASSERT_TRUE (TornavellTest::WriteText (aFile, theSettings));
        velto::ListOfSettingsType aList;
        aList.push_back (std::make_shared<QSettings> (aFile, QSettings::IniFormat));
        myCache.reset (new velto::TornavellLib_PluginCache());
        myCache->LookupPlugins (TornavellTest::PluginsDir(), aList, true);
        myImporter = std::dynamic_pointer_cast<TornavellLib_Importer> (myCache->PluginObject (THE_BRepBridge_Test_Importer, aList, false));
        myExporter = std::dynamic_pointer_cast<TornavellLib_Exporter> (myCache->PluginObject (THE_BRepBridge_Test_Exporter, aList, false));
        ASSERT_TRUE (myImporter && myExporter);
        EXPECT_EQ (myCache->FindGUID (myCache->myImporters, QStringLiteral ("A.BREP")), THE_BRepBridge_Test_Importer);
    }

    QTemporaryDir                                   myDir;
    QString                                         myFile;
    TornavellTest::RecordingProxy                   myProxy;
    velto::TornavellLib_Document                    myDocument;
    Base_ProgressStatus                             myStatus;
    std::unique_ptr<velto::TornavellLib_PluginCache> myCache;
    std::shared_ptr<TornavellLib_Importer>          myImporter;
    std::shared_ptr<TornavellLib_Exporter>          myExporter;
};

TEST_F (BRepBridge_DocumentTest, SharingFollowsTheSetting)
{
    Load (QStringLiteral ("[%7B633d57ab-5714-4900-8264-71f48d840cfc%7D]\nbreaksharing=false\n"));
    ASSERT_TRUE (myDocument.Import (myImporter, myFile, myStatus));
    EXPECT_EQ (BRepBridge_Test_SharedFaces (myDocument.myModel), 1);

    velto::TornavellLib_Document aDefault;
    aDefault.OnNewDocument();
    aDefault.myUIProxy = &myProxy;
    Load (QString());
    ASSERT_TRUE (aDefault.Import (myImporter, myFile, myStatus));
    EXPECT_EQ (BRepBridge_Test_SharedFaces (aDefault.myModel), 0);
}

TEST_F (BRepBridge_DocumentTest, FailuresLeaveModelAndFolderAlone)
{
    Load (QString());
    ASSERT_TRUE (myDocument.Import (myImporter, myFile, myStatus));
    const size_t aRoots = myDocument.myModel.NumberOfRoots();
    const QString aBroken = myDir.path() + QStringLiteral ("/broken.brep");
    ASSERT_TRUE (TornavellTest::WriteText (aBroken, QStringLiteral ("DBRep_DrawableShape\n\nCASCADE Topology V1, (c) Matra-Datavision\nLocations 7\n")));
    EXPECT_FALSE (myDocument.Import (myImporter, aBroken, myStatus));
    EXPECT_FALSE (myImporter->Transfer (aBroken, myDocument.myModel, myStatus));
    EXPECT_EQ (myDocument.myModel.NumberOfRoots(), aRoots);

    // Exported and read back by the kernel.
    const QString anOut = myDir.path() + QStringLiteral ("/out/written.brep");
    ASSERT_TRUE (myDocument.Export (myExporter, anOut, myStatus));
    TopoDS_Shape aShape;
    ASSERT_TRUE (BRepTools::Read (aShape, anOut.toLocal8Bit().constData(), BRep_Builder()));
    TopTools_IndexedMapOfShape aSolids;
    TopExp::MapShapes (aShape, TopAbs_SOLID, aSolids);
    EXPECT_EQ (aSolids.Extent(), 2);

    // Nothing to convert: no file.
    velto::TornavellLib_Document anEmpty;
    anEmpty.OnNewDocument();
    anEmpty.myUIProxy = &myProxy;
    const QString aNothing = myDir.path() + QStringLiteral ("/nothing.brep");
    EXPECT_FALSE (anEmpty.Export (myExporter, aNothing, myStatus));
    EXPECT_FALSE (QFile::exists (aNothing));
}

//! A B-spline curve of theDegree through thePoles, over [0, 1].
template <typename Curve, typename Poles>
opencascade::handle<Curve> BRepBridge_Test_Bezier (const Poles& thePoles, int theDegree)
{
    TColStd_Array1OfReal    aKnots (1, 2);
    TColStd_Array1OfInteger aMults (1, 2);
    aKnots (1) = 0.;
    aKnots (2) = 1.;
    aMults (1) = aMults (2) = theDegree + 1;
    return new Curve (thePoles, aKnots, aMults, theDegree);
}

//! Two triangles, each on a flat patch of its own, sharing the edge from
//! (0, 0, 0) to (10, 0, 0). The first one's edge from (10, 0, 0) to
//! (0, 10, 0) runs out to 1.5e20 mm and back: evaluated there with the
//! rounding of doubles (1e4 mm), the curve never comes within any chord
//! height of its samples, and the kernel's sampling of it by deflection
//! never ends, taking memory as it goes (as an edge curve that a damaged
//! parameter-space curve sent to 1e43 mm did).
TopoDS_Shape BRepBridge_Test_FarEdgeShell()
{
    BRep_Builder aBuilder;
    const gp_Pnt aPoints[4] = { gp_Pnt (0., 0., 0.), gp_Pnt (10., 0., 0.), gp_Pnt (0., 10., 0.), gp_Pnt (0., -10., 0.) };
    TopoDS_Vertex aVertices[4];
    for (int i = 0; i < 4; ++i) {
        aBuilder.MakeVertex (aVertices[i], aPoints[i], 1e-7);
    }
    TopoDS_Shell aShell;
    aBuilder.MakeShell (aShell);
    TopoDS_Edge aShared;
    for (int f = 0; f < 2; ++f) {
        const gp_Pnt  aThird = aPoints[f == 0 ? 2 : 3];
        TColgp_Array2OfPnt aPatch (1, 2, 1, 2);
        aPatch (1, 1) = aPoints[0];
        aPatch (2, 1) = aPoints[1];
        aPatch (1, 2) = gp_Pnt (0., aThird.Y(), 0.);
        aPatch (2, 2) = gp_Pnt (10., aThird.Y(), 0.);
        TColStd_Array1OfReal    aKnots (1, 2);
        TColStd_Array1OfInteger aMults (1, 2);
        aKnots (1) = 0.;
        aKnots (2) = 1.;
        aMults (1) = aMults (2) = 2;
        TopoDS_Face aFace;
        aBuilder.MakeFace (aFace, new Geom_BSplineSurface (aPatch, aKnots, aKnots, aMults, aMults, 1, 1), 1e-7);
        const int    aCorners[3] = { 0, 1, f == 0 ? 2 : 3 };
        const gp_Pnt2d aUV[3]    = { gp_Pnt2d (0., 0.), gp_Pnt2d (1., 0.), gp_Pnt2d (0., 1.) };
        TopoDS_Wire  aWire;
        aBuilder.MakeWire (aWire);
        for (int i = 0; i < 3; ++i) {
            const int aFrom = aCorners[i], aTo = aCorners[(i + 1) % 3];
            TColgp_Array1OfPnt aPoles (1, i == 1 && f == 0 ? 4 : 2);
            aPoles (1)               = aPoints[aFrom];
            aPoles (aPoles.Upper()) = aPoints[aTo];
            if (aPoles.Length() == 4) {
                aPoles (2) = gp_Pnt (1e20, 0.86e20, 0.04e20);
                aPoles (3) = gp_Pnt (2e20, 1.72e20, 0.08e20);
            }
            TopoDS_Edge anEdge;
            if (i == 0 && f == 1) {
                anEdge = aShared;
            } else {
                aBuilder.MakeEdge (anEdge, BRepBridge_Test_Bezier<Geom_BSplineCurve> (aPoles, aPoles.Length() - 1), 1e-7);
                aBuilder.Add (anEdge, aVertices[aFrom].Oriented (TopAbs_FORWARD));
                aBuilder.Add (anEdge, aVertices[aTo].Oriented (TopAbs_REVERSED));
                aBuilder.Range (anEdge, 0., 1.);
            }
            TColgp_Array1OfPnt2d aPCurve (1, 2);
            aPCurve (1) = aUV[i];
            aPCurve (2) = aUV[(i + 1) % 3];
            aBuilder.UpdateEdge (anEdge, BRepBridge_Test_Bezier<Geom2d_BSplineCurve> (aPCurve, 1), aFace, 1e-7);
            if (i == 0 && f == 0) {
                aShared = anEdge;
            }
            aBuilder.Add (aWire, anEdge);
        }
        aBuilder.Add (aFace, aWire);
        aBuilder.Add (aShell, aFace);
    }
    return aShell;
}

// The mesher keeps to the face budget of shape repair
// (VELTO_SHAPEHEALING_FACEBUDGET, here 1 s) inside its work: a face whose
// edge's sampling would never end is given up once the budget is spent,
// said with the setting, and the other face is written.
TEST (BRepBridge_Test, MesherGivesUpAFacePastItsBudget)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       anIn  = aDir.path() + QStringLiteral ("/far.brep");
    const QString       anOut = aDir.path() + QStringLiteral ("/far.stl");
    ASSERT_TRUE (BRepTools::Write (BRepBridge_Test_FarEdgeShell(), anIn.toLocal8Bit().constData()));
    QProcessEnvironment anEnv = aUser.Environment();
    anEnv.insert (QStringLiteral ("VELTO_SHAPEHEALING_FACEBUDGET"), QStringLiteral ("1"));
    const TornavellTest::Result aResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                              { QStringLiteral ("-i"), anIn, QStringLiteral ("-e"), anOut }, anEnv, aDir.path());
    const std::string aConsole = (aResult.myOut + aResult.myErr).toStdString();
    ASSERT_EQ (aResult.myStatus, 3) << aConsole;
    EXPECT_TRUE (aResult.myErr.contains (QStringLiteral (
        "WARNING: Face mesher: gave up past the budget of 1 s per face (VELTO_SHAPEHEALING_FACEBUDGET) on face 1 of 2, left out of the mesh")))
        << aConsole;
    EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("ERROR: STL writer: face 1 of body 1")) && !aResult.myErr.contains (QStringLiteral ("face 2 of body 1")))
        << aConsole;
    const Handle (Poly_Triangulation) aMesh = RWStl::ReadFile (anOut.toLocal8Bit().constData());
    ASSERT_FALSE (aMesh.IsNull());
    EXPECT_GT (aMesh->NbTriangles(), 0);
}

TEST (BRepBridge_Test, ConverterReadsAndWritesBRep)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       anOut = aDir.path() + QStringLiteral ("/out.brep");
    const TornavellTest::Result aResult =
        TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                            { QStringLiteral ("-i"), TornavellTest::DataPath (QStringLiteral ("brep/bottle.brep")), QStringLiteral ("-e"), anOut },
                            aUser.Environment(), aDir.path());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    TopoDS_Shape aWritten, anOriginal;
    ASSERT_TRUE (BRepTools::Read (aWritten, anOut.toLocal8Bit().constData(), BRep_Builder()));
    ASSERT_TRUE (BRepTools::Read (anOriginal, TornavellTest::DataPath (QStringLiteral ("brep/bottle.brep")).toLocal8Bit().constData(),
                                  BRep_Builder()));
    TopTools_IndexedMapOfShape aWrittenFaces, anOriginalFaces;
    TopExp::MapShapes (aWritten, TopAbs_FACE, aWrittenFaces);
    TopExp::MapShapes (anOriginal, TopAbs_FACE, anOriginalFaces);
    EXPECT_EQ (aWrittenFaces.Extent(), anOriginalFaces.Extent());
}
