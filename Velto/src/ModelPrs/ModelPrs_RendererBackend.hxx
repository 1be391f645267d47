#ifndef _ModelPrs_RendererBackend_HeaderFile
#define _ModelPrs_RendererBackend_HeaderFile

#include <Base_Macro.hxx>
#include <ModelPrs_RenderingType.hxx>
#include <ModelPrs_Size.hxx>
#include <ModelPrs_WindowContext.hxx>

namespace velto {
namespace internal {

class ModelPrs_ViewPortImplBackend;

//! What draws the frames of one viewport back-end.
class VELTO_EXPORT ModelPrs_RendererBackend
{
public:
    virtual ~ModelPrs_RendererBackend();

    //! Prepares a drawing target of the renderer's own (off-screen or a hidden window).
    virtual void Initialize (ModelPrs_RenderingType theType) = 0;

    //! Draws into the host's window and context.
    virtual void Initialize (const ModelPrs_WindowContext& theContext) = 0;

    virtual void AttachTo (ModelPrs_ViewPortImplBackend* theViewPort) { myViewPort = theViewPort; }
    virtual bool IsAttached() const { return myViewPort != nullptr; }
    virtual void Detach() { myViewPort = nullptr; }

    //! Draws one frame; false when nothing usable was drawn.
    virtual bool Render() = 0;

    virtual ModelPrs_Size Size() const = 0;
    virtual void          Resize (const ModelPrs_Size& theSize) = 0;

    ModelPrs_ViewPortImplBackend* ViewPort() const { return myViewPort; }

protected:
    ModelPrs_RendererBackend() : myViewPort (nullptr) {}

private:
    ModelPrs_ViewPortImplBackend* myViewPort; //!< not owned
};

} // namespace internal
} // namespace velto

#endif
