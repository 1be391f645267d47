/*
 * Plugs the STL implementation into the common reader; both Parameters() downcast to it unchecked,
 * which holds because the constructor installs that type.
 */
#include <STL_Reader.hxx>

#include <STL_ReaderImpl.hxx>

namespace velto {

STL_Reader::STL_Reader()
: Base_Reader (new internal::STL_ReaderImpl())
{}

const STL_ReaderParameters& STL_Reader::Parameters() const
{
    return static_cast<const internal::STL_ReaderImpl&> (*Private()).Parameters();
}

STL_ReaderParameters& STL_Reader::Parameters()
{
    return static_cast<internal::STL_ReaderImpl&> (*Private()).Parameters();
}

} // namespace velto
