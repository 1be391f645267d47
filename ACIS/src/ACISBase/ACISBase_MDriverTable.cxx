#include <ACISBase_MDriverTable.hxx>

#include <mutex>
#include <vector>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ACISBase_MDriverTable, Standard_Transient)

ACISBase_MDriverTable::ACISBase_MDriverTable() : myHasReaderCache (false) {}

ACISBase_MDriverTable::~ACISBase_MDriverTable() {}

void ACISBase_MDriverTable::AddDriver (const ReaderDriver& theDriver, const std::string& theName)
{
    if (theDriver.IsNull()) {
        return;
    }
    myReaders.emplace (theName, theDriver);
}

void ACISBase_MDriverTable::AddDriver (const ReaderDriver& theDriver)
{
    if (theDriver.IsNull()) {
        return;
    }
    const opencascade::handle<ACISBase_ACISObject> anObject = theDriver->NewEmpty();
    if (!anObject.IsNull()) {
        AddDriver (theDriver, anObject->SaveType());
    }
}

void ACISBase_MDriverTable::AddDriver (const WriterDriver& theDriver)
{
    if (theDriver.IsNull()) {
        return;
    }
    myWriters[theDriver->SourceType().get()] = theDriver;
    std::unique_lock<std::shared_mutex> aLock (myCacheLock);
    myClassesWithoutDriver.clear();
    myParentWriters.clear();
}

bool ACISBase_MDriverTable::FindCachedReader (const std::string& theName, ReaderDriver& theDriver,
                                              bool& theIsMiss) const
{
    theIsMiss = false;
    if (!myHasReaderCache.load (std::memory_order_acquire)) {
        return false;
    }
    std::shared_lock<std::shared_mutex> aLock (myCacheLock);
    const auto                          aFound = myChainReaders.find (theName);
    if (aFound != myChainReaders.end()) {
        theDriver = aFound->second;
        return true;
    }
    theIsMiss = myNamesWithoutDriver.count (theName) != 0;
    return false;
}

bool ACISBase_MDriverTable::FindDriver (const std::string& theName, ReaderDriver& theDriver) const
{
    theDriver.Nullify();
    const auto aFound = myReaders.find (theName);
    if (aFound != myReaders.end()) {
        theDriver = aFound->second;
        return true;
    }
    bool isMiss = false;
    return FindCachedReader (theName, theDriver, isMiss);
}

bool ACISBase_MDriverTable::FindDriver (const std::string& theName, const std::string& theRest,
                                        ReaderDriver& theDriver) const
{
    theDriver.Nullify();
    // The names along the chain: the full name, then each component after a
    // "-" of the rest with the text that follows it.
    std::vector<std::string> aNames { theName };
    for (size_t aDash = theRest.find ('-'); aDash != std::string::npos; aDash = theRest.find ('-', aDash + 1)) {
        aNames.push_back (theRest.substr (aDash + 1, theRest.find ('-', aDash + 1) - aDash - 1));
    }
    size_t aFoundAt = aNames.size();
    for (size_t i = 0; i < aNames.size(); ++i) {
        const auto aFound = myReaders.find (aNames[i]);
        if (aFound != myReaders.end()) {
            theDriver = aFound->second;
            aFoundAt  = i;
            break;
        }
        bool isMiss = false;
        if (FindCachedReader (aNames[i], theDriver, isMiss)) {
            aFoundAt = i;
            break;
        }
        if (isMiss) {
            break;
        }
    }
    std::unique_lock<std::shared_mutex> aLock (myCacheLock);
    const size_t                        aLast = aFoundAt == aNames.size() ? aNames.size() : aFoundAt;
    for (size_t i = 0; i < aLast; ++i) {
        if (theDriver.IsNull()) {
            myNamesWithoutDriver.insert (aNames[i]);
        } else {
            myChainReaders.emplace (aNames[i], theDriver);
        }
    }
    myHasReaderCache.store (true, std::memory_order_release);
    return !theDriver.IsNull();
}

bool ACISBase_MDriverTable::FindDriver (const opencascade::handle<Standard_Type>& theType, WriterDriver& theDriver,
                                        bool theWithParents) const
{
    theDriver.Nullify();
    if (theType.IsNull()) {
        return false;
    }
    const auto aFound = myWriters.find (theType.get());
    if (aFound != myWriters.end()) {
        theDriver = aFound->second;
        return true;
    }
    if (!theWithParents) {
        return false;
    }
    {
        std::shared_lock<std::shared_mutex> aLock (myCacheLock);
        const auto                          aCached = myParentWriters.find (theType.get());
        if (aCached != myParentWriters.end()) {
            theDriver = aCached->second;
            return true;
        }
        if (myClassesWithoutDriver.count (theType.get()) != 0) {
            return false;
        }
    }
    std::vector<const Standard_Type*> aTypes;
    for (opencascade::handle<Standard_Type> aType = theType; !aType.IsNull(); aType = aType->Parent()) {
        const auto aWriter = myWriters.find (aType.get());
        if (aWriter != myWriters.end()) {
            theDriver = aWriter->second;
            break;
        }
        aTypes.push_back (aType.get());
    }
    std::unique_lock<std::shared_mutex> aLock (myCacheLock);
    for (const Standard_Type* aType : aTypes) {
        if (theDriver.IsNull()) {
            myClassesWithoutDriver.insert (aType);
        } else {
            myParentWriters.emplace (aType, theDriver);
        }
    }
    return !theDriver.IsNull();
}

} // namespace internal
} // namespace velto
