/*
 * Checks the binders that hold a conversion result: how it is shared, how messages are kept, and
 * how threads agree on who converts. A thread makes a ProgressScopedLock on the binder and calls
 * Upgrade; true gives it the claim, which Finish ends, while in these tests false comes with a
 * result that is already there. In the counting and copying binders ShareResult counts its calls,
 * and past a limit the copying ones return copies.
 */
#include <Base_CopyBinderFactory.hxx>
#include <Base_CountBinder.hxx>
#include <Base_Geom2dBinder.hxx>
#include <Base_GeomBinder.hxx>

#include <Generator_TestTools.hxx>

#include <Geom2d_Line.hxx>
#include <Geom_Line.hxx>

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <thread>

using velto::internal::Base_Binder;
using velto::internal::Base_CopyBinderFactory;
using velto::internal::Base_CountBinder;
using velto::internal::Base_Geom2dBinder;
using velto::internal::Base_GeomBinder;

namespace Base_BinderTest {

// Each call makes a new object, so comparing pointers tells a shared result from a copy.
opencascade::handle<Standard_Transient> ALine()
{
    return new Geom_Line (gp_Pnt (1., 2., 3.), gp_Dir (0., 0., 1.));
}

// Processor time of the calling thread, in seconds.
double ThreadCpuTime()
{
    timespec aTime;
    // This clock stands still while the thread is blocked, and it must be read on the very thread
    // that is measured.
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &aTime);
    return aTime.tv_sec + aTime.tv_nsec * 1e-9;
}



TEST (Base_Binder, CopyBinderHandsOutCopiesBeyondItsLimit)
{
    struct Case { uint32_t myLimit; int myShared; };
    // Limit 2 gives the stored object on calls 1 and 2 and a copy on calls 3 and 4; limit 0 copies
    // from the first call on.
    const Case THE_CASES[] = { { 0, 0 }, { 2, 2 } };
    for (const Case& aCase : THE_CASES) {
        boost::intrusive_ptr<Base_Binder> aBinder = Base_CopyBinderFactory<Base_GeomBinder> (aCase.myLimit).Create();
        ASSERT_TRUE (aBinder->IsKind (STANDARD_TYPE (Base_GeomBinder)));
        const opencascade::handle<Standard_Transient> aStored = ALine();
        aBinder->Bind (aStored);
        for (int i = 1; i <= 4; ++i) {
            const opencascade::handle<Standard_Transient> aShared = aBinder->ShareResult();
            if (i <= aCase.myShared) {
                EXPECT_EQ (aShared.get(), aStored.get()) << "limit " << aCase.myLimit << " call " << i;
            } else {
                ASSERT_FALSE (aShared.IsNull());
                EXPECT_NE (aShared.get(), aStored.get()) << "limit " << aCase.myLimit << " call " << i;
                const opencascade::handle<Geom_Line> aCopy = opencascade::handle<Geom_Line>::DownCast (aShared);
                ASSERT_FALSE (aCopy.IsNull());
                EXPECT_TRUE (aCopy->Position().Location().IsEqual (gp_Pnt (1., 2., 3.), 0.));
            }
        }
        // Calls that returned a copy count too. The cast holds because Base_GeomBinder derives
        // from Base_CountBinder.
        EXPECT_EQ (static_cast<Base_CountBinder*> (aBinder.get())->ShareCount(), 4);
        if (aCase.myLimit == 0) {
            // Only the binder and this test hold the stored object.
            EXPECT_EQ (aStored->GetRefCount(), 2);
        }
    }
}

TEST (Base_Binder, CountBinderCountsAndShares)
{
    boost::intrusive_ptr<Base_CountBinder> aBinder (new Base_CountBinder());
    EXPECT_TRUE (aBinder->ShareResult().IsNull());
    const opencascade::handle<Standard_Transient> aStored = ALine();
    aBinder->Bind (aStored);
    EXPECT_EQ (aBinder->ShareResult().get(), aStored.get());
    EXPECT_EQ (aBinder->ShareResult().get(), aStored.get());
    // The call before Bind gave null but was counted as well: 1 + 2 = 3.
    EXPECT_EQ (aBinder->ShareCount(), 3);

    // A copying binder with a null result copies nothing.
    boost::intrusive_ptr<Base_Binder> aGeom2d (new Base_Geom2dBinder (0));
    aGeom2d->Bind (nullptr);
    EXPECT_TRUE (aGeom2d->ShareResult().IsNull());
    aGeom2d = new Base_Geom2dBinder (0);
    aGeom2d->Bind (new Geom2d_Line (gp_Pnt2d (0., 0.), gp_Dir2d (1., 0.)));
    EXPECT_NE (aGeom2d->ShareResult().get(), aGeom2d->Result().get());
}

TEST (Base_Binder, KernelTypes)
{
    EXPECT_EQ (STANDARD_TYPE (Base_Binder)->Parent(), STANDARD_TYPE (Standard_Transient));
    EXPECT_EQ (STANDARD_TYPE (Base_CountBinder)->Parent(), STANDARD_TYPE (Base_Binder));
    // SubType accepts an indirect ancestor, Parent gives only the direct one: both copying binders
    // descend from Base_CountBinder, each through a direct parent of its own.
    EXPECT_TRUE (STANDARD_TYPE (Base_GeomBinder)->SubType (STANDARD_TYPE (Base_CountBinder)));
    EXPECT_TRUE (STANDARD_TYPE (Base_Geom2dBinder)->SubType (STANDARD_TYPE (Base_CountBinder)));
    EXPECT_NE (STANDARD_TYPE (Base_GeomBinder)->Parent(), STANDARD_TYPE (Base_Geom2dBinder)->Parent());
}

TEST (Base_Binder, MessagesByGravity)
{
    boost::intrusive_ptr<Base_Binder> aBinder (new Base_Binder());
    EXPECT_FALSE (aBinder->HasMessages (Message_Fail));
    EXPECT_TRUE (aBinder->Messages (Message_Fail).IsEmpty());
    aBinder->AddMessage (Message_Fail, "first");
    aBinder->AddMessage (Message_Fail, "second");
    aBinder->AddMessage (Message_Alarm, "alarm");
    EXPECT_EQ (Generator_TestTools::MessagesOf (*aBinder, Message_Fail), (std::vector<std::string> { "first", "second" }));
    EXPECT_EQ (Generator_TestTools::MessagesOf (*aBinder, Message_Alarm), (std::vector<std::string> { "alarm" }));
    EXPECT_FALSE (aBinder->HasMessages (Message_Warning));
    EXPECT_TRUE (aBinder->Messages (Message_Warning).IsEmpty());
    // Messages returns a reference, so equal addresses mean that gravities without messages get
    // one common list.
    EXPECT_EQ (&aBinder->Messages (Message_Warning), &aBinder->Messages (Message_Trace)) << "one shared empty list";
}

TEST (Base_Binder, LockOnADoneBinderDoesNotWait)
{
    boost::intrusive_ptr<Base_Binder> aBinder (new Base_Binder());
    aBinder->Bind (ALine());
    Base_Binder::ProgressScopedLock aLock (*aBinder);
    EXPECT_EQ (aLock.State(), Base_Binder::Done);
    // Bind has made the binder Done, so there is nothing left to claim; true would tell the caller
    // to convert again.
    EXPECT_FALSE (aLock.Upgrade());
    EXPECT_EQ (aLock.State(), Base_Binder::Done);
    EXPECT_FALSE (aLock.IsCyclic());
}

TEST (Base_Binder, UpgradeAfterAnotherThreadClaimedWaitsForItsResult)
{
    boost::intrusive_ptr<Base_Binder> aBinder (new Base_Binder());
    const opencascade::handle<Standard_Transient> aResult = ALine();
    std::atomic<bool> isClaimed (false);
    std::thread aConverter ([&] {
        Base_Binder::ProgressScopedLock aLock (*aBinder);
        ASSERT_TRUE (aLock.Upgrade());
        // Set only after the claim, so the main thread cannot take it first. The sleep then keeps
        // the binder in progress while the main thread asks for it.
        isClaimed = true;
        std::this_thread::sleep_for (std::chrono::milliseconds (50));
        aBinder->Finish (aResult);
    });
    while (!isClaimed) {
        std::this_thread::yield();
    }
    Base_Binder::ProgressScopedLock aLock (*aBinder);
    // The wait may fall in the constructor or in Upgrade; either way, false tells this thread to
    // use the result and not to convert.
    EXPECT_FALSE (aLock.Upgrade());
    EXPECT_EQ (aLock.State(), Base_Binder::Done);
    EXPECT_EQ (aBinder->Result().get(), aResult.get());
    aConverter.join();
}

TEST (Base_Binder, UpgradeWaitsForTheMutexOfAFreeBinder)
{
    boost::intrusive_ptr<Base_Binder> aBinder (new Base_Binder());
    std::atomic<bool> isLocked (false);
    std::thread aMessenger ([&] {
        Base_Binder::Mutex::scoped_lock aGuard (aBinder->GetMutex());
        // The mutex is held but nothing is claimed, so Upgrade on the main thread has to wait for
        // the mutex and then still succeed.
        isLocked = true;
        std::this_thread::sleep_for (std::chrono::milliseconds (20));
        aBinder->AddMessage (Message_Info, "while locked");
    });
    while (!isLocked) {
        std::this_thread::yield();
    }
    Base_Binder::ProgressScopedLock aLock (*aBinder);
    EXPECT_TRUE (aLock.Upgrade());
    EXPECT_EQ (aBinder->State(), Base_Binder::InProgress);
    aMessenger.join();
    EXPECT_TRUE (aBinder->HasMessages (Message_Info));
    // Ends the claim taken by Upgrade; a null result is accepted.
    aBinder->Finish (nullptr);
}

// Waiting for a long conversion blocks instead of spinning: on an
// oversubscribed machine the waiter must leave the core to the converter.
TEST (Base_Binder, LongWaitCostsLittleProcessorTime)
{
    boost::intrusive_ptr<Base_Binder> aBinder (new Base_Binder());
    {
        // The claim outlasts this lock: the binder stays in progress after the scope ends, until
        // Finish is called on it.
        Base_Binder::ProgressScopedLock aClaim (*aBinder);
        ASSERT_TRUE (aClaim.Upgrade());
    }
    const std::chrono::milliseconds aWait (400);
    double aCpu = 0.;
    std::thread aWaiter ([&] {
        const double aStart = ThreadCpuTime();
        Base_Binder::ProgressScopedLock aLock (*aBinder);
        // The waiter never calls Upgrade: its wait is over by the time State is read.
        EXPECT_EQ (aLock.State(), Base_Binder::Done);
        aCpu = ThreadCpuTime() - aStart;
    });
    std::this_thread::sleep_for (aWait);
    aBinder->Finish (ALine());
    aWaiter.join();
    // Half of the 0.4 s wait is 0.2 s, while a spinning waiter would use close to 0.4 s. The join
    // before this line makes it valid to read aCpu here.
    EXPECT_LT (aCpu, 0.5 * 0.4) << "the waiter spun for most of the wait";
}

}
