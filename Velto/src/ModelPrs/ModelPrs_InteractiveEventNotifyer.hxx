#ifndef _ModelPrs_InteractiveEventNotifyer_HeaderFile
#define _ModelPrs_InteractiveEventNotifyer_HeaderFile

#include <ModelPrs_InteractiveEventObserver.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <deque>
#include <mutex>

namespace velto {
namespace internal {

//! The observers of a scene back-end, in registration order, each once.
//!
//! Observers are registered by viewports on the GUI thread and notified from
//! the scene's event thread, so every operation takes one lock. Notification
//! holds it for the whole pass: once UnregisterObserver has returned, the
//! observer is not called again (a viewport may free what its observer points
//! to right after). The lock is recursive so that an observer may register or
//! unregister from its own Notify.
class VELTO_EXPORT ModelPrs_InteractiveEventNotifyer
{
public:
    typedef boost::intrusive_ptr<ModelPrs_InteractiveEventObserver> ObserverPtr;

    ModelPrs_InteractiveEventNotifyer();
    ~ModelPrs_InteractiveEventNotifyer();

    //! Appends the observer unless it is registered already; null is ignored.
    void RegisterObserver (const ObserverPtr& theObserver);

    //! Removes the observer if it is registered.
    void UnregisterObserver (const ObserverPtr& theObserver);

    //! Calls Notify of every registered observer that accepts the event's type.
    void NotifyObservers (const ModelPrs_InteractiveEvent& theEvent);

    bool IsRegistered (const ObserverPtr& theObserver) const;

private:
    ModelPrs_InteractiveEventNotifyer (const ModelPrs_InteractiveEventNotifyer&) = delete;
    ModelPrs_InteractiveEventNotifyer& operator= (const ModelPrs_InteractiveEventNotifyer&) = delete;

    std::deque<ObserverPtr>      myObservers;
    mutable std::recursive_mutex myMutex;
};

} // namespace internal
} // namespace velto

#endif
