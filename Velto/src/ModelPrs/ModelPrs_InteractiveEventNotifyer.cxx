#include <ModelPrs_InteractiveEventNotifyer.hxx>

#include <algorithm>

namespace velto {
namespace internal {

ModelPrs_InteractiveEventNotifyer::ModelPrs_InteractiveEventNotifyer() = default;

ModelPrs_InteractiveEventNotifyer::~ModelPrs_InteractiveEventNotifyer() = default;

void ModelPrs_InteractiveEventNotifyer::RegisterObserver (const ObserverPtr& theObserver)
{
    if (!theObserver) {
        return;
    }
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    if (std::find (myObservers.begin(), myObservers.end(), theObserver) == myObservers.end()) {
        myObservers.push_back (theObserver);
    }
}

void ModelPrs_InteractiveEventNotifyer::UnregisterObserver (const ObserverPtr& theObserver)
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    auto anIt = std::find (myObservers.begin(), myObservers.end(), theObserver);
    if (anIt != myObservers.end()) {
        myObservers.erase (anIt);
    }
}

bool ModelPrs_InteractiveEventNotifyer::IsRegistered (const ObserverPtr& theObserver) const
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    return std::find (myObservers.begin(), myObservers.end(), theObserver) != myObservers.end();
}

void ModelPrs_InteractiveEventNotifyer::NotifyObservers (const ModelPrs_InteractiveEvent& theEvent)
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    // A snapshot, since an observer may change the list from its Notify; each
    // one is looked up again so that one removed by an earlier observer of
    // this pass is skipped. The snapshot also keeps it alive while it runs.
    const std::deque<ObserverPtr> aSnapshot (myObservers);
    const int                     aType = theEvent.TypeId();
    for (const ObserverPtr& anObserver : aSnapshot) {
        if (!anObserver->IsAccept (aType)) {
            continue;
        }
        if (std::find (myObservers.begin(), myObservers.end(), anObserver) == myObservers.end()) {
            continue;
        }
        anObserver->Notify (theEvent);
    }
}

} // namespace internal
} // namespace velto
