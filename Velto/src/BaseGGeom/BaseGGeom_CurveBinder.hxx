/*
 * Instantiates the generic copying binder with the curve copy policy, adding only a constructor
 * and its own runtime type.
 */
#ifndef _BaseGGeom_CurveBinder_HeaderFile
#define _BaseGGeom_CurveBinder_HeaderFile

#include <Base_CopyBinder.hxx>
#include <BaseGGeom_CurveCopy.hxx>

namespace velto {
namespace internal {

//! Copying binder whose copies are made by BaseGGeom_CurveCopy.
class VELTO_EXPORT BaseGGeom_CurveBinder : public Base_CopyBinder<BaseGGeom_CurveCopy>
{
public:
    // Public because the RTTI definition in the source file names the base through it.
    typedef Base_CopyBinder<BaseGGeom_CurveCopy> base_type_copy;

    explicit BaseGGeom_CurveBinder (uint32_t theShareLimit) : base_type_copy (theShareLimit) {}

    DEFINE_STANDARD_RTTIEXT (BaseGGeom_CurveBinder, base_type_copy)
};

}
}

#endif
