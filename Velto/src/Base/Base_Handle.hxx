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

    Base_Handle& operator= (const Base_Handle& theOther)
    {
        if (myObject != theOther.myObject) {
            Decrement();
            myObject = theOther.myObject;
            Increment();
        }
        return *this;
    }

    Base_Handle& operator= (Base_Handle&& theOther) noexcept
    {
        if (this != &theOther) {
            if (myObject == theOther.myObject) {
                theOther.Decrement();
                theOther.myObject = nullptr;
            } else {
                Decrement();
                myObject          = theOther.myObject;
                theOther.myObject = nullptr;
            }
        }
        return *this;
    }

    //! Refers to another object (taking a reference) after releasing the old one.
    void Reset (const Base_HandledObject* theObject = nullptr)
    {
        if (myObject != theObject) {
            Decrement();
            myObject = const_cast<Base_HandledObject*> (theObject);
            Increment();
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
