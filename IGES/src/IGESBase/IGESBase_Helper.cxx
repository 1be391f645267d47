#include <IGESBase_Helper.hxx>

#include <Base_Helper.hxx>
#include <Base_SpinLock.hxx>
#include <IGESRM_Parser.hxx>
#include <IGESWM_Formatter.hxx>

#include <atomic>
#include <mutex>

namespace velto {
namespace internal {

namespace IGESBase_HelperLocal {

static std::atomic<bool>& IsDone()
{
    static std::atomic<bool> aDone (false);
    return aDone;
}

static Base_SpinLock& Lock()
{
    static Base_SpinLock aLock;
    return aLock;
}

} // namespace IGESBase_HelperLocal

// =======================================================================
void IGESBase_Helper::InitStatic()
{
    if (IGESBase_HelperLocal::IsDone().load (std::memory_order_acquire)) {
        return;
    }
    std::lock_guard<Base_SpinLock> aGuard (IGESBase_HelperLocal::Lock());
    if (IGESBase_HelperLocal::IsDone().load (std::memory_order_relaxed)) {
        return;
    }
    Base_Helper::InitStatic();
    IGESRM_Parser::FillDrivers();
    IGESWM_Formatter::FillDrivers();
    IGESBase_HelperLocal::IsDone().store (true, std::memory_order_release);
}

} // namespace internal
} // namespace velto
