#ifndef _ModelPrs_MeasurementType_HeaderFile
#define _ModelPrs_MeasurementType_HeaderFile

namespace velto {

//! Kinds of measurement; distances, radii and diameters are kept in
//! millimetres, angles in radians.
enum ModelPrs_MeasurementType
{
    ModelPrs_MT_Distance = 0,
    ModelPrs_MT_Radius,
    ModelPrs_MT_Diameter,
    ModelPrs_MT_AngleBetweenPlanes,
    ModelPrs_MT_AngleBetweenVertexes
};

} // namespace velto

#endif
