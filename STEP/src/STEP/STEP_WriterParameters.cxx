/*
 * Takes the STEP writer's defaults from the process settings or from constants, and keeps them in
 * one object owned through the base class. The accessors read and change that object through
 * StepImpl(), so copies of the parameters see each other's changes.
 */
#include <STEP_WriterParameters.hxx>

#include <Base_Settings.hxx>

namespace velto {

namespace internal {

// =======================================================================
STEP_WriterParametersImpl::STEP_WriterParametersImpl()
: myVersion (Base_Settings::Default()->IntValue (Base_Settings::STEP_WriterVersion, 2)),
  myPropertyValueEncoding (0),
  myPreferredBRepRepresentationType (0),
  myExternalReferencesMode (0),
  myWriteRecPracs (Base_Settings::Default()->BoolValue (Base_Settings::STEP_WriteRecPracs, true)),
  myWritePCurves (Base_Settings::Default()->BoolValue (Base_Settings::STEP_WritePCurves, false))
{
    // Meshes of B-rep parts would double the file for no reader's benefit.
    myWritePolyRepresentation = false;
}

} // namespace internal

// =======================================================================
STEP_WriterParameters::STEP_WriterParameters()
: Base_WriterParameters (new internal::STEP_WriterParametersImpl())
{}

int STEP_WriterParameters::Version() const { return StepImpl().myVersion; }
int& STEP_WriterParameters::Version() { return StepImpl().myVersion; }

int STEP_WriterParameters::PreferredBRepRepresentationType() const { return StepImpl().myPreferredBRepRepresentationType; }
int& STEP_WriterParameters::PreferredBRepRepresentationType() { return StepImpl().myPreferredBRepRepresentationType; }

int STEP_WriterParameters::ExternalReferencesMode() const { return StepImpl().myExternalReferencesMode; }
// No value is rejected: 7, say, is stored as given and, being neither 0 nor 2, counts as the
// parts-only mode.
int& STEP_WriterParameters::ExternalReferencesMode() { return StepImpl().myExternalReferencesMode; }

bool STEP_WriterParameters::WritePCurves() const { return StepImpl().myWritePCurves; }
// Overrides the default taken from the settings for these options and their copies; the setting
// itself stays unchanged.
bool& STEP_WriterParameters::WritePCurves() { return StepImpl().myWritePCurves; }

// =======================================================================
const internal::STEP_WriterParametersImpl& STEP_WriterParameters::StepImpl() const
{
    // Valid only while Impl() holds the STEP_WriterParametersImpl passed by the constructor;
    // STEP_Writer_Private::Transfer casts on the same ground.
    return static_cast<const internal::STEP_WriterParametersImpl&> (*Impl());
}

internal::STEP_WriterParametersImpl& STEP_WriterParameters::StepImpl()
{
    return static_cast<internal::STEP_WriterParametersImpl&> (*Impl());
}

} // namespace velto
