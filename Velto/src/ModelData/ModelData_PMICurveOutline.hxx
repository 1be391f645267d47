#ifndef _ModelData_PMICurveOutline_HeaderFile
#define _ModelData_PMICurveOutline_HeaderFile

#include <ModelData_Curve.hxx>
#include <ModelData_PMIOutline.hxx>

#include <cstddef>

namespace velto {

namespace internal {
class ModelData_PMICurveOutlineImpl;
}

//! 3D curves, in order of addition.
class VELTO_EXPORT ModelData_PMICurveOutline : public ModelData_PMIOutline
{
public:
    //! A null outline.
    ModelData_PMICurveOutline() {}

    explicit ModelData_PMICurveOutline (const internal::ModelData_PMICurveOutlineImpl* theImpl);

    //! Appends the curve (shared), first creating the outline on a null
    //! handle; a null curve is ignored.
    void Append (const ModelData_Curve& theCurve);

    //! True for a null outline or one without curves.
    bool IsEmpty() const;

    //! 0 for a null outline.
    size_t NumberOfCurves() const;

    //! The curve at the index; the outline must not be null and the index
    //! must be below the count.
    const ModelData_Curve& Curve (size_t theIndex) const;

    //! True when the outline is not null and of this kind.
    static bool CompareType (const ModelData_PMIOutline& theOutline);
};

} // namespace velto

#endif
