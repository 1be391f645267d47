#include <SLD_ReaderParameters.hxx>

namespace velto {
namespace internal {

SLD_ReaderParametersImpl::SLD_ReaderParametersImpl()
{
    // SolidWorks stores lengths in metres.
    myLengthCoefficient = 1000.0;
}

SLD_ReaderParametersImpl::~SLD_ReaderParametersImpl() {}

} // namespace internal

SLD_ReaderParameters::SLD_ReaderParameters()
    : Base_ReaderParameters (new internal::SLD_ReaderParametersImpl())
{}

} // namespace velto
