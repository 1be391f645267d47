/*
 * Connects a public observer to selection events through a bridge that the constructor creates and
 * hands to the base class.
 */
#include <ModelPrs_SceneSelectionChangesObserver.hxx>

#include <ModelPrs_OneValueChangesPublicObserverImpl.hxx>
#include <ModelPrs_Selection.hxx>

namespace velto {

typedef internal::ModelPrs_OneValueChangesPublicObserverImpl<
    internal::ModelPrs_OneValueChangedEvent<ModelPrs_Selection, 1>, ModelPrs_SceneSelectionChangesObserver>
    ModelPrs_SelectionObserverBridge;

ModelPrs_SceneSelectionChangesObserver::ModelPrs_SceneSelectionChangesObserver()
    : ModelPrs_Scene::ChangesObserver (new ModelPrs_SelectionObserverBridge (1, this))
{}

ModelPrs_SceneSelectionChangesObserver::~ModelPrs_SceneSelectionChangesObserver()
{
    // The cast relies on the constructor having installed exactly this bridge type. Unlinking
    // comes first, while the base class still exists.
    static_cast<ModelPrs_SelectionObserverBridge*> (Impl())->Unlink();
}

} // namespace velto
