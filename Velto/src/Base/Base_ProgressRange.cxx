#include <Base_ProgressRange.hxx>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <thread>

namespace velto {
namespace internal {

Base_ProgressRange::Observer::~Observer()
{}

Base_ProgressRange::Base_ProgressRange()
    : myMin (0.f),
      myMax (100.f),
      myValue (0.f),
      myNextValue (std::numeric_limits<double>::infinity()),
      myNextClock (std::numeric_limits<int64_t>::max()),
      myIsCompleted (false)
{}

void Base_ProgressRange::Set (float theMin, float theMax)
{
    tbb::spin_mutex::scoped_lock aLock (myLock);
    const float anOldSpan = myMax - myMin;
    const float aNewSpan  = theMax - theMin;
    if (std::fabs (aNewSpan - anOldSpan) > std::fabs (anOldSpan) / 100.f && anOldSpan != 0.f) {
        for (ObserverData& aData : myObservers) {
            aData.myMinChange *= aNewSpan / anOldSpan;
        }
    }
    myMin   = theMin;
    myMax   = theMax;
    myValue = theMin;
    updateThresholds();
}

namespace {

//! Steady time in nanoseconds: read from the process's memory, without a
//! system call.
int64_t Base_ProgressRange_SteadyNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds> (std::chrono::steady_clock::now().time_since_epoch()).count();
}

//! The processors the process may run on at most: its processor time grows
//! at most this many times as fast as the steady clock.
int64_t Base_ProgressRange_Processors()
{
    static const int64_t THE_COUNT = std::max (1u, std::thread::hardware_concurrency());
    return THE_COUNT;
}

//! The steady time in ns that theMs of processor time take at least: spread
//! over every processor, and a little less, against rounding.
int64_t Base_ProgressRange_Spread (float theMs)
{
    return theMs > 0.f ? static_cast<int64_t> (std::floor (static_cast<double> (theMs) * 1e6 * 0.999)) / Base_ProgressRange_Processors() : 0;
}

} // namespace

void Base_ProgressRange::Increment (float theDelta)
{
    if (theDelta == 0.f) {
        return;
    }
    float aValue = myValue.load (std::memory_order_relaxed);
    float aNew   = aValue;
    do {
        aNew = std::min (aValue + theDelta, myMax.load (std::memory_order_relaxed));
    } while (!myValue.compare_exchange_weak (aValue, aNew, std::memory_order_relaxed));
    // No observer is due below its next value, nor before the steady time
    // at which its interval of processor time could have passed on every
    // processor at once; the observers themselves are checked under the
    // lock, by the processor time. Reading the processor time is a system
    // call that sums every thread, which many threads contend for.
    if (static_cast<double> (aNew) < myNextValue.load (std::memory_order_acquire)) {
        return;
    }
    const int64_t aNextClock = myNextClock.load (std::memory_order_acquire);
    if (aNextClock != std::numeric_limits<int64_t>::min() && Base_ProgressRange_SteadyNow() < aNextClock) {
        return;
    }
    tbb::spin_mutex::scoped_lock aLock (myLock);
    // The value now, not the one added above: another thread may have added
    // since, and the observers see the values only grow.
    notify (myValue.load (std::memory_order_relaxed));
}

namespace {

//! The processor time of one chain of notifications on this thread: a
//! closing scope notifies its range, whose observer notifies the range above
//! it, and so on up. The process's processor time (std::clock) is a system
//! call that sums every thread, some microseconds each; read once per chain
//! rather than once per level, it cost the XT writer of a mesh of three
//! thousand sheet bodies some hundred thousand calls less.
struct Base_ProgressRange_ChainClock
{
    int     myDepth = 0;
    bool    myIsSet = false;
    clock_t myNow   = 0;
};

thread_local Base_ProgressRange_ChainClock THE_Base_ProgressRange_ChainClock;

class Base_ProgressRange_ChainLevel
{
public:
    Base_ProgressRange_ChainLevel()
    {
        if (THE_Base_ProgressRange_ChainClock.myDepth++ == 0) {
            THE_Base_ProgressRange_ChainClock.myIsSet = false;
        }
    }

    ~Base_ProgressRange_ChainLevel() { --THE_Base_ProgressRange_ChainClock.myDepth; }

    Base_ProgressRange_ChainLevel (const Base_ProgressRange_ChainLevel&)            = delete;
    Base_ProgressRange_ChainLevel& operator= (const Base_ProgressRange_ChainLevel&) = delete;

    static clock_t Now()
    {
        Base_ProgressRange_ChainClock& aClock = THE_Base_ProgressRange_ChainClock;
        if (!aClock.myIsSet) {
            aClock.myNow   = std::clock();
            aClock.myIsSet = true;
        }
        return aClock.myNow;
    }
};

} // namespace

void Base_ProgressRange::notify (float theValue)
{
    const Base_ProgressRange_ChainLevel aLevel;
    for (ObserverData& aData : myObservers) {
        bool anIsDue = !aData.myIsNotified;
        if (!anIsDue && theValue - aData.myLastValue >= aData.myMinChange) {
            anIsDue = true;
            if (aData.myMinInterval > 0.f) {
                const float anElapsed = static_cast<float> (aLevel.Now() - aData.myLastClock) * 1000.f / 1000000.f;
                anIsDue               = anElapsed >= aData.myMinInterval;
                if (!anIsDue) {
                    // What is left of the interval cannot pass sooner than
                    // on every processor at once.
                    aData.myNextSteady = Base_ProgressRange_SteadyNow() + Base_ProgressRange_Spread (aData.myMinInterval - anElapsed);
                }
            }
        }
        if (!anIsDue) {
            continue;
        }
        aData.myObserver->ChangedValue (*this);
        aData.myLastValue  = theValue;
        aData.myLastClock  = aLevel.Now();
        aData.myNextSteady = Base_ProgressRange_SteadyNow() + Base_ProgressRange_Spread (aData.myMinInterval);
        aData.myIsNotified = true;
    }
    updateThresholds();
}

void Base_ProgressRange::updateThresholds()
{
    double  aValue = std::numeric_limits<double>::infinity();
    int64_t aClock = std::numeric_limits<int64_t>::max();
    for (const ObserverData& aData : myObservers) {
        if (!aData.myIsNotified) {
            // Due at the next step, whatever it is.
            aValue = -std::numeric_limits<double>::infinity();
            aClock = std::numeric_limits<int64_t>::min();
            break;
        }
        // A little below the step notify checks (in single precision, as a
        // difference), so that the test above never skips a due observer.
        const double aStep = static_cast<double> (aData.myLastValue) + aData.myMinChange;
        aValue = std::min (aValue, aStep - 1e-6 * (std::fabs (static_cast<double> (aData.myLastValue)) + std::fabs (aData.myMinChange)));
        aClock = std::min (aClock, aData.myMinInterval > 0.f ? aData.myNextSteady : std::numeric_limits<int64_t>::min());
    }
    myNextValue.store (aValue, std::memory_order_release);
    myNextClock.store (aClock, std::memory_order_release);
}

void Base_ProgressRange::Register (Observer* theObserver, float theMinChange, float theMinIntervalMs)
{
    tbb::spin_mutex::scoped_lock aLock (myLock);
    myObservers.push_back (ObserverData { theObserver, theMinChange, theMinIntervalMs, 0.f, 0, 0, false });
    updateThresholds();
}

void Base_ProgressRange::Unregister (const Observer* theObserver)
{
    tbb::spin_mutex::scoped_lock aLock (myLock);
    myObservers.erase (std::remove_if (myObservers.begin(), myObservers.end(),
                                       [theObserver] (const ObserverData& theData) { return theData.myObserver == theObserver; }),
                       myObservers.end());
    updateThresholds();
}

void Base_ProgressRange::Complete()
{
    std::vector<ObserverData, Base_Allocator<ObserverData> > anObservers;
    {
        tbb::spin_mutex::scoped_lock aLock (myLock);
        if (myIsCompleted) {
            return;
        }
        myIsCompleted = true;
        myValue.store (myMax.load());
        anObservers.swap (myObservers);
        updateThresholds();
    }
    for (ObserverData& aData : anObservers) {
        aData.myObserver->Completed (*this);
    }
}

} // namespace internal
} // namespace velto
