#ifndef _ModelPrs_OCCPlanarFaceFilter_HeaderFile
#define _ModelPrs_OCCPlanarFaceFilter_HeaderFile

#include <ModelPrs_OCCShapeKindFilter.hxx>

namespace velto {
namespace internal {

//! Lets only planar faces be picked.
class VELTO_EXPORT ModelPrs_OCCPlanarFaceFilter : public ModelPrs_OCCShapeKindFilter
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCPlanarFaceFilter, ModelPrs_OCCShapeKindFilter)

public:
    ModelPrs_OCCPlanarFaceFilter();
};

} // namespace internal
} // namespace velto

#endif
