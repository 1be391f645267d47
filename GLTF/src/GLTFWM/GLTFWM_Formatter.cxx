#include <GLTFWM_Formatter.hxx>

#include <Base_BoostHelper.hxx>
#include <Base_Helper.hxx>
#include <Base_Logger.hxx>
#include <Base_OFStream.hxx>
#include <Base_TemporaryFolder.hxx>
#include <GLTFBase_GLBResourceWriter.hxx>
#include <GLTFBase_ResourceWriter.hxx>
#include <GLTFBase_Serializer.hxx>
#include <GLTFBase_WriterContext.hxx>

#include <boost/filesystem/operations.hpp>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! The stem reduced to what a uri holds unescaped: readers that open the
//! uri as it stands (OCCT's, assimp's) find a percent-encoded name nowhere.
//! Each other character (each UTF-8 sequence) becomes "_"; a stem so
//! changed gets a hash of the whole stem, so that "a b" and "a_b" written
//! into one folder keep buffers of their own.
std::string GLTFWM_UriStem (const std::string& theStem)
{
    std::string aStem;
    bool        isChanged = false;
    for (size_t i = 0; i < theStem.size(); ++i) {
        const unsigned char aByte = static_cast<unsigned char> (theStem[i]);
        if ((aByte >= 'A' && aByte <= 'Z') || (aByte >= 'a' && aByte <= 'z') || (aByte >= '0' && aByte <= '9') || aByte == '-'
            || aByte == '_' || aByte == '.') {
            aStem += static_cast<char> (aByte);
            continue;
        }
        isChanged = true;
        // A multi-byte character is one "_": its continuation bytes go with it.
        if ((aByte & 0xC0) != 0x80) {
            aStem += '_';
        }
    }
    if (!isChanged) {
        return aStem;
    }
    uint32_t aHash = 2166136261u; // FNV-1a
    for (const char aChar : theStem) {
        aHash = (aHash ^ static_cast<unsigned char> (aChar)) * 16777619u;
    }
    char aHex[9];
    std::snprintf (aHex, sizeof (aHex), "%08x", static_cast<unsigned> (aHash));
    return aStem + "-" + aHex;
}

//! The text form's buffer file is named after the output file
//! ("screw.gltf": "screw.bin"), not after the model: two models of one name
//! written into one folder would otherwise share one buffer file, the second
//! writing over the first one's data. Its name needs no escaping in the
//! uri, and it never takes the manifest's own name.
void GLTFWM_NameBuffer (GLTFBase_WriterContext& theContext, const std::string& theManifest)
{
    const size_t      aDot      = theManifest.rfind ('.');
    const std::string anOwnStem = aDot != std::string::npos && aDot > 0 ? theManifest.substr (0, aDot) : theManifest;
    const std::string aStem     = GLTFWM_UriStem (anOwnStem);
    std::string       aName = aStem + ".bin";
    for (int i = 1; aName == theManifest; ++i) {
        aName = aStem + "_" + std::to_string (i) + ".bin";
    }
    if (aName != aStem + ".bin") {
        VELTO_LOG_WARNING ("glTF writer: the buffer file is named " << aName << " so as not to replace the manifest");
    } else if (aStem != anOwnStem) {
        // A name other than the manifest's is looked for by the user.
        VELTO_LOG_WARNING ("glTF writer: the buffer file of " << theManifest << " is named " << aName
                                                              << ": its name in the file's uri takes only letters, digits, '-', '_' and '.'");
    }
    GLTFBase_Document& aDocument = theContext.Document();
    for (GLTFBase_Stream& aStream : *theContext.Streams()) {
        for (size_t i = 0; i < aDocument.myBuffers.Size(); ++i) {
            GLTFBase_Buffer* aBuffer = aDocument.myBuffers.Get (aDocument.myBuffers.Elements()[i].myId);
            if (aBuffer->myUri == GLTFBase_ResourceWriter::EncodeUri (aStream.myFileName)) {
                aBuffer->myUri = GLTFBase_ResourceWriter::EncodeUri (aName);
            }
        }
        aStream.myFileName = aName;
    }
}

//! theIsCreated tells whether the file was created (and so is ours to remove).
bool GLTFWM_WriteStream (const Base_UTF16String& thePath, const GLTFBase_Stream& theStream, bool& theIsCreated)
{
    Base_OFStream aFile (thePath);
    theIsCreated = aFile.IsOpen();
    if (!theIsCreated) {
        VELTO_LOG_ERROR ("glTF writer: cannot create " << thePath);
        return false;
    }
    std::ostream&            aStream = aFile.Stream();
    const std::vector<char>& aBytes  = theStream.myStream->vector();
    aStream.write (aBytes.data(), static_cast<std::streamsize> (aBytes.size()));
    if (theStream.myTail) {
        const std::vector<char>& aTail = theStream.myTail->vector();
        aStream.write (aTail.data(), static_cast<std::streamsize> (aTail.size()));
        for (size_t i = 0; i < theStream.myTailPadding; ++i) {
            aStream.put ('\0');
        }
    }
    aStream.flush();
    if (!aStream.good()) {
        VELTO_LOG_ERROR ("glTF writer: cannot write " << thePath);
        return false;
    }
    return true;
}

} // namespace

bool GLTFWM_Formatter::Format (const Base_UTF16String& thePath, GLTFBase_WriterContext& theContext, int theFormat)
{
    GLTFBase_Document& aDocument = theContext.Document();
    if (!theContext.BufferBuilder().Output (aDocument)) {
        return false;
    }
    Base_UTF16String aDirectory, aFileName;
    Base_Helper::FileDir (thePath, aDirectory);
    Base_Helper::FileName (thePath, aFileName);
    const std::string aManifestName (aFileName.ToUTF8().Data());
    if (aManifestName.empty()) {
        VELTO_LOG_ERROR ("glTF writer: the path " << thePath << " names no file");
        return false;
    }
    if (theFormat == 0) {
        GLTFWM_NameBuffer (theContext, aManifestName);
    }

    std::string aManifest;
    if (!GLTFBase_Serializer::Serialize (aDocument, true, aManifest) || aManifest.empty()) {
        return false;
    }

    // The manifest's stream is dropped again after this call, so that a
    // second WriteFile of the same document writes only its own files.
    const std::shared_ptr<GLTFBase_StreamList>& aStreams = theContext.Streams();
    const size_t                                aKept    = aStreams->size();
    GLTFBase_ResourceWriter&                    aWriter  = theContext.BufferBuilder().GetResourceWriter();
    GLTFBase_GLBResourceWriter* aGLBWriter = theFormat == 1 ? dynamic_cast<GLTFBase_GLBResourceWriter*> (&aWriter) : nullptr;
    const bool isEmitted = aGLBWriter ? aGLBWriter->Flush (aManifest, aManifestName)
                                      : aWriter.WriteExternal (aManifestName, aManifest);

    std::vector<Base_UTF16String> aWritten;
    bool                          isOk = isEmitted;
    for (size_t i = 0; isOk && i < aStreams->size(); ++i) {
        const GLTFBase_Stream& aStream = (*aStreams)[i];
        const Base_UTF16String aPath   = aDirectory + Base_UTF16String (aStream.myFileName);
        // Where the file goes once the export is whole: the file there is
        // the one replaced.
        const std::string      aPathText = Base_TemporaryFolder::Final (aPath.ToUTF8().Data());
        // The manifest is the file the caller named; a buffer file beside
        // it that this conversion did not write may be another's data.
        boost::system::error_code anError;
        if (aStream.myFileName != aManifestName && !theContext.WrittenFiles().count (aPathText)
            && boost::filesystem::exists (Base_BoostHelper::ToBoostPath (Base_UTF16String (aPathText.c_str())), anError)) {
            VELTO_LOG_WARNING ("glTF writer: " << aPathText << " existed and is replaced by this model's buffer");
        }
        bool isCreated = false;
        isOk = GLTFWM_WriteStream (aPath, aStream, isCreated);
        if (isCreated) {
            aWritten.push_back (aPath);
        }
        if (isOk) {
            theContext.WrittenFiles().insert (aPathText);
        }
    }
    aStreams->resize (std::min (aKept, aStreams->size()));
    if (!isOk) {
        // No partial output stays behind under the names asked for.
        for (const Base_UTF16String& aPath : aWritten) {
            boost::system::error_code anError;
            boost::filesystem::remove (Base_BoostHelper::ToBoostPath (aPath), anError);
        }
    }
    return isOk;
}

} // namespace internal
} // namespace velto
