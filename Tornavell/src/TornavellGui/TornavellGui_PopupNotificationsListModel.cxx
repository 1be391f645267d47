/*
 * Gives popup notifications a limited life: an added one that is not immortal, and a blocking one
 * when it finishes, goes into a heap with its expiry time, and checkItems removes the rows whose
 * time has passed. checkItems either empties the heap or leaves a timer running for the earliest
 * expiry; timerEvent clears that timer and calls it again. The heap is touched under myLock, while
 * rows are removed outside it.
 */
#include <TornavellGui_PopupNotificationsListModel.hxx>

#include <TornavellGui_BlockingNotification.hxx>

#include <QTimerEvent>

#include <algorithm>
#include <chrono>

namespace velto {

TornavellGui_PopupNotificationsListModel::TornavellGui_PopupNotificationsListModel (QObject* theParent)
    : TornavellGui_NotificationsListModel (theParent),
      myTimerId (0)
{
    connect (this, &TornavellGui_NotificationsListModel::notificationAdded, this,
             &TornavellGui_PopupNotificationsListModel::onNotificationAdded);
}

TornavellGui_PopupNotificationsListModel::~TornavellGui_PopupNotificationsListModel() = default;

qint64 TornavellGui_PopupNotificationsListModel::Now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds> (std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void TornavellGui_PopupNotificationsListModel::Schedule (TornavellGui_Notification* theNotification)
{
    {
        tbb::spin_mutex::scoped_lock aLock (myLock);
        myHeap.push_back ({ Now() + qint64 (THE_LIFETIME_MS) * 1000000, theNotification });
        std::push_heap (myHeap.begin(), myHeap.end());
    }
    checkItems();
}

void TornavellGui_PopupNotificationsListModel::onNotificationAdded (TornavellGui_Notification* theNotification)
{
    if (theNotification && !theNotification->isImmortal()) {
        Schedule (theNotification);
    }
}

void TornavellGui_PopupNotificationsListModel::onFinished()
{
    TornavellGui_NotificationsListModel::onFinished();
    // Outside a signal sender() is null, so the cast gives null and nothing is scheduled.
    if (TornavellGui_Notification* aNotification = qobject_cast<TornavellGui_BlockingNotification*> (sender())) {
        Schedule (aNotification);
    }
}

void TornavellGui_PopupNotificationsListModel::checkItems()
{
    // A running timer already waits for the earliest entry: the lifetime is constant, so a later
    // entry cannot expire sooner.
    if (myTimerId != 0) {
        return;
    }
    const qint64 aNow = Now();
    for (;;) {
        TornavellGui_Notification* anExpired = nullptr;
        {
            tbb::spin_mutex::scoped_lock aLock (myLock);
            if (myHeap.empty()) {
                return;
            }
            const StoreItem& aTop = myHeap.front();
            if (aTop.myExpiry >= aNow) {
                const qint64 aWait = (aTop.myExpiry - aNow) / 1000000;
                // The wait is cut to whole milliseconds: an entry 2.7 ms ahead gets a 2 ms timer,
                // and a tick that comes early just starts another.
                myTimerId          = startTimer (static_cast<int> (aWait), Qt::CoarseTimer);
                return;
            }
            // The pointer is copied out first, because pop_heap moves the element aTop refers to.
            anExpired = aTop.myNotification;
            std::pop_heap (myHeap.begin(), myHeap.end());
            myHeap.pop_back();
        }
        // A notification closed before it expired has no row any more.
        const int aRow = RowOf (anExpired);
        if (aRow >= 0) {
            RemoveRow (aRow, false);
        }
    }
}

void TornavellGui_PopupNotificationsListModel::timerEvent (QTimerEvent* theEvent)
{
    if (theEvent->timerId() != myTimerId || myTimerId == 0) {
        return;
    }
    killTimer (myTimerId);
    myTimerId = 0;
    checkItems();
}

} // namespace velto
