#ifndef _Base_Geom2dBinder_HeaderFile
#define _Base_Geom2dBinder_HeaderFile

#include <Base_CopyBinder.hxx>
#include <Base_GeomCopy.hxx>

namespace velto {
namespace internal {

//! Copying binder of 2D kernel geometry.
class VELTO_EXPORT Base_Geom2dBinder : public Base_CopyBinder<GeomCopy<opencascade::handle<Geom2d_Geometry>>>
{
public:
    typedef Base_CopyBinder<GeomCopy<opencascade::handle<Geom2d_Geometry>>> base_type_copy;

    explicit Base_Geom2dBinder (uint32_t theShareLimit) : base_type_copy (theShareLimit) {}

    DEFINE_STANDARD_RTTIEXT (Base_Geom2dBinder, base_type_copy)
};

}
}

#endif
