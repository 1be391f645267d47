/*
 * Keeps two pointers into bytes owned elsewhere, which must outlive the view and any text taken
 * from it. Parsers can narrow the view from either end without copying: 10 bytes after += 4 and
 * drop_back() leave 5.
 */
#ifndef _Base_ByteView_HeaderFile
#define _Base_ByteView_HeaderFile

#include <cstddef>
#include <string_view>

namespace velto {
namespace internal {

//! A range of constant bytes [first, last). Nothing is checked: callers
//! keep first <= last.
class Base_ByteView
{
public:
    Base_ByteView() : myFirst (nullptr), myLast (nullptr) {}
    Base_ByteView (const unsigned char* theFirst, const unsigned char* theLast) : myFirst (theFirst), myLast (theLast) {}

    void Init (const unsigned char* theFirst, const unsigned char* theLast)
    {
        myFirst = theFirst;
        myLast  = theLast;
    }

    Base_ByteView& operator+= (size_t theCount)
    {
        // theCount must not exceed size(): past the end, the unsigned size() wraps to a huge value
        // and empty() stays false.
        myFirst += theCount;
        return *this;
    }

    // Needs a non-empty view.
    void drop_back() { --myLast; }

    std::string_view AsText() const
    {
        // Shares the bytes and adds no terminator.
        return std::string_view (reinterpret_cast<const char*> (myFirst), static_cast<size_t> (myLast - myFirst));
    }

    const unsigned char* begin() const { return myFirst; }
    const unsigned char* end() const { return myLast; }
    size_t               size() const { return static_cast<size_t> (myLast - myFirst); }
    bool                 empty() const { return myFirst == myLast; }

private:
    const unsigned char* myFirst;
    const unsigned char* myLast;
};

} // namespace internal
} // namespace velto

#endif
