/*
 * Joins the generic OpenGL viewport with the kernel view: calls arrive here and go on either to
 * the renderer (resizing, drawing) or to the kernel back-end (scene, events, image grabs).
 * Initialize has to succeed first, since it makes the renderer if there is none yet and gives the
 * kernel back-end its view and window. Afterwards DoUpdate marks the view as invalid, and the
 * renderer's frame loop decides when to redraw.
 */
#include <ModelPrs_OCCOpenGlViewPortImplBackend.hxx>

#include <Base_Logger.hxx>
#include <Base_UTF16String.hxx>
#include <ModelPrs_OCCOpenGlRendererBackend.hxx>

namespace velto {
namespace internal {

ModelPrs_OCCOpenGlViewPortImplBackend::ModelPrs_OCCOpenGlViewPortImplBackend() = default;

ModelPrs_OCCOpenGlViewPortImplBackend::~ModelPrs_OCCOpenGlViewPortImplBackend()
{
    // The renderer may outlive this back-end through its owner's share.
    if (OpenGlRenderer().HasBackend()) {
        OpenGlRenderer().Backend()->Detach();
    }
}

bool ModelPrs_OCCOpenGlViewPortImplBackend::AttachToScene (const ModelPrs_Scene& theScene)
{
    return OCCBackend()->AttachToScene (theScene);
}

bool ModelPrs_OCCOpenGlViewPortImplBackend::Initialize()
{
    if (!Renderer().HasBackend()) {
        DoInitializeRenderer();
    }
    // A renderer of another type has no kernel driver to offer, so the cast gives null and
    // Initialize fails before any view is made.
    auto* aRenderer = Renderer().HasBackend() ? dynamic_cast<ModelPrs_OCCOpenGlRendererBackend*> (Renderer().Backend().get()) : nullptr;
    if (!aRenderer) {
        return false;
    }
    const Handle(OpenGl_GraphicDriver)& aDriver = aRenderer->GraphicDriver();
    const bool aViewOk   = OCCBackend()->InitializeView (aDriver, ViewCubeRenderingData());
    const bool aWindowOk = aViewOk && OCCBackend()->InitializeWindow (*this);
    if (!aViewOk || !aWindowOk) {
        return false;
    }
    InitializeViewCubeHandler();
    OCCBackend()->AttachToSceneChanges (*this);
    return true;
}

bool ModelPrs_OCCOpenGlViewPortImplBackend::GrabToImage (const Base_UTF16String& theFileName)
{
    if (!Renderer().HasBackend()) {
        VELTO_LOG_ERROR ("Cannot write the view to " << theFileName << ": the viewport has no renderer");
        return false;
    }
    Renderer().Render();
    return OCCBackend()->GrabToImage (theFileName, Renderer().Size());
}

std::vector<uint8_t> ModelPrs_OCCOpenGlViewPortImplBackend::GrabToBuffer()
{
    if (!Renderer().HasBackend()) {
        return {};
    }
    Renderer().Render();
    return OCCBackend()->GrabToBuffer (Renderer().Size());
}

const std::shared_ptr<ModelPrs_ViewCube>& ModelPrs_OCCOpenGlViewPortImplBackend::ViewCube() const
{
    // The result is a reference, so the pointer is kept in a member that outlives the call.
    myViewCube = OCCBackend()->ViewCube();
    return myViewCube;
}

bool ModelPrs_OCCOpenGlViewPortImplBackend::ProcessEvent (const ModelPrs_ViewPortEvent& theEvent)
{
    // A resize ends here and counts as handled even with no renderer or no size in the event.
    if (theEvent.Kind == ModelPrs_VPE_Resize) {
        const auto* aSize = ModelPrs_EventData<ModelPrs_OneValueEventImpl<ModelPrs_Size>> (theEvent);
        if (aSize && Renderer().HasBackend()) {
            Renderer().Resize (aSize->Value());
        }
        return true;
    }
    bool       anAnimate = false;
    const bool aResult   = OCCBackend()->ProcessEvent (theEvent, DevicePixelRatio(), anAnimate);
    // A running animation is never switched off here: the flag is only raised, by an event that
    // asks for one.
    if (!OCCBackend()->HasAnimation()) {
        OCCBackend()->HasAnimation() = anAnimate;
    }
    return aResult;
}

void ModelPrs_OCCOpenGlViewPortImplBackend::DoUpdate()
{
    if (OCCBackend()->View().IsNull()) {
        return;
    }
    OCCBackend()->View()->Invalidate();
    ModelPrs_ViewPortImplBackend::DoUpdate();
}

} // namespace internal
} // namespace velto
