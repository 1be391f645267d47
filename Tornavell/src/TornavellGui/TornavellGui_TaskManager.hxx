#ifndef _TornavellGui_TaskManager_HeaderFile
#define _TornavellGui_TaskManager_HeaderFile

#include <Base_Macro.hxx>

#include <QObject>

#include <atomic>

namespace velto {

//! The application's one queue of background tasks of the document
//! (import, export, display and the like). The shell asks whether a task is
//! active (the window is locked meanwhile) and stops the queue at shutdown.
class VELTO_EXPORT TornavellGui_TaskManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY (bool hasActiveTask READ hasActiveTask NOTIFY hasActiveTaskChanged)

public:
    explicit TornavellGui_TaskManager (QObject* theParent = nullptr);
    ~TornavellGui_TaskManager() override;

    bool hasActiveTask() const { return myHasActiveTask; }

    //! Cancels every queued and running task; once they have ended the
    //! manager reports stopped and takes no new task.
    void Stop();
    bool isStopped() const { return myIsStopped; }

Q_SIGNALS:
    void hasActiveTaskChanged();

private:
    std::atomic<bool> myHasActiveTask;
    std::atomic<bool> myIsStopped;
};

} // namespace velto

#endif
