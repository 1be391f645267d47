/*
 * Reads the repeat flags and the texture properties shared by the two-dimensional texture nodes.
 * After the base driver, the flags are parsed from attributes, then each XML child goes through
 * the mapper and the result is picked by its type.
 */
#include <X3DXml_X3DTexture2DNodeRMDriver.hxx>

#include <X3DTexturing_TextureProperties.hxx>
#include <X3DTexturing_X3DTexture2DNode.hxx>
#include <X3DXml_RMapper.hxx>

#include <LDOM_Element.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_X3DTexture2DNodeRMDriver, X3DXml_RMDriver)

void X3DXml_X3DTexture2DNodeRMDriver::Paste (const LDOM_Element&                   theElement,
                                       opencascade::handle<X3DCore_X3DNode>& theNode,
                                       X3DXml_RMapper*                       theMapper) const
{
    X3DXml_RMDriver::Paste (theElement, theNode, theMapper);
    X3DTexturing_X3DTexture2DNode& aNode = static_cast<X3DTexturing_X3DTexture2DNode&> (*theNode);
    // Parsing starts from the node's current value, which is therefore kept when the attribute is
    // missing.
    X3DBase_SFBool aFlag = aNode.RepeatS();
    Parse (theElement, "repeatS", aFlag);
    aNode.SetRepeatS (aFlag);
    aFlag = aNode.RepeatT();
    Parse (theElement, "repeatT", aFlag);
    aNode.SetRepeatT (aFlag);
    for (LDOM_Node aChild = theElement.getFirstChild(); !aChild.isNull(); aChild = aChild.getNextSibling()) {
        // A fresh null handle for each child keeps an earlier result from being taken for this
        // one.
        opencascade::handle<X3DCore_X3DNode> aChildNode;
        theMapper->Paste (aChild, aChildNode);
        if (aChildNode.IsNull()) {
            continue;
        }
        if (aChildNode->IsKind (STANDARD_TYPE (X3DTexturing_TextureProperties))) {
            // Each match replaces the one before, so with several such children the last one in
            // the document wins.
            aNode.SetTextureProperties (opencascade::handle<X3DTexturing_TextureProperties>::DownCast (aChildNode));
        }
    }
}

} // namespace internal
} // namespace velto
