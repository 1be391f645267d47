/*
 * Holds the X3D options in an implementation object that the constructor gives to the base class;
 * the accessors cast it back to reach the switch.
 */
#include <X3D_WriterParameters.hxx>

#include <Base_Settings.hxx>

namespace velto {

namespace internal {

// The setting is read once, here; changing it later does not alter options that already exist.
X3D_WriterParametersImpl::X3D_WriterParametersImpl()
: mySaveViewpoint (Base_Settings::Default()->BoolValue (Base_Settings::GUI_SaveViewpoint, false))
{
    myLengthUnit = Base_LU_Meter;
}

} // namespace internal

X3D_WriterParameters::X3D_WriterParameters()
: Base_WriterParameters (new internal::X3D_WriterParametersImpl())
{}

internal::X3D_WriterParametersImpl& X3D_WriterParameters::X3DImpl() const
{
    return static_cast<internal::X3D_WriterParametersImpl&> (*Impl());
}

bool X3D_WriterParameters::SaveViewpoint() const
{
    return X3DImpl().mySaveViewpoint;
}

bool& X3D_WriterParameters::SaveViewpoint()
{
    return X3DImpl().mySaveViewpoint;
}

} // namespace velto
