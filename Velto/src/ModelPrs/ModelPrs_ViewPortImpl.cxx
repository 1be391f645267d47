#include <ModelPrs_ViewPortImpl.hxx>

#include <ModelPrs_VisualisationBackendFactory.hxx>

namespace velto {
namespace internal {

ModelPrs_ViewPortImpl::ModelPrs_ViewPortImpl()
    : myBackend (ModelPrs_VisualisationBackendFactory::Instance().ViewPortImpl())
{
    myBackend->SetParent (this);
}

ModelPrs_ViewPortImpl::ModelPrs_ViewPortImpl (const std::shared_ptr<ModelPrs_ViewPortImplBackend>& theBackend)
    : myBackend (theBackend)
{
    myBackend->SetParent (this);
}

ModelPrs_ViewPortImpl::~ModelPrs_ViewPortImpl()
{
    // The back-end may outlive this front through another share (a renderer
    // or a pending frame): it must not call a destroyed host.
    if (myBackend) {
        myBackend->SetParent (nullptr);
    }
}

bool ModelPrs_ViewPortImpl::AttachToScene (const ModelPrs_Scene& theScene)
{
    return myBackend->AttachToScene (theScene);
}

bool ModelPrs_ViewPortImpl::Initialize()
{
    return myBackend->Initialize();
}

} // namespace internal
} // namespace velto
