/*
 * Wraps a measurement as a geometry handle, either around a new implementation or around an
 * existing one.
 */
#ifndef _ModelPrs_MeasurementGeometry_HeaderFile
#define _ModelPrs_MeasurementGeometry_HeaderFile

#include <ModelPrs_Geometry.hxx>
#include <ModelPrs_MeasurementGeometryImpl.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelPrs_MeasurementGeometry : public ModelPrs_Geometry
{
public:
    explicit ModelPrs_MeasurementGeometry (const ModelPrs_Measurement& theMeasurement);
    explicit ModelPrs_MeasurementGeometry (const ModelPrs_MeasurementGeometryImpl* theImpl) : ModelPrs_Geometry (theImpl) {}

    const ModelPrs_Measurement& Measurement() const
    {
        // The cast holds because both constructors accept only this implementation type. The
        // reference stays valid while the implementation lives.
        return static_cast<const ModelPrs_MeasurementGeometryImpl*> (Impl())->Measurement();
    }
};

} // namespace internal
} // namespace velto

#endif
