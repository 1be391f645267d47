/*
 * Lets a measurement travel as a geometry through both kinds of visitor.
 */
#include <ModelPrs_MeasurementGeometry.hxx>

#include <ModelPrs_GeometryVisitor.hxx>

namespace velto {
namespace internal {

ModelPrs_MeasurementGeometry::ModelPrs_MeasurementGeometry (const ModelPrs_Measurement& theMeasurement)
    : ModelPrs_Geometry (new ModelPrs_MeasurementGeometryImpl (theMeasurement))
{}

void ModelPrs_MeasurementGeometryImpl::Accept (ModelPrs_GeometryImpl::Visitor& theVisitor) const
{
    // The visitor receives a handle on this very object, not a copy of the measurement.
    theVisitor.Visit (ModelPrs_MeasurementGeometry (this));
}

void ModelPrs_MeasurementGeometryImpl::Accept (ModelPrs_GeometryVisitor& theVisitor) const
{
    // This visitor gets the bare measurement, without the geometry around it.
    theVisitor.Visit (myMeasurement);
}

} // namespace internal
} // namespace velto
