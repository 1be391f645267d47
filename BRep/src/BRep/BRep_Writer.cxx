/*
 * Creates the private writer that does the work and reaches its parameters by a static downcast,
 * valid because the constructor supplies that type.
 */
#include <BRep_Writer.hxx>

#include <BRep_Writer_Private.hxx>

namespace velto {

BRep_Writer::BRep_Writer()
: Base_Writer (new internal::BRep_Writer_Private())
{}

const BRep_WriterParameters& BRep_Writer::Parameters() const
{
    return static_cast<const internal::BRep_Writer_Private&> (*Private()).Parameters();
}

BRep_WriterParameters& BRep_Writer::Parameters()
{
    return static_cast<internal::BRep_Writer_Private&> (*Private()).Parameters();
}

} // namespace velto
