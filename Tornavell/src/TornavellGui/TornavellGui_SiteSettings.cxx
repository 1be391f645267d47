/*
 * Reads network addresses and the tracking id from the private settings, and lets a configured
 * address through only if it passes IsWebUrl(). An unusable site address falls back to the
 * company's, while an unusable analytics endpoint gives an empty URL.
 */
#include <TornavellGui_SiteSettings.hxx>

#include <TornavellLib_Application.hxx>

#include <QSettings>

namespace velto {

namespace {

// Missing settings, a missing key and a value of blanks all come out as an empty string, so
// callers need to test just for that.
QString TornavellGui_SiteSettings_Value (const QString& theKey)
{
    const std::shared_ptr<QSettings> aSettings = TornavellLib_Application::PrivateSettings (false);
    return aSettings ? aSettings->value (theKey).toString().trimmed() : QString();
}

} // namespace

bool TornavellGui_SiteSettings::IsWebUrl (const QUrl& theUrl)
{
    const QString aScheme = theUrl.scheme().toLower();
    return theUrl.isValid() && (aScheme == QLatin1String ("http") || aScheme == QLatin1String ("https"))
        && !theUrl.host().isEmpty();
}

QString TornavellGui_SiteSettings::SiteUrl()
{
    const QString aSite = TornavellGui_SiteSettings_Value (QStringLiteral ("common/siteurl"));
    const QUrl    anUrl (aSite, QUrl::StrictMode);
    if (!aSite.isEmpty() && IsWebUrl (anUrl)) {
        return anUrl.toString (QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::StripTrailingSlash);
    }
    return TornavellLib_Application::CompanyUrl();
}

QUrl TornavellGui_SiteSettings::AnalyticsBatchUrl()
{
    const QString anEndpoint = TornavellGui_SiteSettings_Value (QStringLiteral ("analytics/endpoint"));
    QUrl          anUrl (anEndpoint, QUrl::StrictMode);
    if (anEndpoint.isEmpty() || !IsWebUrl (anUrl)) {
        return QUrl();
    }
    QString aPath = anUrl.path();
    // Trailing slashes go first, so the paths "/collect" and "/collect//" both end as
    // "/collect/batch", and a bare "/" as "/batch".
    while (aPath.endsWith (QLatin1Char ('/'))) {
        aPath.chop (1);
    }
    anUrl.setPath (aPath + QStringLiteral ("/batch"));
    anUrl.setQuery (QString());
    anUrl.setFragment (QString());
    return anUrl;
}

QString TornavellGui_SiteSettings::TrackingId()
{
    return TornavellGui_SiteSettings_Value (QStringLiteral ("analytics/trackingid"));
}

} // namespace velto
