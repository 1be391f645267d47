#ifndef _TornavellGui_GoogleAnalyticsImpl_HeaderFile
#define _TornavellGui_GoogleAnalyticsImpl_HeaderFile

#include <TornavellBase_AnalyticsImpl.hxx>

#include <QDateTime>
#include <QList>
#include <QNetworkRequest>
#include <QPair>
#include <QTimer>
#include <QUrl>

#include <oneapi/tbb/concurrent_queue.h>

class QNetworkAccessManager;
class QNetworkReply;

namespace velto {
namespace internal {

//! The Measurement Protocol sender behind TornavellGui_GoogleAnalytics:
//! hits wait in a lock-free queue filled from any thread; the owner's thread
//! sends them in batches of at most 20 hits and 16,383 bytes of body.
class VELTO_EXPORT TornavellGui_GoogleAnalyticsImpl : public TornavellBase_AnalyticsImpl
{
    Q_OBJECT

public:
    //! One report: its parameters in the order added, and when it was made.
    struct Hit
    {
        QList<QPair<QString, QString> > myQuery;
        QDateTime                       myTime;
    };

    static const int THE_MAX_HITS_PER_BATCH = 20;
    static const int THE_MAX_BODY_SIZE      = 16383;
    //! A reply that stays silent this long fails, so a lost reply never
    //! holds the dispatch (and the shutdown) for ever.
    static const int THE_TRANSFER_TIMEOUT_MS = 10000;

    explicit TornavellGui_GoogleAnalyticsImpl (const QString& theTrackingId);
    ~TornavellGui_GoogleAnalyticsImpl() override;

    //! A hit with the common parameters, from a snapshot of the fields taken
    //! under the lock; resolves the client id on first use.
    Hit  createHit (const QString& theType);
    void addHit (const Hit& theHit);

    //! Both the endpoint and the tracking id are set.
    bool IsConfigured() const { return myIsConfigured; }

    bool IsDispatch() const { return myIsDispatch; }
    void setIsDispatch (bool theIsDispatch);
    bool HasSentBatch() const { return myNetworkManager != nullptr; }
    //! Number of hits waiting; unsafe while others push, for the owner only.
    size_t QueueSize() const { return myQueue.unsafe_size(); }
    void ClearQueue() { myQueue.clear(); }

    void error (const QString& theText) const;
    void warning (const QString& theText) const;
    void info (const QString& theText) const;
    void verbose (const QString& theText) const;
    void doLog (const QString& theText) const;

    //! The text with every file path cut down to its suffix: the service
    //! learns the kind of file, never where it lies or what it is called.
    static QString StripPaths (const QString& theText);
    //! key=value pairs joined by "&", each part percent-encoded in UTF-8.
    static QByteArray Encode (const QList<QPair<QString, QString> >& theQuery);
    //! The Measurement Protocol user agent of this program.
    static QString UserAgent (const QString& theAppName, const QString& theAppVersion);

public:
    int                    myLogLevel;
    bool                   myAnonymizeIp;
    QString                myAppName;
    QString                myAppVersion;
    QString                myClientId;
    QString                myLanguage;
    QString                myScreenResolution;
    QString                myTrackingId;
    QString                myViewportSize;
    QNetworkAccessManager* myNetworkManager;
    QNetworkRequest        myRequest;
    QTimer                 myTimer;
    bool                   myIsDispatch;
    bool                   myIsConfigured; //!< fixed at construction, read on any thread

    tbb::concurrent_queue<Hit> myQueue;

Q_SIGNALS:
    void flush();
    void isDispatchChanged();

public Q_SLOTS:
    void onFlush();
    void onNetworkReplyFinished();
};

} // namespace internal
} // namespace velto

#endif
