/*
 * Forwards the public reader's options to the private reader; the downcasts hold because the
 * constructor installs that very type.
 */
#include <OBJ_Reader.hxx>

#include <OBJ_ReaderImpl.hxx>

namespace velto {

OBJ_Reader::OBJ_Reader()
: Base_Reader (new internal::OBJ_ReaderImpl())
{}

const OBJ_ReaderParameters& OBJ_Reader::Parameters() const
{
    return static_cast<const internal::OBJ_ReaderImpl&> (*Private()).Parameters();
}

OBJ_ReaderParameters& OBJ_Reader::Parameters()
{
    return static_cast<internal::OBJ_ReaderImpl&> (*Private()).Parameters();
}

} // namespace velto
