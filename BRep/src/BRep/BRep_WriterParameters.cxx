/*
 * Hands the common parameters base a B-rep implementation object, which adds no options of its
 * own.
 */
#include <BRep_WriterParameters.hxx>

namespace velto {

namespace internal {

BRep_WriterParametersImpl::BRep_WriterParametersImpl()
{}

} // namespace internal

BRep_WriterParameters::BRep_WriterParameters()
: Base_WriterParameters (new internal::BRep_WriterParametersImpl())
{}

} // namespace velto
