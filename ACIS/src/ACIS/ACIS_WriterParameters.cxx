/*
 * Keeps the target version, 700 at first, in an implementation object handed to
 * Base_WriterParameters.
 */
#include <ACIS_WriterParameters.hxx>


namespace velto {

namespace internal {

ACIS_WriterParametersImpl::ACIS_WriterParametersImpl() : myTargetACISVersion (700) {}

ACIS_WriterParametersImpl::~ACIS_WriterParametersImpl() = default;

} // namespace internal

ACIS_WriterParameters::ACIS_WriterParameters()
: Base_WriterParameters (new internal::ACIS_WriterParametersImpl())
{}

int ACIS_WriterParameters::TargetACISVersion() const
{
    return static_cast<const internal::ACIS_WriterParametersImpl&> (*Impl()).myTargetACISVersion;
}

// Takes any value unchecked: 100 can be stored here, and ACIS_Writer_Private::Transfer then
// refuses it as below MinTargetVersion.
int& ACIS_WriterParameters::TargetACISVersion()
{
    return static_cast<internal::ACIS_WriterParametersImpl&> (*Impl()).myTargetACISVersion;
}

} // namespace velto
