#ifndef _ModelPrs_OCCPlanarFaceFilter_HeaderFile
#define _ModelPrs_OCCPlanarFaceFilter_HeaderFile

#include <Base_Macro.hxx>

#include <SelectMgr_Filter.hxx>

namespace velto {
namespace internal {

//! Lets only planar faces be picked.
class VELTO_EXPORT ModelPrs_OCCPlanarFaceFilter : public SelectMgr_Filter
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCPlanarFaceFilter, SelectMgr_Filter)

public:
    Standard_Boolean IsOk (const Handle (SelectMgr_EntityOwner) & theOwner) const override;
    Standard_Boolean ActsOn (const TopAbs_ShapeEnum theType) const override;
};

} // namespace internal
} // namespace velto

#endif
