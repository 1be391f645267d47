#ifndef _BaseGGeom_TBaseSurface_HeaderFile
#define _BaseGGeom_TBaseSurface_HeaderFile

#include <BaseGGeom_BaseSurface.hxx>

namespace velto {
namespace internal {

//! A surface wrapper over a surface of handle type T (the kernel's surface
//! here; the writers use their own surface types).
template <typename T>
class BaseGGeom_TBaseSurface : public BaseGGeom_BaseSurface
{
public:
    typedef T SurfaceHandle;

    explicit BaseGGeom_TBaseSurface (const T& theSurface = T()) : BaseGGeom_BaseSurface (theSurface) {}

    BaseGGeom_TBaseSurface (const T& theSurface, double theUScale, double theVScale)
        : BaseGGeom_BaseSurface (theSurface, theUScale, theVScale) {}

    BaseGGeom_TBaseSurface (const BaseGGeom_TBaseSurface& theOther) : BaseGGeom_BaseSurface (theOther) {}

    T Surface() const { return T::DownCast (myGeometry); }

    void SetSurface (const T& theSurface) { myGeometry = theSurface; }

    // The kernel's RTTI macros cannot check the bases of a template; each
    // instantiation registers its own type under its compiler type name.
    typedef BaseGGeom_BaseSurface base_type;
    static const char* get_type_name() { return "BaseGGeom_TBaseSurface"; }
    static const opencascade::handle<Standard_Type>& get_type_descriptor() { return Standard_Type::Instance<BaseGGeom_TBaseSurface>(); }
    const opencascade::handle<Standard_Type>& DynamicType() const override { return get_type_descriptor(); }
};

}
}

#endif
