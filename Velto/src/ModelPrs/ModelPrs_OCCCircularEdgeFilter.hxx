#ifndef _ModelPrs_OCCCircularEdgeFilter_HeaderFile
#define _ModelPrs_OCCCircularEdgeFilter_HeaderFile

#include <Base_Macro.hxx>

#include <SelectMgr_Filter.hxx>

namespace velto {
namespace internal {

//! Lets only circular edges be picked.
class VELTO_EXPORT ModelPrs_OCCCircularEdgeFilter : public SelectMgr_Filter
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCCircularEdgeFilter, SelectMgr_Filter)

public:
    Standard_Boolean IsOk (const Handle (SelectMgr_EntityOwner) & theOwner) const override;
    Standard_Boolean ActsOn (const TopAbs_ShapeEnum theType) const override;
};

} // namespace internal
} // namespace velto

#endif
