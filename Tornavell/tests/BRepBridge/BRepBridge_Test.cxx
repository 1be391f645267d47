/*
 * Checks the B-rep plug-in at three levels: the loaded library with its objects and settings,
 * imports and exports through a document, and whole runs of the converter program. The helpers in
 * the unnamed namespace build test shapes and find out an option or a count of shared faces. The
 * fixture writes a B-rep file of two solids with a common face, and its Load must run before a
 * test uses the importer or the exporter. The converter tests see only exit status, console text
 * and written files, most of which they read back with OCCT.
 */
#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>
#include <TornavellLib_Document.hxx>
#include <TornavellLib_Exporter.hxx>
#include <TornavellLib_Importer.hxx>
#include <TornavellLib_PluginCache.hxx>
#include <TornavellTest.hxx>
#include <TornavellTest_Stl.hxx>
#include <TornavellTest_Plugins.hxx>
#include <TornavellTest_Objects.hxx>
#include <UZBase_Plugin.hxx>

#include <BRepAlgoAPI_BuilderAlgo.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <GProp_GProps.hxx>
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

// The ids are spelled out here and not taken from the plug-in, so a changed id in the library
// fails the tests. The importer's id appears once more as text, as the settings group in
// SharingFollowsTheSetting, and has to be kept equal there.
const QUuid THE_BRepBridge_Test_Plugin ("2b8d38bd-c4fd-481f-ae5a-e2ce2236fa60");
const QUuid THE_BRepBridge_Test_Importer ("633d57ab-5714-4900-8264-71f48d840cfc");
const QUuid THE_BRepBridge_Test_Exporter ("1ee77af1-f872-4387-9f13-3b3d685d23f5");

// The result is null both when Create gives nothing and when the object is not an importer, since
// dynamic_pointer_cast passes an empty pointer through.
std::shared_ptr<TornavellLib_Importer> BRepBridge_Test_Importer (velto::UZBase_Plugin& thePlugin)
{
    return std::dynamic_pointer_cast<TornavellLib_Importer> (thePlugin.Create (THE_BRepBridge_Test_Importer));
}

// Learns the value of the option from what WriteSettings puts into a new ini file. theUnset is
// what comes back if the key was not written at all: a caller that expects false passes true, so
// that a missing key cannot pass for a written false. With the default, false, a true result
// proves in the same way that the key was written.
bool BRepBridge_Test_Flag (const velto::TornavellLib_PluginObject& theObject, bool theUnset = false)
{
    QTemporaryDir aDir;
    // Declared after aDir and so destroyed before it: QSettings may still write its file when it
    // is destroyed, and the folder has to exist until then.
    QSettings     aSettings (aDir.path() + QStringLiteral ("/out.ini"), QSettings::IniFormat);
    theObject.WriteSettings (&aSettings);
    return aSettings.value (QStringLiteral ("breaksharing"), theUnset).toBool();
}

//! Two boxes side by side cut at their common face: two solids sharing it.
TopoDS_Shape BRepBridge_Test_SharingSolids()
{
    TopTools_ListOfShape anArguments;
    // The boxes span x from 0 to 1 and from 1 to 2, so each has a face in the plane x = 1 over the
    // same unit square. As two arguments of the general fuse they stay two solids, and the two
    // coincident faces become one face that both refer to.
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
    // Holds one map for each direct child of a root element, so the count compares children with
    // one another, those of the same root included. An indexed map keeps a face that occurs twice
    // within one child only once.
    std::vector<TopTools_IndexedMapOfShape> aRoots;
    Base_ProgressStatus                     aStatus;
    for (ModelData_Model::ElementIterator anIt (theModel); anIt.HasNext();) {
        const velto::ModelData_SceneGraphElement& aRoot = anIt.Next();
        for (ModelData_Model::ElementIterator aChild (aRoot); aChild.HasNext();) {
            // The empty map is added first, so that MapShapes can fill it in place through back().
            // A map that stays empty adds nothing to the count.
            aRoots.emplace_back();
            TopExp::MapShapes (velto::internal::ModelAlgo_SceneGraphConverter::ConvertToShape (
                                   aChild.Next(), velto::internal::ModelData_SceneGraphElementAnyFilter(), aStatus, false),
                               TopAbs_FACE, aRoots.back());
        }
    }
    int aShared = 0;
    for (size_t i = 0; i < aRoots.size(); ++i) {
        // Starting at i + 1 compares each pair of maps once and no map with itself. A face common
        // to two children thus counts as 1, not 2; one common to three children would count as 3,
        // once for each pair.
        for (size_t j = i + 1; j < aRoots.size(); ++j) {
            // OCCT's indexed maps count from 1 to Extent() inclusive, unlike the vector around
            // them.
            for (int a = 1; a <= aRoots[i].Extent(); ++a) {
                for (int b = 1; b <= aRoots[j].Extent(); ++b) {
                    // IsPartner asks only whether both faces refer to the same TShape and ignores
                    // location and orientation. IsEqual would miss the common face of two
                    // neighbouring solids, which hold it with opposite orientations.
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
    // Fatal, because everything after it dereferences the pointer.
    ASSERT_TRUE (aPlugin);
    EXPECT_EQ (aPlugin->ID(), THE_BRepBridge_Test_Plugin);
    EXPECT_EQ (aPlugin->Version(), 198400);
    EXPECT_EQ (aPlugin->IDs(), QList<QUuid> ({ THE_BRepBridge_Test_Importer, THE_BRepBridge_Test_Exporter }));
    // Comparing addresses demands that IDs() return a reference to one list that lives on between
    // calls. A list returned by value would not even compile here.
    EXPECT_EQ (&aPlugin->IDs(), &aPlugin->IDs());
    // Importer and exporter differ only in id, type id and description; version, format name, icon
    // and suffix are expected to be the same for both, so the loop checks those against fixed
    // values.
    const struct { QUuid myId; int myType; const char* myDescription; } THE_OBJECTS[] = {
        { THE_BRepBridge_Test_Importer, 777777, "Open CASCADE BRep importer" },
        { THE_BRepBridge_Test_Exporter, 777778, "Open CASCADE BRep exporter" },
    };
    for (const auto& anObject : THE_OBJECTS) {
        EXPECT_EQ (aPlugin->TypeId (anObject.myId), anObject.myType);
        EXPECT_EQ (aPlugin->Version (anObject.myId), 198400);
        EXPECT_EQ (aPlugin->Description (anObject.myId), QString::fromUtf8 (anObject.myDescription));
        // Cast to a base type that importers and exporters have in common, so that one loop can
        // check both. The second object serves only to show that Create makes a new one on each
        // call; as both are held at once, a reused address cannot make them look equal.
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
        // An id that names no object is expected to give neutral answers, not a failure: type and
        // version 0, an empty description and a null object. The null QUuid is tried as well, so
        // an empty id must not match an entry either.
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
    // The page is compiled into the library, and loading the library registers it with Qt's
    // resource system in this process. One path serves twice: with ":/" before it for QFile, and
    // with "qrc:/" before it as the URL that the component must report.
    EXPECT_TRUE (QFile::exists (QStringLiteral (":/") + aPage));
    QQmlEngine anEngine;
    // The caller owns the component, as the check for a null parent below confirms. Being declared
    // after anEngine, it is deleted first, while the engine it was made with still exists.
    std::unique_ptr<QQmlComponent> aComponent (anImporter->OptionsComponent (&anEngine));
    ASSERT_TRUE (aComponent);
    EXPECT_EQ (aComponent->url(), QUrl (QStringLiteral ("qrc:/") + aPage));
    EXPECT_EQ (aComponent->parent(), nullptr);
    // Null has two causes here: the importer has a page but is given no engine to build it with,
    // while the exporter is given an engine but has no page, in line with HasOptions() above.
    EXPECT_EQ (anImporter->OptionsComponent (nullptr), nullptr);
    EXPECT_EQ (anExporter->OptionsComponent (&anEngine), nullptr);
}

// Follows a single option through all its ways in and out: ReadSettings and WriteSettings for a
// file, Reset and Synch for a page. The steps build on each other, so their order matters: the
// value is true by default, becomes false from the file, and turns true again from the page.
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
    // The file holds the opposite of the default, so a value that was really read can be told from
    // one that was merely left alone.
    TornavellTest::WriteText (aFile, QStringLiteral ("[group]\nbreaksharing=false\n"));
    {
        QSettings aSettings (aFile, QSettings::IniFormat);
        // ReadSettings looks its key up in whatever group is open, so the caller opens the group
        // first and the key found is group/breaksharing. Without this call the key would be
        // missing and the default would stay.
        aSettings.beginGroup (QStringLiteral ("group"));
        anImporter->ReadSettings (&aSettings);
    }
    EXPECT_FALSE (BRepBridge_Test_Flag (*anImporter, true));
    {
        // Written and read back through another object.
        QSettings aSettings (aDir.path() + QStringLiteral ("/round.ini"), QSettings::IniFormat);
        anImporter->WriteSettings (&aSettings);
        aSettings.sync();
        // A new importer starts with the option at true, so the false expected from it can only
        // come from the settings that the first one wrote.
        const auto anOther = BRepBridge_Test_Importer (*aPlugin);
        anOther->ReadSettings (&aSettings);
        EXPECT_FALSE (BRepBridge_Test_Flag (*anOther, true));
        // The option must be stored as a boolean, not as text. This can be asked only of the
        // QSettings object that took the value: an ini file keeps no types, and opened afresh it
        // would give the string "false".
        EXPECT_EQ (aSettings.value (QStringLiteral ("breaksharing")).type(), QVariant::Bool);
    }

    // The page carries the option as its property breakSharing.
    QObject aPage;
    // Reset carries the option from the importer to the page, Synch from the page to the importer.
    // A plain QObject can play the page because the two work through named properties, and setting
    // a name that the class does not declare creates a dynamic property.
    anImporter->Reset (&aPage);
    EXPECT_EQ (aPage.property ("breakSharing"), QVariant (false));
    aPage.setProperty ("breakSharing", true);
    anImporter->Synch (&aPage);
    EXPECT_TRUE (BRepBridge_Test_Flag (*anImporter));
    // With no page both calls are expected to do nothing: the true taken over from aPage just
    // before must still be there afterwards.
    anImporter->Synch (nullptr);
    anImporter->Reset (nullptr);
    EXPECT_TRUE (BRepBridge_Test_Flag (*anImporter));
}

// Gives each test a new document, a proxy in place of the user interface, and the file of two
// solids sharing a face. Loading the plug-ins is left to Load, because each test chooses its own
// settings; until then myImporter and myExporter are null.
class BRepBridge_DocumentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        myDocument.OnNewDocument();
        myDocument.myUIProxy = &myProxy;
        myFile = myDir.path() + QStringLiteral ("/sharing.brep");
        // OCCT writes the file itself, so the importer is tested on something that the plug-in's
        // own exporter had no part in. If this fatal check fails, googletest does not run the test
        // body.
        ASSERT_TRUE (BRepTools::Write (BRepBridge_Test_SharingSolids(), myFile.toLocal8Bit().constData()));
    }

    //! The cache's importer and exporter, with a public settings file holding theSettings.
    void Load (const QString& theSettings)
    {
        // The settings go through a real ini file because the cache takes a list of QSettings
        // objects. Empty text is allowed and leaves every option at its default. A second call in
        // the same test writes the same path again.
        const QString aFile = myDir.path() + QStringLiteral ("/public.ini");
        ASSERT_TRUE (TornavellTest::WriteText (aFile, theSettings));
        velto::ListOfSettingsType aList;
        aList.push_back (std::make_shared<QSettings> (aFile, QSettings::IniFormat));
        // Made anew on each call, so that the objects come out configured by this call's settings.
        myCache.reset (new velto::TornavellLib_PluginCache());
        myCache->LookupPlugins (TornavellTest::PluginsDir(), aList, true);
        // The tests using Load do not call ReadSettings themselves. What the importer does later
        // therefore also shows that the cache found the importer's group in the list and passed
        // its values on.
        myImporter = std::dynamic_pointer_cast<TornavellLib_Importer> (myCache->PluginObject (THE_BRepBridge_Test_Importer, aList, false));
        myExporter = std::dynamic_pointer_cast<TornavellLib_Exporter> (myCache->PluginObject (THE_BRepBridge_Test_Exporter, aList, false));
        ASSERT_TRUE (myImporter && myExporter);
        // The suffix is registered in lower case, so finding the importer for A.BREP shows that
        // the lookup by file name ignores case.
        EXPECT_EQ (myCache->FindGUID (myCache->myImporters, QStringLiteral ("A.BREP")), THE_BRepBridge_Test_Importer);
    }

    // Declared first and so destroyed last: QTemporaryDir deletes the folder, with the fixture's
    // files in it, when it goes.
    QTemporaryDir                                   myDir;
    QString                                         myFile;
    // The document keeps this object's address, so the proxy is declared before it and outlives
    // it.
    TornavellTest::RecordingProxy                   myProxy;
    velto::TornavellLib_Document                    myDocument;
    Base_ProgressStatus                             myStatus;
    // Declared before the importer and exporter taken from it, so that these are released first
    // when the fixture is destroyed.
    std::unique_ptr<velto::TornavellLib_PluginCache> myCache;
    std::shared_ptr<TornavellLib_Importer>          myImporter;
    std::shared_ptr<TornavellLib_Exporter>          myExporter;
};

TEST_F (BRepBridge_DocumentTest, SharingFollowsTheSetting)
{
    // The group is named after the importer's id in braces. QSettings writes braces in ini section
    // names percent-encoded, so { and } appear as %7B and %7D; with plain braces the text would
    // not be in the form that it writes itself.
    Load (QStringLiteral ("[%7B633d57ab-5714-4900-8264-71f48d840cfc%7D]\nbreaksharing=false\n"));
    ASSERT_TRUE (myDocument.Import (myImporter, myFile, myStatus));
    // With sharing kept, both solids still refer to one face. Six faces against six make 36
    // comparisons, and just one of them, the face at x = 1, is a match.
    EXPECT_EQ (BRepBridge_Test_SharedFaces (myDocument.myModel), 1);

    // A second document, so that the count is not mixed with the solids that the first import put
    // into myDocument.
    velto::TornavellLib_Document aDefault;
    aDefault.OnNewDocument();
    aDefault.myUIProxy = &myProxy;
    // Replaces myImporter by one that has seen only empty settings, which leaves breaksharing at
    // true. Each solid then gets a face of its own at x = 1: the two are equal in shape but have
    // different TShapes, so none are partners.
    Load (QString());
    ASSERT_TRUE (aDefault.Import (myImporter, myFile, myStatus));
    EXPECT_EQ (BRepBridge_Test_SharedFaces (aDefault.myModel), 0);
}

TEST_F (BRepBridge_DocumentTest, FailuresLeaveModelAndFolderAlone)
{
    Load (QString());
    ASSERT_TRUE (myDocument.Import (myImporter, myFile, myStatus));
    // Taken after a good import, this is the yardstick for the failed ones: they must neither
    // leave a part of the broken file behind nor take away what was there.
    const size_t aRoots = myDocument.myModel.NumberOfRoots();
    const QString aBroken = myDir.path() + QStringLiteral ("/broken.brep");
    // The text starts as a B-rep file should and breaks off right after announcing seven
    // locations, none of which follow. A look at the header alone would accept it, so the failure
    // has to be noticed while the content is being read.
    ASSERT_TRUE (TornavellTest::WriteText (aBroken, QStringLiteral ("DBRep_DrawableShape\n\nCASCADE Topology V1, (c) Matra-Datavision\nLocations 7\n")));
    EXPECT_FALSE (myDocument.Import (myImporter, aBroken, myStatus));
    // Tried again without the document in between, so that the importer itself is shown to leave
    // the model alone. The root count below is checked after both attempts.
    EXPECT_FALSE (myImporter->Transfer (aBroken, myDocument.myModel, myStatus));
    EXPECT_EQ (myDocument.myModel.NumberOfRoots(), aRoots);

    // Exported and read back by the kernel.
    const QString anOut = myDir.path() + QStringLiteral ("/out/written.brep");
    // Nothing in the test makes the folder "out", so a successful export has to create it on the
    // way.
    ASSERT_TRUE (myDocument.Export (myExporter, anOut, myStatus));
    TopoDS_Shape aShape;
    ASSERT_TRUE (BRepTools::Read (aShape, anOut.toLocal8Bit().constData(), BRep_Builder()));
    TopTools_IndexedMapOfShape aSolids;
    TopExp::MapShapes (aShape, TopAbs_SOLID, aSolids);
    // The map holds each distinct solid once, so 2 means that both boxes were written, neither
    // merged into one nor repeated as copies.
    EXPECT_EQ (aSolids.Extent(), 2);

    // Nothing to convert: no file.
    velto::TornavellLib_Document anEmpty;
    anEmpty.OnNewDocument();
    anEmpty.myUIProxy = &myProxy;
    const QString aNothing = myDir.path() + QStringLiteral ("/nothing.brep");
    // The export has to report failure and also leave no empty or half-written file under the
    // requested name.
    EXPECT_FALSE (anEmpty.Export (myExporter, aNothing, myStatus));
    EXPECT_FALSE (QFile::exists (aNothing));
}

//! A B-spline curve of theDegree through thePoles, over [0, 1].
template <typename Curve, typename Poles>
opencascade::handle<Curve> BRepBridge_Test_Bezier (const Poles& thePoles, int theDegree)
{
    // One body serves the 3D curves of edges and the 2D curves in a face's parameter space, since
    // both OCCT constructors take poles, knots, multiplicities and degree in this order.
    TColStd_Array1OfReal    aKnots (1, 2);
    TColStd_Array1OfInteger aMults (1, 2);
    aKnots (1) = 0.;
    aKnots (2) = 1.;
    // Full multiplicity at both ends leaves a single span, which makes the B-spline a Bezier curve
    // that starts and ends at its outer poles. It needs exactly theDegree + 1 poles: two at degree
    // 1 (multiplicities 2 and 2), four at degree 3 (4 and 4). OCCT's constructors throw if the
    // counts do not fit.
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
    // Points 0 and 1 are the ends of the common edge; point 2 is the third corner of the first
    // face and point 3 that of the second, on the other side of the edge. All lie in the plane z =
    // 0.
    const gp_Pnt aPoints[4] = { gp_Pnt (0., 0., 0.), gp_Pnt (10., 0., 0.), gp_Pnt (0., 10., 0.), gp_Pnt (0., -10., 0.) };
    TopoDS_Vertex aVertices[4];
    for (int i = 0; i < 4; ++i) {
        // Each vertex is made once and used by the edges of both faces, so the edges meet in the
        // same topological vertices and not merely at equal points.
        aBuilder.MakeVertex (aVertices[i], aPoints[i], 1e-7);
    }
    TopoDS_Shell aShell;
    aBuilder.MakeShell (aShell);
    // Set by edge 0 of the first face and taken up by edge 0 of the second, which is what joins
    // the two triangles.
    TopoDS_Edge aShared;
    for (int f = 0; f < 2; ++f) {
        const gp_Pnt  aThird = aPoints[f == 0 ? 2 : 3];
        TColgp_Array2OfPnt aPatch (1, 2, 1, 2);
        // The patch is bilinear: u runs along x from 0 to 10, v along y from 0 to the third
        // corner, at 10 for the first face and at -10 for the second. The corners of the triangle
        // therefore lie at (0, 0), (1, 0) and (0, 1) in parameter space for both faces, as aUV
        // lists them.
        aPatch (1, 1) = aPoints[0];
        aPatch (2, 1) = aPoints[1];
        aPatch (1, 2) = gp_Pnt (0., aThird.Y(), 0.);
        aPatch (2, 2) = gp_Pnt (10., aThird.Y(), 0.);
        TColStd_Array1OfReal    aKnots (1, 2);
        TColStd_Array1OfInteger aMults (1, 2);
        aKnots (1) = 0.;
        aKnots (2) = 1.;
        // Degree 1 plus one at both ends, so the patch reaches its four corner poles.
        aMults (1) = aMults (2) = 2;
        TopoDS_Face aFace;
        aBuilder.MakeFace (aFace, new Geom_BSplineSurface (aPatch, aKnots, aKnots, aMults, aMults, 1, 1), 1e-7);
        const int    aCorners[3] = { 0, 1, f == 0 ? 2 : 3 };
        const gp_Pnt2d aUV[3]    = { gp_Pnt2d (0., 0.), gp_Pnt2d (1., 0.), gp_Pnt2d (0., 1.) };
        TopoDS_Wire  aWire;
        aBuilder.MakeWire (aWire);
        for (int i = 0; i < 3; ++i) {
            // The modulo closes the loop: edge 0 runs from corner 0 to 1, edge 1 from 1 to 2, and
            // edge 2 from 2 back to 0.
            const int aFrom = aCorners[i], aTo = aCorners[(i + 1) % 3];
            // Only edge 1 of the first face gets four poles and so becomes a cubic. All other
            // edges have two poles and are straight lines.
            TColgp_Array1OfPnt aPoles (1, i == 1 && f == 0 ? 4 : 2);
            aPoles (1)               = aPoints[aFrom];
            aPoles (aPoles.Upper()) = aPoints[aTo];
            if (aPoles.Length() == 4) {
                // The inner poles drag the curve far out while its ends stay on the vertices.
                // Halfway along, a cubic weighs each inner pole by 3/8, so x is about 0.375 *
                // (1e20 + 2e20) = 1.125e20. With y and z in proportion, that is some 1.48e20 mm
                // from the origin, close to the farthest point.
                aPoles (2) = gp_Pnt (1e20, 0.86e20, 0.04e20);
                aPoles (3) = gp_Pnt (2e20, 1.72e20, 0.08e20);
            }
            TopoDS_Edge anEdge;
            // The second face takes over the finished edge with its 3D curve, vertices and range;
            // all it still needs is a parameter curve on the new surface, added below. An edge of
            // its own here would leave two separate triangles.
            if (i == 0 && f == 1) {
                anEdge = aShared;
            } else {
                aBuilder.MakeEdge (anEdge, BRepBridge_Test_Bezier<Geom_BSplineCurve> (aPoles, aPoles.Length() - 1), 1e-7);
                // OCCT tells the start of an edge from its end by the vertex's orientation:
                // FORWARD belongs to the first parameter, REVERSED to the last. They have to match
                // the order of the poles, which run from aFrom to aTo.
                aBuilder.Add (anEdge, aVertices[aFrom].Oriented (TopAbs_FORWARD));
                aBuilder.Add (anEdge, aVertices[aTo].Oriented (TopAbs_REVERSED));
                // The same interval as the knots, so the edge uses its whole curve and ends at the
                // vertices.
                aBuilder.Range (anEdge, 0., 1.);
            }
            TColgp_Array1OfPnt2d aPCurve (1, 2);
            aPCurve (1) = aUV[i];
            aPCurve (2) = aUV[(i + 1) % 3];
            // The curve is stored for this face's surface, so the common edge ends up with two of
            // them, one for each face. It is a straight line inside the patch even for the far
            // edge, where only the 3D curve leaves the face.
            aBuilder.UpdateEdge (anEdge, BRepBridge_Test_Bezier<Geom2d_BSplineCurve> (aPCurve, 1), aFace, 1e-7);
            if (i == 0 && f == 0) {
                // Copying a TopoDS_Edge copies a reference to the same TShape, so the second face
                // gets this very edge and later changes to it are seen by both.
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
    // Added to the environment handed to the child process only, so the budget does not reach the
    // test program or other tests. A short budget also keeps this test short, since the hopeless
    // face uses up all of it.
    anEnv.insert (QStringLiteral ("VELTO_SHAPEHEALING_FACEBUDGET"), QStringLiteral ("1"));
    const TornavellTest::Result aResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                              { QStringLiteral ("-i"), anIn, QStringLiteral ("-e"), anOut }, anEnv, aDir.path());
    const std::string aConsole = (aResult.myOut + aResult.myErr).toStdString();
    // The run has to end with 3 although it writes a usable STL: a face left out must not pass for
    // full success.
    ASSERT_EQ (aResult.myStatus, 3) << aConsole;
    // Faces are counted from 1, and the one with the far edge was built first, hence face 1 of 2.
    // The text must name the variable, so that a user can tell which setting to raise.
    EXPECT_TRUE (aResult.myErr.contains (QStringLiteral (
        "WARNING: Face mesher: gave up past the budget of 1 s per face (VELTO_SHAPEHEALING_FACEBUDGET) on face 1 of 2, left out of the mesh")))
        << aConsole;
    // The second face shares an edge with the first, but the straight one, so its own mesh must
    // not suffer. The writer may therefore complain about face 1 alone.
    EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("ERROR: STL writer: face 1 of body 1")) && !aResult.myErr.contains (QStringLiteral ("face 2 of body 1")))
        << aConsole;
    // Read with OCCT's own STL reader, which gives a null handle if it cannot read the file. As
    // face 1 is left out, a single triangle is enough to show that the other face was written.
    const Handle (Poly_Triangulation) aMesh = RWStl::ReadFile (anOut.toLocal8Bit().constData());
    ASSERT_FALSE (aMesh.IsNull());
    EXPECT_GT (aMesh->NbTriangles(), 0);
}

// A plain run from .brep to .brep on a sample file. It compares the number of faces only; the
// tests below compare areas.
TEST (BRepBridge_Test, ConverterReadsAndWritesBRep)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       anOut = aDir.path() + QStringLiteral ("/out.brep");
    const TornavellTest::Result aResult =
        TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                            { QStringLiteral ("-i"), TornavellTest::DataPath (QStringLiteral ("brep/bottle.brep")), QStringLiteral ("-e"), anOut },
                            aUser.Environment(), aDir.path());
    // The console output is streamed into the check, so it shows up in the report only when the
    // run has failed.
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    TopoDS_Shape aWritten, anOriginal;
    ASSERT_TRUE (BRepTools::Read (aWritten, anOut.toLocal8Bit().constData(), BRep_Builder()));
    ASSERT_TRUE (BRepTools::Read (anOriginal, TornavellTest::DataPath (QStringLiteral ("brep/bottle.brep")).toLocal8Bit().constData(),
                                  BRep_Builder()));
    TopTools_IndexedMapOfShape aWrittenFaces, anOriginalFaces;
    TopExp::MapShapes (aWritten, TopAbs_FACE, aWrittenFaces);
    TopExp::MapShapes (anOriginal, TopAbs_FACE, anOriginalFaces);
    // Both maps hold each distinct face once, so a face lost, split or written twice as a copy
    // changes the number.
    EXPECT_EQ (aWrittenFaces.Extent(), anOriginalFaces.Extent());
}

// A face of v3_Smooth.3dm of openNURBS's example files (MIT licence), as the
// converter reads it to .brep: a trimmed B-spline face that the mesher
// gives more nodes along two of its edges than the edges' own
// discretisation has parameters. Converted to STL and then .brep in one
// run, the .brep (written with the STL's mesh) is read by OCCT as the same
// face, area for area. Its mesh polygons once paired 22 nodes with 18
// parameters, and OCCT could not read the file ("Not a TShape table").
TEST (BRepBridge_Test, BRepWrittenAfterAMeshReadsBack)
{
    // Kept in the source so that the test needs no data file. In a raw string line breaks count as
    // they stand, and only the closing delimiter with BREP ends the text, so the parentheses
    // inside do no harm. OCCT's reader depends on the counts and the order of the lines: do not
    // reformat it. The text brings no triangulation of its own, so a mesh can only come from the
    // run.
    static const char* const THE_FACE = R"BREP(DBRep_DrawableShape

CASCADE Topology V3, (c) Open Cascade
Locations 0
Curve2ds 4
7 0 0  1 2 2  0 0  36.592829404489322 0 
 0 2 36.592829404489322 2
7 0 0  1 2 2  0 6  36.592829404489322 6 
 0 2 36.592829404489322 2
7 0 0  1 2 2  36.592829404489322 0  36.592829404489322 6 
 0 2 6 2
7 0 0  1 2 2  0 6  0 0 
 0 2 6 2
Curves 3
7 0 0  3 25 23  5.4505778013608763 -26.523986427463328 5.2936276421863608  6.941828247511558 -26.220582347043582 5.2936276421863555  9.9168722570637975 -25.567703685190082 5.2936276421863608  13.342810430174033 -25.130130314657784 5.1597588694083134  15.689733640669925 -24.482278464169802 5.1320831201921306  16.899260359682199 -24.048776387982308 5.1264402876353845  17.94269720761978 -23.579687604967102 5.1253110410409413  18.827195522912096 -23.103942604590724 5.1251165329405479  19.661429486363694 -22.548559818202989 5.125083831555858  20.348182700841036 -21.935231440995686 5.1250838315558607  20.859240727650501 -21.230441572599137 5.125083831555858  21.197389404859642 -20.397969256292814 5.1250838315558598  21.227927756422346 -19.428311904642239 5.1250838315558598  21.151097566800786 -18.693286994986952 5.1250838315558562  21.093368026487784 -17.784336817143103 5.1250838315558598  20.589811904784746 -16.690482188637834 5.1250838315558633  19.880027618040664 -16.175552288366557 5.1251165329405479  19.224592661698075 -15.836407837616454 5.1253110410409395  18.443640856781109 -15.552270094216031 5.1264402876353818  17.124447288483438 -15.133046685846159 5.1320831201921333  15.315752800571545 -14.686673533453106 5.159758869408317  12.36090666232894 -14.212728572494337 5.2936276421863635  8.7419356016806091 -12.998357503928535 5.2936276421863555  5.8663181220371792 -12.023263611500656 5.2936276421863617  4.4164917237922712 -11.529738294622522 5.2936276421863608 
 0 4 4.5706098351763984 1 9.1450664358144405 1 10.467886339556792 1 11.791098967113831 1 12.7555146347201 1 13.720626680109495 1 14.631945646716593 1 15.54813305244663 1 16.125217379491371 1 16.704812635598454 1 17.504762708184717 1 18.29512533029413 1 19.183635585754448 1 20.099616647906394 1 20.563153126735461 1 21.023664940803247 1 21.948465326117528 1 22.871527290681783 1 25.159581339104733 1 27.447591243036971 1 32.020210687482447 1 36.592829404489322 4
7 0 0  3 9 7  4.4164917237922712 -11.529738294622522 5.2936276421863608  5.0082796979142312 -9.7913611206630264 5.2989407913687492  6.1859577918234621 -6.3319317198519665 3.1651210833626222  6.197753500492837 -6.2972818256361061 -3.1332421882682908  4.4135427966249239 -11.538400768176487 -6.3658506453718076  2.6470256557611194 -16.727544869393057 -3.16512108336262  2.6352299470917018 -16.762194763608932 3.1332421882682904  3.8247037496703102 -13.268115468582016 5.2883144930039716  4.4164917237922712 -11.529738294622522 5.2936276421863608 
 0 4 1 1 2 1 3 1 4 1 5 1 6 4
7 0 0  3 9 7  5.4505778013608772 -26.523986427463328 5.2936276421863608  5.0845771525740924 -24.72448323759496 5.2883144930039716  4.3489282335425976 -21.107542719023439 3.1332421882682904  4.3562234764584247 -21.143410996693046 -3.16512108336262  5.4487539906319142 -26.515019358045929 -6.3658506453718076  6.5522273691791639 -31.94043013590321 -3.1332421882682908  6.5449321262633013 -31.904561858233635 3.1651210833626222  5.8165784501476612 -28.323489617331692 5.2989407913687492  5.4505778013608772 -26.523986427463328 5.2936276421863608 
 0 4 1 1 2 1 3 1 4 1 5 1 6 4
Polygon3D 0
PolygonOnTriangulations 0
Surfaces 1
9 0 0 0 0 3 3 25 9 23 11 4.3489282335425976 -21.107542719023439 3.1332421882682904  5.4524016120898402 -26.532953496880719 6.365850645371812  6.5449321262633013 -31.904561858233635 3.1651210833626222  6.5522273691791639 -31.94043013590321 -3.1332421882682908  5.4487539906319142 -26.515019358045929 -6.3658506453718076  4.3562234764584247 -21.143410996693046 -3.16512108336262  4.3489282335425976 -21.107542719023439 3.1332421882682904  5.4524016120898402 -26.532953496880719 6.365850645371812  6.5449321262633013 -31.904561858233635 3.1651210833626222  
5.7833236457410067 -20.815612976724964 3.1332421882682877  6.943746183290763 -26.229530420383107 6.3658506453718058  8.0926611061652842 -31.589759424004086 3.16512108336262  8.1003328492821112 -31.625551717362185 -3.1332421882682882  6.9399103117323513 -26.211634273704039 -6.3658506453718022  5.7909953888577981 -20.851405270083106 -3.1651210833626182  5.7833236457410067 -20.815612976724964 3.1332421882682877  6.943746183290763 -26.229530420383107 6.3658506453718058  8.0926611061652842 -31.589759424004086 3.16512108336262  
8.620551790257359 -20.193014463422738 3.1332421882682899  9.9190183507442171 -25.576601628922678 6.365850645371812  11.204608349148554 -30.906801132027027 3.1651210833626222  11.213192723870254 -30.942392906957462 -3.1332421882682904  9.9147261633833832 -25.558805741457483 -6.3658506453718084  8.6291361649790268 -20.228606238353173 -3.1651210833626195  8.620551790257359 -20.193014463422738 3.1332421882682899  9.9190183507442171 -25.576601628922678 6.365850645371812  11.204608349148554 -30.906801132027027 3.1651210833626222  
12.054646305309523 -22.222769511906055 2.3300295516000191  13.290042241645837 -24.659167879154356 6.3658506453718093  14.842047309151328 -29.921340859423211 3.1651210833626204  14.852410638895631 -29.956478395316466 -3.1332421882682895  13.284860576773681 -24.641599111207714 -6.3658506453718022  12.055017008061947 -22.225637190261263 -2.3451437183109793  12.054646305309523 -22.222769511906055 2.3300295516000191  13.290042241645837 -24.659167879154356 6.3658506453718093  14.842047309151328 -29.921340859423211 3.1651210833626204  
14.391562471479316 -22.395174337205788 2.1639750563029212  15.569829090017475 -23.870801556387107 6.3658506453718093  17.46752301247033 -29.015290222264586 3.1651210833626209  17.480194638539018 -29.04964193510785 -3.1332421882682908  15.56349327698314 -23.853625699965466 -6.3658506453718076  14.389946620735026 -22.391340693243727 -2.1739375935666381  14.391562471479316 -22.395174337205788 2.1639750563029212  15.569829090017475 -23.870801556387107 6.3658506453718093  17.46752301247033 -29.015290222264586 3.1651210833626209  
15.833548351448329 -22.101548450120241 2.1301180609624346  16.684983039058377 -23.428060917131688 6.365850645371812  18.822081650411356 -28.478866209246853 3.1651210833626231  18.836351872892735 -28.512592362474248 -3.1332421882682904  16.677847927817695 -23.411197840518 -6.3658506453718067  15.831306287131802 -22.096433498552589 -2.1387646374366565  15.833548351448329 -22.101548450120241 2.1301180609624346  16.684983039058377 -23.428060917131688 6.365850645371812  18.822081650411356 -28.478866209246853 3.1651210833626231  
16.853138518383613 -21.704278690242109 2.1233425813957654  17.672383266842747 -22.972358280179321 6.3658506453718147  20.113511659964082 -27.88441381884321 3.1651210833626222  20.129812005250159 -27.917213487049981 -3.1332421882682908  17.664233094199709 -22.955958446075932 -6.3658506453718084  16.850491787497521 -21.699042261613343 -2.1317341267092322  16.853138518383613 -21.704278690242109 2.1233425813957654  17.672383266842747 -22.972358280179321 6.3658506453718147  20.113511659964082 -27.88441381884321 3.1651210833626222  
17.625397155876247 -21.309691210695902 2.1221755327934164  18.505253896600827 -22.519844479069434 6.3658506453718111  21.316760395193018 -27.234586500570707 3.1651210833626222  21.335533896345286 -27.266068631171343 -3.1332421882682908  18.495867146024693 -22.504103413769101 -6.3658506453718084  17.622317123186527 -21.304645243685396 -2.1305344341183075  17.625397155876247 -21.309691210695902 2.1221755327934164  18.505253896600827 -22.519844479069434 6.3658506453718111  21.316760395193018 -27.234586500570707 3.1651210833626222  
18.233821610256729 -20.926334969268048 2.1219793244852863  19.27864612319744 -21.999621445669479 6.3658506453718093  22.620170815135676 -26.366538157271954 3.16512108336262  22.642483449904919 -26.395697725623691 -3.1332421882682899  19.267489805812822 -21.985041661493611 -6.3658506453718058  18.230164318031502 -20.921689432994445 -2.1303361855608909  18.233821610256729 -20.926334969268048 2.1219793244852863  19.27864612319744 -21.999621445669479 6.3658506453718093  22.620170815135676 -26.366538157271954 3.16512108336262  
18.669330626271861 -20.570732196003622 2.1219793244852871  19.8754399338148 -21.455404665668411 6.3658506453718138  23.918005843515154 -25.219037787296834 3.1651210833626227  23.944999597860683 -25.244169001036116 -3.1332421882682899  19.861943056642037 -21.442839058798768 -6.3658506453718076  18.66494284148709 -20.566787218068402 -2.1303361855608913  18.669330626271861 -20.570732196003622 2.1219793244852871  19.8754399338148 -21.455404665668411 6.3658506453718138  23.918005843515154 -25.219037787296834 3.1651210833626227  
18.939847490147908 -20.232566754490637 2.1219793244852863  20.27806393299279 -20.887972211595709 6.3658506453718093  25.103341143783926 -23.598193834721329 3.1651210833626213  25.135561359999723 -23.616291018131744 -3.1332421882682899  20.261953824884891 -20.8789236198905 -6.3658506453718067  18.934677580388001 -20.229757300024215 -2.1303361855608909  18.939847490147908 -20.232566754490637 2.1219793244852863  20.27806393299279 -20.887972211595709 6.3658506453718093  25.103341143783926 -23.598193834721329 3.1651210833626213  
19.077640131866527 -19.86894836611156 2.1219793244852867  20.527285272640476 -20.273991508567523 6.365850645371812  25.997555206729405 -21.422901137375227 3.1651210833626227  26.034082285348003 -21.430572845141509 -3.1332421882682908  20.509021733331178 -20.270155654684366 -6.3658506453718067  19.071863437570801 -19.867693367378699 -2.1303361855608909  19.077640131866527 -19.86894836611156 2.1219793244852867  20.527285272640476 -20.273991508567523 6.365850645371812  25.997555206729405 -21.422901137375227 3.1651210833626227  
19.100985860934959 -19.430292311433739 2.1219793244852867  20.554985133091186 -19.540765767405436 6.365850645371812  26.046640145234353 -18.976516046797947 3.1651210833626218  26.083310020175023 -18.97274833621811 -3.1332421882682908  20.536650195620851 -19.542649622695361 -6.3658506453718084  19.095085327741558 -19.430537637129611 -2.1303361855608913  19.100985860934959 -19.430292311433739 2.1219793244852867  20.554985133091186 -19.540765767405436 6.365850645371812  26.046640145234353 -18.976516046797947 3.1651210833626218  
19.073266424229946 -18.934388377056358 2.1219793244852858  20.481534895270251 -18.720734936453926 6.3658506453718076  25.907179395493777 -18.342393847049649 3.16512108336262  25.943408493071068 -18.339867519302764 -3.133242188268289  20.463420346481605 -18.721998100327362 -6.3658506453718022  19.067408285629689 -18.934968261830196 -2.1303361855608904  19.073266424229946 -18.934388377056358 2.1219793244852858  20.481534895270251 -18.720734936453926 6.3658506453718076  25.907179395493777 -18.342393847049649 3.16512108336262  
19.023860639354343 -18.450678716842749 2.1219793244852867  20.396023405523316 -17.848348719890328 6.3658506453718129  25.952253897479086 -16.861947306454557 3.1651210833626213  25.989354967526459 -16.85536072802017 -3.1332421882682908  20.377472870499624 -17.851642009107515 -6.3658506453718111  19.01813709518899 -18.452152277346801 -2.1303361855608918  19.023860639354343 -18.450678716842749 2.1219793244852867  20.396023405523316 -17.848348719890328 6.3658506453718129  25.952253897479086 -16.861947306454557 3.1651210833626213  
18.871552257782021 -18.08868300324772 2.1219793244852876  20.061009179820807 -17.144528837640078 6.3658506453718147  24.423282451643221 -13.476094778018957 3.1651210833626244  24.452411013976622 -13.451599244723987 -3.1332421882682908  20.046444898654109 -17.156776604287561 -6.3658506453718067  18.866914821456092 -18.092345470725121 -2.1303361855608913  18.871552257782021 -18.08868300324772 2.1219793244852876  20.061009179820807 -17.144528837640078 6.3658506453718147  24.423282451643221 -13.476094778018957 3.1651210833626244  
18.587497653630095 -17.876540130607726 2.1221755327934164  19.562691446761736 -16.772583430653377 6.3658506453718111  22.441902267566938 -12.086439876978108 3.1651210833626213  22.461127856299882 -12.0551487092541 -3.1332421882682913  19.553078652395261 -16.78822901451538 -6.3658506453718084  18.584227558033433 -17.881404044258463 -2.130534434118307  18.587497653630095 -17.876540130607726 2.1221755327934164  19.562691446761736 -16.772583430653377 6.3658506453718111  22.441902267566938 -12.086439876978108 3.1651210833626213  
18.129002462481761 -17.68970347916105 2.1233425813957649  19.015433660090828 -16.477918826841012 6.3658506453718129  21.156818867343379 -11.417068239173622 3.1651210833626213  21.17111771306039 -11.38327500967671 -3.1332421882682895  19.008284237232317 -16.494815441589466 -6.365850645371804  18.12657934820513 -17.695030197473873 -2.1317341267092309  18.129002462481761 -17.68970347916105 2.1233425813957649  19.015433660090828 -16.477918826841012 6.3658506453718129  21.156818867343379 -11.417068239173622 3.1651210833626213  
17.348171895315392 -17.463602436390765 2.1301180609624337  18.293226130118367 -16.201808484186532 6.3658506453718084  20.140768724897793 -11.042784192159283 3.1651210833626218  20.153105471424702 -11.008335419396564 -3.1332421882682908  18.287057756854903 -16.219032870567887 -6.3658506453718067  17.346223279507385 -17.468830874818963 -2.138764637436656  17.348171895315392 -17.463602436390765 2.1301180609624337  18.293226130118367 -16.201808484186532 6.3658506453718084  20.140768724897793 -11.042784192159283 3.1651210833626218  
16.005167103817989 -17.246933263582068 2.163975056302923  16.999662650155614 -15.749864122228615 6.3658506453718129  18.742866026460177 -10.551890362580419 3.1651210833626218  18.75450606023211 -10.517181509367729 -3.1332421882682899  16.99384263326964 -15.767218548834965 -6.3658506453718076  16.003819931701948 -17.250855907249402 -2.1739375935666385  16.005167103817989 -17.246933263582068 2.163975056302923  16.999662650155614 -15.749864122228615 6.3658506453718129  18.742866026460177 -10.551890362580419 3.1651210833626218  
13.913703933798883 -17.487671971831279 2.3300295516000209  15.249471119069081 -15.16646727012917 6.3658506453718138  16.982928393354058 -9.9665001483706774 3.1651210833626222  16.994503348685807 -9.9317779847189431 -3.1332421882682917  15.243683641403196 -15.183828351955036 -6.3658506453718067  13.914610662463259 -17.48495643935594 -2.3451437183109802  13.913703933798883 -17.487671971831279 2.3300295516000209  15.249471119069081 -15.16646727012917 6.3658506453718138  16.982928393354058 -9.9665001483706774 3.1651210833626222  
10.608836325189159 -19.45513850232674 3.1332421882682917  12.363807262276611 -14.20404962071607 6.3658506453718147  14.101374599678035 -9.0050344497749979 3.1651210833626235  14.112976999468728 -8.9703186426619261 -3.1332421882682926  12.358006062381264 -14.221407524272603 -6.3658506453718111  10.620438724979888 -19.420422695213656 -3.1651210833626218  10.608836325189159 -19.45513850232674 3.1332421882682917  12.363807262276611 -14.20404962071607 6.3658506453718147  14.101374599678035 -9.0050344497749979 3.1651210833626235  
6.9742373729736684 -18.235381962371491 3.1332421882682868  8.7448620740265 -12.989687467944172 6.3658506453718058  10.497927941003983 -7.7960131894230287 3.16512108336262  10.50963383038752 -7.7613330454855722 -3.1332421882682873  8.7390091293347165 -13.007027539912901 -6.3658506453718005  6.9859432623572566 -18.200701818434023 -3.1651210833626173  6.9742373729736684 -18.235381962371491 3.1332421882682868  8.7448620740265 -12.989687467944172 6.3658506453718058  10.497927941003983 -7.7960131894230287 3.16512108336262  
4.0894926583317783 -17.257237771832322 3.1332421882682899  5.8692597047680728 -12.014598625367519 6.3658506453718138  7.6313772548190073 -6.8239493957015398 3.1651210833626218  7.6431435857425996 -6.789289451168993 -3.1332421882682908  5.8633765393062873 -12.031928597633797 -6.3658506453718093  4.101258989255399 -17.222577827299759 -3.1651210833626195  4.0894926583317783 -17.257237771832322 3.1332421882682899  5.8692597047680728 -12.014598625367519 6.3658506453718138  7.6313772548190073 -6.8239493957015398 3.1651210833626218  
2.6352299470917018 -16.762194763608932 3.1332421882682904  4.4194406509596149 -11.521075821068557 6.365850645371812  6.1859577918234621 -6.3319317198519665 3.1651210833626222  6.197753500492837 -6.2972818256361061 -3.1332421882682908  4.4135427966249239 -11.538400768176487 -6.3658506453718076  2.6470256557611194 -16.727544869393057 -3.16512108336262  2.6352299470917018 -16.762194763608932 3.1332421882682904  4.4194406509596149 -11.521075821068557 6.365850645371812  6.1859577918234621 -6.3319317198519665 3.1651210833626222  

0 4
4.5706098351763984 1
9.1450664358144405 1
10.467886339556792 1
11.791098967113831 1
12.7555146347201 1
13.720626680109495 1
14.631945646716595 1
15.54813305244663 1
16.125217379491371 1
16.704812635598454 1
17.504762708184717 1
18.29512533029413 1
19.183635585754448 1
20.099616647906394 1
20.563153126735461 1
21.023664940803247 1
21.948465326117528 1
22.871527290681783 1
25.159581339104733 1
27.447591243036971 1
32.020210687482447 1
36.592829404489322 4

-2 2
-1 1
0 1
1 1
2 1
3 1
4 1
5 1
6 1
7 1
8 2

Triangulations 0

TShapes 7
Ve
1e-07
5.45057780136088 -26.5239864274633 5.29362764218636
0 0

0101101
*
Ve
1e-07
4.41649172379227 -11.5297382946225 5.29362764218636
0 0

0101101
*
Ed
 1e-07 1 1 0
1  1 0 0 36.5928294044893
3  1 2C0 1 0 0 36.5928294044893
0

0101000
+7 0 -6 0 *
Ed
 1e-07 1 1 0
1  2 0 0 6
2  3 1 0 0 6
0

0101000
+6 0 -6 0 *
Ed
 1e-07 1 1 0
1  3 0 0 6
2  4 1 0 0 6
0

0101000
+7 0 -7 0 *
Wi

0101100
+5 0 +4 0 -5 0 +3 0 *
Fa
0  1e-07 1 0

0111000
+2 0 *

+1 0 )BREP";
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       anInput = aDir.path() + QStringLiteral ("/face.brep");
    ASSERT_TRUE (TornavellTest::WriteBytes (anInput, QByteArray (THE_FACE)));
    const QString anOut = aDir.path() + QStringLiteral ("/out.brep");
    // The order of the two targets matters: the STL is named first, so the face already has its
    // mesh when the .brep is written. Asking for the .brep alone would not bring the two together.
    const TornavellTest::Result aResult =
        TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                            { QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), aDir.path() + QStringLiteral ("/out.stl"), anOut },
                            aUser.Environment(), aDir.path());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    TopoDS_Shape aWritten, anOriginal;
    // The input is read by the same kernel call as the output, so both areas come from one reader
    // and one way of integrating, and no area has to be written down here.
    ASSERT_TRUE (BRepTools::Read (anOriginal, anInput.toLocal8Bit().constData(), BRep_Builder()));
    ASSERT_TRUE (BRepTools::Read (aWritten, anOut.toLocal8Bit().constData(), BRep_Builder()));
    GProp_GProps aBefore, anAfter;
    // For surface properties OCCT returns the area as Mass(). The last argument asks for a
    // relative error of 1e-9 in the integration over the curved face, to suit the comparison
    // below, whose tolerance is 1e-9 of the original area.
    BRepGProp::SurfaceProperties (anOriginal, aBefore, 1e-9);
    BRepGProp::SurfaceProperties (aWritten, anAfter, 1e-9);
    EXPECT_NEAR (anAfter.Mass(), aBefore.Mass(), 1e-9 * aBefore.Mass());
}

// Faces whose loops the kernel's checker refuses, made on OCCT as a file may
// hold them: a 40 x 40 square with a hole whose loop turns the way the outer
// one does (a 20 x 0.001 sliver), with a hole passing one vertex twice (two
// 5 x 5 squares meeting at a corner), with a triangular hole of area 50
// touching the outer loop at a vertex. Read as they stood, they meshed to
// 0.02, 25 and 1,050 mm²; the converter heals them as the other B-rep
// readers heal their faces: the STL's triangles and the written .brep, read
// by OCCT, cover the square less its hole.
TEST (BRepBridge_Test, FacesWithFaultyLoopsAreMeshedHealed)
{
    // The expected area is the square's 1600 less the hole: 20 * 0.001 = 0.02 leaves 1599.98, two
    // squares of 25 leave 1550, and the triangle of 50 leaves 1550 as well.
    const struct
    {
        const char* myFile;
        double      myArea; //!< by hand
    } THE_CASES[] = {
        { "A_sliver_same.brep", 1600. - 20. * 0.001 },
        { "G_hole_fig8.brep", 1600. - 2. * 25. },
        { "H_hole_touch.brep", 1600. - 50. },
    };
    TornavellTest::User aUser;
    for (const auto& aCase : THE_CASES) {
        // Puts the file's name into each failure message of this pass, as all three cases run
        // through the same lines. A failed ASSERT leaves the whole test, so the cases after it do
        // not run, while a failed EXPECT lets them go on.
        SCOPED_TRACE (aCase.myFile);
        // A new folder for each case, so that no case can read the output of the one before it.
        QTemporaryDir aDir;
        const QString anInput =
          TornavellTest::Fixture (QStringLiteral ("BRepBridge/data/")) + QString::fromLatin1 (aCase.myFile);
        const QString aStl  = aDir.path() + QStringLiteral ("/out.stl");
        const QString aBRep = aDir.path() + QStringLiteral ("/out.brep");
        // Both files come from one run, so the healed face is checked twice over: as triangles and
        // as a B-rep.
        const TornavellTest::Result aResult =
          TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                              { QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), aStl, aBRep }, aUser.Environment(), aDir.path());
        ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        // Status 0 is not enough: the repair may be announced as a warning, but nothing may be
        // reported as an error.
        EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("ERROR"))) << aResult.myErr.toStdString();
        // The faces are no longer the file's: said once.
        EXPECT_EQ ((aResult.myOut + aResult.myErr).count (QStringLiteral ("WARNING: B-rep text: 1 body(ies) with face loops the kernel's checker refuses")), 1)
          << aResult.myOut.toStdString() << aResult.myErr.toStdString();

        // The face is flat, so its triangles cover it exactly but for rounding. The tolerance is
        // about 0.0016 for an area near 1600, well below the 0.02 of the sliver: a mesh that
        // simply dropped that hole would still fail.
        EXPECT_NEAR (TornavellTest::StlArea (aStl), aCase.myArea, 1e-6 * aCase.myArea);

        TopoDS_Shape aWritten;
        ASSERT_TRUE (BRepTools::Read (aWritten, aBRep.toLocal8Bit().constData(), BRep_Builder()));
        GProp_GProps aProps;
        BRepGProp::SurfaceProperties (aWritten, aProps);
        EXPECT_NEAR (aProps.Mass(), aCase.myArea, 1e-6 * aCase.myArea);
        // The right area alone would not prove that the loops are in order, so the written shape
        // must also satisfy the kernel's checker, which refuses the loops of the input.
        EXPECT_TRUE (BRepCheck_Analyzer (aWritten).IsValid());
    }
}
