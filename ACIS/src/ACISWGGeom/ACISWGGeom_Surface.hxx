#ifndef _ACISWGGeom_Surface_HeaderFile
#define _ACISWGGeom_Surface_HeaderFile

#include <ACISGeom_Surface.hxx>
#include <BaseGGeom_TBaseSurface.hxx>

namespace velto {
namespace internal {

typedef BaseGGeom_TBaseSurface<opencascade::handle<ACISGeom_Surface>> ACISWGGeom_SurfaceBase;

//! The result of every surface driver of the writer: the ACIS surface with
//! the mapping from kernel surface parameters to ACIS ones and whether the
//! ACIS normal is opposite to the kernel's.
class VELTO_EXPORT ACISWGGeom_Surface : public ACISWGGeom_SurfaceBase
{
public:
    explicit ACISWGGeom_Surface (const opencascade::handle<ACISGeom_Surface>& theSurface)
        : ACISWGGeom_SurfaceBase (theSurface)
    {}

    ~ACISWGGeom_Surface() override;

    DEFINE_STANDARD_RTTIEXT (ACISWGGeom_Surface, ACISWGGeom_SurfaceBase)
};

} // namespace internal
} // namespace velto

#endif
