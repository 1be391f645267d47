#include <Base_Binder.hxx>

#include <chrono>
#include <cstdint>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (Base_Binder, Standard_Transient)

//! What other threads need to know about a thread that converts or waits:
//! the binder it is blocked on. Records are pooled and never freed, so a
//! binder's owner pointer always points at a live record.
class Base_BinderThread
{
public:
    //! The binder this thread is blocked on; guarded by the registry lock.
    const Base_Binder* myWaitingFor = nullptr;

    //! The thread this one runs a task for (see Base_Binder::ActingScope), or
    //! null, and how many binders that thread had claimed when it handed the
    //! task out; a chain, as tasks may start loops of their own.
    std::atomic<const Base_BinderThread*> myActingFor { nullptr };
    std::atomic<uint64_t>                 myActingClaims { 0 };

    //! Binders this thread has claimed; only this thread writes it.
    std::atomic<uint64_t> myClaims { 0 };

    static Base_BinderThread* Current();

    static bool IsCycle (const Base_BinderThread* theSelf, const Base_Binder* theTarget, size_t theMaxHops);

    //! Whether theBinder is held by theSelf, or by a thread theSelf acts for
    //! (directly or through a chain of tasks) since before it handed the
    //! task out: then theSelf cannot wait for it.
    static bool IsHeldFor (const Base_BinderThread* theSelf, const Base_Binder& theBinder, size_t theMaxHops);
};

namespace Base_BinderImpl {

const Base_Binder::MessageList THE_EMPTY_LIST;

const int THE_GRAVITY_COUNT = 5;

// Waiters spin with pauses 1, 2, 4, 8 and 16 times, then yield this many
// times before they block: a conversion that ends within a few microseconds
// is caught without a system call, a longer one costs the waiter no core.
const int THE_YIELD_COUNT = 16;

// Nesting of parallel loops inside conversions is shallow; a chain of
// acting threads longer than this is not followed.
const size_t THE_MAX_ACTING_HOPS = 64;

// Blocked waiters look again for a cycle this often; a cycle is normally seen
// by the last thread that joins it, this is only a safety net.
const std::chrono::milliseconds THE_PARK_TIMEOUT (50);

inline void Pause (int theCount)
{
    for (int i = 0; i < theCount; ++i) {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#elif defined(__aarch64__)
        __asm__ __volatile__ ("yield");
#else
        std::atomic_signal_fence (std::memory_order_seq_cst);
#endif
    }
}

//! All thread records and the lock over their waiting state. Made on first use
//! and never destroyed, because threads may exit after static destruction.
struct Registry
{
    std::mutex                      myLock;
    std::vector<Base_BinderThread*> myAll;
    std::vector<Base_BinderThread*> myFree;

    static Registry& Instance()
    {
        static Registry* aRegistry = new Registry();
        return *aRegistry;
    }
};

//! Gives the thread's record back to the pool when the thread ends.
struct ThreadHolder
{
    Base_BinderThread* myRecord = nullptr;

    ~ThreadHolder()
    {
        if (myRecord) {
            Registry& aReg = Registry::Instance();
            std::lock_guard<std::mutex> aLock (aReg.myLock);
            myRecord->myWaitingFor = nullptr;
            aReg.myFree.push_back (myRecord);
        }
    }
};

thread_local ThreadHolder THE_THREAD;

//! Where blocked waiters sleep: a few buckets shared by all binders, so that a
//! binder needs no operating-system object of its own.
struct ParkingBucket
{
    std::mutex              myMutex;
    std::condition_variable myCond;
};

const size_t THE_BUCKET_COUNT = 64;

ParkingBucket& BucketOf (const Base_Binder* theBinder)
{
    static ParkingBucket* aBuckets = new ParkingBucket[THE_BUCKET_COUNT];
    const size_t anAddr = reinterpret_cast<size_t> (theBinder);
    return aBuckets[(anAddr >> 4 ^ anAddr >> 10) % THE_BUCKET_COUNT];
}

}

Base_BinderThread* Base_BinderThread::Current()
{
    Base_BinderImpl::ThreadHolder& aHolder = Base_BinderImpl::THE_THREAD;
    if (aHolder.myRecord == nullptr) {
        Base_BinderImpl::Registry& aReg = Base_BinderImpl::Registry::Instance();
        std::lock_guard<std::mutex> aLock (aReg.myLock);
        if (aReg.myFree.empty()) {
            aHolder.myRecord = new Base_BinderThread();
            aReg.myAll.push_back (aHolder.myRecord);
        } else {
            aHolder.myRecord = aReg.myFree.back();
            aReg.myFree.pop_back();
        }
    }
    return aHolder.myRecord;
}

Base_Binder::ActingScope::Principal Base_Binder::ActingScope::CurrentThread()
{
    Principal aPrincipal;
    const Base_BinderThread* aSelf = Base_BinderThread::Current();
    aPrincipal.Thread = aSelf;
    aPrincipal.Claims = aSelf->myClaims.load (std::memory_order_relaxed);
    return aPrincipal;
}

Base_Binder::ActingScope::ActingScope (const Principal& thePrincipal)
    : mySelf (nullptr)
{
    Base_BinderThread* aSelf = Base_BinderThread::Current();
    if (thePrincipal.Thread == nullptr || thePrincipal.Thread == aSelf) {
        return;
    }
    mySelf              = aSelf;
    myPrevious.Thread   = aSelf->myActingFor.load (std::memory_order_relaxed);
    myPrevious.Claims   = aSelf->myActingClaims.load (std::memory_order_relaxed);
    aSelf->myActingClaims.store (thePrincipal.Claims, std::memory_order_release);
    aSelf->myActingFor.store (thePrincipal.Thread, std::memory_order_release);
}

Base_Binder::ActingScope::~ActingScope()
{
    if (mySelf) {
        mySelf->myActingFor.store (myPrevious.Thread, std::memory_order_release);
        mySelf->myActingClaims.store (myPrevious.Claims, std::memory_order_release);
    }
}

Base_Binder::Base_Binder()
    : myMessages (nullptr), myState (Free), myOwner (nullptr), myOwnerClaim (0)
{}

Base_Binder::~Base_Binder()
{
    if (myMessages) {
        for (int i = 0; i < Base_BinderImpl::THE_GRAVITY_COUNT; ++i) {
            delete myMessages[i];
        }
        delete[] myMessages;
    }
}

opencascade::handle<Standard_Transient> Base_Binder::ShareResult()
{
    return myResult;
}

bool Base_Binder::HasMessages (Message_Gravity theGravity) const
{
    const int anIndex = static_cast<int> (theGravity);
    return myMessages != nullptr && anIndex >= 0 && anIndex < Base_BinderImpl::THE_GRAVITY_COUNT
        && myMessages[anIndex] != nullptr && !myMessages[anIndex]->IsEmpty();
}

const Base_Binder::MessageList& Base_Binder::Messages (Message_Gravity theGravity) const
{
    return HasMessages (theGravity) ? *myMessages[static_cast<int> (theGravity)] : Base_BinderImpl::THE_EMPTY_LIST;
}

void Base_Binder::AddMessage (Message_Gravity theGravity, const TCollection_ExtendedString& theText)
{
    const int anIndex = static_cast<int> (theGravity);
    if (anIndex < 0 || anIndex >= Base_BinderImpl::THE_GRAVITY_COUNT) {
        return;
    }
    if (myMessages == nullptr) {
        myMessages = new MessageList*[Base_BinderImpl::THE_GRAVITY_COUNT]();
    }
    if (myMessages[anIndex] == nullptr) {
        myMessages[anIndex] = new MessageList();
    }
    myMessages[anIndex]->Append (theText);
}

void Base_Binder::markDone()
{
    const uint8_t anOld = myState.exchange (Done, std::memory_order_seq_cst);
    if (anOld & THE_PARKED_FLAG) {
        Base_BinderImpl::ParkingBucket& aBucket = Base_BinderImpl::BucketOf (this);
        {
            // Taking the bucket's mutex orders this wake-up after the waiter's
            // check of the state: it is either asleep already or sees done.
            std::lock_guard<std::mutex> aLock (aBucket.myMutex);
        }
        aBucket.myCond.notify_all();
    }
}

void Base_Binder::Finish (const opencascade::handle<Standard_Transient>& theResult)
{
    {
        Mutex::scoped_lock aLock (myMutex);
        if (State() != Done) {
            myResult = theResult;
        }
    }
    markDone();
}

void Base_Binder::Bind (const opencascade::handle<Standard_Transient>& theResult)
{
    {
        Mutex::scoped_lock aLock (myMutex);
        myResult = theResult;
    }
    markDone();
}

// Follows "binder -> thread converting it -> binder that thread is blocked
// on" from theTarget. Reaching theSelf means that every thread on the chain
// waits, directly or not, for theSelf, which waits for them: none can ever go
// on. Runs under the registry lock, so the blocked threads' records hold still
// and each keeps the binder it waits for alive.
bool Base_BinderThread::IsHeldFor (const Base_BinderThread* theSelf, const Base_Binder& theBinder, size_t theMaxHops)
{
    const Base_BinderThread* anOwner = theBinder.myOwner.load (std::memory_order_seq_cst);
    if (anOwner == nullptr) {
        return false;
    }
    const uint64_t aClaim = theBinder.myOwnerClaim.load (std::memory_order_seq_cst);
    const Base_BinderThread* aThread = theSelf;
    uint64_t aLimit = UINT64_MAX; // the thread itself: every binder it holds
    for (size_t aHop = 0; aHop <= theMaxHops && aThread != nullptr; ++aHop) {
        if (aThread == anOwner) {
            return aClaim <= aLimit;
        }
        aLimit  = aThread->myActingClaims.load (std::memory_order_acquire);
        aThread = aThread->myActingFor.load (std::memory_order_acquire);
    }
    return false;
}

bool Base_BinderThread::IsCycle (const Base_BinderThread* theSelf, const Base_Binder* theTarget, size_t theMaxHops)
{
    const Base_Binder* aBinder = theTarget;
    for (size_t aHop = 0; aHop <= theMaxHops && aBinder != nullptr; ++aHop) {
        if (aBinder->State() != Base_Binder::InProgress) {
            return false;
        }
        const Base_BinderThread* anOwner = aBinder->myOwner.load (std::memory_order_seq_cst);
        if (anOwner == nullptr) {
            return false;
        }
        if (IsHeldFor (theSelf, *aBinder, theMaxHops)) {
            return true;
        }
        aBinder = anOwner->myWaitingFor;
    }
    return false;
}

Base_Binder::ProgressScopedLock::ProgressScopedLock (Base_Binder& theBinder)
    : myBinder (theBinder), myState (theBinder.State()), myIsCyclic (false)
{
    if (myState == InProgress) {
        Wait();
    }
}

bool Base_Binder::ProgressScopedLock::Upgrade()
{
    {
        Mutex::scoped_lock aLock (myBinder.myMutex);
        if (myBinder.State() == Free) {
            Base_BinderThread* aSelf = Base_BinderThread::Current();
            const uint64_t aClaim = aSelf->myClaims.load (std::memory_order_relaxed) + 1;
            aSelf->myClaims.store (aClaim, std::memory_order_relaxed);
            myBinder.myOwnerClaim.store (aClaim, std::memory_order_seq_cst);
            myBinder.myOwner.store (aSelf, std::memory_order_seq_cst);
            myBinder.myState.store (InProgress, std::memory_order_seq_cst);
            myState = InProgress;
            return true;
        }
    }
    myState = myBinder.State();
    Wait();
    return false;
}

void Base_Binder::ProgressScopedLock::Wait()
{
    if (myState == Done || (myState = myBinder.State()) == Done) {
        return;
    }

    // The binder is being converted by this very thread: the entity refers to
    // itself, directly or through entities this thread is converting.
    // The state is read again once this thread has its record: records of
    // ended threads are reused, and the binder's owner may be the record of a
    // thread that finished the binder and ended since the state was read.
    // Such a record is handed out only after its binders are done.
    Base_BinderThread* aSelf = Base_BinderThread::Current();
    if ((myState = myBinder.State()) == Done) {
        return;
    }
    if (Base_BinderThread::IsHeldFor (aSelf, myBinder, Base_BinderImpl::THE_MAX_ACTING_HOPS)) {
        myIsCyclic = true;
        return;
    }

    for (int aCount = 1; aCount <= 16; aCount *= 2) {
        Base_BinderImpl::Pause (aCount);
        if ((myState = myBinder.State()) == Done) {
            return;
        }
    }
    for (int i = 0; i < Base_BinderImpl::THE_YIELD_COUNT; ++i) {
        std::this_thread::yield();
        if ((myState = myBinder.State()) == Done) {
            return;
        }
    }

    // Block. The thread is registered as waiting for the binder while it
    // sleeps, so that the last thread to close a cycle of waits sees it.
    Base_BinderImpl::Registry&      aReg    = Base_BinderImpl::Registry::Instance();
    Base_BinderImpl::ParkingBucket& aBucket = Base_BinderImpl::BucketOf (&myBinder);
    {
        std::lock_guard<std::mutex> aLock (aReg.myLock);
        aSelf->myWaitingFor = &myBinder;
    }
    for (;;) {
        {
            std::lock_guard<std::mutex> aLock (aReg.myLock);
            if (Base_BinderThread::IsCycle (aSelf, &myBinder, aReg.myAll.size())) {
                aSelf->myWaitingFor = nullptr;
                myIsCyclic = true;
                return;
            }
        }
        bool isDone = false;
        {
            std::unique_lock<std::mutex> aLock (aBucket.myMutex);
            for (;;) {
                uint8_t aState = myBinder.myState.load (std::memory_order_seq_cst);
                if ((aState & THE_STATE_MASK) == Done) {
                    isDone = true;
                    break;
                }
                if ((aState & THE_PARKED_FLAG) == 0
                 && !myBinder.myState.compare_exchange_weak (aState, static_cast<uint8_t> (aState | THE_PARKED_FLAG),
                                                             std::memory_order_seq_cst)) {
                    continue;
                }
                if (aBucket.myCond.wait_for (aLock, Base_BinderImpl::THE_PARK_TIMEOUT) == std::cv_status::timeout) {
                    break;
                }
            }
        }
        if (isDone) {
            break;
        }
    }
    {
        std::lock_guard<std::mutex> aLock (aReg.myLock);
        aSelf->myWaitingFor = nullptr;
    }
    myState = Done;
}

}
}
