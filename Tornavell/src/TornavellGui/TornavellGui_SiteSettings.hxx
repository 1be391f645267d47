#ifndef _TornavellGui_SiteSettings_HeaderFile
#define _TornavellGui_SiteSettings_HeaderFile

#include <Base_Macro.hxx>

#include <QString>
#include <QUrl>

namespace velto {

//! Where the desktop program's network services live. The maker's site
//! (news, release information, change list, privacy policy) is the
//! framework's company address unless the user's private settings name
//! another http(s) address under "common/siteurl". The analytics service
//! has no default at all: its endpoint ("analytics/endpoint", an http(s)
//! address to which "/batch" is added) and tracking id
//! ("analytics/trackingid") come from the private settings only, and
//! while either is empty nothing is sent.
class VELTO_EXPORT TornavellGui_SiteSettings
{
public:
    //! The site's base address, without a trailing slash.
    static QString SiteUrl();
    //! The analytics batch address; an empty URL when not configured.
    static QUrl AnalyticsBatchUrl();
    static QString TrackingId();

    //! Whether a text is an absolute http or https address with a host.
    static bool IsWebUrl (const QUrl& theUrl);
};

} // namespace velto

#endif
