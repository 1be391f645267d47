// The Parasolid plug-in as the applications load it: its constants, the
// files its exporter writes, and tornavellconv writing XT from STEP.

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

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QUuid THE_ParaBridge_Test_Plugin ("995e7e96-f62e-4eb5-87a3-d261ed320c74");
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

} // namespace

TEST (ParaBridge_Test, Constants)
{
    const auto aPlugin = ParaBridge_Test_Plugin();
    ASSERT_TRUE (aPlugin);
    EXPECT_EQ (THE_ParaBridge_Test_Plugin, aPlugin->ID());
    EXPECT_EQ (QStringLiteral ("Parasolid exporter"), aPlugin->Description (THE_ParaBridge_Test_Exporter));
    const auto anExporter = std::dynamic_pointer_cast<velto::TornavellLib_Exporter> (aPlugin->Create (THE_ParaBridge_Test_Exporter));
    ASSERT_TRUE (anExporter);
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

TEST (ParaBridge_Test, ConverterWritesXT)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aConverter = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
    const QString       anOut      = aDir.path() + QStringLiteral ("/out.x_b");
    const TornavellTest::Result aResult = TornavellTest::Run (
        aConverter, { QStringLiteral ("-i"), TornavellTest::DataPath (QStringLiteral ("step/screw.step")), QStringLiteral ("-e"), anOut },
        aUser.Environment(), aDir.path());
    EXPECT_EQ (0, aResult.myStatus) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    EXPECT_TRUE (ParaBridge_Test_Read (anOut).contains ("**END_OF_HEADER"));
}
