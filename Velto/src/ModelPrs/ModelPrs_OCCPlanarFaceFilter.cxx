/*
 * Narrows the face filter of the base class to planar faces: the constructor hands it the face
 * kind and a test that leaves the decision to the measurement helper.
 */
#include <ModelPrs_OCCPlanarFaceFilter.hxx>

#include <ModelAlgo_MeasurementHelper.hxx>

#include <TopoDS.hxx>

namespace velto {
namespace internal {

namespace {

bool ModelPrs_OCCPlanarFaceFilter_Test (const TopoDS_Shape& theShape)
{
    return ModelAlgo_MeasurementHelper::IsPlanar (TopoDS::Face (theShape));
}

} // namespace

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCPlanarFaceFilter, ModelPrs_OCCShapeKindFilter)

ModelPrs_OCCPlanarFaceFilter::ModelPrs_OCCPlanarFaceFilter()
    : ModelPrs_OCCShapeKindFilter (TopAbs_FACE, &ModelPrs_OCCPlanarFaceFilter_Test)
{}

} // namespace internal
} // namespace velto
