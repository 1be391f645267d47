/*
 * Writes the fill and hatch fields of a node, leaving out those that hold their default, since a
 * reader then assumes the same value. A node with all defaults therefore gives no field text.
 */
#include <VRMLWM_FillPropertiesDriver.hxx>

#include <VRMLBase_Formatter.hxx>
#include <X3DShape_FillProperties.hxx>
#include <ModelData_Color.hxx>

#include <string>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::VRMLWM_FillPropertiesDriver, velto::internal::VRMLBase_WMDriver)

namespace velto {
namespace internal {

opencascade::handle<Standard_Type> VRMLWM_FillPropertiesDriver::SourceType() const
{
    return STANDARD_TYPE (X3DShape_FillProperties);
}

const char* VRMLWM_FillPropertiesDriver::SaveType() const
{
    return "FillProperties";
}

void VRMLWM_FillPropertiesDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                           VRMLBase_Formatter&                         theFormatter,
                                           const std::string&                          theLine) const
{
    // The cast result is used at once, so theNode must be of the kind SourceType() names.
    const auto aFill = opencascade::handle<X3DShape_FillProperties>::DownCast (theNode);
    if (!aFill->Filled()) {
        theFormatter.FormatString ("filled FALSE", nullptr, nullptr, 0);
    }
    // The last argument is the default, opaque white; PasteColor does the comparison that the
    // other fields do here.
    PasteColor (theFormatter, "hatchColor", aFill->HatchColor(), ModelData_Color (1.f, 1.f, 1.f, 1.f));
    if (!aFill->Hatched()) {
        theFormatter.FormatString ("hatched FALSE", nullptr, nullptr, 0);
    }
    if (aFill->HatchStyle() != 1) {
        PasteValue (theFormatter, "hatchStyle", aFill->HatchStyle());
    }
    (void) theLine;
}

} // namespace internal
} // namespace velto
