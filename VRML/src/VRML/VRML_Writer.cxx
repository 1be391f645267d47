/*
 * Builds the writer on a VRML_WriterImpl, which is why both Parameters methods may cast the base's
 * private object to it unchecked.
 */
#include <VRML_Writer.hxx>

#include <VRML_WriterImpl.hxx>

namespace velto {

VRML_Writer::VRML_Writer()
: Base_Writer (new internal::VRML_WriterImpl())
{}

const VRML_WriterParameters& VRML_Writer::Parameters() const
{
    return static_cast<const internal::VRML_WriterImpl&> (*Private()).Parameters();
}

VRML_WriterParameters& VRML_Writer::Parameters()
{
    return static_cast<internal::VRML_WriterImpl&> (*Private()).Parameters();
}

} // namespace velto
