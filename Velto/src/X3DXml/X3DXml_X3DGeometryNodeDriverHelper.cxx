/*
 * Builds the coordinate and colour child elements for the geometry writers. Both overloads check
 * their input first, create the element from the document that owns the output element, append it,
 * and then fill in its attribute. Unusable input therefore leaves no empty child behind.
 */
#include <X3DXml_X3DGeometryNodeDriverHelper.hxx>

#include <X3DBase_MFColor.hxx>
#include <X3DBase_MFVec3d.hxx>
#include <X3DRendering_Color.hxx>
#include <X3DXml_Persistent.hxx>
#include <X3DXml_WMDriver.hxx>
#include <X3DXml_WMapper.hxx>

#include <LDOM_Document.hxx>

namespace velto {
namespace internal {

void X3DXml_X3DGeometryNodeDriverHelper::Paste (const opencascade::handle<X3DBase_MFVec3d>& theCoord,
                                                X3DXml_Persistent& theOut, X3DXml_WMapper* theMapper)
{
    if (theCoord.IsNull()) {
        return;
    }
    LDOM_Document aDocument (theOut.Element().getOwnerDocument());
    LDOM_Element  aCoordinate = aDocument.createElement ("Coordinate");
    theOut.Element().appendChild (aCoordinate);
    // The mapper goes along because coordinates are lengths and need the unit conversion; the
    // colour overload has no use for it.
    X3DXml_WMDriver::Paste (theCoord, aCoordinate, "point", theMapper);
}

void X3DXml_X3DGeometryNodeDriverHelper::Paste (const opencascade::handle<X3DRendering_X3DColorNode>& theColor,
                                                X3DXml_Persistent& theOut, X3DXml_WMapper*)
{
    // The downcast gives null both for a null handle and for another kind of colour node, so one
    // test covers both cases.
    const opencascade::handle<X3DRendering_Color> aColor = opencascade::handle<X3DRendering_Color>::DownCast (theColor);
    if (aColor.IsNull()) {
        return;
    }
    LDOM_Document aDocument (theOut.Element().getOwnerDocument());
    LDOM_Element  anElement = aDocument.createElement ("Color");
    theOut.Element().appendChild (anElement);
    X3DXml_WMDriver::Paste (aColor->Field(), anElement, "color");
}

} // namespace internal
} // namespace velto
