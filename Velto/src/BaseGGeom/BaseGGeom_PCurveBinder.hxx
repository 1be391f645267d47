/*
 * Instantiates the generic copying binder with the 2D curve copy policy, adding only a constructor
 * and its own runtime type.
 */
#ifndef _BaseGGeom_PCurveBinder_HeaderFile
#define _BaseGGeom_PCurveBinder_HeaderFile

#include <Base_CopyBinder.hxx>
#include <BaseGGeom_PCurveCopy.hxx>

namespace velto {
namespace internal {

//! Copying binder whose copies are made by BaseGGeom_PCurveCopy.
class VELTO_EXPORT BaseGGeom_PCurveBinder : public Base_CopyBinder<BaseGGeom_PCurveCopy>
{
public:
    // Public because the RTTI definition in the source file names the base through it.
    typedef Base_CopyBinder<BaseGGeom_PCurveCopy> base_type_copy;

    explicit BaseGGeom_PCurveBinder (uint32_t theShareLimit) : base_type_copy (theShareLimit) {}

    DEFINE_STANDARD_RTTIEXT (BaseGGeom_PCurveBinder, base_type_copy)
};

}
}

#endif
