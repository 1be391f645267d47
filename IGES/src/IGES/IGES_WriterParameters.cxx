#include <IGES_WriterParameters.hxx>

#include <Base_Settings.hxx>

namespace velto {

namespace internal {

IGES_WriterParametersImpl::IGES_WriterParametersImpl()
    : myLayersMode (Base_Settings::Default()->IntValue (Base_Settings::IGES_WriteLayersMode, 0))
{}

IGES_WriterParametersImpl::~IGES_WriterParametersImpl() = default;

} // namespace internal

// =======================================================================
IGES_WriterParameters::IGES_WriterParameters()
: Base_WriterParameters (new internal::IGES_WriterParametersImpl())
{
}

} // namespace velto
