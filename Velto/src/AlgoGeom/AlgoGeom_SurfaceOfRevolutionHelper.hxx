#ifndef _AlgoGeom_SurfaceOfRevolutionHelper_HeaderFile
#define _AlgoGeom_SurfaceOfRevolutionHelper_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_Macro.hxx>

#include <utility>
#include <vector>

class Geom_ConicalSurface;
class Geom_CylindricalSurface;
class Geom_SphericalSurface;
class Geom_SurfaceOfRevolution;
class Geom_ToroidalSurface;

namespace velto {
namespace internal {

//! The largest distance from the axis over a band V in [V1, V2] of a surface
//! of revolution: how finely its angular direction must be divided for a
//! deflection (a circle of radius R cut into steps du deviates from its
//! chords by R (1 - cos (du / 2))).
class VELTO_EXPORT AlgoGeom_SurfaceOfRevolutionHelper
{
public:
    typedef std::vector<std::pair<double, double>, Base_Allocator<std::pair<double, double>>> SampleVector;

    //! The radius; the band is not read.
    static double MaxRadius (const Geom_CylindricalSurface& theSurface, double theV1, double theV2);
    static double MaxRadius (const Geom_ConicalSurface& theSurface, double theV1, double theV2);
    static double MaxRadius (const Geom_SphericalSurface& theSurface, double theV1, double theV2);
    static double MaxRadius (const Geom_ToroidalSurface& theSurface, double theV1, double theV2);

    //! Over the generating curve: its ends and the interior extrema of the
    //! squared radius found by a root search of its derivative. The kernel
    //! raises Standard_ConstructionError when theV1 > theV2.
    static double MaxRadius (const Geom_SurfaceOfRevolution& theSurface, double theV1, double theV2);

    //! From (v, radius) samples of the generating curve, sorted by v and not
    //! empty: the largest radius of the samples from the one before theV1 up
    //! to the last one not beyond theV2, and the radius interpolated at theV2
    //! between the samples around it. The surface is not read.
    static double MaxRadius (const Geom_SurfaceOfRevolution& theSurface, const SampleVector& theSamples, double theV1, double theV2);
};

} // namespace internal
} // namespace velto

#endif
