/*
 * Fills the process-wide tables once, with a flag tested before and after taking a spin lock, so
 * that later calls cost a single atomic load.
 */
#include <SLDBase_Helper.hxx>

#include <Base_Helper.hxx>
#include <Base_SpinLock.hxx>
#include <ParaBase_Helper.hxx>
#include <SLDRM_Parser.hxx>

#include <atomic>
#include <mutex>

namespace velto {
namespace internal {

namespace {

std::atomic<bool>& SLDBase_HelperIsDone()
{
    static std::atomic<bool> THE_FLAG (false);
    return THE_FLAG;
}

Base_SpinLock& SLDBase_HelperLock()
{
    static Base_SpinLock THE_LOCK;
    return THE_LOCK;
}

} // namespace

void SLDBase_Helper::InitStatic()
{
    if (SLDBase_HelperIsDone().load (std::memory_order_acquire)) {
        return;
    }
    std::lock_guard<Base_SpinLock> aLock (SLDBase_HelperLock());
    if (SLDBase_HelperIsDone().load (std::memory_order_relaxed)) {
        return;
    }
    // The flag is stored last: if one of these calls throws, it stays unset and the next
    // InitStatic runs the whole sequence again.
    Base_Helper::InitStatic();
    // The XT library's tables, which the extraction of part bodies reads.
    ParaBase_Helper::InitStatic();
    SLDRM_Parser::FillDrivers();
    SLDBase_HelperIsDone().store (true, std::memory_order_release);
}

} // namespace internal
} // namespace velto
