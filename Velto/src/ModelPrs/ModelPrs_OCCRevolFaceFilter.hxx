#ifndef _ModelPrs_OCCRevolFaceFilter_HeaderFile
#define _ModelPrs_OCCRevolFaceFilter_HeaderFile

#include <Base_Macro.hxx>

#include <SelectMgr_Filter.hxx>

namespace velto {
namespace internal {

//! Lets only faces on surfaces of revolution (cylinders, cones, spheres, tori) be picked.
class VELTO_EXPORT ModelPrs_OCCRevolFaceFilter : public SelectMgr_Filter
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCRevolFaceFilter, SelectMgr_Filter)

public:
    Standard_Boolean IsOk (const Handle (SelectMgr_EntityOwner) & theOwner) const override;
    Standard_Boolean ActsOn (const TopAbs_ShapeEnum theType) const override;
};

} // namespace internal
} // namespace velto

#endif
