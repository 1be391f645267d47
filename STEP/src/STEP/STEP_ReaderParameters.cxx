/*
 * Keeps the STEP options in one STEP_ReaderParametersImpl handed to the base class and reaches
 * them through StepImpl(), which casts the base's object back. The non-const accessors return
 * references into it, so an assignment shows in every copy sharing it.
 */
#include <STEP_ReaderParameters.hxx>

#include <Base_Settings.hxx>

namespace velto {

namespace internal {

// The version setting is read once, here: changing it later does not reach options that already
// exist.
STEP_ReaderParametersImpl::STEP_ReaderParametersImpl()
    : myVersion (Base_Settings::Default()->IntValue (Base_Settings::STEP_ReaderVersion, 2)),
      myPreferredBRepRepresentationType (0),
      myReadPCurves (true)
{}

} // namespace internal

STEP_ReaderParameters::STEP_ReaderParameters()
    : Base_ReaderParameters (new internal::STEP_ReaderParametersImpl())
{}

int STEP_ReaderParameters::Version() const
{
    return StepImpl().myVersion;
}

int& STEP_ReaderParameters::Version()
{
    return StepImpl().myVersion;
}

int STEP_ReaderParameters::PreferredBRepRepresentationType() const
{
    return StepImpl().myPreferredBRepRepresentationType;
}

int& STEP_ReaderParameters::PreferredBRepRepresentationType()
{
    return StepImpl().myPreferredBRepRepresentationType;
}

const internal::STEP_ReaderParametersImpl& STEP_ReaderParameters::StepImpl() const
{
    return static_cast<const internal::STEP_ReaderParametersImpl&> (*Impl());
}

internal::STEP_ReaderParametersImpl& STEP_ReaderParameters::StepImpl()
{
    return static_cast<internal::STEP_ReaderParametersImpl&> (*Impl());
}

std::shared_ptr<internal::STEP_ReaderParametersImpl> STEP_ReaderParameters::SharedStepImpl() const
{
    // Shares ownership, so the options can outlive this wrapper.
    return std::static_pointer_cast<internal::STEP_ReaderParametersImpl> (Impl());
}

} // namespace velto
