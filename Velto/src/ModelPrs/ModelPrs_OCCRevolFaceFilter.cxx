#include <ModelPrs_OCCRevolFaceFilter.hxx>

#include <ModelAlgo_MeasurementHelper.hxx>

#include <TopoDS.hxx>

namespace velto {
namespace internal {

namespace {

bool ModelPrs_OCCRevolFaceFilter_Test (const TopoDS_Shape& theShape)
{
    return ModelAlgo_MeasurementHelper::IsRadialSurface (TopoDS::Face (theShape));
}

} // namespace

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCRevolFaceFilter, ModelPrs_OCCShapeKindFilter)

ModelPrs_OCCRevolFaceFilter::ModelPrs_OCCRevolFaceFilter()
    : ModelPrs_OCCShapeKindFilter (TopAbs_FACE, &ModelPrs_OCCRevolFaceFilter_Test)
{}

} // namespace internal
} // namespace velto
