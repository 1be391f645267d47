/*
 * Starts the shared analytics state as not running, with an empty screen name.
 */
#include <TornavellBase_AnalyticsImpl.hxx>

namespace velto {
namespace internal {

TornavellBase_AnalyticsImpl::TornavellBase_AnalyticsImpl()
    : myIsRunning (false)
{}

TornavellBase_AnalyticsImpl::~TornavellBase_AnalyticsImpl() = default;

} // namespace internal
} // namespace velto
