/*
 * Writes what the two-dimensional texture nodes share, after the base driver has written the
 * general node content. The repeat flags become attributes and the texture properties go out as a
 * child through the mapper.
 */
#include <X3DXml_X3DTexture2DNodeDriver.hxx>

#include <X3DTexturing_TextureProperties.hxx>
#include <X3DTexturing_X3DTexture2DNode.hxx>
#include <X3DXml_WMapper.hxx>

#include <LDOM_Document.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_X3DTexture2DNodeDriver, X3DXml_WMDriver)

void X3DXml_X3DTexture2DNodeDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                     X3DXml_Persistent&                         theOut,
                                     X3DXml_WMapper*                            theMapper) const
{
    X3DXml_WMDriver::Paste (theNode, theOut, theMapper);
    const X3DTexturing_X3DTexture2DNode& aNode = static_cast<const X3DTexturing_X3DTexture2DNode&> (*theNode);
    LDOM_Element& anElement = theOut.Element();
    // Only false is written, so a missing attribute stands for true, and the reader relies on the
    // node's own initial value for it.
    if (!aNode.RepeatS()) {
        PasteBool (anElement, "repeatS", false);
    }
    if (!aNode.RepeatT()) {
        PasteBool (anElement, "repeatT", false);
    }
    PasteChild (aNode.TextureProperties(), theOut, theMapper);
}

} // namespace internal
} // namespace velto
