// The Netgen and Mefisto mesher plug-ins as the applications load them:
// their root objects and mesher objects, options, settings and pages, the
// factories their options make, and a factory installed in the B-rep mesher.

#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <Base_ProgressStatus.hxx>
#include <MeshAlgo_MefistoAlgo.hxx>
#include <MeshAlgo_NetgenAlgo.hxx>
#include <Mesh_SMDS.hxx>
#include <Mesh_SMDSImpl.hxx>
#include <ModelAlgo_BRepMesher.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <TornavellLib_PluginCache.hxx>
#include <TornavellLib_PluginMesher.hxx>
#include <TornavellTest.hxx>
#include <TornavellTest_Plugins.hxx>
#include <UZBase_Plugin.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Shape.hxx>

#include <QFile>
#include <QJSEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QResource>
#include <QSettings>
#include <QTemporaryDir>
#include <QtQml>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <vector>

namespace MeshBridge_MesherTest {

using velto::MeshAlgo_MefistoFactory;
using velto::MeshAlgo_NetgenFactory;
using velto::TornavellLib_PluginMesher;

//! The two mesher libraries and what they name.
struct Library
{
    // The name serves both LoadPlugin and the application tree of the cache test. The cache
    // reports it without prefix and suffix: "libNGBridge.so" becomes "NGBridge".
    const char* myFile;
    QUuid       myPlugin;
    // Key of the mesher in the root object's Create, and in text form the settings group its
    // options are stored under. It differs from the plug-in's own id, which Create answers with
    // null.
    QUuid       myMesher;
    const char* myDescription;
    const char* myDisplayName;
    // Path without a scheme: the tests put ":/" before it to read the resource and "qrc:/" to
    // compare the component's URL.
    const char* myPage;
};

// The tests tell the libraries apart by the address of these two constants, so a case must point
// at them. A copy of THE_Netgen would compare unequal to &THE_Netgen and be handled as Mefisto.
const Library THE_Netgen  = { "libNGBridge.so", QUuid ("48510355-1e40-4113-8c6a-3f7ba688b57f"),
                              QUuid ("7fe539dc-b5ba-4d05-b0a9-33ffcd2f5fc1"), "Netgen mesher", "Netgen",
                              "qml/desktop/options/NetgenBridge_MesherOptions.qml" };
const Library THE_Mefisto = { "libMefistoBridge.so", QUuid ("f3142b08-224d-46a5-8bc9-20f0c0c8a384"),
                              QUuid ("f6bb2428-ee01-48a0-aeed-4543a6427445"), "Mefisto mesher", "Mefisto",
                              "qml/desktop/options/MefistoBridge_MesherOptions.qml" };

//! A new mesher object of the library, with its constructor's options.
std::shared_ptr<TornavellLib_PluginMesher> NewMesher (const Library& theLibrary)
{
    // The result is null when the library does not load, when Create knows no such object, and
    // when the object is of another type, as the dynamic cast then fails. Callers assert on it
    // before the first use.
    const auto aPlugin = TornavellTest::LoadPlugin (theLibrary.myFile);
    return aPlugin ? std::dynamic_pointer_cast<TornavellLib_PluginMesher> (aPlugin->Create (theLibrary.myMesher)) : nullptr;
}

//! What a factory's algorithm copies of its parameters.
MeshAlgo_NetgenFactory::Parameters NetgenParameters (const velto::internal::Base_MeshAlgoFactory& theFactory)
{
    // The parameters are read from an algorithm the factory makes, not from the factory, so the
    // tests see the values a mesh run would work with. The record is returned by value because the
    // algorithm goes away with this scope.
    const auto anAlgo = theFactory.Impl()->CreateAlgo();
    const auto* aNetgen = dynamic_cast<const velto::internal::MeshAlgo_NetgenAlgo*> (anAlgo.get());
    // A fatal ASSERT returns without a value and so does not compile in a function with a result.
    // The failure is recorded here and the next line hands out a default record instead of
    // following a null pointer.
    EXPECT_TRUE (aNetgen) << "not a Netgen factory";
    return aNetgen ? aNetgen->Parameters() : MeshAlgo_NetgenFactory::Parameters();
}

// Works as NetgenParameters does. The zeros returned for a wrong algorithm match neither the -1 of
// a size that is off nor the local factor 0.05, so the caller's checks fail as well.
MeshAlgo_MefistoFactory::Parameters MefistoParameters (const velto::internal::Base_MeshAlgoFactory& theFactory)
{
    const auto anAlgo = theFactory.Impl()->CreateAlgo();
    const auto* aMefisto = dynamic_cast<const velto::internal::MeshAlgo_MefistoAlgo*> (anAlgo.get());
    EXPECT_TRUE (aMefisto) << "not a Mefisto factory";
    return aMefisto ? aMefisto->Parameters() : MeshAlgo_MefistoFactory::Parameters (0., 0., 0.);
}

//! The desktop's "TornavellGui" 1.2 module as far as the options pages and
//! the controls they use need it: a theme answering every colour with grey
//! and every other value with 1. The controls themselves and the options
//! base are the desktop's files, built into the test program.
void RegisterDesktopModule()
{
    // Registration is for the whole process while each test loop makes its own engine. The static
    // initialiser runs the lambda on the first call and skips it on later ones.
    static const bool THE_IS_REGISTERED = [] {
        // The theme is a script object whose getter answers whatever name a page asks for, so no
        // binding finds an undefined value. The colour test comes first: "textColor" and
        // "iconColorHover" give grey, "iconHome" an empty string and "iconSize" as well, "spacing"
        // gives 1. A lower-case "color" does not match and gives 1 too.
        qmlRegisterSingletonType ("TornavellGui", 1, 2, "Theme", [] (QQmlEngine*, QJSEngine* theEngine) -> QJSValue {
            return theEngine->evaluate (QStringLiteral (
                "new Proxy({}, { get: function (theTarget, theName) {"
                " return /Color($|[A-Z])/.test(theName) ? '#808080' : /^icon/.test(theName) ? '' : 1 } })"));
        });
        return true;
    }();
    (void) THE_IS_REGISTERED;
}

//! An engine with the context values the desktop's controls read.
void SetDesktopContext (QQmlEngine& theEngine)
{
    // The module has to be known before the engine compiles a page that imports it, so this comes
    // before anything else is done with the engine.
    RegisterDesktopModule();
    QQmlContext* aContext = theEngine.rootContext();
    // Properties of the root context are visible to every component of the engine that is created
    // in it or in a context below it, so the controls find these names without the page passing
    // them on.
    aContext->setContextProperty (QStringLiteral ("contextFontSize"), 10);
    aContext->setContextProperty (QStringLiteral ("contextScale"), 1.0);
    aContext->setContextProperty (QStringLiteral ("contextMargin"), 8);
    aContext->setContextProperty (QStringLiteral ("contextSpacing"), 4);
}

// Checks each library through its root object first, then through a mesher made by it, and last
// compiles the options page. The order matters: the page's resource is there once the library is
// loaded, and the component comes from the mesher.
TEST (MeshBridge_MesherTest, RootObjectsAndMeshers)
{
    for (const Library* aLibrary : { &THE_Netgen, &THE_Mefisto }) {
        SCOPED_TRACE (aLibrary->myFile);
        const auto aPlugin = TornavellTest::LoadPlugin (aLibrary->myFile);
        ASSERT_TRUE (aPlugin);
        const QUuid anOther = aLibrary == &THE_Netgen ? THE_Mefisto.myMesher : THE_Netgen.myMesher;
        EXPECT_EQ (aPlugin->ID(), aLibrary->myPlugin);
        EXPECT_EQ (aPlugin->Version(), 198400);
        EXPECT_EQ (aPlugin->IDs(), QList<QUuid> ({ aLibrary->myMesher }));
        // Taking the address compiles only if IDs() returns a reference, and equal addresses show
        // that both calls give the same list, not a new one per call.
        EXPECT_EQ (&aPlugin->IDs(), &aPlugin->IDs());
        EXPECT_EQ (aPlugin->Version (aLibrary->myMesher), 198400);
        EXPECT_EQ (aPlugin->TypeId (aLibrary->myMesher), 777779);
        EXPECT_EQ (aPlugin->Description (aLibrary->myMesher), QString::fromLatin1 (aLibrary->myDescription));
        // The other library's mesher and the plug-in's own id are no object here.
        for (const QUuid& anUnknown : { anOther, aLibrary->myPlugin }) {
            // An unknown id is answered with 0, an empty text and a null object, so a caller can
            // ask any plug-in for any id without knowing beforehand which one owns it.
            EXPECT_EQ (aPlugin->Version (anUnknown), 0);
            EXPECT_EQ (aPlugin->TypeId (anUnknown), 0);
            EXPECT_TRUE (aPlugin->Description (anUnknown).isEmpty());
            EXPECT_FALSE (aPlugin->Create (anUnknown));
        }

        const auto aMesher = std::dynamic_pointer_cast<TornavellLib_PluginMesher> (aPlugin->Create (aLibrary->myMesher));
        ASSERT_TRUE (aMesher);
        // Create gives a new object per call. The first one is still held by aMesher, so its
        // address cannot be reused and the inequality is no accident.
        EXPECT_NE (aMesher, aPlugin->Create (aLibrary->myMesher));
        EXPECT_EQ (aMesher->DisplayName(), QString::fromLatin1 (aLibrary->myDisplayName));
        EXPECT_EQ (aMesher->TypeId(), 777779);
        EXPECT_EQ (aMesher->CategoryNames(), QStringList (QStringLiteral ("BndlMesh")));
        EXPECT_TRUE (aMesher->HasOptions());
        EXPECT_FALSE (aMesher->MeshAlgoFactory().IsNull());

        // The page is a zlib-compressed resource of the library, and it
        // compiles against the desktop's controls.
        const QResource aResource (QStringLiteral (":/") + QString::fromLatin1 (aLibrary->myPage));
        ASSERT_TRUE (aResource.isValid());
        EXPECT_EQ (aResource.compressionAlgorithm(), QResource::ZlibCompression);
        // Without an engine there is nothing to compile the page with; the expected answer is
        // null.
        EXPECT_EQ (aMesher->OptionsComponent (nullptr), nullptr);
        // Declared before the component so that it is destroyed after it: a QQmlComponent must not
        // outlive its engine.
        QQmlEngine anEngine;
        SetDesktopContext (anEngine);
        // The caller owns the component. That is why its parent must be null below: a parent would
        // delete it a second time after the unique_ptr has done so.
        const std::unique_ptr<QQmlComponent> aComponent (aMesher->OptionsComponent (&anEngine));
        ASSERT_TRUE (aComponent);
        EXPECT_EQ (aComponent->url(), QUrl (QStringLiteral ("qrc:/") + QString::fromLatin1 (aLibrary->myPage)));
        EXPECT_EQ (aComponent->parent(), nullptr);
        EXPECT_EQ (aComponent->status(), QQmlComponent::Ready) << aComponent->errorString().toStdString();
    }
}

//! One mesher's options: the defaults as written, a stored group in the
//! settings keys' order, what the page shows of it after Reset, and the
//! page's property names.
struct OptionsCase
{
    const Library*               myLibrary;
    // The text form of every key the mesher writes. The whole map is compared, so a key too many
    // fails as well as one missing, while the order of writing does not count.
    std::map<QString, QString>   myDefaults;
    // Each value differs from the default of the same key; a key that is not read therefore shows
    // up as its default in the comparison.
    QString                      myStored;
    // The variants carry the exact type the page is to receive, such as 4u for an unsigned count
    // and 5 for a signed mode.
    std::map<QString, QVariant>  myPage;
};

TEST (MeshBridge_MesherTest, OptionsSettingsAndPage)
{
    // Stored values and page values differ by fixed factors: relative maximum 0.05 shows as 5 and
    // grading 0.45 as 45 (times 100), relative minimum 0.02 as 20 (times 1000), curvature 3.5 as
    // 35 (times 10). Absolute sizes pass unchanged. Mefisto's relative maximum 0.12 shows as 12.
    const OptionsCase aCases[] = {
        { &THE_Netgen,
          { { "globabsmaxsizemode", "false" }, { "globrelmaxsizemode", "false" }, { "globabsminsizemode", "false" },
            { "globrelminsizemode", "true" }, { "globabsmaxsize", "-1" }, { "globrelmaxsize", "-1" },
            { "globabsminsize", "-1" }, { "globrelminsize", "0.01" }, { "granularity", "2" }, { "grading", "0.3" },
            { "segperedge", "1" }, { "crv", "2" }, { "optsteps", "3" } },
          "globabsmaxsizemode=true\nglobrelmaxsizemode=true\nglobabsminsizemode=true\nglobrelminsizemode=false\n"
          "globabsmaxsize=12.5\nglobrelmaxsize=0.05\nglobabsminsize=0.25\nglobrelminsize=0.02\ngranularity=5\n"
          "grading=0.45\nsegperedge=4\ncrv=3.5\noptsteps=6\n",
          { { "maxLengthAbsouluteSizeMode", true }, { "maxLengthRelativeSizeMode", true },
            { "minLengthAbsouluteSizeMode", true }, { "minLengthRelativeSizeMode", false },
            { "maxLengthAbsouluteSize", 12.5 }, { "maxLengthRelativeSize", 5. }, { "minLengthAbsouluteSize", 0.25 },
            { "minLengthRelativeSize", 20. }, { "granularityMode", 5 }, { "granularityGrowthRate", 45. },
            { "granularitySegmentsPerEdge", 4u }, { "granularitySegmentsPerCurv", 35. }, { "optimizationSteps", 6u } } },
        { &THE_Mefisto,
          { { "globabsmaxsizemode", "false" }, { "globrelmaxsizemode", "true" }, { "globabsmaxsize", "0.001" },
            { "globrelmaxsize", "0.001" } },
          "globabsmaxsizemode=true\nglobrelmaxsizemode=false\nglobabsmaxsize=7.5\nglobrelmaxsize=0.12\n",
          { { "absMaxSizeMode", true }, { "relToParentShapeMode", false }, { "absMaxSize", 7.5 },
            { "relToParentShape", 12. } } },
    };
    for (const OptionsCase& aCase : aCases) {
        SCOPED_TRACE (aCase.myLibrary->myFile);
        const auto aMesher = NewMesher (*aCase.myLibrary);
        ASSERT_TRUE (aMesher);
        // Taken before any settings are read, so these are the constructor's values. Mefisto's
        // relative 0.001 can stand here because its lower bound of 0.01 is applied on reading.
        EXPECT_EQ (TornavellTest::SettingsOf (*aMesher), aCase.myDefaults);

        TornavellTest::ReadSettings (*aMesher, aCase.myStored);
        const std::map<QString, QString> aStored = TornavellTest::SettingsOf (*aMesher);
        // The same number of keys as before means that reading added or dropped none. The lookups
        // below use at(), which throws for a key that is missing.
        ASSERT_EQ (aStored.size(), aCase.myDefaults.size());
        // Each group ends with a line break, which would leave an empty last part; skipping it
        // keeps aPair[1] within range.
        for (const auto& aLine : aCase.myStored.split (QLatin1Char ('\n'), Qt::SkipEmptyParts)) {
            const QStringList aPair = aLine.split (QLatin1Char ('='));
            EXPECT_EQ (aStored.at (aPair[0]), aPair[1]) << aPair[0].toStdString();
        }

        // Reset shows the options in the page's units and types; a second
        // mesher takes them back through Synch. A null page changes nothing.
        QObject aPage;
        // A plain QObject takes any property name as a dynamic property and keeps the type it was
        // given, so what Reset writes can be inspected without loading the page.
        aMesher->Reset (&aPage);
        for (const auto& aProperty : aCase.myPage) {
            const QVariant aValue = aPage.property (aProperty.first.toLatin1().constData());
            EXPECT_EQ (aValue, aProperty.second) << aProperty.first.toStdString();
            // QVariant compares numbers of different types by value, so 4 and 4u pass the check
            // above. The type needs a check of its own.
            EXPECT_EQ (aValue.userType(), aProperty.second.userType()) << aProperty.first.toStdString();
        }
        // The second mesher starts from the defaults, which all differ from the stored values.
        // Equal settings after Synch therefore prove that each option went out through the page
        // and came back with the same text, as 0.02 by way of 20.
        const auto aSecond = NewMesher (*aCase.myLibrary);
        aSecond->Synch (&aPage);
        EXPECT_EQ (TornavellTest::SettingsOf (*aSecond), aStored);
        aSecond->Synch (nullptr);
        aSecond->Reset (nullptr);
        EXPECT_EQ (TornavellTest::SettingsOf (*aSecond), aStored);

        // A group without the keys keeps what the mesher holds.
        TornavellTest::ReadSettings (*aSecond, QString());
        EXPECT_EQ (TornavellTest::SettingsOf (*aSecond), aStored);

        // The page declares each property that Synch and Reset use.
        QFile aFile (QStringLiteral (":/") + QString::fromLatin1 (aCase.myLibrary->myPage));
        // QFile delivers the resource already decompressed, so the text can be searched directly.
        ASSERT_TRUE (aFile.open (QIODevice::ReadOnly));
        const QString aText = QString::fromUtf8 (aFile.readAll());
        for (const auto& aProperty : aCase.myPage) {
            // The plain QObject above would accept a misspelt name, so the names are looked up in
            // the page itself and must match letter for letter. The colon ends the name: without
            // it "maxLengthRelativeSize" would also be found in "maxLengthRelativeSizeMode".
            EXPECT_TRUE (aText.contains (QStringLiteral ("property alias ") + aProperty.first + QLatin1Char (':')))
                << aProperty.first.toStdString();
        }
    }
}

// The page's units: the minimum relative slider at 10 (1.0 per cent), the
// growth rate at 30, the curvature slider at 20 (2.0) and the relative
// maximum at 5 per cent.
TEST (MeshBridge_MesherTest, NetgenPageUnits)
{
    const auto aMesher = NewMesher (THE_Netgen);
    ASSERT_TRUE (aMesher);
    QObject aPage;
    // Fills the page first, so that the properties not overwritten below hold the mesher's own
    // values when Synch takes the page back.
    aMesher->Reset (&aPage);
    aPage.setProperty ("minLengthRelativeSize", 10.);
    aPage.setProperty ("granularityGrowthRate", 30.);
    aPage.setProperty ("granularitySegmentsPerCurv", 20.);
    aPage.setProperty ("maxLengthRelativeSize", 5.);
    // Without this flag the factory would get -1 for the relative maximum, whatever the slider
    // says.
    aPage.setProperty ("maxLengthRelativeSizeMode", true);
    // With 5 the factory takes grading and curvature from the options; the presets 0 to 4 bring
    // their own.
    aPage.setProperty ("granularityMode", 5);
    aMesher->Synch (&aPage);
    const auto aSettings = TornavellTest::SettingsOf (*aMesher);
    EXPECT_EQ (aSettings.at ("globrelminsize"), QStringLiteral ("0.01"));
    EXPECT_EQ (aSettings.at ("grading"), QStringLiteral ("0.3"));
    EXPECT_EQ (aSettings.at ("crv"), QStringLiteral ("2"));
    EXPECT_EQ (aSettings.at ("globrelmaxsize"), QStringLiteral ("0.05"));
    const MeshAlgo_NetgenFactory::Parameters aParameters = NetgenParameters (aMesher->MeshAlgoFactory());
    // Compared exactly and not within a tolerance: the conversion from 30 must land on the very
    // double written as 0.3, and that from 10 on 0.01.
    EXPECT_EQ (aParameters.myGlobRelMinSize, 0.01);
    EXPECT_EQ (aParameters.myGrading, 0.3);
    EXPECT_EQ (aParameters.myCrv, 2.0);
    EXPECT_EQ (aParameters.myGlobRelMaxSize, 0.05);

    // A fresh object, so that the values read from it can come from Reset alone and not from the
    // ones set above.
    QObject aShown;
    aMesher->Reset (&aShown);
    EXPECT_EQ (aShown.property ("maxLengthRelativeSize"), QVariant (5.));
    EXPECT_EQ (aShown.property ("minLengthRelativeSize"), QVariant (10.));
}

// Follows one mesher through several readings of settings. Keys missing from a group keep their
// earlier values, so the blocks build on each other and cannot be reordered freely.
TEST (MeshBridge_MesherTest, NetgenFactory)
{
    // A new mesher: the record of the library's moderate preset with the
    // local factor 0.1 and the relative minimum 0.01 on, surfaces only.
    const auto aMesher = NewMesher (THE_Netgen);
    ASSERT_TRUE (aMesher);
    {
        const MeshAlgo_NetgenFactory::Parameters aParameters = NetgenParameters (aMesher->MeshAlgoFactory());
        // The comparison ties the new mesher to the default record; the literals after it pin that
        // record too, so a change of the defaults on both sides does not go unnoticed. -1 marks a
        // size that is off.
        EXPECT_TRUE (aParameters == MeshAlgo_NetgenFactory::Parameters());
        EXPECT_EQ (aParameters.myGlobAbsMaxSize, -1.0);
        EXPECT_EQ (aParameters.myGlobRelMaxSize, -1.0);
        EXPECT_EQ (aParameters.myGlobAbsMinSize, -1.0);
        EXPECT_EQ (aParameters.myGlobRelMinSize, 0.01);
        EXPECT_EQ (aParameters.myLocRelMaxSize, 0.1);
        EXPECT_EQ (aParameters.myOptSteps, 3);
        EXPECT_FALSE (aParameters.myIsVolumeMesh);
        EXPECT_EQ (aParameters.myVolumeOptSteps, 2);
    }

    // Each granularity with stored custom values 0.45, 4 and 3.5: only 5
    // takes them; 7 is no preset and meshes as moderate.
    struct GranularityCase
    {
        int    myGranularity;
        double myGrading;
        int    mySegPerEdge;
        double myCrv;
    };
    // The rows are granularity, grading, segments per edge and curvature. Row 5 repeats the stored
    // 0.45, 4 and 3.5; row 7 repeats the values of row 2.
    const GranularityCase aGranularities[] = { { 0, 0.7, 1, 1.0 }, { 1, 0.5, 1, 1.5 }, { 2, 0.3, 1, 2.0 }, { 3, 0.2, 2, 3.0 },
                                               { 4, 0.1, 3, 5.0 }, { 5, 0.45, 4, 3.5 }, { 7, 0.3, 1, 2.0 } };
    for (const GranularityCase& aCase : aGranularities) {
        TornavellTest::ReadSettings (*aMesher, QStringLiteral ("granularity=%1\ngrading=0.45\nsegperedge=4\ncrv=3.5\noptsteps=7\n")
                                                   .arg (aCase.myGranularity));
        const MeshAlgo_NetgenFactory::Parameters aParameters = NetgenParameters (aMesher->MeshAlgoFactory());
        // The number is passed on as stored, even 7, although the factors next to it are those of
        // preset 2.
        EXPECT_EQ (aParameters.myGranularity, aCase.myGranularity);
        EXPECT_EQ (aParameters.myGrading, aCase.myGrading) << aCase.myGranularity;
        EXPECT_EQ (aParameters.mySegPerEdge, aCase.mySegPerEdge) << aCase.myGranularity;
        EXPECT_EQ (aParameters.myCrv, aCase.myCrv) << aCase.myGranularity;
        // The optimisation steps are no part of a preset: the stored 7 arrives with every
        // granularity.
        EXPECT_EQ (aParameters.myOptSteps, 7);
        EXPECT_FALSE (aParameters.myIsVolumeMesh);
    }

    // Sizes reach the factory only when their flags are on.
    TornavellTest::ReadSettings (*aMesher, QStringLiteral ("globabsmaxsize=12\nglobrelmaxsize=0.05\nglobabsminsize=0.5\n"
                                                           "globrelminsize=0.02\nglobrelminsizemode=false\n"));
    // The group above turns just the relative minimum off. The other three flags were not stored
    // yet in this test and are still off from the constructor.
    MeshAlgo_NetgenFactory::Parameters aParameters = NetgenParameters (aMesher->MeshAlgoFactory());
    EXPECT_EQ (aParameters.myGlobAbsMaxSize, -1.0);
    EXPECT_EQ (aParameters.myGlobRelMaxSize, -1.0);
    EXPECT_EQ (aParameters.myGlobAbsMinSize, -1.0);
    EXPECT_EQ (aParameters.myGlobRelMinSize, -1.0);
    TornavellTest::ReadSettings (*aMesher, QStringLiteral ("globabsmaxsizemode=true\nglobrelmaxsizemode=true\n"
                                                           "globabsminsizemode=true\nglobrelminsizemode=true\n"));
    // The second group holds flags alone. The sizes 12, 0.05, 0.5 and 0.02 come from the group
    // read before it, which shows that a size is kept while its flag is off.
    aParameters = NetgenParameters (aMesher->MeshAlgoFactory());
    EXPECT_EQ (aParameters.myGlobAbsMaxSize, 12.);
    EXPECT_EQ (aParameters.myGlobRelMaxSize, 0.05);
    EXPECT_EQ (aParameters.myGlobAbsMinSize, 0.5);
    EXPECT_EQ (aParameters.myGlobRelMinSize, 0.02);

    // Each call makes a new factory, which later options leave alone.
    const velto::internal::Base_MeshAlgoFactory aFirst = aMesher->MeshAlgoFactory();
    TornavellTest::ReadSettings (*aMesher, QStringLiteral ("globabsmaxsize=3\n"));
    // aFirst keeps its implementation alive, so the second one cannot get the same address by
    // reuse.
    EXPECT_NE (aFirst.Impl(), aMesher->MeshAlgoFactory().Impl());
    // The mesher holds 3 by now, but the first factory still has the 12 it was made with: options
    // are copied when the factory is made.
    EXPECT_EQ (NetgenParameters (aFirst).myGlobAbsMaxSize, 12.);
    EXPECT_EQ (NetgenParameters (aMesher->MeshAlgoFactory()).myGlobAbsMaxSize, 3.);
}

// Covers the defaults, the bounds applied on reading, the flags and the page's unit. The mesher
// made first is used again after the bounds loop, which works on meshers of its own.
TEST (MeshBridge_MesherTest, MefistoFactoryAndBounds)
{
    const auto aMesher = NewMesher (THE_Mefisto);
    ASSERT_TRUE (aMesher);
    // The absolute size is off and the relative one on. Its 0.001 lies below the bound of 0.01,
    // which has not been applied as nothing was read yet.
    MeshAlgo_MefistoFactory::Parameters aParameters = MefistoParameters (aMesher->MeshAlgoFactory());
    EXPECT_EQ (aParameters.myGlobAbsMaxSize, -1.0);
    EXPECT_EQ (aParameters.myGlobRelMaxSize, 0.001);
    EXPECT_EQ (aParameters.myLocRelMaxSize, 0.05);

    // Read bounds: a relative maximum below 0.01 and a negative absolute one.
    struct BoundCase
    {
        const char* myStored;
        const char* myAbsolute;
        const char* myRelative;
    };
    // The bounds work differently: a relative maximum below 0.01 is raised to 0.01, while an
    // absolute one is replaced by 0.001 only if negative. So 0 stays 0, and -0.0001 becomes 0.001.
    const BoundCase aBounds[] = { { "globrelmaxsize=0.001\nglobabsmaxsize=-5\n", "0.001", "0.01" },
                                  { "globrelmaxsize=0.01\nglobabsmaxsize=0\n", "0", "0.01" },
                                  { "globrelmaxsize=0.2\nglobabsmaxsize=40\n", "40", "0.2" },
                                  { "globrelmaxsize=-3\nglobabsmaxsize=-0.0001\n", "0.001", "0.01" },
                                  // a group without the sizes: the constructor's 0.001, bounded
                                  { "", "0.001", "0.01" } };
    for (const BoundCase& aCase : aBounds) {
        // A new mesher per row, as a missing key keeps the value held before; the last row depends
        // on finding the constructor's values.
        const auto aFresh = NewMesher (THE_Mefisto);
        TornavellTest::ReadSettings (*aFresh, QString::fromLatin1 (aCase.myStored));
        const auto aSettings = TornavellTest::SettingsOf (*aFresh);
        EXPECT_EQ (aSettings.at ("globabsmaxsize"), QString::fromLatin1 (aCase.myAbsolute)) << aCase.myStored;
        EXPECT_EQ (aSettings.at ("globrelmaxsize"), QString::fromLatin1 (aCase.myRelative)) << aCase.myStored;
    }

    // Sizes reach the factory only when their flags are on.
    TornavellTest::ReadSettings (*aMesher, QStringLiteral ("globabsmaxsize=4\nglobrelmaxsize=0.1\nglobrelmaxsizemode=false\n"));
    // The absolute flag is not in the group and is still off from the constructor, so both sizes
    // come out as -1.
    aParameters = MefistoParameters (aMesher->MeshAlgoFactory());
    EXPECT_EQ (aParameters.myGlobAbsMaxSize, -1.0);
    EXPECT_EQ (aParameters.myGlobRelMaxSize, -1.0);
    TornavellTest::ReadSettings (*aMesher, QStringLiteral ("globabsmaxsizemode=true\nglobrelmaxsizemode=true\n"));
    aParameters = MefistoParameters (aMesher->MeshAlgoFactory());
    EXPECT_EQ (aParameters.myGlobAbsMaxSize, 4.);
    EXPECT_EQ (aParameters.myGlobRelMaxSize, 0.1);
    // The local factor follows neither the flags nor the sizes; it is 0.05 in each state checked
    // here.
    EXPECT_EQ (aParameters.myLocRelMaxSize, 0.05);

    // The page's per cent: 5 gives 0.05, shown as 5 again.
    QObject aPage;
    aMesher->Reset (&aPage);
    // The relative flag is on from the settings read above and reaches the page through Reset, so
    // the factory below gets the converted 0.05 and not -1.
    aPage.setProperty ("relToParentShape", 5.);
    aMesher->Synch (&aPage);
    EXPECT_EQ (MefistoParameters (aMesher->MeshAlgoFactory()).myGlobRelMaxSize, 0.05);
    QObject aShown;
    aMesher->Reset (&aShown);
    EXPECT_EQ (aShown.property ("relToParentShape"), QVariant (5.));
}

//! The triangles of a triangle set, each as its three corners starting at
//! the smallest, so that two sets compare whatever their order.
using Triangle = std::array<std::array<double, 3>, 3>;

// Appends to the vector without clearing it, so that the triangles of several sets can be gathered
// in one list.
void AddTriangles (const velto::ModelData_IndexedTriangleSet& theSet, std::vector<Triangle>& theTriangles)
{
    for (int f = 0; f < theSet.NumberOfFaces(); ++f) {
        Triangle aTriangle;
        for (int k = 0; k < 3; ++k) {
            // Corners are taken as coordinates, not as vertex indices, since two sets may number
            // the same points differently.
            const velto::ModelData_Point& aPoint = theSet.Coordinate (f, k);
            aTriangle[static_cast<size_t> (k)] = { aPoint.X(), aPoint.Y(), aPoint.Z() };
        }
        // Rotating keeps the cyclic order and with it the orientation: (b, c, a) becomes (a, b,
        // c), but the reversed (a, c, b) stays different. Sorting the corners would lose that
        // difference. Corners compare by X, then Y, then Z.
        std::rotate (aTriangle.begin(), std::min_element (aTriangle.begin(), aTriangle.end()), aTriangle.end());
        theTriangles.push_back (aTriangle);
    }
}

// Works on its own copy, so the caller's list keeps its order. Duplicates stay in, which makes a
// comparison of two sorted lists count repeated triangles too.
std::vector<Triangle> Sorted (std::vector<Triangle> theTriangles)
{
    std::sort (theTriangles.begin(), theTriangles.end());
    return theTriangles;
}

// Settings no page can make: sizes and factors that are not numbers,
// negative or huge. Each gives a factory with sane values that meshes a box
// in bounded time; sizes that are not finite are off, with a warning.
TEST (MeshBridge_MesherTest, HostileSettings)
{
    struct HostileCase
    {
        const Library* myLibrary;
        const char*    myStored;
        // How many log entries with "Mesher option" making one factory is to give.
        size_t         myWarnings;
    };
    // A warning is expected for a value that is in use and cannot be passed on. The first row has
    // four sizes that are not finite, the relative minimum being on by default. Negative or huge
    // finite sizes give none. The grading "nan" under granularity 4294967295 gives none, as just
    // granularity 5 takes custom factors. Reading raises Mefisto's relative maximum to at least
    // 0.01, so "-inf" there adds no warning, and the row with "nan" beside it expects one.
    const HostileCase aCases[] = {
        { &THE_Netgen,
          "globabsmaxsizemode=true\nglobabsmaxsize=nan\nglobrelmaxsizemode=true\nglobrelmaxsize=inf\n"
          "globabsminsizemode=true\nglobabsminsize=-inf\nglobrelminsize=nan\n",
          4 },
        { &THE_Netgen,
          "globabsmaxsizemode=true\nglobabsmaxsize=-5\nglobrelmaxsizemode=true\nglobrelmaxsize=-0.5\n"
          "globabsminsizemode=true\nglobabsminsize=-3\nglobrelminsize=-1\n",
          0 },
        { &THE_Netgen,
          "globabsmaxsizemode=true\nglobabsmaxsize=1e308\nglobrelmaxsizemode=true\nglobrelmaxsize=1e308\n"
          "globabsminsizemode=true\nglobabsminsize=1e300\nglobrelminsize=1e308\n",
          0 },
        // Custom factors: Netgen crashes on a grading of 0 (a growth rate the
        // page offers) or "nan", never ends on a negative one, and runs a
        // million optimisation steps per face without a pause.
        { &THE_Netgen, "granularity=5\ngrading=nan\ncrv=nan\nsegperedge=4294967295\noptsteps=1000000\n", 3 },
        { &THE_Netgen, "granularity=5\ngrading=0\ncrv=inf\n", 2 },
        { &THE_Netgen, "granularity=5\ngrading=-1\n", 1 },
        { &THE_Netgen, "granularity=5\ncrv=1e300\n", 0 },
        { &THE_Netgen, "optsteps=4294967295\n", 1 },
        { &THE_Netgen, "granularity=5\ngrading=1e-9\n", 1 },
        { &THE_Netgen, "granularity=4294967295\ngrading=nan\n", 0 },
        { &THE_Mefisto, "globabsmaxsizemode=true\nglobabsmaxsize=nan\nglobrelmaxsizemode=true\nglobrelmaxsize=-inf\n", 1 },
        { &THE_Mefisto, "globabsmaxsizemode=true\nglobabsmaxsize=inf\nglobrelmaxsizemode=true\nglobrelmaxsize=nan\n", 2 },
        { &THE_Mefisto, "globabsmaxsizemode=true\nglobabsmaxsize=1e308\nglobrelmaxsizemode=true\nglobrelmaxsize=1e308\n", 0 },
        // A negative absolute maximum reads as 0.001, which a box of 30 mm
        // would take hours to mesh: only the relative one is on.
        { &THE_Mefisto, "globabsmaxsizemode=false\nglobabsmaxsize=-1e308\nglobrelmaxsize=-1e308\n", 0 },
    };
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10., 20., 30.).Shape();
    for (const HostileCase& aCase : aCases) {
        SCOPED_TRACE (aCase.myStored);
        // A new mesher per case; otherwise keys that a case leaves out would keep the odd values
        // of the case before.
        const auto aMesher = NewMesher (*aCase.myLibrary);
        ASSERT_TRUE (aMesher);
        TornavellTest::ReadSettings (*aMesher, QString::fromLatin1 (aCase.myStored));
        // Starts after the settings are read, so that the count covers making the factory and
        // nothing before it.
        VeltoTest::LogCapture aLog;
        // Made once and used for all checks below: the parameters inspected are those that mesh
        // the box, and a second call could log its warnings again.
        const velto::internal::Base_MeshAlgoFactory aFactory = aMesher->MeshAlgoFactory();
        EXPECT_EQ (aLog.Count ("Mesher option"), aCase.myWarnings) << aLog.All();
        if (aCase.myLibrary == &THE_Netgen) {
            const MeshAlgo_NetgenFactory::Parameters aParameters = NetgenParameters (aFactory);
            for (const double aValue : { aParameters.myGlobAbsMaxSize, aParameters.myGlobRelMaxSize, aParameters.myGlobAbsMinSize,
                                         aParameters.myGlobRelMinSize, aParameters.myCrv }) {
                // The -1 of a size that is off passes as well; what must not get through is "nan"
                // or an infinity.
                EXPECT_TRUE (std::isfinite (aValue));
            }
            // A grading that is not a number fails here too, since any ordered comparison with it
            // is false.
            EXPECT_TRUE (aParameters.myGrading >= 0.01) << aParameters.myGrading;
            // Holds for the stored 1000000 and 4294967295 as well, which bounds the time spent per
            // face.
            EXPECT_LE (aParameters.myOptSteps, 100);
        } else {
            const MeshAlgo_MefistoFactory::Parameters aParameters = MefistoParameters (aFactory);
            EXPECT_TRUE (std::isfinite (aParameters.myGlobAbsMaxSize));
            EXPECT_TRUE (std::isfinite (aParameters.myGlobRelMaxSize));
        }
        const std::shared_ptr<velto::Mesh_SMDS> aData = aFactory.Impl()->CreateDS();
        velto::Base_ProgressStatus              aStatus;
        EXPECT_TRUE (aFactory.Impl()->CreateAlgo()->Compute (aBox, *aData, aStatus));
        // The box has six rectangular faces and each needs at least two triangles, so fewer than
        // 12 would mean a face left without a full mesh.
        EXPECT_GE (aData->Impl()->myMesh.NumberOfFaces(), 12);
    }
}

// Each plug-in found by the plug-in cache in a plug-ins folder, its options
// read from the settings; its factory installed in the B-rep mesher gives
// bottle.brep the triangles a direct run of the same factory gives.
TEST (MeshBridge_MesherTest, InstalledFromThePluginCache)
{
    TopoDS_Shape aShape;
    BRep_Builder aBuilder;
    ASSERT_TRUE (BRepTools::Read (aShape, TornavellTest::DataPath (QStringLiteral ("brep/bottle.brep")).toLocal8Bit().constData(),
                                  aBuilder));

    const TornavellTest::AppTree aTree ({}, { QString::fromLatin1 (THE_Netgen.myFile), QString::fromLatin1 (THE_Mefisto.myFile) });
    // Declared before the settings, the list and the cache, so that the folder is removed after
    // them. QSettings writes pending changes when destroyed and still finds its folder then.
    QTemporaryDir                aDir;
    const auto aSettings = std::make_shared<QSettings> (aDir.path() + QStringLiteral ("/public.ini"), QSettings::IniFormat);
    // The group is named by the mesher's id, not the plug-in's, in the braced form QUuid::toString
    // gives.
    aSettings->beginGroup (THE_Netgen.myMesher.toString());
    aSettings->setValue (QStringLiteral ("globabsmaxsizemode"), true);
    aSettings->setValue (QStringLiteral ("globabsmaxsize"), 8.);
    aSettings->setValue (QStringLiteral ("granularity"), 1);
    aSettings->endGroup();
    aSettings->beginGroup (THE_Mefisto.myMesher.toString());
    // Needs no flag beside it, as the relative mode is on by default, and 0.04 lies above the
    // lower bound of 0.01, so it is read unchanged.
    aSettings->setValue (QStringLiteral ("globrelmaxsize"), 0.04);
    aSettings->endGroup();
    velto::ListOfSettingsType aList;
    aList.push_back (aSettings);

    velto::TornavellLib_PluginCache aCache;
    // The settings have to be filled by now: the meshers taken from the cache below are expected
    // to hold these options already.
    aCache.LookupPlugins (aTree.Root() + QStringLiteral ("/plugins"), aList, true);
    // The list is compared with its order, Mefisto first, although the tree above was given the
    // Netgen library first.
    EXPECT_EQ (aCache.myMeshers, QList<QUuid> ({ THE_Mefisto.myMesher, THE_Netgen.myMesher }));
    EXPECT_TRUE (aCache.myImporters.isEmpty() && aCache.myExporters.isEmpty() && aCache.myOtherObjects.isEmpty());
    EXPECT_EQ (aCache.myLocations.value (THE_Netgen.myPlugin), QStringLiteral ("NGBridge"));
    EXPECT_EQ (aCache.myLocations.value (THE_Mefisto.myPlugin), QStringLiteral ("MefistoBridge"));

    for (const Library* aLibrary : { &THE_Netgen, &THE_Mefisto }) {
        SCOPED_TRACE (aLibrary->myFile);
        const auto aData = aCache.myObjectData.value (aLibrary->myMesher);
        ASSERT_TRUE (aData);
        EXPECT_EQ (aData->myKind, 1);
        EXPECT_TRUE (std::dynamic_pointer_cast<velto::TornavellLib_PluginCache::MesherData> (aData));
        EXPECT_EQ (aData->myDisplayName, QString::fromLatin1 (aLibrary->myDisplayName));
        EXPECT_EQ (aData->myVersion, 198400);
        EXPECT_EQ (aData->myPluginId, aLibrary->myPlugin);
        EXPECT_TRUE (aData->myHasOptions);
        // The cache's own object is used, not one from NewMesher, which would hold the
        // constructor's options and not the stored ones.
        const auto aMesher = std::dynamic_pointer_cast<TornavellLib_PluginMesher> (aCache.myObjects.value (aLibrary->myMesher));
        ASSERT_TRUE (aMesher);

        const velto::internal::Base_MeshAlgoFactory aFactory = aMesher->MeshAlgoFactory();
        if (aLibrary == &THE_Netgen) {
            const MeshAlgo_NetgenFactory::Parameters aParameters = NetgenParameters (aFactory);
            EXPECT_EQ (aParameters.myGlobAbsMaxSize, 8.);
            EXPECT_EQ (aParameters.myGranularity, 1);
            // Nothing stored a grading: 0.5 comes from preset 1, which shows that the stored
            // granularity was applied.
            EXPECT_EQ (aParameters.myGrading, 0.5);
        } else {
            EXPECT_EQ (MefistoParameters (aFactory).myGlobRelMaxSize, 0.04);
        }

        velto::ModelAlgo_BRepMesher aMesherAlgo;
        // Has to be set before Compute, which is the call that meshes with the installed factory.
        aMesherAlgo.Parameters().ComputationalMeshAlgo() = aFactory;
        const velto::ModelData_BRepRepresentation aRep (aShape);
        const velto::ModelData_PolyRepresentation aPoly = aMesherAlgo.Compute (aRep, true);
        ASSERT_FALSE (aPoly.IsNull());
        std::vector<Triangle> aMeshed;
        const velto::ModelData_PolyShapeList& aShapes = aPoly.Get();
        for (size_t i = 0; i < aShapes.Size(); ++i) {
            // The cast is not checked at run time; it relies on the B-rep mesher giving triangle
            // sets as the elements of this list.
            AddTriangles (static_cast<const velto::ModelData_IndexedTriangleSet&> (aShapes.Element (i)), aMeshed);
        }

        const std::shared_ptr<velto::Mesh_SMDS> aDirect = aFactory.Impl()->CreateDS();
        velto::Base_ProgressStatus              aStatus;
        // Meshes the first body of the same representation, so both runs start from the same
        // geometry. The lists can agree only if that body holds the whole shape.
        ASSERT_TRUE (aFactory.Impl()->CreateAlgo()->Compute (aRep.Get().First(), *aDirect, aStatus));
        std::vector<Triangle> aRun;
        AddTriangles (aDirect->Impl()->myMesh, aRun);
        // Keeps the comparison from passing on two empty or nearly empty lists.
        EXPECT_GT (aRun.size(), 100u);
        EXPECT_EQ (aMeshed.size(), aRun.size());
        // Coordinates are compared exactly, so the mesher must hand on the factory's points
        // unchanged; just the order of the triangles and their starting corner may differ. With
        // EXPECT_TRUE a failure does not print the lists.
        EXPECT_TRUE (Sorted (aMeshed) == Sorted (aRun));
    }
}

} // namespace MeshBridge_MesherTest
