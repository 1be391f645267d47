/*
 * Writes a MultiTextureTransform node by letting the base driver go first and then passing each
 * transform of the list to PasteChild.
 */
#include <X3DXml_MultiTextureTransformDriver.hxx>

#include <X3DTexturing_MFTextureTransfrom.hxx>
#include <X3DTexturing_MultiTextureTransform.hxx>
#include <X3DTexturing_TextureTransform.hxx>
#include <X3DXml_WMapper.hxx>

#include <LDOM_Document.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_MultiTextureTransformDriver, X3DXml_WMDriver)

const opencascade::handle<Standard_Type>& X3DXml_MultiTextureTransformDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DTexturing_MultiTextureTransform);
}

void X3DXml_MultiTextureTransformDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                          X3DXml_Persistent&                         theOut,
                                          X3DXml_WMapper*                            theMapper) const
{
    X3DXml_WMDriver::Paste (theNode, theOut, theMapper);
    // The cast is unchecked, so theNode must be of the type that GetSourceType names.
    const X3DTexturing_MultiTextureTransform& aNode = static_cast<const X3DTexturing_MultiTextureTransform&> (*theNode);
    // The list may be null, which adds no children. The order of the list is kept, as it is what
    // ties a transform to its place.
    if (!aNode.TextureTransform().IsNull()) {
        for (const opencascade::handle<X3DTexturing_TextureTransform>& aTransform : *aNode.TextureTransform()) {
            PasteChild (aTransform, theOut, theMapper);
        }
    }
}

} // namespace internal
} // namespace velto
