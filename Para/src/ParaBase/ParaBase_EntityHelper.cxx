/*
 * Maps references during a clone: each source node is looked up in the clone map, and on first
 * meeting an empty copy is made, recorded and queued for its own CopyFrom. The array and vector
 * forms apply this per element, sharing one map and list throughout a clone.
 */
#include <ParaBase_EntityHelper.hxx>

#include <ParaBase_Clone.hxx>

namespace velto {
namespace internal {

void ParaBase_EntityHelper::AddForCloning (const ParaBase_EntityRef& theSource, ParaBase_EntityRef& theTarget,
                                           ParaBase_CloneMap& theMap, ParaBase_CloneList& theList)
{
    // A source with a tag but no node is never met in a resolved model; it is
    // treated as empty rather than followed.
    if (!theSource.HasEntity()) {
        return;
    }
    const ParaBase_EntityPtr aSource (theSource.Entity().get());
    ParaBase_CloneMap::iterator anIter = theMap.find (aSource);
    if (anIter == theMap.end()) {
        const ParaBase_EntityPtr aClone (aSource->NewEmpty().get());
        // The copy is recorded while still empty, so cycles and shared nodes find it here and are
        // not queued again.
        anIter = theMap.emplace (aSource, aClone).first;
        theList.emplace_back (aSource, aClone);
    }
    theTarget.SetEntity (anIter->second.get());
    theTarget.SetKey (0);
}

void ParaBase_EntityHelper::CopyFrom (const ParaBase_EntityRef* theSource, ParaBase_EntityRef* theTarget, size_t theCount,
                                      ParaBase_CloneMap& theMap, ParaBase_CloneList& theList)
{
    for (size_t i = 0; i < theCount; ++i) {
        AddForCloning (theSource[i], theTarget[i], theMap, theList);
    }
}

void ParaBase_EntityHelper::CopyFrom (const ParaBase_EntityRefVector& theSource, ParaBase_EntityRefVector& theTarget,
                                      ParaBase_CloneMap& theMap, ParaBase_CloneList& theList)
{
    // Resizing comes first because it may move the storage that data() points to.
    theTarget.resize (theSource.size());
    CopyFrom (theSource.data(), theTarget.data(), theSource.size(), theMap, theList);
}

} // namespace internal
} // namespace velto
