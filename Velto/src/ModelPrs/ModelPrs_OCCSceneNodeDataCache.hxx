/*
 * Declares a map from geometry and appearance to a counted master, so that equal requests share
 * one built object. A saver holds its master through a shared pointer and tracks how many copies
 * are out; the cache adds locking, hashing and key comparison around the savers. A caller tries
 * Saved first and, on a null result, builds the data, passes it to Save and asks Saved again.
 */
#ifndef _ModelPrs_OCCSceneNodeDataCache_HeaderFile
#define _ModelPrs_OCCSceneNodeDataCache_HeaderFile

#include <ModelPrs_SceneNodeData.hxx>

#include <ModelData_Appearance.hxx>

#include <NCollection_StdAllocator.hxx>

#include <tbb/spin_mutex.h>

#include <memory>
#include <unordered_map>
#include <utility>

namespace velto {
namespace internal {

//! The master node data of one key and the number of copies handed out.
class ModelPrs_OCCSceneNodeDataCacheSaver
{
public:
    // The map's operator[] needs this constructor; such an entry has no master until Save or
    // Update assigns a saver with data.
    ModelPrs_OCCSceneNodeDataCacheSaver() : myReferences (0) {}
    explicit ModelPrs_OCCSceneNodeDataCacheSaver (const std::shared_ptr<ModelPrs_SceneNodeData>& theData)
        : myMaster (theData), myReferences (0)
    {}

    std::shared_ptr<ModelPrs_SceneNodeData> Transformed (const ModelData_Transformation& theTransformation);

    // Also true for a freshly saved master, not only after the last copy came back.
    bool IsUnreferenced() const { return myReferences == 0; }

    //! Gives one copy back; the last one releases the master.
    void Remove (const std::shared_ptr<ModelPrs_SceneNodeData>&);

    // Dereferences both pointers, so the master and the argument must not be null.
    bool IsSame (const std::shared_ptr<ModelPrs_SceneNodeData>& theData) const { return myMaster->IsSame (*theData); }

    const std::shared_ptr<ModelPrs_SceneNodeData>& Master() const { return myMaster; }
    size_t References() const { return myReferences; }

private:
    std::shared_ptr<ModelPrs_SceneNodeData> myMaster;
    size_t                                  myReferences;
};

//! One master node data per pair of geometry object and appearance value.
class VELTO_EXPORT ModelPrs_OCCSceneNodeDataCache
{
public:
    typedef std::pair<ModelPrs_Geometry, ModelData_Appearance> Key;

    // Has to stay consistent with KeyEqual: keys that compare equal must give equal hashes, or the
    // map would miss existing entries.
    struct GeometryAppearanceHash
    {
        size_t operator() (const Key& theKey) const;
    };

    struct KeyEqual
    {
        bool operator() (const Key& theLeft, const Key& theRight) const
        {
            return theLeft.first == theRight.first && theLeft.second == theRight.second;
        }
    };

    std::shared_ptr<ModelPrs_SceneNodeData> Saved (const ModelPrs_Geometry& theGeometry,
                                                   const ModelData_Appearance& theAppearance,
                                                   const ModelData_Transformation& theTransformation);
    void Save (const std::shared_ptr<ModelPrs_SceneNodeData>& theData,
               const ModelPrs_Geometry& theGeometry,
               const ModelData_Appearance& theAppearance);
    void Remove (const std::shared_ptr<ModelPrs_SceneNodeData>& theData);
    void Update (const std::shared_ptr<ModelPrs_SceneNodeData>& theData, const ModelData_Appearance& theAppearance);

    //! For tests: the number of copies handed out for the key, -1 without one.
    long References (const ModelPrs_Geometry& theGeometry, const ModelData_Appearance& theAppearance) const;
    size_t Size() const;

private:
    // Takes no lock itself. The caller must already hold myMutex, which is not recursive and would
    // deadlock if locked again here.
    void DoRemove (const std::shared_ptr<ModelPrs_SceneNodeData>& theData);

private:
    // The allocator's value type has to match the map's own, a pair with a const key.
    typedef std::pair<const Key, ModelPrs_OCCSceneNodeDataCacheSaver> Entry;
    std::unordered_map<Key, ModelPrs_OCCSceneNodeDataCacheSaver, GeometryAppearanceHash, KeyEqual,
                       NCollection_StdAllocator<Entry> >
                            myMap;
    // Mutable so that the const queries References and Size can lock it.
    mutable tbb::spin_mutex myMutex;
};

} // namespace internal
} // namespace velto

#endif
