#include <ModelPrs_OCCRevolFaceFilter.hxx>

#include <ModelAlgo_MeasurementHelper.hxx>
#include <ModelPrs_BRepSelectionTool.hxx>

#include <TopoDS.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCRevolFaceFilter, SelectMgr_Filter)

Standard_Boolean ModelPrs_OCCRevolFaceFilter::IsOk (const Handle (SelectMgr_EntityOwner) & theOwner) const
{
    TopoDS_Shape aShape;
    return ModelPrs_BRepSelectionTool::OwnerShape (theOwner, aShape) && aShape.ShapeType() == TopAbs_FACE
           && ModelAlgo_MeasurementHelper::IsRadialSurface (TopoDS::Face (aShape));
}

Standard_Boolean ModelPrs_OCCRevolFaceFilter::ActsOn (const TopAbs_ShapeEnum theType) const
{
    return theType == TopAbs_FACE;
}

} // namespace internal
} // namespace velto
