#ifndef _TornavellGui_UpdateChecker_HeaderFile
#define _TornavellGui_UpdateChecker_HeaderFile

#include <TornavellGui_UpdateInfo.hxx>

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <oneapi/tbb/mutex.h>

class QNetworkAccessManager;

namespace velto {

//! Asks the maker's site for its release information after a first delay
//! and then at an interval, until a newer release is found. It lives on the
//! update-check thread; its state is read from others under its mutex.
//! It only reads: nothing is downloaded or run.
class VELTO_EXPORT TornavellGui_UpdateChecker : public QObject
{
    Q_OBJECT

public:
    //! This program's release.
    static const qint64 THE_VERSION = 0x030700;
    static const qint64 THE_PHASE   = 0xFF00;
    static const qint64 THE_BUILD   = 11852;
    //! A reply that stays silent this long fails.
    static const int THE_TRANSFER_TIMEOUT_MS = 30000;

    TornavellGui_UpdateChecker (QObject* theParent, const QUrl& theUrl, QNetworkAccessManager* theManager,
                                int theIntervalSeconds, int theFirstDelaySeconds);
    ~TornavellGui_UpdateChecker() override;

    //! Starts a check on the checker's own thread.
    void EnforceCheck();

    static bool IsNewer (const TornavellGui_UpdateInfo& theInfo);

    bool                    HasNewRelease() const;
    TornavellGui_UpdateInfo ReleaseInfo() const;
    int                     Error() const;

Q_SIGNALS:
    void ReleaseFound (velto::TornavellGui_UpdateInfo theInfo, bool theIsNew);
    void ConnectionError (QNetworkReply::NetworkError theError);
    void EnforcedCheckStarted();

protected Q_SLOTS:
    void Check();
    void OnNetworkReplyFinished();

private:
    QNetworkRequest         myRequest;
    TornavellGui_UpdateInfo myInfo;
    int                     myLastError;
    QTimer*                 myTimer;
    QNetworkAccessManager*  myManager;
    int                     myInterval;
    bool                    myIsChecking;
    mutable tbb::mutex      myMutex;
};

} // namespace velto

#endif
