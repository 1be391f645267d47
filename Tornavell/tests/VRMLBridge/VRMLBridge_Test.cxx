// The VRML plug-in as the applications load it: its importer, the unit
// option and its settings, and a conversion through tornavellconv.

#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <Base_ProgressStatus.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <TornavellLib_Importer.hxx>
#include <TornavellTest_Plugins.hxx>

#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using velto::Base_ProgressStatus;
using velto::ModelData_Model;
using velto::TornavellLib_Importer;

namespace {

const QUuid THE_VRMLBridge_Test_Plugin ("82241183-87cb-4b96-93d1-2ab711990903");
const QUuid THE_VRMLBridge_Test_Importer ("d8cac077-fb49-4572-a6f4-6470c1c6a8da");

//! X of the second point of the first part's first triangle set; -1 when
//! the file gave no such set.
double VRMLBridge_Test_SecondX (const ModelData_Model& theModel)
{
    ModelData_Model::ElementIterator anIt (theModel);
    if (!anIt.HasNext()) {
        return -1.;
    }
    const auto& aPart = static_cast<const velto::ModelData_Part&> (anIt.Next());
    const auto  aRep  = aPart.PolyRepresentation (velto::ModelData_RM_Any);
    if (aRep.IsNull() || aRep.Get().Size() == 0) {
        return -1.;
    }
    return static_cast<const velto::ModelData_IndexedTriangleSet&> (aRep.Get().Element (0)).Coordinate (0, 1).X();
}

} // namespace

TEST (VRMLBridge_Test, RootObjectAndImporter)
{
    const auto aPlugin = TornavellTest::LoadPlugin ("libVRMLBridge.so");
    ASSERT_TRUE (aPlugin);
    EXPECT_EQ (aPlugin->ID(), THE_VRMLBridge_Test_Plugin);
    EXPECT_EQ (aPlugin->IDs(), QList<QUuid> ({ THE_VRMLBridge_Test_Importer }));
    EXPECT_EQ (aPlugin->Description (THE_VRMLBridge_Test_Importer), QStringLiteral ("Virtual Reality Mark-up Language importer"));
    const auto anImporter = std::dynamic_pointer_cast<TornavellLib_Importer> (aPlugin->Create (THE_VRMLBridge_Test_Importer));
    ASSERT_TRUE (anImporter);
    EXPECT_EQ (anImporter->Format(), QStringLiteral ("VRML"));
    EXPECT_EQ (anImporter->DisplayName(), QStringLiteral ("VRML"));
    EXPECT_EQ (anImporter->IconId(), QStringLiteral ("ID_VRML"));
    EXPECT_EQ (anImporter->FileExtensions(), QStringList ({ QStringLiteral (".wrl") }));
    EXPECT_TRUE (anImporter->HasOptions());
    QQmlEngine                     anEngine;
    std::unique_ptr<QQmlComponent> aComponent (anImporter->OptionsComponent (&anEngine));
    ASSERT_TRUE (aComponent);
    EXPECT_EQ (aComponent->url(), QUrl (QStringLiteral ("qrc:/qml/desktop/options/VRMLBridge_ImporterOptions.qml")));
}

TEST (VRMLBridge_Test, UnitOptionReachesTheReader)
{
    const auto aPlugin = TornavellTest::LoadPlugin ("libVRMLBridge.so");
    ASSERT_TRUE (aPlugin);
    const auto anImporter = std::dynamic_pointer_cast<TornavellLib_Importer> (aPlugin->Create (THE_VRMLBridge_Test_Importer));
    ASSERT_TRUE (anImporter);
    EXPECT_EQ (TornavellTest::SettingsOf (*anImporter), (std::map<QString, QString> { { "units", "2" } }));

    QTemporaryDir aDir;
    const QString aPath = aDir.path() + QStringLiteral ("/tri.wrl");
    ASSERT_TRUE (TornavellTest::WriteText (aPath, QStringLiteral ("#VRML V2.0 utf8\nShape { geometry IndexedFaceSet {\n"
                                                                  "  coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0 ] }\n"
                                                                  "  coordIndex [ 0 1 2 -1 ] } }\n")));
    // The stored unit as the reader's; an index past the unit table (or
    // below it) gives metres and a warning, never a read past the table.
    const struct
    {
        const char* mySettings;
        double      myX;
        size_t      myWarnings;
    } aCases[] = {
        { "", 1000., 0 }, { "units=0\n", 1., 0 }, { "units=3\n", 25.4, 0 }, { "units=11\n", 1000., 1 }, { "units=-1\n", 1000., 1 },
    };
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.mySettings);
        VeltoTest::LogCapture aLog;
        TornavellTest::ReadSettings (*anImporter, QString::fromLatin1 (aCase.mySettings));
        EXPECT_EQ (aLog.Count ("is outside 0..10"), aCase.myWarnings);
        ModelData_Model     aModel;
        Base_ProgressStatus aStatus;
        ASSERT_TRUE (anImporter->Transfer (aPath, aModel, aStatus));
        EXPECT_NEAR (VRMLBridge_Test_SecondX (aModel), aCase.myX, 1e-4);
    }

    // The page's unit, and back onto a page.
    QObject aPage;
    aPage.setProperty ("unitIndex", 8);
    anImporter->Synch (&aPage);
    EXPECT_EQ (TornavellTest::SettingsOf (*anImporter), (std::map<QString, QString> { { "units", "8" } }));
    QObject aReset;
    anImporter->Reset (&aReset);
    EXPECT_EQ (aReset.property ("unitIndex").toInt(), 8);

    // A file the reader refuses fails the import.
    const QString aBad = aDir.path() + QStringLiteral ("/old.wrl");
    ASSERT_TRUE (TornavellTest::WriteText (aBad, QStringLiteral ("#VRML V1.0 ascii\nSeparator { Cube {} }\n")));
    ModelData_Model     aModel;
    Base_ProgressStatus aStatus;
    EXPECT_FALSE (anImporter->Transfer (aBad, aModel, aStatus));
}

TEST (VRMLBridge_Test, ConverterReadsVRML)
{
    const QString anInput = TornavellTest::DataPath (QStringLiteral ("vrml/Wuson.wrl"));
    if (!QFile::exists (anInput)) {
        GTEST_SKIP() << "missing test data";
    }
    TornavellTest::User         aUser;
    QTemporaryDir               aDir;
    const QString               anOut   = aDir.path() + QStringLiteral ("/out.xml");
    const TornavellTest::Result aResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                              { QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), anOut },
                                                              aUser.Environment(), aDir.path());
    EXPECT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    EXPECT_GT (QFileInfo (anOut).size(), 10000);
}
