/*
 * Duplicates a curve wrapper in two steps: copy the wrapper, then give the copy its own geometry.
 */
#include <BaseGGeom_CurveCopy.hxx>

namespace velto {
namespace internal {

opencascade::handle<Standard_Transient> BaseGGeom_CurveCopy::operator() (const opencascade::handle<Standard_Transient>& theResult) const
{
    const BaseGGeom_Curve* aCurve = dynamic_cast<const BaseGGeom_Curve*> (theResult.get());
    // A result of another type also gives null, since the cast fails.
    return aCurve == nullptr ? opencascade::handle<Standard_Transient>() : Copy (*aCurve);
}

opencascade::handle<BaseGGeom_Curve> BaseGGeom_CurveCopy::Copy (const BaseGGeom_Curve& theCurve)
{
    opencascade::handle<BaseGGeom_Curve> aCopy = new BaseGGeom_Curve (theCurve);
    // Without this step the copy could edit the source's geometry.
    aCopy->SetGeometry (BaseGGeom_UseCounter::CopyGeometry (theCurve.Geometry()));
    return aCopy;
}

}
}
