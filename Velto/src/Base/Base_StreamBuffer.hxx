#ifndef _Base_StreamBuffer_HeaderFile
#define _Base_StreamBuffer_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <iosfwd>

class TCollection_ExtendedString;

namespace velto {
namespace internal {

//! Append-only byte buffer for formatters: a chain of chunks that never
//! moves data. The first chunk lies inside the object.
class VELTO_EXPORT Base_StreamBuffer
{
public:
    //! Header of a chunk; its data area follows it.
    struct Chunk
    {
        char*  myFirst;
        char*  myPos;
        char*  myEnd;
        Chunk* myNext;
    };

    static const size_t THE_BLOCK_SIZE = 16384;
    static const size_t THE_CHUNK_DATA = THE_BLOCK_SIZE - sizeof (Chunk) - 1;

    Base_StreamBuffer();
    virtual ~Base_StreamBuffer();

    Base_StreamBuffer (const Base_StreamBuffer&) = delete;
    Base_StreamBuffer& operator= (const Base_StreamBuffer&) = delete;

    void Append (const char* theData, size_t theLength);
    void Append (char theChar);
    //! The low 8 bits of each unit (the texts are ASCII).
    void Append (const TCollection_ExtendedString& theText);

    //! Adds an empty chunk at the end.
    void Grow();

    const Chunk* FirstChunk() const { return &myFirst; }
    size_t       Size() const;

    //! Writes the chunks in order.
    void Write (std::ostream& theStream) const;

private:
    Chunk  myFirst;
    char   myFirstData[THE_CHUNK_DATA];
    Chunk* myLast;
};

} // namespace internal
} // namespace velto

#endif
