#ifndef _Base_ProgressStatusImpl_HeaderFile
#define _Base_ProgressStatusImpl_HeaderFile

#include <Base_ProgressRange.hxx>
#include <Base_ProgressStatus.hxx>

#include <tbb/enumerable_thread_specific.h>

#include <atomic>
#include <deque>
#include <list>
#include <memory>
#include <thread>

namespace velto {
class Base_ProgressScope;

namespace internal {

class VELTO_EXPORT Base_ProgressStatusImpl
{
public:
    //! Per thread, the stack of open scopes of this status.
    class VELTO_EXPORT ScopeManager
    {
    public:
        typedef std::deque<Base_ProgressScope*, Base_Allocator<Base_ProgressScope*> > Stack;

        ScopeManager() = default;
        ~ScopeManager();

        ScopeManager (const ScopeManager&) = delete;
        ScopeManager& operator= (const ScopeManager&) = delete;

        Base_ProgressScope* Top();
        void                Push (Base_ProgressScope* theScope);
        void                Pop (Base_ProgressScope* theScope);

    private:
        typedef tbb::enumerable_thread_specific<Stack> ThreadStacks;

        //! This thread's stack.
        Stack& Local();

    private:
        // The first thread to open a scope keeps its stack here, the others
        // in a thread-specific table made when a second thread comes: a
        // status used from one thread only, as most readings are, makes no
        // table, whose making sets up the threading library's allocator
        // (loading and searching its allocation library) in a process that
        // may never run a parallel loop.
        std::atomic<std::thread::id> myOwner {};
        Stack                        myOwnerStack;
        std::atomic<ThreadStacks*>   myOthers { nullptr };
    };

    //! Turns notifications of the root range into those of a status observer.
    class StatusObserverAdapter : public Base_ProgressRange::Observer
    {
    public:
        StatusObserverAdapter (Base_ProgressStatus::Observer& theObserver, Base_ProgressStatusImpl* theStatus)
            : myObserver (theObserver), myStatus (theStatus)
        {}

        StatusObserverAdapter (const StatusObserverAdapter&) = delete;
        StatusObserverAdapter& operator= (const StatusObserverAdapter&) = delete;

        void ChangedValue (const Base_ProgressRange&) override;
        void Completed (const Base_ProgressRange&) override;

        Base_ProgressStatus::Observer& Observer() const { return myObserver; }

    private:
        Base_ProgressStatus::Observer& myObserver;
        Base_ProgressStatusImpl*       myStatus;
    };

    Base_ProgressStatusImpl() : myChecker (nullptr), myIsCanceled (false) {}
    ~Base_ProgressStatusImpl();

    ScopeManager&       Scopes()    { return myScopes; }
    Base_ProgressRange& RootRange() { return myRoot; }

    void Register (Base_ProgressStatus::Observer& theObserver, float theValueThreshold, unsigned int theTimeThreshold);
    void Unregister (const Base_ProgressStatus::Observer& theObserver);

    void SetChecker (const Base_ProgressStatus::CancellationChecker* theChecker) { myChecker = theChecker; }

    void Cancel();
    bool WasCanceled();

    //! A handle that does not own the status, for notifications that run
    //! while the last owner lets go.
    Base_ProgressStatus StatusHandle();

private:
    void notifyCanceled();

private:
    ScopeManager                                                        myScopes;
    std::list<std::shared_ptr<StatusObserverAdapter>,
              Base_Allocator<std::shared_ptr<StatusObserverAdapter> > > myObservers;
    Base_ProgressRange                                                  myRoot;
    const Base_ProgressStatus::CancellationChecker*                     myChecker;
    std::atomic<bool>                                                   myIsCanceled;
};

} // namespace internal
} // namespace velto

#endif
