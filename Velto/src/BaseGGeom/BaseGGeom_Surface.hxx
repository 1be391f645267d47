#ifndef _BaseGGeom_Surface_HeaderFile
#define _BaseGGeom_Surface_HeaderFile

#include <BaseGGeom_TBaseSurface.hxx>

#include <Geom_Surface.hxx>

namespace velto {
namespace internal {

//! The surface wrapper of the readers: a kernel surface with its
//! re-parametrisation (the identity with both scales 1 unless given).
class VELTO_EXPORT BaseGGeom_Surface : public BaseGGeom_TBaseSurface<opencascade::handle<Geom_Surface>>
{
public:
    typedef BaseGGeom_TBaseSurface<opencascade::handle<Geom_Surface>> base_type_surface;

    explicit BaseGGeom_Surface (const opencascade::handle<Geom_Surface>& theSurface = nullptr)
        : base_type_surface (theSurface) {}

    BaseGGeom_Surface (const opencascade::handle<Geom_Surface>& theSurface, double theUScale, double theVScale)
        : base_type_surface (theSurface, theUScale, theVScale) {}

    //! Same fields as any surface wrapper; the geometry is the same object.
    explicit BaseGGeom_Surface (const BaseGGeom_BaseSurface& theOther)
        : base_type_surface (opencascade::handle<Geom_Surface>())
    {
        myGeometry = theOther.Geometry();
        myUseCount.store (theOther.UseCount(), std::memory_order_relaxed);
        assignFrom (theOther);
        SetExtraData (theOther.ExtraData());
    }

    DEFINE_STANDARD_RTTIEXT (BaseGGeom_Surface, base_type_surface)
};

}
}

#endif
