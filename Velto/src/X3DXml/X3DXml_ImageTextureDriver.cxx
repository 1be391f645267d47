/*
 * Writes an image texture node: the base driver handles what is common to 2D textures, then the
 * URL is added as an attribute and also recorded in the mapper.
 */
#include <X3DXml_ImageTextureDriver.hxx>

#include <X3DTexturing_ImageTexture.hxx>
#include <X3DXml_WMapper.hxx>

#include <LDOM_Document.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_ImageTextureDriver, X3DXml_X3DTexture2DNodeDriver)

const opencascade::handle<Standard_Type>& X3DXml_ImageTextureDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DTexturing_ImageTexture);
}

void X3DXml_ImageTextureDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                 X3DXml_Persistent&                         theOut,
                                 X3DXml_WMapper*                            theMapper) const
{
    X3DXml_X3DTexture2DNodeDriver::Paste (theNode, theOut, theMapper);
    const X3DTexturing_ImageTexture& aNode = static_cast<const X3DTexturing_ImageTexture&> (*theNode);
    if (!aNode.Url().IsEmpty()) {
        PasteText (theOut.Element(), "url", aNode.Url());
        // Pairs the element with its URL, giving whoever holds the mapper access to both. An empty
        // URL adds neither attribute nor entry.
        theMapper->TextureUrls.emplace_back (theOut.Element(), std::string (aNode.Url().Data()));
    }
}

} // namespace internal
} // namespace velto
