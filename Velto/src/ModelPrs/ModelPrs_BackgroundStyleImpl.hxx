#ifndef _ModelPrs_BackgroundStyleImpl_HeaderFile
#define _ModelPrs_BackgroundStyleImpl_HeaderFile

#include <Base_HandledObject.hxx>
#include <ModelData_Color.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelPrs_BackgroundStyleImpl : public Base_HandledObject
{
public:
    struct TransparentTag
    {
    };

    explicit ModelPrs_BackgroundStyleImpl (TransparentTag);
    ModelPrs_BackgroundStyleImpl (const ModelData_Color& theTop, const ModelData_Color& theBottom);

    //! Both colours (0, 0, 0, 0) within 1e-4.
    bool IsTransparent() const;

    //! Per component, with the absolute tolerance 1e-4.
    static bool IsSame (const ModelData_Color& theFirst, const ModelData_Color& theSecond);

    ModelData_Color myTop;
    ModelData_Color myBottom;
};

} // namespace internal
} // namespace velto

#endif
