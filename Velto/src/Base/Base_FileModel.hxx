#ifndef _Base_FileModel_HeaderFile
#define _Base_FileModel_HeaderFile

#include <NCollection_DataMap.hxx>
#include <NCollection_DefaultHasher.hxx>
#include <NCollection_Vector.hxx>
#include <Standard_Handle.hxx>
#include <Standard_Transient.hxx>

namespace velto {
namespace internal {

//! The part every format's file model shares: the header, a table of the
//! file's entities indexed by their number minus the first number, the
//! model's roots and a map from entity back to its number. The first number
//! stands for "no entity": position 0 holds an empty handle bound to it (0 for
//! XT and JT, -1 for ACIS, whose file writes -1 for a null pointer).
template <typename EntityHandle,
          typename HeaderHandle,
          typename RootHandle = opencascade::handle<Standard_Transient>,
          typename EntityHasher = NCollection_DefaultHasher<EntityHandle> >
class Base_FileModel
{
public:
    typedef NCollection_Vector<EntityHandle>                     EntityTable;
    typedef NCollection_Vector<RootHandle>                       RootVector;
    typedef NCollection_DataMap<EntityHandle, int, EntityHasher> IndexMap;

    explicit Base_FileModel (const HeaderHandle& theHeader = HeaderHandle(), int theFirstNumber = 0)
        : myHeader (theHeader),
          myEntities (256),
          myRoots (256),
          myFirstNumber (theFirstNumber),
          myRootsComputed (false),
          myIsIndexDeferred (false),
          myIsIndexStale (false)
    {
        myEntities.Append (EntityHandle());
        myIndexMap.Bind (EntityHandle(), myFirstNumber);
    }

    virtual ~Base_FileModel()
    {
        myIndexMap.Clear();
        myRoots.Clear();
        myEntities.Clear();
        myHeader = HeaderHandle();
    }

    Base_FileModel (const Base_FileModel&) = delete;
    Base_FileModel& operator= (const Base_FileModel&) = delete;

    //! Appends the model's roots to the roots vector.
    virtual void ComputeRoots() = 0;

    //! Stores the entity under the number. An entity stored there before
    //! leaves the index map; the table grows as needed. Numbers below the
    //! first number are refused (false).
    bool Bind (int theNumber, const EntityHandle& theEntity)
    {
        const long long anIndex = static_cast<long long> (theNumber) - myFirstNumber;
        if (anIndex < 0) {
            return false;
        }
        const int anIdx = static_cast<int> (anIndex);
        if (myIsIndexDeferred) {
            myEntities.SetValue (anIdx, theEntity);
            myIsIndexStale = true;
            return true;
        }
        if (anIdx < myEntities.Length()) {
            const EntityHandle& anOld = myEntities.Value (anIdx);
            if (!IsNullEntity (anOld)) {
                myIndexMap.UnBind (anOld);
            }
        }
        myIndexMap.Bind (theEntity, theNumber);
        myEntities.SetValue (anIdx, theEntity);
        return true;
    }

    //! The entity stored under the number, or an empty handle.
    EntityHandle Find (int theNumber) const
    {
        const long long anIndex = static_cast<long long> (theNumber) - myFirstNumber;
        if (anIndex < 0 || anIndex >= myEntities.Length()) {
            return EntityHandle();
        }
        return myEntities.Value (static_cast<int> (anIndex));
    }

    //! The number the entity is stored under, or false.
    bool FindNumber (const EntityHandle& theEntity, int& theNumber) const
    {
        const int* aNumber = EntityIndexMap().Seek (theEntity);
        if (!aNumber) {
            return false;
        }
        theNumber = *aNumber;
        return true;
    }

    //! The roots, computed on first use.
    const RootVector& Roots()
    {
        if (!myRootsComputed) {
            ComputeRoots();
            myRootsComputed = true;
        }
        return myRoots;
    }

    const HeaderHandle& Header() const { return myHeader; }
    void SetHeader (const HeaderHandle& theHeader) { myHeader = theHeader; }

    const EntityTable& Entities() const { return myEntities; }

    //! The map from entity to number; with a deferred index, made from the
    //! table when first asked for after a change.
    const IndexMap& EntityIndexMap() const
    {
        if (myIsIndexStale) {
            RebuildIndexMap();
        }
        return myIndexMap;
    }

    //! A deferred index is not kept up by Bind: a file read into the model
    //! needs no map from entity to number until the model is written, and
    //! the map of a large file is a good share of its memory. Bind then
    //! stores without looking for the entity stored before; the map, made
    //! again on demand, holds each entity under the last number it is stored
    //! under. Not safe to call from several threads at once.
    void SetIndexDeferred (bool theValue)
    {
        if (myIsIndexStale) {
            RebuildIndexMap();
        }
        myIsIndexDeferred = theValue;
    }
    bool IsIndexDeferred() const { return myIsIndexDeferred; }

    int FirstNumber() const { return myFirstNumber; }
    bool RootsComputed() const { return myRootsComputed; }
    void SetRootsComputed (bool theValue) { myRootsComputed = theValue; }

protected:
    static bool IsNullEntity (const EntityHandle& theEntity) { return !theEntity; }

    void RebuildIndexMap() const
    {
        myIndexMap.Clear();
        myIndexMap.ReSize (myEntities.Length());
        for (int i = 0; i < myEntities.Length(); ++i) {
            const EntityHandle& anEntity = myEntities.Value (i);
            if (i == 0 || !IsNullEntity (anEntity)) {
                myIndexMap.Bind (anEntity, i + myFirstNumber);
            }
        }
        myIsIndexStale = false;
    }

    HeaderHandle     myHeader;
    EntityTable      myEntities;
    RootVector       myRoots;
    mutable IndexMap myIndexMap;
    int              myFirstNumber;
    bool             myRootsComputed;
    bool             myIsIndexDeferred;
    mutable bool     myIsIndexStale;
};

} // namespace internal
} // namespace velto

#endif
