/*
 * Reads, writes and converts the parts of a texture attribute: environment, coordinate generation
 * and image. Parse and Format are mirror images that branch on the version, since the 8.1 layout
 * differs from the later one, and a field added to one must be added at the same place in the
 * other. The Convert methods turn the stored numbers into ModelData values, falling back to a
 * default, -1 or an empty pixmap for what they do not support. Parse has to run with the version
 * of the data before Convert can give a meaningful result.
 */
#include <JTE_BaseTextureData.hxx>

#include <JTBase_DataParser.hxx>
#include <JTBase_EntityParser.hxx>
#include <JTBase_Formatter.hxx>

#include <ModelData_TextureParametersImpl.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

JTE_BaseTextureData::~JTE_BaseTextureData() {}

// ---------------------------------------------------------------- environment

void JTE_BaseTextureData::EnvironmentType::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, VersionType theVersion)
{
    // The 8.1 layout has no border, R wrap, blend type or compression level fields; those members
    // keep the values they had. LegacyEnvironmentValue is read in this layout alone.
    if (theVersion == Version_8_1) {
        theParser.Parse (theBuffer, MagnificationFilter);
        theParser.Parse (theBuffer, MinificationFilter);
        theParser.Parse (theBuffer, WrapModeS);
        theParser.Parse (theBuffer, WrapModeT);
        theParser.Parse (theBuffer, LegacyEnvironmentValue);
        theParser.Parse (theBuffer, BlendColor);
    } else {
        theParser.Parse (theBuffer, BorderMode);
        theParser.Parse (theBuffer, MagnificationFilter);
        theParser.Parse (theBuffer, MinificationFilter);
        theParser.Parse (theBuffer, WrapModeS);
        theParser.Parse (theBuffer, WrapModeT);
        theParser.Parse (theBuffer, WrapModeR);
        theParser.Parse (theBuffer, BlendType);
        theParser.Parse (theBuffer, InternalCompressionLevel);
        theParser.Parse (theBuffer, BlendColor);
        theParser.Parse (theBuffer, BorderColor);
    }
    // The transform closes the record in both layouts.
    for (float& aValue : TextureTransform) {
        theParser.Parse (theBuffer, aValue);
    }
}

// Writes the fields in the order Parse reads them. The version must be the one the data will be
// read with, as the two branches differ in length and order.
void JTE_BaseTextureData::EnvironmentType::Format (const JTBase_Formatter& theFormatter, std::ostream& theStream, VersionType theVersion) const
{
    const JTBase_DataFormatter& aFormatter = theFormatter.DataFormatter();
    if (theVersion == Version_8_1) {
        aFormatter.Format (MagnificationFilter, theStream);
        aFormatter.Format (MinificationFilter, theStream);
        aFormatter.Format (WrapModeS, theStream);
        aFormatter.Format (WrapModeT, theStream);
        aFormatter.Format (LegacyEnvironmentValue, theStream);
        aFormatter.Format (BlendColor, theStream);
    } else {
        aFormatter.Format (BorderMode, theStream);
        aFormatter.Format (MagnificationFilter, theStream);
        aFormatter.Format (MinificationFilter, theStream);
        aFormatter.Format (WrapModeS, theStream);
        aFormatter.Format (WrapModeT, theStream);
        aFormatter.Format (WrapModeR, theStream);
        aFormatter.Format (BlendType, theStream);
        aFormatter.Format (InternalCompressionLevel, theStream);
        aFormatter.Format (BlendColor, theStream);
        aFormatter.Format (BorderColor, theStream);
    }
    for (float aValue : TextureTransform) {
        aFormatter.Format (aValue, theStream);
    }
}

namespace {

// Maps a stored wrap mode to the number of a ModelData_TextureWrapMode. Modes 1 and 4 both give 0,
// and a value outside 1 to 4, such as 0, is treated like mode 2 and gives 1.
int JTE_BaseTextureData_Wrap (int theMode)
{
    switch (theMode) {
        case 1: return 0;
        case 2: return 1;
        case 3: return 2;
        case 4: return 0;
        default: return 1;
    }
}

} // namespace

// Builds texture parameters from the S and T wrap modes, the blend type, the magnification filter
// and the transform. The R wrap mode, the colors and the border mode are not carried over.
ModelData_TextureParameters JTE_BaseTextureData::EnvironmentType::Convert (VersionType theVersion) const
{
    // The extra parentheses keep this an object definition; without them the line could be parsed
    // as the declaration of a function.
    ModelData_TextureParameters      aParameters ((ModelData_BaseObject::initialized()));
    ModelData_TextureParametersImpl* anImpl = static_cast<ModelData_TextureParametersImpl*> (aParameters.Impl());
    anImpl->myWrapModeU = static_cast<ModelData_TextureWrapMode> (JTE_BaseTextureData_Wrap (WrapModeS));
    anImpl->myWrapModeV = static_cast<ModelData_TextureWrapMode> (JTE_BaseTextureData_Wrap (WrapModeT));
    // The 8.1 layout stores no BlendType, so for it the blend mode stays as the new parameters
    // object has it.
    if (theVersion >= Version_8_2) {
        int aBlend = 1;
        switch (BlendType) {
            case 1: aBlend = 0; break;
            case 2: aBlend = 1; break;
            case 3: aBlend = 2; break;
            default: aBlend = 1; break;
        }
        anImpl->myBlendMode = static_cast<ModelData_TextureBlendMode> (aBlend);
    }
    // both filters follow the magnification filter field
    anImpl->myMagnificationFilter = static_cast<ModelData_TextureMagnificationFilter> (MagnificationFilter == 1 ? 0 : 1);
    // Indexed by the filter value less one: 1 gives entry 0, which is 0, and 2 gives entry 1,
    // which is 3. The range test on the next line guards the index, and values outside 1 to 6 also
    // give 3.
    static const int THE_MIN_FILTERS[6] = {0, 3, 1, 2, 4, 5};
    const int aMin = (MagnificationFilter >= 1 && MagnificationFilter <= 6) ? THE_MIN_FILTERS[MagnificationFilter - 1] : 3;
    anImpl->myMinificationFilter = static_cast<ModelData_TextureMinificationFilter> (aMin);
    const float* m = TextureTransform;
    anImpl->SetupFromTransformationMatrix (m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7],
                                           m[8], m[9], m[10], m[11], m[12], m[13], m[14], m[15]);
    return aParameters;
}

// ---------------------------------------------------------------- coordinate generation

void JTE_BaseTextureData::CoordGenParametersType::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser)
{
    // The loops bind references, so the values read land in the members themselves: first the
    // modes, then the planes one after another, four floats each.
    for (int& aMode : Modes) {
        theParser.Parse (theBuffer, aMode);
    }
    for (float (&aPlane)[4] : ReferencePlanes) {
        for (float& aValue : aPlane) {
            theParser.Parse (theBuffer, aValue);
        }
    }
}

void JTE_BaseTextureData::CoordGenParametersType::Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const
{
    for (int aMode : Modes) {
        theFormatter.DataFormatter().Format (aMode, theStream);
    }
    for (const float (&aPlane)[4] : ReferencePlanes) {
        for (float aValue : aPlane) {
            theFormatter.DataFormatter().Format (aValue, theStream);
        }
    }
}

// Reduces the modes to one number, and does so only when the first two agree. Modes 0 and 0 give
// 0, 3 and 3 give 1; 0 and 3, or 1 and 1, give -1.
int JTE_BaseTextureData::CoordGenParametersType::Convert (VersionType) const
{
    if (Modes[0] != Modes[1]) {
        return -1;
    }
    if (Modes[0] == 0) {
        return 0;
    }
    return Modes[0] == 3 ? 1 : -1;
}

// ---------------------------------------------------------------- image

int JTE_BaseTextureData::ImageDataType::ComponentsPerPixelFormat (unsigned int theFormat)
{
    // An unlisted format gives 0, which makes BytesPerPixel 0 as well. Convert divides by this
    // count, so a format accepted in its switch must have a nonzero count here.
    switch (theFormat) {
        case 1: return 3;
        case 2: return 4;
        case 3: return 1;
        case 4: return 2;
        case 5: case 6: case 7: case 8: case 9: case 10: return 1;
        case 11: return 3;
        case 12: return 4;
        case 13: return 2;
        default: return 0;
    }
}

int JTE_BaseTextureData::ImageDataType::BytesPerPixelComponent (unsigned int theDataType)
{
    // Entry 0 belongs to data type 1, hence the shift by one; type 0 and types above 9 give 0
    // instead of reading outside the table.
    static const int THE_SIZES[9] = {1, 4, 1, 1, 2, 2, 4, 4, 2};
    return theDataType >= 1 && theDataType <= 9 ? THE_SIZES[theDataType - 1] : 0;
}

int JTE_BaseTextureData::ImageDataType::BytesPerPixel (VersionType) const
{
    // Format 2 with data type 7 gives 4 * 4 = 16 bytes; an unknown format or data type makes the
    // product 0.
    return ComponentsPerPixelFormat (PixelFormat) * BytesPerPixelComponent (PixelDataType);
}

void JTE_BaseTextureData::ImageDataType::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, VersionType theVersion)
{
    if (theVersion == Version_8_1) {
        theParser.Parse (theBuffer, TotalImageDataSize);
        // In this layout the size comes first, and a size of 0 ends the record: no further image
        // field is stored, so reading on would consume the data that follows.
        if (TotalImageDataSize == 0) {
            return;
        }
        theParser.Parse (theBuffer, PixelFormat);
        theParser.Parse (theBuffer, PixelDataType);
        theParser.Parse (theBuffer, Dimensionality);
        theParser.Parse (theBuffer, Width);
        theParser.Parse (theBuffer, Height);
        theParser.Parse (theBuffer, LegacyImageFlags);
        theParser.Parse (theBuffer, SharedImageFlag);
        // The size comes from the file, so it is checked before it sets the length of an
        // allocation and a read.
        JTBase_DataParser::CheckCount (theBuffer, TotalImageDataSize, 1);
        Texels.resize (static_cast<size_t> (TotalImageDataSize));
        theBuffer.Read (Texels.data(), Texels.size());
        return;
    }
    // This layout stores width and height as signed shorts, read through a temporary and then
    // widened. A negative value is kept as it is, and Convert gives no image for it.
    short aShort = 0;
    theParser.Parse (theBuffer, PixelFormat);
    theParser.Parse (theBuffer, PixelDataType);
    theParser.Parse (theBuffer, Dimensionality);
    theParser.Parse (theBuffer, RowAlignment);
    theParser.Parse (theBuffer, aShort);
    Width = aShort;
    theParser.Parse (theBuffer, aShort);
    Height = aShort;
    theParser.Parse (theBuffer, Depth);
    theParser.Parse (theBuffer, BorderTexels);
    theParser.Parse (theBuffer, SharedImageFlag);
    short aNbLevels = 0;
    theParser.Parse (theBuffer, aNbLevels);
    theParser.Parse (theBuffer, TotalImageDataSize);
    // A negative count cast to size_t would become huge, so the check must come before resize.
    // Each level takes at least the int of its own size, hence sizeof (int) per level.
    JTBase_DataParser::CheckCount (theBuffer, aNbLevels, sizeof (int));
    MipmapLevels.resize (static_cast<size_t> (aNbLevels));
    // Each level brings its own byte count; TotalImageDataSize plays no part in splitting the
    // data.
    for (std::vector<unsigned char>& aLevel : MipmapLevels) {
        int aSize = 0;
        theParser.Parse (theBuffer, aSize);
        JTBase_DataParser::CheckCount (theBuffer, aSize, 1);
        aLevel.resize (static_cast<size_t> (aSize));
        theBuffer.Read (aLevel.data(), aLevel.size());
    }
}

void JTE_BaseTextureData::ImageDataType::Format (const JTBase_Formatter& theFormatter, std::ostream& theStream, VersionType theVersion) const
{
    const JTBase_DataFormatter& aFormatter = theFormatter.DataFormatter();
    if (theVersion == Version_8_1) {
        // The size written is that of Texels, not TotalImageDataSize, so it agrees with the bytes
        // that follow. When it is 0 the record ends there, as Parse expects.
        const int aSize = static_cast<int> (Texels.size());
        aFormatter.Format (aSize, theStream);
        if (aSize == 0) {
            return;
        }
        aFormatter.Format (PixelFormat, theStream);
        aFormatter.Format (PixelDataType, theStream);
        aFormatter.Format (Dimensionality, theStream);
        aFormatter.Format (Width, theStream);
        aFormatter.Format (Height, theStream);
        aFormatter.Format (LegacyImageFlags, theStream);
        aFormatter.Format (SharedImageFlag, theStream);
        JTBase_DataFormatter::DoFormatBuffer (Texels.data(), Texels.size(), theStream);
        return;
    }
    aFormatter.Format (PixelFormat, theStream);
    aFormatter.Format (PixelDataType, theStream);
    aFormatter.Format (Dimensionality, theStream);
    aFormatter.Format (RowAlignment, theStream);
    aFormatter.Format (static_cast<short> (Width), theStream);
    aFormatter.Format (static_cast<short> (Height), theStream);
    aFormatter.Format (Depth, theStream);
    aFormatter.Format (BorderTexels, theStream);
    aFormatter.Format (SharedImageFlag, theStream);
    aFormatter.Format (static_cast<short> (MipmapLevels.size()), theStream);
    // Written as stored, not summed from the levels: code that changes MipmapLevels has to update
    // TotalImageDataSize itself.
    aFormatter.Format (TotalImageDataSize, theStream);
    for (const std::vector<unsigned char>& aLevel : MipmapLevels) {
        aFormatter.Format (static_cast<int> (aLevel.size()), theStream);
        JTBase_DataFormatter::DoFormatBuffer (aLevel.data(), aLevel.size(), theStream);
    }
}

// Makes a pixmap of the largest run of whole rows the header describes, or an empty one when the
// format, size or data does not fit.
ModelData_PixMap JTE_BaseTextureData::ImageDataType::Convert (VersionType) const
{
    // Data type 3 has one byte per component, which lets the code below use the component count as
    // the pixel size. Rows are copied as tightly packed, so an alignment of 2 or more is refused.
    // The positive height also keeps the division by aHeight valid.
    if (Width <= 0 || Height <= 0 || RowAlignment >= 2 || PixelDataType != 3) {
        return ModelData_PixMap();
    }
    ModelData_PixelFormat aFormat = ModelData_PixelFormat::Undefined;
    bool                  isSwapped = false;
    switch (PixelFormat) {
        case 1:  aFormat = ModelData_PixelFormat::RGB; break;
        case 2:  aFormat = ModelData_PixelFormat::RGBA; break;
        case 3:  aFormat = ModelData_PixelFormat::Gray; break;
        case 4:  aFormat = ModelData_PixelFormat::GrayAlpha; break;
        case 10: aFormat = ModelData_PixelFormat::Alpha; break;
        // blue, green, red (and alpha): the first and third byte of a pixel change places
        case 11: aFormat = ModelData_PixelFormat::RGB; isSwapped = true; break;
        case 12: aFormat = ModelData_PixelFormat::RGBA; isSwapped = true; break;
        default: return ModelData_PixMap();
    }
    // Texels is what the 8.1 layout fills, and the first mipmap level stands in when it is empty.
    // Further levels are not used.
    const std::vector<unsigned char>* aSource = !Texels.empty() ? &Texels : (!MipmapLevels.empty() ? &MipmapLevels.front() : nullptr);
    if (!aSource || aSource->empty()) {
        return ModelData_PixMap();
    }
    const size_t aPixelSize = static_cast<size_t> (ComponentsPerPixelFormat (PixelFormat));
    const size_t aWidth     = static_cast<size_t> (Width);
    const size_t aHeight    = static_cast<size_t> (Height);
    // texels that cannot fill width x height pixels give no image
    if (aWidth > aSource->size() / aPixelSize || aWidth * aPixelSize > aSource->size() / aHeight) {
        return ModelData_PixMap();
    }
    // This product cannot overflow or exceed the source, because the test above used divisions.
    // For 4 x 4 RGB, 48 bytes pass as 12 > 48 / 4 is false, while 47 bytes fail as 12 > 47 / 4 =
    // 11 is true.
    const size_t               aNeeded = aWidth * aHeight * aPixelSize;
    // A copy, since the swap below must not alter the stored texels; bytes beyond aNeeded are left
    // out.
    std::vector<unsigned char> aPixels (aSource->begin(), aSource->begin() + static_cast<std::ptrdiff_t> (aNeeded));
    if (isSwapped) {
        // Steps pixel by pixel: bytes 10, 20, 30 become 30, 20, 10, and a fourth byte, the alpha,
        // stays in place. Only formats of three or four bytes set isSwapped, so i + 2 stays within
        // the pixel.
        for (size_t i = 0; i + 2 < aNeeded; i += aPixelSize) {
            std::swap (aPixels[i], aPixels[i + 2]);
        }
    }
    return ModelData_PixMap (aPixels.data(), aWidth, aHeight, aFormat);
}

} // namespace internal
} // namespace velto
