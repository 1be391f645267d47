/*
 * Hands the base class a Collada_WriterParametersImpl, then replaces the length unit set there
 * with metres.
 */
#include <Collada_WriterParameters.hxx>

namespace velto {

namespace internal {

Collada_WriterParametersImpl::Collada_WriterParametersImpl()
{}

} // namespace internal

Collada_WriterParameters::Collada_WriterParameters()
: Base_WriterParameters (new internal::Collada_WriterParametersImpl())
{
    LengthUnit() = Base_LU_Meter;
}

} // namespace velto
