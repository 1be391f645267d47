#include <IGES_Reader.hxx>

#include <IGES_Reader_Private.hxx>

namespace velto {

IGES_Reader::IGES_Reader()
    : Base_Reader (new internal::IGES_Reader_Private())
{}

const IGES_ReaderParameters& IGES_Reader::Parameters() const
{
    return static_cast<const internal::IGES_Reader_Private&> (*Private()).Parameters();
}

IGES_ReaderParameters& IGES_Reader::Parameters()
{
    return static_cast<internal::IGES_Reader_Private&> (*Private()).Parameters();
}

} // namespace velto
