#include <DXF_WriterParameters.hxx>

namespace velto {

namespace internal {

DXF_WriterParametersImpl::DXF_WriterParametersImpl()
{}

} // namespace internal

DXF_WriterParameters::DXF_WriterParameters()
: Base_WriterParameters (new internal::DXF_WriterParametersImpl())
{
    LengthUnit() = Base_LU_Centimeter;
}

} // namespace velto
