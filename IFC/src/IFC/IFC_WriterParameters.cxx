#include <IFC_WriterParameters.hxx>

namespace velto {

namespace internal {

// =======================================================================
IFC_WriterParametersImpl::IFC_WriterParametersImpl()
{
    // Meshes of B-rep parts would double the file for no reader's benefit.
    myWritePolyRepresentation = false;
}

} // namespace internal

// =======================================================================
IFC_WriterParameters::IFC_WriterParameters()
: Base_WriterParameters (new internal::IFC_WriterParametersImpl())
{}

} // namespace velto
