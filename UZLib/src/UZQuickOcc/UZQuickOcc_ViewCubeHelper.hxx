#ifndef _UZQuickOcc_ViewCubeHelper_HeaderFile
#define _UZQuickOcc_ViewCubeHelper_HeaderFile

#include <UZQuickOcc_Macro.hxx>

#include <gp_XYZ.hxx>

namespace velto {
namespace internal {

//! The ray tests of view-cube picking (the kit's).
class UZQUICK_EXPORT UZQuickOcc_ViewCubeHelper
{
public:
    static bool IsPointOnTriangle (const gp_XYZ& theP, const gp_XYZ& theA, const gp_XYZ& theB, const gp_XYZ& theC);
    static bool Intersect (const gp_XYZ& theP0, const gp_XYZ& theP1, const gp_XYZ& theA, const gp_XYZ& theB, const gp_XYZ& theC, gp_XYZ& theOut);
};

} // namespace internal
} // namespace velto

#endif
