/*
 * Sets the defaults of the writer's options, metres and a viewpoint switch read from the settings,
 * and gives access to them through the shared base object.
 */
#include <VRML_WriterParameters.hxx>

#include <Base_Settings.hxx>

namespace velto {
namespace internal {

VRML_WriterParametersImpl::VRML_WriterParametersImpl()
: mySaveViewpoint (Base_Settings::Default()->BoolValue (Base_Settings::GUI_SaveViewpoint, false))
{
    // Millimetres would make a default export read back 1000 times too large.
    myLengthUnit = Base_LU_Meter;
}

} // namespace internal

VRML_WriterParameters::VRML_WriterParameters()
: Base_WriterParameters (new internal::VRML_WriterParametersImpl())
{}

internal::VRML_WriterParametersImpl& VRML_WriterParameters::VRMLImpl() const
{
    // The cast is unchecked: it holds because the constructor gives the base a
    // VRML_WriterParametersImpl.
    return static_cast<internal::VRML_WriterParametersImpl&> (*Impl());
}

bool VRML_WriterParameters::SaveViewpoint() const
{
    return VRMLImpl().mySaveViewpoint;
}

bool& VRML_WriterParameters::SaveViewpoint()
{
    return VRMLImpl().mySaveViewpoint;
}

} // namespace velto
