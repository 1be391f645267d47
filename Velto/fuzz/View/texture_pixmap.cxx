// Pixmap textures as readers make them from files: format, width, height and
// pixel bytes all come from the input and need not agree. Conversion into a
// kernel texture must either refuse the pixmap or give an image whose every
// byte lies inside the pixels the pixmap holds. Nothing is uploaded, so no
// display is needed.

#include <ModelData_PixMap.hxx>
#include <ModelData_PixMapImpl.hxx>
#include <ModelData_PixMapTexture.hxx>
#include <ModelData_Texture.hxx>
#include <ModelPrs_AppearanceHelper.hxx>

#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_TextureMap.hxx>
#include <Image_PixMap.hxx>
#include <Image_SupportedFormats.hxx>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

uint64_t TexturePixMapFuzz_Read (const uint8_t*& theData, size_t& theSize, size_t theBytes)
{
    uint64_t aValue = 0;
    for (size_t anIndex = 0; anIndex < theBytes && theSize > 0; ++anIndex, ++theData, --theSize) {
        aValue |= static_cast<uint64_t> (*theData) << (8 * anIndex);
    }
    return aValue;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    // One byte of format, then width and height: 2 bytes each mostly, 8 bytes
    // each when the format byte's high bit asks for sizes that overflow.
    const uint64_t aHeader = TexturePixMapFuzz_Read (theData, theSize, 1);
    const size_t   aBytes  = (aHeader & 0x80) ? 8 : 2;
    auto*          anImpl  = new velto::internal::ModelData_PixMapImpl();
    anImpl->myFormat       = static_cast<velto::ModelData_PixelFormat> (aHeader & 0x07);
    anImpl->myWidth        = TexturePixMapFuzz_Read (theData, theSize, aBytes);
    anImpl->myHeight       = TexturePixMapFuzz_Read (theData, theSize, aBytes);
    anImpl->myData.assign (theData, theData + theSize);
    const velto::ModelData_PixMap        aPixMap (anImpl);
    const velto::ModelData_PixMapTexture aTexture (aPixMap);

    Handle (Graphic3d_AspectFillArea3d) anAspect = new Graphic3d_AspectFillArea3d();
    velto::internal::ModelPrs_AppearanceHelper::Convert (aTexture, anAspect);
    const Handle (Graphic3d_TextureMap) aMap = anAspect->TextureMap();
    if (aMap.IsNull()) {
        return 0;
    }
    const Handle (Image_PixMap) anImage = aMap->GetImage (new Image_SupportedFormats());
    if (anImage.IsNull() || anImage->IsEmpty()) {
        return 0;
    }
    // Read every byte the kernel would upload.
    volatile unsigned aSum = 0;
    for (size_t aRow = 0; aRow < anImage->SizeY(); ++aRow) {
        const Standard_Byte* aLine = anImage->Data() + aRow * anImage->SizeRowBytes();
        for (size_t aByte = 0; aByte < anImage->SizeX() * anImage->SizePixelBytes(); ++aByte) {
            aSum = aSum + aLine[aByte];
        }
    }
    return 0;
}
