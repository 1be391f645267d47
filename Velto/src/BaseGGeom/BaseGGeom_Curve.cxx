/*
 * Moves a wrapped curve in place, or moves a copy and returns that.
 */
#include <BaseGGeom_Curve.hxx>

#include <BaseGGeom_CurveCopy.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (BaseGGeom_Curve, BaseGGeom_UseCounter)

void BaseGGeom_Curve::Transform (const gp_Trsf& theTrsf)
{
    // The downcast gives null for an empty wrapper or non-curve geometry, and then nothing moves.
    const opencascade::handle<Geom_Curve> aCurve = Curve();
    if (!aCurve.IsNull()) {
        aCurve->Transform (theTrsf);
    }
}

opencascade::handle<BaseGGeom_Curve> BaseGGeom_Curve::Transformed (const gp_Trsf& theTrsf) const
{
    opencascade::handle<BaseGGeom_Curve> aCopy =
        BaseGGeom_CurveCopy::Copy (*this);
    aCopy->Transform (theTrsf);
    return aCopy;
}

}
}
