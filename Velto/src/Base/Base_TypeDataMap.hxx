#ifndef _Base_TypeDataMap_HeaderFile
#define _Base_TypeDataMap_HeaderFile

#include <NCollection_DataMap.hxx>
#include <NCollection_Map.hxx>
#include <Standard_Type.hxx>

#include <tbb/spin_rw_mutex.h>

namespace velto {
namespace internal {

//! Kernel type -> value, found through the type's ancestors (nearest
//! first). Hits and misses are cached, so a type already seen costs one
//! probe under a read lock whatever its depth.
template <typename T>
class Base_TypeDataMap
{
public:
    Base_TypeDataMap() {}
    virtual ~Base_TypeDataMap() {}

    Base_TypeDataMap (const Base_TypeDataMap&) = delete;
    Base_TypeDataMap& operator= (const Base_TypeDataMap&) = delete;

    //! True with the value of the type or of its nearest registered ancestor.
    bool Find (const opencascade::handle<Standard_Type>& theType, T& theData) const
    {
        if (theType.IsNull()) {
            return false;
        }
        {
            tbb::spin_rw_mutex::scoped_lock aLock (myLock, false);
            if (const T* aValue = myValues.Seek (theType)) {
                theData = *aValue;
                return true;
            }
            if (myMisses.Contains (theType)) {
                return false;
            }
        }
        const opencascade::handle<Standard_Type>& aParent = theType->Parent();
        if (!aParent.IsNull() && aParent != theType && Find (aParent, theData)) {
            tbb::spin_rw_mutex::scoped_lock aLock (myLock, true);
            myValues.Bind (theType, theData);
            return true;
        }
        tbb::spin_rw_mutex::scoped_lock aLock (myLock, true);
        myMisses.Add (theType);
        return false;
    }

    //! Binds the value to the type (replacing an earlier one). Misses are
    //! forgotten, since the new entry may answer them; cached hits of
    //! descendants keep the value they found first.
    void Register (const opencascade::handle<Standard_Type>& theType, const T& theData)
    {
        tbb::spin_rw_mutex::scoped_lock aLock (myLock, true);
        myValues.Bind (theType, theData);
        myMisses.Clear();
    }

    //! The entry of the type itself (registered or cached), for inspection.
    bool IsBound (const opencascade::handle<Standard_Type>& theType) const
    {
        tbb::spin_rw_mutex::scoped_lock aLock (myLock, false);
        return myValues.IsBound (theType);
    }

    //! The number of entries (registered or cached), read under the read
    //! lock.
    int Size() const
    {
        tbb::spin_rw_mutex::scoped_lock aLock (myLock, false);
        return myValues.Extent();
    }

private:
    mutable NCollection_DataMap<opencascade::handle<Standard_Type>, T> myValues;
    mutable NCollection_Map<opencascade::handle<Standard_Type> >       myMisses;
    mutable tbb::spin_rw_mutex                                          myLock;
};

} // namespace internal
} // namespace velto

#endif
