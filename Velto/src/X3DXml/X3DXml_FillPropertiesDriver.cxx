/*
 * Writes a fill properties node as XML attributes, leaving out each one that equals the default
 * this driver compares against: filled and hatched true, a white hatch colour and hatch style 1. A
 * node with hatch style 3 and defaults elsewhere gets just hatchStyle from this code.
 */
#include <X3DXml_FillPropertiesDriver.hxx>

#include <X3DShape_FillProperties.hxx>
#include <X3DXml_WMapper.hxx>

#include <LDOM_Document.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_FillPropertiesDriver, X3DXml_WMDriver)

const opencascade::handle<Standard_Type>& X3DXml_FillPropertiesDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DShape_FillProperties);
}

void X3DXml_FillPropertiesDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                   X3DXml_Persistent&                         theOut,
                                   X3DXml_WMapper*                            theMapper) const
{
    X3DXml_WMDriver::Paste (theNode, theOut, theMapper);
    const X3DShape_FillProperties& aNode = static_cast<const X3DShape_FillProperties&> (*theNode);
    LDOM_Element& anElement = theOut.Element();
    // These defaults must agree with the values of a newly made node, since the reading driver
    // starts from those when an attribute is absent.
    static const ModelData_Color THE_WHITE (1.f, 1.f, 1.f, 1.f);
    if (!aNode.Filled()) {
        PasteBool (anElement, "filled", false);
    }
    if (!IsDefaultColor (aNode.HatchColor(), THE_WHITE)) {
        PasteColor (anElement, "hatchColor", aNode.HatchColor());
    }
    if (!aNode.Hatched()) {
        PasteBool (anElement, "hatched", false);
    }
    if (aNode.HatchStyle() != 1) {
        PasteInteger (anElement, "hatchStyle", aNode.HatchStyle());
    }
}

} // namespace internal
} // namespace velto
