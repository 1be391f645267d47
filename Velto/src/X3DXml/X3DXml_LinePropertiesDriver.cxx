/*
 * Writes line properties as attributes, leaving out those that hold the X3D default: applied true,
 * linetype 1 and linewidthScaleFactor 0.
 */
#include <X3DXml_LinePropertiesDriver.hxx>

#include <X3DShape_LineProperties.hxx>
#include <X3DXml_WMapper.hxx>

#include <LDOM_Document.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_LinePropertiesDriver, X3DXml_WMDriver)

const opencascade::handle<Standard_Type>& X3DXml_LinePropertiesDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DShape_LineProperties);
}

void X3DXml_LinePropertiesDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                   X3DXml_Persistent&                         theOut,
                                   X3DXml_WMapper*                            theMapper) const
{
    X3DXml_WMDriver::Paste (theNode, theOut, theMapper);
    const X3DShape_LineProperties& aNode = static_cast<const X3DShape_LineProperties&> (*theNode);
    LDOM_Element& anElement = theOut.Element();
    if (!aNode.Applied()) {
        PasteBool (anElement, "applied", false);
    }
    // The enum's number is what goes into the file, so the numbers of LineType are part of the
    // format. Type 1 writes nothing, while type 3 gives linetype 3.
    const int aType = static_cast<int> (aNode.Value().Type());
    if (aType != 1) {
        PasteInteger (anElement, "linetype", aType);
    }
    // An exact comparison is enough here: a width set to zero is left out, and a value however
    // small is still written.
    if (aNode.Value().WidthScaleFactor() != 0.f) {
        PasteScalar (anElement, "linewidthScaleFactor", aNode.Value().WidthScaleFactor());
    }
}

} // namespace internal
} // namespace velto
