#include <Base_ProgressRange.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

Base_ProgressRange::Observer::~Observer()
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
}

void Base_ProgressRange::Increment (float theDelta)
{
    if (theDelta == 0.f) {
        return;
    }
    tbb::spin_mutex::scoped_lock aLock (myLock);
    const float aValue = std::min (myValue.load (std::memory_order_relaxed) + theDelta, myMax.load (std::memory_order_relaxed));
    myValue.store (aValue, std::memory_order_relaxed);
    notify (aValue);
}

void Base_ProgressRange::notify (float theValue)
{
    // A monotonic clock: the process's processor time (std::clock) is a
    // system call that sums every thread, some microseconds each, and a
    // closing scope asks it once per level of the scopes above it.
    std::chrono::steady_clock::time_point aNow;
    bool                                  anIsNowSet = false;
    for (ObserverData& aData : myObservers) {
        bool anIsDue = !aData.myIsNotified;
        if (!anIsDue && theValue - aData.myLastValue >= aData.myMinChange) {
            anIsDue = true;
            if (aData.myMinInterval > 0.f) {
                if (!anIsNowSet) {
                    aNow       = std::chrono::steady_clock::now();
                    anIsNowSet = true;
                }
                const float anElapsed = std::chrono::duration<float, std::milli> (aNow - aData.myLastClock).count();
                anIsDue               = anElapsed >= aData.myMinInterval;
            }
        }
        if (!anIsDue) {
            continue;
        }
        aData.myObserver->ChangedValue (*this);
        if (!anIsNowSet) {
            aNow       = std::chrono::steady_clock::now();
            anIsNowSet = true;
        }
        aData.myLastValue  = theValue;
        aData.myLastClock  = aNow;
        aData.myIsNotified = true;
    }
}

void Base_ProgressRange::Register (Observer* theObserver, float theMinChange, float theMinIntervalMs)
{
    tbb::spin_mutex::scoped_lock aLock (myLock);
    myObservers.push_back (ObserverData { theObserver, theMinChange, theMinIntervalMs, 0.f, {}, false });
}

void Base_ProgressRange::Unregister (const Observer* theObserver)
{
    tbb::spin_mutex::scoped_lock aLock (myLock);
    myObservers.erase (std::remove_if (myObservers.begin(), myObservers.end(),
                                       [theObserver] (const ObserverData& theData) { return theData.myObserver == theObserver; }),
                       myObservers.end());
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
    }
    for (ObserverData& aData : anObservers) {
        aData.myObserver->Completed (*this);
    }
}

} // namespace internal
} // namespace velto
