#ifndef _ParaWGGeom_Surface_HeaderFile
#define _ParaWGGeom_Surface_HeaderFile

#include <BaseGGeom_TBaseSurface.hxx>
#include <ParaSchema_Surface.hxx>

namespace velto {
namespace internal {

typedef BaseGGeom_TBaseSurface<opencascade::handle<::velto::internal::Surface>> ParaWGGeom_SurfaceBase;

//! The result of every surface driver of the writer: the XT surface node
//! with the mapping from kernel surface parameters to XT ones (the 2D
//! transformation, then the U and V scales), whether the XT normal is
//! opposite to the kernel's and whether kernel pcurves cannot be mapped.
class VELTO_EXPORT ParaWGGeom_Surface : public ParaWGGeom_SurfaceBase
{
public:
    explicit ParaWGGeom_Surface (const opencascade::handle<::velto::internal::Surface>& theSurface) : ParaWGGeom_SurfaceBase (theSurface) {}

    ParaWGGeom_Surface (const opencascade::handle<::velto::internal::Surface>& theSurface, double theUScale, double theVScale)
        : ParaWGGeom_SurfaceBase (theSurface, theUScale, theVScale)
    {}

    ~ParaWGGeom_Surface() override;

    DEFINE_STANDARD_RTTIEXT (ParaWGGeom_Surface, ParaWGGeom_SurfaceBase)
};

} // namespace internal
} // namespace velto

#endif
