/*
 * Declares a light handle to a set of view cube colours whose storage is hidden behind an
 * implementation class. Getters and setters work on that storage directly, without notifying a
 * viewport.
 */
#ifndef _ModelPrs_ViewCubeStyle_HeaderFile
#define _ModelPrs_ViewCubeStyle_HeaderFile

#include <Base_PublicObject.hxx>
#include <ModelData_Color.hxx>

namespace velto {

namespace internal {
// A forward declaration is enough here, since the header uses the class only through a pointer.
class ModelPrs_ViewCubeStyleImpl;
}

//! The colours of the view cube. Copies share one style; only red, green and
//! blue reach the drawing.
class VELTO_EXPORT ModelPrs_ViewCubeStyle : public Base_PublicObject
{
public:
    ModelPrs_ViewCubeStyle();

    // The reference points into the shared storage; copy the colour to keep its present value.
    const ModelData_Color& NormalColor() const;
    void                   SetNormalColor (const ModelData_Color& theColor);
    const ModelData_Color& HoveredColor() const;
    void                   SetHoveredColor (const ModelData_Color& theColor);
    const ModelData_Color& PressedColor() const;
    void                   SetPressedColor (const ModelData_Color& theColor);
    const ModelData_Color& TextColor() const;
    void                   SetTextColor (const ModelData_Color& theColor);
    const ModelData_Color& TrihedronTextColor() const;
    void                   SetTrihedronTextColor (const ModelData_Color& theColor);

private:
    internal::ModelPrs_ViewCubeStyleImpl* StyleImpl() const;
};

} // namespace velto

#endif
