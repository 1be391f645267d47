#ifndef _Base_ProgressRange_HeaderFile
#define _Base_ProgressRange_HeaderFile

#include <Base_Allocator.hxx>

#include <tbb/spin_mutex.h>

#include <atomic>
#include <cstdint>
#include <ctime>
#include <vector>

namespace velto {
namespace internal {

//! A value between bounds with observers told of changes past their
//! thresholds; the engine of statuses and scopes.
class VELTO_EXPORT Base_ProgressRange
{
public:
    class VELTO_EXPORT Observer
    {
    public:
        virtual ~Observer();
        virtual void ChangedValue (const Base_ProgressRange& theRange) = 0;
        virtual void Completed (const Base_ProgressRange& theRange) = 0;
    };

    Base_ProgressRange();
    ~Base_ProgressRange() { Complete(); }

    Base_ProgressRange (const Base_ProgressRange&) = delete;
    Base_ProgressRange& operator= (const Base_ProgressRange&) = delete;

    float Value() const    { return myValue.load (std::memory_order_relaxed); }
    float MinValue() const { return myMin.load (std::memory_order_relaxed); }
    float MaxValue() const { return myMax.load (std::memory_order_relaxed); }

    //! New bounds; the value restarts at the minimum. Observer thresholds
    //! keep their share of the span.
    void Set (float theMin, float theMax);

    //! Adds theDelta (stopping at the maximum) and notifies due observers.
    //! Safe from any thread; the lock is taken only when an observer may be
    //! due, so that many threads closing scopes of one range do not queue.
    void Increment (float theDelta);

    void Register (Observer* theObserver, float theMinChange, float theMinIntervalMs);
    void Unregister (const Observer* theObserver);

    //! Value to the maximum, Completed to every observer, registrations
    //! dropped. Done once.
    void Complete();

private:
    struct ObserverData
    {
        Observer* myObserver;
        float     myMinChange;
        float     myMinInterval; //!< ms of processor time
        float     myLastValue;
        clock_t   myLastClock;  //!< processor time of the last notification
        int64_t   myNextSteady; //!< steady time before which its interval cannot have passed, ns
        bool      myIsNotified;
    };

    void notify (float theValue);

    //! The least value and the earliest time at which an observer may be
    //! due, from the observers' state; called under the lock.
    void updateThresholds();

private:
    std::atomic<float>                                       myMin;
    std::atomic<float>                                       myMax;
    std::atomic<float>                                       myValue;
    std::atomic<double>                                      myNextValue; //!< below it no observer is due
    std::atomic<int64_t>                                     myNextClock; //!< steady time before which no observer is due
    std::vector<ObserverData, Base_Allocator<ObserverData> > myObservers;
    tbb::spin_mutex                                          myLock;
    bool                                                     myIsCompleted;
};

} // namespace internal
} // namespace velto

#endif
