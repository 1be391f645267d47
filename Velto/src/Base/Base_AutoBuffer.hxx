#ifndef _Base_AutoBuffer_HeaderFile
#define _Base_AutoBuffer_HeaderFile

#include <Base_Macro.hxx>

#include <NCollection_BaseAllocator.hxx>

#include <cstddef>
#include <cstring>

namespace velto {
namespace internal {

//! Output area of the text conversions: N elements inline, a block from the
//! kernel's common allocator beyond. A resize discards the content, since
//! the conversions size the area once and then fill it.
template <typename T, size_t N = 256>
class Base_AutoBuffer
{
public:
    Base_AutoBuffer()
        : myAllocator (NCollection_BaseAllocator::CommonBaseAllocator()),
          myData (myInline),
          mySize (0)
    {}

    ~Base_AutoBuffer() { release(); }

    Base_AutoBuffer (const Base_AutoBuffer&) = delete;
    Base_AutoBuffer& operator= (const Base_AutoBuffer&) = delete;

    //! Makes room for theSize zero-filled elements.
    void Resize (size_t theSize)
    {
        release();
        if (theSize > N) {
            myData = static_cast<T*> (myAllocator->Allocate (theSize * sizeof (T)));
        }
        std::memset (static_cast<void*> (myData), 0, theSize * sizeof (T));
        mySize = theSize;
    }

    T*       Data()       { return myData; }
    const T* Data() const { return myData; }
    size_t   Size() const { return mySize; }

    T&       operator[] (size_t theIndex)       { return myData[theIndex]; }
    const T& operator[] (size_t theIndex) const { return myData[theIndex]; }

    //! True when the elements live in the inline storage.
    bool IsInline() const { return myData == myInline; }

private:
    void release()
    {
        if (myData != myInline) {
            myAllocator->Free (myData);
            myData = myInline;
        }
        mySize = 0;
    }

private:
    T                                myInline[N];
    Handle(NCollection_BaseAllocator) myAllocator;
    T*                               myData;
    size_t                           mySize;
};

} // namespace internal
} // namespace velto

#endif
