/*
 * Notify() puts the visible shapes of one file into the application's screenshot maker, hooks the
 * maker to the main window's rendering and returns before any picture exists. beforeRendering then
 * drives Render, ShotDone takes both connections down, and a queued call passes the path and the
 * image to the application on its own thread.
 */
#include <TornavellGui_TakeScreenshotNotifyer.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_Document.hxx>
#include <TornavellGui_TreeViewFileItem.hxx>
#include <TornavellGui_TreeViewModelHelper.hxx>
#include <TornavellGui_TreeViewShapeItem.hxx>

#include <ModelPrs_View3dObjectImpl.hxx>
#include <UZQuickOcc_ScreenShotMaker.hxx>

#include <QPointer>
#include <QQuickWindow>

namespace velto {

void TornavellGui_TakeScreenshotNotifyer::Notify()
{
    TornavellGui_Application* anApp = myDocument ? myDocument->Application() : nullptr;
    internal::UZQuickOcc_ScreenShotMaker* aMaker = anApp ? anApp->ScreenShotMaker() : nullptr;
    QQuickWindow*                         aWindow = anApp ? anApp->MainWindow() : nullptr;
    // A non-null maker also proves that myDocument is set, which the next line relies on. Leaving
    // here connects nothing and adds no recent file.
    if (!aMaker || !aWindow || !myFileItem) {
        return;
    }
    const int aMode = myDocument->DisplayMode();
    // Shapes left from an earlier shot would otherwise appear in this picture.
    aMaker->HideAll();
    TornavellGui_TreeViewModelHelper::ForEachShapeItem (myFileItem, [aMaker, aMode] (TornavellGui_TreeViewShapeItem* theShape) {
        if (!TornavellGui_TreeViewModelHelper::FilterShapeVisibleOnly (theShape)) {
            return;
        }
        const ModelPrs_View3dObject anObject = theShape->GetAISInteractiveObject();
        if (!anObject.IsNull()) {
            aMaker->Display (anObject.Impl()->Object(), aMode);
        }
    });

    // One picture per listener: the handler undoes both connections.
    const QMetaObject::Connection aRender =
        QObject::connect (aWindow, &QQuickWindow::beforeRendering, aMaker, &internal::UZQuickOcc_ScreenShotMaker::Render,
                          Qt::DirectConnection);
    // On the heap because the handler needs its own connection's handle, which exists only after
    // connect() returns.
    auto*         aDone = new QMetaObject::Connection();
    // Taken now, so that the handler does not touch the file item later.
    const QString aPath = myFileItem->FileUrl().toLocalFile();
    QPointer<TornavellGui_Application> anAppGuard (anApp);
    *aDone = QObject::connect (
        aMaker, &internal::UZQuickOcc_ScreenShotMaker::ShotDone, aMaker,
        [anAppGuard, aPath, aMaker, aRender, aDone] (QImage theImage) {
            // The window emits beforeRendering for each frame, so the maker would go on rendering
            // without this.
            QObject::disconnect (aRender);
            QObject::disconnect (*aDone);
            delete aDone;
            aMaker->HideAll();
            // Drawn on the render thread; the list is the GUI thread's. The
            // file goes into it with its picture, in one step: a quit before
            // the picture leaves no entry with a blank one.
            if (anAppGuard) {
                QMetaObject::invokeMethod (
                    anAppGuard, [anAppGuard, aPath, theImage]() {
                        if (anAppGuard) {
                            anAppGuard->AddRecentFile (aPath, theImage);
                        }
                    },
                    Qt::QueuedConnection);
            }
        },
        Qt::DirectConnection);
}

} // namespace velto
