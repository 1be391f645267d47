/*
 * Hands the optional parent to QObject, which then deletes the proxy with itself.
 */
#include <TornavellLib_UIProxy.hxx>

namespace velto {

TornavellLib_UIProxy::TornavellLib_UIProxy (QObject* theParent)
    : QObject (theParent)
{}

TornavellLib_UIProxy::~TornavellLib_UIProxy() = default;

} // namespace velto
