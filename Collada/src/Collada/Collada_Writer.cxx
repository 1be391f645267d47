/*
 * Builds the public writer over a Collada_WriterImpl; both Parameters forms downcast Private() to
 * that type unchecked, so the two must change together.
 */
#include <Collada_Writer.hxx>

#include <Collada_WriterImpl.hxx>

namespace velto {

Collada_Writer::Collada_Writer()
: Base_Writer (new internal::Collada_WriterImpl())
{}

const Collada_WriterParameters& Collada_Writer::Parameters() const
{
    return static_cast<const internal::Collada_WriterImpl&> (*Private()).Parameters();
}

Collada_WriterParameters& Collada_Writer::Parameters()
{
    return static_cast<internal::Collada_WriterImpl&> (*Private()).Parameters();
}

} // namespace velto
