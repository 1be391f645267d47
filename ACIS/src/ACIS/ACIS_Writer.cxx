/*
 * Hands an ACIS_Writer_Private to Base_Writer and forwards Parameters to it; the static casts rely
 * on Private() being that type.
 */
#include <ACIS_Writer.hxx>

#include <ACIS_Writer_Private.hxx>

namespace velto {

ACIS_Writer::ACIS_Writer()
: Base_Writer (new internal::ACIS_Writer_Private())
{}

const ACIS_WriterParameters& ACIS_Writer::Parameters() const
{
    return static_cast<const internal::ACIS_Writer_Private&> (*Private()).Parameters();
}

ACIS_WriterParameters& ACIS_Writer::Parameters()
{
    return static_cast<internal::ACIS_Writer_Private&> (*Private()).Parameters();
}

} // namespace velto
