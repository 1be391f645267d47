/*
 * Instantiates the generic copying binder with the surface copy policy, adding only a constructor
 * and its own runtime type.
 */
#ifndef _BaseGGeom_SurfaceBinder_HeaderFile
#define _BaseGGeom_SurfaceBinder_HeaderFile

#include <Base_CopyBinder.hxx>
#include <BaseGGeom_SurfaceCopy.hxx>

namespace velto {
namespace internal {

//! Copying binder whose copies are made by BaseGGeom_SurfaceCopy.
class VELTO_EXPORT BaseGGeom_SurfaceBinder : public Base_CopyBinder<BaseGGeom_SurfaceCopy>
{
public:
    // Public because the RTTI definition in the source file names the base through it.
    typedef Base_CopyBinder<BaseGGeom_SurfaceCopy> base_type_copy;

    explicit BaseGGeom_SurfaceBinder (uint32_t theShareLimit) : base_type_copy (theShareLimit) {}

    DEFINE_STANDARD_RTTIEXT (BaseGGeom_SurfaceBinder, base_type_copy)
};

}
}

#endif
