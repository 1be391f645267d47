/*
 * Reads a fill properties node from XML attributes. Each value is loaded from the node, offered to
 * Parse and then set back, so whatever Parse leaves alone keeps the value the node already had.
 */
#include <X3DXml_FillPropertiesRMDriver.hxx>

#include <X3DShape_FillProperties.hxx>
#include <X3DXml_RMapper.hxx>

#include <LDOM_Element.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_FillPropertiesRMDriver, X3DXml_RMDriver)

const opencascade::handle<Standard_Type>& X3DXml_FillPropertiesRMDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DShape_FillProperties);
}

const LDOMString& X3DXml_FillPropertiesRMDriver::GetSourceXmlType()
{
    static const LDOMString THE_NAME ("FillProperties");
    return THE_NAME;
}

opencascade::handle<X3DCore_X3DNode> X3DXml_FillPropertiesRMDriver::NewEmpty() const
{
    return new X3DShape_FillProperties();
}

void X3DXml_FillPropertiesRMDriver::Paste (const LDOM_Element&                   theElement,
                                     opencascade::handle<X3DCore_X3DNode>& theNode,
                                     X3DXml_RMapper*                       theMapper) const
{
    // The cast that follows is unchecked: theNode must hold an X3DShape_FillProperties by then.
    X3DXml_RMDriver::Paste (theElement, theNode, theMapper);
    X3DShape_FillProperties& aNode = static_cast<X3DShape_FillProperties&> (*theNode);
    X3DBase_SFBool aFlag = aNode.Filled();
    Parse (theElement, "filled", aFlag);
    aNode.SetFilled (aFlag);
    ModelData_Color aColor = aNode.HatchColor();
    Parse (theElement, "hatchColor", aColor);
    aNode.SetHatchColor (aColor);
    // The flag is shared with "filled", so it must be reloaded here. Without this, filled="false"
    // and no hatched attribute would carry false over into hatched.
    aFlag = aNode.Hatched();
    Parse (theElement, "hatched", aFlag);
    aNode.SetHatched (aFlag);
    int aStyle = aNode.HatchStyle();
    Parse (theElement, "hatchStyle", aStyle);
    aNode.SetHatchStyle (aStyle);
}

} // namespace internal
} // namespace velto
