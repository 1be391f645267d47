/*
 * Hands a Rhino_Reader_Private to Base_Reader on construction; both Parameters overloads rely on
 * that when they cast Private() back to reach the options.
 */
#include <Rhino_Reader.hxx>

#include <Rhino_Reader_Private.hxx>

namespace velto {

Rhino_Reader::Rhino_Reader()
    : Base_Reader (new internal::Rhino_Reader_Private())
{}

const Rhino_ReaderParameters& Rhino_Reader::Parameters() const
{
    return static_cast<const internal::Rhino_Reader_Private&> (*Private()).Parameters();
}

Rhino_ReaderParameters& Rhino_Reader::Parameters()
{
    return static_cast<internal::Rhino_Reader_Private&> (*Private()).Parameters();
}

} // namespace velto
