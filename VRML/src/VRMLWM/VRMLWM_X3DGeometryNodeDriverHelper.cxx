/*
 * Writes coordinates and colours as inline nodes, each an opening line, the values under their
 * field name, and a closing brace.
 */
#include <VRMLWM_X3DGeometryNodeDriverHelper.hxx>

#include <VRMLBase_Formatter.hxx>
#include <X3DBase_MFColor.hxx>

namespace velto {
namespace internal {

void VRMLWM_X3DGeometryNodeDriverHelper::Paste (const opencascade::handle<X3DBase_MFVec3d>& thePoints, VRMLBase_Formatter& theFormatter)
{
    // Returning before the opening line keeps an empty "coord Coordinate { }" out of the file.
    if (thePoints.IsNull()) {
        return;
    }
    theFormatter.FormatString ("coord Coordinate {", nullptr, nullptr, 1);
    VRMLBase_WMDriver::Paste (thePoints, theFormatter, "point");
    theFormatter.FormatString ("}", nullptr, nullptr, -1);
}

void VRMLWM_X3DGeometryNodeDriverHelper::Paste (const opencascade::handle<X3DRendering_Color>& theColors, VRMLBase_Formatter& theFormatter)
{
    // A colour node can exist without a field, so both are tested before Field() is passed on.
    if (theColors.IsNull() || theColors->Field().IsNull()) {
        return;
    }
    theFormatter.FormatString ("color Color {", nullptr, nullptr, 1);
    VRMLBase_WMDriver::Paste (theColors->Field(), theFormatter, "color");
    theFormatter.FormatString ("}", nullptr, nullptr, -1);
}

} // namespace internal
} // namespace velto
