/*
 * Keeps the 3dm options in one implementation object, which the constructor passes to the base
 * class and the accessors reach through RhinoImpl. The non-const accessors return references, so
 * an assignment such as ReadPCurves() = false writes straight into that object.
 */
#include <Rhino_ReaderParameters.hxx>

namespace velto {

namespace internal {

Rhino_ReaderParametersImpl::Rhino_ReaderParametersImpl()
    : ImportMeshType (0), ImportHiddenObjects (false), ReadPCurves (true)
{}

} // namespace internal

Rhino_ReaderParameters::Rhino_ReaderParameters()
    : Base_ReaderParameters (new internal::Rhino_ReaderParametersImpl())
{}

int Rhino_ReaderParameters::ImportMeshType() const { return RhinoImpl().ImportMeshType; }
int& Rhino_ReaderParameters::ImportMeshType() { return RhinoImpl().ImportMeshType; }
bool Rhino_ReaderParameters::ImportHiddenObjects() const { return RhinoImpl().ImportHiddenObjects; }
bool& Rhino_ReaderParameters::ImportHiddenObjects() { return RhinoImpl().ImportHiddenObjects; }
bool Rhino_ReaderParameters::ReadPCurves() const { return RhinoImpl().ReadPCurves; }
bool& Rhino_ReaderParameters::ReadPCurves() { return RhinoImpl().ReadPCurves; }

// The cast is unchecked and holds only while Impl() is the Rhino_ReaderParametersImpl given to the
// base at construction.
const internal::Rhino_ReaderParametersImpl& Rhino_ReaderParameters::RhinoImpl() const
{
    return static_cast<const internal::Rhino_ReaderParametersImpl&> (*Impl());
}

internal::Rhino_ReaderParametersImpl& Rhino_ReaderParameters::RhinoImpl()
{
    return static_cast<internal::Rhino_ReaderParametersImpl&> (*Impl());
}

} // namespace velto
