/*
 * Rebuilds an appearance node from its XML element. The base driver runs first, then each child
 * element is turned into a node by the mapper and put into the slot that fits its kind. The mapper
 * thus drives the recursion, while this driver just sorts the results.
 */
#include <X3DXml_AppearanceRMDriver.hxx>

#include <X3DShape_Appearance.hxx>
#include <X3DShape_FillProperties.hxx>
#include <X3DShape_LineProperties.hxx>
#include <X3DShape_X3DMaterialNode.hxx>
#include <X3DTexturing_X3DTextureNode.hxx>
#include <X3DTexturing_X3DTextureTransformNode.hxx>
#include <X3DXml_RMapper.hxx>

#include <LDOM_Element.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_AppearanceRMDriver, X3DXml_RMDriver)

const opencascade::handle<Standard_Type>& X3DXml_AppearanceRMDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DShape_Appearance);
}

const LDOMString& X3DXml_AppearanceRMDriver::GetSourceXmlType()
{
    static const LDOMString THE_NAME ("Appearance");
    return THE_NAME;
}

opencascade::handle<X3DCore_X3DNode> X3DXml_AppearanceRMDriver::NewEmpty() const
{
    return new X3DShape_Appearance();
}

void X3DXml_AppearanceRMDriver::Paste (const LDOM_Element&                   theElement,
                                 opencascade::handle<X3DCore_X3DNode>& theNode,
                                 X3DXml_RMapper*                       theMapper) const
{
    // The node is cast without a check after this call, so theNode must then hold an
    // X3DShape_Appearance, such as the one NewEmpty makes.
    X3DXml_RMDriver::Paste (theElement, theNode, theMapper);
    X3DShape_Appearance& aNode = static_cast<X3DShape_Appearance&> (*theNode);
    for (LDOM_Node aChild = theElement.getFirstChild(); !aChild.isNull(); aChild = aChild.getNextSibling()) {
        // Declared inside the loop so that each child starts from a null handle; otherwise a child
        // that yields no node would be filed again as the one before it.
        opencascade::handle<X3DCore_X3DNode> aChildNode;
        theMapper->Paste (aChild, aChildNode);
        if (aChildNode.IsNull()) {
            continue;
        }
        // IsKind also accepts derived types, so concrete materials, textures and transforms match
        // their abstract base here. If two children are of the same kind, the setter runs for
        // both, in document order.
        if (aChildNode->IsKind (STANDARD_TYPE (X3DShape_X3DMaterialNode))) {
            aNode.SetMaterial (opencascade::handle<X3DShape_X3DMaterialNode>::DownCast (aChildNode));
        } else if (aChildNode->IsKind (STANDARD_TYPE (X3DShape_LineProperties))) {
            aNode.SetLineProperties (opencascade::handle<X3DShape_LineProperties>::DownCast (aChildNode));
        } else if (aChildNode->IsKind (STANDARD_TYPE (X3DShape_FillProperties))) {
            aNode.SetFillProperties (opencascade::handle<X3DShape_FillProperties>::DownCast (aChildNode));
        } else if (aChildNode->IsKind (STANDARD_TYPE (X3DTexturing_X3DTextureNode))) {
            aNode.SetTexture (opencascade::handle<X3DTexturing_X3DTextureNode>::DownCast (aChildNode));
        } else if (aChildNode->IsKind (STANDARD_TYPE (X3DTexturing_X3DTextureTransformNode))) {
            aNode.SetTextureTransform (opencascade::handle<X3DTexturing_X3DTextureTransformNode>::DownCast (aChildNode));
        } else {
            // Children that fit no slot are offered as metadata of the appearance node.
            RecognizeMetadata (theNode, aChildNode);
        }
    }
}

} // namespace internal
} // namespace velto
