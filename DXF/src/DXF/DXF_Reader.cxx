/*
 * Wraps a DXF_ReaderImpl, handed to the base class on construction, and forwards parameter access
 * to it.
 */
#include <DXF_Reader.hxx>

#include <DXF_ReaderImpl.hxx>

namespace velto {

DXF_Reader::DXF_Reader()
: Base_Reader (new internal::DXF_ReaderImpl())
{}

const DXF_ReaderParameters& DXF_Reader::Parameters() const
{
    // The unchecked cast holds only while the constructor passes a DXF_ReaderImpl.
    return static_cast<const internal::DXF_ReaderImpl&> (*Private()).Parameters();
}

DXF_ReaderParameters& DXF_Reader::Parameters()
{
    return static_cast<internal::DXF_ReaderImpl&> (*Private()).Parameters();
}

} // namespace velto
