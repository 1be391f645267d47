/*
 * Hands the base class a fresh Collada_ReaderParametersImpl and leaves its defaults as they are.
 */
#include <Collada_ReaderParameters.hxx>

namespace velto {

namespace internal {

Collada_ReaderParametersImpl::Collada_ReaderParametersImpl()
{}

} // namespace internal

Collada_ReaderParameters::Collada_ReaderParameters()
: Base_ReaderParameters (new internal::Collada_ReaderParametersImpl())
{}

} // namespace velto
