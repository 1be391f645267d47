/*
 * Builds the coordinate frame shared by the analytic surface drivers. theAxis must not be zero, as
 * gp_Dir would raise an exception.
 */
#include <ACISGGeom_SurfaceDefDriver.hxx>

#include <gp_Dir.hxx>

namespace velto {
namespace internal {

gp_Ax3 ACISGGeom_SurfaceDefDriver::Frame (const gp_Pnt& theLocation, const gp_XYZ& theAxis, const gp_XYZ& theParamDir,
                                          bool theHasParamDir)
{
    const gp_Dir aZ (theAxis);
    if (theHasParamDir) {
        // The double cross product removes the part along the axis: for Z (0, 0, 1), theParamDir
        // (3, 0, 4) gives (3, 0, 0). A parallel direction leaves almost nothing and gets the
        // default X direction.
        const gp_XYZ anX = aZ.XYZ().Crossed (theParamDir.Crossed (aZ.XYZ()));
        if (anX.Modulus() > 1e-12) {
            const gp_Dir aX (anX);
            const gp_Dir aY = aZ.Crossed (aX);
            gp_Ax3       aFrame (theLocation, aZ, aX);
            if (aFrame.YDirection().Dot (aY) < 0.0) {
                aFrame.YReverse();
            }
            return aFrame;
        }
    }
    return gp_Ax3 (theLocation, aZ);
}

} // namespace internal
} // namespace velto
