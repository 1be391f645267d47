#ifndef _BaseGGeom_SurfaceCopy_HeaderFile
#define _BaseGGeom_SurfaceCopy_HeaderFile

#include <BaseGGeom_Surface.hxx>

namespace velto {
namespace internal {

//! Copy policy of surface wrappers: a new BaseGGeom_Surface, whatever the
//! input's class, with the geometry duplicated and the use count,
//! transformation, scales and flags copied. Null gives null.
struct VELTO_EXPORT BaseGGeom_SurfaceCopy
{
    opencascade::handle<Standard_Transient> operator() (const opencascade::handle<Standard_Transient>& theResult) const;

    static opencascade::handle<BaseGGeom_Surface> Copy (const BaseGGeom_BaseSurface& theSurface);
};

}
}

#endif
