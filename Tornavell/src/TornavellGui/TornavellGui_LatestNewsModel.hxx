#ifndef _TornavellGui_LatestNewsModel_HeaderFile
#define _TornavellGui_LatestNewsModel_HeaderFile

#include <Base_Macro.hxx>

#include <QAbstractListModel>
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QNetworkRequest>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace velto {

//! The start page's "Latest news": items of the maker's two RSS feeds with
//! their pictures, filled at once from the cached copies and refreshed when
//! the site answers. Everything the site sends is outside input: only http
//! and https addresses are fetched or offered as links, bodies are capped,
//! a picture is cached under a plain name of its own (never a name the
//! cache uses for feeds), and only a 200 answer replaces a cached feed.
class VELTO_EXPORT TornavellGui_LatestNewsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY (bool remoteNewsAvailable READ remoteNewsAvailable NOTIFY remoteNewsAvailableChanged)
    //! Whether the user lets the site be asked for news (Settings' "News
    //! and updates"); off, the start page says so.
    Q_PROPERTY (bool newsEnabled READ newsEnabled NOTIFY newsEnabledChanged)

public:
    enum LatestNewsRoles
    {
        TitleRole = Qt::UserRole + 1,
        DateRole,
        DescriptionRole,
        LinkRole,
        LinkAnchorRole,
        ImageRole,
        PinnedRole
    };

    struct VELTO_EXPORT NewsItem
    {
        QDate   myDate;
        QString myLink;
        QString myTitle;
        QString myImage;
        QString myDescription;
        QString myLinkAnchor;
        bool    myPinned = false;

        bool operator> (const NewsItem& theOther) const;
        bool operator< (const NewsItem& theOther) const { return theOther > *this; }
    };

    //! The largest feed and picture bodies taken, in bytes.
    static const qint64 THE_MAX_FEED_SIZE  = 4 * 1024 * 1024;
    static const qint64 THE_MAX_IMAGE_SIZE = 8 * 1024 * 1024;
    //! Items taken from one feed document at most.
    static const int THE_MAX_ITEMS_PER_FEED = 100;
    //! A request that stays silent this long fails.
    static const int THE_TRANSFER_TIMEOUT_MS = 30000;

    //! Rows shown at most; loadMoreNews() raises it.
    static int numberOfLatestNews;
    //! The item count at the last sort.
    static int theLastSortCount;

    explicit TornavellGui_LatestNewsModel (QObject* theParent = nullptr);
    ~TornavellGui_LatestNewsModel() override;

    int                    rowCount (const QModelIndex& theParent = QModelIndex()) const override;
    QVariant               data (const QModelIndex& theIndex, int theRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool remoteNewsAvailable() const { return myRemoteNewsAvailable; }
    bool newsEnabled() const { return myNewsEnabled; }
    void SetNewsEnabled (bool theIsEnabled);

    Q_INVOKABLE void loadMoreNews();

    //! The cached feeds, then the site's.
    void Update();
    //! The cached feeds only: nothing goes to the network.
    void UpdateByLocalNews();
    //! Asks the site for its feeds.
    void UpdateByRemoteNews();

    //! Reads an RSS document into the items (the parser behind Update).
    void UpdateModelUsingXmlData (const QByteArray& theBytes);
    //! Caches and shows a picture received for an image reference.
    void UpdateModelUsingGraphicData (const QByteArray& theBytes, const QString& theImageReference);

    const QList<NewsItem>& Items() const { return myItems; }

    //! The cache file name of a picture reference: its last path part when
    //! that is a plain name ([A-Za-z0-9._-], not "." or "..") with a picture
    //! suffix; otherwise a hash of the reference with ".png".
    static QString ImageFileName (const QString& theImageReference);
    //! The address a picture reference is fetched from; empty when it is not
    //! an http(s) address.
    static QUrl ImageUrl (const QString& theImageReference);
    //! An RSS date ("Tue, 05 Mar 2019 10:00:00 +0100", or "GMT"): the time as
    //! written (theLocal) and in UTC; invalid when it does not parse.
    static QDateTime ParseDate (const QString& theText, QDateTime* theLocal = nullptr);
    //! The description's plain text: headings, date paragraphs, tags,
    //! "Read more" and line feeds removed.
    static QString CleanDescription (const QString& theText);

Q_SIGNALS:
    void remoteNewsAvailableChanged();
    void newsEnabledChanged();

private Q_SLOTS:
    void onDataRecieved();

private:
    void RequestForNews (const QUrl& theUrl, int theCategoryId);
    void RequestForImage (int theRow);
    void SortAndUpdate();
    //! Starts a GET capped at a size; the reply carries the two properties.
    QNetworkReply* Get (QNetworkRequest& theRequest, const QString& theFileName, const QString& theFormat,
                        qint64 theMaxSize);
    QString CacheName (int theCategoryId) const { return myCacheNamePattern.arg (theCategoryId); }
    static QByteArray ReadCache (const QString& theName);

private:
    bool                   myRemoteNewsAvailable;
    bool                   myNewsEnabled;
    QNetworkAccessManager* myNetworkManager;
    QList<NewsItem>        myItems;
    QString                myCacheNamePattern;
    QList<int>             myCategoryIds;
};

} // namespace velto

#endif
