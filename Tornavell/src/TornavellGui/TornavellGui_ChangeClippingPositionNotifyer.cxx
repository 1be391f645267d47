#include <TornavellGui_ChangeClippingPositionNotifyer.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_Document.hxx>

#include <QMetaObject>

namespace velto {

void TornavellGui_ChangeClippingPositionNotifyer::Notify()
{
    TornavellGui_Application* anApp = myDocument ? myDocument->Application() : nullptr;
    QObject*                  aList = anApp ? anApp->FindObject (QStringLiteral ("clippingListView")) : nullptr;
    if (aList) {
        // Queued: the planes belong to the GUI thread's QML.
        QMetaObject::invokeMethod (aList, "updateClipPlanes", Qt::AutoConnection);
    }
}

} // namespace velto
