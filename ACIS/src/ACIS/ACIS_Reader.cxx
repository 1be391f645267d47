/*
 * Forwards the options and the memory read to the ACIS_Reader_Private that the constructor hands
 * to Base_Reader; the static casts rely on Private() being that type.
 */
#include <ACIS_Reader.hxx>
#include <ACIS_Reader_Private.hxx>

namespace velto {

ACIS_Reader::ACIS_Reader()
    : Base_Reader (new internal::ACIS_Reader_Private())
{}

const ACIS_ReaderParameters& ACIS_Reader::Parameters() const
{
    return static_cast<const internal::ACIS_Reader_Private&> (*Private()).Parameters();
}

ACIS_ReaderParameters& ACIS_Reader::Parameters()
{
    return static_cast<internal::ACIS_Reader_Private&> (*Private()).Parameters();
}

bool ACIS_Reader::ReadMemory (const char* theData, size_t theSize)
{
    return static_cast<internal::ACIS_Reader_Private&> (*Private()).ReadMemory (theData, theSize);
}

} // namespace velto
