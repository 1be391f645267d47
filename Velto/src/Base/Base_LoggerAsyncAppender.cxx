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

    void Append (const std::shared_ptr<Base_LoggerEvent>& theEvent) override
    {
        if (!myIsRunning.load (std::memory_order_acquire)) {
            std::lock_guard<Base_SpinLock> aLock (myCreationLock);
            if (!myIsRunning.load (std::memory_order_relaxed)) {
                if (!myDispatcher) {
                    myDispatcher = new Dispatcher (myManager);
                }
                myDispatcher->Start();
                myIsRunning.store (true, std::memory_order_release);
            }
        }
        myDispatcher->myQueue.push (theEvent);
    }

    //! The dispatcher object stays: a logging thread that saw it running
    //! may still push, and its event waits for the next start.
    void Stop()
    {
        std::lock_guard<Base_SpinLock> aLock (myCreationLock);
        if (myIsRunning.load (std::memory_order_relaxed)) {
            myDispatcher->Stop();
            myIsRunning.store (false, std::memory_order_release);
        }
    }

    bool HasThread() const { return myIsRunning.load(); }

    Base_LoggerAppenderManager myManager;
    Dispatcher*                myDispatcher;
    std::atomic<bool>          myIsRunning;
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
