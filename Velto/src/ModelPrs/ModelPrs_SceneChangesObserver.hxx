#ifndef _ModelPrs_SceneChangesObserver_HeaderFile
#define _ModelPrs_SceneChangesObserver_HeaderFile

#include <ModelPrs_InteractiveEventObserver.hxx>

namespace velto {
namespace internal {

class ModelPrs_ViewPortImplBackend;

//! Asks its viewport for a new frame when the scene changed (kind 2).
class VELTO_EXPORT ModelPrs_SceneChangesObserver : public ModelPrs_InteractiveEventObserver
{
public:
    explicit ModelPrs_SceneChangesObserver (ModelPrs_ViewPortImplBackend* theViewPort);
    ~ModelPrs_SceneChangesObserver() override;

    void Notify (const ModelPrs_InteractiveEvent& theEvent) override;

private:
    ModelPrs_ViewPortImplBackend* myViewPort; //!< not owned; unregistered before it goes
};

} // namespace internal
} // namespace velto

#endif
