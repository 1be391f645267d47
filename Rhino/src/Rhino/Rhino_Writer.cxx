/*
 * Hands Base_Writer a Rhino_Writer_Private at construction, which is why both Parameters overloads
 * can static_cast Private() back to that type.
 */
#include <Rhino_Writer.hxx>

#include <Rhino_Writer_Private.hxx>

namespace velto {

Rhino_Writer::Rhino_Writer()
    : Base_Writer (new internal::Rhino_Writer_Private())
{}

const Rhino_WriterParameters& Rhino_Writer::Parameters() const
{
    return static_cast<const internal::Rhino_Writer_Private&> (*Private()).Parameters();
}

Rhino_WriterParameters& Rhino_Writer::Parameters()
{
    return static_cast<internal::Rhino_Writer_Private&> (*Private()).Parameters();
}

} // namespace velto
