/*
 * Passes scene events from a visualisation service to registered observers through one notifier
 * owned by this base class; derived back-ends implement the updating and waiting.
 */
#include <ModelPrs_SceneBackend.hxx>

#include <ModelPrs_InteractiveEventNotifyer.hxx>
#include <ModelPrs_InteractiveEventObserver.hxx>
#include <ModelPrs_OneValueChangedEvent.hxx>

namespace velto {
namespace internal {

ModelPrs_SceneBackend::ModelPrs_SceneBackend() : myNotifyer (new ModelPrs_InteractiveEventNotifyer()) {}

// Defined here because the unique_ptr needs the complete notifier type to delete it, and the
// header only declares that class.
ModelPrs_SceneBackend::~ModelPrs_SceneBackend() {}

void ModelPrs_SceneBackend::Register (const boost::intrusive_ptr<ModelPrs_InteractiveEventObserver>& theObserver)
{
    myNotifyer->RegisterObserver (theObserver);
}

void ModelPrs_SceneBackend::Unregister (const boost::intrusive_ptr<ModelPrs_InteractiveEventObserver>& theObserver)
{
    myNotifyer->UnregisterObserver (theObserver);
}

// Sends mySelection as it stands, so a back-end has to refresh it before calling this.
void ModelPrs_SceneBackend::SelectionChanged() const
{
    const ModelPrs_OneValueChangedEvent<ModelPrs_Selection, 1> anEvent (mySelection);
    myNotifyer->NotifyObservers (anEvent);
}

void ModelPrs_SceneBackend::SceneChanged() const
{
    // Kind 2 must match the number ModelPrs_SceneChangesObserver gives its base class.
    const ModelPrs_InteractiveEvent anEvent (2);
    myNotifyer->NotifyObservers (anEvent);
}

} // namespace internal
} // namespace velto
