/*
 * Places the JT options behind the common parameters object; the accessors reach them by an
 * unchecked downcast that relies on the constructor having installed a JT_ReaderParametersImpl.
 */
#include <JT_ReaderParameters.hxx>

#include <Base_Settings.hxx>

namespace velto {

namespace internal {

// The settings are looked up here only, so changing one later leaves existing options as they are.
// The layer mode is not taken from them and starts at 0.
JT_ReaderParametersImpl::JT_ReaderParametersImpl()
    : myLayerConversionMode (0),
      myDelayedParsing (Base_Settings::Default()->BoolValue (Base_Settings::JT_ReadDelayedParsing, true)),
      myComputeBoundingBox (Base_Settings::Default()->BoolValue (Base_Settings::JT_ReadComputeBoundingBox, false)),
      myDiscardDataSegments (Base_Settings::Default()->BoolValue (Base_Settings::JT_ReadDiscardDataSegments, true))
{}

} // namespace internal

JT_ReaderParameters::JT_ReaderParameters()
    : Base_ReaderParameters (new internal::JT_ReaderParametersImpl())
{}

int JT_ReaderParameters::LayerConversionMode() const { return JTImpl().myLayerConversionMode; }
int& JT_ReaderParameters::LayerConversionMode() { return JTImpl().myLayerConversionMode; }

const internal::JT_ReaderParametersImpl& JT_ReaderParameters::JTImpl() const
{
    return static_cast<const internal::JT_ReaderParametersImpl&> (*Impl());
}

internal::JT_ReaderParametersImpl& JT_ReaderParameters::JTImpl()
{
    return static_cast<internal::JT_ReaderParametersImpl&> (*Impl());
}

} // namespace velto
