#ifndef _P21Base_StartUp_HeaderFile
#define _P21Base_StartUp_HeaderFile

#include <Base_Macro.hxx>

#include <atomic>
#include <cstddef>

namespace velto {
namespace internal {

//! The once-only start-up of a schema library: its own tables first, then
//! the steps that later parts of the library register, in the order of
//! their slots.
//!
//! Objects of this class must have static storage duration: they hold no
//! constructor and start zeroed (not started, unlocked, no steps) before any
//! code runs, so steps may be registered from static initialisers of any
//! library in any order.
class VELTO_EXPORT P21Base_StartUp
{
public:
    typedef void (*Step)();

    //! The number of slots for registered steps.
    static constexpr size_t MaxSteps = 8;

    //! Runs theTables and then every registered step, once per process;
    //! later calls return at once after one flag read. Safe from any thread:
    //! the others wait (spinning, then yielding) until the first one is
    //! done. When a step throws, the exception reaches the caller and the
    //! next call runs everything again, so every step must bear running
    //! twice. No step may call Run of the same object.
    void Run (Step theTables);

    //! Puts theStep into theSlot (an empty step clears it); a step registered
    //! after the start-up runs once, here. False when theSlot is out of range.
    bool Register (size_t theSlot, Step theStep);

    //! Whether the start-up has completed.
    bool IsDone() const { return myIsDone.load (std::memory_order_acquire); }

private:
    void Lock();

private:
    std::atomic<bool> myIsDone;
    std::atomic<bool> myIsLocked;
    std::atomic<Step> mySteps[MaxSteps];
};

} // namespace internal
} // namespace velto

#endif
