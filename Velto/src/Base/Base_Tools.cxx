#include <Base_Tools.hxx>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <mutex>
#include <random>
#include <thread>

#include <unistd.h>

namespace velto {
namespace internal {

namespace Base_ToolsGUID {

//! Small spin lock: a few rounds of pauses with growing length, then yields.
class SpinLock
{
public:
    SpinLock() : myFlag (false) {}

    void lock()
    {
        int aPauses = 1;
        for (;;) {
            bool anExpected = false;
            if (myFlag.compare_exchange_weak (anExpected, true, std::memory_order_acquire)) {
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

    void unlock() { myFlag.store (false, std::memory_order_release); }

private:
    std::atomic<bool> myFlag;
};

//! The engine is seeded with real entropy together with the time and the
//! process id: seeding from the time alone made two processes started in
//! the same second generate the same identifiers.
struct Engine
{
    Engine()
    {
        myEngine.seed (static_cast<uint32_t> (std::time (nullptr)));
        std::random_device aDevice;
        const uint64_t     aNow = static_cast<uint64_t> (std::chrono::high_resolution_clock::now().time_since_epoch().count());
        std::seed_seq      aSeq {
            aDevice(), aDevice(), aDevice(), aDevice(), aDevice(), aDevice(), aDevice(), aDevice(),
            static_cast<uint32_t> (std::time (nullptr)),
            static_cast<uint32_t> (aNow), static_cast<uint32_t> (aNow >> 32),
            static_cast<uint32_t> (::getpid())
        };
        myEngine.seed (aSeq);
    }

    std::mt19937 myEngine;
    SpinLock     myLock;
};

inline Engine& TheEngine()
{
    static Engine anEngine;
    return anEngine;
}

// Created when the library is loaded, before any thread can ask for it.
[[maybe_unused]] static Engine& THE_ENGINE = TheEngine();

} // namespace Base_ToolsGUID

boost::uuids::uuid Base_Tools::GenerateGUID()
{
    uint64_t aValues[2];
    {
        std::lock_guard<Base_ToolsGUID::SpinLock> aLock (Base_ToolsGUID::TheEngine().myLock);
        std::mt19937&                             anEngine = Base_ToolsGUID::TheEngine().myEngine;
        for (uint64_t& aValue : aValues) {
            const uint64_t aLow  = anEngine();
            const uint64_t aHigh = anEngine();
            aValue               = aLow | (aHigh << 32);
        }
    }
    boost::uuids::uuid anId;
    for (int i = 0; i < 8; ++i) {
        anId.data[i]     = static_cast<uint8_t> (aValues[0] >> (8 * i));
        anId.data[8 + i] = static_cast<uint8_t> (aValues[1] >> (8 * i));
    }
    anId.data[6] = static_cast<uint8_t> ((anId.data[6] & 0x0F) | 0x40);
    anId.data[8] = static_cast<uint8_t> ((anId.data[8] & 0x3F) | 0x80);
    return anId;
}

} // namespace internal
} // namespace velto
