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
            }
        }
        if (!anIsDue) {
            continue;
        }
        aData.myObserver->ChangedValue (*this);
        aData.myLastValue  = theValue;
        aData.myLastClock  = aLevel.Now();
        aData.myIsNotified = true;
    }
}

void Base_ProgressRange::Register (Observer* theObserver, float theMinChange, float theMinIntervalMs)
{
    tbb::spin_mutex::scoped_lock aLock (myLock);
    myObservers.push_back (ObserverData { theObserver, theMinChange, theMinIntervalMs, 0.f, 0, false });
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
