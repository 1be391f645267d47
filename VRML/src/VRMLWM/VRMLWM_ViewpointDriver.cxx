/*
 * Writes a camera: its description, position, centre of rotation, orientation and field of view.
 * Position is written in all cases, the others only when they say more than the default. Positions
 * are divided by the formatter's unit coefficient, angles are not.
 */
#include <VRMLWM_ViewpointDriver.hxx>

#include <VRMLBase_Formatter.hxx>
#include <X3DNavigation_Viewpoint.hxx>

#include <string>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::VRMLWM_ViewpointDriver, velto::internal::VRMLBase_WMDriver)

namespace velto {
namespace internal {

opencascade::handle<Standard_Type> VRMLWM_ViewpointDriver::SourceType() const
{
    return STANDARD_TYPE (X3DNavigation_Viewpoint);
}

const char* VRMLWM_ViewpointDriver::SaveType() const
{
    return "Viewpoint";
}

void VRMLWM_ViewpointDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                      VRMLBase_Formatter&                         theFormatter,
                                      const std::string&                          theLine) const
{
    const auto aViewpoint = opencascade::handle<X3DNavigation_Viewpoint>::DownCast (theNode);
    if (!aViewpoint->Description().IsEmpty()) {
        // QuotedString makes the text a VRML string literal.
        const std::string aText = "description " + VRMLBase_Formatter::QuotedString (aViewpoint->Description().Data());
        theFormatter.FormatString (aText.c_str(), nullptr, nullptr, 0);
    }
    const double  k = theFormatter.UnitCoef;
    const double* p = aViewpoint->Position();
    PasteVector (theFormatter, "position", p[0] / k, p[1] / k, p[2] / k);
    const float* c  = aViewpoint->CenterOfRotation();
    const float  kf = static_cast<float> (k);
    const float  cx = c[0] / kf, cy = c[1] / kf, cz = c[2] / kf;
    // Compares the squared length, so a centre within about 1e-7 written units of the origin
    // counts as the default: 3e-8 squares to 9e-16 and is left out.
    if (cx * cx + cy * cy + cz * cz > 1e-14f) {
        PasteVector (theFormatter, "centerOfRotation", cx, cy, cz);
    }
    if (IsRotated (aViewpoint->Orientation())) {
        PasteRotation (theFormatter, "orientation", aViewpoint->Orientation());
    }
    // The default is pi/4 as a float; the comparison is exact, so a nearby angle is written.
    if (aViewpoint->FieldOfView() != 0.7853982f) {
        PasteValue (theFormatter, "fieldOfView", static_cast<double> (aViewpoint->FieldOfView()));
    }
    (void) theLine;
}

} // namespace internal
} // namespace velto
