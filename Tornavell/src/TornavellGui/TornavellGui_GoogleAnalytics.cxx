#include <TornavellGui_GoogleAnalytics.hxx>

#include <TornavellGui_GoogleAnalyticsImpl.hxx>

#include <QDebug>

namespace velto {

namespace {

const size_t THE_TornavellGui_GoogleAnalytics_SmallStop = 6;

} // namespace

TornavellGui_GoogleAnalytics::TornavellGui_GoogleAnalytics (const QString& theTrackingId, QObject* theParent)
    : TornavellBase_Analytics (new internal::TornavellGui_GoogleAnalyticsImpl (theTrackingId), theParent),
      myIsStopping (false)
{
    qDebug() << "Analytics user agent:" << GAImpl()->myRequest.header (QNetworkRequest::UserAgentHeader).toString();
}

TornavellGui_GoogleAnalytics::~TornavellGui_GoogleAnalytics()
{
    // Hits still queued are dropped with the queue.
    GAImpl()->myTimer.stop();
}

internal::TornavellGui_GoogleAnalyticsImpl* TornavellGui_GoogleAnalytics::GAImpl() const
{
    return static_cast<internal::TornavellGui_GoogleAnalyticsImpl*> (Impl());
}

void TornavellGui_GoogleAnalytics::sendScreenView()
{
    if (isStopped() || screenName().isEmpty() || !GAImpl()->IsConfigured()) {
        return;
    }
    GAImpl()->addHit (GAImpl()->createHit (QStringLiteral ("screenview")));
}

void TornavellGui_GoogleAnalytics::sendEvent (const QString& theCategory, const QString& theAction,
                                              const QString& theLabel, qint64 theValue)
{
    if (isStopped() || !GAImpl()->IsConfigured()) {
        return;
    }
    internal::TornavellGui_GoogleAnalyticsImpl::Hit aHit = GAImpl()->createHit (QStringLiteral ("event"));
    aHit.myQuery.append ({ QStringLiteral ("ec"), theCategory });
    aHit.myQuery.append ({ QStringLiteral ("ea"), theAction });
    const QString aLabel = internal::TornavellGui_GoogleAnalyticsImpl::StripPaths (theLabel);
    if (!aLabel.isEmpty()) {
        aHit.myQuery.append ({ QStringLiteral ("el"), aLabel });
    }
    if (theValue > 0) {
        aHit.myQuery.append ({ QStringLiteral ("ev"), QString::number (theValue) });
    }
    GAImpl()->addHit (aHit);
}

void TornavellGui_GoogleAnalytics::sendTime (const QString& theCategory, const QString& theVariableName, qint64 theValue,
                                             const QString& theLabel)
{
    if (isStopped() || !GAImpl()->IsConfigured()) {
        return;
    }
    internal::TornavellGui_GoogleAnalyticsImpl::Hit aHit = GAImpl()->createHit (QStringLiteral ("timing"));
    aHit.myQuery.append ({ QStringLiteral ("utc"), theCategory });
    aHit.myQuery.append ({ QStringLiteral ("utv"), theVariableName });
    aHit.myQuery.append ({ QStringLiteral ("utt"), QString::number (theValue) });
    const QString aLabel = internal::TornavellGui_GoogleAnalyticsImpl::StripPaths (theLabel);
    if (!aLabel.isEmpty()) {
        aHit.myQuery.append ({ QStringLiteral ("utl"), aLabel });
    }
    GAImpl()->addHit (aHit);
}

void TornavellGui_GoogleAnalytics::sendException (const QString& theExceptionDescription, bool theFatal)
{
    if (isStopped() || !GAImpl()->IsConfigured()) {
        return;
    }
    internal::TornavellGui_GoogleAnalyticsImpl::Hit aHit = GAImpl()->createHit (QStringLiteral ("exception"));
    aHit.myQuery.append (
        { QStringLiteral ("exd"), internal::TornavellGui_GoogleAnalyticsImpl::StripPaths (theExceptionDescription) });
    aHit.myQuery.append ({ QStringLiteral ("exf"), theFatal ? QStringLiteral ("1") : QStringLiteral ("0") });
    GAImpl()->addHit (aHit);
}

void TornavellGui_GoogleAnalytics::sendSessionStart()
{
    if (isStopped() || !GAImpl()->IsConfigured()) {
        return;
    }
    internal::TornavellGui_GoogleAnalyticsImpl::Hit aHit = GAImpl()->createHit (QStringLiteral ("screenview"));
    aHit.myQuery.append ({ QStringLiteral ("sc"), QStringLiteral ("start") });
    GAImpl()->addHit (aHit);
}

void TornavellGui_GoogleAnalytics::sendSessionStop()
{
    if (isStopped()) {
        return;
    }
    GAImpl()->SetScreenName (QString());
    if (!GAImpl()->IsConfigured()) {
        return;
    }
    internal::TornavellGui_GoogleAnalyticsImpl::Hit aHit = GAImpl()->createHit (QStringLiteral ("screenview"));
    aHit.myQuery.append ({ QStringLiteral ("sc"), QStringLiteral ("end") });
    GAImpl()->addHit (aHit);
}

void TornavellGui_GoogleAnalytics::start()
{
    if (isRunning()) {
        return;
    }
    TornavellBase_Analytics::start();
    GAImpl()->myTimer.start();
    sendSessionStart();
}

void TornavellGui_GoogleAnalytics::stop (bool theForceFlush)
{
    if (!isRunning() || myIsStopping) {
        return;
    }
    internal::TornavellGui_GoogleAnalyticsImpl* anImpl = GAImpl();
    sendSessionStop();
    if (!theForceFlush && !anImpl->HasSentBatch() && anImpl->QueueSize() <= THE_TornavellGui_GoogleAnalytics_SmallStop) {
        anImpl->ClearQueue();
        anImpl->myTimer.stop();
        Q_EMIT anImpl->flush();
        TornavellBase_Analytics::stop (theForceFlush);
        return;
    }
    myIsStopping = true;
    connect (anImpl, &internal::TornavellGui_GoogleAnalyticsImpl::isDispatchChanged, this,
             [this]() {
                 if (!GAImpl()->IsDispatch()) {
                     FinishStop();
                 }
             },
             Qt::DirectConnection);
    Q_EMIT anImpl->flush();
    if (!anImpl->IsDispatch()) {
        FinishStop();
    }
}

void TornavellGui_GoogleAnalytics::FinishStop()
{
    if (!myIsStopping) {
        return;
    }
    myIsStopping = false;
    disconnect (GAImpl(), &internal::TornavellGui_GoogleAnalyticsImpl::isDispatchChanged, this, nullptr);
    GAImpl()->myTimer.stop();
    TornavellBase_Analytics::stop (true);
}

void TornavellGui_GoogleAnalytics::dispatchLocalHits (bool thIsForse)
{
    if (isStopped()) {
        return;
    }
    if (thIsForse || GAImpl()->HasSentBatch()) {
        Q_EMIT GAImpl()->flush();
    }
}

bool TornavellGui_GoogleAnalytics::isDispatch() const
{
    return GAImpl()->IsDispatch();
}

void TornavellGui_GoogleAnalytics::setLocalDispatchPeriod (int theMs)
{
    if (theMs > 0) {
        GAImpl()->myTimer.setInterval (theMs);
    }
}

void TornavellGui_GoogleAnalytics::setScreenResolution (int theWidth, int theHeight)
{
    std::lock_guard<std::mutex> aLock (GAImpl()->myMutex);
    GAImpl()->myScreenResolution =
        (theWidth < 1 || theHeight < 1) ? QString() : QStringLiteral ("%1x%2").arg (theWidth).arg (theHeight);
}

void TornavellGui_GoogleAnalytics::setViewportSize (int theWidth, int theHeight)
{
    std::lock_guard<std::mutex> aLock (GAImpl()->myMutex);
    GAImpl()->myViewportSize =
        (theWidth < 1 || theHeight < 1) ? QString() : QStringLiteral ("%1x%2").arg (theWidth).arg (theHeight);
}

void TornavellGui_GoogleAnalytics::setAnonymizeIp (bool theIsAnonymize)
{
    std::lock_guard<std::mutex> aLock (GAImpl()->myMutex);
    GAImpl()->myAnonymizeIp = theIsAnonymize;
}

void TornavellGui_GoogleAnalytics::setAppName (const QString& theName)
{
    std::lock_guard<std::mutex> aLock (GAImpl()->myMutex);
    GAImpl()->myAppName = theName;
}

void TornavellGui_GoogleAnalytics::setAppVersion (const QString& theVersion)
{
    std::lock_guard<std::mutex> aLock (GAImpl()->myMutex);
    GAImpl()->myAppVersion = theVersion;
}

void TornavellGui_GoogleAnalytics::setClientId (const QString& theId)
{
    std::lock_guard<std::mutex> aLock (GAImpl()->myMutex);
    GAImpl()->myClientId = theId;
}

void TornavellGui_GoogleAnalytics::setLanguage (const QString& theLanguage)
{
    std::lock_guard<std::mutex> aLock (GAImpl()->myMutex);
    GAImpl()->myLanguage = theLanguage;
}

void TornavellGui_GoogleAnalytics::setLogLevel (int theLevel)
{
    GAImpl()->myLogLevel = theLevel;
}

} // namespace velto
