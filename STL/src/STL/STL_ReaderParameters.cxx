/*
 * Gives the common parameters base an STL options object that adds no option.
 */
#include <STL_ReaderParameters.hxx>

namespace velto {

namespace internal {

STL_ReaderParametersImpl::STL_ReaderParametersImpl()
{}

} // namespace internal

STL_ReaderParameters::STL_ReaderParameters()
: Base_ReaderParameters (new internal::STL_ReaderParametersImpl())
{}

} // namespace velto
