/*
 * Turns a scene change event into an update request for one viewport, made on whichever thread
 * sends the notification.
 */
#include <ModelPrs_SceneChangesObserver.hxx>

#include <ModelPrs_ViewPortImplBackend.hxx>

namespace velto {
namespace internal {

ModelPrs_SceneChangesObserver::ModelPrs_SceneChangesObserver (ModelPrs_ViewPortImplBackend* theViewPort)
    : ModelPrs_InteractiveEventObserver (2), myViewPort (theViewPort)
{
}

ModelPrs_SceneChangesObserver::~ModelPrs_SceneChangesObserver() = default;

void ModelPrs_SceneChangesObserver::Notify (const ModelPrs_InteractiveEvent&)
{
    // An observer built with a null viewport ignores the event.
    if (myViewPort) {
        myViewPort->DoUpdate();
    }
}

} // namespace internal
} // namespace velto
