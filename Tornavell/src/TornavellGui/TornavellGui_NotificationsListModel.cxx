/*
 * Keeps notifications newest first and shows them to views as rows. pushNotification() adds one
 * and connects its change signals; from then on a change returns to a slot, which finds the row
 * through sender() and announces only the roles concerned. The unread count follows additions,
 * removals and the read flag. The lock guards the access to the list of pointers but is released
 * before model signals go out, because their receivers call back into rowCount() and data(), which
 * take it again.
 */
#include <TornavellGui_NotificationsListModel.hxx>

#include <TornavellGui_BlockingNotification.hxx>
#include <TornavellGui_Notification.hxx>

#include <QLocale>
#include <QUrl>

namespace velto {

TornavellGui_NotificationsListModel::TornavellGui_NotificationsListModel (QObject* theParent)
    : QAbstractListModel (theParent),
      myNumberOfUnread (0)
{}

TornavellGui_NotificationsListModel::~TornavellGui_NotificationsListModel() = default;

int TornavellGui_NotificationsListModel::rowCount (const QModelIndex& theParent) const
{
    if (theParent.isValid()) {
        return 0; // a flat list: rows have no children
    }
    tbb::spin_mutex::scoped_lock aLock (myLock);
    return myList.size();
}

// Returns nullptr for a row outside the list, including the -1 of an invalid index. The other
// methods rely on this instead of checking ranges themselves.
TornavellGui_Notification* TornavellGui_NotificationsListModel::Notification (int theRow) const
{
    tbb::spin_mutex::scoped_lock aLock (myLock);
    return theRow >= 0 && theRow < myList.size() ? myList.at (theRow) : nullptr;
}

// Counts calendar days, not hours: a message from 23:59 seen at 00:01 is one day old and shows its
// date too, while one from earlier today shows only the time.
QString TornavellGui_NotificationsListModel::FormatTime (const QDateTime& theTime)
{
    const QLocale aLocale = QLocale::system();
    if (theTime.date().daysTo (QDate::currentDate()) >= 1) {
        return aLocale.toString (theTime, QLocale::ShortFormat);
    }
    return aLocale.toString (theTime.time(), QLocale::ShortFormat);
}

QVariant TornavellGui_NotificationsListModel::data (const QModelIndex& theIndex, int theRole) const
{
    TornavellGui_Notification* aNotification = Notification (theIndex.row());
    if (!aNotification) {
        return QVariant();
    }
    // Null for an ordinary notification; the progress and cancel roles then answer with fixed
    // values.
    const TornavellGui_BlockingNotification* aBlocking = qobject_cast<TornavellGui_BlockingNotification*> (aNotification);
    switch (theRole) {
        case HasProgressRole: return aBlocking ? aBlocking->inProgress() : false;
        case IconRole:
            switch (aNotification->level()) {
                case TornavellGui_Notification::Warning:
                    return QUrl (QStringLiteral ("image://imageprovider/icon-warning-small/#e6791e"));
                case TornavellGui_Notification::Error:
                    return QUrl (QStringLiteral ("image://imageprovider/icon-warning-small/#db2222"));
                case TornavellGui_Notification::Import:
                    return QUrl (QStringLiteral ("image://imageprovider/icon-L2NOTIFICATION-import"));
                case TornavellGui_Notification::Export:
                    return QUrl (QStringLiteral ("image://imageprovider/icon-L2NOTIFICATION-export"));
                case TornavellGui_Notification::Display:
                    return QUrl (QStringLiteral ("image://imageprovider/icon-L2NOTIFICATION-display"));
                case TornavellGui_Notification::ComputationMesh:
                    return QUrl (QStringLiteral ("image://imageprovider/icon-L2NOTIFICATION-computemesh"));
                // Info arrives here and gets no icon.
                default: return QVariant();
            }
        case TitleRole: return aNotification->title();
        case TimeRole: return FormatTime (aNotification->time());
        case ShortDescriptionRole: return aNotification->shortDescription();
        case DescriptionRole: return aNotification->description();
        case IsReadByUserRole: return aNotification->isReadByUser();
        // -1 stands for a notification that has no progress to show.
        case ProgressValueRole: return aBlocking ? aBlocking->progress() : -1;
        case CanceledRole: return aBlocking ? QVariant (aBlocking->inCanceling()) : QVariant();
        default: return QVariant();
    }
}

bool TornavellGui_NotificationsListModel::setData (const QModelIndex& theIndex, const QVariant& theValue, int theRole)
{
    TornavellGui_Notification* aNotification = Notification (theIndex.row());
    if (!aNotification) {
        return false;
    }
    if (theRole != IsReadByUserRole) {
        return QAbstractListModel::setData (theIndex, theValue, theRole);
    }
    // Only the notification is changed here. Its isReadByUserChanged signal leads to
    // onIsReadByUserChanged(), which refreshes the row and the count, so doing either here would
    // do it twice.
    aNotification->setIsReadByUser (theValue.toBool());
    return true;
}

QHash<int, QByteArray> TornavellGui_NotificationsListModel::roleNames() const
{
    return { { HasProgressRole, "hasProgress" },
             { IconRole, "icon" },
             { TitleRole, "title" },
             { TimeRole, "time" },
             { ShortDescriptionRole, "shortDescription" },
             { DescriptionRole, "description" },
             { IsReadByUserRole, "isReadByUser" },
             { ProgressValueRole, "progressValue" },
             { CanceledRole, "canceled" } };
}

void TornavellGui_NotificationsListModel::SetNumberOfUnread (int theNumber)
{
    if (theNumber != myNumberOfUnread) {
        myNumberOfUnread = theNumber;
        Q_EMIT numberOfUnreadChanged();
    }
}

void TornavellGui_NotificationsListModel::pushNotification (TornavellGui_Notification* theNotification)
{
    if (!theNotification) {
        return;
    }
    // The list that sets the parent last owns the object, which matters when one notification is
    // pushed to several lists.
    theNotification->setParent (this);
    beginInsertRows (QModelIndex(), 0, 0);
    {
        // The lock covers only the insertion. Held across endInsertRows() it would hang, since a
        // view then asks for rows and this mutex cannot be taken twice by one thread.
        tbb::spin_mutex::scoped_lock aLock (myLock);
        myList.prepend (theNotification);
    }
    endInsertRows();
    if (qobject_cast<TornavellGui_BlockingNotification*> (theNotification)) {
        // By signature: the receiving list's own onFinished runs.
        connect (theNotification, SIGNAL (progressChanged()), this, SLOT (onProgressChanged()));
        connect (theNotification, SIGNAL (canceled()), this, SLOT (onCanceled()));
        connect (theNotification, SIGNAL (finished()), this, SLOT (onFinished()));
    }
    connect (theNotification, &TornavellGui_Notification::levelChanged, this,
             &TornavellGui_NotificationsListModel::onLevelChanged);
    connect (theNotification, &TornavellGui_Notification::shortDescriptionChanged, this,
             &TornavellGui_NotificationsListModel::onShortDescriptionChanged);
    connect (theNotification, &TornavellGui_Notification::descriptionChanged, this,
             &TornavellGui_NotificationsListModel::onDescriptionChanged);
    connect (theNotification, &TornavellGui_Notification::isReadByUserChanged, this,
             &TornavellGui_NotificationsListModel::onIsReadByUserChanged);
    // Raised before both signals, so their receivers read a count that includes the new
    // notification.
    myNumberOfUnread += 1;
    Q_EMIT numberOfUnreadChanged();
    Q_EMIT notificationAdded (theNotification);
}

// Compares addresses only and never uses the object, so any sender may be passed. Returns -1 when
// it is not in the list.
int TornavellGui_NotificationsListModel::RowOf (const QObject* theNotification) const
{
    tbb::spin_mutex::scoped_lock aLock (myLock);
    for (int aRow = 0; aRow < myList.size(); ++aRow) {
        if (myList.at (aRow) == theNotification) {
            return aRow;
        }
    }
    return -1;
}

// A sender that has no row is ignored. An empty theRoles tells views that every role may have
// changed.
void TornavellGui_NotificationsListModel::RefreshRow (const QObject* theNotification, const QVector<int>& theRoles)
{
    const int aRow = RowOf (theNotification);
    if (aRow >= 0) {
        Q_EMIT dataChanged (index (aRow), index (aRow), theRoles);
    }
}

void TornavellGui_NotificationsListModel::onLevelChanged()
{
    RefreshRow (sender(), { IconRole });
}

void TornavellGui_NotificationsListModel::onShortDescriptionChanged()
{
    RefreshRow (sender(), { ShortDescriptionRole });
}

void TornavellGui_NotificationsListModel::onDescriptionChanged()
{
    RefreshRow (sender(), { DescriptionRole });
}

void TornavellGui_NotificationsListModel::onProgressChanged()
{
    if (qobject_cast<TornavellGui_BlockingNotification*> (sender())) {
        RefreshRow (sender(), { ProgressValueRole });
    }
}

void TornavellGui_NotificationsListModel::onCanceled()
{
    if (qobject_cast<TornavellGui_BlockingNotification*> (sender())) {
        RefreshRow (sender(), { CanceledRole });
    }
}

void TornavellGui_NotificationsListModel::onFinished()
{
    if (qobject_cast<TornavellGui_BlockingNotification*> (sender())) {
        // The end of a task can affect several roles at once, so none is singled out.
        RefreshRow (sender(), {});
    }
}

void TornavellGui_NotificationsListModel::onIsReadByUserChanged()
{
    TornavellGui_Notification* aNotification = qobject_cast<TornavellGui_Notification*> (sender());
    // A failed cast gives a null pointer, which is never in the list because pushNotification()
    // rejects null. The check below therefore also protects the later use of aNotification.
    const int                  aRow          = RowOf (aNotification);
    if (aRow < 0) {
        return;
    }
    Q_EMIT dataChanged (index (aRow), index (aRow), { IsReadByUserRole });
    // One step is enough, as the signal comes only when the flag really flips: with 3 unread,
    // reading one gives 2, and marking it unread again gives 3.
    SetNumberOfUnread (myNumberOfUnread + (aNotification->isReadByUser() ? -1 : 1));
}

// Needs a valid row. The notification is taken out of the list but not deleted, and its parent
// stays the same. The unread count is left to the caller.
void TornavellGui_NotificationsListModel::RemoveRow (int theRow, bool theToDisconnect)
{
    beginRemoveRows (QModelIndex(), theRow, theRow);
    TornavellGui_Notification* aNotification = nullptr;
    {
        tbb::spin_mutex::scoped_lock aLock (myLock);
        aNotification = myList.takeAt (theRow);
    }
    if (theToDisconnect) {
        // Cuts only the connections to this list, so other listeners of the same notification keep
        // theirs.
        disconnect (aNotification, nullptr, this, nullptr);
    }
    endRemoveRows();
}

// Notifications whose task is still in progress stay, so that their progress remains visible. The
// unread count is rebuilt from the ones kept instead of being lowered row by row.
void TornavellGui_NotificationsListModel::clear()
{
    int anUnread = 0;
    // The row advances only past a kept notification, since a removal moves the next one into the
    // same place. With finished, running, finished, row 0 is removed, the running one is kept at
    // row 0, and row 1 is removed.
    for (int aRow = 0; aRow < rowCount();) {
        TornavellGui_Notification*               aNotification = Notification (aRow);
        const TornavellGui_BlockingNotification* aBlocking =
            qobject_cast<TornavellGui_BlockingNotification*> (aNotification);
        if (aBlocking && aBlocking->inProgress()) {
            anUnread += aNotification->isReadByUser() ? 0 : 1;
            ++aRow;
            continue;
        }
        RemoveRow (aRow, true);
    }
    SetNumberOfUnread (anUnread);
}

void TornavellGui_NotificationsListModel::remove (int theIndex)
{
    TornavellGui_Notification* aNotification = Notification (theIndex);
    if (!aNotification) {
        return;
    }
    // Removal disconnects the notification, so the count has to be corrected here by hand, and
    // only if it was still unread.
    const bool isRead = aNotification->isReadByUser();
    RemoveRow (theIndex, true);
    if (!isRead) {
        SetNumberOfUnread (myNumberOfUnread - 1);
    }
}

void TornavellGui_NotificationsListModel::cancel (int theIndex)
{
    // The cast also yields null for a row outside the list, so such an index does nothing, as does
    // an ordinary notification. The row stays and is refreshed when the notification emits its own
    // signals.
    if (TornavellGui_BlockingNotification* aBlocking =
            qobject_cast<TornavellGui_BlockingNotification*> (Notification (theIndex))) {
        aBlocking->cancel();
    }
}

} // namespace velto
