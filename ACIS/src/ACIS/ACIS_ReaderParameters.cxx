/*
 * Keeps the ACIS reader's own option in an implementation object handed to Base_ReaderParameters;
 * the accessors reach it through AcisImpl, whose static cast relies on that object's type.
 */
#include <ACIS_ReaderParameters.hxx>

namespace velto {
namespace internal {

ACIS_ReaderParametersImpl::ACIS_ReaderParametersImpl()
    : myTryCreateSolids (true)
{}

ACIS_ReaderParametersImpl::~ACIS_ReaderParametersImpl() {}

} // namespace internal

ACIS_ReaderParameters::ACIS_ReaderParameters()
    : Base_ReaderParameters (new internal::ACIS_ReaderParametersImpl())
{}

bool ACIS_ReaderParameters::TryCreateSolids() const
{
    return AcisImpl().myTryCreateSolids;
}

// The reference leads into the implementation object, so assigning through it has the same effect
// as SetTryCreateSolids.
bool& ACIS_ReaderParameters::TryCreateSolids()
{
    return AcisImpl().myTryCreateSolids;
}

void ACIS_ReaderParameters::SetTryCreateSolids (bool theValue)
{
    AcisImpl().myTryCreateSolids = theValue;
}

const internal::ACIS_ReaderParametersImpl& ACIS_ReaderParameters::AcisImpl() const
{
    return static_cast<const internal::ACIS_ReaderParametersImpl&> (*Impl());
}

internal::ACIS_ReaderParametersImpl& ACIS_ReaderParameters::AcisImpl()
{
    return static_cast<internal::ACIS_ReaderParametersImpl&> (*Impl());
}

} // namespace velto
