/*
 * Replaces the view factory of the kernel's OpenGL driver, so that views made through it are
 * ModelPrs_OCCOpenGlView objects, which keep their own off-screen frame buffer.
 */
#ifndef _ModelPrs_OCCOpenGlGraphicDriver_HeaderFile
#define _ModelPrs_OCCOpenGlGraphicDriver_HeaderFile

#include <Base_Macro.hxx>

#include <OpenGl_GraphicDriver.hxx>

namespace velto {
namespace internal {

//! The kernel's OpenGL driver, making the kit's own view class.
class VELTO_EXPORT ModelPrs_OCCOpenGlGraphicDriver : public OpenGl_GraphicDriver
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCOpenGlGraphicDriver, OpenGl_GraphicDriver)

public:
    ModelPrs_OCCOpenGlGraphicDriver (const Handle(Aspect_DisplayConnection)& theDisplay, bool theToInitialize);
    ~ModelPrs_OCCOpenGlGraphicDriver() override;

    // Returns the kernel's base handle; code that needs the kit's view class must downcast it.
    Handle(Graphic3d_CView) CreateView (const Handle(Graphic3d_StructureManager)& theMgr) override;
};

DEFINE_STANDARD_HANDLE (ModelPrs_OCCOpenGlGraphicDriver, OpenGl_GraphicDriver)

} // namespace internal
} // namespace velto

#endif
