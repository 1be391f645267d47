#ifndef _ModelPrs_MeasurementFactory_HeaderFile
#define _ModelPrs_MeasurementFactory_HeaderFile

#include <Base_Macro.hxx>
#include <Base_PublicObject.hxx>
#include <ModelPrs_Measurement.hxx>

namespace velto {

class ModelData_Face;
class ModelData_Shape;
class ModelData_Vertex;

namespace internal {
class ModelPrs_MeasurementFactoryImpl;
}

//! Measures shapes. The minor and major value of one shape are computed
//! once: the second request for the same shape returns what the first one
//! kept. One factory serves one thread at a time.
class VELTO_EXPORT ModelPrs_MeasurementFactory : public Base_PublicObject
{
public:
    ModelPrs_MeasurementFactory();

    //! Null when the measurement is not possible (also for touching shapes).
    ModelPrs_Measurement CreateDistance (const ModelData_Shape& theFirst, const ModelData_Shape& theSecond);
    ModelPrs_Measurement CreateAngle (const ModelData_Face& theFirst, const ModelData_Face& theSecond);
    //! The angle at theSecond.
    ModelPrs_Measurement CreateAngle (const ModelData_Vertex& theFirst, const ModelData_Vertex& theSecond,
                                      const ModelData_Vertex& theThird);
    ModelPrs_Measurement CreateMinorRadius (const ModelData_Shape& theShape);
    ModelPrs_Measurement CreateMajorRadius (const ModelData_Shape& theShape);
    ModelPrs_Measurement CreateMinorDiameter (const ModelData_Shape& theShape);
    ModelPrs_Measurement CreateMajorDiameter (const ModelData_Shape& theShape);

    internal::ModelPrs_MeasurementFactoryImpl* Impl() const;
};

} // namespace velto

#endif
