#ifndef _ModelPrs_OpenGlText_HeaderFile
#define _ModelPrs_OpenGlText_HeaderFile

#include <Base_Macro.hxx>

#include <OpenGl_Text.hxx>

namespace velto {
namespace internal {

//! A kernel text element owned directly by the view cube, reporting its
//! current height in pixels.
class VELTO_EXPORT ModelPrs_OpenGlText : public OpenGl_Text
{
public:
    ModelPrs_OpenGlText() {}
    ModelPrs_OpenGlText (const char* theText, const NCollection_Vec3<float>& theAnchor, float theHeight,
                         Graphic3d_HorizontalTextAlignment theHAlign, Graphic3d_VerticalTextAlignment theVAlign);
    ~ModelPrs_OpenGlText() override;

    int FontSize() const;

    //! Lays the text into the plane of a cube face (the kernel then draws it
    //! there, turning with the cube, and hidden by the faces before it).
    void SetPlane (const gp_Ax2& thePlane);
};

} // namespace internal
} // namespace velto

#endif
