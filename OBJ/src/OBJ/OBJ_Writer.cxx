/*
 * Forwards the public writer's options to the private writer; the constructor installs that type,
 * which makes the downcasts valid.
 */
#include <OBJ_Writer.hxx>

#include <OBJ_WriterImpl.hxx>

namespace velto {

OBJ_Writer::OBJ_Writer()
: Base_Writer (new internal::OBJ_WriterImpl())
{}

const OBJ_WriterParameters& OBJ_Writer::Parameters() const
{
    return static_cast<const internal::OBJ_WriterImpl&> (*Private()).Parameters();
}

OBJ_WriterParameters& OBJ_Writer::Parameters()
{
    return static_cast<internal::OBJ_WriterImpl&> (*Private()).Parameters();
}

} // namespace velto
