#ifndef _TornavellGui_NotificationManager_HeaderFile
#define _TornavellGui_NotificationManager_HeaderFile

#include <Base_Macro.hxx>

#include <QObject>

namespace velto {

class TornavellGui_Notification;
class TornavellGui_NotificationsListModel;
class TornavellGui_PopupNotificationsListModel;

//! Takes notifications from any thread to the GUI thread and into the two
//! lists: every notification since start (the notifications panel) and the
//! popup area.
class VELTO_EXPORT TornavellGui_NotificationManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY (QObject* staticModel READ staticModel NOTIFY staticModelChanged)
    Q_PROPERTY (QObject* popupModel READ popupModel NOTIFY popupModelChanged)

public:
    explicit TornavellGui_NotificationManager (QObject* theParent = nullptr);
    ~TornavellGui_NotificationManager() override;

    QObject* staticModel() const;
    QObject* popupModel() const;

    TornavellGui_NotificationsListModel*      StaticList() const { return myStaticModel; }
    TornavellGui_PopupNotificationsListModel* PopupList() const { return myPopupModel; }

    //! From the thread the (parentless) notification lives in.
    void pushNotification (TornavellGui_Notification* theNotification);

Q_SIGNALS:
    void staticModelChanged();
    void popupModelChanged();
    void onPushNotification (velto::TornavellGui_Notification* theNotification);

private Q_SLOTS:
    void doPushNotification (velto::TornavellGui_Notification* theNotification);

private:
    TornavellGui_NotificationsListModel*      myStaticModel;
    TornavellGui_PopupNotificationsListModel* myPopupModel;
};

} // namespace velto

#endif
