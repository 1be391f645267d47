#ifndef _ModelPrs_BackgroundStyle_HeaderFile
#define _ModelPrs_BackgroundStyle_HeaderFile

#include <Base_PublicObject.hxx>
#include <ModelData_Color.hxx>

namespace velto {

namespace internal {
class ModelPrs_BackgroundStyleImpl;
}

//! A viewport's background: a vertical gradient from the top colour to the
//! bottom one, one colour when both are equal, or transparent (both colours
//! (0, 0, 0, 0)). Copies share one style.
class VELTO_EXPORT ModelPrs_BackgroundStyle : public Base_PublicObject
{
public:
    explicit ModelPrs_BackgroundStyle (const ModelData_Color& theColor);
    ModelPrs_BackgroundStyle (const ModelData_Color& theTop, const ModelData_Color& theBottom);
    explicit ModelPrs_BackgroundStyle (internal::ModelPrs_BackgroundStyleImpl* theImpl);

    //! True when a component of the two colours differs by more than 1e-4.
    bool IsGradient() const;

    void SetColor (const ModelData_Color& theColor);

    const ModelData_Color& TopColor() const;
    void                   SetTopColor (const ModelData_Color& theColor);
    const ModelData_Color& BottomColor() const;
    void                   SetBottomColor (const ModelData_Color& theColor);

    internal::ModelPrs_BackgroundStyleImpl* StyleImpl() const;
};

} // namespace velto

#endif
