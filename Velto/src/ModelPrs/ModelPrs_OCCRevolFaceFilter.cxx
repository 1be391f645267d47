#include <ModelPrs_OCCRevolFaceFilter.hxx>

#include <ModelAlgo_MeasurementHelper.hxx>

#include <TopoDS.hxx>

namespace velto {
namespace internal {

namespace {

// The faces a radius or diameter is measured on: those of many files
// (exported cylinders, say) lie on B-spline surfaces that are recognised as
// cylinders, as the measurement recognises them.
bool ModelPrs_OCCRevolFaceFilter_Test (const TopoDS_Shape& theShape)
{
    return ModelAlgo_MeasurementHelper::HasRadius (TopoDS::Face (theShape));
}

} // namespace

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCRevolFaceFilter, ModelPrs_OCCShapeKindFilter)

ModelPrs_OCCRevolFaceFilter::ModelPrs_OCCRevolFaceFilter()
    : ModelPrs_OCCShapeKindFilter (TopAbs_FACE, &ModelPrs_OCCRevolFaceFilter_Test)
{}

} // namespace internal
} // namespace velto
