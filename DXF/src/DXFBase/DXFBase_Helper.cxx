#include <DXFBase_Helper.hxx>

#include <ACISBase_Helper.hxx>
#include <Base_Helper.hxx>
#include <Base_SpinLock.hxx>

#include <mutex>

namespace velto {
namespace internal {

void DXFBase_Helper::InitStatic()
{
    static Base_SpinLock THE_LOCK;
    std::lock_guard<Base_SpinLock> aGuard (THE_LOCK);
    Base_Helper::InitStatic();
    ACISBase_Helper::InitStatic();
}

} // namespace internal
} // namespace velto
