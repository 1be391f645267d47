#ifndef _ModelPrs_Measurement_HeaderFile
#define _ModelPrs_Measurement_HeaderFile

#include <Base_AngleUnit.hxx>
#include <Base_LengthUnit.hxx>
#include <Base_Macro.hxx>
#include <Base_PublicObject.hxx>
#include <ModelPrs_MeasurementType.hxx>

namespace velto {

namespace internal {
class ModelPrs_MeasurementImpl;
}

//! A measured distance, radius, diameter or angle of shapes, read in the
//! units it is given and shown by a dimension of the given sizes. Copies
//! share the measurement. On a null measurement getters return the
//! defaults (distance, 0, millimetre, radian, sizes 0) and setters do
//! nothing.
class VELTO_EXPORT ModelPrs_Measurement : public Base_PublicObject
{
public:
    ModelPrs_Measurement() {}
    explicit ModelPrs_Measurement (internal::ModelPrs_MeasurementImpl* theImpl);

    ModelPrs_MeasurementType Type() const;

    //! The value in the measurement's length or angle unit.
    double Value() const;

    Base_LengthUnit LengthUnit() const;
    void SetLengthUnit (Base_LengthUnit theUnit);
    Base_AngleUnit AngleUnit() const;
    void SetAngleUnit (Base_AngleUnit theUnit);

    //! Text and arrow size of the dimension that shows it.
    double Size() const;
    void SetSize (double theSize);
    //! 0 leaves the flyout to the kernel.
    double SizeOfFlyOut() const;
    void SetSizeOfFlyOut (double theSize);

    internal::ModelPrs_MeasurementImpl* Impl() const;

    //! The same object, or the same kind on equal shapes with values within 1e-7.
    bool operator== (const ModelPrs_Measurement& theOther) const;
    bool operator!= (const ModelPrs_Measurement& theOther) const { return !(*this == theOther); }
};

} // namespace velto

#endif
