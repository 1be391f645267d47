#ifndef _ModelPrs_OneValueChangesPublicObserverImpl_HeaderFile
#define _ModelPrs_OneValueChangesPublicObserverImpl_HeaderFile

#include <ModelPrs_InteractiveEventObserver.hxx>
#include <ModelPrs_OneValueChangedEvent.hxx>

#include <atomic>

namespace velto {
namespace internal {

//! Passes the value of a one-value event to a public observer. The public
//! observer cuts the link when it goes; later events are then ignored.
template <typename Event, typename PublicObserver>
class ModelPrs_OneValueChangesPublicObserverImpl : public ModelPrs_InteractiveEventObserver
{
public:
    ModelPrs_OneValueChangesPublicObserverImpl (int theKind, PublicObserver* theObserver)
        : ModelPrs_InteractiveEventObserver (theKind), myObserver (theObserver)
    {}

    void Unlink() { myObserver.store (nullptr); }

    void Notify (const ModelPrs_InteractiveEvent& theEvent) override
    {
        PublicObserver* anObserver = myObserver.load();
        if (anObserver) {
            const auto aValue = static_cast<const Event&> (theEvent).Value();
            anObserver->SelectionChanged (aValue);
        }
    }

private:
    std::atomic<PublicObserver*> myObserver;
};

} // namespace internal
} // namespace velto

#endif
