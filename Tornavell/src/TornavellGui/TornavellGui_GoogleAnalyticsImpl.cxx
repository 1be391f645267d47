#include <TornavellGui_GoogleAnalyticsImpl.hxx>

#include <Base_Logger.hxx>
#include <TornavellGui_NetworkProxyFactory.hxx>
#include <TornavellGui_SiteSettings.hxx>
#include <TornavellLib_Application.hxx>

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QUuid>

#include <sys/utsname.h>

namespace velto {
namespace internal {

TornavellGui_GoogleAnalyticsImpl::TornavellGui_GoogleAnalyticsImpl (const QString& theTrackingId)
    : myLogLevel (0),
      myAnonymizeIp (false),
      myAppName (QCoreApplication::applicationName()),
      myAppVersion (QCoreApplication::applicationVersion()),
      myLanguage (QLocale::system().name().toLower().replace (QLatin1Char ('_'), QLatin1Char ('-'))),
      myTrackingId (theTrackingId),
      myNetworkManager (nullptr),
      myIsDispatch (false),
      myIsConfigured (false)
{
    if (const QScreen* aScreen = QGuiApplication::primaryScreen()) {
        myScreenResolution = QStringLiteral ("%1x%2").arg (aScreen->size().width()).arg (aScreen->size().height());
    }
    myRequest.setUrl (TornavellGui_SiteSettings::AnalyticsBatchUrl());
    myIsConfigured = myRequest.url().isValid() && !myTrackingId.isEmpty();
    myRequest.setHeader (QNetworkRequest::ContentTypeHeader, QStringLiteral ("application/x-www-form-urlencoded"));
    myRequest.setHeader (QNetworkRequest::UserAgentHeader, UserAgent (myAppName, myAppVersion));
    // A redirect would carry the hits to a host nobody configured.
    myRequest.setAttribute (QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    myRequest.setTransferTimeout (THE_TRANSFER_TIMEOUT_MS);

    myTimer.setInterval (30000);
    myTimer.setSingleShot (false);
    connect (&myTimer, &QTimer::timeout, this, &TornavellGui_GoogleAnalyticsImpl::flush);
    connect (this, &TornavellGui_GoogleAnalyticsImpl::flush, this, &TornavellGui_GoogleAnalyticsImpl::onFlush);
}

TornavellGui_GoogleAnalyticsImpl::~TornavellGui_GoogleAnalyticsImpl() = default;

QString TornavellGui_GoogleAnalyticsImpl::UserAgent (const QString& theAppName, const QString& theAppVersion)
{
    struct utsname aName;
    QString        aSystem = QStringLiteral ("X11; ");
    if (::uname (&aName) == 0) {
        aSystem += QString::fromLocal8Bit (aName.sysname) + QLatin1Char (' ') + QString::fromLocal8Bit (aName.release);
    }
    return QStringLiteral ("%1/%2 (%3; %4) Qt/%5 GoogleAnalytics/1.0 (built with Qt/%6)")
        .arg (theAppName, theAppVersion, aSystem, QLocale::system().name(), QString::fromLatin1 (qVersion()),
              QStringLiteral (QT_VERSION_STR));
}

QString TornavellGui_GoogleAnalyticsImpl::StripPaths (const QString& theText)
{
    static const QRegularExpression THE_PATH (QStringLiteral ("\\S*[\\\\/]\\S*"));
    QString                         aResult;
    int                             aPos = 0;
    QRegularExpressionMatchIterator anIter = THE_PATH.globalMatch (theText);
    while (anIter.hasNext()) {
        const QRegularExpressionMatch aMatch = anIter.next();
        aResult += theText.mid (aPos, aMatch.capturedStart() - aPos);
        const QStringList aParts = aMatch.captured().split (QRegularExpression (QStringLiteral ("[\\\\/]")),
                                                            Qt::SkipEmptyParts);
        const QString aSuffix = aParts.isEmpty() ? QString() : QFileInfo (aParts.last()).suffix();
        if (!aSuffix.isEmpty()) {
            aResult += QLatin1Char ('.') + aSuffix;
        }
        aPos = aMatch.capturedEnd();
    }
    aResult += theText.mid (aPos);
    return aResult;
}

QByteArray TornavellGui_GoogleAnalyticsImpl::Encode (const QList<QPair<QString, QString> >& theQuery)
{
    QByteArray aText;
    for (const QPair<QString, QString>& anItem : theQuery) {
        if (!aText.isEmpty()) {
            aText += '&';
        }
        aText += QUrl::toPercentEncoding (anItem.first) + '=' + QUrl::toPercentEncoding (anItem.second);
    }
    return aText;
}

TornavellGui_GoogleAnalyticsImpl::Hit TornavellGui_GoogleAnalyticsImpl::createHit (const QString& theType)
{
    Hit aHit;
    aHit.myTime = QDateTime::currentDateTime();
    std::lock_guard<std::mutex> aLock (myMutex);
    aHit.myQuery.append ({ QStringLiteral ("v"), QStringLiteral ("1") });
    aHit.myQuery.append ({ QStringLiteral ("tid"), myTrackingId });
    if (myClientId.isEmpty()) {
        const std::shared_ptr<QSettings> aSettings = TornavellLib_Application::PrivateSettings (true);
        aSettings->beginGroup (QStringLiteral ("analytics"));
        const QString aKey = QStringLiteral ("google cid");
        if (aSettings->contains (aKey)) {
            myClientId = aSettings->value (aKey).toString();
        } else {
            myClientId = QUuid::createUuid().toString();
            aSettings->setValue (aKey, myClientId);
        }
        aSettings->endGroup();
    }
    aHit.myQuery.append ({ QStringLiteral ("cid"), myClientId });
    aHit.myQuery.append ({ QStringLiteral ("t"), theType });
    aHit.myQuery.append ({ QStringLiteral ("ul"), myLanguage });
    aHit.myQuery.append ({ QStringLiteral ("an"), myAppName });
    aHit.myQuery.append ({ QStringLiteral ("av"), myAppVersion });
    if (!myScreenName.isEmpty()) {
        aHit.myQuery.append ({ QStringLiteral ("cd"), myScreenName });
    }
    if (!myViewportSize.isEmpty()) {
        aHit.myQuery.append ({ QStringLiteral ("vp"), myViewportSize });
    }
    if (!myScreenResolution.isEmpty()) {
        aHit.myQuery.append ({ QStringLiteral ("sr"), myScreenResolution });
    }
    if (myAnonymizeIp) {
        aHit.myQuery.append ({ QStringLiteral ("aip"), QStringLiteral ("1") });
    }
    return aHit;
}

void TornavellGui_GoogleAnalyticsImpl::addHit (const Hit& theHit)
{
    myQueue.push (theHit);
}

void TornavellGui_GoogleAnalyticsImpl::setIsDispatch (bool theIsDispatch)
{
    if (theIsDispatch == myIsDispatch) {
        return;
    }
    myIsDispatch = theIsDispatch;
    if (theIsDispatch) {
        myTimer.stop();
    } else {
        myTimer.start();
    }
    Q_EMIT isDispatchChanged();
}

void TornavellGui_GoogleAnalyticsImpl::onFlush()
{
    if (!myIsRunning) {
        return;
    }
    if (myQueue.empty() || !IsConfigured()) {
        myQueue.clear();
        setIsDispatch (false);
        return;
    }
    setIsDispatch (true);
    const QDateTime aNow = QDateTime::currentDateTime();
    QByteArray      aBody;
    int             aCount = THE_MAX_HITS_PER_BATCH;
    Hit             aHit;
    while (aCount > 0 && myQueue.try_pop (aHit)) {
        // A hit put back earlier already carries its queue time: it is
        // replaced, never repeated.
        for (int anIndex = aHit.myQuery.size() - 1; anIndex >= 0; --anIndex) {
            if (aHit.myQuery.at (anIndex).first == QLatin1String ("qt")) {
                aHit.myQuery.removeAt (anIndex);
            }
        }
        aHit.myQuery.append ({ QStringLiteral ("qt"), QString::number (aHit.myTime.msecsTo (aNow)) });
        const QByteArray anEncoded = Encode (aHit.myQuery);
        if (anEncoded.size() + 1 > THE_MAX_BODY_SIZE) {
            // It would be put back and refused again for ever.
            VELTO_LOG_WARNING ("[Google Analytics] A hit of " << anEncoded.size() << " bytes is larger than a batch; dropped");
            continue;
        }
        if (aBody.size() + anEncoded.size() + 1 > THE_MAX_BODY_SIZE) {
            myQueue.push (aHit);
            break;
        }
        aBody += '\n';
        aBody += anEncoded;
        --aCount;
    }
    if (aBody.isEmpty()) {
        setIsDispatch (false);
        return;
    }
    myRequest.setRawHeader ("Connection", myQueue.empty() ? "close" : "keep-alive");
    myRequest.setHeader (QNetworkRequest::ContentLengthHeader, aBody.size());
    if (!myNetworkManager) {
        myNetworkManager = new QNetworkAccessManager (this);
        myNetworkManager->setProxyFactory (new TornavellGui_NetworkProxyFactory());
    }
    QNetworkReply* aReply = myNetworkManager->post (myRequest, aBody);
    connect (aReply, &QNetworkReply::finished, this, &TornavellGui_GoogleAnalyticsImpl::onNetworkReplyFinished);
}

void TornavellGui_GoogleAnalyticsImpl::onNetworkReplyFinished()
{
    QNetworkReply* aReply = qobject_cast<QNetworkReply*> (sender());
    if (!aReply) {
        return;
    }
    aReply->deleteLater();
    const int aStatus = aReply->attribute (QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (aStatus >= 200 && aStatus <= 299) {
        Q_EMIT flush();
        return;
    }
    error (QStringLiteral ("Hint dispatch error: %1").arg (aReply->errorString()));
    setIsDispatch (false);
}

void TornavellGui_GoogleAnalyticsImpl::error (const QString& theText) const
{
    if (myLogLevel > 0) {
        doLog (theText);
    }
}

void TornavellGui_GoogleAnalyticsImpl::warning (const QString& theText) const
{
    if (myLogLevel > 1) {
        doLog (theText);
    }
}

void TornavellGui_GoogleAnalyticsImpl::info (const QString& theText) const
{
    if (myLogLevel > 2) {
        doLog (theText);
    }
}

void TornavellGui_GoogleAnalyticsImpl::verbose (const QString& theText) const
{
    if (myLogLevel > 3) {
        doLog (theText);
    }
}

void TornavellGui_GoogleAnalyticsImpl::doLog (const QString& theText) const
{
    if (myIsRunning) {
        VELTO_LOG_DEBUG ("[Google Analytics] " << theText.toUtf8().constData());
    }
}

} // namespace internal
} // namespace velto
