// Observers of scene changes: the notifier is used by viewports on the GUI
// thread while the scene's event thread notifies, so removal must be final.

#include <ModelPrs_InteractiveEventNotifyer.hxx>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

using velto::internal::ModelPrs_InteractiveEvent;
using velto::internal::ModelPrs_InteractiveEventNotifyer;
using velto::internal::ModelPrs_InteractiveEventObserver;

namespace {

// Counts its calls. The type given to the base decides which events reach it: in these tests an
// observer of type 2 hears event 2 but not event 1.
class NotifyCountingObserver : public ModelPrs_InteractiveEventObserver
{
public:
    explicit NotifyCountingObserver (int theType) : ModelPrs_InteractiveEventObserver (theType) {}
    void Notify (const ModelPrs_InteractiveEvent&) override { ++Calls; }
    // Atomic because in the last test one thread raises it while another reads it.
    std::atomic<int> Calls {0};
};

// The reference count lives in the object itself, so a new owner can be made from a raw pointer,
// even from "this".
typedef boost::intrusive_ptr<NotifyCountingObserver> NotifyCountingPtr;

} // namespace

TEST (ModelPrs_InteractiveEventNotifyer, TypesDuplicatesAndUnknownObservers)
{
    ModelPrs_InteractiveEventNotifyer aNotifier;
    NotifyCountingPtr aSelection = velto::internal::make_intrusive<NotifyCountingObserver> (1);
    NotifyCountingPtr aScene     = velto::internal::make_intrusive<NotifyCountingObserver> (2);
    aNotifier.RegisterObserver (aSelection);
    // A repeated registration must add nothing: event 1 is counted once below, and a single
    // UnregisterObserver is enough to remove the observer.
    aNotifier.RegisterObserver (aSelection);
    aNotifier.RegisterObserver (aScene);
    // A null must not enter the list, or the passes below would have to call through it.
    aNotifier.RegisterObserver (nullptr);
    // Same type as aScene but another object. Removal goes by identity, so aScene must still be
    // called for event 2.
    aNotifier.UnregisterObserver (velto::internal::make_intrusive<NotifyCountingObserver> (2)); // never registered

    aNotifier.NotifyObservers (ModelPrs_InteractiveEvent (1));
    EXPECT_EQ (aSelection->Calls, 1);
    EXPECT_EQ (aScene->Calls, 0);
    aNotifier.NotifyObservers (ModelPrs_InteractiveEvent (2));
    EXPECT_EQ (aSelection->Calls, 1);
    EXPECT_EQ (aScene->Calls, 1);

    aNotifier.UnregisterObserver (aSelection);
    aNotifier.NotifyObservers (ModelPrs_InteractiveEvent (1));
    EXPECT_EQ (aSelection->Calls, 1);
    EXPECT_FALSE (aNotifier.IsRegistered (aSelection));
}

TEST (ModelPrs_InteractiveEventNotifyer, KeepsRegisteredObserversAlive)
{
    ModelPrs_InteractiveEventNotifyer aNotifier;
    NotifyCountingPtr anObserver = velto::internal::make_intrusive<NotifyCountingObserver> (2);
    // The raw pointer stays valid after the reset only because the notifier holds a reference of
    // its own.
    NotifyCountingObserver* aRaw = anObserver.get();
    aNotifier.RegisterObserver (anObserver);
    anObserver.reset();
    // Exactly one reference is left, the notifier's, so the repeated use of the raw pointer below
    // is covered by it alone.
    EXPECT_EQ (aRaw->RefCount(), 1);
    aNotifier.NotifyObservers (ModelPrs_InteractiveEvent (2));
    EXPECT_EQ (aRaw->Calls, 1);
}

// An observer that takes another one off the list during the same pass: the
// other is not called after its removal.
TEST (ModelPrs_InteractiveEventNotifyer, RemovalFromNotifyIsFinal)
{
    struct Remover : public ModelPrs_InteractiveEventObserver
    {
        Remover (ModelPrs_InteractiveEventNotifyer& theNotifier) : ModelPrs_InteractiveEventObserver (2), Notifier (theNotifier) {}
        void Notify (const ModelPrs_InteractiveEvent&) override
        {
            // Runs inside a notification pass, so the notifier must accept removals from within
            // Notify; waiting here for the pass to end would wait forever.
            Notifier.UnregisterObserver (Victim);
            // Takes itself off while its own Notify is running; the test's aRemover pointer keeps
            // the object alive meanwhile.
            Notifier.UnregisterObserver (this);
        }
        ModelPrs_InteractiveEventNotifyer&                         Notifier;
        boost::intrusive_ptr<ModelPrs_InteractiveEventObserver> Victim;
    };
    ModelPrs_InteractiveEventNotifyer aNotifier;
    boost::intrusive_ptr<Remover> aRemover = velto::internal::make_intrusive<Remover> (aNotifier);
    NotifyCountingPtr aVictim = velto::internal::make_intrusive<NotifyCountingObserver> (2);
    aRemover->Victim = aVictim;
    // Registered first so that its turn comes first. If the victim were called before it, the
    // count below would be 1 instead of 0.
    aNotifier.RegisterObserver (aRemover);
    aNotifier.RegisterObserver (aVictim);
    aNotifier.NotifyObservers (ModelPrs_InteractiveEvent (2));
    EXPECT_EQ (aVictim->Calls, 0);
    EXPECT_FALSE (aNotifier.IsRegistered (aRemover));
}

// Another thread unregisters while notifications run: after Unregister has
// returned, the observer's count never moves again.
TEST (ModelPrs_InteractiveEventNotifyer, NoCallAfterUnregisterFromAnotherThread)
{
    ModelPrs_InteractiveEventNotifyer aNotifier;
    std::atomic<bool>                 aStop (false);
    // Sends passes without a pause, so that each round below has a good chance of meeting one in
    // progress.
    std::thread aNotifying ([&]() {
        while (!aStop) {
            aNotifier.NotifyObservers (ModelPrs_InteractiveEvent (2));
        }
    });
    for (int i = 0; i < 200; ++i) {
        NotifyCountingPtr anObserver = velto::internal::make_intrusive<NotifyCountingObserver> (2);
        aNotifier.RegisterObserver (anObserver);
        std::this_thread::yield();
        aNotifier.UnregisterObserver (anObserver);
        // Read only after UnregisterObserver has returned. A call still running on the other
        // thread could raise the count later, so the removal has to wait for such a call to
        // finish.
        const int aCalls = anObserver->Calls;
        // Leaves time for a late call to show itself before the second reading.
        std::this_thread::sleep_for (std::chrono::microseconds (50));
        ASSERT_EQ (anObserver->Calls, aCalls) << "round " << i;
    }
    // The thread uses the notifier and the flag by reference, so it must be stopped and joined
    // before either goes out of scope.
    aStop = true;
    aNotifying.join();
}
