#ifndef _TornavellGui_NotificationsListModel_HeaderFile
#define _TornavellGui_NotificationsListModel_HeaderFile

#include <Base_Macro.hxx>

#include <QAbstractListModel>
#include <QList>

#include <oneapi/tbb/spin_mutex.h>

namespace velto {

class TornavellGui_Notification;

//! The notifications shown in a list, newest first, with the number of
//! unread ones. GUI thread only; the spin lock guards the row list and is
//! never held while a signal goes out, so a view may read rows from any
//! slot.
class VELTO_EXPORT TornavellGui_NotificationsListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY (int numberOfUnread READ numberOfUnread NOTIFY numberOfUnreadChanged)

public:
    enum Roles
    {
        HasProgressRole = Qt::UserRole + 1,
        IconRole,
        TitleRole,
        TimeRole,
        ShortDescriptionRole,
        DescriptionRole,
        IsReadByUserRole,
        ProgressValueRole,
        CanceledRole
    };

    explicit TornavellGui_NotificationsListModel (QObject* theParent = nullptr);
    ~TornavellGui_NotificationsListModel() override;

    int                    rowCount (const QModelIndex& theParent = QModelIndex()) const override;
    QVariant               data (const QModelIndex& theIndex, int theRole) const override;
    bool                   setData (const QModelIndex& theIndex, const QVariant& theValue, int theRole) override;
    QHash<int, QByteArray> roleNames() const override;

    int numberOfUnread() const { return myNumberOfUnread; }
    //! The notification of a row, null outside the rows.
    TornavellGui_Notification* Notification (int theRow) const;

    //! The time as the list shows it: date and time before today, the time
    //! alone for today.
    static QString FormatTime (const QDateTime& theTime);

    Q_INVOKABLE void clear();
    Q_INVOKABLE void remove (int theIndex);
    Q_INVOKABLE void cancel (int theIndex);

public Q_SLOTS:
    virtual void pushNotification (velto::TornavellGui_Notification* theNotification);

Q_SIGNALS:
    void notificationAdded (velto::TornavellGui_Notification* theNotification);
    void numberOfUnreadChanged();

protected Q_SLOTS:
    void         onLevelChanged();
    void         onShortDescriptionChanged();
    void         onDescriptionChanged();
    void         onIsReadByUserChanged();
    void         onProgressChanged();
    void         onCanceled();
    virtual void onFinished();

protected:
    //! The row of a notification, -1 when it is not listed.
    int  RowOf (const QObject* theNotification) const;
    void RefreshRow (const QObject* theNotification, const QVector<int>& theRoles);
    //! Removes a listed row; announces it, the lock held only for the list.
    void RemoveRow (int theRow, bool theToDisconnect);
    void SetNumberOfUnread (int theNumber);

protected:
    QList<TornavellGui_Notification*> myList;
    mutable tbb::spin_mutex           myLock;
    int                               myNumberOfUnread;
};

} // namespace velto

#endif
