/*
 * Keeps the OBJ reader's options in a block the public class reaches by a downcast; the accessors
 * returning references write straight into it.
 */
#include <OBJ_ReaderParameters.hxx>

namespace velto {

namespace internal {

OBJ_ReaderParametersImpl::OBJ_ReaderParametersImpl()
: myEnforceGrouping (false)
{}

} // namespace internal

OBJ_ReaderParameters::OBJ_ReaderParameters()
: Base_ReaderParameters (new internal::OBJ_ReaderParametersImpl())
{}

internal::OBJ_ReaderParametersImpl& OBJ_ReaderParameters::OBJImpl() const
{
    return static_cast<internal::OBJ_ReaderParametersImpl&> (*Impl());
}

bool OBJ_ReaderParameters::EnforceGrouping() const
{
    return OBJImpl().myEnforceGrouping;
}

bool& OBJ_ReaderParameters::EnforceGrouping()
{
    return OBJImpl().myEnforceGrouping;
}

double OBJ_ReaderParameters::UnitCoef() const
{
    // The coefficient is a field of the base options, so code that knows only the base sees the
    // same value.
    return OBJImpl().myLengthCoefficient;
}

double& OBJ_ReaderParameters::UnitCoef()
{
    return OBJImpl().myLengthCoefficient;
}

} // namespace velto
