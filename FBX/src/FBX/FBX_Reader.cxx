/*
 * Constructs the reader over an FBX_ReaderImpl and forwards parameter access to it.
 */
#include <FBX_Reader.hxx>

#include <FBX_ReaderImpl.hxx>

namespace velto {

FBX_Reader::FBX_Reader()
: Base_Reader (new internal::FBX_ReaderImpl())
{}

const FBX_ReaderParameters& FBX_Reader::Parameters() const
{
    // The unchecked downcast holds because the constructor gives the base an FBX_ReaderImpl.
    return static_cast<const internal::FBX_ReaderImpl&> (*Private()).Parameters();
}

FBX_ReaderParameters& FBX_Reader::Parameters()
{
    return static_cast<internal::FBX_ReaderImpl&> (*Private()).Parameters();
}

} // namespace velto
