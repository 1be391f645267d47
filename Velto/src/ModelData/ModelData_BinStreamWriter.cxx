/*
 * Gathers small writes in myBuffer and hands them to the stream in blocks of at least 64 KiB, or
 * earlier when Flush() is called.
 */
#include <ModelData_BinStreamWriter.hxx>

namespace velto {
namespace internal {

namespace {
const size_t THE_BIN_STREAM_WRITER_CHUNK = 64 * 1024;
}

void ModelData_BinStreamWriter::Write (const void* theData, size_t theSize)
{
    if (theSize >= THE_BIN_STREAM_WRITER_CHUNK) {
        // Buffered bytes precede this block in the output, so they must leave first.
        Flush();
        myStream.write (static_cast<const char*> (theData), static_cast<std::streamsize> (theSize));
        return;
    }
    myBuffer.append (static_cast<const char*> (theData), theSize);
    if (myBuffer.size() >= THE_BIN_STREAM_WRITER_CHUNK) {
        Flush();
    }
}

void ModelData_BinStreamWriter::Flush()
{
    if (!myBuffer.empty()) {
        myStream.write (myBuffer.data(), static_cast<std::streamsize> (myBuffer.size()));
        myBuffer.clear();
    }
}

} // namespace internal
} // namespace velto
