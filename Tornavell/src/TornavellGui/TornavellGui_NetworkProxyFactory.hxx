#ifndef _TornavellGui_NetworkProxyFactory_HeaderFile
#define _TornavellGui_NetworkProxyFactory_HeaderFile

#include <Base_Macro.hxx>

#include <QNetworkProxyFactory>

namespace velto {

//! Answers every proxy query with the system's proxy settings, so that the
//! analytics sender and the update check go the way the user's browser goes.
class VELTO_EXPORT TornavellGui_NetworkProxyFactory : public QNetworkProxyFactory
{
public:
    QList<QNetworkProxy> queryProxy (const QNetworkProxyQuery& theQuery = QNetworkProxyQuery()) override;
};

} // namespace velto

#endif
