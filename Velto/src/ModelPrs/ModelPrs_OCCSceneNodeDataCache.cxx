/*
 * Counts and shares node data through a map guarded by one spin mutex. Save stores a master with a
 * count of zero, a hit in Saved adds one and returns a transformed result, and Remove takes one
 * off until the entry is erased. Update moves data to the key of a new appearance. Entries are
 * found again from the geometry and appearance the data itself reports, so both must still match
 * the key when Remove or Update runs.
 */
#include <ModelPrs_OCCSceneNodeDataCache.hxx>

#include <ModelPrs_OCCSceneNodeData.hxx>

#include <Base_HashCombine.hxx>

namespace velto {
namespace internal {

std::shared_ptr<ModelPrs_SceneNodeData> ModelPrs_OCCSceneNodeDataCacheSaver::Transformed (
    const ModelData_Transformation& theTransformation)
{
    ++myReferences;
    return myMaster->Transformed (theTransformation);
}

void ModelPrs_OCCSceneNodeDataCacheSaver::Remove (const std::shared_ptr<ModelPrs_SceneNodeData>&)
{
    if (!myMaster) {
        return;
    }
    // The check keeps the unsigned counter from wrapping below zero. With 2 copies out, the first
    // call leaves 1 and keeps the master, the second reaches 0 and resets it.
    if (myReferences > 0 && --myReferences == 0) {
        myMaster.reset();
    }
}

size_t ModelPrs_OCCSceneNodeDataCache::GeometryAppearanceHash::operator() (const Key& theKey) const
{
    uint64_t aSeed = 0;
    Base_HashCombine (aSeed, ModelPrs_GeometryHash() (theKey.first));
    Base_HashCombine (aSeed, static_cast<uint64_t> (ModelData_AppearanceHash() (theKey.second)));
    return static_cast<size_t> (aSeed);
}

std::shared_ptr<ModelPrs_SceneNodeData> ModelPrs_OCCSceneNodeDataCache::Saved (
    const ModelPrs_Geometry& theGeometry,
    const ModelData_Appearance& theAppearance,
    const ModelData_Transformation& theTransformation)
{
    tbb::spin_mutex::scoped_lock aLock (myMutex);
    // operator[] adds an entry without a master for an unknown key, so a miss shows as a null
    // Master() and not as an absent entry.
    ModelPrs_OCCSceneNodeDataCacheSaver& aSaver = myMap[Key (theGeometry, theAppearance)];
    if (!aSaver.Master()) {
        return std::shared_ptr<ModelPrs_SceneNodeData>();
    }
    return aSaver.Transformed (theTransformation);
}

void ModelPrs_OCCSceneNodeDataCache::Save (const std::shared_ptr<ModelPrs_SceneNodeData>& theData,
                                           const ModelPrs_Geometry& theGeometry,
                                           const ModelData_Appearance& theAppearance)
{
    tbb::spin_mutex::scoped_lock aLock (myMutex);
    myMap[Key (theGeometry, theAppearance)] = ModelPrs_OCCSceneNodeDataCacheSaver (theData);
}

void ModelPrs_OCCSceneNodeDataCache::Remove (const std::shared_ptr<ModelPrs_SceneNodeData>& theData)
{
    tbb::spin_mutex::scoped_lock aLock (myMutex);
    DoRemove (theData);
}

void ModelPrs_OCCSceneNodeDataCache::Update (const std::shared_ptr<ModelPrs_SceneNodeData>& theData,
                                             const ModelData_Appearance& theAppearance)
{
    tbb::spin_mutex::scoped_lock aLock (myMutex);
    // The old entry is looked up by the appearance the data still carries, so this comes before
    // the new key is written.
    DoRemove (theData);
    const ModelPrs_OCCSceneNodeData* aData = dynamic_cast<const ModelPrs_OCCSceneNodeData*> (theData.get());
    if (aData) {
        myMap[Key (aData->Geometry(), theAppearance)] = ModelPrs_OCCSceneNodeDataCacheSaver (theData);
    }
}

void ModelPrs_OCCSceneNodeDataCache::DoRemove (const std::shared_ptr<ModelPrs_SceneNodeData>& theData)
{
    const ModelPrs_OCCSceneNodeData* aData = dynamic_cast<const ModelPrs_OCCSceneNodeData*> (theData.get());
    if (!aData) {
        return;
    }
    const Key aKey (aData->Geometry(), aData->Appearance());
    // For an unknown key this inserts an empty saver with a count of 0, which the check below
    // erases again.
    ModelPrs_OCCSceneNodeDataCacheSaver& aSaver = myMap[aKey];
    aSaver.Remove (theData);
    if (aSaver.IsUnreferenced()) {
        myMap.erase (aKey);
    }
}

long ModelPrs_OCCSceneNodeDataCache::References (const ModelPrs_Geometry& theGeometry,
                                                 const ModelData_Appearance& theAppearance) const
{
    tbb::spin_mutex::scoped_lock aLock (myMutex);
    const auto anIter = myMap.find (Key (theGeometry, theAppearance));
    // An entry without a master is reported like an absent one, while 0 means a master with no
    // copy counted.
    return anIter == myMap.end() || !anIter->second.Master() ? -1 : static_cast<long> (anIter->second.References());
}

size_t ModelPrs_OCCSceneNodeDataCache::Size() const
{
    tbb::spin_mutex::scoped_lock aLock (myMutex);
    return myMap.size();
}

} // namespace internal
} // namespace velto
