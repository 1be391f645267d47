#include <ModelData_FileTextureRepository.hxx>

#include <Base_Helper.hxx>
#include <Base_Logger.hxx>
#include <ModelData_FileTextureImpl.hxx>
#include <ModelData_HashTool.hxx>
#include <ModelData_ImplTool.hxx>

#include <boost/filesystem.hpp>

#include <cctype>
#include <cstring>
#include <fstream>
#include <string>

namespace velto {
namespace internal {

namespace {

typedef Base_UTF16String::CharType FileTextureRepository_Char;

std::string FileTextureRepository_UTF8 (const Base_UTF16String& theText)
{
    return std::string (theText.ToUTF8().Data());
}

Base_UTF16String FileTextureRepository_ASCII (const char* theText)
{
    return Base_UTF16String (theText);
}

//! The last component of a path, split at both kinds of separator (paths
//! written on Windows arrive with backslashes). Names that would not stay
//! inside the texture folder are replaced.
Base_UTF16String FileTextureRepository_PlainName (const Base_UTF16String& thePath)
{
    const Base_UTF16String::StringType& aPath = thePath.String();
    size_t aStart = 0;
    for (size_t i = 0; i < aPath.size(); ++i) {
        if (aPath[i] == '/' || aPath[i] == '\\') {
            aStart = i + 1;
        }
    }
    Base_UTF16String::StringType aName = aPath.substr (aStart);
    // A zero unit would cut the name short in every conversion to a file name.
    const size_t aZero = aName.find (FileTextureRepository_Char (0));
    if (aZero != Base_UTF16String::StringType::npos) {
        aName.resize (aZero);
    }
    Base_UTF16String aResult;
    aResult.String() = aName;
    if (aName.empty() || aResult == FileTextureRepository_ASCII (".")
        || aResult == FileTextureRepository_ASCII ("..")) {
        return FileTextureRepository_ASCII ("texture");
    }
    return aResult;
}

//! "name.png" -> "name_<n>.png"; a leading dot does not start an extension.
Base_UTF16String FileTextureRepository_Numbered (const Base_UTF16String& theName, unsigned theNumber)
{
    const Base_UTF16String::StringType& aName = theName.String();
    size_t aDot = aName.rfind (FileTextureRepository_Char ('.'));
    if (aDot == Base_UTF16String::StringType::npos || aDot == 0) {
        aDot = aName.size();
    }
    Base_UTF16String aResult;
    aResult.String() = aName.substr (0, aDot);
    aResult += FileTextureRepository_ASCII (("_" + std::to_string (theNumber)).c_str());
    Base_UTF16String anExt;
    anExt.String() = aName.substr (aDot);
    aResult += anExt;
    return aResult;
}

bool FileTextureRepository_StartsWith (const unsigned char* theHead, size_t theSize, const char* theMagic, size_t theLength)
{
    return theSize >= theLength && std::memcmp (theHead, theMagic, theLength) == 0;
}

bool FileTextureRepository_HasExtension (const std::string& thePath, const char* theExt)
{
    const size_t aLen = std::strlen (theExt);
    if (thePath.size() < aLen) {
        return false;
    }
    for (size_t i = 0; i < aLen; ++i) {
        const char aC = thePath[thePath.size() - aLen + i];
        if (std::tolower (static_cast<unsigned char> (aC)) != theExt[i]) {
            return false;
        }
    }
    return true;
}

//! True when the file starts like an image of a format that textures use.
//! A model read from an untrusted file may name any local file as its
//! texture; only images may travel into the written model's folder.
bool FileTextureRepository_IsImage (const std::string& thePath)
{
    std::ifstream aFile (thePath, std::ios::binary);
    unsigned char aHead[18] = {};
    aFile.read (reinterpret_cast<char*> (aHead), sizeof (aHead));
    const size_t aSize = static_cast<size_t> (aFile.gcount());
    struct Magic { const char* myBytes; size_t myLength; };
    static const Magic THE_MAGICS[] = {
        { "\x89PNG\r\n\x1a\n", 8 },
        { "\xff\xd8\xff", 3 },                 // JPEG
        { "GIF87a", 6 }, { "GIF89a", 6 },
        { "BM", 2 },                           // BMP
        { "II*\0", 4 }, { "MM\0*", 4 },        // TIFF
        { "DDS ", 4 },
        { "\xabKTX 11\xbb", 8 }, { "\xabKTX 20\xbb", 8 },
        { "#?RADIANCE", 10 }, { "#?RGBE", 6 }, // HDR
        { "v/1\x01", 4 },                      // OpenEXR
        { "8BPS", 4 },                         // Photoshop
        { "\x01\xda", 2 },                     // SGI
        { "\0\0\0\x0cjP  ", 8 },               // JPEG 2000
        { "\xff\x4f\xff\x51", 4 },             // JPEG 2000 code stream
    };
    for (const Magic& aMagic : THE_MAGICS) {
        if (FileTextureRepository_StartsWith (aHead, aSize, aMagic.myBytes, aMagic.myLength)) {
            return true;
        }
    }
    if (aSize >= 12 && std::memcmp (aHead, "RIFF", 4) == 0 && std::memcmp (aHead + 8, "WEBP", 4) == 0) {
        return true;
    }
    // Netpbm: P1..P7 followed by white space.
    if (aSize >= 3 && aHead[0] == 'P' && aHead[1] >= '1' && aHead[1] <= '7' && std::isspace (aHead[2])) {
        return true;
    }
    // Targa has no signature: accept it by extension when its header is sane.
    if (aSize >= 18 && (FileTextureRepository_HasExtension (thePath, ".tga")
                        || FileTextureRepository_HasExtension (thePath, ".targa"))) {
        const unsigned char aMapType = aHead[1];
        const unsigned char anImageType = aHead[2];
        const unsigned char aDepth = aHead[16];
        const bool aKnownType = anImageType == 1 || anImageType == 2 || anImageType == 3
                             || anImageType == 9 || anImageType == 10 || anImageType == 11;
        const bool aKnownDepth = aDepth == 8 || aDepth == 15 || aDepth == 16 || aDepth == 24 || aDepth == 32;
        return aMapType <= 1 && aKnownType && aKnownDepth;
    }
    return false;
}

//! What became of one texture: copied, left out for what its source is,
//! or not written where it goes.
enum class FileTextureRepository_Copy
{
    Copied,
    LeftOut,
    Failed
};

//! Copies one image; the reason of a refusal goes to theReason.
FileTextureRepository_Copy FileTextureRepository_CopyOne (const std::string& theSource,
                                                          const std::string& theTarget,
                                                          const char*&       theReason)
{
    namespace fs = boost::filesystem;
    boost::system::error_code anError;
    // Devices, pipes and folders are never textures (and reading some of
    // them would not end).
    if (!fs::is_regular_file (fs::path (theSource), anError)) {
        theReason = "not a regular file";
        return FileTextureRepository_Copy::LeftOut;
    }
    if (!FileTextureRepository_IsImage (theSource)) {
        theReason = "not an image";
        return FileTextureRepository_Copy::LeftOut;
    }
    const fs::file_status aTargetStatus = fs::symlink_status (fs::path (theTarget), anError);
    if (fs::is_symlink (aTargetStatus)) {
        // Writing through it would put the image outside the texture folder.
        theReason = "the target is a symbolic link";
        return FileTextureRepository_Copy::Failed;
    }
    if (fs::exists (aTargetStatus) && fs::equivalent (fs::path (theSource), fs::path (theTarget), anError)) {
        // Saving next to the file the model came from: the image is there
        // already, and copying a file onto itself would empty it.
        return FileTextureRepository_Copy::Copied;
    }
    if (!Base_Helper::CopyFile (Base_UTF16String (theSource.c_str()), Base_UTF16String (theTarget.c_str()))) {
        theReason = "copy failed";
        return FileTextureRepository_Copy::Failed;
    }
    return FileTextureRepository_Copy::Copied;
}

} // namespace

bool ModelData_FileTextureRepository::IsImage (const std::string& thePath)
{
    return FileTextureRepository_IsImage (thePath);
}

size_t ModelData_FileTextureRepository::FileTextureHash::operator() (const ModelData_FileTexture& theTexture) const
{
    if (theTexture.IsNull()) {
        return 0;
    }
    const ModelData_FileTextureImpl* anImpl = ModelData_ImplTool::ImplOf<ModelData_FileTextureImpl> (theTexture);
    size_t aSeed = 0;
    ModelData_HashTool::Combine (aSeed, static_cast<uint32_t> (anImpl->Type()));
    const ModelData_TextureParameters& aParams = anImpl->Parameters();
    if (!aParams.IsNull()) {
        ModelData_HashTool::Combine (aSeed, aParams.GenerateMipmaps() ? 1u : 0u);
        ModelData_HashTool::Combine (aSeed, static_cast<uint32_t> (aParams.MagnificationFilter()));
        ModelData_HashTool::Combine (aSeed, static_cast<uint32_t> (aParams.MinificationFilter()));
        ModelData_HashTool::Combine (aSeed, static_cast<uint32_t> (aParams.WrapModeU()));
        ModelData_HashTool::Combine (aSeed, static_cast<uint32_t> (aParams.WrapModeV()));
        ModelData_HashTool::Combine (aSeed, static_cast<uint32_t> (aParams.BlendMode()));
        ModelData_HashTool::Combine (aSeed, static_cast<uint32_t> (aParams.MappingMode()));
    }
    ModelData_HashTool::Combine (aSeed, Base_UTF16StringHash() (anImpl->FilePath()));
    return aSeed;
}

const Base_UTF16String& ModelData_FileTextureRepository::TargetName (const Base_UTF16String& theSourcePath) const
{
    NameMap::const_iterator aKnown = myTargetNames.find (theSourcePath);
    if (aKnown != myTargetNames.end()) {
        return aKnown->second;
    }
    const Base_UTF16String aPlain = FileTextureRepository_PlainName (theSourcePath);
    Base_UTF16String aCandidate = aPlain;
    for (unsigned aNumber = 1;; ++aNumber) {
        const std::pair<NameMap::iterator, bool> aClaim =
            myFilesToCopy.insert (NameMap::value_type (aCandidate, theSourcePath));
        if (aClaim.second || aClaim.first->second == theSourcePath) {
            break;
        }
        aCandidate = FileTextureRepository_Numbered (aPlain, aNumber);
    }
    // Racing threads with one source probe the same sequence and stop at the
    // same name, so whichever inserts here first inserts the same value.
    return myTargetNames.insert (NameMap::value_type (theSourcePath, aCandidate)).first->second;
}

const ModelData_FileTexture& ModelData_FileTextureRepository::Insert (const ModelData_FileTexture& theTexture)
{
    if (theTexture.IsNull()) {
        return theTexture;
    }
    const std::pair<TextureSet::iterator, bool> anInserted = myTextures.insert (theTexture);
    // Claimed for every caller, not only the first: a thread that finds the
    // texture registered may ask for its path before the first one is done.
    TargetName (anInserted.first->FilePath());
    return *anInserted.first;
}

const ModelData_FileTexture& ModelData_FileTextureRepository::Insert (const Base_UTF16String& thePath)
{
    return Insert (ModelData_FileTexture (thePath));
}

const ModelData_FileTexture& ModelData_FileTextureRepository::Insert (const Base_UTF16String&            thePath,
                                                                      ModelData_TextureType              theType,
                                                                      const ModelData_TextureParameters& theParameters)
{
    return Insert (ModelData_FileTexture (thePath, theType, theParameters));
}

Base_UTF16String ModelData_FileTextureRepository::RelativeFilePath (const ModelData_FileTexture& theTexture) const
{
    if (theTexture.IsNull()) {
        return Base_UTF16String();
    }
    const TextureSet::const_iterator aFound = myTextures.find (theTexture);
    if (aFound == myTextures.end()) {
        return Base_UTF16String();
    }
    return myTextureDirectory + TargetName (aFound->FilePath());
}

void ModelData_FileTextureRepository::ReserveName (const Base_UTF16String& theName)
{
    // An empty source is claimed by no texture and copied by no one.
    myFilesToCopy.insert (NameMap::value_type (theName, Base_UTF16String()));
}

bool ModelData_FileTextureRepository::CopyTexturesTo (const Base_UTF16String& theDirectory) const
{
    if (myFilesToCopy.empty()) {
        return true;
    }
    const std::string aTargetDir =
        FileTextureRepository_UTF8 (theDirectory) + "/" + FileTextureRepository_UTF8 (myTextureDirectory);
    if (!Base_Helper::CreateDir (Base_UTF16String (aTargetDir.c_str()))) {
        VELTO_LOG_WARNING ("Unable to create texture folder \"" << aTargetDir << "\"");
        return false;
    }
    bool anAllCopied = true;
    for (NameMap::const_iterator anIt = myFilesToCopy.begin(); anIt != myFilesToCopy.end(); ++anIt) {
        if (anIt->second.IsEmpty()) {
            continue; // a reserved name
        }
        const std::string aSource = FileTextureRepository_UTF8 (anIt->second);
        const std::string aTarget = aTargetDir + "/" + FileTextureRepository_UTF8 (anIt->first);
        const char* aReason = "";
        switch (FileTextureRepository_CopyOne (aSource, aTarget, aReason)) {
        case FileTextureRepository_Copy::Copied:
            break;
        case FileTextureRepository_Copy::LeftOut:
            // What the model names is no image: the model is still written,
            // without that texture.
            VELTO_LOG_WARNING ("Texture file \"" << aSource << "\" is left out (" << aReason << "): the model is written without it");
            break;
        case FileTextureRepository_Copy::Failed:
            VELTO_LOG_WARNING ("Unable to copy texture file \"" << aSource << "\" to \"" << aTarget << "\" (" << aReason << ")");
            anAllCopied = false;
            break;
        }
    }
    return anAllCopied;
}

} // namespace internal
} // namespace velto
