/*
 * Reads line properties from an XML element. Paste starts from the values the node already holds,
 * parses the attributes over them and stores the results back through the node's setters.
 */
#include <X3DXml_LinePropertiesRMDriver.hxx>

#include <X3DShape_LineProperties.hxx>
#include <X3DXml_RMapper.hxx>

#include <LDOM_Element.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_LinePropertiesRMDriver, X3DXml_RMDriver)

const opencascade::handle<Standard_Type>& X3DXml_LinePropertiesRMDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DShape_LineProperties);
}

const LDOMString& X3DXml_LinePropertiesRMDriver::GetSourceXmlType()
{
    static const LDOMString THE_NAME ("LineProperties");
    return THE_NAME;
}

opencascade::handle<X3DCore_X3DNode> X3DXml_LinePropertiesRMDriver::NewEmpty() const
{
    return new X3DShape_LineProperties();
}

void X3DXml_LinePropertiesRMDriver::Paste (const LDOM_Element&                   theElement,
                                     opencascade::handle<X3DCore_X3DNode>& theNode,
                                     X3DXml_RMapper*                       theMapper) const
{
    X3DXml_RMDriver::Paste (theElement, theNode, theMapper);
    X3DShape_LineProperties& aNode = static_cast<X3DShape_LineProperties&> (*theNode);
    // Taken from the node first, so there is a defined value to store if Parse does not set one.
    X3DBase_SFBool aFlag = aNode.Applied();
    Parse (theElement, "applied", aFlag);
    aNode.SetApplied (aFlag);
    // aValue is a local copy, so the line type and width parsed below reach the node through
    // SetValue at the end.
    ModelData_LineProperties aValue = aNode.Value();
    // The type passes through an int because the attribute is a number; it is turned back into the
    // enum after parsing.
    int                      aType  = static_cast<int> (aValue.Type());
    Parse (theElement, "linetype", aType);
    aValue.Type() = static_cast<ModelData_LineProperties::LineType> (aType);
    Parse (theElement, "linewidthScaleFactor", aValue.WidthScaleFactor());
    aNode.SetValue (aValue);
}

} // namespace internal
} // namespace velto
