#include <Base_Helper.hxx>

#include <AlgoGeom_PersistenceDriver.hxx>
#include <Base_Debugger.hxx>
#include <Base_GMapperTypeTraits.hxx>
#include <Base_Logger.hxx>
#include <Base_OCCHelper.hxx>
#include <Base_Settings.hxx>
#include <Base_Tools.hxx>

#include <atomic>
#include <mutex>

namespace velto {
namespace internal {

namespace Base_HelperInit {

// Created when the library is loaded, before any thread can call InitStatic.
static std::mutex        THE_MUTEX;
static std::atomic<bool> THE_IS_DONE (false);

} // namespace Base_HelperInit

void Base_Helper::InitStatic()
{
    if (Base_HelperInit::THE_IS_DONE.load (std::memory_order_acquire)) {
        return;
    }
    std::lock_guard<std::mutex> aLock (Base_HelperInit::THE_MUTEX);
    if (Base_HelperInit::THE_IS_DONE.load (std::memory_order_relaxed)) {
        return;
    }
    // The order is fixed: objects that own resources are destroyed at exit
    // in the reverse order of their creation. The kit's temporary directory
    // is not among them: VELTOTempPath() creates it on first use, so that a
    // process that never writes a temporary file leaves none behind.
    Base_OCCHelper::InitStatic();
    EmptyUTF8String();
    EmptyUTF16String();
    Base_Tools::GenerateGUID();

    // The default binder-factory tables exist before any generator runs.
    Base_GMapperTypeTraits<opencascade::handle<Standard_Transient>>::DefaultBinders();
    Base_GMapperTypeTraits<TopoDS_Shape>::DefaultBinders();

    // The model's constants (origin, axes, property names, datum type
    // identifiers) are guarded function-local statics: safe to make on first
    // use from any thread, so they are not made here, where they cost every
    // process the pages of their code whether it uses them or not.

    Base_Settings::Default();
    Base_Debugger::GlobalInstance();
    Base_Logger::GlobalInstance();
    AlgoGeom_PersistenceDriver::Instance();

    Base_HelperInit::THE_IS_DONE.store (true, std::memory_order_release);
}

} // namespace internal
} // namespace velto
