/*
 * Writes a PixelTexture node, turning its packed bytes into the text of the "image" attribute in
 * one buffer sized beforehand.
 */
#include <X3DXml_PixelTextureDriver.hxx>

#include <Base_AutoBuffer.hxx>
#include <X3DTexturing_PixelTexture.hxx>
#include <X3DXml_WMapper.hxx>
#include <cstdio>

#include <LDOM_Document.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_PixelTextureDriver, X3DXml_X3DTexture2DNodeDriver)

const opencascade::handle<Standard_Type>& X3DXml_PixelTextureDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DTexturing_PixelTexture);
}

void X3DXml_PixelTextureDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                 X3DXml_Persistent&                         theOut,
                                 X3DXml_WMapper*                            theMapper) const
{
    X3DXml_X3DTexture2DNodeDriver::Paste (theNode, theOut, theMapper);
    const X3DTexturing_PixelTexture& aNode = static_cast<const X3DTexturing_PixelTexture&> (*theNode);
    const std::shared_ptr<X3DTexturing_PixelTexture::ByteArray>& aPixels = aNode.Pixels();
    const int aComponents = aNode.Components();
    // A node without a usable component count has no pixels that could be
    // told apart, so it is written as the empty image.
    if (!aPixels || aPixels->empty() || aComponents < 1 || aComponents > 4) {
        theOut.Element().setAttribute ("image", "0 0 0");
        return;
    }
    // Bytes after the last whole pixel are not written: 10 bytes at 3 components give 3 pixels.
    const size_t aCount = aPixels->size() / static_cast<size_t> (aComponents);
    Base_AutoBuffer<char, 8192> aText;
    // A pixel takes at most "0x", two digits per byte and a blank: 11 characters for 4 components.
    // The 32 covers the three leading numbers (at most 26 characters) and the final null.
    aText.Resize (aCount * static_cast<size_t> (2 * aComponents + 3) + 32);
    char*        anEnd  = aText.Data();
    const char*  aLimit = aText.Data() + aText.Size();
    anEnd += std::snprintf (anEnd, static_cast<size_t> (aLimit - anEnd), "%d %d %d ", aNode.Width(), aNode.Height(), aComponents);
    const unsigned char* aByte = aPixels->data();
    for (size_t i = 0; i < aCount; ++i, aByte += aComponents) {
        unsigned int aValue = 0;
        // The last byte of a pixel ends up highest: the bytes 0x11 0x22 0x33 give 0x332211.
        for (int c = aComponents - 1; c >= 0; --c) {
            aValue = (aValue << 8) | aByte[c];
        }
        // The "#" flag adds no prefix to zero, so such a pixel is written as "0".
        anEnd += std::snprintf (anEnd, static_cast<size_t> (aLimit - anEnd), "%#x ", aValue);
    }
    theOut.Element().setAttribute ("image", LDOMString (aText.Data()));
}

} // namespace internal
} // namespace velto
