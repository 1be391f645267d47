/*
 * Holds the reader options behind a shared pointer, so a format can pass its own class derived
 * from the common one. The defaults are taken from the settings when the options are constructed;
 * later changes of the settings do not reach existing objects. Copies of the public object share
 * one Impl, so an option changed through one copy changes for all.
 */
#include <Base_ReaderParameters.hxx>

#include <Base_Helper.hxx>
#include <Base_Settings.hxx>

namespace velto {

namespace internal {

Base_ReaderParametersImpl::Base_ReaderParametersImpl()
    : myConcurrency (Base_Settings::Default()->BoolValue (Base_Settings::Common_ConcurrentMode, true)),
      myApplyShapeHealing (Base_Settings::Default()->BoolValue (Base_Settings::Reader_ApplyShapeHealing, true)),
      myDelayedConversion (Base_Settings::Default()->BoolValue (Base_Settings::Reader_DelayedConversion, true)),
      myAdditionalFlag1 (true),
      myAdditionalFlag2 (true),
      myAdditionalFlag3 (true),
      myReadPMI (false),
      myLengthCoefficient (1.0),
      myAngleCoefficient (1.0)
{}

Base_ReaderParametersImpl::~Base_ReaderParametersImpl()
{}

} // namespace internal

Base_ReaderParameters::Base_ReaderParameters()
    : Base_ReaderParameters (new internal::Base_ReaderParametersImpl())
{}

// A shared pointer deletes the Impl itself when its control block cannot be
// allocated.
Base_ReaderParameters::Base_ReaderParameters (internal::Base_ReaderParametersImpl* theImpl)
    : myImpl (theImpl)
{}

bool Base_ReaderParameters::DelayedConversion() const
{
    return myImpl->myDelayedConversion;
}

// The reference points into the Impl and is valid only while some owner keeps that alive.
bool& Base_ReaderParameters::DelayedConversion()
{
    return myImpl->myDelayedConversion;
}

bool Base_ReaderParameters::ReadPMI() const
{
    return myImpl->myReadPMI;
}

bool& Base_ReaderParameters::ReadPMI()
{
    return myImpl->myReadPMI;
}

void Base_ReaderParameters::SetLengthUnit (Base_LengthUnit theUnit)
{
    // Only the length coefficient changes; the angle coefficient keeps its value.
    myImpl->myLengthCoefficient = internal::Base_Helper::UnitCoef (theUnit);
}

} // namespace velto
