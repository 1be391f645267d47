/*
 * Moves each pushed notification into the manager's own thread and hands it to both lists there.
 * The signal onPushNotification links the two halves: emitted from another thread it is queued, so
 * doPushNotification() runs where the lists live.
 */
#include <TornavellGui_NotificationManager.hxx>

#include <TornavellGui_Notification.hxx>
#include <TornavellGui_PopupNotificationsListModel.hxx>

namespace velto {

TornavellGui_NotificationManager::TornavellGui_NotificationManager (QObject* theParent)
    : QObject (theParent),
      myStaticModel (new TornavellGui_NotificationsListModel (this)),
      myPopupModel (new TornavellGui_PopupNotificationsListModel (this))
{
    // A queued connection can carry the pointer only if its type is registered.
    qRegisterMetaType<TornavellGui_Notification*>();
    connect (this, &TornavellGui_NotificationManager::onPushNotification, this,
             &TornavellGui_NotificationManager::doPushNotification);
}

TornavellGui_NotificationManager::~TornavellGui_NotificationManager()
{
    // The popup list owns the notifications: it goes last, after the static
    // list has let go of them.
    delete myStaticModel;
    myStaticModel = nullptr;
}

QObject* TornavellGui_NotificationManager::staticModel() const
{
    return myStaticModel;
}

QObject* TornavellGui_NotificationManager::popupModel() const
{
    return myPopupModel;
}

void TornavellGui_NotificationManager::pushNotification (TornavellGui_Notification* theNotification)
{
    if (!theNotification) {
        return;
    }
    // Must precede the signal: the lists can take the object as a child only in their own thread.
    // Qt allows the move only from the object's current thread and without a parent.
    theNotification->moveToThread (thread());
    Q_EMIT onPushNotification (theNotification);
}

void TornavellGui_NotificationManager::doPushNotification (TornavellGui_Notification* theNotification)
{
    myStaticModel->pushNotification (theNotification);
    myPopupModel->pushNotification (theNotification);
}

} // namespace velto
