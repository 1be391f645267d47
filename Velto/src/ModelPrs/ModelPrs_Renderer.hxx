/*
 * Forwards rendering calls to a back-end held by shared pointer, so copies of a renderer drive the
 * same target and viewport. One of the Initialize overloads prepares the target, AttachTo names
 * the viewport to draw, and Render produces a frame.
 */
#ifndef _ModelPrs_Renderer_HeaderFile
#define _ModelPrs_Renderer_HeaderFile

#include <ModelPrs_RendererBackend.hxx>

#include <memory>

namespace velto {
namespace internal {

//! A value handle on a shared renderer back-end. Every operation but the
//! constructors needs a back-end: callers check HasBackend first.
class VELTO_EXPORT ModelPrs_Renderer
{
public:
    ModelPrs_Renderer() = default;
    explicit ModelPrs_Renderer (const std::shared_ptr<ModelPrs_RendererBackend>& theBackend) : myBackend (theBackend) {}

    bool HasBackend() const { return myBackend != nullptr; }

    const std::shared_ptr<ModelPrs_RendererBackend>& Backend() const { return myBackend; }
    // Only swaps the share held here: the new back-end is neither initialized nor attached, and
    // the old one is not detached.
    void SetBackend (const std::shared_ptr<ModelPrs_RendererBackend>& theBackend) { myBackend = theBackend; }

    void Initialize (const ModelPrs_WindowContext& theContext) { myBackend->Initialize (theContext); }
    void Initialize (ModelPrs_RenderingType theType) { myBackend->Initialize (theType); }
    // The base back-end stores this pointer without owning it. Detaching goes through Backend, as
    // no call here forwards it.
    void AttachTo (ModelPrs_ViewPortImplBackend* theViewPort) { myBackend->AttachTo (theViewPort); }
    bool IsAttached() const { return myBackend->IsAttached(); }
    void Resize (const ModelPrs_Size& theSize) { myBackend->Resize (theSize); }
    ModelPrs_Size Size() const { return myBackend->Size(); }
    bool Render() { return myBackend->Render(); }

protected:
    std::shared_ptr<ModelPrs_RendererBackend> myBackend;
};

} // namespace internal
} // namespace velto

#endif
