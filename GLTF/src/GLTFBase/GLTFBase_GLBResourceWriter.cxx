/*
 * Collects the binary data in memory and writes it with the JSON text as one GLB container.
 * BufferStream hands out the memory stream that the buffer builder fills; Flush must come after
 * that, because the header and chunk lengths precede the data and need the final sizes.
 */
#include <GLTFBase_GLBResourceWriter.hxx>

#include <Base_Logger.hxx>

#include <cstdint>
#include <limits>

namespace velto {
namespace internal {

namespace {

void GLTFBase_GLBWriteUInt32 (GLTFBase_ByteStream& theStream, uint32_t theValue)
{
    // GLB is little-endian whatever the machine.
    const char aBytes[4] = { static_cast<char> (theValue & 0xFF), static_cast<char> ((theValue >> 8) & 0xFF),
                             static_cast<char> ((theValue >> 16) & 0xFF), static_cast<char> ((theValue >> 24) & 0xFF) };
    theStream.write (aBytes, 4);
}

} // namespace

GLTFBase_GLBResourceWriter::GLTFBase_GLBResourceWriter (const std::shared_ptr<GLTFBase_StreamWriter>& theStreamWriter)
: GLTFBase_ResourceWriter (theStreamWriter)
{}

std::shared_ptr<GLTFBase_ByteStream> GLTFBase_GLBResourceWriter::BufferStream (const std::string&, std::string& theUri)
{
    theUri.clear();
    // The container has one binary chunk, so a second request gets null, which makes the builder's
    // AddBuffer fail.
    if (myBinary) {
        return nullptr;
    }
    myBinary = std::make_shared<GLTFBase_ByteStream> (std::ios_base::in | std::ios_base::out | std::ios_base::binary);
    return myBinary;
}

bool GLTFBase_GLBResourceWriter::Flush (const std::string& theManifest, const std::string& theFileName)
{
    // Chunk lengths are rounded up to a multiple of 4. A manifest of 101 bytes gives 104 and 10
    // binary bytes give 12, so the total is 12 + 8 + 104 + 8 + 12 = 144. Without binary data the
    // second chunk and its 8-byte header are left out.
    const uint64_t aJsonLength   = (theManifest.size() + 3) / 4 * 4;
    const uint64_t aBinaryLength = myBinary ? static_cast<uint64_t> (myBinary->vector().size()) : 0;
    const uint64_t aBinaryChunk  = (aBinaryLength + 3) / 4 * 4;
    const uint64_t aTotal        = 12 + 8 + aJsonLength + (aBinaryChunk > 0 ? 8 + aBinaryChunk : 0);
    // Checked in 64 bits before a stream is opened, since the casts below would cut off a larger
    // length.
    if (aTotal > std::numeric_limits<uint32_t>::max()) {
        VELTO_LOG_ERROR ("glTF writer: a GLB file holds at most 4 GiB; this model needs " << aTotal << " bytes");
        return false;
    }
    const std::shared_ptr<GLTFBase_ByteStream> aStream = StreamWriter().GetOutputStream (theFileName);
    aStream->write ("glTF", 4);
    GLTFBase_GLBWriteUInt32 (*aStream, 2);
    GLTFBase_GLBWriteUInt32 (*aStream, static_cast<uint32_t> (aTotal));
    GLTFBase_GLBWriteUInt32 (*aStream, static_cast<uint32_t> (aJsonLength));
    aStream->write ("JSON", 4);
    aStream->write (theManifest.data(), static_cast<std::streamsize> (theManifest.size()));
    // Blanks are harmless after the JSON text, and the chunk length already counts them.
    for (uint64_t i = theManifest.size(); i < aJsonLength; ++i) {
        aStream->put (' ');
    }
    if (aBinaryChunk > 0) {
        GLTFBase_GLBWriteUInt32 (*aStream, static_cast<uint32_t> (aBinaryChunk));
        aStream->write ("BIN\0", 4);
        // The binary data is attached to the last stream record as its tail and not copied behind
        // the JSON, which avoids holding a large buffer twice.
        GLTFBase_Stream& aRecord = StreamWriter().Streams()->back();
        aRecord.myTail           = myBinary;
        aRecord.myTailPadding    = static_cast<size_t> (aBinaryChunk - aBinaryLength);
    }
    return aStream->good();
}

} // namespace internal
} // namespace velto
