// The SolidWorks plug-in as the applications load it: its importer with the
// texts of its table and no options, and an import that fails.

#include <Base_ProgressStatus.hxx>
#include <ModelData_Model.hxx>
#include <TornavellLib_Importer.hxx>
#include <TornavellTest.hxx>
#include <TornavellTest_Plugins.hxx>
#include <UZBase_Plugin.hxx>

#include <QQmlEngine>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QUuid THE_SLDBridge_Test_Plugin ("103d5ae4-6c6d-4081-87c0-b8a092a92ac6");
const QUuid THE_SLDBridge_Test_Importer ("4b137fef-7e2e-4d26-90c3-3c0736983498");

} // namespace

TEST (SLDBridge_Test, RootObjectAndImporter)
{
    const auto aPlugin = TornavellTest::LoadPlugin ("libSLDBridge.so");
    ASSERT_TRUE (aPlugin);
    EXPECT_EQ (aPlugin->ID(), THE_SLDBridge_Test_Plugin);
    EXPECT_EQ (aPlugin->IDs(), QList<QUuid> ({ THE_SLDBridge_Test_Importer }));
    EXPECT_EQ (aPlugin->TypeId (THE_SLDBridge_Test_Importer), 777777);
    EXPECT_EQ (aPlugin->Description (THE_SLDBridge_Test_Importer), QStringLiteral ("SolidWorks importer"));
    // Only the importer's id creates an object.
    for (const QUuid& anId : { THE_SLDBridge_Test_Plugin, QUuid::createUuid(), QUuid() }) {
        EXPECT_FALSE (aPlugin->Create (anId));
        EXPECT_TRUE (aPlugin->Description (anId).isEmpty());
    }
    const auto anImporter = std::dynamic_pointer_cast<velto::TornavellLib_Importer> (aPlugin->Create (THE_SLDBridge_Test_Importer));
    ASSERT_TRUE (anImporter);
    EXPECT_EQ (anImporter->TypeId(), 777777);
    EXPECT_EQ (anImporter->Format(), QStringLiteral ("SolidWorks"));
    EXPECT_EQ (anImporter->DisplayName(), QStringLiteral ("SolidWorks"));
    EXPECT_EQ (anImporter->IconId(), QStringLiteral ("ID_SOLIDWORKS"));
    EXPECT_EQ (anImporter->FileExtensions(), QStringList ({ QStringLiteral (".sldprt"), QStringLiteral (".sldasm") }));
    EXPECT_EQ (anImporter->PreferableRepresentationMask(), 1);
    EXPECT_FALSE (anImporter->HasOptions());
    QQmlEngine anEngine;
    EXPECT_EQ (anImporter->CreateOptionsComponent (&anEngine), nullptr);
    EXPECT_TRUE (TornavellTest::SettingsOf (*anImporter).empty());

    // A file that is not there: false, and the model stays empty.
    QTemporaryDir                aDir;
    velto::ModelData_Model       aModel;
    velto::Base_ProgressStatus   aStatus;
    EXPECT_FALSE (anImporter->Transfer (aDir.path() + QStringLiteral ("/missing.SLDPRT"), aModel, aStatus));
    EXPECT_TRUE (aModel.IsEmpty());
}
