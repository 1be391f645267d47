/*
 * Sets metres as the file length unit on top of the common reader parameters.
 */
#include <X3D_ReaderParameters.hxx>

namespace velto {
namespace internal {

X3D_ReaderParametersImpl::X3D_ReaderParametersImpl()
{}

X3D_ReaderParameters::X3D_ReaderParameters()
: Base_ReaderParameters (new X3D_ReaderParametersImpl())
{
    SetLengthUnit (Base_LU_Meter);
}

} // namespace internal
} // namespace velto
