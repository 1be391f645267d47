// The desktop program in this process, driven as a person would: its own
// start-up, then events and drops sent to its window, its QML objects read
// by name.

#include <TornavellGuiTest.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_BlockingNotification.hxx>
#include <TornavellGui_Document.hxx>
#include <TornavellGui_RepDisplayNotifyer.hxx>
#include <TornavellGui_RecentFileModel.hxx>
#include <TornavellGui_Startup.hxx>
#include <Base_ProgressStatus.hxx>
#include <ModelPrs_View3dObject.hxx>
#include <UZBase_TreeViewModel.hxx>
#include <UZBase_TreeViewModelRootItem.hxx>
#include <UZQuickOcc_View3d.hxx>
#include <UZQuickOcc_View3dImpl.hxx>
#include <Velto/tests/common/VeltoTest_GL.hxx>

#include <AIS_Shape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>

#include <QMimeData>
#include <QQuickItem>
#include <QQuickWindow>

#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

namespace {

//! Records where and after what it ran.
class TornavellGuiGL_Fence : public velto::internal::NotifyListener
{
public:
    explicit TornavellGuiGL_Fence (const Handle (AIS_InteractiveObject) & theObject) : myObject (theObject) {}

    void Notify() override
    {
        mySawObject = myObject->HasInteractiveContext();
        myThread    = QThread::currentThread();
        myIsDone    = true;
    }

    Handle (AIS_InteractiveObject) myObject;
    std::atomic<bool>              myIsDone { false };
    bool                           mySawObject = false;
    QThread*                       myThread    = nullptr;
};

//! Drags files over an item of the window and drops them there.
void TornavellGuiGL_Drop (QQuickWindow* theWindow, QQuickItem* theItem, const QList<QUrl>& theUrls)
{
    const QPoint aPoint = theItem->mapToScene (QPointF (theItem->width() / 2., theItem->height() / 2.)).toPoint();
    QMimeData    aData;
    aData.setUrls (theUrls);
    QDragEnterEvent anEnter (aPoint, Qt::CopyAction, &aData, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent (theWindow, &anEnter);
    QDragMoveEvent aMove (aPoint, Qt::CopyAction, &aData, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent (theWindow, &aMove);
    QDropEvent aDrop (aPoint, Qt::CopyAction, &aData, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent (theWindow, &aDrop);
}

} // namespace

TEST (TornavellGuiGL_AsAUserTest, StartPageDropAndClose)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aModel = TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"));
    ASSERT_TRUE (QFileInfo::exists (aModel)) << aModel.toStdString();
    TornavellGuiTest::ResetUser();
    TornavellGuiTest::SetPrivate (QStringLiteral ("main window/size"), QSize (1280, 800));
    TornavellGuiTest::SetPrivate (QStringLiteral ("main window/pos"), QPoint (0, 0));
    const QString aFolder = QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR"));
    QDir().mkpath (aFolder);

    // The entry's own set-up makes the application.
    velto::TornavellGui_Startup                      aStartup (false);
    std::unique_ptr<velto::TornavellGui_Application> anApp = aStartup.CreateApplication();
    ASSERT_TRUE (anApp);
    QQuickItem* aStartPage = nullptr;
    // 1. The start page shows.
    ASSERT_TRUE (TornavellGuiTest::WaitFor (
        [&]() {
            aStartPage = qobject_cast<QQuickItem*> (anApp->FindObject (QStringLiteral ("startPage")));
            return anApp->MainWindow() && anApp->MainWindow()->isExposed() && aStartPage && aStartPage->isVisible();
        },
        60000));
    QQuickWindow* aWindow = anApp->MainWindow();
    QTest::qWait (1000);
    aWindow->grabWindow().save (aFolder + QStringLiteral ("/TornavellGuiGL_AsAUser_1_start.png"));

    // 2. The file dropped on the page: the page closes, the file goes to its
    // importer and into the recent files.
    QQuickItem* aDropArea = qobject_cast<QQuickItem*> (anApp->FindObject (QStringLiteral ("dropArea")));
    ASSERT_TRUE (aDropArea);
    TornavellGuiGL_Drop (aWindow, aDropArea, { QUrl::fromLocalFile (QStringLiteral ("/nowhere/notes.txt")) });
    QTest::qWait (200);
    EXPECT_TRUE (aStartPage->isVisible()) << "a file no importer reads is refused";
    TornavellGuiGL_Drop (aWindow, aDropArea, { QUrl::fromLocalFile (aModel) });
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aStartPage->isVisible(); }));
    EXPECT_EQ (anApp->RecentFileModel()->data (anApp->RecentFileModel()->index (0),
                                               velto::TornavellGui_RecentFileModel::FileUrlRole).toUrl(),
               QUrl::fromLocalFile (aModel));
    QTest::qWait (1000);
    aWindow->grabWindow().save (aFolder + QStringLiteral ("/TornavellGuiGL_AsAUser_2_dropped.png"));

    // 3. The file heads its assemblies and parts in the structure tree.
    velto::TornavellGui_Document* aDoc = anApp->ActiveGuiDocument();
    ASSERT_TRUE (aDoc && aDoc->TreeModel());
    velto::UZBase_TreeViewModelItem* aFileItem = nullptr;
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        const auto& aFiles = aDoc->TreeModel()->RootItem()->Children();
        aFileItem          = aFiles.isEmpty() ? nullptr : aFiles.front();
        return aFileItem && aFileItem->state() != velto::UZBase_TreeViewModelItem::Loading && aFileItem->NumberOfChildren() > 0;
    }, 60000));
    ASSERT_TRUE (aFileItem);
    EXPECT_EQ (aFileItem->Label(), QStringLiteral ("as1-oc-214-mat.stp"));

    // 4. A listener queued behind a view command runs after it, on the render
    // side; a display's notification hears of the end on the GUI thread.
    velto::UZQuickOcc_View3d* aView = aDoc->View3d();
    ASSERT_TRUE (aView);
    Handle (AIS_Shape) aBox = new AIS_Shape (BRepPrimAPI_MakeBox (1., 1., 1.).Shape());
    aView->Display (velto::ModelPrs_View3dObject (aBox), 1, 0);
    const auto aFence = std::make_shared<TornavellGuiGL_Fence> (aBox);
    aView->Impl()->AddNotifyEvent (aFence, false);
    velto::Base_ProgressStatus              aStatus;
    velto::TornavellGui_BlockingNotification aNote (QStringLiteral ("t"), QStringLiteral ("d"), aStatus);
    QThread*                                aFinishedOn = nullptr;
    QObject::connect (&aNote, &velto::TornavellGui_BlockingNotification::finished, &aNote, [&]() { aFinishedOn = QThread::currentThread(); });
    aView->Impl()->AddNotifyEvent (std::make_shared<velto::TornavellGui_RepDisplayNotifyer> (&aNote), false);
    aView->update();
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aFence->myIsDone.load() && aFinishedOn; }));
    EXPECT_TRUE (aFence->mySawObject);
    EXPECT_NE (aFence->myThread, QThread::currentThread());
    EXPECT_EQ (aFinishedOn, QThread::currentThread());
    aView->Remove (velto::ModelPrs_View3dObject (aBox));

    // 6. Closing the window shuts the program down and keeps the recent file.
    aWindow->close();
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aWindow->isVisible(); }, 20000));
    QSettings aPrivate (TornavellGuiTest::PrivateFile(), QSettings::IniFormat);
    EXPECT_EQ (QUrl (aPrivate.value (QStringLiteral ("common/recent file 0")).toString()).toLocalFile(), aModel);
    anApp.reset();
}
