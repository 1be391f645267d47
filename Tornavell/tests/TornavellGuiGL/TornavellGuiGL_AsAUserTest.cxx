// The desktop program in this process, driven as a person would: its own
// start-up, then events and drops sent to its window, its QML objects read
// by name.

#include <TornavellGuiTest.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_RecentFileModel.hxx>
#include <TornavellGui_Startup.hxx>
#include <Velto/tests/common/VeltoTest_GL.hxx>

#include <QMimeData>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace {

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

    // 6. Closing the window shuts the program down and keeps the recent file.
    aWindow->close();
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aWindow->isVisible(); }, 20000));
    QSettings aPrivate (TornavellGuiTest::PrivateFile(), QSettings::IniFormat);
    EXPECT_EQ (QUrl (aPrivate.value (QStringLiteral ("common/recent file 0")).toString()).toLocalFile(), aModel);
    anApp.reset();
}
