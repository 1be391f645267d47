/*
 * Holds an image in memory as an X3D node and leads a visitor through it. SetImage stores its
 * arguments unchecked and shares the byte array with the caller, so code about to read the pixels
 * calls IsValidImage first.
 */
#include <X3DTexturing_PixelTexture.hxx>

#include <X3DBase_NodeVisitor.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DTexturing_PixelTexture, X3DTexturing_X3DTexture2DNode)

void X3DTexturing_PixelTexture::SetImage (int theWidth, int theHeight, int theComponents,
                                          const std::shared_ptr<ByteArray>& thePixels)
{
    myWidth      = theWidth;
    myHeight     = theHeight;
    myComponents = theComponents;
    myPixels     = thePixels;
}

bool X3DTexturing_PixelTexture::IsValidImage() const
{
    // Signs are tested before the casts below, which would turn -1 into a huge unsigned size. The
    // limit of 4 components also keeps the largest product, 4 x (2^31 - 1)^2, under 2^64.
    if (myWidth <= 0 || myHeight <= 0 || myComponents < 1 || myComponents > 4 || !myPixels) {
        return false;
    }
    // 64-bit product: a file may announce sizes whose product overflows int.
    const unsigned long long aNeeded = static_cast<unsigned long long> (myWidth)
                                     * static_cast<unsigned long long> (myHeight)
                                     * static_cast<unsigned long long> (myComponents);
    // Surplus bytes are accepted: a 2 x 2 image of 3 components needs 12, so 13 pass and 11 fail.
    return myPixels->size() >= aNeeded;
}

void X3DTexturing_PixelTexture::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    DoAccept (theVisitor);
    // A false VisitEnter skips the properties node, but VisitLeave still follows.
    if (theVisitor.VisitEnter (*this) && !TextureProperties().IsNull()) {
        TextureProperties()->Accept (theVisitor);
    }
    theVisitor.VisitLeave (*this);
}

} // namespace internal
} // namespace velto
