// Where analytic surfaces degenerate to a point, as the writer records it.

#include <ACISTest.hxx>

#include <ACISAlgo_Surface.hxx>

#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <gp_Ax3.hxx>

#include <cmath>

// Runs a table of three surfaces of revolution through ComputeSingularities and checks, for U and
// V separately, which ends of the parameter range collapse to a point.
TEST (ACISReader_Singularities, SphereBothEndsInVConeApexOnlyCylinderNone)
{
    namespace vi = velto::internal;
    struct Case
    {
        const char*                       Name;
        opencascade::handle<Geom_Surface> Surface;
        vi::ACISGeom::Singularity         U, V;
    };
    // The radius at V is 1 + V sin(30°), so the lower bound V = -2 gives 1 - 2 * 0.5 = 0, the
    // apex, while V = 1 gives 1.5; a higher lower bound would leave a circle there and no singular
    // end.
    const opencascade::handle<Geom_Surface> aCone =
        new Geom_RectangularTrimmedSurface (new Geom_ConicalSurface (gp_Ax3(), M_PI / 6.0, 1.0), 0.0, 2.0 * M_PI, -2.0, 1.0);
    const opencascade::handle<Geom_Surface> aCylinder =
        new Geom_RectangularTrimmedSurface (new Geom_CylindricalSurface (gp_Ax3(), 1.0), 0.0, 2.0 * M_PI, 0.0, 1.0);
    const std::vector<Case> aCases = {
        {"sphere", new Geom_SphericalSurface (gp_Ax3(), 2.0), vi::ACISGeom::Singularity_None, vi::ACISGeom::Singularity_Both},
        {"cone down to its apex", aCone, vi::ACISGeom::Singularity_None, vi::ACISGeom::Singularity_Low},
        {"cylinder", aCylinder, vi::ACISGeom::Singularity_None, vi::ACISGeom::Singularity_None},
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Name);
        // Both is an answer no row expects for U, so a call that left aU unwritten would fail
        // every row.
        vi::ACISGeom::Singularity aU = vi::ACISGeom::Singularity_Both, aV = vi::ACISGeom::Singularity_Both;
        vi::ACISAlgo_Surface::ComputeSingularities (aCase.Surface, 1e-7, aU, aV);
        EXPECT_EQ (aU, aCase.U);
        EXPECT_EQ (aV, aCase.V);
    }
}
