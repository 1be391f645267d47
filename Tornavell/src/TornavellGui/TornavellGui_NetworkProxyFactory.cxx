/*
 * Passes each query unchanged to Qt's system proxy lookup and keeps no state.
 */
#include <TornavellGui_NetworkProxyFactory.hxx>

namespace velto {

QList<QNetworkProxy> TornavellGui_NetworkProxyFactory::queryProxy (const QNetworkProxyQuery& theQuery)
{
    return QNetworkProxyFactory::systemProxyForQuery (theQuery);
}

} // namespace velto
