#ifndef _ModelPrs_DrawerSaver_HeaderFile
#define _ModelPrs_DrawerSaver_HeaderFile

#include <Base_Macro.hxx>

#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_AspectLine3d.hxx>
#include <Graphic3d_AspectMarker3d.hxx>
#include <Prs3d_Drawer.hxx>

namespace velto {
namespace internal {

//! Puts back, when it goes, the kernel aspect objects a drawer's line, wire,
//! iso, point and shading aspects held when it was made: a temporary swap of
//! aspects is undone, a change made inside them is not.
class VELTO_EXPORT ModelPrs_DrawerSaver
{
public:
    explicit ModelPrs_DrawerSaver (const Handle(Prs3d_Drawer)& theDrawer);
    ~ModelPrs_DrawerSaver();

private:
    ModelPrs_DrawerSaver (const ModelPrs_DrawerSaver&)            = delete;
    ModelPrs_DrawerSaver& operator= (const ModelPrs_DrawerSaver&) = delete;

    Handle(Prs3d_Drawer)               myDrawer;
    Handle(Graphic3d_AspectLine3d)     myLine;
    Handle(Graphic3d_AspectLine3d)     myWire;
    Handle(Graphic3d_AspectLine3d)     myUIso;
    Handle(Graphic3d_AspectLine3d)     myVIso;
    Handle(Graphic3d_AspectMarker3d)   myPoint;
    Handle(Graphic3d_AspectFillArea3d) myShading;
};

} // namespace internal
} // namespace velto

#endif
