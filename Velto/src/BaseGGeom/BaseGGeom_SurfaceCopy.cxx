/*
 * Duplicates a surface wrapper by building a new one from its fields, then detaching the geometry.
 */
#include <BaseGGeom_SurfaceCopy.hxx>

namespace velto {
namespace internal {

opencascade::handle<Standard_Transient> BaseGGeom_SurfaceCopy::operator() (const opencascade::handle<Standard_Transient>& theResult) const
{
    // Casting to the common base accepts wrappers over other surface types too.
    const BaseGGeom_BaseSurface* aSurface = dynamic_cast<const BaseGGeom_BaseSurface*> (theResult.get());
    return aSurface == nullptr ? opencascade::handle<Standard_Transient>() : Copy (*aSurface);
}

opencascade::handle<BaseGGeom_Surface> BaseGGeom_SurfaceCopy::Copy (const BaseGGeom_BaseSurface& theSurface)
{
    opencascade::handle<BaseGGeom_Surface> aCopy = new BaseGGeom_Surface (theSurface);
    // The constructor above shares the geometry object, so it must be replaced afterwards.
    aCopy->SetGeometry (BaseGGeom_UseCounter::CopyGeometry (theSurface.Geometry()));
    return aCopy;
}

}
}
