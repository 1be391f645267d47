#ifndef _ModelPrs_OCCOpenGlView_HeaderFile
#define _ModelPrs_OCCOpenGlView_HeaderFile

#include <ModelPrs_OCCView.hxx>

namespace velto {
namespace internal {

//! Renders every frame into a frame buffer of the window's drawing-area size,
//! which the renderer copies into its host's frame buffer or dumps.
class VELTO_EXPORT ModelPrs_OCCOpenGlView : public ModelPrs_OCCView
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCOpenGlView, ModelPrs_OCCView)

public:
    ModelPrs_OCCOpenGlView (const Handle(Graphic3d_StructureManager)& theMgr,
                            const Handle(OpenGl_GraphicDriver)&       theDriver,
                            const Handle(OpenGl_Caps)&                theCaps,
                            OpenGl_StateCounter*                      theCounter);
    ~ModelPrs_OCCOpenGlView() override;

    void SetWindow (const Handle(Aspect_Window)& theWindow, const Aspect_RenderingContext theContext) override;

    void Resized() override;

    //! (Re)creates the frame buffer at the window's drawing-area size; false
    //! (and no frame buffer) when that fails.
    bool CreateFBO();

private:
    void ReleaseFBO();
};

DEFINE_STANDARD_HANDLE (ModelPrs_OCCOpenGlView, ModelPrs_OCCView)

} // namespace internal
} // namespace velto

#endif
