/*
 * Builds the default DXF reading options by handing a newly allocated implementation to the base
 * class.
 */
#include <DXF_ReaderParameters.hxx>

namespace velto {

namespace internal {

DXF_ReaderParametersImpl::DXF_ReaderParametersImpl()
{}

} // namespace internal

DXF_ReaderParameters::DXF_ReaderParameters()
: Base_ReaderParameters (new internal::DXF_ReaderParametersImpl())
{}

} // namespace velto
