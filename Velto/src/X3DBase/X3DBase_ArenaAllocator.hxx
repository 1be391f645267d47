#ifndef _X3DBase_ArenaAllocator_HeaderFile
#define _X3DBase_ArenaAllocator_HeaderFile

#include <NCollection_BaseAllocator.hxx>
#include <NCollection_IncAllocator.hxx>

#include <cstddef>
#include <limits>
#include <new>

namespace velto {
namespace internal {

//! Standard-library allocator over a kernel arena (NCollection_IncAllocator)
//! for the large temporary structures of the mesh algorithms: thousands of
//! small nodes come from a few blocks and go back in one step when the
//! arena is destroyed.
//!
//! Unlike the kernel's own adapter it holds a plain pointer (the owner of
//! the structure keeps the arena alive), so copying it costs no atomic
//! count, and it reports a failed allocation as std::bad_alloc instead of
//! handing a null block to the container.
template <typename T>
class X3DBase_ArenaAllocator
{
public:
    typedef T              value_type;
    typedef T*             pointer;
    typedef const T*       const_pointer;
    typedef T&             reference;
    typedef const T&       const_reference;
    typedef std::size_t    size_type;
    typedef std::ptrdiff_t difference_type;

    template <typename U> struct rebind { typedef X3DBase_ArenaAllocator<U> other; };

    explicit X3DBase_ArenaAllocator (NCollection_BaseAllocator* theArena) noexcept : myArena (theArena) {}

    template <typename U>
    X3DBase_ArenaAllocator (const X3DBase_ArenaAllocator<U>& theOther) noexcept : myArena (theOther.Arena()) {}

    T* allocate (size_type theCount, const void* = nullptr)
    {
        void* aPtr = myArena->Allocate (theCount * sizeof (T));
        if (aPtr == nullptr) {
            throw std::bad_alloc();
        }
        return static_cast<T*> (aPtr);
    }

    void deallocate (T* thePtr, size_type) noexcept { myArena->Free (thePtr); }

    size_type max_size() const noexcept { return std::numeric_limits<size_type>::max() / sizeof (T); }

    NCollection_BaseAllocator* Arena() const noexcept { return myArena; }

private:
    NCollection_BaseAllocator* myArena;
};

template <typename T, typename U>
inline bool operator== (const X3DBase_ArenaAllocator<T>& theLeft, const X3DBase_ArenaAllocator<U>& theRight) noexcept
{
    return theLeft.Arena() == theRight.Arena();
}

template <typename T, typename U>
inline bool operator!= (const X3DBase_ArenaAllocator<T>& theLeft, const X3DBase_ArenaAllocator<U>& theRight) noexcept
{
    return theLeft.Arena() != theRight.Arena();
}

} // namespace internal
} // namespace velto

#endif
