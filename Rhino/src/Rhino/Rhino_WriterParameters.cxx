/*
 * Keeps the file version in the implementation object given to the base class at construction;
 * RhinoImpl casts back to it, and even a const object yields a mutable reference.
 */
#include <Rhino_WriterParameters.hxx>

namespace velto {

namespace internal {

Rhino_WriterParametersImpl::Rhino_WriterParametersImpl()
    : myVersion (6)
{}

} // namespace internal

Rhino_WriterParameters::Rhino_WriterParameters()
    : Base_WriterParameters (new internal::Rhino_WriterParametersImpl())
{}

internal::Rhino_WriterParametersImpl& Rhino_WriterParameters::RhinoImpl() const
{
    return static_cast<internal::Rhino_WriterParametersImpl&> (*Impl());
}

int Rhino_WriterParameters::Version() const
{
    return RhinoImpl().myVersion;
}

int& Rhino_WriterParameters::Version()
{
    return RhinoImpl().myVersion;
}

} // namespace velto
