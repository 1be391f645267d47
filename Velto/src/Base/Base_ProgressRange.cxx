#include <Base_ProgressRange.hxx>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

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
    // No observer is due below its next value or before its next time; the
    // observers themselves are checked under the lock.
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

//! The time of one chain of notifications on this thread: a closing scope
//! notifies its range, whose observer notifies the range above it, and so on
//! up; every level of the chain takes the time read at the first that asks.
struct Base_ProgressRange_ChainClock
{
    int     myDepth = 0;
    bool    myIsSet = false;
    int64_t myNow   = 0;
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

    static int64_t Now()
    {
        Base_ProgressRange_ChainClock& aClock = THE_Base_ProgressRange_ChainClock;
        if (!aClock.myIsSet) {
            aClock.myNow   = Base_ProgressRange_SteadyNow();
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
            anIsDue = aData.myMinInterval <= 0 || aLevel.Now() - aData.myLastClock >= aData.myMinInterval;
        }
        if (!anIsDue) {
            continue;
        }
        aData.myObserver->ChangedValue (*this);
        aData.myLastValue  = theValue;
        aData.myLastClock  = aLevel.Now();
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
        aClock = std::min (aClock, aData.myMinInterval > 0 ? aData.myLastClock + aData.myMinInterval
                                                           : std::numeric_limits<int64_t>::min());
    }
    myNextValue.store (aValue, std::memory_order_release);
    myNextClock.store (aClock, std::memory_order_release);
}

void Base_ProgressRange::Register (Observer* theObserver, float theMinChange, float theMinIntervalMs)
{
    tbb::spin_mutex::scoped_lock aLock (myLock);
    const int64_t anInterval = theMinIntervalMs > 0.f ? static_cast<int64_t> (std::ceil (theMinIntervalMs * 1e6)) : 0;
    myObservers.push_back (ObserverData { theObserver, theMinChange, anInterval, 0.f, 0, false });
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
