/*
 * Writes the line style fields of a node, leaving out those at their default: applied TRUE,
 * linetype 1 and a width factor of 0.
 */
#include <VRMLWM_LinePropertiesDriver.hxx>

#include <VRMLBase_Formatter.hxx>
#include <X3DShape_LineProperties.hxx>

#include <string>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::VRMLWM_LinePropertiesDriver, velto::internal::VRMLBase_WMDriver)

namespace velto {
namespace internal {

opencascade::handle<Standard_Type> VRMLWM_LinePropertiesDriver::SourceType() const
{
    return STANDARD_TYPE (X3DShape_LineProperties);
}

const char* VRMLWM_LinePropertiesDriver::SaveType() const
{
    return "LineProperties";
}

void VRMLWM_LinePropertiesDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                           VRMLBase_Formatter&                         theFormatter,
                                           const std::string&                          theLine) const
{
    const auto aLine = opencascade::handle<X3DShape_LineProperties>::DownCast (theNode);
    if (!aLine->Applied()) {
        theFormatter.FormatString ("applied FALSE", nullptr, nullptr, 0);
    }
    // The enumeration's number goes into the text as it is, so its values must keep matching the
    // linetype numbers of the format.
    const int aType = static_cast<int> (aLine->Value().Type());
    if (aType != 1) {
        PasteValue (theFormatter, "linetype", aType);
    }
    // The comparison is exact, so even a tiny factor is written; the float is widened to double
    // for PasteValue.
    if (aLine->Value().WidthScaleFactor() != 0.f) {
        PasteValue (theFormatter, "linewidthScaleFactor", static_cast<double> (aLine->Value().WidthScaleFactor()));
    }
    (void) theLine;
}

} // namespace internal
} // namespace velto
