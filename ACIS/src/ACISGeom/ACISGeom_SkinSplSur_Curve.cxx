/*
 * Starts a section with real5 at 0 and the other reals at -1.
 */
#include <ACISGeom_SkinSplSur_Curve.hxx>

#include <ACISGeom_CurveDef.hxx>
#include <ACISGeom_PCurveDef.hxx>
#include <ACISGeom_SurfaceDef.hxx>
#include <ACISLaw_Law.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ACISGeom_SkinSplSur_Curve, Standard_Transient)

ACISGeom_SkinSplSur_Curve::ACISGeom_SkinSplSur_Curve()
    : real1 (-1.0), real2 (-1.0), real3 (-1.0), real4 (-1.0), real5 (0.0), real6 (-1.0)
{
}

// Defined here because the header only forward-declares the types its handles release.
ACISGeom_SkinSplSur_Curve::~ACISGeom_SkinSplSur_Curve() {}

} // namespace internal
} // namespace velto
