#ifndef _Base_RWInfo_HeaderFile
#define _Base_RWInfo_HeaderFile

#include <Base_Allocator.hxx>

#include <atomic>
#include <cstdint>
#include <ctime>
#include <memory>

namespace velto {
namespace internal {

//! Statistics of one read or write, shared with the conversion machinery
//! that may outlive the call (lazy conversion).
class Base_RWInfo
{
public:
    Base_RWInfo() : myFailCount (0), myWarningCount (0), myReadWriteTime (0), myTransferTime (0) {}

    static std::shared_ptr<Base_RWInfo> Create()
    {
        return std::allocate_shared<Base_RWInfo> (Base_Allocator<Base_RWInfo>());
    }

    //! Wall-clock nanoseconds, the unit of the times below.
    static uint64_t Now()
    {
        timespec aTime;
        clock_gettime (CLOCK_REALTIME, &aTime);
        return static_cast<uint64_t> (aTime.tv_sec) * 1000000000ULL + static_cast<uint64_t> (aTime.tv_nsec);
    }

    static double Seconds (uint64_t theNanoseconds) { return static_cast<double> (theNanoseconds) * 1e-9; }

    std::atomic<uint64_t> myFailCount;     //!< counted by the generators
    std::atomic<uint64_t> myWarningCount;  //!< counted by the generators
    std::atomic<uint64_t> myReadWriteTime; //!< nanoseconds of ReadFile or WriteFile
    std::atomic<uint64_t> myTransferTime;  //!< nanoseconds of Transfer
};

} // namespace internal
} // namespace velto

#endif
