/*
 * Makes centimetres the default unit when the options are built, and reads the resulting length
 * coefficient back from the options object.
 */
#include <FBX_ReaderParameters.hxx>

namespace velto {

namespace internal {

FBX_ReaderParametersImpl::FBX_ReaderParametersImpl()
{}

} // namespace internal

FBX_ReaderParameters::FBX_ReaderParameters()
: Base_ReaderParameters (new internal::FBX_ReaderParametersImpl())
{
    SetLengthUnit (Base_LU_Centimeter);
}

double FBX_ReaderParameters::LengthCoefficient() const
{
    return Impl()->myLengthCoefficient;
}

} // namespace velto
