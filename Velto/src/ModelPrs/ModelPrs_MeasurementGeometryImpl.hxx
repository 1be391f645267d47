/*
 * Holds the measurement behind a geometry handle and presents it to visitors through two Accept
 * overloads.
 */
#ifndef _ModelPrs_MeasurementGeometryImpl_HeaderFile
#define _ModelPrs_MeasurementGeometryImpl_HeaderFile

#include <ModelPrs_GeometryImpl.hxx>
#include <ModelPrs_Measurement.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelPrs_MeasurementGeometryImpl : public ModelPrs_GeometryImpl
{
public:
    explicit ModelPrs_MeasurementGeometryImpl (const ModelPrs_Measurement& theMeasurement)
        : myMeasurement (theMeasurement)
    {}

    const ModelPrs_Measurement& Measurement() const { return myMeasurement; }

    void Accept (ModelPrs_GeometryImpl::Visitor& theVisitor) const override;
    void Accept (ModelPrs_GeometryVisitor& theVisitor) const override;

private:
    // Shares its implementation with the caller's measurement, so units or sizes set there later
    // show up here as well.
    ModelPrs_Measurement myMeasurement;
};

} // namespace internal
} // namespace velto

#endif
