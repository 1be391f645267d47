#include <IGES_WriterParameters.hxx>

namespace velto {

namespace internal {

IGES_WriterParametersImpl::IGES_WriterParametersImpl() = default;

IGES_WriterParametersImpl::~IGES_WriterParametersImpl() = default;

} // namespace internal

// =======================================================================
IGES_WriterParameters::IGES_WriterParameters()
: Base_WriterParameters (new internal::IGES_WriterParametersImpl())
{
}

} // namespace velto
