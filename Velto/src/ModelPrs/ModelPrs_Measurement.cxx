/*
 * Gives null-tolerant access to a shared measurement implementation. The value is stored
 * independently of the chosen units and converted on each read, so setting a unit changes what
 * Value returns but not what is stored. Setters write through the shared implementation, so every
 * copy sees the change.
 */
#include <ModelPrs_Measurement.hxx>

#include <Base_Helper.hxx>
#include <ModelPrs_MeasurementImpl.hxx>

#include <cmath>

namespace velto {

ModelPrs_Measurement::ModelPrs_Measurement (internal::ModelPrs_MeasurementImpl* theImpl)
    : Base_PublicObject (theImpl)
{}

internal::ModelPrs_MeasurementImpl* ModelPrs_Measurement::Impl() const
{
    return static_cast<internal::ModelPrs_MeasurementImpl*> (Base_PublicObject::Impl());
}

ModelPrs_MeasurementType ModelPrs_Measurement::Type() const
{
    return IsNull() ? ModelPrs_MT_Distance : Impl()->myType;
}

double ModelPrs_Measurement::Value() const
{
    if (IsNull()) {
        return 0.0;
    }
    const internal::ModelPrs_MeasurementImpl* anImpl = Impl();
    // The coefficient is the size of one unit in stored terms: with a coefficient of 10, a stored
    // 25 reads as 2.5.
    return anImpl->IsAngle() ? anImpl->myValue / internal::Base_Helper::UnitCoef (anImpl->myAngleUnit)
                             : anImpl->myValue / internal::Base_Helper::UnitCoef (anImpl->myLengthUnit);
}

Base_LengthUnit ModelPrs_Measurement::LengthUnit() const
{
    return IsNull() ? Base_LU_Millimeter : Impl()->myLengthUnit;
}

void ModelPrs_Measurement::SetLengthUnit (Base_LengthUnit theUnit)
{
    if (!IsNull()) {
        Impl()->myLengthUnit = theUnit;
    }
}

Base_AngleUnit ModelPrs_Measurement::AngleUnit() const
{
    return IsNull() ? Base_AU_Radian : Impl()->myAngleUnit;
}

void ModelPrs_Measurement::SetAngleUnit (Base_AngleUnit theUnit)
{
    if (!IsNull()) {
        Impl()->myAngleUnit = theUnit;
    }
}

double ModelPrs_Measurement::Size() const
{
    return IsNull() ? 0.0 : Impl()->mySize;
}

void ModelPrs_Measurement::SetSize (double theSize)
{
    if (!IsNull()) {
        Impl()->mySize = theSize;
    }
}

double ModelPrs_Measurement::SizeOfFlyOut() const
{
    return IsNull() ? 0.0 : Impl()->myFlyOutSize;
}

void ModelPrs_Measurement::SetSizeOfFlyOut (double theSize)
{
    if (!IsNull()) {
        Impl()->myFlyOutSize = theSize;
    }
}

bool ModelPrs_Measurement::operator== (const ModelPrs_Measurement& theOther) const
{
    // Copies of one measurement are settled here, without comparing values or shapes.
    if (Impl() == theOther.Impl()) {
        return true;
    }
    // Past this test neither side is null, which the access to the shapes below depends on. A
    // difference of exactly 1e-7 already counts as unequal.
    if (IsNull() || theOther.IsNull() || Type() != theOther.Type()
        || std::abs (Value() - theOther.Value()) >= 1e-7) {
        return false;
    }
    const std::vector<ModelData_Shape>& aShapes = Impl()->myShapes;
    const std::vector<ModelData_Shape>& anOthers = theOther.Impl()->myShapes;
    if (aShapes.size() != anOthers.size()) {
        return false;
    }
    // Shapes are compared position by position, so the order in which the factory stored them
    // matters.
    for (size_t i = 0; i < aShapes.size(); ++i) {
        if (!(aShapes[i] == anOthers[i])) {
            return false;
        }
    }
    return true;
}

} // namespace velto
