/*
 * Builds the public reader over a Collada_ReaderImpl, which is what lets both Parameters forms
 * downcast Private() with an unchecked static_cast.
 */
#include <Collada_Reader.hxx>

#include <Collada_ReaderImpl.hxx>

namespace velto {

Collada_Reader::Collada_Reader()
: Base_Reader (new internal::Collada_ReaderImpl())
{}

const Collada_ReaderParameters& Collada_Reader::Parameters() const
{
    return static_cast<const internal::Collada_ReaderImpl&> (*Private()).Parameters();
}

Collada_ReaderParameters& Collada_Reader::Parameters()
{
    return static_cast<internal::Collada_ReaderImpl&> (*Private()).Parameters();
}

} // namespace velto
