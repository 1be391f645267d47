/*
 * Guards a short section with one atomic byte, 0 when free and 1 when held. The method names suit
 * std::lock_guard and std::unique_lock. No owner is kept, so a thread that locks twice waits for
 * itself.
 */
#ifndef _Base_SpinLock_HeaderFile
#define _Base_SpinLock_HeaderFile

#include <atomic>
#include <thread>

namespace velto {
namespace internal {

//! One-byte lock for very short sections. A waiter pauses 1, 2, 4, 8 and
//! 16 times between attempts and then yields between attempts.
class Base_SpinLock
{
public:
    Base_SpinLock() : myFlag (0) {}

    Base_SpinLock (const Base_SpinLock&) = delete;
    Base_SpinLock& operator= (const Base_SpinLock&) = delete;

    void lock()
    {
        int aPauses = 1;
        for (;;) {
            // Set to 0 again on each round, because a failed exchange overwrites it with the value
            // found.
            unsigned char anExpected = 0;
            if (myFlag.compare_exchange_weak (anExpected, 1, std::memory_order_acquire)) {
                return;
            }
            if (aPauses <= 16) {
                for (int i = 0; i < aPauses; ++i) {
#if defined(__x86_64__) || defined(__i386__)
                    __builtin_ia32_pause();
#endif
                }
                aPauses *= 2;
            } else {
                std::this_thread::yield();
            }
        }
    }

    bool try_lock()
    {
        unsigned char anExpected = 0;
        return myFlag.compare_exchange_strong (anExpected, 1, std::memory_order_acquire);
    }

    // Release pairs with the acquire in lock and try_lock: the next holder sees what was written
    // under the lock.
    void unlock() { myFlag.store (0, std::memory_order_release); }

private:
    std::atomic<unsigned char> myFlag;
};

} // namespace internal
} // namespace velto

#endif
