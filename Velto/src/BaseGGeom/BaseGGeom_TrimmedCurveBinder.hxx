/*
 * Instantiates the generic copying binder with the trimmed-curve copy policy, which picks the copy
 * by the result's runtime type.
 */
#ifndef _BaseGGeom_TrimmedCurveBinder_HeaderFile
#define _BaseGGeom_TrimmedCurveBinder_HeaderFile

#include <Base_CopyBinder.hxx>
#include <BaseGGeom_TrimmedCurveCopy.hxx>

namespace velto {
namespace internal {

//! Copying binder whose copies are made by BaseGGeom_TrimmedCurveCopy.
class VELTO_EXPORT BaseGGeom_TrimmedCurveBinder : public Base_CopyBinder<BaseGGeom_TrimmedCurveCopy>
{
public:
    // Public because the RTTI definition in the source file names the base through it.
    typedef Base_CopyBinder<BaseGGeom_TrimmedCurveCopy> base_type_copy;

    explicit BaseGGeom_TrimmedCurveBinder (uint32_t theShareLimit) : base_type_copy (theShareLimit) {}

    DEFINE_STANDARD_RTTIEXT (BaseGGeom_TrimmedCurveBinder, base_type_copy)
};

}
}

#endif
