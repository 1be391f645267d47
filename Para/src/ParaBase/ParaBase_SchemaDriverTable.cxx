#include <ParaBase_SchemaDriverTable.hxx>

#include <ParaBase_Parser.hxx>
#include <ParaMSchema.hxx>

namespace velto {
namespace internal {

ParaBase_SchemaDriverTable& ParaBase_SchemaDriverTable::GlobalInstance()
{
    static ParaBase_SchemaDriverTable THE_TABLE;
    return THE_TABLE;
}

bool ParaBase_SchemaDriverTable::FindOrCreateDriver (int theVersion, SetPtr& theSet)
{
    tbb::spin_rw_mutex::scoped_lock aLock (myLock, false);
    const std::unordered_map<int, SetPtr>::const_iterator anIter = mySets.find (theVersion);
    if (anIter != mySets.end()) {
        theSet = anIter->second;
        return true;
    }
    // The base and the newest set describe their fields: they are what the
    // parser compares a file's embedded schema with.
    const bool isWithFields = theVersion == ParaMSchema::MaxSchemaFromFile() || theVersion == ParaBase::Parser::BaseSchemaId();
    if (theVersion <= ParaMSchema::MaxSchemaFromFile()) {
        SetPtr aSet = std::make_shared<ParaBase_SchemaDriver>();
        ParaMSchema::AddDrivers (*aSet, theVersion, isWithFields);
        theSet = aSet;
    }
    // The upgrade may let another writer in first: then the set stored first
    // stays, and this caller keeps the equal set it built.
    aLock.upgrade_to_writer();
    DoAddDriver (theVersion, theSet);
    return static_cast<bool> (theSet);
}

ParaBase_SchemaDriverTable::SetPtr ParaBase_SchemaDriverTable::LatestSupportedDriver() const
{
    SetPtr aSet;
    const_cast<ParaBase_SchemaDriverTable*> (this)->FindOrCreateDriver (ParaMSchema::MaxSchemaFromFile(), aSet);
    return aSet;
}

void ParaBase_SchemaDriverTable::AddDriver (int theVersion, const SetPtr& theSet)
{
    tbb::spin_rw_mutex::scoped_lock aLock (myLock, true);
    DoAddDriver (theVersion, theSet);
}

void ParaBase_SchemaDriverTable::DoAddDriver (int theVersion, const SetPtr& theSet)
{
    if (!theSet) {
        return;
    }
    mySets.emplace (theVersion, theSet);
}

bool ParaBase_SchemaDriverTable::HasDriver (int theVersion) const
{
    tbb::spin_rw_mutex::scoped_lock aLock (myLock, false);
    return mySets.find (theVersion) != mySets.end();
}

} // namespace internal
} // namespace velto
