#ifndef _ModelSimplifier_SimpleRayGenerator_HeaderFile
#define _ModelSimplifier_SimpleRayGenerator_HeaderFile

#include <Base_Macro.hxx>

#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>

#include <vector>

namespace velto {
namespace internal {

//! A fixed pattern of rays in rings at 90, 45, 0, -45 and -90 degrees of
//! latitude (1, 4, 8, 4 and 1 rays, evenly around each ring); the half
//! space in front of the main direction takes the first three rings.
class VELTO_EXPORT ModelSimplifier_SimpleRayGenerator
{
public:
    //! The frame at theOrigin with main direction Z.
    ModelSimplifier_SimpleRayGenerator (const gp_Pnt& theOrigin, bool theFullSphere);
    ModelSimplifier_SimpleRayGenerator (const gp_Ax2& theFrame, bool theFullSphere);

    //! 18 rays over the sphere, 13 over the half space.
    std::vector<gp_Ax1> Generate() const;

private:
    gp_Ax2 myFrame;
    bool   myIsFullSphere;
};

} // namespace internal
} // namespace velto

#endif
