#ifndef _ModelPrs_OCCCircularEdgeFilter_HeaderFile
#define _ModelPrs_OCCCircularEdgeFilter_HeaderFile

#include <ModelPrs_OCCShapeKindFilter.hxx>

namespace velto {
namespace internal {

//! Lets only circular edges be picked.
class VELTO_EXPORT ModelPrs_OCCCircularEdgeFilter : public ModelPrs_OCCShapeKindFilter
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCCircularEdgeFilter, ModelPrs_OCCShapeKindFilter)

public:
    ModelPrs_OCCCircularEdgeFilter();
};

} // namespace internal
} // namespace velto

#endif
