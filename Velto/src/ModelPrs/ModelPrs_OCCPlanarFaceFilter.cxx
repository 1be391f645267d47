#include <ModelPrs_OCCPlanarFaceFilter.hxx>

#include <ModelAlgo_MeasurementHelper.hxx>
#include <ModelPrs_BRepSelectionTool.hxx>

#include <TopoDS.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCPlanarFaceFilter, SelectMgr_Filter)

Standard_Boolean ModelPrs_OCCPlanarFaceFilter::IsOk (const Handle (SelectMgr_EntityOwner) & theOwner) const
{
    TopoDS_Shape aShape;
    return ModelPrs_BRepSelectionTool::OwnerShape (theOwner, aShape) && aShape.ShapeType() == TopAbs_FACE
           && ModelAlgo_MeasurementHelper::IsPlanar (TopoDS::Face (aShape));
}

Standard_Boolean ModelPrs_OCCPlanarFaceFilter::ActsOn (const TopAbs_ShapeEnum theType) const
{
    return theType == TopAbs_FACE;
}

} // namespace internal
} // namespace velto
