/*
 * Maps buffers and texts to named output streams. A buffer's file name is used as it stands for
 * the stream, while the manifest gets the percent-encoded form, so a buffer id with a blank still
 * gives a valid URI.
 */
#include <GLTFBase_ResourceWriter.hxx>

namespace velto {
namespace internal {

GLTFBase_ResourceWriter::GLTFBase_ResourceWriter (const std::shared_ptr<GLTFBase_StreamWriter>& theStreamWriter)
: myStreamWriter (theStreamWriter)
{}

GLTFBase_ResourceWriter::~GLTFBase_ResourceWriter()
{}

std::shared_ptr<GLTFBase_ByteStream> GLTFBase_ResourceWriter::BufferStream (const std::string& theBufferId, std::string& theUri)
{
    const std::string aName = theBufferId + ".bin";
    theUri                  = EncodeUri (aName);
    return myStreamWriter->GetOutputStream (aName);
}

bool GLTFBase_ResourceWriter::WriteExternal (const std::string& theFileName, const std::string& theText)
{
    const std::shared_ptr<GLTFBase_ByteStream> aStream = myStreamWriter->GetOutputStream (theFileName);
    aStream->write (theText.data(), static_cast<std::streamsize> (theText.size()));
    return aStream->good();
}

std::string GLTFBase_ResourceWriter::EncodeUri (const std::string& theFileName)
{
    static const char THE_HEX[] = "0123456789ABCDEF";
    std::string       anUri;
    anUri.reserve (theFileName.size());
    for (const char aChar : theFileName) {
        // The cast keeps bytes above 127 from being negative, which would break the shift and the
        // index into the hex digits. A blank becomes "%20" and the UTF-8 bytes C3 A9 become
        // "%C3%A9". A slash is encoded too, so the result is a single path segment.
        const unsigned char aByte = static_cast<unsigned char> (aChar);
        if ((aByte >= 'A' && aByte <= 'Z') || (aByte >= 'a' && aByte <= 'z') || (aByte >= '0' && aByte <= '9')
            || aByte == '-' || aByte == '.' || aByte == '_' || aByte == '~') {
            anUri += aChar;
        } else {
            anUri += '%';
            anUri += THE_HEX[aByte >> 4];
            anUri += THE_HEX[aByte & 0xF];
        }
    }
    return anUri;
}

} // namespace internal
} // namespace velto
