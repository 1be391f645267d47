/*
 * Implements a viewport that draws into an image, as a thin public class over an implementation
 * object. The public constructor creates the implementation, and the other calls are forwarded to
 * it. Attaching runs the general viewport's attachment, then its initialisation, then switches the
 * view cube off. The renderer receives its back-end separately, in InitializeRenderer(), from a
 * short-lived renderer that asks the process-wide factory for one.
 */
#include <ModelPrs_OffscreenViewPort.hxx>

#include <ModelPrs_OCCOpenGlViewPortImplBackend.hxx>
#include <ModelPrs_OffscreenViewPortImpl.hxx>
#include <ModelPrs_OpenGlRenderer.hxx>
#include <ModelPrs_OpenGlViewPortImplBackend.hxx>
#include <ModelPrs_Scene.hxx>

namespace velto {

namespace internal {

ModelPrs_OffscreenViewPortImpl::ModelPrs_OffscreenViewPortImpl() = default;

ModelPrs_OffscreenViewPortImpl::~ModelPrs_OffscreenViewPortImpl() = default;

bool ModelPrs_OffscreenViewPortImpl::AttachToScene (const ModelPrs_Scene& theScene)
{
    // Initialisation is tried only once the scene has accepted the viewport; a failure of either
    // step gives false and leaves the view cube setting as it was.
    if (!ModelPrs_ViewPortImpl::AttachToScene (theScene)) {
        return false;
    }
    if (!Initialize()) {
        return false;
    }
    // Runs on each successful attachment, so a cube enabled beforehand is switched off again;
    // callers who want it must call SetViewCubeEnabled (true) after AttachToScene().
    SetViewCubeEnabled (false);
    return true;
}

bool ModelPrs_OffscreenViewPortImpl::Initialize()
{
    return ModelPrs_ViewPortImpl::Initialize();
}

void ModelPrs_OffscreenViewPortImpl::InitializeRenderer()
{
    // The tag selects the constructor that fetches a back-end. This local renderer only carries it
    // over to the renderer the viewport really uses.
    ModelPrs_OpenGlRenderer aRenderer (ModelPrs_OpenGlRenderer::InitializedTag {});
    if (!aRenderer.HasBackend()) {
        return;
    }
    // The back-end has to be in place before Initialize(), which is told here that the target is
    // off-screen.
    Renderer().SetBackend (aRenderer.Backend());
    Renderer().Initialize (ModelPrs_RT_Offscreen);
}

} // namespace internal

ModelPrs_OffscreenViewPort::ModelPrs_OffscreenViewPort() : Base_PublicObject (new internal::ModelPrs_OffscreenViewPortImpl())
{
}

internal::ModelPrs_OffscreenViewPortImpl* ModelPrs_OffscreenViewPort::ViewPortImpl() const
{
    // The static cast holds because the sole constructor installs this implementation type; a
    // different implementation class would need this line changed too.
    return static_cast<internal::ModelPrs_OffscreenViewPortImpl*> (Impl());
}

bool ModelPrs_OffscreenViewPort::AttachToScene (const ModelPrs_Scene& theScene)
{
    return ViewPortImpl()->AttachToScene (theScene);
}

void ModelPrs_OffscreenViewPort::Resize (unsigned int theWidth, unsigned int theHeight)
{
    // The implementation works with signed 32-bit sides, so each side must be no more than
    // 2147483647.
    ViewPortImpl()->Resize (ModelPrs_Size (static_cast<int32_t> (theWidth), static_cast<int32_t> (theHeight)));
}

bool ModelPrs_OffscreenViewPort::GrabToImage (const Base_UTF16String& theFileName) const
{
    return ViewPortImpl()->GrabToImage (theFileName);
}

std::vector<uint8_t> ModelPrs_OffscreenViewPort::GrabToBuffer() const
{
    return ViewPortImpl()->GrabToBuffer();
}

int64_t ModelPrs_OffscreenViewPort::MaxImageSide() const
{
    // The cast gives null both for a missing back-end and for one of another kind, and either case
    // reports 0. A caller should therefore read 0 as unknown, not as a limit.
    auto* aBackend = dynamic_cast<internal::ModelPrs_OCCOpenGlViewPortImplBackend*> (ViewPortImpl()->Backend().get());
    return aBackend ? aBackend->OCCBackend()->MaxDumpSide() : 0;
}

// FitAll, FitBox, SetCameraPositionType and SetCameraView fix the implementation's last argument
// at false; users of the public class cannot choose it.
void ModelPrs_OffscreenViewPort::FitAll() { ViewPortImpl()->FitAll (false); }
void ModelPrs_OffscreenViewPort::FitBox (const ModelData_Box& theBox) { ViewPortImpl()->FitBox (theBox, false); }
void ModelPrs_OffscreenViewPort::RotateToAngle (ModelPrs_AxisType theAxis, double theAngle) { ViewPortImpl()->RotateToAngle (theAxis, theAngle); }
const ModelPrs_BackgroundStyle& ModelPrs_OffscreenViewPort::BackgroundStyle() const { return ViewPortImpl()->BackgroundStyle(); }
void ModelPrs_OffscreenViewPort::SetBackgroundStyle (const ModelPrs_BackgroundStyle& theStyle) { ViewPortImpl()->SetBackgroundStyle (theStyle); }
const ModelPrs_ViewCubeStyle& ModelPrs_OffscreenViewPort::ViewCubeStyle() const { return ViewPortImpl()->ViewCubeStyle(); }
void ModelPrs_OffscreenViewPort::SetViewCubeStyle (const ModelPrs_ViewCubeStyle& theStyle) { ViewPortImpl()->SetViewCubeStyle (theStyle); }
ModelData_Box2d ModelPrs_OffscreenViewPort::ViewCubeGeometry() const { return ViewPortImpl()->ViewCubeGeometry(); }
void ModelPrs_OffscreenViewPort::SetViewCubeGeometry (const ModelData_Box2d& theGeometry) { ViewPortImpl()->SetViewCubeGeometry (theGeometry); }
bool ModelPrs_OffscreenViewPort::ViewCubeEnabled() const { return ViewPortImpl()->ViewCubeEnabled(); }
void ModelPrs_OffscreenViewPort::SetViewCubeEnabled (bool theEnabled) { ViewPortImpl()->SetViewCubeEnabled (theEnabled); }
ModelPrs_CameraProjectionType ModelPrs_OffscreenViewPort::CameraProjectionType() const { return ViewPortImpl()->CameraProjectionType(); }
void ModelPrs_OffscreenViewPort::SetCameraProjectionType (ModelPrs_CameraProjectionType theType) { ViewPortImpl()->SetCameraProjectionType (theType); }
void ModelPrs_OffscreenViewPort::SetCameraPositionType (ModelPrs_CameraPositionType theType) { ViewPortImpl()->SetCameraPositionType (theType, false); }

void ModelPrs_OffscreenViewPort::SetCameraView (const ModelData_Point&     theEye,
                                                const ModelData_Point&     theCentre,
                                                const ModelData_Direction& theUp)
{
    ViewPortImpl()->SetCameraView (theEye, theCentre, theUp, false);
}

} // namespace velto
