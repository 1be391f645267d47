/*
 * Forwards to a DXF_WriterImpl, which owns the parameters.
 */
#include <DXF_Writer.hxx>

#include <DXF_WriterImpl.hxx>

namespace velto {

DXF_Writer::DXF_Writer()
: Base_Writer (new internal::DXF_WriterImpl())
{}

const DXF_WriterParameters& DXF_Writer::Parameters() const
{
    // The unchecked cast relies on the constructor having installed a DXF_WriterImpl.
    return static_cast<const internal::DXF_WriterImpl&> (*Private()).Parameters();
}

DXF_WriterParameters& DXF_Writer::Parameters()
{
    return static_cast<internal::DXF_WriterImpl&> (*Private()).Parameters();
}

} // namespace velto
