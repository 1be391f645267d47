#include <Base_Tools.hxx>

#include <Base_Settings.hxx>
#include <Base_SpinLock.hxx>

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
    Base_SpinLock myLock;
};

inline Engine& TheEngine()
{
    static Engine anEngine;
    return anEngine;
}

// Created when the library is loaded, before any thread can ask for it.
[[maybe_unused]] static Engine& THE_ENGINE = TheEngine();

} // namespace Base_ToolsGUID

std::tm Base_Tools::WriteTime (int* theMilliseconds)
{
    std::tm aTime {};
    if (Base_Settings::Default()->BoolValue (Base_Settings::Writer_DeterministicWrite, false)) {
        aTime.tm_year = 100;
        aTime.tm_mday = 1;
        aTime.tm_wday = 6; // a Saturday
        if (theMilliseconds) {
            *theMilliseconds = 0;
        }
        return aTime;
    }
    const auto        aNow     = std::chrono::system_clock::now();
    const std::time_t aSeconds = std::chrono::system_clock::to_time_t (aNow);
    localtime_r (&aSeconds, &aTime); // the reentrant form: files may be written on several threads
    if (theMilliseconds) {
        *theMilliseconds = static_cast<int> (std::chrono::duration_cast<std::chrono::milliseconds> (aNow.time_since_epoch()).count() % 1000);
    }
    return aTime;
}

boost::uuids::uuid Base_Tools::GenerateGUID()
{
    uint64_t aValues[2];
    {
        std::lock_guard<Base_SpinLock> aLock (Base_ToolsGUID::TheEngine().myLock);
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
