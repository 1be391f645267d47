#include <ModelPrs_OCCCircularEdgeFilter.hxx>

#include <ModelAlgo_MeasurementHelper.hxx>
#include <ModelPrs_BRepSelectionTool.hxx>

#include <TopoDS.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCCircularEdgeFilter, SelectMgr_Filter)

Standard_Boolean ModelPrs_OCCCircularEdgeFilter::IsOk (const Handle (SelectMgr_EntityOwner) & theOwner) const
{
    TopoDS_Shape aShape;
    return ModelPrs_BRepSelectionTool::OwnerShape (theOwner, aShape) && aShape.ShapeType() == TopAbs_EDGE
           && ModelAlgo_MeasurementHelper::IsCircle (TopoDS::Edge (aShape));
}

Standard_Boolean ModelPrs_OCCCircularEdgeFilter::ActsOn (const TopAbs_ShapeEnum theType) const
{
    return theType == TopAbs_EDGE;
}

} // namespace internal
} // namespace velto
