/*
 * Reads a 2D texture transform from XML. Each field is loaded from the node, offered to the parser
 * under its attribute name, and stored back, so an absent attribute leaves the node's own value in
 * place.
 */
#include <X3DXml_TextureTransformRMDriver.hxx>

#include <ModelData_Point2d.hxx>
#include <X3DTexturing_TextureTransform.hxx>
#include <X3DXml_RMapper.hxx>

#include <LDOM_Element.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_TextureTransformRMDriver, X3DXml_RMDriver)

const opencascade::handle<Standard_Type>& X3DXml_TextureTransformRMDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DTexturing_TextureTransform);
}

const LDOMString& X3DXml_TextureTransformRMDriver::GetSourceXmlType()
{
    static const LDOMString THE_NAME ("TextureTransform");
    return THE_NAME;
}

opencascade::handle<X3DCore_X3DNode> X3DXml_TextureTransformRMDriver::NewEmpty() const
{
    return new X3DTexturing_TextureTransform();
}

void X3DXml_TextureTransformRMDriver::Paste (const LDOM_Element&                   theElement,
                                       opencascade::handle<X3DCore_X3DNode>& theNode,
                                       X3DXml_RMapper*                       theMapper) const
{
    X3DXml_RMDriver::Paste (theElement, theNode, theMapper);
    X3DTexturing_TextureTransform& aNode = static_cast<X3DTexturing_TextureTransform&> (*theNode);
    // The point starts with the node's value, which is what SetCenter gets back when there is no
    // such attribute.
    ModelData_Point2d aPoint = aNode.Center();
    Parse (theElement, "center", aPoint);
    aNode.SetCenter (aPoint);
    float aRotation = aNode.Rotation();
    Parse (theElement, "rotation", aRotation);
    aNode.SetRotation (aRotation);
    // The same point is reused, so this reload matters: without it, a file with centre "0.5 0.5"
    // and no scale would end up with a scale of 0.5 0.5.
    aPoint = aNode.Scale();
    Parse (theElement, "scale", aPoint);
    aNode.SetScale (aPoint);
    aPoint = aNode.Translation();
    Parse (theElement, "translation", aPoint);
    aNode.SetTranslation (aPoint);
}

} // namespace internal
} // namespace velto
