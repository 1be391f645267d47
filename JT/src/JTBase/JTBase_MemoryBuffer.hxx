#ifndef _JTBase_MemoryBuffer_HeaderFile
#define _JTBase_MemoryBuffer_HeaderFile

#include <JTBase_DataError.hxx>

#include <cstddef>
#include <cstring>

namespace velto {
namespace internal {

//! The view every element reader reads from: begin, end and the read
//! position over bytes the input stream owns. Every read is bounded by the
//! end: asking for more than is left raises JTBase_DataError and leaves the
//! position where it was. The element parser narrows the end to the
//! element's own extent while the element's driver runs.
class binary_memory_ibuffer
{
public:
    binary_memory_ibuffer() : myBegin (nullptr), myEnd (nullptr), myPos (nullptr) {}
    binary_memory_ibuffer (const char* theBegin, const char* theEnd) : myBegin (theBegin), myEnd (theEnd), myPos (theBegin) {}

    void Reset (const char* theBegin, const char* theEnd)
    {
        myBegin = theBegin;
        myEnd   = theEnd;
        myPos   = theBegin;
    }

    const char* Begin() const { return myBegin; }
    const char* End() const { return myEnd; }
    const char* Position() const { return myPos; }
    size_t      Remaining() const { return static_cast<size_t> (myEnd - myPos); }
    size_t      Offset() const { return static_cast<size_t> (myPos - myBegin); }

    //! Moves the position; a place outside [begin, end] raises.
    void SetPosition (const char* thePos)
    {
        if (thePos < myBegin || thePos > myEnd) {
            throw JTBase_DataError ("position outside the data");
        }
        myPos = thePos;
    }

    //! Narrows or restores the end (never beyond what the owner holds).
    void SetEnd (const char* theEnd) { myEnd = theEnd; }

    //! Raises unless theCount bytes are left.
    void Require (size_t theCount) const
    {
        if (theCount > Remaining()) {
            throw JTBase_DataError ("read past the end of the data");
        }
    }

    //! Copies theCount bytes as they are.
    void Read (void* theTarget, size_t theCount)
    {
        Require (theCount);
        if (theCount > 0) {
            std::memcpy (theTarget, myPos, theCount);
        }
        myPos += theCount;
    }

    void Skip (size_t theCount)
    {
        Require (theCount);
        myPos += theCount;
    }

    //! The value's bytes without byte-order conversion.
    template <typename T>
    void load_binary (T& theValue)
    {
        Read (&theValue, sizeof (T));
    }

private:
    const char* myBegin;
    const char* myEnd;
    const char* myPos;
};

} // namespace internal
} // namespace velto

#endif
