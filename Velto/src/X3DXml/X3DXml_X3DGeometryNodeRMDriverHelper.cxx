/*
 * Looks up the coordinate and colour children of a geometry element and hands their contents back
 * through in-out handles. Callers load the handle with the node's present value, so a missing
 * child keeps that value.
 */
#include <X3DXml_X3DGeometryNodeRMDriverHelper.hxx>

#include <X3DBase_MFColor.hxx>
#include <X3DBase_MFVec3d.hxx>
#include <X3DRendering_Color.hxx>
#include <X3DXml_RMDriver.hxx>
#include <X3DXml_RMapper.hxx>

#include <LDOM_Element.hxx>

namespace velto {
namespace internal {

void X3DXml_X3DGeometryNodeRMDriverHelper::Paste (const LDOM_Element& theElement, X3DXml_RMapper* theMapper,
                                                  opencascade::handle<X3DBase_MFVec3d>& theCoord)
{
    const LDOM_Element aCoordinate = theElement.GetChildByTagName ("Coordinate");
    if (!aCoordinate.isNull()) {
        X3DXml_RMDriver::Parse (aCoordinate, "point", theCoord, theMapper);
    }
}

void X3DXml_X3DGeometryNodeRMDriverHelper::Paste (const LDOM_Element& theElement, X3DXml_RMapper*,
                                                  opencascade::handle<X3DRendering_X3DColorNode>& theColor)
{
    const LDOM_Element aColorElement = theElement.GetChildByTagName ("Color");
    if (aColorElement.isNull()) {
        return;
    }
    // Parsing starts from a null list rather than from the colours already in theColor. Once the
    // element exists, theColor is replaced by a new node, and the old node itself is not modified.
    opencascade::handle<X3DBase_MFColor> aColors;
    X3DXml_RMDriver::Parse (aColorElement, "color", aColors);
    theColor = new X3DRendering_Color (aColors);
}

} // namespace internal
} // namespace velto
