#include <Base_LoggerAsyncAppender.hxx>

#include <Base_LoggerAppenderImpl.hxx>
#include <Base_LoggerAppenderManager.hxx>
#include <Base_LoggerEvent.hxx>
#include <Base_SpinLock.hxx>

#include <tbb/concurrent_queue.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace velto {
namespace internal {

class Base_LoggerAsyncAppenderImpl : public Base_LoggerAppenderImpl
{
public:
    typedef tbb::concurrent_bounded_queue<std::shared_ptr<Base_LoggerEvent> > Queue;

    //! The queue and the thread that empties it into the manager.
    class Dispatcher
    {
    public:
        struct Functor
        {
            void operator()() const
            {
                for (;;) {
                    std::shared_ptr<Base_LoggerEvent> anEvent;
                    myQueue->pop (anEvent);
                    if (!anEvent) {
                        return; // the stop mark: everything queued before it is delivered
                    }
                    myManager->Append (anEvent);
                }
            }

            const Base_LoggerAppenderManager* myManager;
            Queue*                            myQueue;
        };

        explicit Dispatcher (const Base_LoggerAppenderManager& theManager) : myManager (&theManager) {}

        void Start() { myThread = std::thread (Functor { myManager, &myQueue }); }

        //! Pushes the stop mark and waits until the thread delivered
        //! everything queued before it.
        void Stop()
        {
            myQueue.push (std::shared_ptr<Base_LoggerEvent>());
            myThread.join();
        }

        const Base_LoggerAppenderManager* myManager;
        Queue                             myQueue;
        std::thread                       myThread;
    };

    explicit Base_LoggerAsyncAppenderImpl (Base_LoggerAppender* theOwner)
        : Base_LoggerAppenderImpl (theOwner), myDispatcher (nullptr), myIsRunning (false)
    {}

    ~Base_LoggerAsyncAppenderImpl() override
    {
        Stop();
        delete myDispatcher;
    }

    //! Queues the event; the first event after a stop starts the thread.
    void Append (const std::shared_ptr<Base_LoggerEvent>& theEvent) override
    {
        // A logging thread that saw the thread running is counted until its
        // event is queued, so that Stop waits for it before the stop mark.
        myPushers.fetch_add (1);
        if (myIsRunning.load()) {
            myDispatcher->myQueue.push (theEvent);
            myPushers.fetch_sub (1);
            return;
        }
        myPushers.fetch_sub (1);
        std::lock_guard<Base_SpinLock> aLock (myCreationLock);
        if (!myIsRunning.load()) {
            if (!myDispatcher) {
                myDispatcher = new Dispatcher (myManager);
            }
            myDispatcher->Start();
            myIsRunning.store (true);
        }
        myDispatcher->myQueue.push (theEvent);
    }

    //! The lines queued by an appender other than the one registered go
    //! through the queue too: the public asynchronous appender writes nothing.
    void Deliver (const std::shared_ptr<Base_LoggerEvent>& theEvent, Base_LoggerAppender&) override { Append (theEvent); }

    //! Events queued before Stop returns are all delivered: logging threads
    //! that already saw the thread running finish their push before the stop
    //! mark goes in, and later ones wait on the creation lock and start the
    //! thread again.
    void Stop()
    {
        std::lock_guard<Base_SpinLock> aLock (myCreationLock);
        if (myIsRunning.load()) {
            myIsRunning.store (false);
            while (myPushers.load() != 0) {
                std::this_thread::yield();
            }
            myDispatcher->Stop();
        }
    }

    bool HasThread() const { return myIsRunning.load(); }

    Base_LoggerAppenderManager myManager;
    Dispatcher*                myDispatcher;
    std::atomic<bool>          myIsRunning;
    std::atomic<int>           myPushers { 0 }; //!< logging threads pushing on the fast path
    Base_SpinLock              myCreationLock;
};

} // namespace internal

Base_LoggerAsyncAppender::Base_LoggerAsyncAppender()
{
    Construct (std::make_shared<internal::Base_LoggerAsyncAppenderImpl> (this));
}

void Base_LoggerAsyncAppender::Append (const unsigned short*)
{}

void Base_LoggerAsyncAppender::Register (Base_LoggerAppender& theAppender, Base_Logger::Level theMinLevel,
                                         Base_Logger::Level theMaxLevel)
{
    static_cast<internal::Base_LoggerAsyncAppenderImpl&> (*Impl()).myManager.Register (theAppender, theMinLevel, theMaxLevel);
}

void Base_LoggerAsyncAppender::Unregister (const Base_LoggerAppender& theAppender)
{
    static_cast<internal::Base_LoggerAsyncAppenderImpl&> (*Impl()).myManager.Unregister (theAppender);
}

void Base_LoggerAsyncAppender::Stop()
{
    static_cast<internal::Base_LoggerAsyncAppenderImpl&> (*Impl()).Stop();
}

} // namespace velto
