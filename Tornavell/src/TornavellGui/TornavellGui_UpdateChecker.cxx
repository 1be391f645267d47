/*
 * Runs one request at a time in a cycle of timer, Check, network reply and OnNetworkReplyFinished,
 * which starts the timer again unless a newer release was found. EnforceCheck enters the same
 * cycle early. The mutex guards the last result, the error and the busy flag, which other threads
 * may read while the checker's thread works. Signals leave only after the lock is released.
 */
#include <TornavellGui_UpdateChecker.hxx>

#include <Base_Logger.hxx>

#include <QNetworkAccessManager>

namespace velto {

TornavellGui_UpdateChecker::TornavellGui_UpdateChecker (QObject* theParent, const QUrl& theUrl,
                                                        QNetworkAccessManager* theManager, int theIntervalSeconds,
                                                        int theFirstDelaySeconds)
    : QObject (theParent),
      myRequest (theUrl),
      myLastError (0),
      myTimer (new QTimer (this)),
      myManager (theManager),
      myInterval (theIntervalSeconds),
      myIsChecking (false)
{
    myRequest.setAttribute (QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // A redirect is no release information: it is not followed.
    myRequest.setAttribute (QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    myRequest.setTransferTimeout (THE_TRANSFER_TIMEOUT_MS);
    myTimer->setSingleShot (true);
    // Queued, so that Check runs from the event loop of the checker's thread whichever thread
    // emits the signal; the timer and the network manager are used there.
    connect (this, &TornavellGui_UpdateChecker::EnforcedCheckStarted, this, &TornavellGui_UpdateChecker::Check,
             Qt::QueuedConnection);
    connect (myTimer, &QTimer::timeout, this, &TornavellGui_UpdateChecker::Check);
    // A negative first delay means the normal interval: with an interval of 600, -1 starts at
    // 600000 ms and 10 at 10000 ms.
    myTimer->start ((theFirstDelaySeconds < 0 ? theIntervalSeconds : theFirstDelaySeconds) * 1000);
}

TornavellGui_UpdateChecker::~TornavellGui_UpdateChecker() = default;

void TornavellGui_UpdateChecker::EnforceCheck()
{
    Q_EMIT EnforcedCheckStarted();
}

// Compares version, then phase, then build; a later field counts only when the earlier ones are
// equal. With version and phase the same, build 11853 is newer and 11852 is not. Cleared
// information has version 0 and so is never newer.
bool TornavellGui_UpdateChecker::IsNewer (const TornavellGui_UpdateInfo& theInfo)
{
    if (theInfo.myVersion != THE_VERSION) {
        return theInfo.myVersion > THE_VERSION;
    }
    if (theInfo.myPhase != THE_PHASE) {
        return theInfo.myPhase > THE_PHASE;
    }
    return theInfo.myBuild > THE_BUILD;
}

bool TornavellGui_UpdateChecker::HasNewRelease() const
{
    tbb::mutex::scoped_lock aLock (myMutex);
    return IsNewer (myInfo);
}

TornavellGui_UpdateInfo TornavellGui_UpdateChecker::ReleaseInfo() const
{
    tbb::mutex::scoped_lock aLock (myMutex);
    return myInfo;
}

int TornavellGui_UpdateChecker::Error() const
{
    tbb::mutex::scoped_lock aLock (myMutex);
    return myLastError;
}

void TornavellGui_UpdateChecker::Check()
{
    tbb::mutex::scoped_lock aLock (myMutex);
    // A request made during a running check is dropped, not queued; the reply under way serves it.
    if (myIsChecking) {
        return;
    }
    myIsChecking = true;
    myTimer->stop();
    QNetworkReply* aReply = myManager->get (myRequest);
    // The total is -1 while the length is unknown, so the received count is tested as well. An
    // abort still emits finished, and the check ends as a network error.
    connect (aReply, &QNetworkReply::downloadProgress, aReply, [aReply] (qint64 theReceived, qint64 theTotal) {
        if (theReceived > TornavellGui_UpdateInfo::THE_MAX_SIZE || theTotal > TornavellGui_UpdateInfo::THE_MAX_SIZE) {
            aReply->abort();
        }
    });
    connect (aReply, &QNetworkReply::finished, this, &TornavellGui_UpdateChecker::OnNetworkReplyFinished);
}

void TornavellGui_UpdateChecker::OnNetworkReplyFinished()
{
    QNetworkReply* aReply = qobject_cast<QNetworkReply*> (sender());
    if (!aReply) {
        return;
    }
    int                     anError = 0;
    bool                    isNew   = false;
    TornavellGui_UpdateInfo anInfo;
    {
        tbb::mutex::scoped_lock aLock (myMutex);
        // A network error leaves the information of the last reply in place; only the error code
        // changes.
        anError     = aReply->error();
        myLastError = anError;
        if (anError != 0) {
            VELTO_LOG_DEBUG ("Update checker network error. Code: " << anError);
        } else if (aReply->attribute (QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200) {
            isNew = myInfo.Read (aReply) && IsNewer (myInfo);
        } else {
            // Only the document itself is release information.
            myInfo.Clear();
        }
        aReply->deleteLater();
        // Once a newer release is found the timer stays stopped, and only EnforceCheck starts
        // another check.
        if (!isNew) {
            myTimer->start (myInterval * 1000);
        }
        myIsChecking = false;
        anInfo       = myInfo;
    }
    // The mutex is not recursive, so a directly connected slot that called ReleaseInfo() under the
    // lock would block forever. The signals therefore use local copies.
    if (anError != 0) {
        Q_EMIT ConnectionError (static_cast<QNetworkReply::NetworkError> (anError));
    } else {
        Q_EMIT ReleaseFound (anInfo, isNew);
    }
}

} // namespace velto
