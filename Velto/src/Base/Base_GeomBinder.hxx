#ifndef _Base_GeomBinder_HeaderFile
#define _Base_GeomBinder_HeaderFile

#include <Base_CopyBinder.hxx>
#include <Base_GeomCopy.hxx>

namespace velto {
namespace internal {

//! Copying binder of 3D kernel geometry.
class VELTO_EXPORT Base_GeomBinder : public Base_CopyBinder<GeomCopy<opencascade::handle<Geom_Geometry>>>
{
public:
    typedef Base_CopyBinder<GeomCopy<opencascade::handle<Geom_Geometry>>> base_type_copy;

    explicit Base_GeomBinder (uint32_t theShareLimit) : base_type_copy (theShareLimit) {}

    DEFINE_STANDARD_RTTIEXT (Base_GeomBinder, base_type_copy)
};

}
}

#endif
