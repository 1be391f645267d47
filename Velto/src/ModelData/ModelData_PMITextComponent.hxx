#ifndef _ModelData_PMITextComponent_HeaderFile
#define _ModelData_PMITextComponent_HeaderFile

#include <Base_UTF16String.hxx>
#include <ModelData_PMIGraphicalElementComponent.hxx>
#include <ModelData_PMIOutline.hxx>
#include <ModelData_Point2d.hxx>

namespace velto {

namespace internal {
class ModelData_PMITextComponentImpl;
}

//! A text on the annotation plane: the string, its origin in plane
//! coordinates, its font size and the outline that draws its glyphs.
class VELTO_EXPORT ModelData_PMITextComponent : public ModelData_PMIGraphicalElementComponent
{
public:
    //! A null component.
    ModelData_PMITextComponent() {}

    explicit ModelData_PMITextComponent (const internal::ModelData_PMITextComponentImpl* theImpl);

    //! Each setter first creates the component on a null handle, with an
    //! empty text, origin (0, 0), font size 16 and a null outline.
    void SetText (const Base_UTF16String& theText);
    void SetTextOrigin (const ModelData_Point2d& theOrigin);
    void SetFontSize (float theSize);

    //! A null outline is ignored.
    void SetOutline (const ModelData_PMIOutline& theOutline);

    //! For a null component: an empty text, (0, 0), 0 and a null outline.
    Base_UTF16String     Text() const;
    ModelData_Point2d    TextOrigin() const;
    float                FontSize() const;
    ModelData_PMIOutline Outline() const;

    //! True when the component is not null and of this kind.
    static bool CompareType (const ModelData_PMIGraphicalElementComponent& theComponent);

private:
    internal::ModelData_PMITextComponentImpl* Writable();
};

} // namespace velto

#endif
