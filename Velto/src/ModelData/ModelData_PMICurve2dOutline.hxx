#ifndef _ModelData_PMICurve2dOutline_HeaderFile
#define _ModelData_PMICurve2dOutline_HeaderFile

#include <ModelData_Curve2d.hxx>
#include <ModelData_PMIOutline.hxx>

#include <cstddef>

namespace velto {

namespace internal {
class ModelData_PMICurve2dOutlineImpl;
}

//! 2D curves in the coordinates of the annotation plane, in order of addition.
class VELTO_EXPORT ModelData_PMICurve2dOutline : public ModelData_PMIOutline
{
public:
    //! A null outline.
    ModelData_PMICurve2dOutline() {}

    explicit ModelData_PMICurve2dOutline (const internal::ModelData_PMICurve2dOutlineImpl* theImpl);

    //! Appends the curve (shared), first creating the outline on a null
    //! handle; a null curve is ignored.
    void Append (const ModelData_Curve2d& theCurve);

    //! True for a null outline or one without curves.
    bool IsEmpty() const;

    //! 0 for a null outline.
    size_t NumberOfCurves() const;

    //! The curve at the index; the outline must not be null and the index
    //! must be below the count.
    const ModelData_Curve2d& Curve (size_t theIndex) const;

    //! True when the outline is not null and of this kind.
    static bool CompareType (const ModelData_PMIOutline& theOutline);
};

} // namespace velto

#endif
