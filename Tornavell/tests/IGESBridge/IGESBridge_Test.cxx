// The IGES plug-in as the applications load it: its objects and settings,
// and conversions of every shared IGES file through tornavellconv.

#include <Base_ProgressStatus.hxx>
#include <ModelData_Model.hxx>
#include <TornavellLib_Importer.hxx>
#include <TornavellTest.hxx>
#include <UZBase_Plugin.hxx>

#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

const QUuid THE_IGESBridge_Test_Plugin ("785e732f-f9de-4cac-b37e-1ff751c12e36");
const QUuid THE_IGESBridge_Test_Importer ("d6f6ce88-394e-498c-ba1e-392bd2fb47ad");

std::shared_ptr<velto::UZBase_Plugin> IGESBridge_Test_Load()
{
    const QByteArray aPath = (TornavellTest::PluginsDir() + QStringLiteral ("/libIGESBridge.so")).toLocal8Bit();
    void*            aLibrary = ::dlopen (aPath.constData(), RTLD_NOW);
    if (!aLibrary) {
        ADD_FAILURE() << ::dlerror();
        return nullptr;
    }
    const auto anEntry = reinterpret_cast<UZBase_CreatePluginFunction> (::dlsym (aLibrary, "uzlib_createplugin"));
    if (!anEntry) {
        ADD_FAILURE() << "no entry";
        return nullptr;
    }
    return std::shared_ptr<velto::UZBase_Plugin> (anEntry());
}

} // namespace

TEST (IGESBridge_Test, ImporterConstantsAndSettings)
{
    const auto aPlugin = IGESBridge_Test_Load();
    ASSERT_TRUE (aPlugin);
    EXPECT_EQ (aPlugin->ID(), THE_IGESBridge_Test_Plugin);
    EXPECT_EQ (aPlugin->IDs(), QList<QUuid> ({ THE_IGESBridge_Test_Importer }));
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
