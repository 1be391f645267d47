// The desktop benchmark's probe, preloaded (LD_PRELOAD) into the real
// desktop program: it starts with the program's Qt application and tells the
// benchmark, through the report file named in TORNAVELL_BENCH_REPORT, when
// the first frame showing the whole model was swapped, and how the GUI
// thread fared meanwhile. The program itself runs unchanged.
//
// Without TORNAVELL_BENCH_IMPORT the model is the file on the program's
// command line and the report gives the time of that frame ("frame").
// With it the probe waits for the start page, lets the program settle, and
// imports that file itself; the report then gives the time from the call of
// the import to the frame ("seconds"), the peak resident memory added
// meanwhile, and the gaps between the events the GUI thread handled in that
// time. An event filter on the application takes the time each event of the
// GUI thread starts; a precise 1 ms timer on the GUI thread keeps an idle
// thread handling events, so that a gap longer than a few milliseconds is the
// thread busy with one event (or held by the render thread's
// synchronisation), not the thread waiting. The timer's own timeouts are
// timed too ("tick" figures): Qt hands a thread's posted events out before
// its timers, so a thread that runs one short posted event after another
// shows short gaps between events while its timers (animations, the next
// frame) wait.
//
// The whole model is shown when a display task completed, every file row is
// checked and every shape row's object is in the view's context, read on the
// render thread by a listener queued behind the view's display commands;
// the frame is the first one the window swaps after that listener ran (the
// listener asks for a redraw in that frame). TORNAVELL_BENCH_EVENTS names a
// file for the list of every event of the measured time.

#include <Velto/bench/VeltoBench.hxx>
#include <Tornavell/bench/TornavellBench_Report.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_DisplayCompletedEvent.hxx>
#include <TornavellGui_Document.hxx>
#include <TornavellGui_TreeViewModelHelper.hxx>
#include <TornavellGui_TreeViewShapeItem.hxx>

#include <ModelPrs_View3dObject.hxx>
#include <ModelPrs_View3dObjectImpl.hxx>
#include <UZBase_TreeViewModel.hxx>
#include <UZBase_TreeViewModelRootItem.hxx>
#include <UZQuickOcc_Event.hxx>
#include <UZQuickOcc_View3d.hxx>
#include <UZQuickOcc_View3dImpl.hxx>

#include <AIS_InteractiveObject.hxx>

#include <QCoreApplication>
#include <QEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

//! Whether every object of the list is shown; run on the render thread.
class TornavellGui_BenchProbeShown : public velto::internal::NotifyListener
{
public:
    TornavellGui_BenchProbeShown (std::vector<Handle (AIS_InteractiveObject)>&& theObjects, std::atomic<bool>& theIsShown)
        : myObjects (std::move (theObjects)), myIsShown (theIsShown)
    {}

    void Notify() override
    {
        for (const Handle (AIS_InteractiveObject) & anObject : myObjects) {
            if (!anObject->HasInteractiveContext()) {
                return;
            }
        }
        myIsShown = true;
    }

private:
    std::vector<Handle (AIS_InteractiveObject)> myObjects;
    std::atomic<bool>&                          myIsShown;
};

class TornavellGui_BenchProbe : public QObject
{
public:
    TornavellGui_BenchProbe() : myImport (qgetenv ("TORNAVELL_BENCH_IMPORT"))
    {
        myEvents.reserve (1 << 20);
        QCoreApplication::instance()->installEventFilter (this);
        // Until the window is there; a poll, stopped before anything is measured.
        // Timers start once the event loop runs: the application is still
        // being made here.
        myPoll.setInterval (20);
        QObject::connect (&myPoll, &QTimer::timeout, this, [this]() { Poll(); });
        QMetaObject::invokeMethod (this, [this]() { myPoll.start(); }, Qt::QueuedConnection);
        myTicker.setTimerType (Qt::PreciseTimer);
        myTicker.setInterval (1);
        myTicks.reserve (1 << 20);
        QObject::connect (&myTicker, &QTimer::timeout, this, [this]() { myTicks.push_back (VeltoBench::Now()); });
    }

    bool eventFilter (QObject* theReceiver, QEvent* theEvent) override
    {
        if (myIsMeasuring) {
            myEvents.push_back ({ VeltoBench::Now(), int (theEvent->type()), theReceiver->metaObject()->className() });
        }
        if (theEvent->type() == velto::TornavellGui_DisplayCompletedEvent::TheType) {
            // After the document has handled it.
            QMetaObject::invokeMethod (this, [this]() { CheckShown(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    struct Event
    {
        double      Time;
        int         Type;
        const char* Receiver;
    };

    void Poll()
    {
        velto::TornavellGui_Application* anApp = velto::TornavellGui_Application::Instance();
        QQuickWindow*                    aWindow = anApp ? anApp->MainWindow() : nullptr;
        if (!aWindow) {
            return;
        }
        if (!myWindow) {
            myWindow = aWindow;
            QObject::connect (aWindow, &QQuickWindow::frameSwapped, this, [this]() { OnFrame(); }, Qt::DirectConnection);
        }
        if (myImport.isEmpty()) {
            myPoll.stop();
            return;
        }
        QQuickItem* aStart = qobject_cast<QQuickItem*> (anApp->FindObject (QStringLiteral ("startPage")));
        if (!aWindow->isExposed() || !aStart || !aStart->isVisible() || myFrames.load() == 0) {
            return;
        }
        myPoll.stop();
        // The start page's own loading (recent files, news) settles first.
        QTimer::singleShot (1500, this, [this]() { StartImport(); });
    }

    void StartImport()
    {
        VeltoBench::ResetPeak();
        myBaseKiB     = VeltoBench::StatusKiB ("VmRSS");
        myIsMeasuring = true;
        myTicker.start();
        myStart = VeltoBench::Now();
        velto::TornavellGui_Application::Instance()->Import (QString::fromLocal8Bit (myImport));
    }

    void CheckShown()
    {
        velto::TornavellGui_Application* anApp = velto::TornavellGui_Application::Instance();
        velto::TornavellGui_Document*    aDoc  = anApp ? anApp->ActiveGuiDocument() : nullptr;
        if (!aDoc || !aDoc->TreeModel() || !aDoc->View3d() || myIsDone) {
            return;
        }
        std::vector<Handle (AIS_InteractiveObject)> anObjects;
        const auto& aFiles = aDoc->TreeModel()->RootItem()->Children();
        for (velto::UZBase_TreeViewModelItem* aFile : aFiles) {
            if (aFile->state() != velto::UZBase_TreeViewModelItem::Checked) {
                return;
            }
            velto::TornavellGui_TreeViewModelHelper::ForEachShapeItem (aFile, [&anObjects] (velto::TornavellGui_TreeViewShapeItem* theShape) {
                const velto::ModelPrs_View3dObject anObject = theShape->GetAISInteractiveObject();
                if (!anObject.IsNull()) {
                    anObjects.push_back (anObject.Impl()->Object());
                }
            });
        }
        if (aFiles.isEmpty() || anObjects.empty()) {
            return;
        }
        myObjects = int (anObjects.size());
        aDoc->View3d()->Impl()->AddNotifyEvent (std::make_shared<TornavellGui_BenchProbeShown> (std::move (anObjects), myIsShown), true);
        aDoc->View3d()->update();
    }

    //! On the render thread.
    void OnFrame()
    {
        ++myFrames;
        if (myIsShown && !myIsDone.exchange (true)) {
            myFrame = VeltoBench::Now();
            QMetaObject::invokeMethod (this, [this]() { Finish(); }, Qt::QueuedConnection);
        }
    }

    //! The longest gap, the 99th percentile and the count of gaps over a
    //! frame's budget from the import's call over theTimes to the frame.
    void AddGaps (std::vector<std::pair<std::string, std::string>>& theFigures, const std::string& thePrefix,
                  const std::vector<double>& theTimes) const
    {
        std::vector<double> aGaps;
        double              aPrevious = myStart;
        for (const double aTime : theTimes) {
            aGaps.push_back (aTime - aPrevious);
            aPrevious = aTime;
        }
        aGaps.push_back (myFrame - aPrevious);
        const long anOver = std::count_if (aGaps.begin(), aGaps.end(), [] (double theGap) { return theGap > 1. / 60.; });
        std::sort (aGaps.begin(), aGaps.end());
        const double aP99 = aGaps[std::min (aGaps.size() - 1, size_t (std::ceil (0.99 * double (aGaps.size()))) - 1)];
        theFigures.push_back ({ "longest" + thePrefix + "gapms", TornavellBench::Figure (1000. * aGaps.back()) });
        theFigures.push_back ({ "p99" + thePrefix + "gapms", TornavellBench::Figure (1000. * aP99) });
        theFigures.push_back ({ thePrefix + "gapsover16.7ms", std::to_string (anOver) });
    }

    void Finish()
    {
        myIsMeasuring = false;
        myTicker.stop();
        std::vector<std::pair<std::string, std::string>> aFigures { { "frame", TornavellBench::Figure (myFrame) },
                                                                    { "objects", std::to_string (myObjects) } };
        if (!myImport.isEmpty()) {
            aFigures.push_back ({ "seconds", TornavellBench::Figure (myFrame - myStart) });
            aFigures.push_back ({ "addedpeakkib", std::to_string (VeltoBench::StatusKiB ("VmHWM") - myBaseKiB) });
            // The gaps from the import's call to the frame: between the
            // events the thread handled, and between the ticker's timeouts.
            std::vector<double> anEventTimes;
            double              aLongest = 0.;
            Event               aBefore { myStart, 0, "import" }, aLongestStart = aBefore;
            for (const Event& anEvent : myEvents) {
                if (anEvent.Time - aBefore.Time > aLongest) {
                    aLongest      = anEvent.Time - aBefore.Time;
                    aLongestStart = aBefore;
                }
                anEventTimes.push_back (anEvent.Time);
                aBefore = anEvent;
            }
            AddGaps (aFigures, "", anEventTimes);
            AddGaps (aFigures, "tick", myTicks);
            aFigures.push_back ({ "events", std::to_string (myEvents.size()) });
            aFigures.push_back ({ "ticks", std::to_string (myTicks.size()) });
            // The event the longest gap between events began with (the gap
            // from the last event to the frame is left out here).
            aFigures.push_back ({ "longestgapevent", std::to_string (aLongestStart.Type) + "@" + aLongestStart.Receiver });
            aFigures.push_back ({ "longestgapeventms", TornavellBench::Figure (1000. * aLongest) });
        }
        if (!myImport.isEmpty() && !qgetenv ("TORNAVELL_BENCH_EVENTS").isEmpty()) {
            // Every event of the measured time, to see what a gap held.
            std::ofstream aList (qgetenv ("TORNAVELL_BENCH_EVENTS").constData());
            aList.precision (9);
            for (const Event& anEvent : myEvents) {
                aList << anEvent.Time << ' ' << anEvent.Type << ' ' << anEvent.Receiver << '\n';
            }
        }
        TornavellBench::WriteReport (aFigures);
        // Closed as the window manager closes it.
        QMetaObject::invokeMethod (velto::TornavellGui_Application::Instance(), "OnSafeShutdown", Qt::QueuedConnection);
    }

    const QByteArray      myImport;
    QTimer                myPoll;
    QTimer                myTicker;
    QQuickWindow*         myWindow = nullptr;
    std::vector<Event>    myEvents;
    std::vector<double>   myTicks;
    bool                  myIsMeasuring  = false;
    int                   myObjects      = 0;
    long                  myBaseKiB      = 0;
    double                myStart        = 0.;
    double                myFrame        = 0.;
    std::atomic<int>      myFrames { 0 };
    std::atomic<bool>     myIsShown { false };
    std::atomic<bool>     myIsDone { false };
};

void TornavellGui_BenchProbe_Start()
{
    if (!TornavellBench::ReportPath().empty()) {
        new TornavellGui_BenchProbe();
    }
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION (TornavellGui_BenchProbe_Start)
