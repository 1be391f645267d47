#include <P21Base_StartUp.hxx>

#include <sched.h>

namespace velto {
namespace internal {

namespace P21Base_StartUpLocal {

inline void Pause (int theCount)
{
    for (int i = 0; i < theCount; ++i) {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
}

//! Releases the lock when the start-up leaves, by return or by exception.
class Unlocker
{
public:
    explicit Unlocker (std::atomic<bool>& theLock) : myLock (theLock) {}
    ~Unlocker() { myLock.store (false, std::memory_order_release); }
    Unlocker (const Unlocker&) = delete;
    Unlocker& operator= (const Unlocker&) = delete;

private:
    std::atomic<bool>& myLock;
};

} // namespace P21Base_StartUpLocal

// =======================================================================
// A spin lock with growing back-off: 1, 2, 4, 8 and 16 pauses, then the
// processor is yielded before every further try. The start-up is short and
// runs once, so waiting threads are few and brief.
// =======================================================================
void P21Base_StartUp::Lock()
{
    int aCount = 1;
    while (myIsLocked.exchange (true, std::memory_order_acquire)) {
        if (aCount <= 16) {
            P21Base_StartUpLocal::Pause (aCount);
            aCount *= 2;
        } else {
            sched_yield();
        }
    }
}

// =======================================================================
void P21Base_StartUp::Run (Step theTables)
{
    if (myIsDone.load (std::memory_order_acquire)) {
        return;
    }
    Lock();
    const P21Base_StartUpLocal::Unlocker anUnlocker (myIsLocked);
    if (myIsDone.load (std::memory_order_acquire)) {
        return;
    }
    if (theTables) {
        theTables();
    }
    for (const std::atomic<Step>& aSlot : mySteps) {
        if (const Step aStep = aSlot.load (std::memory_order_acquire)) {
            aStep();
        }
    }
    myIsDone.store (true, std::memory_order_release);
}

// =======================================================================
bool P21Base_StartUp::Register (size_t theSlot, Step theStep)
{
    if (theSlot >= MaxSteps) {
        return false;
    }
    Lock();
    const P21Base_StartUpLocal::Unlocker anUnlocker (myIsLocked);
    mySteps[theSlot].store (theStep, std::memory_order_release);
    if (theStep && myIsDone.load (std::memory_order_acquire)) {
        theStep();
    }
    return true;
}

} // namespace internal
} // namespace velto
