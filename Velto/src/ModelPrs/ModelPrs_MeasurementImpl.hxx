#ifndef _ModelPrs_MeasurementImpl_HeaderFile
#define _ModelPrs_MeasurementImpl_HeaderFile

#include <Base_HandledObject.hxx>
#include <ModelData_Circle.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_Shape.hxx>
#include <ModelPrs_Measurement.hxx>

#include <vector>

namespace velto {
namespace internal {

//! The stored measurement: value in millimetres or radians.
class VELTO_EXPORT ModelPrs_MeasurementImpl : public Base_HandledObject
{
public:
    ModelPrs_MeasurementImpl (ModelPrs_MeasurementType theType, double theValue)
        : myType (theType), myLengthUnit (Base_LU_Millimeter), myAngleUnit (Base_AU_Radian),
          myValue (theValue), mySize (1.0), myFlyOutSize (0.0)
    {}

    bool IsAngle() const
    {
        return myType == ModelPrs_MT_AngleBetweenPlanes || myType == ModelPrs_MT_AngleBetweenVertexes;
    }

public:
    ModelPrs_MeasurementType      myType;
    Base_LengthUnit               myLengthUnit;
    Base_AngleUnit                myAngleUnit;
    std::vector<ModelData_Shape>  myShapes;
    double                        myValue;
    double                        mySize;
    double                        myFlyOutSize;
};

//! A distance with the nearest point on each shape.
class VELTO_EXPORT ModelPrs_DistanceMeasurementImpl : public ModelPrs_MeasurementImpl
{
public:
    ModelPrs_DistanceMeasurementImpl (double theValue, const ModelData_Point& theFirst, const ModelData_Point& theSecond)
        : ModelPrs_MeasurementImpl (ModelPrs_MT_Distance, theValue), myFirstPoint (theFirst), mySecondPoint (theSecond)
    {}

    ModelData_Point myFirstPoint;
    ModelData_Point mySecondPoint;
};

//! A radius or diameter with the circle and point that show it.
class VELTO_EXPORT ModelPrs_RadiusMeasurementImpl : public ModelPrs_MeasurementImpl
{
public:
    ModelPrs_RadiusMeasurementImpl (ModelPrs_MeasurementType theType, double theValue,
                                    const ModelData_Circle& theCircle, const ModelData_Point& thePoint)
        : ModelPrs_MeasurementImpl (theType, theValue), myCircle (theCircle), myPoint (thePoint)
    {}

    ModelData_Circle myCircle;
    ModelData_Point  myPoint;
};

//! The angle of two planar faces, which are its shapes.
class VELTO_EXPORT ModelPrs_AngleBetweenPlanesMeasurementImpl : public ModelPrs_MeasurementImpl
{
public:
    explicit ModelPrs_AngleBetweenPlanesMeasurementImpl (double theValue)
        : ModelPrs_MeasurementImpl (ModelPrs_MT_AngleBetweenPlanes, theValue)
    {}
};

//! The angle at the middle one of three vertices, which are its shapes.
class VELTO_EXPORT ModelPrs_AngleBetweenVertexesMeasurementImpl : public ModelPrs_MeasurementImpl
{
public:
    explicit ModelPrs_AngleBetweenVertexesMeasurementImpl (double theValue)
        : ModelPrs_MeasurementImpl (ModelPrs_MT_AngleBetweenVertexes, theValue)
    {}
};

} // namespace internal
} // namespace velto

#endif
