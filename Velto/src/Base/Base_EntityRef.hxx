#ifndef _Base_EntityRef_HeaderFile
#define _Base_EntityRef_HeaderFile

#include <Standard_Handle.hxx>

#include <utility>

namespace velto {
namespace internal {

//! A reference from one file entity to another, as the file layers of the
//! formats hold them: a kernel handle to the target and a key. While a file
//! is read the key holds what the file names the target by (a tag, a record
//! number plus one, an object id) and the handle is empty; resolving sets the
//! handle and the key back to 0. The reference owns one count of its target.
//! Empty: no handle and key 0.
template <typename T, typename Key = int>
class Base_EntityRef
{
public:
    typedef T                        EntityType;
    typedef opencascade::handle<T>   HandleType;
    typedef Key                      KeyType;

    Base_EntityRef() : myKey (Key()) {}

    explicit Base_EntityRef (const HandleType& theEntity) : myEntity (theEntity), myKey (Key()) {}

    //! A read reference: the key as the file gives it, no handle yet.
    static Base_EntityRef FromKey (Key theKey)
    {
        Base_EntityRef aRef;
        aRef.myKey = theKey;
        return aRef;
    }

    const HandleType& Entity() const { return myEntity; }

    //! Takes one count on the new target and releases one on the old.
    void SetEntity (const HandleType& theEntity) { myEntity = theEntity; }

    Key  KeyValue() const { return myKey; }
    void SetKey (Key theKey) { myKey = theKey; }

    bool HasEntity() const { return !myEntity.IsNull(); }
    bool IsEmpty() const { return myEntity.IsNull() && myKey == Key(); }

    //! Releases the target and sets the key to 0.
    void Nullify()
    {
        myEntity.Nullify();
        myKey = Key();
    }

    T* operator->() const { return myEntity.get(); }
    T* get() const { return myEntity.get(); }

    bool operator== (const Base_EntityRef& theOther) const
    {
        return myEntity == theOther.myEntity && myKey == theOther.myKey;
    }
    bool operator!= (const Base_EntityRef& theOther) const { return !(*this == theOther); }

private:
    HandleType myEntity;
    Key        myKey;
};

} // namespace internal
} // namespace velto

#endif
