#ifndef _Base_TransientHash_HeaderFile
#define _Base_TransientHash_HeaderFile

#include <Standard_Handle.hxx>
#include <Standard_Transient.hxx>

#include <cstddef>
#include <cstdint>

namespace velto {
namespace internal {

//! Kernel handles hash by the identity of their object: a + (a >> 3).
struct Base_TransientHash
{
    template <typename T>
    size_t operator() (const opencascade::handle<T>& theHandle) const
    {
        const uint64_t a = static_cast<uint64_t> (reinterpret_cast<uintptr_t> (theHandle.get()));
        return static_cast<size_t> (a + (a >> 3));
    }
};

struct Base_TransientEqual
{
    template <typename T>
    bool operator() (const opencascade::handle<T>& theLeft, const opencascade::handle<T>& theRight) const
    {
        return theLeft.get() == theRight.get();
    }
};

//! For TBB concurrent hash maps keyed by kernel handles: a xor (a >> 3).
struct Base_TransientHashForTBBCHM
{
    template <typename T>
    static size_t hash (const opencascade::handle<T>& theHandle)
    {
        const uint64_t a = static_cast<uint64_t> (reinterpret_cast<uintptr_t> (theHandle.get()));
        return static_cast<size_t> (a ^ (a >> 3));
    }

    template <typename T>
    static bool equal (const opencascade::handle<T>& theLeft, const opencascade::handle<T>& theRight)
    {
        return theLeft.get() == theRight.get();
    }
};

} // namespace internal
} // namespace velto

#endif
