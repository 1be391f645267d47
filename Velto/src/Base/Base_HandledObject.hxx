#ifndef _Base_HandledObject_HeaderFile
#define _Base_HandledObject_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_NoCopy.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

namespace velto {
namespace internal {

//! Base of every implementation object: a reference count changed only
//! atomically. Objects live in memory of velto_malloc, so one library may
//! create an object and another destroy it.
class VELTO_EXPORT Base_HandledObject : public Base_NoCopy
{
public:
    Base_HandledObject() : myRefCount (0) {}
    virtual ~Base_HandledObject();

    //! Disposes of the object when its last reference goes.
    virtual void Delete();

    //! Adds a reference; returns the count before.
    int32_t AddReference() const { return myRefCount.fetch_add (1); }

    //! Removes a reference; returns the count before (Delete() is the
    //! caller's business when that was 1).
    int32_t RemoveReference() const { return myRefCount.fetch_sub (1); }

    //! Snapshot of the count, for diagnostics.
    int32_t RefCount() const { return myRefCount.load (std::memory_order_relaxed); }

    static void* operator new (size_t theSize)
    {
        void* aPtr = velto_malloc (theSize);
        if (!aPtr) {
            throw std::bad_alloc();
        }
        return aPtr;
    }
    static void  operator delete (void* thePtr) { velto_free (thePtr); }
    static void* operator new (size_t, void* thePlace) { return thePlace; }
    static void  operator delete (void*, void*) {}

private:
    mutable std::atomic<int32_t> myRefCount;
};

//! Intrusive references of Boost to handled objects count on the same
//! counter as Base_Handle.
inline void intrusive_ptr_add_ref (const Base_HandledObject* theObject)
{
    theObject->AddReference();
}

inline void intrusive_ptr_release (const Base_HandledObject* theObject)
{
    if (theObject->RemoveReference() == 1) {
        const_cast<Base_HandledObject*> (theObject)->Delete();
    }
}

//! Creates a handled object in memory of velto_malloc and hands it to an
//! intrusive pointer at once (count 1). Without arguments the object is
//! value-initialised: what its constructors leave is zero, null or empty.
template <typename T, typename... Args>
inline typename std::enable_if<std::is_base_of<Base_HandledObject, T>::value, boost::intrusive_ptr<T> >::type
make_intrusive (Args&&... theArgs)
{
    return boost::intrusive_ptr<T> (new T (std::forward<Args> (theArgs)...));
}

} // namespace internal
} // namespace velto

#endif
