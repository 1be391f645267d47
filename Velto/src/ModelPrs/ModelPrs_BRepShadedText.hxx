#ifndef _ModelPrs_BRepShadedText_HeaderFile
#define _ModelPrs_BRepShadedText_HeaderFile

#include <Base_Macro.hxx>

#include <Prs3d_Drawer.hxx>
#include <Prs3d_Presentation.hxx>
#include <TopoDS_Shape.hxx>

namespace velto {
namespace internal {

//! Draws the triangulation that B-rep text glyphs carry, shaded, into the
//! presentation's current group, so that the group's text-flipping markers
//! enclose it.
class VELTO_EXPORT ModelPrs_BRepShadedText
{
public:
    //! One triangle array of every triangulated face of theShape, with the
    //! drawer's shading aspect; faces without triangulation are left out.
    static void AddShaded (const TopoDS_Shape& theShape, const Handle(Prs3d_Drawer)& theDrawer,
                           const Handle(Prs3d_Presentation)& thePrs);
};

} // namespace internal
} // namespace velto

#endif
