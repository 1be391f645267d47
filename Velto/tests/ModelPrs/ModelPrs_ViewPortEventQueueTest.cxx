// The viewport's event queue: drags merged to one update per frame, input
// dropped while the camera is animated, and the order the kernel relies on.

#include "ModelPrs_ViewPortTestBackend.hxx"

#include <gtest/gtest.h>

#include <thread>

using namespace ModelPrsTest;

namespace {

// The position defaults to the origin so that kinds without coordinates can be posted with the
// same helper. The kind is a plain int, which lets a test post numbers that have no enumerator.
void QueuePost (RecordingBackend& theBackend, int theKind, double theX = 0., double theY = 0.)
{
    // The payload type has to match the one RecordingBackend::ProcessEvent asks for, or the
    // recorded point would stay at its default.
    theBackend.AddEvent (ModelPrs_ViewPortEvent (
        theKind, std::make_shared<ModelPrs_OneValueEventImpl<ModelData_Point2d>> (ModelData_Point2d (theX, theY))));
}

} // namespace

TEST (ModelPrs_ViewPortEventQueue, TenThousandMovesBecomeOne)
{
    RecordingBackend aBackend;
    for (int i = 1; i <= 10000; ++i) {
        // Each position differs from the others, so the surviving event shows which post won:
        // after i = 10000 it must be (10000, 20000).
        QueuePost (aBackend, ModelPrs_VPE_Pan, i, 2 * i);
    }
    EXPECT_TRUE (aBackend.ProcessEvents (false));
    // The size is asserted, not just expected, because the next lines index element 0.
    ASSERT_EQ (aBackend.Events.size(), 1u);
    EXPECT_EQ (aBackend.Events[0].Kind, ModelPrs_VPE_Pan);
    EXPECT_EQ (aBackend.Events[0].Point.X(), 10000.);
    EXPECT_EQ (aBackend.Events[0].Point.Y(), 20000.);
    // Only the recording is emptied here. The queue itself was already drained by ProcessEvents,
    // which the next call shows by returning false.
    aBackend.Clear();
    EXPECT_FALSE (aBackend.ProcessEvents (false)); // empty queue
    EXPECT_TRUE (aBackend.Events.empty());
}

// Each row posts a list of kinds with X values, runs one batch and compares what was dispatched,
// in order. In the second row the pan to 1 is replaced by the pan to 2, kinds 14 and 16 go
// straight out, and the held move-to and pan follow at the end.
TEST (ModelPrs_ViewPortEventQueue, BatchOrders)
{
    struct Case
    {
        const char*                         Name;
        std::vector<std::pair<int, double>> Posted; // kind, x
        // Passed to ProcessEvents as the camera state for the whole batch; it does not change
        // between the events of a row.
        bool                                Animating;
        std::vector<std::pair<int, double>> Expected;
    };
    const Case THE_CASES[] = {
        {"a begin flushes the pending continuation first",
         {{3, 1.}, {4, 2.}, {5, 3.}}, false, {{3, 1.}, {4, 2.}, {5, 3.}}},
        {"camera commands before the pending drag, move-to first at the end",
         {{1, 7.}, {3, 1.}, {14, 0.}, {3, 2.}, {16, 0.}}, false, {{14, 0.}, {16, 0.}, {1, 7.}, {3, 2.}}},
        {"a move to the origin counts as none", {{1, 5.}, {1, 0.}}, false, {}},
        {"animating drops input, keeps settings", {{1, 5.}, {2, 1.}, {3, 2.}, {10, 1.}, {14, 0.}, {15, 0.}, {29, 0.}, {30, 0.}},
         true, {{15, 0.}, {29, 0.}, {30, 0.}}},
        {"animating: a camera view still goes, after the flush", {{3, 4.}, {17, 0.}}, true, {{17, 0.}}},
        {"unknown kinds go at once", {{3, 4.}, {42, 0.}, {0, 0.}}, false, {{42, 0.}, {0, 0.}, {3, 4.}}},
    };
    for (const Case& aCase : THE_CASES) {
        RecordingBackend aBackend;
        // Y is always 0 here, so a row with X equal to 0 is an event at the origin. That is what
        // the third row relies on: its move to 0 replaces the move to 5, and then nothing is left
        // to send.
        for (const auto& anEvent : aCase.Posted) {
            QueuePost (aBackend, anEvent.first, anEvent.second, 0.);
        }
        const bool aRedraw = aBackend.ProcessEvents (aCase.Animating);
        std::vector<std::pair<int, double>> aGot;
        for (const Dispatched& anEvent : aBackend.Events) {
            aGot.push_back ({anEvent.Kind, anEvent.Point.X()});
        }
        EXPECT_EQ (aGot, aCase.Expected) << aCase.Name;
        // A redraw is due when something was dispatched, and also whenever the camera is animated,
        // since the next frame has to be drawn anyway. The third row is the one that expects
        // false.
        EXPECT_EQ (aRedraw, aCase.Animating || !aCase.Expected.empty()) << aCase.Name;
    }
}

// Bands are merged like drags, but they survive an animated camera. Four posts give two
// dispatches: the bands to 2 and 3 collapse to 3, the area fit pushes that one out, and the band
// to 9 goes at the end of the batch.
TEST (ModelPrs_ViewPortEventQueue, RubberBandKeptUntilEndOrFitArea)
{
    RecordingBackend aBackend;
    auto aBand = [&] (double theX) {
        aBackend.AddEvent (ModelPrs_ViewPortEvent (
            ModelPrs_VPE_RubberBand, std::make_shared<ModelPrs_TwoPointEventImpl> (ModelData_Point2d (1., 1.), ModelData_Point2d (theX, 5.))));
    };
    aBand (2.);
    aBand (3.);
    aBackend.AddEvent (ModelPrs_ViewPortEvent (
        ModelPrs_VPE_FitArea, std::make_shared<ModelPrs_FitAreaEventImpl> (ModelData_Point2d (1., 1.), ModelData_Point2d (3., 5.), true)));
    aBand (9.);
    aBackend.ProcessEvents (true);
    // While animating the area fit itself is dropped, but it still flushes the band.
    ASSERT_EQ (aBackend.Kinds(), std::vector<int> ({26, 26}));
    // Raw is read because Dispatched keeps only a single-point payload, while a band carries two
    // points.
    EXPECT_EQ (ModelPrs_EventData<ModelPrs_TwoPointEventImpl> (aBackend.Raw[0])->Second.X(), 3.);
    EXPECT_EQ (ModelPrs_EventData<ModelPrs_TwoPointEventImpl> (aBackend.Raw[1])->Second.X(), 9.);
}

// An event posted while a batch is being carried out waits for the next one.
TEST (ModelPrs_ViewPortEventQueue, PostedDuringProcessingWaits)
{
    // Handling a fit-all posts another one, so a loop that ran until the queue was empty would
    // never end. ProcessEvents has to work on the batch it found when it was called.
    struct ReentrantBackend : public RecordingBackend
    {
        bool ProcessEvent (const ModelPrs_ViewPortEvent& theEvent) override
        {
            RecordingBackend::ProcessEvent (theEvent);
            if (theEvent.Kind == ModelPrs_VPE_FitAll) {
                FitAll (false);
            }
            return true;
        }
    } aBackend;
    aBackend.FitAll (false);
    aBackend.ProcessEvents (false);
    EXPECT_EQ (aBackend.Kinds(), std::vector<int> ({14}));
    aBackend.ProcessEvents (false);
    EXPECT_EQ (aBackend.Kinds(), std::vector<int> ({14, 14}));
}

// Fit-all events are not merged, so the number dispatched must equal the number posted. Only the
// posting runs on the second thread; the recording is filled by ProcessEvents on this one, so the
// vectors need no lock.
TEST (ModelPrs_ViewPortEventQueue, PostsFromAnotherThreadAreNotLost)
{
    RecordingBackend aBackend;
    std::thread      aPoster ([&]() {
        for (int i = 0; i < 5000; ++i) {
            aBackend.FitAll (false);
        }
    });
    size_t aSeen = 0;
    // These calls race with the poster on purpose and may each find any number of events,
    // including none. Nothing is checked until the thread has ended.
    for (int i = 0; i < 100; ++i) {
        aBackend.ProcessEvents (false);
    }
    aPoster.join();
    // Picks up what was posted after the last call of the loop. It must come after join, or late
    // posts could still be missing from the count.
    aBackend.ProcessEvents (false);
    aSeen = aBackend.Events.size();
    EXPECT_EQ (aSeen, 5000u);
}
