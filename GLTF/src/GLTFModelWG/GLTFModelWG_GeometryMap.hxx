#ifndef _GLTFModelWG_GeometryMap_HeaderFile
#define _GLTFModelWG_GeometryMap_HeaderFile

#include <GLTFModelWG_AccessorIndices.hxx>
#include <ModelData_PolyVertexSet.hxx>

#include <memory>
#include <unordered_map>
#include <utility>

namespace velto {
namespace internal {

//! The accessors of every triangle set written, found by the set object
//! itself (two handles of one set meet; equal but separate sets do not).
class VELTO_EXPORT GLTFModelWG_GeometryMap
{
public:
    GLTFModelWG_GeometryMap();

    //! Null when the set was not written.
    std::shared_ptr<GLTFModelWG_AccessorIndices> Find (const ModelData_PolyVertexSet& theSet) const;

    bool Contains (const ModelData_PolyVertexSet& theSet) const;

    void Insert (const ModelData_PolyVertexSet& theSet, const std::shared_ptr<GLTFModelWG_AccessorIndices>& theIndices);

    size_t Size() const { return myMap.size(); }
    bool   IsEmpty() const { return myMap.empty(); }

private:
    //! The set is kept with its ids so that its address stays its own.
    std::unordered_map<const void*, std::pair<ModelData_PolyVertexSet, std::shared_ptr<GLTFModelWG_AccessorIndices>>> myMap;
};

} // namespace internal
} // namespace velto

#endif
