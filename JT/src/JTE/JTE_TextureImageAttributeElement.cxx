/*
 * Reads, writes and converts the texture bodies of JT 8, 9 and 10. NewTextureData picks the body
 * class from the version pair, Parse fills it, and then either Format writes it or Convert turns
 * it into a model texture. The JT 9 and 10 bodies share ParseBody and FormatBody, where one flag
 * selects the fields and widths that differ. Convert is shared too, and reaches the differences
 * through the virtual Version and TextureType.
 */
#include <JTE_TextureImageAttributeElement.hxx>

#include <JTBase_DataError.hxx>
#include <JTBase_DataParser.hxx>
#include <JTBase_EntityParser.hxx>
#include <JTBase_Formatter.hxx>
#include <JTDS_LSGGraphElementVisitor.hxx>

#include <ModelData_FileTexture.hxx>
#include <ModelData_PixMapTexture.hxx>
#include <ModelData_TextureParametersImpl.hxx>

// The class and its base must be the same pair as in DEFINE_STANDARD_RTTIEXT in the class body.
IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_TextureImageAttributeElement, velto::internal::JTE_BaseAttributeData)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_TextureImageAttributeElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("10dd1073-2ac8-11d1-9b6b-0080c7bb5997");
    return THE_ID;
}

void JTE_TextureImageAttributeElement::Check() const
{
    // An element without a body passes the check.
    if (TextureData) {
        TextureData->Check();
    }
}

void JTE_TextureImageAttributeElement::Accept (JTDS_LSGGraphElementVisitor& theVisitor) const
{
    theVisitor (*this);
}

// Majors above 10 use the JT 10 body: (12, 1) gives TextureDataV10_1, while (9, 4) and (7, 1) give
// a null pointer. A caller must test the result before parsing into it.
std::shared_ptr<JTE_BaseTextureData> JTE_TextureImageAttributeElement::NewTextureData (int theMajorVersion, int theTextureVersion)
{
    if (theMajorVersion >= 10) {
        return theTextureVersion == 1 ? std::make_shared<TextureDataV10_1>() : std::shared_ptr<JTE_BaseTextureData>();
    }
    if (theMajorVersion == 9) {
        switch (theTextureVersion) {
            case 1: return std::make_shared<TextureDataV9_1>();
            case 2: return std::make_shared<TextureDataV9_2>();
            case 3: return std::make_shared<TextureDataV9_3>();
            default: return std::shared_ptr<JTE_BaseTextureData>();
        }
    }
    if (theMajorVersion == 8) {
        switch (theTextureVersion) {
            case 1: return std::make_shared<TextureDataV8_1>();
            case 2: return std::make_shared<TextureDataV8_2>();
            default: return std::shared_ptr<JTE_BaseTextureData>();
        }
    }
    return std::shared_ptr<JTE_BaseTextureData>();
}

namespace {

// Throws unless data of major version theMajor can be written in the target version. JT 8 data
// goes only to JT 8, while data of 9 and 10 may go to any target from 9 up. For example, 905 / 100
// is 9, so a JT 8 body is refused there, and a JT 9 body is accepted for 1000.
void JTE_TextureImageAttributeElement_CheckTarget (const JTBase_Formatter& theFormatter, int theMajor)
{
    // The formatter's version is the major number times 100 plus the minor, so the integer
    // division leaves the major.
    const int aTarget = theFormatter.Version() / 100;
    if ((aTarget >= 10 ? 10 : aTarget) != theMajor && !(theMajor >= 9 && aTarget >= 9)) {
        throw JTBase_WriteError ("a texture read from a JT " + std::to_string (theMajor)
                                 + " file cannot be written in version " + std::to_string (theFormatter.Version()));
    }
}

} // namespace

// ---------------------------------------------------------------- JT 8

void JTE_TextureImageAttributeElement::TextureDataV8_1::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser)
{
    // The body has no tags, so the image must be consumed before the environment can be found.
    Image.Parse (theBuffer, theParser, Version_8_1);
    Environment.Parse (theBuffer, theParser, Version_8_1);
}

void JTE_TextureImageAttributeElement::TextureDataV8_1::Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const
{
    // Runs before any output, so a refused target leaves the stream as it was.
    JTE_TextureImageAttributeElement_CheckTarget (theFormatter, 8);
    Image.Format (theFormatter, theStream, Version_8_1);
    Environment.Format (theFormatter, theStream, Version_8_1);
}

ModelData_Texture JTE_TextureImageAttributeElement::TextureDataV8_1::Convert() const
{
    // This body has no texture type field, hence the fixed Diffuse.
    return ModelData_PixMapTexture (Image.Convert (Version_8_1), ModelData_TextureType::Diffuse, Environment.Convert (Version_8_1));
}

// ---------------------------------------------------------------- JT 9 and 10

void JTE_TextureImageAttributeElement::TextureDataV9_1::ParseBody (binary_memory_ibuffer&     theBuffer,
                                                                   const JTBase_EntityParser& theParser,
                                                                   bool                       theIsV10)
{
    // The version is passed down because the environment and the images have layouts of their own
    // for each version.
    const VersionType aVersion = theIsV10 ? Version_10_1 : Version_9_1;
    theParser.Parse (theBuffer, JTTextureType);
    Environment.Parse (theBuffer, theParser, aVersion);
    CoordGenParameters.Parse (theBuffer, theParser);
    theParser.Parse (theBuffer, TextureChannel);
    // Only the JT 10 body stores this field; for JT 9 it keeps its initial 0.
    if (theIsV10) {
        theParser.Parse (theBuffer, AdditionalValue);
    }
    theParser.Parse (theBuffer, ReservedField);
    bool isInline = true;
    // The storage flag is one byte in JT 10 and an unsigned int in JT 9. Reading the wrong width
    // would shift every field after it. A JT 9 flag is reduced to 0 or 1, so a stored 7 becomes 1,
    // and only a JT 10 body can end up with a StorageFlag above 1.
    if (theIsV10) {
        theParser.Parse (theBuffer, StorageFlag);
        isInline = StorageFlag == 1;
    } else {
        unsigned int aFlag = 0;
        theParser.Parse (theBuffer, aFlag);
        StorageFlag = aFlag != 0 ? 1 : 0;
        isInline    = aFlag != 0;
    }
    int aCount = 0;
    theParser.Parse (theBuffer, aCount);
    // With an unknown storage kind the layout of the entries is unknown too, so reading stops
    // after the count and both lists stay as they were. Format later refuses such a body.
    if (theIsV10 && StorageFlag > 1) {
        return;
    }
    if (isInline) {
        // an image takes at least its 28 header bytes
        JTBase_DataParser::CheckCount (theBuffer, aCount, 28);
        Images.resize (static_cast<size_t> (aCount));
        for (ImageDataType& anImage : Images) {
            anImage.Parse (theBuffer, theParser, aVersion);
        }
    } else {
        // The count is checked against the buffer before it sizes the vector.
        JTBase_DataParser::CheckCount (theBuffer, aCount, sizeof (int));
        ImageFileNames.resize (static_cast<size_t> (aCount));
        for (TCollection_ExtendedString& aName : ImageFileNames) {
            theParser.DataParser().DoParseString (theBuffer, aName);
        }
    }
}

void JTE_TextureImageAttributeElement::TextureDataV9_1::FormatBody (const JTBase_Formatter& theFormatter,
                                                                    std::ostream&           theStream,
                                                                    bool                    theIsV10) const
{
    const JTBase_DataFormatter& aFormatter = theFormatter.DataFormatter();
    const VersionType           aVersion   = theIsV10 ? Version_10_1 : Version_9_1;
    // The storage kind follows from the lists and not from StorageFlag. Images win when both lists
    // are filled, and two empty lists are written as inline with a count of 0. Two names and no
    // images give flag 0 and count 2.
    const bool                  isInline   = !Images.empty() || ImageFileNames.empty();
    aFormatter.Format (JTTextureType, theStream);
    Environment.Format (theFormatter, theStream, aVersion);
    CoordGenParameters.Format (theFormatter, theStream);
    aFormatter.Format (TextureChannel, theStream);
    if (theIsV10) {
        aFormatter.Format (AdditionalValue, theStream);
    }
    aFormatter.Format (ReservedField, theStream);
    if (theIsV10) {
        // The casts select the field width that ParseBody expects: one byte for JT 10, an unsigned
        // int for JT 9.
        aFormatter.Format (static_cast<unsigned char> (isInline ? 1 : 0), theStream);
    } else {
        aFormatter.Format (static_cast<unsigned int> (isInline ? 1 : 0), theStream);
    }
    if (isInline) {
        aFormatter.Format (static_cast<int> (Images.size()), theStream);
        for (const ImageDataType& anImage : Images) {
            anImage.Format (theFormatter, theStream, aVersion);
        }
    } else {
        aFormatter.Format (static_cast<int> (ImageFileNames.size()), theStream);
        for (const TCollection_ExtendedString& aName : ImageFileNames) {
            aFormatter.Format (aName, theStream);
        }
    }
}

void JTE_TextureImageAttributeElement::TextureDataV9_1::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser)
{
    ParseBody (theBuffer, theParser, false);
}

void JTE_TextureImageAttributeElement::TextureDataV9_1::Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const
{
    JTE_TextureImageAttributeElement_CheckTarget (theFormatter, 9);
    // ParseBody skipped the entries of such a body, so writing it would present a texture with
    // lost content as a complete one.
    if (StorageFlag > 1) {
        throw JTBase_WriteError ("a texture with an unknown image storage cannot be written");
    }
    // The layout follows the target and not the class, so a JT 9 body written for version 1000
    // gets the JT 10 fields, with AdditionalValue at 0.
    FormatBody (theFormatter, theStream, theFormatter.Version() > 999);
}

// The result is cast to ModelData_TextureType in Convert, so the numbers must stay in step with
// that enumeration. Type 3, for instance, gives 0 and leads to an empty texture.
int JTE_TextureImageAttributeElement::TextureDataV9_1::TextureType() const
{
    switch (JTTextureType) {
        case 2: return 1;
        case 4: return 4;
        default: return 0;
    }
}

// Yields an empty texture when the mapping or the type has no counterpart, or when there is not
// exactly one image or, without images, exactly one file name.
ModelData_Texture JTE_TextureImageAttributeElement::TextureDataV9_1::Convert() const
{
    // Version() is virtual, so this inherited code converts with the JT 10 rules when the body is
    // a TextureDataV10_1.
    const int aMapping = CoordGenParameters.Convert (Version());
    const int aType    = TextureType();
    if (aMapping == -1 || aType == 0) {
        return ModelData_Texture();
    }
    ModelData_TextureParameters aParameters = Environment.Convert (Version());
    // The environment does not supply the mapping mode; it comes from the coordinate generation
    // parameters and has to be set before the parameters are handed to the texture.
    static_cast<ModelData_TextureParametersImpl*> (aParameters.Impl())->myMappingMode = static_cast<ModelData_TextureMappingMode> (aMapping);
    if (Images.size() == 1) {
        return ModelData_PixMapTexture (Images.front().Convert (Version()), static_cast<ModelData_TextureType> (aType), aParameters);
    }
    if (Images.empty() && ImageFileNames.size() == 1) {
        return ModelData_FileTexture (Base_UTF16String (ImageFileNames.front()), static_cast<ModelData_TextureType> (aType), aParameters);
    }
    return ModelData_Texture();
}

void JTE_TextureImageAttributeElement::TextureDataV10_1::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser)
{
    ParseBody (theBuffer, theParser, true);
}

void JTE_TextureImageAttributeElement::TextureDataV10_1::Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const
{
    // The base method already chooses the layout from the target version, and its target check
    // treats 9 and 10 alike.
    TextureDataV9_1::Format (theFormatter, theStream);
}

// Accepts more types than the JT 9 body; 2 and 4 map as they do there, and several types may share
// a result, as 2 and 9 both give 1.
int JTE_TextureImageAttributeElement::TextureDataV10_1::TextureType() const
{
    switch (JTTextureType) {
        case 2:  return 1;
        case 4:  return 4;
        case 9:  return 1;
        case 13: return 2;
        case 16: return 4;
        case 17: return 5;
        case 18: return 7;
        default: return 0;
    }
}

} // namespace internal
} // namespace velto
