#ifndef _ACISBase_MDriverTable_HeaderFile
#define _ACISBase_MDriverTable_HeaderFile

#include <ACISBase_ACISObjectMDriver.hxx>
#include <ACISBase_WMDriver.hxx>

#include <atomic>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace velto {
namespace internal {

//! Reader drivers by type name and writer drivers by class. Filled once
//! with AddDriver before use; afterwards the lookups may run from any number
//! of threads. An exact lookup of a registered name or class takes no lock;
//! the lookups along a name chain or up the class tree remember what they
//! found (and what they did not) in caches of their own, under a lock.
class VELTO_EXPORT ACISBase_MDriverTable : public Standard_Transient
{
public:
    typedef opencascade::handle<ACISBase_ACISObjectMDriver> ReaderDriver;
    typedef opencascade::handle<ACISBase_WMDriver>          WriterDriver;

    ACISBase_MDriverTable();
    ~ACISBase_MDriverTable() override;

    //! Under theName; a name already present keeps its first driver.
    void AddDriver (const ReaderDriver& theDriver, const std::string& theName);
    //! Under the type name of the object the driver makes.
    void AddDriver (const ReaderDriver& theDriver);
    //! Under its source type, replacing an earlier one; forgets the misses.
    void AddDriver (const WriterDriver& theDriver);

    //! The driver registered under the name.
    bool FindDriver (const std::string& theName, ReaderDriver& theDriver) const;

    //! The driver of the name, or else of the first component of theRest
    //! after a "-" that has one (theRest is the name from the current
    //! position on); a driver found that way is remembered for the name,
    //! and so is a name for which none is found.
    bool FindDriver (const std::string& theName, const std::string& theRest, ReaderDriver& theDriver) const;

    //! The driver of the class; with theWithParents, of its nearest base
    //! that has one (remembered per class, as are the misses).
    bool FindDriver (const opencascade::handle<Standard_Type>& theType, WriterDriver& theDriver,
                     bool theWithParents) const;

private:
    bool FindCachedReader (const std::string& theName, ReaderDriver& theDriver, bool& theIsMiss) const;

private:
    std::unordered_map<std::string, ReaderDriver>         myReaders;
    std::unordered_map<const Standard_Type*, WriterDriver> myWriters;

    // Lookup caches, written during lookups under myCacheLock.
    mutable std::shared_mutex                                      myCacheLock;
    mutable std::atomic<bool>                                      myHasReaderCache;
    mutable std::unordered_map<std::string, ReaderDriver>          myChainReaders;
    mutable std::unordered_set<std::string>                        myNamesWithoutDriver;
    mutable std::unordered_map<const Standard_Type*, WriterDriver> myParentWriters;
    mutable std::unordered_set<const Standard_Type*>               myClassesWithoutDriver;

public:
    DEFINE_STANDARD_RTTIEXT (ACISBase_MDriverTable, Standard_Transient)
};

} // namespace internal
} // namespace velto

#endif
