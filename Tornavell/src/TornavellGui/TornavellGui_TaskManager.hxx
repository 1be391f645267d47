#ifndef _TornavellGui_TaskManager_HeaderFile
#define _TornavellGui_TaskManager_HeaderFile

#include <Base_Macro.hxx>

#include <QObject>

#include <tbb/spin_mutex.h>

#include <cstddef>
#include <atomic>
#include <list>
#include <memory>

namespace velto {

class TornavellGui_Document;
class TornavellGui_RunnableTask;

//! The application's one queue of background tasks of the document
//! (import, export, display and the like). Every accepted task starts at
//! once on Qt's global thread pool; the shell asks whether a task is active
//! (the window is locked meanwhile) and stops the queue at shutdown.
class VELTO_EXPORT TornavellGui_TaskManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY (bool hasActiveTask READ hasActiveTask NOTIFY hasActiveTaskChanged)

public:
    explicit TornavellGui_TaskManager (QObject* theParent = nullptr);
    //! Stops the queue (cancels the tasks in flight) and waits until the
    //! pool's jobs of every task have ended.
    ~TornavellGui_TaskManager() override;

    //! Starts the task; false, with a log line, once the manager is stopped,
    //! so that the caller can undo what it prepared for the task.
    bool Append (const std::shared_ptr<TornavellGui_RunnableTask>& theTask);

    std::size_t NumOfTasks() const;
    //! A task runs, or the GUI thread has yet to finish what one left it.
    bool        hasActiveTask() const;
    //! What an ended task left for the GUI thread to finish later (the
    //! document an open read, waiting to replace the one shown) counts as
    //! active until ReleaseActive(): else the window is unlocked and told
    //! it may close for a moment before the new model's display starts, and
    //! whoever waits for the open to end goes on too early.
    void HoldActive();
    void ReleaseActive();
    //! Stopped and every task has ended.
    bool isStopped() const;

    //! Cancels the tasks working for the document, which must outlive them.
    void        CancelTasksOf (const TornavellGui_Document* theDocument);
    std::size_t NumOfTasksOf (const TornavellGui_Document* theDocument) const;

Q_SIGNALS:
    void Stopped();
    void hasActiveTaskChanged();

public Q_SLOTS:
    //! Drops an ended task; called on the worker thread that ran it.
    void Finished (std::shared_ptr<TornavellGui_RunnableTask> theTask);
    //! Cancels every task in flight and refuses new ones; waits for nothing.
    void Stop();

private:
    class RunnableItem;

    std::list<std::shared_ptr<TornavellGui_RunnableTask>> myTasks;
    int                                                   myHolds;
    bool                                                  myIsStopped;
    //! The pool's jobs of this manager's tasks, queued or running.
    std::atomic<int>                                      myItems;
    mutable tbb::spin_mutex                               myLock;
};

} // namespace velto

#endif
