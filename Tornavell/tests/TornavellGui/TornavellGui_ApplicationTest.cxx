// The desktop application object without its windows: scales, the plug-in
// filters and the import and export commands.

#include <TornavellGuiTest.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_Document.hxx>
#include <TornavellGui_ExportPanelModel.hxx>
#include <TornavellGui_GoogleAnalytics.hxx>
#include <TornavellGui_Notification.hxx>
#include <TornavellGui_NotificationManager.hxx>
#include <TornavellGui_NotificationsListModel.hxx>
#include <TornavellGui_RecentFileModel.hxx>
#include <TornavellGui_TaskManager.hxx>
#include <TornavellGui_UIProxy.hxx>

#include <TornavellLib_PluginObject.hxx>
#include <TornavellLib_Settings.hxx>
#include <TestPlugins/TestBridge_Ids.hxx>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

//! The texts of the static notification list, newest first.
QStringList TornavellGuiApplication_Notes (velto::TornavellGui_Application& theApp)
{
    QStringList                                aTexts;
    velto::TornavellGui_NotificationsListModel* aList = theApp.NotificationManager()->StaticList();
    for (int aRow = 0; aRow < aList->rowCount(); ++aRow) {
        aTexts.append (aList->Notification (aRow)->title() + QStringLiteral (": ") + aList->Notification (aRow)->shortDescription());
    }
    return aTexts;
}

class TornavellGui_ApplicationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TornavellGuiTest::ResetUser();
        TornavellGuiTest::LoadTestPlugins();
    }
};

TEST (TornavellGui_ApplicationScaleTest, DensityScaleAndResolutionClass)
{
    const std::pair<double, double> THE_SCALES[] = { { 96., 0.75 }, { 119., 0.75 }, { 120., 1. }, { 144., 1. }, { 189., 1. },
                                                     { 190., 1.5 }, { 279., 1.5 }, { 280., 2. }, { 380., 2. }, { 381., 3. },
                                                     { 480., 3. }, { 481., 4. }, { 0., 1. }, { -5., 1. } };
    for (const auto& aCase : THE_SCALES) {
        EXPECT_EQ (velto::TornavellGui_Application::DensityScale (aCase.first), aCase.second) << aCase.first;
    }
    struct Case
    {
        double myRatio;
        double myScale;
        int    myClass;
    };
    const Case THE_CLASSES[] = { { 1., 0.75, 0 }, { 1., 1., 1 }, { 2., 1.5, 4 }, { 1., 1.5, 2 }, { 2., 1., 3 },
                                 { 4., 1., 5 }, { 0.5, 1., -1 } };
    for (const Case& aCase : THE_CLASSES) {
        EXPECT_EQ (velto::TornavellGui_Application::ResolutionClass (aCase.myRatio, aCase.myScale), aCase.myClass)
            << aCase.myRatio << " x " << aCase.myScale;
    }
}

TEST (TornavellGui_ApplicationScaleTest, EnvironmentFlagNeedsANonZeroNumber)
{
    const std::pair<const char*, bool> THE_CASES[] = { { "1", true }, { "2", true }, { "0", false }, { "word", false },
                                                       { "", false }, { "-3", true } };
    for (const auto& aCase : THE_CASES) {
        qputenv ("VELTO_GUI_TEST_FLAG", aCase.first);
        EXPECT_EQ (velto::TornavellGui_Application::EnvironmentFlag ("VELTO_GUI_TEST_FLAG"), aCase.second) << aCase.first;
    }
    qunsetenv ("VELTO_GUI_TEST_FLAG");
    EXPECT_FALSE (velto::TornavellGui_Application::EnvironmentFlag ("VELTO_GUI_TEST_FLAG"));
}

TEST_F (TornavellGui_ApplicationTest, FiltersAreSortedByNameWithTheImageEntryLast)
{
    TornavellGuiTest::CacheScope aScope;
    aScope.Cache()->myImporters.clear();
    aScope.Cache()->myExporters.clear();
    aScope.AddRecord (QStringLiteral ("STEP"), { QStringLiteral ("*.stp"), QStringLiteral ("*.step") }, true);
    aScope.AddRecord (QStringLiteral ("IGES"), { QStringLiteral ("*.igs"), QStringLiteral ("*.iges") }, true);
    aScope.AddRecord (QStringLiteral ("STL"), { QStringLiteral ("*.stl") }, false);
    velto::TornavellGui_Application anApp (96, 3);
    EXPECT_EQ (anApp.ImportFilterNames(),
               QStringList ({ QStringLiteral ("IGES files (*.igs *.iges)"), QStringLiteral ("STEP files (*.stp *.step)") }));
    EXPECT_EQ (anApp.ImportFilterPatterns(), QStringList ({ QStringLiteral ("*.igs *.iges"), QStringLiteral ("*.stp *.step") }));
    EXPECT_EQ (anApp.AllImportPatterns(), QStringLiteral (" *.stp *.step *.igs *.iges"));
    EXPECT_EQ (anApp.ExportFilterNames(), QStringList ({ QStringLiteral ("STL files (*.stl)"),
                                                         QStringLiteral ("Image files (*.png *.jpg *.jpeg *.bmp)") }));
    EXPECT_EQ (anApp.ExportFilterPatterns().last(), QStringLiteral ("*.png *.jpg *.jpeg *.bmp"));
}

TEST_F (TornavellGui_ApplicationTest, ImportChoosesByExtensionThenByFilter)
{
    TornavellGuiTest::CacheScope aScope;
    QTemporaryDir                aDir;
    const QString aKnown   = aDir.path() + QStringLiteral ("/model.ttxt");
    const QString aUnknown = aDir.path() + QStringLiteral ("/model.xyz");
    const QString aMissing = aDir.path() + QStringLiteral ("/missing.ttxt");
    ASSERT_TRUE (TornavellTest::WriteText (aKnown, QStringLiteral ("part a\n")));
    ASSERT_TRUE (TornavellTest::WriteText (aUnknown, QStringLiteral ("part b\n")));
    aScope.Cache()->myImporters = { TestBridge::TextImporterId() };
    aScope.AddRecord (QStringLiteral ("Other"), { QStringLiteral ("*.oth") }, true);

    struct Case
    {
        int         myFilterIndex; //!< the stored "last import index"
        QStringList myPaths;
        int         myImported;
        QString     myNote;
    };
    const Case THE_CASES[] = {
        { -1, { aKnown }, 1, QString() },
        { -1, { aUnknown }, 0, QStringLiteral ("model.xyz: Unrecognized file extension (.xyz)") },
        // The filter names are sorted: 0 is "Other", 1 "Test text".
        { 1, { aUnknown }, 1, QString() },
        { 0, { aUnknown }, 0, QStringLiteral ("Cannot load plugin with id") },
        { 2, { aUnknown }, 0, QStringLiteral ("model.xyz: Unrecognized file extension (.xyz)") },
        { -1, { aMissing, aKnown, QString() }, 1, QStringLiteral ("missing.ttxt: File does not exist.") },
    };
    for (const Case& aCase : THE_CASES) {
        TornavellGuiTest::ResetUser();
        TornavellGuiTest::SetPrivate (QStringLiteral ("common/last import index"), aCase.myFilterIndex);
        velto::TornavellGui_Application anApp (96, 3);
        anApp.CreateUIProxy();
        anApp.OnFileNew();
        anApp.Import (aCase.myPaths);
        // A file goes into the recent files once it was read.
        TornavellGuiTest::WaitFor ([&anApp]() { return !anApp.TaskManager()->hasActiveTask(); });
        TornavellGuiTest::WaitFor ([&anApp]() { return false; }, 50);
        EXPECT_EQ (anApp.RecentFileModel()->rowCount(), aCase.myImported) << aCase.myPaths.join (' ').toStdString();
        // The progress notes of the import task and of the display that
        // follows are not what is looked for.
        QStringList aNotes = TornavellGuiApplication_Notes (anApp);
        aNotes.erase (std::remove_if (aNotes.begin(), aNotes.end(),
                                      [] (const QString& theNote) {
                                          return theNote.endsWith (QLatin1String (": Import completed."))
                                                 || theNote.endsWith (QLatin1String (": Displaying..."))
                                                 || theNote.endsWith (QLatin1String (": Display completed."));
                                      }),
                      aNotes.end());
        if (aCase.myNote.isEmpty()) {
            EXPECT_TRUE (aNotes.isEmpty()) << aNotes.join ('|').toStdString();
        } else {
            ASSERT_EQ (aNotes.size(), 1) << aNotes.join ('|').toStdString();
            EXPECT_TRUE (aNotes.first().contains (aCase.myNote) || aNotes.first().startsWith (aCase.myNote))
                << aNotes.first().toStdString();
        }
        if (aCase.myImported > 0) {
            // The importer got the desktop's proxy; the folders follow the file.
            const auto anImporter = aScope.Cache()->myObjects.value (TestBridge::TextImporterId());
            ASSERT_TRUE (anImporter);
            EXPECT_EQ (anImporter->UIProxy(), anApp.UIProxy());
            EXPECT_EQ (anApp.ImportFolder(), aDir.path());
        }
        // The settings were written at the end, also when nothing was imported.
        QSettings aSettings (TornavellGuiTest::PrivateFile(), QSettings::IniFormat);
        EXPECT_EQ (aSettings.value (QStringLiteral ("common/build")).toInt(), 11852);
    }
}

TEST_F (TornavellGui_ApplicationTest, OnImportTakesListsAndSingleUrls)
{
    TornavellGuiTest::CacheScope aScope;
    aScope.Cache()->myImporters = { TestBridge::TextImporterId() };
    QTemporaryDir aDir;
    const QString aFirst  = aDir.path() + QStringLiteral ("/first.ttxt");
    const QString aSecond = aDir.path() + QStringLiteral ("/second.ttxt");
    TornavellTest::WriteText (aFirst, QStringLiteral ("part a\n"));
    TornavellTest::WriteText (aSecond, QStringLiteral ("part b\n"));
    velto::TornavellGui_Application anApp (96, 3);
    anApp.CreateUIProxy();
    anApp.OnFileNew();
    // The files read are the recent files. The imports run one after
    // another, so the task list may be empty between two of them: wait for
    // what the reads should leave (a loaded machine may take seconds).
    auto aFirstRecent = [&anApp]() {
        return anApp.RecentFileModel()->data (anApp.RecentFileModel()->index (0), velto::TornavellGui_RecentFileModel::FileNameRole)
            .toString();
    };
    auto aRead = [&anApp] (const std::function<bool()>& theDone) {
        TornavellGuiTest::WaitFor ([&]() { return theDone() && !anApp.TaskManager()->hasActiveTask(); });
        TornavellGuiTest::WaitFor ([]() { return false; }, 50);
        return anApp.RecentFileModel()->rowCount();
    };
    anApp.OnImport (QVariant());
    EXPECT_EQ (aRead ([]() { return true; }), 0);
    anApp.OnImport (QVariant::fromValue (QList<QUrl> ({ QUrl::fromLocalFile (aFirst), QUrl::fromLocalFile (aSecond) })));
    EXPECT_EQ (aRead ([&anApp]() { return anApp.RecentFileModel()->rowCount() >= 2; }), 2);
    anApp.OnImport (QVariant (QUrl::fromLocalFile (aFirst)));
    aRead ([&]() { return aFirstRecent() == QStringLiteral ("first.ttxt"); });
    EXPECT_EQ (aFirstRecent(), QStringLiteral ("first.ttxt"));
    // A web address is no file here.
    anApp.OnImport (QVariant (QUrl (QStringLiteral ("https://127.0.0.1:9/x.ttxt"))));
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&anApp]() {
        return TornavellGuiApplication_Notes (anApp).value (0).contains (QStringLiteral ("File does not exist."));
    })) << TornavellGuiApplication_Notes (anApp).join ('|').toStdString();
}

// An open is busy until the model it read has taken the place of the one
// shown. Its import task leaves the manager on the worker thread, often
// before the GUI thread has handled the import's result, and the
// replacement comes one round of events later still. In between the program
// said it was idle and could close, so whoever waited for the open to end
// went on while the new model's display was about to start (a Ctrl+Q then
// got the exit question instead of closing). The worker is let finish
// first, as on a loaded machine, and every round of events is looked at.
TEST_F (TornavellGui_ApplicationTest, AnOpenIsBusyUntilItsModelIsShown)
{
    TornavellGuiTest::CacheScope aScope;
    aScope.Cache()->myImporters = { TestBridge::TextImporterId() };
    QTemporaryDir aDir;
    const QString aPath = aDir.path() + QStringLiteral ("/opened.ttxt");
    ASSERT_TRUE (TornavellTest::WriteText (aPath, QStringLiteral ("part a\n")));
    velto::TornavellGui_Application anApp (96, 3);
    anApp.CreateUIProxy();
    anApp.OnFileNew();
    velto::TornavellGui_TaskManager* aManager = anApp.TaskManager();
    anApp.Import (QStringList (aPath), true);
    QElapsedTimer aTimer;
    aTimer.start();
    while (aManager->NumOfTasks() != 0 && aTimer.elapsed() < 20000) {
        QThread::msleep (2);
    }
    ASSERT_EQ (aManager->NumOfTasks(), 0u) << "the import never ended";
    auto isShown = [&anApp]() { return anApp.ActiveGuiDocument() && !anApp.ActiveGuiDocument()->Files().empty(); };
    for (int aRound = 0; aRound < 50 && !isShown(); ++aRound) {
        QCoreApplication::sendPostedEvents();
        if (!isShown()) {
            EXPECT_TRUE (aManager->hasActiveTask()) << "idle after " << aRound + 1 << " rounds of events, with the model not shown";
        }
    }
    EXPECT_TRUE (isShown());
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([aManager]() { return !aManager->hasActiveTask(); }));
}

TEST_F (TornavellGui_ApplicationTest, ExportChoosesTheExporterAndKeepsTheFolder)
{
    TornavellGuiTest::CacheScope aScope;
    aScope.Cache()->myExporters = { TestBridge::TextExporterId(), TestBridge::OtherExporterId() };
    QTemporaryDir                    aDir;
    velto::TornavellGui_Application anApp (96, 3);
    anApp.CreateUIProxy();
    anApp.OnFileNew();
    // Exporting the empty document fails with a message box.
    TornavellGuiTest::MessageBoxes aBoxes;
    anApp.Export (QString());
    anApp.Export (aDir.path() + QStringLiteral ("/out.ttxt"));
    EXPECT_EQ (anApp.ExportFolder(), aDir.path());
    const auto anExporter = aScope.Cache()->myObjects.value (TestBridge::TextExporterId());
    ASSERT_TRUE (anExporter);
    EXPECT_EQ (anExporter->UIProxy(), anApp.UIProxy());
    // An exporter of another kind is refused with the error.
    anApp.Export (aDir.path() + QStringLiteral ("/out.timg"));
    TornavellGuiTest::WaitFor ([]() { return false; }, 50);
    EXPECT_TRUE (TornavellGuiApplication_Notes (anApp).join (QLatin1Char ('\n')).contains (QStringLiteral ("Cannot load plugin with id")))
        << TornavellGuiApplication_Notes (anApp).join (QLatin1Char ('\n')).toStdString();
    // No exporter: nothing shown, the settings written.
    QFile::remove (TornavellGuiTest::PrivateFile());
    anApp.Export (aDir.path() + QStringLiteral ("/out.unknown"));
    EXPECT_TRUE (QFile::exists (TornavellGuiTest::PrivateFile()));
}

TEST_F (TornavellGui_ApplicationTest, AnalyticsStartOnlyWithConsentAndASetEndpoint)
{
    const int aKept = velto::TornavellLib_Settings::Instance()->isCollectStatistic;
    for (int aConsent : { -1, 0, 1 }) {
        velto::TornavellLib_Settings::Instance()->isCollectStatistic = aConsent;
        velto::TornavellGui_Application anApp (96, 3);
        EXPECT_EQ (anApp.Analytics()->isRunning(), aConsent == 1) << aConsent;
    }
    velto::TornavellLib_Settings::Instance()->isCollectStatistic = aKept;
}

TEST_F (TornavellGui_ApplicationTest, ASecondApplicationKeepsItsDefaults)
{
    velto::TornavellGui_Application aFirst (96, 3);
    velto::TornavellGui_Application aSecond (96, 3);
    EXPECT_EQ (velto::TornavellGui_Application::Instance(), &aFirst);
    EXPECT_EQ (aSecond.NotificationManager(), nullptr);
    EXPECT_EQ (aSecond.UpdateCheckerThread(), nullptr);
}

} // namespace
