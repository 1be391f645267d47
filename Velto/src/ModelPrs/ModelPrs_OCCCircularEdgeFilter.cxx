/*
 * Combines the edge kind with a circle test and hands both to the base filter.
 */
#include <ModelPrs_OCCCircularEdgeFilter.hxx>

#include <ModelAlgo_MeasurementHelper.hxx>

#include <TopoDS.hxx>

namespace velto {
namespace internal {

namespace {

bool ModelPrs_OCCCircularEdgeFilter_Test (const TopoDS_Shape& theShape)
{
    // TopoDS::Edge raises on a shape of another type, so this test must be given edges only.
    return ModelAlgo_MeasurementHelper::IsCircle (TopoDS::Edge (theShape));
}

} // namespace

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCCircularEdgeFilter, ModelPrs_OCCShapeKindFilter)

ModelPrs_OCCCircularEdgeFilter::ModelPrs_OCCCircularEdgeFilter()
    : ModelPrs_OCCShapeKindFilter (TopAbs_EDGE, &ModelPrs_OCCCircularEdgeFilter_Test)
{}

} // namespace internal
} // namespace velto
