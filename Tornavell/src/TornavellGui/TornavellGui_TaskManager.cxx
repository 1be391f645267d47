#include <TornavellGui_TaskManager.hxx>

namespace velto {

TornavellGui_TaskManager::TornavellGui_TaskManager (QObject* theParent)
    : QObject (theParent),
      myHasActiveTask (false),
      myIsStopped (false)
{}

TornavellGui_TaskManager::~TornavellGui_TaskManager() = default;

void TornavellGui_TaskManager::Stop()
{
    // No task runs yet: the queue is stopped at once.
    myIsStopped = true;
}

} // namespace velto
