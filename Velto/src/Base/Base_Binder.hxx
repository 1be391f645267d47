#ifndef _Base_Binder_HeaderFile
#define _Base_Binder_HeaderFile

#include <Base_IntrusiveTransient.hxx>
#include <Base_Macro.hxx>

#include <Message_Gravity.hxx>
#include <NCollection_List.hxx>
#include <Standard_Transient.hxx>
#include <TCollection_ExtendedString.hxx>

#include <boost/intrusive_ptr.hpp>
#include <tbb/spin_mutex.h>

#include <atomic>
#include <cstdint>

namespace velto {
namespace internal {

class Base_BinderThread;

//! The record a generator keeps for one source entity: the converted result,
//! the messages raised about the source (one list per gravity) and the state
//! that lets exactly one thread convert the source while others wait for it.
//!
//! The binder's mutex guards the message lists, the claim of a free binder and
//! every write of the result outside a conversion; callers also hold it while
//! they attach a shared result to a compound, since attaching marks the shape.
class VELTO_EXPORT Base_Binder : public Standard_Transient
{
public:
    //! Conversion states; a binder only moves forward through them.
    enum StateType : uint8_t
    {
        Free       = 0,
        InProgress = 1,
        Done       = 2
    };

    typedef NCollection_List<TCollection_ExtendedString> MessageList;
    typedef tbb::spin_mutex                              Mutex;

    class ProgressScopedLock;
    class ActingScope;

    Base_Binder();

    ~Base_Binder() override;

    //! The result for one more consumer, by the class's sharing policy. The
    //! plain binder hands out the stored result itself.
    virtual opencascade::handle<Standard_Transient> ShareResult();

    //! The stored result. Read it once the state is done.
    const opencascade::handle<Standard_Transient>& Result() const { return myResult; }

    //! The current state (Free, InProgress or Done).
    StateType State() const
    {
        return static_cast<StateType> (myState.load (std::memory_order_acquire) & THE_STATE_MASK);
    }

    bool IsDone() const { return State() == Done; }

    bool HasMessages (Message_Gravity theGravity) const;

    //! The messages of one gravity in the order of adding; a shared empty list
    //! when there are none. Meant for the end of a job.
    const MessageList& Messages (Message_Gravity theGravity) const;

    //! Appends a message. Does not lock: callers hold Base_Binder::GetMutex().
    void AddMessage (Message_Gravity theGravity, const TCollection_ExtendedString& theText);

    Mutex& GetMutex() const { return myMutex; }

    //! Stores the result of the conversion this thread claimed and marks the
    //! binder done, releasing every thread that waits for it. A result bound
    //! meanwhile by Bind() stays: done is final.
    void Finish (const opencascade::handle<Standard_Transient>& theResult);

    //! Records a result without conversion: under the mutex the result is set
    //! and the binder becomes done.
    void Bind (const opencascade::handle<Standard_Transient>& theResult);

    DEFINE_STANDARD_RTTIEXT (Base_Binder, Standard_Transient)

private:
    Base_Binder (const Base_Binder&) = delete;
    Base_Binder& operator= (const Base_Binder&) = delete;

    //! Sets the state to done and wakes the threads parked on this binder.
    void markDone();

    friend class ProgressScopedLock;
    friend class ActingScope;
    friend class Base_BinderThread;

    // Set on the state byte by a thread that blocks on the binder, so that
    // finishing a binder nobody sleeps on costs no system call.
    static const uint8_t THE_PARKED_FLAG = 4;
    static const uint8_t THE_STATE_MASK  = 3;

    opencascade::handle<Standard_Transient> myResult;
    MessageList**                           myMessages;
    std::atomic<uint8_t>                    myState;
    mutable Mutex                           myMutex;
    //! The thread that converts the binder while it is in progress; lets a
    //! waiting thread see that it would wait for itself.
    std::atomic<Base_BinderThread*>         myOwner;
    //! The owner's count of claims when it claimed this binder.
    std::atomic<uint64_t>                   myOwnerClaim;
};

//! A conversion lock on one binder, kept on the stack of the pasting thread.
//! Waiting spins with a short back-off, then yields, then blocks, so that a
//! long conversion on another thread does not cost the waiter a core.
//! A wait that could never end (the binder is converted by this thread
//! itself, directly or through a chain of threads that wait for each other,
//! as a cyclic entity graph causes) is given up: IsCyclic() then answers true
//! and the state stays in progress.
class VELTO_EXPORT Base_Binder::ProgressScopedLock
{
public:
    explicit ProgressScopedLock (Base_Binder& theBinder);

    ~ProgressScopedLock() {}

    //! Returns when the state is done, or when waiting would never end.
    void Wait();

    //! True when this thread claimed the free binder for conversion; false
    //! when the binder was not free, after waiting until it is done.
    bool Upgrade();

    //! The binder's state as this lock last saw it.
    StateType State() const { return myState; }

    //! True when a wait was given up because it would never end.
    bool IsCyclic() const { return myIsCyclic; }

private:
    ProgressScopedLock (const ProgressScopedLock&) = delete;
    ProgressScopedLock& operator= (const ProgressScopedLock&) = delete;

    Base_Binder& myBinder;
    StateType    myState;
    bool         myIsCyclic;
};

//! Makes the calling thread act for another thread while it lives. A thread
//! that converts a binder and hands parts of that conversion to other threads
//! (a parallel loop it waits for inside the thread pool, not on a binder)
//! lends them its identity: a task that then waits for a binder the thread
//! converts is seen as a cycle, as it would be on one thread, instead of
//! waiting for ever.
//!
//! Only the binders the thread claimed before it handed the tasks out count:
//! one it claims later, while it runs one of those tasks itself, is a sibling
//! task's, and is waited for as usual.
class VELTO_EXPORT Base_Binder::ActingScope
{
public:
    //! A thread as it stands when it hands out tasks.
    struct Principal
    {
        const Base_BinderThread* Thread = nullptr;
        uint64_t                 Claims = 0; //!< binders it had claimed by then
    };

    //! The calling thread, to be handed to the tasks it starts.
    static Principal CurrentThread();

    //! The calling thread acts for thePrincipal until destruction; nothing
    //! changes when thePrincipal is the calling thread itself (or null).
    explicit ActingScope (const Principal& thePrincipal);

    ~ActingScope();

private:
    ActingScope (const ActingScope&) = delete;
    ActingScope& operator= (const ActingScope&) = delete;

    Base_BinderThread* mySelf;
    Principal          myPrevious;
};

}
}

#endif
