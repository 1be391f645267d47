/*
 * Creates the private reader that does the work and reaches its parameters by a static downcast,
 * valid because the constructor supplies that type.
 */
#include <BRep_Reader.hxx>

#include <BRep_Reader_Private.hxx>

namespace velto {

BRep_Reader::BRep_Reader()
: Base_Reader (new internal::BRep_Reader_Private())
{}

const BRep_ReaderParameters& BRep_Reader::Parameters() const
{
    return static_cast<const internal::BRep_Reader_Private&> (*Private()).Parameters();
}

BRep_ReaderParameters& BRep_Reader::Parameters()
{
    return static_cast<internal::BRep_Reader_Private&> (*Private()).Parameters();
}

} // namespace velto
