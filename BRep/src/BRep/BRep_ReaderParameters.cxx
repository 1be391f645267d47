/*
 * Keeps the options in an implementation object made by the constructor, whose type the static
 * downcast in BRepImpl relies on.
 */
#include <BRep_ReaderParameters.hxx>

namespace velto {

namespace internal {

BRep_ReaderParametersImpl::BRep_ReaderParametersImpl()
: myBreakTopologySharing (true)
{}

} // namespace internal

BRep_ReaderParameters::BRep_ReaderParameters()
: Base_ReaderParameters (new internal::BRep_ReaderParametersImpl())
{}

const internal::BRep_ReaderParametersImpl& BRep_ReaderParameters::BRepImpl() const
{
    return static_cast<const internal::BRep_ReaderParametersImpl&> (*Impl());
}

bool BRep_ReaderParameters::BreakTopologySharing() const
{
    return BRepImpl().myBreakTopologySharing;
}

// Returns a reference into the implementation object, so an assignment through it sets the option
// directly.
bool& BRep_ReaderParameters::BreakTopologySharing()
{
    return const_cast<internal::BRep_ReaderParametersImpl&> (BRepImpl()).myBreakTopologySharing;
}

} // namespace velto
