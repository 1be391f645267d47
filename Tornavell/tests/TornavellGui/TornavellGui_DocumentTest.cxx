// The document without a window: its background tasks (the task manager's
// run, cancel and stop, the import task's one result event and notification
// per outcome), its actions and its screenshot maker.

#include <TornavellGuiTest.hxx>
#include <TornavellTest_Objects.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_AndroidTreeViewModel.hxx>
#include <TornavellGui_DesktopTreeViewModel.hxx>
#include <TornavellGui_Document.hxx>
#include <TornavellLib_Settings.hxx>
#include <TornavellGui_ImportFinishedEvent.hxx>
#include <TornavellGui_Notification.hxx>
#include <TornavellGui_NotificationManager.hxx>
#include <TornavellGui_NotificationsListModel.hxx>
#include <TornavellGui_RunnableTask.hxx>
#include <TornavellGui_ScreenshotMaker.hxx>
#include <TornavellGui_TaskManager.hxx>
#include <TornavellGui_RepresentationManager.hxx>

#include <ModelAlgo_BRepMesher.hxx>
#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_RepresentationMask.hxx>
#include <TornavellLib_Document.hxx>
#include <TornavellLib_Helper.hxx>
#include <TornavellLib_Importer.hxx>
#include <UZBase_TreeViewModel.hxx>
#include <UZBase_TreeViewModelRootItem.hxx>
#include <TestPlugins/TestBridge_Ids.hxx>

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <Standard_Failure.hxx>

#include <QApplication>
#include <QPainter>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <QThreadPool>
#include <QRunnable>

#include <ModelPrs_InteractiveObjectFactoryHelper.hxx>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

enum TornavellGuiTaskTest_Kind
{
    TornavellGuiTaskTest_Success,
    TornavellGuiTaskTest_StdException,
    TornavellGuiTaskTest_Failure,
    TornavellGuiTaskTest_Other,
    TornavellGuiTaskTest_Midway
};

//! Does what its kind says; a midway task waits until it is cancelled.
class TornavellGuiTaskTest_Task : public velto::TornavellGui_RunnableTask
{
public:
    TornavellGuiTaskTest_Task (TornavellGuiTaskTest_Kind theKind, const std::string& theName)
        : velto::TornavellGui_RunnableTask (nullptr, theName),
          myIsStarted (false),
          myIsDone (false),
          myKind (theKind)
    {}

    std::atomic<bool> myIsStarted;
    std::atomic<bool> myIsDone;

protected:
    void DoRun() override
    {
        myIsStarted = true;
        switch (myKind) {
            case TornavellGuiTaskTest_StdException: throw std::runtime_error ("broken");
            case TornavellGuiTaskTest_Failure: throw Standard_Failure ("kernel");
            case TornavellGuiTaskTest_Other: throw 42;
            case TornavellGuiTaskTest_Midway:
                while (!WasCanceled()) {
                    QThread::msleep (1);
                }
                break;
            case TornavellGuiTaskTest_Success: break;
        }
        myIsDone = true;
    }

private:
    TornavellGuiTaskTest_Kind myKind;
};

//! Sleeps through a cancel, and tells when it has started and when it is
//! destroyed.
class TornavellGuiTaskTest_Slow : public velto::TornavellGui_RunnableTask
{
public:
    TornavellGuiTaskTest_Slow (std::atomic<bool>& theIsStarted, std::atomic<bool>& theIsGone)
        : velto::TornavellGui_RunnableTask (nullptr, "SlowTask"),
          myIsStarted (theIsStarted),
          myIsGone (theIsGone)
    {}
    ~TornavellGuiTaskTest_Slow() override { myIsGone = true; }

protected:
    void DoRun() override
    {
        myIsStarted = true;
        QThread::msleep (200);
    }

private:
    std::atomic<bool>& myIsStarted;
    std::atomic<bool>& myIsGone;
};

//! Keeps the import results posted to the document before it handles them.
class TornavellGuiTaskTest_ImportSpy : public QObject
{
public:
    struct Result
    {
        bool        myHasData;
        int         myMask;
        std::string myError;
        bool        myIsCanceled;
    };

    bool eventFilter (QObject*, QEvent* theEvent) override
    {
        if (theEvent->type() == velto::TornavellGui_ImportFinishedEvent::TheType) {
            const auto* anEvent = static_cast<velto::TornavellGui_ImportFinishedEvent*> (theEvent);
            myResults.push_back ({ anEvent->myFileData != nullptr, anEvent->myMask, anEvent->myErrorText, anEvent->myIsCanceled });
        }
        return false;
    }

    std::vector<Result> myResults;
};

std::shared_ptr<velto::TornavellLib_Importer> TornavellGuiTaskTest_Importer (const QUuid& theId)
{
    return std::dynamic_pointer_cast<velto::TornavellLib_Importer> (velto::TornavellLib_PluginCache::DefaultCache()->PluginObject (
        theId, velto::TornavellLib_Application::Instance()->ListOfPublicSettings(), true));
}

//! The short description of the newest notification titled theTitle.
velto::TornavellGui_Notification* TornavellGuiTaskTest_Note (velto::TornavellGui_Application& theApp, const QString& theTitle)
{
    velto::TornavellGui_NotificationsListModel* aList = theApp.NotificationManager()->StaticList();
    for (int aRow = 0; aRow < aList->rowCount(); ++aRow) {
        // The display that follows an import has a note of the same title.
        if (aList->Notification (aRow)->title() == theTitle
            && aList->Notification (aRow)->level() != velto::TornavellGui_Notification::Display) {
            return aList->Notification (aRow);
        }
    }
    return nullptr;
}

//! Answers every message box the document shows and keeps its title and
//! text.
class TornavellGuiTaskTest_Boxes
{
public:
    TornavellGuiTaskTest_Boxes()
    {
        QObject::connect (&myTimer, &QTimer::timeout, [this]() {
            for (QWidget* aWidget : QApplication::topLevelWidgets()) {
                QMessageBox* aBox = qobject_cast<QMessageBox*> (aWidget);
                if (aBox && aBox->isVisible()) {
                    myTexts.append (aBox->windowTitle() + QStringLiteral (": ") + aBox->text());
                    aBox->done (QMessageBox::Close);
                }
            }
        });
        myTimer.start (5);
    }

    QStringList myTexts;

private:
    QTimer myTimer;
};

//! A fresh user with the test plug-ins' text and throwing importers.
class TornavellGui_ImportTaskTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TornavellGuiTest::ResetUser();
        TornavellGuiTest::LoadTestPlugins();
        myTextImporter  = TornavellGuiTaskTest_Importer (TestBridge::TextImporterId());
        myThrowImporter = TornavellGuiTaskTest_Importer (TestBridge::ThrowImporterId());
        ASSERT_TRUE (myTextImporter && myThrowImporter);
    }

    std::shared_ptr<velto::TornavellLib_Importer> myTextImporter;
    std::shared_ptr<velto::TornavellLib_Importer> myThrowImporter;
};

TEST (TornavellGui_TaskManagerTest, EveryOutcomeIsLoggedTimedAndRemoved)
{
    struct Case
    {
        TornavellGuiTaskTest_Kind myKind;
        bool                      myIsCanceledFirst;
        const char*               myError; //!< the error line, or null
    };
    const Case THE_CASES[] = {
        { TornavellGuiTaskTest_Success, false, nullptr },
        { TornavellGuiTaskTest_StdException, false, "exception [broken]" },
        { TornavellGuiTaskTest_Failure, false, "failure [kernel]" },
        { TornavellGuiTaskTest_Other, false, "exeption [unknown]" },
        { TornavellGuiTaskTest_Success, true, nullptr },
        { TornavellGuiTaskTest_Midway, false, nullptr },
    };
    int anIndex = 0;
    for (const Case& aCase : THE_CASES) {
        const std::string aName = "CaseTask" + std::to_string (anIndex++);
        SCOPED_TRACE (aName);
        VeltoTest::LogCapture              aLog (velto::Base_Logger::DEBUG);
        velto::TornavellGui_TaskManager    aManager;
        QSignalSpy                         anActive (&aManager, &velto::TornavellGui_TaskManager::hasActiveTaskChanged);
        const auto aTask = std::make_shared<TornavellGuiTaskTest_Task> (aCase.myKind, aName);
        if (aCase.myIsCanceledFirst) {
            aTask->Cancel();
        }
        ASSERT_TRUE (aManager.Append (aTask));
        if (aCase.myKind == TornavellGuiTaskTest_Midway) {
            ASSERT_TRUE (TornavellGuiTest::WaitFor ([&aTask]() { return aTask->myIsStarted.load(); }));
            EXPECT_TRUE (aManager.hasActiveTask());
            aTask->Cancel();
        }
        ASSERT_TRUE (TornavellGuiTest::WaitFor ([&aManager]() { return !aManager.hasActiveTask(); }));
        ASSERT_TRUE (TornavellGuiTest::WaitFor ([&anActive]() { return anActive.size() == 2; }));
        EXPECT_EQ (aTask->myIsStarted.load(), !aCase.myIsCanceledFirst);
        // A task skipped before its start leaves no line at all.
        const size_t aLines = aCase.myIsCanceledFirst ? 0u : 1u;
        EXPECT_EQ (aLog.Count (aName + " started"), aLines) << aLog.All();
        EXPECT_EQ (aLog.Count (aName + " finished ["), aLines) << aLog.All();
        if (aCase.myError) {
            EXPECT_EQ (aLog.Count (aName + " " + aCase.myError), 1u) << aLog.All();
        }
        EXPECT_EQ (aLog.Count ("exeption") + aLog.Count ("exception [") + aLog.Count ("failure ["), aCase.myError ? 1u : 0u);
    }
}

TEST (TornavellGui_TaskManagerTest, StopCancelsRunningTasksAndRefusesNewOnes)
{
    {
        // Nothing running: stopped at once, once.
        velto::TornavellGui_TaskManager aManager;
        QSignalSpy                      aStopped (&aManager, &velto::TornavellGui_TaskManager::Stopped);
        QSignalSpy                      anActive (&aManager, &velto::TornavellGui_TaskManager::hasActiveTaskChanged);
        aManager.Stop();
        aManager.Stop();
        EXPECT_EQ (aStopped.size(), 1);
        EXPECT_TRUE (aManager.isStopped());
        VeltoTest::LogCapture aLog (velto::Base_Logger::WARNING);
        const auto aLate = std::make_shared<TornavellGuiTaskTest_Task> (TornavellGuiTaskTest_Success, "LateTask");
        EXPECT_FALSE (aManager.Append (aLate));
        EXPECT_EQ (aLog.Count ("LateTask refused"), 1u) << aLog.All();
        QTest::qWait (20);
        EXPECT_FALSE (aLate->myIsStarted.load());
        EXPECT_EQ (anActive.size(), 0);
    }
    {
        // Two running: both cancelled, stopped only after the second ends.
        velto::TornavellGui_TaskManager aManager;
        QSignalSpy                      aStopped (&aManager, &velto::TornavellGui_TaskManager::Stopped);
        QSignalSpy                      anActive (&aManager, &velto::TornavellGui_TaskManager::hasActiveTaskChanged);
        const auto aFirst  = std::make_shared<TornavellGuiTaskTest_Task> (TornavellGuiTaskTest_Midway, "FirstTask");
        const auto aSecond = std::make_shared<TornavellGuiTaskTest_Task> (TornavellGuiTaskTest_Midway, "SecondTask");
        const auto aThird  = std::make_shared<TornavellGuiTaskTest_Task> (TornavellGuiTaskTest_Success, "ThirdTask");
        ASSERT_TRUE (aManager.Append (aFirst));
        ASSERT_TRUE (aManager.Append (aSecond));
        ASSERT_TRUE (aManager.Append (aThird));
        EXPECT_EQ (anActive.size(), 3);
        ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aFirst->myIsStarted && aSecond->myIsStarted; }));
        ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aManager.NumOfTasks() == 2u; }));
        EXPECT_EQ (anActive.size(), 3);
        aManager.Stop();
        EXPECT_TRUE (aFirst->WasCanceled());
        EXPECT_TRUE (aSecond->WasCanceled());
        ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aManager.isStopped(); }));
        ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aStopped.size() == 1; }));
        EXPECT_TRUE (aFirst->myIsDone && aSecond->myIsDone);
        QTest::qWait (20);
        EXPECT_EQ (aStopped.size(), 1);
        EXPECT_EQ (anActive.size(), 4);
    }
}

TEST_F (TornavellGui_ImportTaskTest, EachOutcomeGivesOneEventAndItsNotification)
{

    struct Case
    {
        const char* myFile;
        const char* myContent;
        bool        myIsText;
        bool        myHasData;
        const char* myError;
        bool        myIsCanceled;
        const char* myNote;
        int         myLevel;
        const char* myBox; //!< the start of the document's message box, or null
    };
    const Case THE_CASES[] = {
        { "good.ttxt", "part a\npart b\n", true, true, "", false, "Import completed.", 3, nullptr },
        // The document says why once; the task adds no second box.
        { "fail.ttxt", "part a\nfail\n", true, false, "", false, "Import failed.", 2,
          "Internal error: Cannot import this document." },
        { "cancel.ttxt", "cancel\n", true, false, "", true, "Import canceled.", 3, nullptr },
        { "version.throw", "version\n", false, false, "9.9", false, "Import failed.", 2, "Import Failed: " },
        { "format.throw", "format\n", false, false, "Test throw", false, "Import failed.", 2, "Import Failed: Imported file is not a valid Test throw" },
        { "std.throw", "other\n", false, false, "", false, "Import failed.", 2,
          "Tornavell Error: An error occurred during import operation." },
    };
    QTemporaryDir aDir;
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myFile);
        const QString aPath = aDir.path() + QLatin1Char ('/') + QLatin1String (aCase.myFile);
        ASSERT_TRUE (TornavellTest::WriteText (aPath, QString::fromUtf8 (aCase.myContent)));
        velto::TornavellGui_Application anApp (96, 3);
        anApp.CreateUIProxy();
        anApp.OnFileNew();
        velto::TornavellGui_Document* aDoc = anApp.ActiveGuiDocument();
        ASSERT_NE (aDoc, nullptr);
        TornavellGuiTaskTest_ImportSpy aSpy;
        TornavellGuiTaskTest_Boxes     aBoxes;
        aDoc->installEventFilter (&aSpy);
        VeltoTest::LogCapture aLog (velto::Base_Logger::DEBUG);
        aDoc->Import (aCase.myIsText ? myTextImporter : myThrowImporter, aPath);
        EXPECT_EQ (aDoc->LastImportPath(), aPath);
        ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aSpy.myResults.empty() && !anApp.TaskManager()->hasActiveTask(); }));
        QTest::qWait (20);
        ASSERT_EQ (aSpy.myResults.size(), 1u);
        const TornavellGuiTaskTest_ImportSpy::Result& aResult = aSpy.myResults.front();
        EXPECT_EQ (aResult.myHasData, aCase.myHasData);
        EXPECT_EQ (aResult.myIsCanceled, aCase.myIsCanceled);
        EXPECT_NE (aResult.myError.find (aCase.myError), std::string::npos) << aResult.myError;
        EXPECT_EQ (aResult.myError.empty(), std::string (aCase.myError).empty()) << aResult.myError;
        EXPECT_EQ (aResult.myMask, 112);
        EXPECT_EQ (aLog.Count ("ImportTask finished ["), 1u) << aLog.All();
        velto::TornavellGui_Notification* aNote = TornavellGuiTaskTest_Note (anApp, QLatin1String (aCase.myFile));
        ASSERT_NE (aNote, nullptr);
        EXPECT_EQ (aNote->shortDescription(), QLatin1String (aCase.myNote));
        EXPECT_EQ (static_cast<int> (aNote->level()), aCase.myLevel);
        // The document keeps the file only when the import brought it.
        EXPECT_EQ (aDoc->Files().size(), aCase.myHasData ? 1u : 0u);
        EXPECT_EQ (aDoc->LibDocument()->myFileList.size(), aCase.myHasData ? 1u : 0u);
        if (aCase.myBox) {
            EXPECT_TRUE (TornavellGuiTest::WaitFor (
                [&]() { return aBoxes.myTexts.filter (QLatin1String (aCase.myBox)).size() == 1; }, 2000))
                << aBoxes.myTexts.join ('|').toStdString();
            QTest::qWait (20);
            EXPECT_EQ (aBoxes.myTexts.size(), 1) << aBoxes.myTexts.join ('|').toStdString();
        } else {
            EXPECT_TRUE (aBoxes.myTexts.filter (QStringLiteral ("Import")).isEmpty()) << aBoxes.myTexts.join ('|').toStdString();
        }
        aDoc->removeEventFilter (&aSpy);
    }
}

TEST_F (TornavellGui_ImportTaskTest, FilesMergeIntoOneModelAndFailuresLeaveIt)
{
    QTemporaryDir aDir;
    const QString aFirst  = aDir.path() + QStringLiteral ("/first.ttxt");
    const QString aSecond = aDir.path() + QStringLiteral ("/second.ttxt");
    const QString aBroken = aDir.path() + QStringLiteral ("/broken.throw");
    ASSERT_TRUE (TornavellTest::WriteText (aFirst, QStringLiteral ("part a\n")));
    ASSERT_TRUE (TornavellTest::WriteText (aSecond, QStringLiteral ("part b\npart c\n")));
    ASSERT_TRUE (TornavellTest::WriteText (aBroken, QStringLiteral ("version\n")));

    TornavellGuiTaskTest_Boxes      aBoxes;
    velto::TornavellGui_Application anApp (96, 3);
    anApp.CreateUIProxy();
    anApp.OnFileNew();
    velto::TornavellGui_Document* aDoc = anApp.ActiveGuiDocument();
    ASSERT_NE (aDoc, nullptr);
    EXPECT_TRUE (aDoc->CanClose());
    velto::UZBase_TreeViewModel* aTree = aDoc->TreeModel();
    ASSERT_NE (aTree, nullptr);
    QAbstractItemModelTester aTester (aTree, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const auto aTopLabels = [aTree]() {
        QStringList aLabels;
        for (velto::UZBase_TreeViewModelItem* anItem : aTree->RootItem()->Children()) {
            aLabels << anItem->Label() + (anItem->state() == velto::UZBase_TreeViewModelItem::Loading ? "*" : "");
        }
        return aLabels.join (QLatin1Char ('|'));
    };
    const auto anImport = [&] (const std::shared_ptr<velto::TornavellLib_Importer>& theImporter, const QString& thePath) {
        const QString aBefore = aTopLabels();
        aDoc->Import (theImporter, thePath);
        // The file shows as loading until its result arrives.
        EXPECT_EQ (aTopLabels(), (aBefore.isEmpty() ? QString() : aBefore + "|") + QFileInfo (thePath).fileName() + "*");
        return TornavellGuiTest::WaitFor ([&]() { return !anApp.TaskManager()->hasActiveTask(); });
    };
    ASSERT_TRUE (anImport (myTextImporter, aFirst));
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aDoc->Files().size() == 1u; }));
    EXPECT_TRUE (aDoc->CanClose());
    ASSERT_TRUE (anImport (myTextImporter, aSecond));
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aDoc->Files().size() == 2u; }));
    EXPECT_FALSE (aDoc->CanClose());
    ASSERT_TRUE (anImport (myThrowImporter, aBroken));
    QTest::qWait (50);
    // One model: the roots of both files, none of the failed one.
    EXPECT_EQ (aDoc->LibDocument()->myModel.NumberOfRoots(), 3u);
    EXPECT_EQ (aDoc->Files().size(), 2u);
    EXPECT_EQ (aDoc->Files().back()->myRoots.size(), 2u);
    // Each file heads the parts it added; the failed one left nothing.
    EXPECT_EQ (aTopLabels(), QStringLiteral ("first.ttxt|second.ttxt"));
    QStringList aParts;
    for (velto::UZBase_TreeViewModelItem* aPart : aTree->RootItem()->Children().back()->Children()) {
        aParts << aPart->Label();
    }
    EXPECT_EQ (aParts, QStringList ({ QStringLiteral ("b"), QStringLiteral ("c") }));
}

TEST_F (TornavellGui_ImportTaskTest, ClosingTheDocumentWaitsForItsImport)
{
    QTemporaryDir aDir;
    const QString aPath = aDir.path() + QStringLiteral ("/many.ttxt");
    QString       aContent;
    for (int aPart = 0; aPart < 2000; ++aPart) {
        aContent += QStringLiteral ("part p%1\n").arg (aPart);
    }
    ASSERT_TRUE (TornavellTest::WriteText (aPath, aContent));
    velto::TornavellGui_Application anApp (96, 3);
    anApp.CreateUIProxy();
    anApp.OnFileNew();
    anApp.ActiveGuiDocument()->Import (myTextImporter, aPath);
    // The result posted to the closed document is dropped with it.
    anApp.OnClearCurrentDocument();
    EXPECT_FALSE (anApp.TaskManager()->hasActiveTask());
    QTest::qWait (20);
    ASSERT_NE (anApp.ActiveGuiDocument(), nullptr);
    EXPECT_TRUE (anApp.ActiveGuiDocument()->Files().empty());
}

//! Two small files to read, and the desktop with a new document.
struct TornavellGuiTaskTest_TwoFiles
{
    TornavellGuiTaskTest_TwoFiles()
        : myFirst (myDir.path() + QStringLiteral ("/first.fn")),
          mySecond (myDir.path() + QStringLiteral ("/second.fn")),
          myIsWritten (TornavellTest::WriteText (myFirst, QStringLiteral ("a\n"))
                       && TornavellTest::WriteText (mySecond, QStringLiteral ("b\n"))),
          myApp (96, 3)
    {
        myApp.CreateUIProxy();
        myApp.OnFileNew();
    }

    QTemporaryDir                   myDir;
    QString                         myFirst;
    QString                         mySecond;
    bool                            myIsWritten;
    velto::TornavellGui_Application myApp;
};

// Two files read together and the document closed meanwhile: the one still
// waiting for its turn is never read, while the closing document waits for
// both imports to end. It was read whole, with its cancel already given.
TEST_F (TornavellGui_ImportTaskTest, ClosingDropsTheImportWaitingForItsTurn)
{
    TornavellGuiTaskTest_TwoFiles aTwo;
    ASSERT_TRUE (aTwo.myIsWritten);
    std::atomic<bool> isReading (false);
    // The first reader goes on until it is cancelled; the second would not
    // notice a cancel.
    const auto aReader = std::make_shared<TornavellTest::FunctionImporter> (
        [&] (const QString&, velto::ModelData_Model&, velto::Base_ProgressStatus& theStatus) {
            isReading = true;
            QElapsedTimer aTimer;
            aTimer.start();
            while (!theStatus.WasCanceled() && aTimer.elapsed() < 20000) {
                QThread::msleep (1);
            }
            return false;
        });
    const auto aWaiting = std::make_shared<TornavellTest::FunctionImporter> (
        [] (const QString&, velto::ModelData_Model& theModel, velto::Base_ProgressStatus&) {
            theModel.AddRoot (velto::ModelData_Part (velto::ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (1., 1., 1.).Shape()),
                                                     velto::Base_UTF16String ("b")));
            return true;
        });
    aTwo.myApp.ActiveGuiDocument()->Import (aReader, aTwo.myFirst);
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return isReading.load(); }));
    aTwo.myApp.ActiveGuiDocument()->Import (aWaiting, aTwo.mySecond);
    // Its task has begun: it tells that the file is being imported.
    ASSERT_TRUE (TornavellGuiTest::WaitFor (
        [&]() { return TornavellGuiTaskTest_Note (aTwo.myApp, QStringLiteral ("second.fn")) != nullptr; }));
    aTwo.myApp.OnClearCurrentDocument();
    EXPECT_FALSE (aTwo.myApp.TaskManager()->hasActiveTask());
    EXPECT_EQ (aWaiting->myCalls, 0);
    ASSERT_NE (aTwo.myApp.ActiveGuiDocument(), nullptr);
    EXPECT_TRUE (aTwo.myApp.ActiveGuiDocument()->Files().empty());
}

//! A reader of B-rep parts: the structure's B-rep row counts their faces.
class TornavellGuiTaskTest_BRepImporter : public TornavellTest::FunctionImporter
{
public:
    using TornavellTest::FunctionImporter::FunctionImporter;
    int PreferableRepresentationMask() override { return velto::ModelData_RM_BRep; }
};

velto::ModelData_Part TornavellGuiTaskTest_Box (const char* theName, bool theIsMeshed = false)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 1., 1.).Shape();
    if (theIsMeshed) {
        BRepMesh_IncrementalMesh aMesher (aBox, 0.1);
    }
    return velto::ModelData_Part (velto::ModelData_BRepRepresentation (aBox), velto::Base_UTF16String (theName));
}

//! The settings' switch of the display on checking, set for a test and
//! put back after it.
struct TornavellGuiTaskTest_DelayedDisplay
{
    explicit TornavellGuiTaskTest_DelayedDisplay (bool theIsDelayed)
        : myWas (velto::TornavellLib_Settings::Instance()->delayedDisplayEnabled)
    {
        velto::TornavellLib_Settings::Instance()->delayedDisplayEnabled = theIsDelayed;
    }
    ~TornavellGuiTaskTest_DelayedDisplay() { velto::TornavellLib_Settings::Instance()->delayedDisplayEnabled = myWas; }

    const bool myWas;
};

// While a second file is still being read into the model, the desktop works
// on the file it shows: its display counts the faces of that file alone,
// and a new mesh quality drops only that file's meshes. Both walked the
// whole model on the GUI thread, the reader's half-built parts included,
// as the reader appended to its list of roots.
TEST_F (TornavellGui_ImportTaskTest, WhileAFileIsReadTheShownFilesAloneAreWalked)
{
    TornavellGuiTaskTest_TwoFiles aTwo;
    ASSERT_TRUE (aTwo.myIsWritten);
    velto::TornavellGui_Document* aDoc = aTwo.myApp.ActiveGuiDocument();
    ASSERT_NE (aDoc, nullptr);
    // The file is shown when the user checks it, as the setting says.
    const TornavellGuiTaskTest_DelayedDisplay aDelayed (true);

    aDoc->Import (std::make_shared<TornavellGuiTaskTest_BRepImporter> (
                      [] (const QString&, velto::ModelData_Model& theModel, velto::Base_ProgressStatus&) {
                          theModel.AddRoot (TornavellGuiTaskTest_Box ("a"));
                          return true;
                      }),
                  aTwo.myFirst);
    ASSERT_TRUE (TornavellGuiTest::WaitFor (
        [&]() { return aDoc->Files().size() == 1u && !aTwo.myApp.TaskManager()->hasActiveTask(); }));

    // The second reader reads a meshed part, then goes on appending parts
    // until released.
    std::atomic<bool>     isInside (false), isReleased (false);
    velto::ModelData_Part aHalf = TornavellGuiTaskTest_Box ("b", true);
    aDoc->Import (std::make_shared<TornavellGuiTaskTest_BRepImporter> (
                      [&] (const QString&, velto::ModelData_Model& theModel, velto::Base_ProgressStatus&) {
                          theModel.AddRoot (aHalf);
                          isInside = true;
                          QElapsedTimer aTimer;
                          aTimer.start();
                          while (!isReleased && aTimer.elapsed() < 20000) {
                              if (theModel.NumberOfRoots() < 200) {
                                  theModel.AddRoot (TornavellGuiTaskTest_Box ("more"));
                              }
                              QThread::msleep (1);
                          }
                          return true;
                      }),
                  aTwo.mySecond);
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return isInside.load(); }));
    const int aMeshed = velto::TornavellLib_Helper::GetNumOfTriangles (aHalf.BRepRepresentation());
    ASSERT_GT (aMeshed, 0);

    // The user checks the first file in the structure panel.
    velto::UZBase_TreeViewModel*     aTree = aDoc->TreeModel();
    velto::UZBase_TreeViewModelItem* aFile = aTree->RootItem()->Children().front();
    ASSERT_TRUE (aTree->setData (aTree->GetModelIndex (aFile), int (velto::UZBase_TreeViewModelItem::Loading),
                                 velto::UZBase_TreeViewModel::ItemStateRole));
    velto::TornavellGui_RepresentationManager* aReps = aDoc->RepresentationManager();
    const auto aFaces = [aReps]() {
        return aReps->data (aReps->index (aReps->currentIndex()), velto::TornavellGui_RepresentationManager::NumOfFacesRole).toInt();
    };
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aFaces() != -1; }, 5000));
    EXPECT_EQ (aFaces(), 6);
    // The mesh quality changes meanwhile.
    aDoc->UpdateBRepTriangulation();
    EXPECT_EQ (velto::TornavellLib_Helper::GetNumOfTriangles (aHalf.BRepRepresentation()), aMeshed);

    isReleased = true;
    EXPECT_TRUE (TornavellGuiTest::WaitFor (
        [&]() { return aDoc->Files().size() == 2u && !aTwo.myApp.TaskManager()->hasActiveTask(); }));
}

//! A new mesh quality in the settings, as the settings page puts it.
void TornavellGuiTaskTest_PutQuality (velto::ModelAlgo_BRepMesherParameters::Granularity theQuality)
{
    const std::shared_ptr<velto::TornavellLib_Settings>& aSettings = velto::TornavellLib_Settings::Instance();
    velto::ModelAlgo_BRepMesherParameters                aParams   = aSettings->BRepMesherParameters();
    aParams.SetGranularity (theQuality);
    aSettings->SetBRepMesherParameters (aParams);
}

//! The settings page's Apply of a new mesh quality.
void TornavellGuiTaskTest_SetQuality (velto::TornavellGui_Document* theDoc, velto::ModelAlgo_BRepMesherParameters::Granularity theQuality)
{
    TornavellGuiTaskTest_PutQuality (theQuality);
    theDoc->UpdateBRepTriangulation();
}

// A mesh quality set while files are read and shown applies to what is
// meshed after it, and never halfway through a task: the file read
// meanwhile is shown in the new quality. The import and the display
// workers copied the settings' record while the GUI thread rewrote it
// (ThreadSanitizer reported both copies).
TEST_F (TornavellGui_ImportTaskTest, AMeshQualitySetWhileFilesAreReadAppliesToWhatIsMeshedAfter)
{
    TornavellGuiTaskTest_TwoFiles aTwo;
    ASSERT_TRUE (aTwo.myIsWritten);
    velto::TornavellGui_Document* aDoc = aTwo.myApp.ActiveGuiDocument();
    ASSERT_NE (aDoc, nullptr);
    const TornavellGuiTaskTest_DelayedDisplay aShownAtOnce (false);
    const auto aQuality = velto::TornavellLib_Settings::Instance()->BRepMesherParameters().GetGranularity();
    TornavellGuiTaskTest_SetQuality (aDoc, velto::ModelAlgo_BRepMesherParameters::Fine);
    const auto aCylinder = [] (const char* theName) {
        return velto::ModelData_Part (velto::ModelData_BRepRepresentation (BRepPrimAPI_MakeCylinder (10., 20.).Shape()),
                                      velto::Base_UTF16String (theName));
    };
    const auto aTriangles = [&aCylinder] (velto::ModelAlgo_BRepMesherParameters::Granularity theQuality) {
        const velto::ModelAlgo_BRepMesher aMesher ((velto::ModelAlgo_BRepMesherParameters (theQuality)));
        return velto::TornavellLib_Helper::GetNumOfTriangles (aMesher.Compute (aCylinder ("r").BRepRepresentation()));
    };
    const int aCoarse = aTriangles (velto::ModelAlgo_BRepMesherParameters::Coarse);
    ASSERT_LT (aCoarse, aTriangles (velto::ModelAlgo_BRepMesherParameters::Fine));

    // The first file waits for its turn at the model while the user applies
    // Coarse: it is meshed after, in Coarse.
    velto::ModelData_Part aFirst = aCylinder ("a");
    {
        std::unique_lock<std::mutex> aTurn = aDoc->LibDocument()->TakeTurn();
        aDoc->Import (std::make_shared<TornavellGuiTaskTest_BRepImporter> (
                          [&] (const QString&, velto::ModelData_Model& theModel, velto::Base_ProgressStatus&) {
                              theModel.AddRoot (aFirst);
                              return true;
                          }),
                      aTwo.myFirst);
        TornavellGuiTaskTest_SetQuality (aDoc, velto::ModelAlgo_BRepMesherParameters::Coarse);
    }
    ASSERT_TRUE (TornavellGuiTest::WaitFor (
        [&]() { return aDoc->Files().size() == 1u && !aTwo.myApp.TaskManager()->hasActiveTask(); }));
    EXPECT_EQ (velto::TornavellLib_Helper::GetNumOfTriangles (aFirst.BRepRepresentation()), aCoarse);

    // The user goes on changing the quality while the second file is read
    // and shown: each task meshes in one quality of the two.
    std::atomic<bool> isInside (false);
    velto::ModelData_Part aSecond = aCylinder ("b");
    aDoc->Import (std::make_shared<TornavellGuiTaskTest_BRepImporter> (
                      [&] (const QString&, velto::ModelData_Model& theModel, velto::Base_ProgressStatus&) {
                          theModel.AddRoot (aSecond);
                          isInside = true;
                          QThread::msleep (50);
                          return true;
                      }),
                  aTwo.mySecond);
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return isInside.load(); }));
    QElapsedTimer aTimer;
    aTimer.start();
    for (int aTurn = 0; (aDoc->Files().size() < 2u || aTwo.myApp.TaskManager()->hasActiveTask()) && aTimer.elapsed() < 10000;
         ++aTurn) {
        TornavellGuiTaskTest_PutQuality (aTurn % 2 ? velto::ModelAlgo_BRepMesherParameters::Coarse
                                                   : velto::ModelAlgo_BRepMesherParameters::Fine);
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE (TornavellGuiTest::WaitFor (
        [&]() { return aDoc->Files().size() == 2u && !aTwo.myApp.TaskManager()->hasActiveTask(); }));
    const int aShown = velto::TornavellLib_Helper::GetNumOfTriangles (aSecond.BRepRepresentation());
    EXPECT_TRUE (aShown == aCoarse || aShown == aTriangles (velto::ModelAlgo_BRepMesherParameters::Fine)) << aShown;

    TornavellGuiTaskTest_SetQuality (aDoc, aQuality);
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aTwo.myApp.TaskManager()->hasActiveTask(); }));
}

// The program closed at once after a new mesh quality, while the display
// tasks it queued still wait for a thread of the pool: the application
// drops the pool's queued jobs and then closes its documents, each of
// which waited forever for its dropped tasks to leave the manager. One
// thread, held by another job, keeps the display tasks queued; the guard
// ends the test program with a message should the close not return, so
// that the test fails rather than hangs.
TEST_F (TornavellGui_ImportTaskTest, TheProgramClosedRightAfterAMeshQualityChangeGoes)
{
    auto aTwo = std::make_unique<TornavellGuiTaskTest_TwoFiles>();
    ASSERT_TRUE (aTwo->myIsWritten);
    velto::TornavellGui_Document* aDoc = aTwo->myApp.ActiveGuiDocument();
    ASSERT_NE (aDoc, nullptr);
    const TornavellGuiTaskTest_DelayedDisplay aShownAtOnce (false);
    const auto aQuality = velto::TornavellLib_Settings::Instance()->BRepMesherParameters().GetGranularity();
    aDoc->Import (std::make_shared<TornavellGuiTaskTest_BRepImporter> (
                      [] (const QString&, velto::ModelData_Model& theModel, velto::Base_ProgressStatus&) {
                          theModel.AddRoot (TornavellGuiTaskTest_Box ("a"));
                          return true;
                      }),
                  aTwo->myFirst);
    ASSERT_TRUE (TornavellGuiTest::WaitFor (
        [&]() { return aDoc->Files().size() == 1u && !aTwo->myApp.TaskManager()->hasActiveTask(); }));

    QThreadPool* aPool    = QThreadPool::globalInstance();
    const int    aThreads = aPool->maxThreadCount();
    aPool->setMaxThreadCount (1);
    std::atomic<bool> isHeld (false), isReleased (false);
    aPool->start (QRunnable::create ([&]() {
        isHeld = true;
        while (!isReleased) {
            QThread::msleep (1);
        }
    }));
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return isHeld.load(); }));
    TornavellGuiTaskTest_SetQuality (aDoc, aQuality == velto::ModelAlgo_BRepMesherParameters::Fine
                                               ? velto::ModelAlgo_BRepMesherParameters::Coarse
                                               : velto::ModelAlgo_BRepMesherParameters::Fine);
    ASSERT_GT (aTwo->myApp.TaskManager()->NumOfTasksOf (aDoc), 0u);

    std::mutex              aGuardMutex;
    std::condition_variable aGuardWake;
    bool                    isClosed = false;
    std::thread             aGuard ([&]() {
        std::unique_lock<std::mutex> aLock (aGuardMutex);
        if (!aGuardWake.wait_for (aLock, std::chrono::seconds (60), [&]() { return isClosed; })) {
            std::fprintf (stderr, "The program closed with display tasks queued did not end within 60 s\n");
            std::fflush (stderr);
            std::_Exit (1);
        }
    });
    aTwo.reset();
    {
        std::lock_guard<std::mutex> aLock (aGuardMutex);
        isClosed = true;
    }
    aGuardWake.notify_one();
    aGuard.join();
    isReleased = true;
    aPool->waitForDone();
    aPool->setMaxThreadCount (aThreads);
    TornavellGuiTaskTest_PutQuality (aQuality);
}

TEST (TornavellGui_DocumentTest, TitlesCountAndDisplayModeActionsStore)
{
    TornavellGuiTest::ResetUser();
    velto::TornavellGui_Application anApp (96, 3);
    velto::TornavellGui_Document     aFirst (&anApp, nullptr);
    velto::TornavellGui_Document     aSecond (&anApp, nullptr);
    const int                        aNumber = aFirst.FileName().mid (9).toInt();
    EXPECT_TRUE (aFirst.FileName().startsWith (QStringLiteral ("Document "))) << aFirst.FileName().toStdString();
    EXPECT_EQ (aSecond.FileName(), QStringLiteral ("Document %1").arg (aNumber + 1));
    EXPECT_EQ (aFirst.Application(), &anApp);
    EXPECT_TRUE (dynamic_cast<velto::TornavellGui_DesktopTreeViewModel*> (aFirst.TreeModel()));

    const std::pair<int, int> THE_MODES[] = { { 0xE270, 0 }, { 0xE272, 2 }, { 0xE273, 4 }, { 0xE271, 1 }, { 0xE271, 1 } };
    EXPECT_EQ (aFirst.DisplayMode(), 1);
    for (const auto& aCase : THE_MODES) {
        EXPECT_TRUE (aFirst.OnAction (aCase.first));
        EXPECT_EQ (aFirst.DisplayMode(), aCase.second) << std::hex << aCase.first;
        // Highlights show face boundaries only where the model does.
        const int aHighlight = aCase.second == 4 ? 3 : 0;
        EXPECT_EQ (velto::internal::ModelPrs_InteractiveObjectFactoryHelper::GetHilightStyle()->DisplayMode(), aHighlight);
        EXPECT_EQ (velto::internal::ModelPrs_InteractiveObjectFactoryHelper::DynamicHilightStyle()->DisplayMode(), aHighlight);
    }
    // Not a document action: the base's answer.
    EXPECT_FALSE (aFirst.OnAction (0xE999));
    // The browser library is looked for in the plugins folder only.
    VeltoTest::LogCapture aLog (velto::Base_Logger::ERROR);
    EXPECT_TRUE (aFirst.OnAction (0xE171));
    EXPECT_EQ (aLog.Count ("Failed to load the library " + velto::TornavellLib_Application::PluginsDirPath().toStdString()
                           + "/VeltoModelXDEBrowser"),
               1u)
        << aLog.All();
}

TEST (TornavellGui_DocumentTest, RateRequestComesOnceItsTimeHasCome)
{
    TornavellGuiTest::ResetUser();
    // A phone: the rate request is not a desktop feature.
    velto::TornavellGui_Application                      anApp (96, 1);
    velto::TornavellGui_Document                         aDoc (&anApp, nullptr);
    // Off the desktop the structure is the compact, one level at a time.
    EXPECT_TRUE (dynamic_cast<velto::TornavellGui_AndroidTreeViewModel*> (aDoc.TreeModel()));
    const std::shared_ptr<velto::TornavellLib_Settings>& aSettings = velto::TornavellLib_Settings::Instance();
    const QDateTime                                      aSavedTime    = aSettings->nextRateUsRequestTime;
    const int                                            aSavedImports = aSettings->numOfImports;
    const bool                                           aSavedShown   = velto::TornavellGui_Document::IsRateRequestShown();

    struct Case
    {
        int  myDays; //!< from now to the next request time; 0: no valid time
        int  myImports;
        bool myIsShownBefore;
        bool myIsAsked;
    };
    const Case THE_CASES[] = {
        { -1, 3, false, true },  // the time has come
        { -1, 3, true, true },   // ... even after an earlier request
        { 7, 10, false, true },  // the tenth import, before the time
        { 7, 10, true, false },  // ... but only once
        { 7, 9, false, false },  // neither
        { 7, 11, false, false }, // the tenth import passed unseen
        { 0, 10, false, false }, // no time set: never
    };
    for (const Case& aCase : THE_CASES) {
        aSettings->nextRateUsRequestTime = aCase.myDays == 0 ? QDateTime() : QDateTime::currentDateTime().addDays (aCase.myDays);
        aSettings->numOfImports          = aCase.myImports;
        velto::TornavellGui_Document::SetRateRequestShown (aCase.myIsShownBefore);
        EXPECT_EQ (aDoc.CheckRateRequest(), aCase.myIsAsked) << aCase.myDays << " days, " << aCase.myImports << " imports";
        EXPECT_EQ (velto::TornavellGui_Document::IsRateRequestShown(), aCase.myIsShownBefore || aCase.myIsAsked);
    }

    // Not while a task runs: the check waits for it.
    aSettings->nextRateUsRequestTime = QDateTime::currentDateTime().addDays (-1);
    velto::TornavellGui_Document::SetRateRequestShown (false);
    const auto aBusy = std::make_shared<TornavellGuiTaskTest_Task> (TornavellGuiTaskTest_Midway, "BusyTask");
    ASSERT_TRUE (anApp.TaskManager()->Append (aBusy));
    EXPECT_FALSE (aDoc.CheckRateRequest());
    EXPECT_FALSE (velto::TornavellGui_Document::IsRateRequestShown());
    aBusy->Cancel();
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return anApp.TaskManager()->NumOfTasks() == 0u; }));
    EXPECT_TRUE (aDoc.CheckRateRequest());

    aSettings->nextRateUsRequestTime = aSavedTime;
    aSettings->numOfImports          = aSavedImports;
    velto::TornavellGui_Document::SetRateRequestShown (aSavedShown);
}

TEST (TornavellGui_ScreenshotMakerTest, LogoSizeAndCorner)
{
    struct Case
    {
        int myWidth;
        int myHeight;
        int mySize;
        int myX;
        int myY;
    };
    const Case THE_CASES[] = { { 1920, 1080, 96, 1792, 952 }, { 200, 150, 24, 168, 118 }, { 3000, 3000, 288, 2616, 2616 },
                               { 400, 470, 32, 358, 428 } };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myWidth);
        EXPECT_EQ (velto::TornavellGui_ScreenshotMaker::LogoSize (qMin (aCase.myWidth, aCase.myHeight)), aCase.mySize);
        QImage anImage (aCase.myWidth, aCase.myHeight, QImage::Format_ARGB32_Premultiplied);
        anImage.fill (Qt::transparent);
        velto::TornavellGui_ScreenshotMaker::AddLogo (anImage);
        const QImage aLogo =
            QImage (QStringLiteral (":/images/desktop/nodpi/logo-%1.png").arg (aCase.mySize)).convertToFormat (anImage.format());
        ASSERT_FALSE (aLogo.isNull());
        ASSERT_EQ (aLogo.width(), aCase.mySize);
        // Over a clear image the stamped square is the logo itself, and
        // nothing lies outside it.
        EXPECT_EQ (anImage.copy (aCase.myX, aCase.myY, aCase.mySize, aCase.mySize), aLogo);
        QImage aRest = anImage;
        {
            QPainter aPainter (&aRest);
            aPainter.setCompositionMode (QPainter::CompositionMode_Source);
            aPainter.fillRect (aCase.myX, aCase.myY, aCase.mySize, aCase.mySize, Qt::transparent);
        }
        QImage aClear (anImage.size(), anImage.format());
        aClear.fill (Qt::transparent);
        EXPECT_EQ (aRest, aClear);
    }
    EXPECT_EQ (velto::TornavellGui_ScreenshotMaker::FileExtensions().value (0), QStringLiteral (".png"));
}

TEST (TornavellGui_ScreenshotMakerTest, AViewThatCannotBeGrabbedStillAnswers)
{
    TornavellGuiTest::ResetUser();
    velto::TornavellGui_Application anApp (96, 3);
    auto*                           aDoc   = new velto::TornavellGui_Document (&anApp, nullptr);
    auto*                           aMaker = new velto::TornavellGui_ScreenshotMaker (aDoc);
    QSignalSpy                      aDone (aMaker, &velto::TornavellGui_ScreenshotMaker::done);
    aMaker->Grab();
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&aDone]() { return aDone.size() == 1; }, 2000));
    EXPECT_TRUE (aDone.front().front().value<QImage>().isNull());
    delete aDoc;
}

} // namespace

// The manager deleted while a task runs, as the application goes right
// after closing its documents: it goes only once the pool's job is done
// with the task. The job leaves the list, tells the shell and destroys the
// task after its document stopped waiting, and did so on a freed manager.
TEST (TornavellGui_TaskManagerTest, DeletedWhileATaskRunsWaitsForItsJob)
{
    std::atomic<bool> isStarted (false), isGone (false);
    auto*             aManager = new velto::TornavellGui_TaskManager();
    ASSERT_TRUE (aManager->Append (std::make_shared<TornavellGuiTaskTest_Slow> (isStarted, isGone)));
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return isStarted.load(); }));
    delete aManager;
    EXPECT_TRUE (isGone.load()) << "the manager went while its job still held the task";
}
