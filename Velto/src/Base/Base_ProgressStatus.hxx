#ifndef _Base_ProgressStatus_HeaderFile
#define _Base_ProgressStatus_HeaderFile

#include <Base_Macro.hxx>

#include <memory>
#include <pthread.h>

namespace velto {
namespace internal {
class Base_ProgressStatusImpl;
}

//! Progress (0 to 100) and cancellation of one operation, shared by copies.
//! Work is divided with Base_ProgressScope objects; observers are told of
//! value changes, completion and cancellation.
class VELTO_EXPORT Base_ProgressStatus
{
public:
    //! Receives the notifications of a status, by default only on the thread
    //! that created it.
    class VELTO_EXPORT Observer
    {
    public:
        Observer();
        Observer (const Observer& theOther);
        Observer& operator= (const Observer& theOther);
        virtual ~Observer();

        virtual void ChangedValue (const Base_ProgressStatus& theStatus) = 0;
        virtual void Completed (const Base_ProgressStatus& theStatus) = 0;
        virtual void Canceled (const Base_ProgressStatus& theStatus);

        //! Notifications come only on the calling thread.
        void SetNotifyingThread();
        //! The same threads as another observer.
        void SetNotifyingThread (const Observer& theOther);
        //! Notifications come on any thread.
        void SetAllNotifyingThreads();

        bool CanBeNotifiedFromThisThread() const;

    private:
        pthread_t myThread;
        bool      myIsAnyThread;
    };

    //! External cancellation, asked by WasCanceled().
    class VELTO_EXPORT CancellationChecker
    {
    public:
        virtual ~CancellationChecker();
        virtual bool operator()() const = 0;
    };

    Base_ProgressStatus();
    explicit Base_ProgressStatus (const std::shared_ptr<internal::Base_ProgressStatusImpl>& theImpl);
    Base_ProgressStatus (const Base_ProgressStatus& theOther);
    Base_ProgressStatus& operator= (const Base_ProgressStatus& theOther);
    ~Base_ProgressStatus();

    //! The value of the root range, 0 to 100.
    float Value() const;

    //! theValueThreshold in units of 0..100; theTimeThreshold in ms of
    //! processor time, 0 for no time limit.
    void Register (Observer& theObserver, float theValueThreshold = 0.1f, unsigned int theTimeThreshold = 20) const;
    void Unregister (const Observer& theObserver) const;

    //! The checker must outlive its use.
    void SetCancellationChecker (const CancellationChecker& theChecker) const;
    void RemoveCancellationChecker() const;

    void Cancel() const;
    bool WasCanceled() const;

    bool operator== (const Base_ProgressStatus& theOther) const { return myImpl == theOther.myImpl; }
    bool operator!= (const Base_ProgressStatus& theOther) const { return myImpl != theOther.myImpl; }

    const std::shared_ptr<internal::Base_ProgressStatusImpl>& Impl() const { return myImpl; }

private:
    std::shared_ptr<internal::Base_ProgressStatusImpl> myImpl;
};

} // namespace velto

#endif
