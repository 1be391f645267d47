#ifndef _ModelPrs_OCCOpenGlRendererBackend_HeaderFile
#define _ModelPrs_OCCOpenGlRendererBackend_HeaderFile

#include <ModelPrs_OCCRendererBackend.hxx>
#include <ModelPrs_OpenGlRendererBackend.hxx>

#include <OpenGl_GraphicDriver.hxx>

#include <memory>

namespace velto {
namespace internal {

//! The kit's OpenGL renderer back-end: the kernel's graphic driver and the
//! frame loop of the kernel view.
class VELTO_EXPORT ModelPrs_OCCOpenGlRendererBackend : public ModelPrs_OpenGlRendererBackend
{
public:
    ModelPrs_OCCOpenGlRendererBackend();
    ~ModelPrs_OCCOpenGlRendererBackend() override;

    //! Created on first use, on the default display.
    const Handle(OpenGl_GraphicDriver)& GraphicDriver();

    void          Initialize (ModelPrs_RenderingType theType) override;
    void          Initialize (const ModelPrs_WindowContext& theContext) override;
    void          AttachTo (ModelPrs_ViewPortImplBackend* theViewPort) override;
    bool          IsAttached() const override;
    bool          Render() override;
    ModelPrs_Size Size() const override;
    void          Resize (const ModelPrs_Size& theSize) override;
    bool          DrawFBO() override;

    const std::shared_ptr<ModelPrs_OCCRendererBackend>& OCCBackend() const { return myOCCBackend; }

private:
    Handle(OpenGl_GraphicDriver)                 myDriver;
    std::shared_ptr<ModelPrs_OCCRendererBackend> myOCCBackend;
};

} // namespace internal
} // namespace velto

#endif
