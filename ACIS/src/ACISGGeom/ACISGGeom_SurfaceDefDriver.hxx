#ifndef _ACISGGeom_SurfaceDefDriver_HeaderFile
#define _ACISGGeom_SurfaceDefDriver_HeaderFile

#include <ACISGGeom_GeometryDriver.hxx>

#include <gp_Ax3.hxx>
#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>

namespace velto {
namespace internal {

//! The base of the drivers of analytic surface definitions; each fills a
//! BaseGGeom_Surface.
class VELTO_EXPORT ACISGGeom_SurfaceDefDriver : public ACISGGeom_GeometryDriver
{
public:
    //! The frame at theLocation with main direction theAxis whose X direction
    //! is theParamDir projected onto the plane normal to the axis; with
    //! theHasParamDir false the kernel's default X direction.
    static gp_Ax3 Frame (const gp_Pnt& theLocation, const gp_XYZ& theAxis, const gp_XYZ& theParamDir, bool theHasParamDir);
};

} // namespace internal
} // namespace velto

#endif
