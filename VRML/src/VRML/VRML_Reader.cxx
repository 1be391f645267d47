/*
 * Gives Base_Reader a VRML_ReaderImpl to work with; both Parameters() cast Private() back without
 * a check, so it must remain that type.
 */
#include <VRML_Reader.hxx>

#include <VRML_ReaderImpl.hxx>

namespace velto {

VRML_Reader::VRML_Reader()
: Base_Reader (new internal::VRML_ReaderImpl())
{}

const VRML_ReaderParameters& VRML_Reader::Parameters() const
{
    return static_cast<const internal::VRML_ReaderImpl&> (*Private()).Parameters();
}

VRML_ReaderParameters& VRML_Reader::Parameters()
{
    return static_cast<internal::VRML_ReaderImpl&> (*Private()).Parameters();
}

} // namespace velto
