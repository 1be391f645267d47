#ifndef _Base_Handle_HeaderFile
#define _Base_Handle_HeaderFile

#include <Base_HandledObject.hxx>

#include <cstdint>

namespace velto {
namespace internal {

//! Counted reference to a handled object (null allowed).
class Base_Handle
{
public:
    Base_Handle() : myObject (nullptr) {}

    explicit Base_Handle (const Base_HandledObject* theObject)
        : myObject (const_cast<Base_HandledObject*> (theObject))
    {
        Increment();
    }

    Base_Handle (const Base_Handle& theOther) : myObject (theOther.myObject) { Increment(); }

    Base_Handle (Base_Handle&& theOther) noexcept : myObject (theOther.myObject)
    {
        theOther.myObject = nullptr;
    }

    ~Base_Handle() { Decrement(); }

    // The new reference is taken before the old one is released: theOther may
    // live inside the old object (head = head->myNext), which the release can
    // delete.
    Base_Handle& operator= (const Base_Handle& theOther)
    {
        Reset (theOther.myObject);
        return *this;
    }

    Base_Handle& operator= (Base_Handle&& theOther) noexcept
    {
        if (this != &theOther) {
            Base_HandledObject* anOld = myObject;
            myObject                  = theOther.myObject;
            theOther.myObject         = nullptr;
            Release (anOld);
        }
        return *this;
    }

    //! Refers to another object: takes a reference to it, then releases the old one.
    void Reset (const Base_HandledObject* theObject = nullptr)
    {
        if (myObject != theObject) {
            Base_HandledObject* anOld = myObject;
            myObject                  = const_cast<Base_HandledObject*> (theObject);
            Increment();
            Release (anOld);
        }
    }

    void Increment()
    {
        if (myObject) {
            myObject->AddReference();
        }
    }

    //! Releases one reference; the last one deletes the object and nulls
    //! the handle. While other references remain, the pointer stays.
    void Decrement()
    {
        if (myObject && myObject->RemoveReference() == 1) {
            Base_HandledObject* anObject = myObject;
            myObject                     = nullptr;
            anObject->Delete();
        }
    }

    //! Releases the reference and forgets the object in any case.
    void Nullify()
    {
        Decrement();
        myObject = nullptr;
    }

    long use_count() const { return myObject ? myObject->RefCount() : 0; }

    Base_HandledObject* get() const { return myObject; }
    bool                IsNull() const { return myObject == nullptr; }

    bool operator== (const Base_Handle& theOther) const { return myObject == theOther.myObject; }
    bool operator!= (const Base_Handle& theOther) const { return myObject != theOther.myObject; }

private:
    static void Release (Base_HandledObject* theObject)
    {
        if (theObject && theObject->RemoveReference() == 1) {
            theObject->Delete();
        }
    }

private:
    Base_HandledObject* myObject;
};

//! Hash of a handle by the identity of its object: a + (a >> 3).
struct Base_HandleHash
{
    static uint64_t Hash (const void* theAddress)
    {
        const uint64_t a = static_cast<uint64_t> (reinterpret_cast<uintptr_t> (theAddress));
        return a + (a >> 3);
    }

    uint64_t operator() (const Base_Handle& theHandle) const { return Hash (theHandle.get()); }
};

} // namespace internal
} // namespace velto

#endif
