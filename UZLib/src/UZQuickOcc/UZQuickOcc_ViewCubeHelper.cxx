#include <UZQuickOcc_ViewCubeHelper.hxx>

#include <ModelPrs_OCCViewCubeHelper.hxx>

namespace velto {
namespace internal {

bool UZQuickOcc_ViewCubeHelper::IsPointOnTriangle (const gp_XYZ& theP, const gp_XYZ& theA, const gp_XYZ& theB, const gp_XYZ& theC)
{
    return ModelPrs_OCCViewCubeHelper::IsPointOnTriangle (theP, theA, theB, theC);
}

bool UZQuickOcc_ViewCubeHelper::Intersect (const gp_XYZ& theP0, const gp_XYZ& theP1, const gp_XYZ& theA, const gp_XYZ& theB, const gp_XYZ& theC,
                                           gp_XYZ& theOut)
{
    return ModelPrs_OCCViewCubeHelper::Intersect (theP0, theP1, theA, theB, theC, theOut);
}

} // namespace internal
} // namespace velto
