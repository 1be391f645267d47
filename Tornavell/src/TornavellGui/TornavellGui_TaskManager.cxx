#include <TornavellGui_TaskManager.hxx>

#include <TornavellGui_RunnableTask.hxx>

#include <Base_Logger.hxx>

#include <QRunnable>
#include <QThread>
#include <QThreadPool>

namespace velto {

//! One pool job per task; the pool deletes it after run().
class TornavellGui_TaskManager::RunnableItem : public QRunnable
{
public:
    RunnableItem (const std::shared_ptr<TornavellGui_RunnableTask>& theTask, TornavellGui_TaskManager* theManager)
        : myTask (theTask),
          myManager (theManager),
          myIsRun (false)
    {
        ++myManager->myItems;
    }

    //! Run, or taken from the pool's queue unrun. The task goes first (its
    //! destruction is the end of its work); the count is the last the job
    //! touches of the manager, which may be gone right after.
    ~RunnableItem() override
    {
        if (!myIsRun) {
            // Dropped from the queue (the application clears the pool as it
            // closes): the task is cancelled and leaves the manager as a
            // skipped one does, else its document, closing right after,
            // waits forever for it.
            myTask->Cancel();
            myManager->Finished (myTask);
        }
        myTask.reset();
        --myManager->myItems;
    }

    void run() override
    {
        myIsRun = true;
        // A task cancelled while it waited in the pool's queue is skipped
        // but still leaves the manager.
        if (!myTask->WasCanceled()) {
            myTask->Run();
        }
        myManager->Finished (myTask);
    }

private:
    std::shared_ptr<TornavellGui_RunnableTask> myTask;
    TornavellGui_TaskManager*                  myManager;
    bool                                       myIsRun;
};

TornavellGui_TaskManager::TornavellGui_TaskManager (QObject* theParent)
    : QObject (theParent),
      myHolds (0),
      myIsStopped (false),
      myItems (0)
{}

TornavellGui_TaskManager::~TornavellGui_TaskManager()
{
    Stop();
    // A document waits for its tasks only until they leave the list; the
    // job that ran one still tells the shell and destroys it after that,
    // and an owner that goes at once (the application closing its
    // documents and then itself) would pull the manager from under it.
    while (myItems.load() != 0) {
        QThread::msleep (1);
    }
    tbb::spin_mutex::scoped_lock aLock (myLock);
    myTasks.clear();
}

bool TornavellGui_TaskManager::Append (const std::shared_ptr<TornavellGui_RunnableTask>& theTask)
{
    if (!theTask) {
        return false;
    }
    {
        tbb::spin_mutex::scoped_lock aLock (myLock);
        if (myIsStopped) {
            aLock.release();
            VELTO_LOG_WARNING (theTask->Name() << " refused: the task manager is stopped");
            return false;
        }
        myTasks.push_back (theTask);
        QThreadPool::globalInstance()->start (new RunnableItem (theTask, this), 0);
    }
    Q_EMIT hasActiveTaskChanged();
    return true;
}

void TornavellGui_TaskManager::Finished (std::shared_ptr<TornavellGui_RunnableTask> theTask)
{
    bool isStopped = false;
    {
        tbb::spin_mutex::scoped_lock aLock (myLock);
        myTasks.remove (theTask);
        if (!myTasks.empty()) {
            return;
        }
        isStopped = myIsStopped;
    }
    if (isStopped) {
        Q_EMIT Stopped();
    }
    Q_EMIT hasActiveTaskChanged();
}

void TornavellGui_TaskManager::Stop()
{
    {
        tbb::spin_mutex::scoped_lock aLock (myLock);
        if (myIsStopped) {
            return;
        }
        myIsStopped = true;
        if (!myTasks.empty()) {
            for (const std::shared_ptr<TornavellGui_RunnableTask>& aTask : myTasks) {
                aTask->Cancel();
            }
            return;
        }
    }
    Q_EMIT Stopped();
}

void TornavellGui_TaskManager::CancelTasksOf (const TornavellGui_Document* theDocument)
{
    tbb::spin_mutex::scoped_lock aLock (myLock);
    for (const std::shared_ptr<TornavellGui_RunnableTask>& aTask : myTasks) {
        if (aTask->Document() == theDocument) {
            aTask->Cancel();
        }
    }
}

std::size_t TornavellGui_TaskManager::NumOfTasksOf (const TornavellGui_Document* theDocument) const
{
    tbb::spin_mutex::scoped_lock aLock (myLock);
    std::size_t                  aCount = 0;
    for (const std::shared_ptr<TornavellGui_RunnableTask>& aTask : myTasks) {
        aCount += aTask->Document() == theDocument ? 1 : 0;
    }
    return aCount;
}

bool TornavellGui_TaskManager::hasActiveTask() const
{
    tbb::spin_mutex::scoped_lock aLock (myLock);
    return !myTasks.empty() || myHolds > 0;
}

void TornavellGui_TaskManager::HoldActive()
{
    bool isStarted = false;
    {
        tbb::spin_mutex::scoped_lock aLock (myLock);
        isStarted = myTasks.empty() && myHolds == 0;
        ++myHolds;
    }
    if (isStarted) {
        Q_EMIT hasActiveTaskChanged();
    }
}

void TornavellGui_TaskManager::ReleaseActive()
{
    bool isIdle = false;
    {
        tbb::spin_mutex::scoped_lock aLock (myLock);
        if (myHolds == 0) {
            return;
        }
        isIdle = --myHolds == 0 && myTasks.empty();
    }
    if (isIdle) {
        Q_EMIT hasActiveTaskChanged();
    }
}

std::size_t TornavellGui_TaskManager::NumOfTasks() const
{
    tbb::spin_mutex::scoped_lock aLock (myLock);
    return myTasks.size();
}

bool TornavellGui_TaskManager::isStopped() const
{
    tbb::spin_mutex::scoped_lock aLock (myLock);
    return myIsStopped && myTasks.empty();
}

} // namespace velto
