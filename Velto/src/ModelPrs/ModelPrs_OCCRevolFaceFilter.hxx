#ifndef _ModelPrs_OCCRevolFaceFilter_HeaderFile
#define _ModelPrs_OCCRevolFaceFilter_HeaderFile

#include <ModelPrs_OCCShapeKindFilter.hxx>

namespace velto {
namespace internal {

//! Lets only faces on surfaces of revolution (cylinders, cones, spheres, tori) be picked.
class VELTO_EXPORT ModelPrs_OCCRevolFaceFilter : public ModelPrs_OCCShapeKindFilter
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCRevolFaceFilter, ModelPrs_OCCShapeKindFilter)

public:
    ModelPrs_OCCRevolFaceFilter();
};

} // namespace internal
} // namespace velto

#endif
