/*
 * Dispatches a result to the copy policy that matches its runtime type.
 */
#include <BaseGGeom_TrimmedCurveCopy.hxx>

#include <BaseGGeom_CurveCopy.hxx>
#include <BaseGGeom_PCurveCopy.hxx>

namespace velto {
namespace internal {

opencascade::handle<Standard_Transient> BaseGGeom_TrimmedCurveCopy::operator() (const opencascade::handle<Standard_Transient>& theResult) const
{
    // Must come first, since IsKind is called on the object itself.
    if (theResult.IsNull()) {
        return theResult;
    }
    if (theResult->IsKind (STANDARD_TYPE (BaseGGeom_Curve))) {
        return BaseGGeom_CurveCopy() (theResult);
    }
    if (theResult->IsKind (STANDARD_TYPE (BaseGGeom_PCurve))) {
        return BaseGGeom_PCurveCopy() (theResult);
    }
    // Unlike the two wrapper policies, an unknown type yields the same object, not null.
    return theResult;
}

}
}
