#include <DXF_WriterParameters.hxx>

namespace velto {

namespace internal {

DXF_WriterParametersImpl::DXF_WriterParametersImpl()
{}

} // namespace internal

DXF_WriterParameters::DXF_WriterParameters()
: Base_WriterParameters (new internal::DXF_WriterParametersImpl())
{
    // R12 has no unit variable: its readers take the numbers as they stand,
    // and most take them for millimetres, the model's own unit.
    LengthUnit() = Base_LU_Millimeter;
}

} // namespace velto
