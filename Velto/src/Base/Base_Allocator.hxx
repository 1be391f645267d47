#ifndef _Base_Allocator_HeaderFile
#define _Base_Allocator_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <limits>
#include <new>
#include <type_traits>

extern "C" {
// Allocation entry points of the kit. Every library allocates through them,
// so memory obtained in one library can be released in another.
VELTO_EXPORT void* velto_malloc (size_t theSize);
VELTO_EXPORT void* velto_realloc (void* thePtr, size_t theSize);
VELTO_EXPORT void  velto_free (void* thePtr);
}

namespace velto {

//! Stateless standard allocator over velto_malloc/velto_free.
template <typename T>
class Base_Allocator
{
public:
    typedef T              value_type;
    typedef T*             pointer;
    typedef const T*       const_pointer;
    // Containers such as the small vectors rebind to void, which has no reference.
    typedef typename std::add_lvalue_reference<T>::type       reference;
    typedef typename std::add_lvalue_reference<const T>::type const_reference;
    typedef std::size_t    size_type;
    typedef std::ptrdiff_t difference_type;

    template <typename U> struct rebind { typedef Base_Allocator<U> other; };

    Base_Allocator() noexcept {}
    template <typename U> Base_Allocator (const Base_Allocator<U>&) noexcept {}

    T* allocate (size_type theCount, const void* = nullptr)
    {
        return static_cast<T*> (velto_malloc (theCount * sizeof (T)));
    }

    void deallocate (T* thePtr, size_type) noexcept { velto_free (thePtr); }

    size_type max_size() const noexcept
    {
        return std::numeric_limits<size_type>::max() / sizeof (T);
    }

    template <typename U, typename... Args>
    void construct (U* thePtr, Args&&... theArgs)
    {
        ::new (static_cast<void*> (thePtr)) U (static_cast<Args&&> (theArgs)...);
    }

    template <typename U>
    void destroy (U* thePtr) { thePtr->~U(); }
};

//! The void form, which allocator-aware containers rebind to (Boost's small
//! vector among them): no objects, only the rebinding.
template <>
class Base_Allocator<void>
{
public:
    typedef void        value_type;
    typedef void*       pointer;
    typedef const void* const_pointer;

    template <typename U> struct rebind { typedef Base_Allocator<U> other; };

    Base_Allocator() noexcept {}
    template <typename U> Base_Allocator (const Base_Allocator<U>&) noexcept {}
};

template <typename T, typename U>
inline bool operator== (const Base_Allocator<T>&, const Base_Allocator<U>&) noexcept { return true; }

template <typename T, typename U>
inline bool operator!= (const Base_Allocator<T>&, const Base_Allocator<U>&) noexcept { return false; }

} // namespace velto

#endif
