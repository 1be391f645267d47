/*
 * Implements the shared state behind status handles: per-thread stacks of open scopes, observers
 * of the root range, and a cancellation flag. Copies of a handle share one implementation, which
 * completes its root range when the last owner goes. Value changes and completion reach observers
 * from the root range through adapters, while cancellation goes straight through the list of
 * adapters. In both cases an observer is called on the thread that caused the event, and only if
 * it accepts that thread.
 */
#include <Base_ProgressStatus.hxx>

#include <Base_ProgressScope.hxx>
#include <Base_ProgressStatusImpl.hxx>

#include <algorithm>

namespace velto {

namespace internal {

// ---- ScopeManager ----

Base_ProgressStatusImpl::ScopeManager::Stack& Base_ProgressStatusImpl::ScopeManager::Local()
{
    const std::thread::id aThis  = std::this_thread::get_id();
    std::thread::id       anOwner = myOwner.load (std::memory_order_acquire);
    if (anOwner == aThis) {
        return myOwnerStack;
    }
    // The first thread to come claims the owner stack, even by just asking for Top(), and keeps it
    // for the life of the status. A default thread id means no owner yet; a failed exchange means
    // another thread has claimed it, so this one goes on to the table.
    if (anOwner == std::thread::id() && myOwner.compare_exchange_strong (anOwner, aThis, std::memory_order_acq_rel)) {
        return myOwnerStack;
    }
    ThreadStacks* anOthers = myOthers.load (std::memory_order_acquire);
    if (anOthers == nullptr) {
        ThreadStacks* aNew = new ThreadStacks();
        if (myOthers.compare_exchange_strong (anOthers, aNew, std::memory_order_acq_rel)) {
            anOthers = aNew;
        } else {
            delete aNew; // another thread made it first: anOthers is that one
        }
    }
    return anOthers->local();
}

Base_ProgressStatusImpl::ScopeManager::~ScopeManager()
{
    // Null when no second thread came, which delete accepts.
    delete myOthers.load (std::memory_order_acquire);
}

Base_ProgressScope* Base_ProgressStatusImpl::ScopeManager::Top()
{
    Stack& aStack = Local();
    return aStack.empty() ? nullptr : aStack.back();
}

void Base_ProgressStatusImpl::ScopeManager::Push (Base_ProgressScope* theScope)
{
    Local().push_back (theScope);
}

void Base_ProgressStatusImpl::ScopeManager::Pop (Base_ProgressScope* theScope)
{
    Stack& aStack = Local();
    if (!aStack.empty() && aStack.back() == theScope) {
        aStack.pop_back();
        return;
    }
    // Closed out of order or on another thread: forget it wherever it is,
    // rather than leave a dangling parent for later scopes.
    const auto aForget = [theScope] (Stack& theStack) {
        // With A and then B on the stack and A closed first, the top is B, so A is found here and
        // erased while B stays.
        const auto anIt = std::find (theStack.begin(), theStack.end(), theScope);
        if (anIt == theStack.end()) {
            return false;
        }
        theStack.erase (anIt);
        return true;
    };
    if (aForget (myOwnerStack)) {
        return;
    }
    if (ThreadStacks* anOthers = myOthers.load (std::memory_order_acquire)) {
        for (Stack& aStackOfThread : *anOthers) {
            if (aForget (aStackOfThread)) {
                return;
            }
        }
    }
}

// ---- StatusObserverAdapter ----

void Base_ProgressStatusImpl::StatusObserverAdapter::ChangedValue (const Base_ProgressRange&)
{
    // A notification on a thread the observer does not accept is dropped, not queued.
    if (myObserver.CanBeNotifiedFromThisThread()) {
        myObserver.ChangedValue (myStatus->StatusHandle());
    }
}

void Base_ProgressStatusImpl::StatusObserverAdapter::Completed (const Base_ProgressRange&)
{
    if (myObserver.CanBeNotifiedFromThisThread()) {
        myObserver.Completed (myStatus->StatusHandle());
    }
}

// ---- Base_ProgressStatusImpl ----

Base_ProgressStatusImpl::~Base_ProgressStatusImpl()
{
    // Completed while the observers and the status are still whole.
    myRoot.Complete();
}

// The shared pointer is built with an empty owner, so it points at this status without counting as
// a reference. That makes it usable from the destructor, but a copy kept by an observer does not
// keep the status alive. It still compares equal to ordinary handles, as the comparison is by
// address.
Base_ProgressStatus Base_ProgressStatusImpl::StatusHandle()
{
    return Base_ProgressStatus (std::shared_ptr<Base_ProgressStatusImpl> (std::shared_ptr<Base_ProgressStatusImpl>(), this));
}

// The list owns the adapter and the range gets its bare pointer, so both must be changed together.
// The observer is held by reference and must outlive its registration. Registering it twice makes
// two adapters, each notified.
void Base_ProgressStatusImpl::Register (Base_ProgressStatus::Observer& theObserver, float theValueThreshold,
                                        unsigned int theTimeThreshold)
{
    std::shared_ptr<StatusObserverAdapter> anAdapter = std::make_shared<StatusObserverAdapter> (theObserver, this);
    myObservers.push_back (anAdapter);
    myRoot.Register (anAdapter.get(), theValueThreshold, static_cast<float> (theTimeThreshold));
}

// Matches by address through the whole list, so an observer registered twice is removed entirely.
void Base_ProgressStatusImpl::Unregister (const Base_ProgressStatus::Observer& theObserver)
{
    for (auto anIt = myObservers.begin(); anIt != myObservers.end();) {
        if (&(*anIt)->Observer() == &theObserver) {
            // The range must drop its pointer before the erase can free the adapter.
            myRoot.Unregister (anIt->get());
            anIt = myObservers.erase (anIt);
        } else {
            ++anIt;
        }
    }
}

void Base_ProgressStatusImpl::notifyCanceled()
{
    const Base_ProgressStatus aHandle = StatusHandle();
    for (const std::shared_ptr<StatusObserverAdapter>& anAdapter : myObservers) {
        if (anAdapter->Observer().CanBeNotifiedFromThisThread()) {
            anAdapter->Observer().Canceled (aHandle);
        }
    }
}

void Base_ProgressStatusImpl::Cancel()
{
    bool anExpected = false;
    // The exchange succeeds once, so cancellation is announced once however many threads ask for
    // it; the flag is not set back.
    if (myIsCanceled.compare_exchange_strong (anExpected, true)) {
        notifyCanceled();
    }
}

bool Base_ProgressStatusImpl::WasCanceled()
{
    if (myIsCanceled.load()) {
        return true;
    }
    // A true answer is kept by Cancel(), so the checker is not asked again, and observers are told
    // on the thread that called here.
    if (myChecker && (*myChecker)()) {
        Cancel();
    }
    return myIsCanceled.load();
}

} // namespace internal

// ---- Observer ----

Base_ProgressStatus::Observer::Observer()
    : myThread (pthread_self()), myIsAnyThread (false)
{}

// The copy keeps the thread of the original, not the one making the copy.
Base_ProgressStatus::Observer::Observer (const Observer& theOther)
    : myThread (theOther.myThread), myIsAnyThread (theOther.myIsAnyThread)
{}

Base_ProgressStatus::Observer& Base_ProgressStatus::Observer::operator= (const Observer& theOther)
{
    myThread      = theOther.myThread;
    myIsAnyThread = theOther.myIsAnyThread;
    return *this;
}

Base_ProgressStatus::Observer::~Observer()
{}

void Base_ProgressStatus::Observer::Canceled (const Base_ProgressStatus&)
{}

void Base_ProgressStatus::Observer::SetNotifyingThread()
{
    myThread      = pthread_self();
    myIsAnyThread = false;
}

void Base_ProgressStatus::Observer::SetNotifyingThread (const Observer& theOther)
{
    myThread      = theOther.myThread;
    myIsAnyThread = theOther.myIsAnyThread;
}

void Base_ProgressStatus::Observer::SetAllNotifyingThreads()
{
    // myThread stays as it was but is ignored while this flag is set.
    myIsAnyThread = true;
}

bool Base_ProgressStatus::Observer::CanBeNotifiedFromThisThread() const
{
    return myIsAnyThread || pthread_equal (myThread, pthread_self()) != 0;
}

Base_ProgressStatus::CancellationChecker::~CancellationChecker()
{}

// ---- Base_ProgressStatus ----

Base_ProgressStatus::Base_ProgressStatus()
    : myImpl (std::allocate_shared<internal::Base_ProgressStatusImpl> (Base_Allocator<internal::Base_ProgressStatusImpl>()))
{}

Base_ProgressStatus::Base_ProgressStatus (const std::shared_ptr<internal::Base_ProgressStatusImpl>& theImpl)
    : myImpl (theImpl)
{}

Base_ProgressStatus::Base_ProgressStatus (const Base_ProgressStatus& theOther)
    : myImpl (theOther.myImpl)
{}

Base_ProgressStatus& Base_ProgressStatus::operator= (const Base_ProgressStatus& theOther)
{
    myImpl = theOther.myImpl;
    return *this;
}

// Letting go of the last owner completes the root range, which can still call registered
// observers.
Base_ProgressStatus::~Base_ProgressStatus()
{}

float Base_ProgressStatus::Value() const
{
    return myImpl->RootRange().Value();
}

void Base_ProgressStatus::Register (Observer& theObserver, float theValueThreshold, unsigned int theTimeThreshold) const
{
    myImpl->Register (theObserver, theValueThreshold, theTimeThreshold);
}

void Base_ProgressStatus::Unregister (const Observer& theObserver) const
{
    myImpl->Unregister (theObserver);
}

// Keeps one address, so a second checker replaces the first.
void Base_ProgressStatus::SetCancellationChecker (const CancellationChecker& theChecker) const
{
    myImpl->SetChecker (&theChecker);
}

void Base_ProgressStatus::RemoveCancellationChecker() const
{
    myImpl->SetChecker (nullptr);
}

void Base_ProgressStatus::Cancel() const
{
    myImpl->Cancel();
}

// Although const, this may run the checker and notify observers, as the state lies behind the
// shared pointer.
bool Base_ProgressStatus::WasCanceled() const
{
    return myImpl->WasCanceled();
}

} // namespace velto
