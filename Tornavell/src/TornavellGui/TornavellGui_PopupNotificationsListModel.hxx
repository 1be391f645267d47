#ifndef _TornavellGui_PopupNotificationsListModel_HeaderFile
#define _TornavellGui_PopupNotificationsListModel_HeaderFile

#include <TornavellGui_NotificationsListModel.hxx>

#include <vector>

namespace velto {

//! The notifications of the popup area: each leaves the list a fixed time
//! after it arrived, or after its job finished; immortal ones stay until
//! closed. The expiries wait in a heap and one timer serves the earliest.
class VELTO_EXPORT TornavellGui_PopupNotificationsListModel : public TornavellGui_NotificationsListModel
{
    Q_OBJECT

public:
    //! How long a notification stays, in milliseconds.
    static const int THE_LIFETIME_MS = 3000;

    struct StoreItem
    {
        qint64                     myExpiry; //!< monotonic clock, nanoseconds
        TornavellGui_Notification* myNotification;
        //! The earliest expiry comes to the top of the heap.
        bool operator< (const StoreItem& theOther) const { return myExpiry > theOther.myExpiry; }
    };

    explicit TornavellGui_PopupNotificationsListModel (QObject* theParent = nullptr);
    ~TornavellGui_PopupNotificationsListModel() override;

    //! Whether an expiry timer runs (at most one does).
    bool HasTimer() const { return myTimerId != 0; }

protected Q_SLOTS:
    void onNotificationAdded (velto::TornavellGui_Notification* theNotification);
    void onFinished() override;

protected:
    void timerEvent (QTimerEvent* theEvent) override;
    void checkItems();
    void Schedule (TornavellGui_Notification* theNotification);
    static qint64 Now();

private:
    std::vector<StoreItem> myHeap;
    int                    myTimerId;
};

} // namespace velto

#endif
